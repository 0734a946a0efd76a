/*
 * Creates, loads, saves and deletes one category of the site, keeping its row, its pages and its
 * picture files in step. Initialiser or Ouvrir must come first, as they set the connection and the
 * number that the other methods work with. Both can show the dialog, whose answer lands in Modif:
 * when it is true, Enregistrer writes nothing. Saving copies chosen pictures into donnees under
 * names built from the category's number, and deletion rebuilds those names for the buttons.
 * Changes to the category menu are passed to PagesAGenerer, which marks the pages to generate
 * again.
 */
#include "studio/pages/WebCategorie.h"

#include "platform/base/Essayer.h"
#include "platform/db/ProchainNumero.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "studio/pages/EditeurCategorie.h"
#include "studio/pages/PagesAGenerer.h"
#include "cells/FichiersTemporairesObjet.h"
#include "platform/db/Recordset.h"
#include "studio/site/WebSite.h"
#include "studio/pages/webpage.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

QString dossierDonnees()
{
    return FichiersTemporairesObjet::DossierDonnees(QString());
}

void supprimerFichier(const QString& chemin)
{
    if (!QFileInfo(chemin).isFile())
        return;
    // Write permission is added first because Windows refuses to delete a read-only file.
    QFile::setPermissions(chemin, QFile::permissions(chemin) | QFile::WriteOwner);
    QFile::remove(chemin);
}

// A picture copied over a file of donnees: what the last project save had there is kept, so
// that a project left without saving finds the pictures its rows name.
bool copierDansDonnees(const QString& source, const QString& destination)
{
    // This has to run before the copy, while the destination still holds its former content.
    FichiersTemporairesObjet::ProtegerRemplacement(destination);
    return FichierTexte::CopierSur(source, destination);
}

} // namespace

// The row is inserted before the dialog opens, so the category already has its number while it is
// being edited. The result is that number, or -1 when Modif is true; the row then still exists,
// and AnnulerCreation is what removes it.
int32_t WebCategorie::Initialiser(Connexion* connexion, bool display)
{
    ConCategorie = connexion;
    TypeCategorie.clear();
    AutreBoutonCategorie.clear();
    AutreBoutonCategorieSel.clear();
    StyleTexteAccesCategorie = 0;
    StyleInputBoutonCategorie = 0;
    ControleAccesCategorie = false;
    CouleurFondAccesCategorie = 16777215;
    TypeObjet.clear();
    numobjet = -1;
    MenuSiteCategorie = true;
    ExportBouton = true;
    urltarget = false;

    // The highest position, not the count: after a deletion the count would repeat a place.
    positioncategorie = ProchainNumero(ConCategorie, QStringLiteral("Categorie"), QStringLiteral("positioncategorie"),
                                       QStringLiteral("LibelleCategorie <> ?"), {QStringLiteral("Autres pages")});
    NumCategorie = ProchainNumero(ConCategorie, QStringLiteral("Categorie"), QStringLiteral("NumCategorie"));
    // Pages follow their category by label: two categories must never share one, even before
    // the first one is named.
    Libellecategorie = libelleNouveauLibre();

    Recordset rs;
    // Opened on the whole table for updating, as AddNew needs a recordset that can be written; the
    // row is stored by Update.
    rs.Open(QStringLiteral("Categorie"), ConCategorie, Recordset::MiseAJour);
    rs.AddNew();
    rs["Libellecategorie"] = Libellecategorie;
    rs["NumCategorie"] = NumCategorie;
    rs["TypeCategorie"] = TypeCategorie;
    rs["AutreBoutonCategorie"] = AutreBoutonCategorie;
    rs["AutreBoutonCategorieSel"] = AutreBoutonCategorieSel;
    rs["StyleTexteAccesCategorie"] = StyleTexteAccesCategorie;
    rs["StyleInputBoutonCategorie"] = StyleInputBoutonCategorie;
    rs["ControleAccesCategorie"] = ControleAccesCategorie;
    rs["CouleurFondAccesCategorie"] = CouleurFondAccesCategorie;
    rs["TypeObjet"] = TypeObjet;
    rs["positioncategorie"] = positioncategorie;
    rs["MenuSiteCategorie"] = MenuSiteCategorie;
    rs["numobjet"] = numobjet;
    rs["urltarget"] = false;
    rs.Update();
    rs.Close();

    if (display)
        AfficherProprietes(false, connexion);
    // A new entry of the category menu, which every page shows.
    if (!Modif)
        PagesAGenerer::MenuDesRubriques(*ConCategorie);
    // With `display` false, Modif is not set here and keeps the value it had before the call.
    return Modif ? -1 : NumCategorie;
}

