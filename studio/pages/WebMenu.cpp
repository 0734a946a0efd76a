/*
 * Adds, edits and deletes the site's categories and keeps their pages and button pictures in step
 * with them. ConnectionMenu must be set first, as Ouvrir does, since the other operations work
 * through it. A category is found by its label, which its pages carry as TypePage and its home
 * page as "$" plus the label, whereas button files are named from its number and so survive a
 * rename. Refusals come back as text; when modifying or deleting, the empty text stands for
 * success and also for an unknown label.
 */
#include "studio/pages/WebMenu.h"

#include "platform/db/ProchainNumero.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/db/Connexion.h"
#include "cells/FichiersTemporairesObjet.h"
#include "platform/db/Recordset.h"
#include "studio/pages/WebCategorie.h"
#include "studio/site/WebSite.h"
#include "studio/pages/GestionRubriques.h"
#include "studio/pages/PagesAGenerer.h"
#include "studio/pages/webpage.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString MessageMenuExistantAjout = QStringLiteral("Menu déjà existant");

// Builds the stored file name from the category number and the extension of the chosen file:
// number 7 and "logo.png" give "categ_7.png", or "categ_7_sel.png" for the selected state.
QString nomBouton(int32_t numero, bool selection, const QString& source)
{
    return QStringLiteral("categ_") + QString::number(numero) + (selection ? QStringLiteral("_sel") : QString())
        + Chemin::ExtensionAvecPoint(source);
}

// Looks at all categories, those hidden from the menu included, because pages are tied to a
// category by label and two equal labels would share their pages.
bool libelleExiste(Connexion* connexion, const QString& libelle)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Categorie WHERE LibelleCategorie = ?"), connexion, Recordset::LectureSeule,
            {libelle});
    return !rs.Eof();
}

// The number of the category labelled `libelle`, or -1.
int32_t numeroCategorie(Connexion* connexion, const QString& libelle)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select NumCategorie from categorie where libellecategorie = ?"), connexion,
            Recordset::LectureSeule, {libelle});
    // -1 cannot be confused with the 0 read from an empty column; the callers take only numbers
    // below 0 as absent.
    return rs.Eof() ? -1 : rs.Entier("NumCategorie", 0);
}

// Initialiser already inserts the page row, under the name "Nouveau"; Enregistrer then writes the
// real name and the menu visibility into it. For the label "Contact" the page is named "$Contact".
// With bouton true, the save also stores ExportBouton as true and asks for the page's buttons to
// be drawn.
void creerPageAccueil(Connexion* connexion, const QString& libelle, bool visibleMenu)
{
    webpage page;
    page.Initialiser(libelle, connexion, false, -1, QStringLiteral("Standard"));
    page.SpecifiquePage = QStringLiteral("Standard");
    page.NomPage = u'$' + libelle;
    page.VisibleMenuPage = visibleMenu;
    bool bouton = true;
    page.Enregistrer(bouton);
}

} // namespace

bool WebMenu::Ouvrir(Connexion* connexion, bool show)
{
    // Kept before the test on show, so a call without the window still readies the menu for the
    // other operations, although it returns false.
    ConnectionMenu = connexion;
    if (!show)
        return false;
    GestionRubriques* fenetre = GestionRubriques::Courant();
    return fenetre && fenetre->Ouvrir(*this);
}

