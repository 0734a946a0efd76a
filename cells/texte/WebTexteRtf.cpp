#include "cells/texte/WebTexte.h"

#include "cells/DossiersProjet.h"
#include "platform/base/Essayer.h"
#include "cells/texte/OutilsTexte.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "webutils/LecteurRtf.h"
#include "webutils/WebUtils.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace OutilsTexte;

namespace {

const QString DebutRun = QStringLiteral("&lt;@");
const QString FinRun = QStringLiteral("@&gt;");

// The words of a piece of HTML, without its tags.
QString mots(const QString& html)
{
    static const QRegularExpression balise(QStringLiteral("<[^>]*>"));
    QString sansBalises = html;
    return sansBalises.remove(balise);
}

// The tags that open and close a link run, taken out of the run: a font element, then bold,
// italic and underline, each cut at its closing tag; the anchor then closes them in reverse.
// A run with words outside its tags is kept whole instead, so that no word is lost.
void extraireBalises(QString& run, QString& ouverture, QString& fermeture)
{
    const QString original = run;
    const auto couperA = [&run](const QString& balise) {
        const qsizetype fin = run.indexOf(balise);
        if (fin >= 0)
            run.truncate(fin);
    };
    const qsizetype police = run.indexOf(QLatin1String("<font"));
    if (police >= 0) {
        const qsizetype finBalise = run.indexOf(QLatin1Char('>'), police);
        if (finBalise >= 0) {
            ouverture = run.mid(police, finBalise - police + 1);
            fermeture = QStringLiteral("</font>");
            run = run.mid(finBalise + 1);
            couperA(QStringLiteral("</font>"));
        }
    }
    struct Style {
        const char* recherche;
        const char* ouvrante;
        const char* fermante;
    };
    static const Style styles[] = {
        {"<STRONG", "<STRONG>", "</STRONG>"},
        {"<EM>", "<EM>", "</EM>"},
        {"<U>", "<U>", "</U>"},
    };
    for (const Style& style : styles) {
        const qsizetype debut = run.indexOf(QLatin1String(style.recherche));
        if (debut < 0)
            continue;
        const QString ouvrante = QLatin1String(style.ouvrante);
        run = run.mid(debut + ouvrante.size());
        ouverture += ouvrante;
        fermeture.prepend(QLatin1String(style.fermante));
        couperA(QLatin1String(style.fermante));
    }
    if (mots(ouverture + run + fermeture) != mots(original)) {
        run = original;
        ouverture.clear();
        fermeture.clear();
    }
}

} // namespace

QString WebTexte::OuvrirRtf(int32_t NumTexte, Connexion* connect)
{
    ConnexionTexte = connect;
    m_rtfConverti = false;

    Recordset rs;
    const bool ouvert = Essayer([&] {
        rs.Open(QStringLiteral("Select * From Texte where NumTexte = ?"), ConnexionTexte, Recordset::LectureSeule,
                {NumTexte});
    });
    if (!ouvert || rs.Eof())
        return QString();
    QString cheminRtf;
    Essayer([&] { cheminRtf = Chemin::Resoudre(DossiersProjet::DossierDonneesExige(), QString::number(NumTexte) + QStringLiteral(".rtf")); });
    if (cheminRtf.isEmpty() || !QFileInfo(cheminRtf).isFile())
        return QString();

    Essayer([&] { this->NumTexte = Basic::CLng(rs.Field("NumTexte")); });
    Essayer([&] { NomTexte = rs.Texte("NomTexte"); });
    Essayer([&] { TexteBrut = QLatin1Char(' ') + rs.Texte("TexteBrut"); });
    // Kept as stored, so that the save does not unbind the text from its data table.
    Essayer([&] { NumTableCritere = rs.Entier("NumTableCritere", -1); });
    Essayer([&] { LinkWindows = rs.OuiNon("LinkWindows", true); });

    const bool lu = Essayer([&] {
        const QString contenu = FichierTexte::Lire(cheminRtf);
        if (!contenu.isEmpty())
            ContenuRTF = contenu;
    });
    // A body that cannot be read, or that is not RTF, would convert to an empty text: it is left
    // unconverted so that its file is not replaced by nothing.
    if (!lu || (!ContenuRTF.isEmpty() && !LecteurRtf(ContenuRTF, LecteurRtf::Regles()).EstRtf()))
        return QString();

    int32_t ligne = -1;
    int32_t produit = -1;
    const QString html = PrevisuRtf(ligne, produit);
    // A document that gives no words has not been converted: its file stays.
    m_rtfConverti = ContenuRTF.isEmpty() || !html.isEmpty();
    return html;
}

QString WebTexte::PrevisuRtf(int32_t& numligne, int32_t& numproduit)
{
    Q_UNUSED(numproduit)
    m_ligneCourante = numligne;

    QString s;
    if (!ContenuRTF.isEmpty() && !Essayer([&] { s = WebUtils().ConvertPrevisu(ContenuRTF, NumTexte, false); }))
        return QString();
    // A conversion that gave no words has found no run: the link rows are not to be judged on it.
    if (mots(s).remove(QStringLiteral("&nbsp;")).trimmed().isEmpty())
        return QString();
    s.replace(QStringLiteral("  "), QStringLiteral("&nbsp;&nbsp;"));

    // The n-th link row belongs to the n-th marked run.
    Recordset liens;
    const bool ouvert = Essayer([&] {
        liens.Open(QStringLiteral("select * from Liens where ObjetLien ='Texte' and NumObjet = ? order by PositionLien"),
                   ConnexionTexte, Recordset::LectureSeule, {NumTexte});
    });
    qsizetype p = 0;
    for (; ouvert && !liens.Eof(); liens.MoveNext()) {
        int32_t numero = 0;
        if (!Essayer([&] { numero = Basic::CLng(liens.Field("NumLien")); }))
            continue;
        p = s.indexOf(DebutRun, p);
        if (p < 0) {
            // No run left for this row: it goes, and the rows after it stay as they are.
            Essayer([&] { SupprimerLien(numero); });
            break;
        }
        const qsizetype e = s.indexOf(FinRun, p + DebutRun.size());
        if (e < 0)
            continue;
        // One level of nesting: the anchor covers the inner run only.
        const qsizetype interieur = s.indexOf(DebutRun, p + DebutRun.size());
        if (interieur >= 0 && interieur < e)
            p = interieur;
        QString run = s.mid(p + DebutRun.size(), e - p - DebutRun.size());
        if (!run.isEmpty()) {
            QString ouverture;
            QString fermeture;
            extraireBalises(run, ouverture, fermeture);
            const QString ancre =
                QStringLiteral("<a href=\"ovxlink") + QString::number(numero) + QStringLiteral("\"> ");
            s = s.left(p) + ancre + ouverture + run + fermeture + QStringLiteral("</a> ") + s.mid(e + FinRun.size());
        }
        p += 10;
    }

    s.remove(DebutRun);
    s.remove(FinRun);
    return s;
}