QString WebCategorie::libelleNouveauLibre() const
{
    // Labels are compared in lower case, so two that differ by case alone count as the same.
    QSet<QString> pris;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT LibelleCategorie FROM Categorie"), ConCategorie);
    for (; !rs.Eof(); rs.MoveNext())
        pris.insert(rs.Texte("LibelleCategorie").toLower());
    QString libelle = LibelleNouveau;
    // The first candidate is the bare label, then the same with _2, _3 and so on. The loop ends
    // because the set of taken labels is finite.
    for (int n = 2; pris.contains(libelle.toLower()); ++n)
        libelle = LibelleNouveau + u'_' + QString::number(n);
    return libelle;
}

// When no row has this number, the connection is replaced but the other members keep their earlier
// values, and the dialog is still shown if asked for.
void WebCategorie::Ouvrir(int32_t numCategorie, Connexion* connexion, bool display)
{
    ConCategorie = connexion;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Categorie where numCategorie = ?"), ConCategorie,
            Recordset::LectureSeule, {numCategorie});
    if (!rs.Eof()) {
        AutreBoutonCategorie = rs.Texte("AutreBoutonCategorie");
        AutreBoutonCategorieSel = rs.Texte("AutreBoutonCategorieSel");
        TypeCategorie = rs.Texte("TypeCategorie");
        ControleAccesCategorie = rs.OuiNon("ControleAccesCategorie", false);
        CouleurFondAccesCategorie = rs.Entier("CouleurFondAccesCategorie", 16777215);
        Libellecategorie = rs.Texte("Libellecategorie");
        NumCategorie = rs.Entier("NumCategorie", 0);
        positioncategorie = rs.Entier("positioncategorie", 0);
        StyleInputBoutonCategorie = rs.Entier("StyleInputBoutonCategorie", 0);
        StyleTexteAccesCategorie = rs.Entier("StyleTexteAccesCategorie", 0);
        TypeObjet = rs.Texte("TypeObjet");
        // The second argument is what a column without a value reads as; -1 is also what
        // Initialiser gives a new category.
        numobjet = rs.Entier("numobjet", -1);
        MenuSiteCategorie = rs.OuiNon("MenuSiteCategorie", true);
        ExportBouton = rs.OuiNon("ExportBouton", true);
        imghautmenu = rs.Texte("imghautmenu");
        imgbasmenu = rs.Texte("imgbasmenu");
        url = rs.Texte("url");
        urltarget = rs.OuiNon("urltarget", true);
    }
    rs.Close();
    if (display)
        AfficherProprietes(true, connexion);
}

void WebCategorie::AfficherProprietes(bool modification, Connexion* connexion)
{
    // Without a dialog (a run without windows) nothing is shown: as a confirmed dialog.
    EditeurCategorie* editeur = EditeurCategorie::Courant();
    // True means the dialog was given up. It is stored rather than returned, because Initialiser
    // and Enregistrer test it later.
    Modif = editeur ? editeur->Ouvrir(*this, modification, connexion) : false;
}

