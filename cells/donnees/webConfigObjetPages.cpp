// The data-table object's code in the pages of a dynamic site and in the studio's preview. The
// search, input and modification forms come from templates of the program's VezuzIde folder
// whose markers are replaced in a fixed order, each value computed at its turn: a generator run
// for one marker leaves on the object what a later marker reads (the chooser's own markers, the
// upload flag). The catalogue has no template: it is the record-line dispatch of its tables.
#include "cells/donnees/webConfigObjet.h"

#include "cells/donnees/ModeleDonnees.h"
#include "platform/base/Essayer.h"
#include "platform/db/Recordset.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

// The chooser's label, shared by the export and the preview, then the messages handed to the
// template lookup: one for the search form, one for the input and modification forms.
const QString Choisissez = QStringLiteral("Choisissez un type de produits:");
const QString AbsentRecherche = QStringLiteral("Script de création de l'objet immobilier absent !");
const QString AbsentProduits = QStringLiteral("Script de création de l'objet produits absent !");

using Marqueurs = std::vector<std::pair<QString, std::function<QString()>>>;

// The name of a stored style, or "normal" for none (-1).
QString nomStyle(int32_t numero, Connexion* con)
{
    if (numero == -1)
        return QStringLiteral("normal");
    WebStyle style;
    style.Ouvrir(numero, con);
    return style.StyleName;
}

// The lines per page that the catalogue and the modification list write: 10 when none is set.
QString lignesParPage(const webConfigObjet& objet)
{
    // The catalogue's script divides the record count by this number to count its pages, so 0 must
    // never reach it. A stored 0 or -3 gives 10, while 25 stays 25.
    return QString::number(objet.NbLignesPages < 1 ? 10 : objet.NbLignesPages);
}

// The catalogue's dispatch: every designed table ("tout"), each after a line break, or the
// restriction table sorted by its criterion's column.
QString dispatchCatalogue(webConfigObjet& objet, bool PourExport)
{
    // LireOptions leaves a field that the string lacks as it was passed, so -1 remains for a
    // missing table or criterion. From "20;4;rien;7;2;" it sets 20 lines and style 4 on the
    // object, then table 7 and criterion 2 here.
    QString choix;
    int32_t critere = -1;
    int32_t table = -1;
    objet.LireOptions(choix, critere, table);
    if (choix == QLatin1String("tout")) {
        QString texte;
        Recordset tables;
        tables.Open(QStringLiteral("Select * from [Table]"), objet.ConnexionConfigObjet);
        // The empty sort column means that no ORDER BY is written. On export, a table without a
        // model line adds only its line break.
        for (; !tables.Eof(); tables.MoveNext())
            texte += Crlf + objet.GenereLignesCatalogue(tables.Entier("NumTable", -1), QString(), PourExport);
        return texte;
    }
    // A sort criterion that is gone sorts nothing.
    Recordset tri;
    tri.Open(QStringLiteral("Select * from [critere] where numcritere = ?"), objet.ConnexionConfigObjet,
             Recordset::LectureSeule, {critere});
    // An empty column makes GenereLignesCatalogue leave out ORDER BY; a found one is followed
    // there by the record number as second key.
    const QString colonne = tri.Eof() ? QString() : tri.Texte("CodeCritereSQL");
    tri.Close();
    return objet.GenereLignesCatalogue(table, colonne, PourExport);
}

} // namespace

