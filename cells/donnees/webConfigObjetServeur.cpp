// The data-table object's own PHP page: the search results, the storing of a new record or the
// modification of one, from the templates of the program folder's VezuzIde. The templates are
// whole pages (their own session, include/class_db.php) that take, besides the generators'
// texts, the PHP functions shared by the three pages and the numbers of the object's tables, by
// which the page refuses any other table.
#include "cells/donnees/webConfigObjet.h"

#include "cells/donnees/TablesChoisies.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextesEnMemoire.h"
#include "platform/messages/MessageService.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// Two rules for the links of the page: the result links ("Resul" + style number) and the links
// to further pages (the style's own name).
QString elementStyle(int32_t styleLien, Connexion* con, QString& nomPages)
{
    WebStyle style;
    // Without a style of their own the rules still style links.
    style.IsLink = true;
    if (styleLien == -1) {
        style.FontNameStyle = QStringLiteral("Arial");
        style.FontSizeStyle = 10;
    } else {
        style.Ouvrir(styleLien, con);
    }
    style.StyleName = QStringLiteral("Resul") + QString::number(styleLien);
    const QString resultats = style.GenererStyle(false);
    style.Ouvrir(styleLien, con);
    nomPages = style.StyleName;
    return QStringLiteral("<style>") + Crlf + resultats + Crlf + style.GenererStyle(false) + QStringLiteral("</style>");
}

QString couleur(int32_t valeur)
{
    return valeur == -1 ? QString() : WebStyle::ColorToHexa(valeur);
}

} // namespace

QString webConfigObjet::ExporterASP()
{
    UploadFichier = false;
    QString nomPages;
    const QString style = elementStyle(StyleLienResult, ConnexionConfigObjet, nomPages);

    QString modele;
    if (TypeConfigObjet == Recherche)
        modele = QStringLiteral("\\VezuzIde\\ProduitsASP.sps");
    else if (TypeConfigObjet == Saisie)
        modele = QStringLiteral("\\VezuzIde\\ProdSaisASP.sps");
    else if (TypeConfigObjet == Modification)
        modele = QStringLiteral("\\VezuzIde\\ProdModASP.sps");
    else
        return QString();
    const QString chemin = ProgramFolder::Fichier(modele);
    const QString fonctions = ProgramFolder::Fichier(QStringLiteral("\\VezuzIde\\ProdFonctionsASP.sps"));
    if (!QFileInfo(chemin).isFile() || !QFileInfo(fonctions).isFile()) {
        MsgBox(QStringLiteral("Script de création de l'objet 'produits' absent !"), vbExclamation,
               QStringLiteral("Fichier absent"));
        return QString();
    }
    if (TypeConfigObjet == Recherche) {
        QString choix;
        int32_t critere = -1;
        int32_t table = -1;
        LireOptions(choix, critere, table);
    }

    // The tables the page accepts: those of the options that the data object has.
    QStringList tables;
    {
        const int32_t lignes = NbLignesPages;
        const int32_t lienPages = StyleLienPagesSuite;
        const int32_t redirection = NumPageRedirection;
        const QList<int32_t> choisies = LitOptionsTables(TypeConfigObjet != Saisie);
        NbLignesPages = lignes;
        StyleLienPagesSuite = lienPages;
        NumPageRedirection = redirection;
        for (const int32_t numtable : TablesChoisies::DuDesign(numobjet, choisies, ConnexionConfigObjet))
            tables << QString::number(numtable);
    }

    QString texte = TextesEnMemoire::Lire(chemin);
    texte.replace(QStringLiteral("<TABLESOBJET>"), tables.join(QStringLiteral(", ")));
    texte.replace(QStringLiteral("<selectNAME>"), QStringLiteral("TypeProduits"));
    texte.replace(QStringLiteral("<CASEIMMO>"), GenereCase());
    if (TypeConfigObjet == Recherche) {
        texte.replace(QStringLiteral("<RESULTIMMOASP>"), GenereLignesResultat());
        texte.replace(QStringLiteral("<NBLIGNEPAGES>"), QString::number(NbLignesPages < 1 ? 10 : NbLignesPages));
        texte.replace(QStringLiteral("<STYLELIENLPAGES>"), nomPages);
        texte.replace(QStringLiteral("<FICHCOURANT>"),
                      QStringLiteral("RechCata") + QString::number(NumConfigObjet) + QStringLiteral(".php"));
    } else if (TypeConfigObjet == Saisie) {
        // The page reads its uploads from $_FILES: nothing to wrap.
        texte.replace(QStringLiteral("<RESULTIMMOASP>"), QString());
        texte.replace(QStringLiteral("<REDIRPAGES>"), QString::number(NumPageRedirection));
        UploadFichier = false;
    } else {
        texte.replace(QStringLiteral("<NUMFORM>"), QString::number(NumConfigObjet));
        texte.replace(QStringLiteral("<CASEVERIFFORM>"), GenereVerifForm());
        texte.replace(QStringLiteral("<COULEURFONDFORM>"), couleur(CouleurFondForm));
        texte.replace(QStringLiteral("<BORDURECOULEUR>"), couleur(CouleurBordure));
        texte.replace(QStringLiteral("<BORDUREBORM>"), QString::number(TailleBordure));
        texte.replace(QStringLiteral("<RESULTIMMOASP>"), QString());
        texte.replace(QStringLiteral("<REDIRPAGES>"), QString::number(NumPageRedirection));
        texte.replace(QStringLiteral("<UPLOAD>"), UploadFichier ? QStringLiteral("boolUpload=true") : QString());
        texte.replace(QStringLiteral("<ENCTYPE>"),
                      UploadFichier ? QStringLiteral("ENCtype=\"multipart/form-data\"") : QString());
        UploadFichier = false;
    }
    // The rules go into the page's head: the template's PHP starts the session before any
    // output.
    texte.replace(QStringLiteral("<STYLEPAGE>"), style + Crlf);
    // The shared functions hold no marker: put in last, the other markers are not looked for
    // through them.
    texte.replace(QStringLiteral("<FONCTIONSTABLES>"), TextesEnMemoire::Lire(fonctions));
    return texte;
}