// Returns the message to show when another category has the label, and an empty text otherwise,
// also when the dialog was given up or the row no longer exists.
QString WebCategorie::Enregistrer()
{
    if (Modif)
        return QString();

    // Saving goes on past a failed step, as the category's other settings are still worth keeping.
    bool libelleLibre = true;
    Essayer([&] {
        Recordset rs;
        // The category's own number is excluded, or its stored label would count as a clash with
        // itself.
        rs.Open(QStringLiteral("SELECT * FROM Categorie WHERE LibelleCategorie = ? and NumCategorie <> ?"),
                ConCategorie, Recordset::LectureSeule, {Libellecategorie, NumCategorie});
        libelleLibre = rs.Eof();
    });

    // Every page shows the category menu: a change of it is generated on all of them.
    QVariantList avant;
    // Must be read before the first write, as RubriqueModifiee compares it with the row at the
    // end. If this reading fails, the list stays empty, differs from the stored row, and every
    // page is marked.
    Essayer([&] { avant = PagesAGenerer::ReleveRubrique(*ConCategorie, NumCategorie); });
    Recordset rs;
    rs.Open(QStringLiteral("Select * from categorie where numcategorie = ?"), ConCategorie, Recordset::MiseAJour,
            {NumCategorie});
    if (rs.Eof())
        return QString();

    const QString donnees = dossierDonnees();
    const QString numero = QString::number(NumCategorie);

    // The former label is needed as the key for finding the category's pages, so it is read before
    // the column is overwritten.
    const QString libelleStocke = rs.Texte("Libellecategorie");
    if (libelleStocke != Libellecategorie) {
        // Leaves before anything has been written, so a refused label saves none of the other
        // settings either.
        if (!libelleLibre)
            return MessageMenuExistant;
        Essayer([&] {
            ConCategorie->Execute(QStringLiteral("Update page set Typepage = ? Where Typepage = ?"),
                                  {Libellecategorie, libelleStocke});
        });
        // The home page follows, or the next confirmation of the menu would make a second one.
        Essayer([&] {
            // The filter uses the new label because the statement above has already moved the
            // pages to it. Renaming A to B turns the page "$A" into "$B"; run in the other order,
            // this would match nothing.
            ConCategorie->Execute(QStringLiteral("Update page set Nompage = ? Where Nompage = ? and Typepage = ?"),
                                  {QString(u'$' + Libellecategorie), QString(u'$' + libelleStocke), Libellecategorie});
        });
        Essayer([&] {
            rs["Libellecategorie"] = Libellecategorie;
            rs["ExportBouton"] = true;
        });
    }

    // A changed button picture is copied into donnees under the category's own name.
    auto enregistrerBouton = [&](QString& membre, const char* colonne, const QString& suffixe) {
        Essayer([&] {
            // A column without a value and an empty member count as equal, so a category without a
            // picture is not written for nothing.
            const QVariant stocke = rs.Field(colonne);
            const bool change = stocke.isNull() ? !membre.isEmpty() : stocke.toString() != membre;
            if (!change)
                return;
            // A changed member is taken as the path of a picture to import. If there is no such
            // file, the member and the column are both emptied.
            if (Chemin::FichierExiste(membre)) {
                // For category 7, a .gif picture becomes categ_7.gif, or categ_7_sel.gif for the
                // selected state. If the copy fails, the column and the member stay as they were.
                const QString nom = QStringLiteral("categ_") + numero + suffixe + Chemin::ExtensionAvecPoint(membre);
                if (!copierDansDonnees(membre, Chemin::Joindre(donnees, nom)))
                    return;
                // The member now equals the stored name, so saving again without a new choice
                // copies nothing.
                membre = nom;
            } else {
                membre.clear();
            }
            rs[colonne] = membre;
        });
    };
    enregistrerBouton(AutreBoutonCategorie, "AutreBoutonCategorie", QString());
    enregistrerBouton(AutreBoutonCategorieSel, "AutreBoutonCategorieSel", QStringLiteral("_sel"));

    // One picture serves both states when only one is given.
    Essayer([&] {
        // Runs after both buttons are stored, when a newly chosen picture is already in donnees
        // under its final name. With categ_7_sel.gif alone, the file is duplicated as categ_7.gif;
        // the empty column and member stay empty.
        if (AutreBoutonCategorie.isEmpty() && !AutreBoutonCategorieSel.isEmpty()) {
            const QString source = Chemin::Joindre(donnees, AutreBoutonCategorieSel);
            if (QFileInfo(source).isFile())
                copierDansDonnees(source, Chemin::Joindre(donnees, QStringLiteral("categ_") + numero
                                                          + Chemin::ExtensionAvecPoint(AutreBoutonCategorieSel)));
        }
    });
    // The same in the other direction: categ_7.gif alone is duplicated as categ_7_sel.gif.
    Essayer([&] {
        if (AutreBoutonCategorieSel.isEmpty() && !AutreBoutonCategorie.isEmpty()) {
            const QString source = Chemin::Joindre(donnees, AutreBoutonCategorie);
            if (QFileInfo(source).isFile())
                copierDansDonnees(source, Chemin::Joindre(donnees, QStringLiteral("categ_") + numero + QStringLiteral("_sel")
                                                          + Chemin::ExtensionAvecPoint(AutreBoutonCategorie)));
        }
    });

    Essayer([&] {
        rs["positioncategorie"] = positioncategorie;
        rs["MenuSiteCategorie"] = MenuSiteCategorie;
    });
    // The page type is chosen when the category is created; it is kept with the rest.
    Essayer([&] { rs["TypeCategorie"] = TypeCategorie; });
    Essayer([&] {
        // Turning access control off changes the flag alone: the colour, styles and object stay in
        // the row and are read back by Ouvrir.
        if (ControleAccesCategorie) {
            rs["CouleurFondAccesCategorie"] = CouleurFondAccesCategorie;
            rs["StyleInputBoutonCategorie"] = StyleInputBoutonCategorie;
            rs["StyleTexteAccesCategorie"] = StyleTexteAccesCategorie;
            rs["TypeObjet"] = TypeObjet;
            rs["numobjet"] = numobjet;
            rs["ControleAccesCategorie"] = true;
        } else {
            rs["ControleAccesCategorie"] = false;
        }
    });

    // Tells three cases apart: an empty member clears the column, a path with a separator is a
    // newly chosen picture to copy, and a bare name is stored as it is. For category 7, a chosen
    // .png for the top of the menu is stored as imghm_7.png.
    auto enregistrerImageMenu = [&](const QString& membre, const char* colonne, const QString& prefixe) {
        Essayer([&] {
            if (membre.isEmpty()) {
                rs[colonne] = QString();
            } else if (Chemin::ContientSeparateur(membre)) {
                // The member is not changed here and keeps the full path, so a second save of the
                // same object copies the picture again.
                const QString nom = prefixe + numero + u'.' + Chemin::Extension(membre);
                if (copierDansDonnees(membre, Chemin::Joindre(donnees, nom)))
                    rs[colonne] = nom;
            } else {
                rs[colonne] = membre;
            }
        });
    };
    enregistrerImageMenu(imghautmenu, "imghautmenu", QStringLiteral("imghm_"));
    enregistrerImageMenu(imgbasmenu, "imgbasmenu", QStringLiteral("imgbm_"));

    Essayer([&] {
        rs["url"] = url;
        rs["urltarget"] = urltarget;
    });
    // Writes all the columns set above in one go, so it must come before the comparison below,
    // which reads the row from the database.
    Essayer([&] { rs.Update(); });
    rs.Close();
    Essayer([&] { PagesAGenerer::RubriqueModifiee(*ConCategorie, NumCategorie, avant); });
    return QString();
}