// Looks the category up by label, updates its row, then makes sure its home page exists. The inner
// block ends the life of the updating recordset before pages are touched.
void WebMenu::Enregistrer(const QString& libelle, int32_t position, bool coche)
{
    {
        Recordset rs;
        rs.Open(QStringLiteral("select * from Categorie WHERE LibelleCategorie = ?"), ConnectionMenu,
                Recordset::MiseAJour, {libelle});
        if (rs.Eof())
            return;
        // Compared before the fields are assigned, while the recordset still holds the stored
        // values. Confirming a menu in which nothing moved therefore does not call
        // MenuDesRubriques.
        const bool change = rs.Entier("positioncategorie", 0) != position || rs.OuiNon("MenuSiteCategorie", true) != coche;
        rs["positioncategorie"] = position;
        rs["MenuSiteCategorie"] = coche;
        rs.Update();
        if (change)
            PagesAGenerer::MenuDesRubriques(*ConnectionMenu);
    }
    Recordset accueil;
    accueil.Open(QStringLiteral("Select NumPage from page where nompage = ?"), ConnectionMenu,
                 Recordset::LectureSeule, {QString(u'$' + libelle)});
    const bool existe = !accueil.Eof();
    accueil.Close();
    // A home page made here to fill a gap is kept out of the menu, unlike the one AjouterMenu
    // creates with its category.
    if (!existe)
        creerPageAccueil(ConnectionMenu, libelle, false);
}

QString WebMenu::AjouterMenu(const QString& libelle, const QString& typeCategorie, QString& image, QString& imageSel)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees(QString());
    const int32_t numero = ProchainNumero(ConnectionMenu, QStringLiteral("Categorie"), QStringLiteral("NumCategorie"));
    // A label in use ends the call before any picture is copied or any row is added.
    if (libelleExiste(ConnectionMenu, libelle))
        return MessageMenuExistantAjout;

    // The highest position plus one: a count would repeat a place left by hidden categories.
    const int32_t position =
        ProchainNumero(ConnectionMenu, QStringLiteral("Categorie"), QStringLiteral("positioncategorie"));

    // Both copies are made before image is overwritten, since the path is still needed as the
    // source and for its extension. Without a selected picture, the same file is also copied under
    // the "_sel" name.
    if (Chemin::FichierExiste(image)) {
        FichierTexte::CopierSur(image, Chemin::Joindre(donnees, nomBouton(numero, false, image)));
        if (imageSel.isEmpty())
            FichierTexte::CopierSur(image, Chemin::Joindre(donnees, nomBouton(numero, true, image)));
        image = nomBouton(numero, false, image);
    }
    // The mirror case: a selected picture chosen alone is also copied under the normal name.
    if (Chemin::FichierExiste(imageSel)) {
        FichierTexte::CopierSur(imageSel, Chemin::Joindre(donnees, nomBouton(numero, true, imageSel)));
        if (image.isEmpty())
            FichierTexte::CopierSur(imageSel, Chemin::Joindre(donnees, nomBouton(numero, false, imageSel)));
        imageSel = nomBouton(numero, true, imageSel);
    }

    Recordset rs;
    rs.Open(QStringLiteral("Categorie"), ConnectionMenu, Recordset::MiseAJour);
    rs.AddNew();
    rs["NumCategorie"] = numero;
    rs["positioncategorie"] = position;
    rs["Libellecategorie"] = libelle;
    rs["TypeCategorie"] = typeCategorie;
    rs["MenuSiteCategorie"] = true;
    rs["AutreBoutonCategorie"] = image;
    rs["AutreBoutonCategorieSel"] = imageSel;
    rs.Update();
    rs.Close();

    // The category row has to be stored by now: the page's Initialiser looks up the members-only
    // flag by this label to set the page's access.
    creerPageAccueil(ConnectionMenu, libelle, true);
    PagesAGenerer::MenuDesRubriques(*ConnectionMenu);
    return QString();
}