// Gives the page code of the object: the catalogue's PHP with its markers filled, or the template
// of the form's kind with its markers replaced one after the other. A kind that is none of the
// four gives an empty string.
QString webConfigObjet::Exporter()
{
    if (TypeConfigObjet == Catalogue) {
        // The dispatch must run before the replacements below: it writes their markers, and its
        // reading of the options sets the link style and the lines per page that they use.
        QString texte = dispatchCatalogue(*this, true);
        texte.replace(QStringLiteral("<STYLELIENLPAGES>"), nomStyle(StyleLienPagesSuite, ConnexionConfigObjet));
        texte.replace(QStringLiteral("<NBLIGNEPAGES>"), lignesParPage(*this));
        // Emptying the marker leaves links such as "?TypeProduits=...&amp;Indice=2", which a
        // browser resolves against the page being shown, so the catalogue needs no page name.
        texte.replace(QStringLiteral("<FICHCOURANT>"), QString());
        return texte;
    }
    const bool recherche = TypeConfigObjet == Recherche;
    const bool saisie = TypeConfigObjet == Saisie;
    const bool modification = TypeConfigObjet == Modification;
    if (!recherche && !saisie && !modification)
        return QString();

    const QString etiquette = StyleTexte == -1
                                  ? QString(QStringLiteral("<font class=\"normal\">") + Choisissez + QStringLiteral("</font>"))
                                  : QString(QStringLiteral("<font class=\"") + nomStyle(StyleTexte, ConnexionConfigObjet)
                                            + QStringLiteral("\"> ") + Choisissez + QStringLiteral("</font>"));

    ModeleDonnees modele(recherche ? QStringLiteral("ProduitsHTML.sps")
                                   : saisie ? QStringLiteral("ProdSaisHTML.sps") : QStringLiteral("ProdModHTML.sps"));
    if (!modele.Trouve(recherche ? AbsentRecherche : AbsentProduits))
        return QString();
    // Called for what it leaves on the object, the lines per page and the page-link style; for
    // this kind the three local variables are not written.
    if (modification) {
        QString choix;
        int32_t critere = -1;
        int32_t table = -1;
        LireOptions(choix, critere, table);
    }
    modele.Lire();

    const QString n = QString::number(NumConfigObjet);
    // Wraps a text that is already known as a function, so that fixed values and generators fit in
    // the same list. The inner lambda keeps its own copy of the text.
    const auto valeur = [](const QString& texte) { return [texte] { return texte; }; };
    const auto nomRech = valeur((recherche ? QStringLiteral("RechCata") : QStringLiteral("SaisCata")) + n);
    const auto fond = valeur(ModeleDonnees::Couleur(CouleurFondForm));
    const auto bordure = valeur(ModeleDonnees::Couleur(CouleurBordure));
    const auto taille = valeur(QString::number(TailleBordure));
    const auto texteType = valeur(etiquette);
    // The lambdas that capture `this` do nothing yet: each runs when the loop reaches its marker
    // and sees the object as the earlier generators left it.
    const auto verif = [this] { return GenereVerifForm(); };
    const auto choixType = [this] { return GenereSelectType(true); };
    const auto numForm = valeur(n);
    const auto nomSelect = valeur(QStringLiteral("TypeProduits"));
    const auto champs = [this] { return GenereFormulaireChamps(true); };
    const auto bouton = valeur(recherche ? QStringLiteral("Rechercher") : QStringLiteral("Valider"));
    // Reads the flag at its turn, which is why <ENCTYPE> comes after <divIMMO> in the input form's
    // list: the field rows must have been generated first.
    const auto encodage = [this] {
        return UploadFichier ? QStringLiteral("ENCtype=\"multipart/form-data\"") : QString();
    };
    const auto styleLiens = [this] { return nomStyle(StyleLienPagesSuite, ConnexionConfigObjet); };
    const auto lignes = [this] { return lignesParPage(*this); };
    const auto vide = valeur(QString());

    // In each list <CODESELECT> comes before <selectNAME> and <NUMFORM>, because the chooser's
    // text brings those two markers with it. Placed earlier, they would be replaced in the
    // template alone and stay raw inside the chooser.
    Marqueurs ordre;
    if (recherche)
        ordre = {{"<NOMRECH>", nomRech},     {"<COULEURFONDRECH>", fond}, {"<COULEURDORDER>", bordure},
                 {"<TAILLEBORDER>", taille}, {"<TEXTETYPE>", texteType},  {"<CASEVERIFFORM>", verif},
                 {"<CODESELECT>", choixType}, {"<NUMFORM>", numForm},    {"<selectNAME>", nomSelect},
                 {"<divIMMO>", champs},      {"<TEXTBOUTON>", bouton}};
    else if (saisie)
        ordre = {{"<NOMRECH>", nomRech},      {"<COULEURFONDRECH>", fond}, {"<COULEURDORDER>", bordure},
                 {"<TAILLEBORDER>", taille},  {"<TEXTETYPE>", texteType},  {"<CASEVERIFFORM>", verif},
                 {"<CODESELECT>", choixType}, {"<selectNAME>", nomSelect}, {"<NUMFORM>", numForm},
                 {"<divIMMO>", champs},       {"<TEXTBOUTON>", bouton},    {"<ENCTYPE>", encodage}};
    else
        ordre = {{"<NOMRECH>", nomRech},         {"<COULEURFONDRECH>", fond}, {"<COULEURDORDER>", bordure},
                 {"<TAILLEBORDER>", taille},     {"<TEXTETYPE>", texteType},  {"<CODESELECT>", choixType},
                 {"<selectNAME>", nomSelect},    {"<NUMFORM>", numForm},      {"<divIMMO>", champs},
                 {"<TEXTBOUTON>", bouton},       {"<STYLELIENLPAGES>", styleLiens}, {"<NBLIGNEPAGES>", lignes},
                 {"<FICHCOURANT>", vide}};
    // Each value is computed and put in place before the next is computed. No Essayer surrounds
    // this loop, so a failure is not handled here, unlike in the preview.
    for (const auto& [marqueur, calcul] : ordre)
        modele.Remplacer(marqueur, calcul());
    return Crlf + modele.Texte();
}

