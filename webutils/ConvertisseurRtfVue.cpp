#include "webutils/ConvertisseurRtfVue.h"

#include "webutils/LecteurRtf.h"
#include "webutils/WebUtils.h"

#include <QtMath>

namespace {

LecteurRtf::Regles reglesVue()
{
    LecteurRtf::Regles regles;
    regles.alignementPardQAutre = QStringLiteral("justify");
    return regles;
}

QString encoder(const QString& texte)
{
    return texte.toHtmlEscaped();
}

// The opening of a paragraph; 15 twips make a pixel on a 96 dpi screen.
QString ouvrirParagraphe(const LecteurRtf::Paragraphe& paragraphe, bool vide)
{
    QString style = vide ? QStringLiteral("-qt-paragraph-type:empty; ") : QString();
    style += QStringLiteral("margin-top:0px; margin-bottom:0px; margin-left:")
        + QString::number(qMax(0, qRound(paragraphe.retrait / 15.0))) + QStringLiteral("px; white-space:pre-wrap;");
    QString balise = QStringLiteral("<p style=\"") + style + u'"';
    if (!paragraphe.alignement.isEmpty())
        balise += QStringLiteral(" align=\"") + paragraphe.alignement + u'"';
    return balise + u'>';
}

QString paragrapheHtml(const LecteurRtf::Paragraphe& paragraphe, const QString& contenu)
{
    if (contenu.isEmpty())
        return ouvrirParagraphe(paragraphe, true) + QStringLiteral("<br /></p>");
    return ouvrirParagraphe(paragraphe, false) + contenu + QStringLiteral("</p>");
}

} // namespace

QString ConvertisseurRtfVue::Convertir(const QString& TextRTF) const
{
    const LecteurRtf lecteur(TextRTF, reglesVue());
    const WebUtils outils;
    QString sortie;
    QString contenu; // the runs of the paragraph being read
    for (const LecteurRtf::Etape& etape : lecteur.Etapes()) {
        // The paragraph ends at its \par, with the settings in force there.
        for (int i = 0; i < etape.paragraphes; ++i) {
            sortie += paragrapheHtml(etape.finParagraphe, contenu);
            contenu.clear();
        }
        QString texte = QString(etape.tabulations, u'\t') + etape.texte;
        if (etape.puce)
            texte.prepend(QStringLiteral("\u2022 "));
        if (texte.isEmpty())
            continue;

        const LecteurRtf::Apparence& apparence = etape.apparence;
        QString style;
        if (const auto police = lecteur.Police(apparence.police)) {
            QString nom = *police;
            nom.remove(u'\'').remove(u'"').remove(u';').remove(u'<').remove(u'>');
            if (!nom.isEmpty())
                style += QStringLiteral("font-family:'") + nom + QStringLiteral("'; ");
        }
        if (apparence.taille && *apparence.taille > 0)
            style += QStringLiteral("font-size:") + QString::number(*apparence.taille) + QStringLiteral("pt; ");
        const auto couleur = lecteur.Couleur(apparence.couleur);
        if (couleur && !lecteur.CouleurAutomatique(apparence.couleur))
            style += QStringLiteral("color:") + outils.ColorToHexa(*couleur) + QStringLiteral("; ");
        if (apparence.gras)
            style += QStringLiteral("font-weight:bold; ");
        if (apparence.italique)
            style += QStringLiteral("font-style:italic; ");
        if (apparence.souligne)
            style += QStringLiteral("text-decoration:underline; ");
        contenu += QStringLiteral("<span style=\"") + style.trimmed() + QStringLiteral("\">") + encoder(texte)
            + QStringLiteral("</span>");
    }
    // Text after the last \par is a paragraph of its own; an RTF ending with \par has none.
    if (!contenu.isEmpty() && !lecteur.Etapes().isEmpty())
        sortie += paragrapheHtml(lecteur.Etapes().last().paragraphe, contenu);
    return sortie;
}