QString WebMenu::ModifierMenu(const QString& nouveauLibelle, const QString& ancienLibelle,
                              const QString& ancienneImage, QString& nouvelleImage,
                              const QString& ancienneImageSel, QString& nouvelleImageSel)
{
    // Read with the old label, before the rename; the updates of Categorie below go by this number
    // and so still reach the row once its label has changed.
    const int32_t numero = numeroCategorie(ConnectionMenu, ancienLibelle);
    if (numero < 0)
        return QString();
    const QString donnees = FichiersTemporairesObjet::DossierDonnees(QString());

    if (nouveauLibelle != ancienLibelle) {
        // Tested only for a changed label, as the category's own row would otherwise count as a
        // namesake. The refusal comes before any write, so the pictures stay as they were too.
        if (libelleExiste(ConnectionMenu, nouveauLibelle))
            return WebCategorie::MessageMenuExistant;
        ConnectionMenu->Execute(QStringLiteral("UPDATE Categorie SET LibelleCategorie = ? Where NumCategorie = ?"),
                                {nouveauLibelle, numero});
        // Must run before the next update, which looks for the home page under the new Typepage.
        // Going from "News" to "Infos", the pages first move to "Infos", then "$News" among them
        // becomes "$Infos".
        ConnectionMenu->Execute(QStringLiteral("Update page set Typepage = ? Where Typepage = ?"),
                                {nouveauLibelle, ancienLibelle});
        // The home page follows the label, or confirming the menu would make a second one.
        ConnectionMenu->Execute(QStringLiteral("Update page set Nompage = ? Where Nompage = ? and Typepage = ?"),
                                {QString(u'$' + nouveauLibelle), QString(u'$' + ancienLibelle), nouveauLibelle});
    }
    // An unchanged value is neither copied nor written. A path to an existing file is copied into
    // donnees and replaced by its stored name, which the caller gets back through the argument;
    // other values are stored as given.
    if (nouvelleImage != ancienneImage) {
        if (Chemin::FichierExiste(nouvelleImage)) {
            const QString nom = nomBouton(numero, false, nouvelleImage);
            FichierTexte::CopierSur(nouvelleImage, Chemin::Joindre(donnees, nom));
            nouvelleImage = nom;
        }
        ConnectionMenu->Execute(QStringLiteral("UPDATE Categorie SET Autreboutoncategorie = ? WHERE NumCategorie = ?"),
                                {nouvelleImage, numero});
    }
    if (nouvelleImageSel != ancienneImageSel) {
        if (Chemin::FichierExiste(nouvelleImageSel)) {
            const QString nom = nomBouton(numero, true, nouvelleImageSel);
            FichierTexte::CopierSur(nouvelleImageSel, Chemin::Joindre(donnees, nom));
            nouvelleImageSel = nom;
        }
        ConnectionMenu->Execute(
            QStringLiteral("UPDATE Categorie SET autreboutoncategoriesel = ? WHERE NumCategorie = ?"),
            {nouvelleImageSel, numero});
    }
    if (nouveauLibelle != ancienLibelle || nouvelleImage != ancienneImage || nouvelleImageSel != ancienneImageSel)
        PagesAGenerer::MenuDesRubriques(*ConnectionMenu);
    return QString();
}

QString WebMenu::SupprimerMenu(const QString& libelle)
{
    // Needed before the deletion: the row is gone afterwards, and the file names below are built
    // from this number.
    const int32_t numero = numeroCategorie(ConnectionMenu, libelle);
    if (numero < 0)
        return QString();
    // The category record does the deletion, so every route refuses the home category alike.
    WebCategorie categorie;
    categorie.Ouvrir(numero, ConnectionMenu, false);
    const QString refus = categorie.Supprimer();
    // A refusal leaves before the file removal, so a category that stays keeps its button
    // pictures.
    if (!refus.isEmpty())
        return refus;

    WebSite site;
    site.Ouvrir(*ConnectionMenu, false);
    // An empty TypBouton ends the work here, with no button file looked for.
    if (site.TypBouton.isEmpty())
        return QString();
    const QString donnees = FichiersTemporairesObjet::DossierDonnees(QString());
    // For category 7 the names tried are categ_7.jpg, categ_7_sel.jpg, categ_7.png and
    // categ_7_sel.png; those with no file behind them are skipped.
    for (const char* suffixe : {".jpg", "_sel.jpg", ".png", "_sel.png"}) {
        const QString fichier =
            Chemin::Joindre(donnees, QStringLiteral("categ_") + QString::number(numero) + QLatin1String(suffixe));
        if (QFileInfo(fichier).isFile())
            QFile::remove(fichier);
    }
    return QString();
}