// Follows the steps of Exporter with the generators in preview mode, and wraps its risky steps in
// Essayer so that one failure costs only its own part of the display.
QString webConfigObjet::Previsu()
{
    if (TypeConfigObjet == Catalogue) {
        QString texte;
        // The text is assigned once the whole dispatch has returned, so a failure part way gives
        // an empty preview, not half a catalogue. No marker needs replacing, since the page links
        // that hold them are written on export only.
        Essayer([&] { texte = dispatchCatalogue(*this, false); });
        return texte;
    }
    const bool recherche = TypeConfigObjet == Recherche;
    const bool saisie = TypeConfigObjet == Saisie;
    const bool modification = TypeConfigObjet == Modification;
    if (!recherche && !saisie && !modification)
        return QString();

    // The class of the labels, defined for the preview alone.
    QString styles;
    // Kept apart from the form: if the style cannot be built, `styles` stays empty and the form is
    // still shown.
    Essayer([&] {
        WebStyle style;
        if (StyleTexte == -1) {
            style.FontNameStyle = WebStyle::PoliceParDefaut;
            style.FontSizeStyle = WebStyle::TailleParDefaut;
        } else {
            style.Ouvrir(StyleTexte, ConnexionConfigObjet);
        }
        // Set after Ouvrir, which loads the stored name. The new name must match the class that
        // the labels use, here and in GenereSelectType(false): style 4 gives "Obj4", and no style
        // gives "Obj-1".
        style.StyleName = QStringLiteral("Obj") + QString::number(StyleTexte);
        styles = QStringLiteral("<style>") + style.GenererStyle(false) + QStringLiteral("</style>");
    });

    // The input form is previewed on the search form's template.
    ModeleDonnees modele(modification ? QStringLiteral("ProdModHTML.sps") : QStringLiteral("ProduitsHTML.sps"));
    // The message follows the object's kind, not the template: an input form looks for the search
    // template but passes the products message.
    if (!modele.Trouve(recherche ? AbsentRecherche : AbsentProduits))
        return QString();
    // If the template cannot be read, the preview is reduced to the style block and a line break.
    if (!Essayer([&] { modele.Lire(); }))
        return styles + Crlf;

    const QString n = QString::number(NumConfigObjet);
    const auto valeur = [](const QString& texte) { return [texte] { return texte; }; };
    const auto nomRech = valeur(recherche ? QStringLiteral("Produits") : QStringLiteral("Saisie"));
    const auto fond = valeur(ModeleDonnees::Couleur(CouleurFondForm));
    const auto bordure = valeur(ModeleDonnees::Couleur(CouleurBordure));
    const auto taille = valeur(QString::number(TailleBordure));
    const auto texteType = valeur(QStringLiteral("<font class=\"Obj") + QString::number(StyleTexte)
                                  + QStringLiteral("\"> ") + Choisissez + QStringLiteral("</font>"));
    const auto choixType = [this] { return GenereSelectType(false); };
    const auto nomSelect = valeur(QStringLiteral("TypeProduits"));
    const auto numForm = valeur(n);
    const auto champs = [this] { return GenereFormulaireChamps(false); };
    const auto bouton = valeur(recherche ? QStringLiteral("Rechercher") : QStringLiteral("Valider"));
    const auto verif = [this] { return GenereVerifForm(); };

    // The order differs from the export's, but the same rule holds: <CODESELECT> is replaced
    // before <selectNAME> and <NUMFORM>, which its text contains.
    Marqueurs ordre;
    if (recherche)
        ordre = {{"<NOMRECH>", nomRech},     {"<COULEURFONDRECH>", fond}, {"<COULEURDORDER>", bordure},
                 {"<TAILLEBORDER>", taille}, {"<TEXTETYPE>", texteType},  {"<CODESELECT>", choixType},
                 {"<selectNAME>", nomSelect}, {"<divIMMO>", champs},      {"<TEXTBOUTON>", bouton},
                 {"<NUMFORM>", numForm},     {"<CASEVERIFFORM>", verif}};
    else if (saisie)
        ordre = {{"<NOMRECH>", nomRech},      {"<COULEURFONDRECH>", fond}, {"<COULEURDORDER>", bordure},
                 {"<TAILLEBORDER>", taille},  {"<CODESELECT>", choixType}, {"<selectNAME>", nomSelect},
                 {"<NUMFORM>", numForm},      {"<CASEVERIFFORM>", verif},  {"<divIMMO>", champs},
                 {"<TEXTBOUTON>", bouton}};
    else
        ordre = {{"<NOMRECH>", nomRech},      {"<COULEURFONDRECH>", fond}, {"<COULEURDORDER>", bordure},
                 {"<TAILLEBORDER>", taille},  {"<CODESELECT>", choixType}, {"<selectNAME>", nomSelect},
                 {"<NUMFORM>", numForm},      {"<divIMMO>", champs},       {"<TEXTBOUTON>", bouton}};
    // A value that cannot be computed leaves its marker in the preview.
    for (const auto& [marqueur, calcul] : ordre)
        Essayer([&] { modele.Remplacer(marqueur, calcul()); });
    // The style block goes in front of the form whose labels use its class.
    return styles + Crlf + modele.Texte();
}