// Returns a message when the category may not be deleted, and an empty text otherwise. A row
// already gone skips the database steps, but the button files are still looked for.
QString WebCategorie::Supprimer()
{
    // The pages follow the label kept in the row, never one changed in memory since.
    QString libelle;
    bool existe = false;
    {
        Recordset rs;
        rs.Open(QStringLiteral("Select Libellecategorie from categorie WHERE numcategorie = ?"), ConCategorie,
                Recordset::LectureSeule, {NumCategorie});
        existe = !rs.Eof();
        if (existe)
            libelle = rs.Texte("Libellecategorie");
    }
    // Tested on the stored label, so renaming the category in memory does not get past it.
    if (existe && libelle == LibelleAccueil)
        return MessageAccueilIndelebile;

    // Pages first: a page reads its access setting from its category while it is opened.
    if (existe && !libelle.isEmpty()) {
        // The numbers are collected first and the recordset closed with its block, so it is not
        // open on the page table while the pages are deleted one by one.
        QList<int32_t> pages;
        {
            Recordset rs;
            rs.Open(QStringLiteral("select NumPage FROM page WHERE TypePage = ?"), ConCategorie,
                    Recordset::LectureSeule, {libelle});
            for (; !rs.Eof(); rs.MoveNext())
                pages.append(rs.Entier("NumPage", 0));
        }
        webpage page;
        for (int32_t numero : pages) {
            // A page that cannot be opened is passed over and the others are still deleted.
            if (page.Ouvrir(numero, ConCategorie, false))
                page.Supprimer();
        }
    }
    if (existe) {
        ConCategorie->Execute(QStringLiteral("DELETE FROM Categorie WHERE NumCategorie = ?"), {NumCategorie});
        // Comes after the deletion and marks every page, since each one showed the category in its
        // menu.
        PagesAGenerer::MenuDesRubriques(*ConCategorie);
    }

    WebSite site;
    site.Ouvrir(*ConCategorie, false);
    // With no button type set for the site, the picture files are left in donnees.
    if (site.TypBouton.isEmpty())
        return QString();
    const QString donnees = dossierDonnees();
    const QString numero = QString::number(NumCategorie);
    auto extension = [](const QString& bouton) {
        // The extension comes from the member in memory. An empty one falls back to .jpg, so
        // category 7 without a button looks for categ_7.jpg; a name that matches no file is
        // ignored.
        return bouton.isEmpty() ? QStringLiteral(".jpg") : Chemin::ExtensionAvecPoint(bouton);
    };
    supprimerFichier(Chemin::Joindre(donnees, QStringLiteral("categ_") + numero + QStringLiteral("_sel")
                                                  + extension(AutreBoutonCategorieSel)));
    supprimerFichier(Chemin::Joindre(donnees, QStringLiteral("categ_") + numero + extension(AutreBoutonCategorie)));
    return QString();
}

// Removes the row that Initialiser inserted, and nothing else. No page needs marking, because
// Initialiser marks them only when Modif is false.
void WebCategorie::AnnulerCreation()
{
    ConCategorie->Execute(QStringLiteral("DELETE FROM Categorie WHERE NumCategorie = ?"), {NumCategorie});
}
