#include "webutils/ConvertisseurRtfStyles.h"

#include "platform/base/Basic.h"
#include "webutils/ConvertisseurRtf.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "webutils/LecteurRtf.h"
#include "platform/db/Recordset.h"
#include "style/WebStyle.h"
#include "webutils/WebUtils.h"

#include <QStringList>
#include <optional>

namespace {

LecteurRtf::Regles reglesConvert()
{
    LecteurRtf::Regles regles;
    regles.alignementQAutre = QStringLiteral("left"); // no justified DIV
    return regles;
}

LecteurRtf::Regles reglesFeuille(bool previsu)
{
    LecteurRtf::Regles regles;
    regles.pardAligne = false;
    regles.motsQ = false;
    regles.pardRemetStyle = !previsu;
    regles.plainRemetPoliceEtCouleur = previsu;
    return regles;
}

int16_t tailleEntiere(const LecteurRtf::Apparence& apparence)
{
    return apparence.taille ? Basic::CInt(*apparence.taille) : int16_t(0); // halves to even
}

// A font name read from a file goes into a CSS declaration unquoted: it keeps only what a font
// family name holds, so that it cannot end the declaration or the rule.
QString nomPoliceCss(const QString& nom)
{
    QString propre;
    for (const QChar c : nom) {
        if (c.unicode() >= 0x20 && !QStringLiteral("{};:\"'<>\\").contains(c))
            propre += c;
    }
    return propre;
}

} // namespace

void ConvertisseurRtfStyles::chercherStyle(WebStyle& style, const LecteurRtf& lecteur, int position, Connexion& con)
{
    const LecteurRtf::Apparence& apparence = lecteur.Etapes().at(position).apparence;
    // A font or colour the tables lack leaves the property as it was.
    if (const auto nom = lecteur.Police(apparence.police))
        style.FontNameStyle = *nom;
    style.FontSizeStyle = tailleEntiere(apparence);
    if (const auto couleur = lecteur.Couleur(apparence.couleur))
        style.FontColorStyle = *couleur;
    style.FontBoldStyle = apparence.gras;
    style.FontItalicStyle = apparence.italique;
    style.FontUnderlineStyle = apparence.souligne;

    // Only a row that is its own reference stands for a look.
    const QString sql = QStringLiteral("SELECT * FROM StyleTexte WHERE NumStyle = NumStyleRef AND FontNameStyle = ?"
                                       " AND FontSizeStyle = ? AND FontColorStyle = ? AND FontBoldStyle = ?"
                                       " AND FontItalicStyle = ? AND FontUnderlineStyle = ?");
    std::optional<int32_t> reference;
    const bool lu = Essayer([&] {
        Recordset rs;
        rs.Open(sql, &con, Recordset::LectureSeule,
                {style.FontNameStyle, style.FontSizeStyle, style.FontColorStyle, style.FontBoldStyle,
                 style.FontItalicStyle, style.FontUnderlineStyle});
        if (!rs.Eof())
            reference = Basic::CLng(rs.Field("NumStyleRef"));
        rs.Close();
    });
    if (!lu)
        return; // no style found: the run keeps the class found last
    if (reference)
        style.T_Ouvrir(*reference, &con); // its StyleName becomes "s_" and the number
}

QString ConvertisseurRtfStyles::Convert(const QString& TextRTF, int32_t numcase, Connexion& con,
                                        bool RetourLigne) const
{
    Q_UNUSED(numcase)
    const LecteurRtf lecteur(TextRTF, reglesConvert());
    QString sortie = QStringLiteral("<DIV align = justify><DIV ALIGN=") + LecteurRtf::AlignementOuverture(TextRTF)
        + u'>';
    WebStyle style;
    bool policeOuverte = false;
    for (int position = 0; position < lecteur.Etapes().size(); ++position) {
        const LecteurRtf::Etape& etape = lecteur.Etapes().at(position);
        QString run = ConvertisseurRtf::EncoderTexte(etape.texte);
        // Every \par is a line break, even with no text after it.
        run.prepend(QStringLiteral("<BR>").repeated(etape.paragraphes));
        run.prepend(ConvertisseurRtf::TabulationHtml.repeated(etape.tabulations));
        QString prefixe;
        if (etape.alignementDemande)
            prefixe = QStringLiteral("</DIV><DIV align=\"") + etape.paragraphe.alignement + QStringLiteral("\">");

        chercherStyle(style, lecteur, position, con);
        if (run.isEmpty())
            continue;

        // Each run closes the font element before it and opens its own.
        const QString balise = QStringLiteral("<font class=\"") + style.StyleName + QStringLiteral("\">");
        QString transition = (policeOuverte ? QStringLiteral("</FONT>") : QString()) + balise;
        if (!prefixe.isEmpty()) {
            prefixe.prepend(QStringLiteral("</FONT>"));
            transition = balise;
        }
        // A link text, marked "<@" ... "@>", starts outside the font element.
        const qsizetype lien = run.indexOf(QLatin1String("&lt;@"));
        if (lien >= 0)
            run = run.left(lien) + QStringLiteral("</font>&lt;@") + balise + run.mid(lien + 5);
        if (etape.puce)
            run.prepend(QStringLiteral("<li>"));

        sortie += prefixe;
        if (RetourLigne)
            sortie += QStringLiteral("\r\n");
        sortie += transition + run;
        policeOuverte = true;
    }
    if (policeOuverte)
        sortie += QStringLiteral("</FONT>");
    sortie += QStringLiteral("</DIV></DIV>");
    return m_codes.Rtf2Html(sortie);
}

QString ConvertisseurRtfStyles::feuilleDeStyle(const LecteurRtf& lecteur, int32_t numtxt, bool RetourLigne)
{
    const WebUtils outils;
    QStringList aspects;
    QString precedent; // a look the tables cannot give is the step's before
    for (const LecteurRtf::Etape& etape : lecteur.Etapes()) {
        const LecteurRtf::Apparence& apparence = etape.apparence;
        const auto nom = lecteur.Police(apparence.police);
        const auto couleur = lecteur.Couleur(apparence.couleur);
        if (nom && couleur) {
            // The name keeps the space that precedes it in the font table.
            precedent = outils.GenererStyleSimple(u' ' + nomPoliceCss(*nom), tailleEntiere(apparence), apparence.gras,
                                                  apparence.italique, apparence.souligne, *couleur);
        }
        if (!precedent.isEmpty() && !aspects.contains(precedent))
            aspects.append(precedent);
    }
    QString feuille;
    for (int i = 0; i < aspects.size(); ++i) {
        feuille += QStringLiteral("FONT.s") + QString::number(numtxt) + u'_' + QString::number(i) + u' ' + aspects.at(i);
        if (RetourLigne)
            feuille += QStringLiteral("\r\n");
    }
    return feuille;
}

QString ConvertisseurRtfStyles::ConvertStyle(const QString& TextRTF, int32_t numtxt, bool RetourLigne) const
{
    return feuilleDeStyle(LecteurRtf(TextRTF, reglesFeuille(false)), numtxt, RetourLigne);
}

QString ConvertisseurRtfStyles::ConvertStylePrevisu(const QString& TextRTF, int32_t numtxt, bool RetourLigne) const
{
    return feuilleDeStyle(LecteurRtf(TextRTF, reglesFeuille(true)), numtxt, RetourLigne);
}
