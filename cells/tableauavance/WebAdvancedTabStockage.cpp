// The advanced table's row of AdvancedTab, its contents list ListObjetsTabAv and its life cycle:
// creation, opening, saving, deletion, start-up statements.
#include "cells/tableauavance/WebAdvancedTab.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/NomsObjets.h"
#include "cells/RegistreObjets.h"
#include "cells/tableauavance/FenetresTableauAvance.h"
#include "cells/tableauavance/GenresCellule.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Given to a new table and used as the fallback when charger reads the border colour.
const QString BordureDefaut = QStringLiteral("#C6C6C6");

} // namespace

// Keeps the web connection, then creates the table through the size dialog; TypePage has no effect
// on the result.
int32_t WebAdvancedTab::Initialiser(Connexion* con, Connexion* conweb, int32_t TypePage)
{
    (void)TypePage;
    ConnexionAdvancedTabWeb = conweb;
    return Initialiser(con, true);
}

// Creates the stored row, sets the members to match, builds the grid and writes the layout file,
// then returns the new number. Without Display the table is 1 by 1 and keeps the name already in
// nom. The result is -1 when there is no dialog provider or the dialog does not answer 1; nothing
// has been stored by then.
int32_t WebAdvancedTab::Initialiser(Connexion* con, bool Display)
{
    int32_t lignes = 1;
    int32_t colonnes = 1;
    QString nomChoisi = nom;
    if (Display) {
        FenetresTableauAvance* fenetres = FenetresTableauAvance::Courant();
        if (!fenetres || fenetres->OuvrirTaille(lignes, colonnes, nomChoisi) != 1)
            return -1;
        // Nothing is stored for a size the grid cannot hold.
        if (lignes < 1 || lignes > Maximum || colonnes < 1 || colonnes > Maximum)
            throw Erreur::Standard(Erreur::IndiceHorsLimites);
    }
    // Set only once the size is accepted, so a cancelled dialog leaves the earlier connection in
    // place.
    ConnexionAdvancedTab = con;

    Recordset rs;
    rs.Open(QStringLiteral("Select * From AdvancedTab where num = ?"), ConnexionAdvancedTab, Recordset::MiseAJour, {-1});
    rs.AddNew();
    // The number is given only once the row is stored: an unnamed table is stored as "Nouveau".
    rs["nom"] = nomChoisi.isEmpty() ? QStringLiteral("Nouveau") : nomChoisi;
    rs["styletable"] = -1;
    rs["Border"] = 0;
    rs["cellspacing"] = 0;
    rs["cellpadding"] = 0;
    rs["bgcolor"] = QString();
    rs["MustBeExported"] = true;
    rs.Update();
    // Read back from the row after Update, and needed before CheminFichier can name the layout
    // file.
    num = Basic::CLng(rs.Field("num"));
    rs.Close();

    // The members repeat what was just stored, so that the object can be used without being opened
    // again. For an unnamed table nom stays empty although the row says "Nouveau".
    styletable = -1;
    Border = 0;
    cellspacing = 0;
    cellpadding = 0;
    bgcolor.clear();
    bordercolor = BordureDefaut;
    Modif = true;
    nom = nomChoisi;
    InitMatrice(lignes, colonnes);

    // The data folder is created if need be; an empty path or a failed creation raises an error
    // before any file is written.
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty() || !QDir().mkpath(donnees))
        throw Erreur::Standard(Erreur::CheminIntrouvable, donnees.isEmpty() ? QStringLiteral("donnees") : donnees);
    // A new table's file ends with one more line end than a rewritten one; it goes again when the
    // work is not saved.
    const QString chemin = CheminFichier(num);
    FichiersTemporairesObjet::Ecrire(chemin, [&] {
        FichierTexte::Ecrire(chemin, texteMiseEnPage() + QStringLiteral("\r\n"));
        return true;
    });
    return num;
}

// Opens without a window at position 1, 1. The result is true whether or not a row with this
// number was found.
bool WebAdvancedTab::Ouvrir(int32_t numero, Connexion* con, Connexion* conweb, const QString& chemsrc)
{
    ConnexionAdvancedTabWeb = conweb;
    Ouvrir(numero, con, 1, 1, false, false, chemsrc);
    return true;
}

void WebAdvancedTab::Ouvrir(int32_t numero, Connexion* con, int32_t xc, int32_t yc, bool Display, bool newobject,
                            const QString& cheminprojet)
{
    // The set of sub-tables already read lives for one opening, so the next opening starts with an
    // empty one.
    SousTableauxLus lus;
    charger(numero, con, xc, yc, cheminprojet, lus);

    if (Display) {
        if (FenetresTableauAvance* fenetres = FenetresTableauAvance::Courant())
            fenetres->Ouvrir(*this, newobject);
    }
}

// Loads the row, then the layout, without showing anything. The caller owns lus and it is handed
// on to lireGrille. If no row has this number, the members read from the row keep their earlier
// values.
void WebAdvancedTab::charger(int32_t numero, Connexion* con, int32_t xc, int32_t yc, const QString& cheminprojet,
                             SousTableauxLus& lus)
{
    ConnexionAdvancedTab = con;
    {
        // The inner block ends the recordset's life before the layout is read.
        Recordset rs;
        rs.Open(QStringLiteral("Select * From AdvancedTab where num = ?"), ConnexionAdvancedTab, Recordset::LectureSeule,
                {numero});
        if (!rs.Eof()) {
            num = Basic::CLng(rs.Field("num"));
            nom = rs.Texte("nom");
            Border = rs.Entier("Border", 0);
            bgcolor = rs.Texte("bgcolor");
            cellpadding = rs.Entier("cellpadding", 0);
            cellspacing = rs.Entier("cellspacing", 0);
            bordercolor = rs.Texte("bordercolor", BordureDefaut);
        }
    }
    xdeb = xc;
    ydeb = yc;
    // Emptied first, so that sub-tables from an earlier opening do not remain beside the new ones.
    colsoustab.clear();
    OuvrirTableau(cheminprojet);
    // Without a layout text the table has no grid, whatever an earlier opening left.
    m_grille = false;
    lireGrille(cheminprojet, &lus);
}

bool WebAdvancedTab::Enregistrer(bool copy_file, bool new_file)
{
    // Each save started from outside begins with an empty set of visited tables; enregistrer
    // passes the same set down.
    TableauxVus vus;
    return enregistrer(copy_file, new_file, vus);
}

bool WebAdvancedTab::enregistrer(bool copy_file, bool new_file, TableauxVus& vus)
{
    // This table is entered before ecrireFichier receives the set, so it already counts as visited
    // there.
    vus.insert(this);
    // The contents list is emptied and rebuilt from the present grid, so objects taken out of the
    // table leave the list. Without the deletion, each save would add the same rows again.
    ConnexionAdvancedTab->Execute(QStringLiteral("Delete * from ListObjetsTabAv where numtabav=?"), {num});
    RemplirListObjetsTabAv();

    Recordset rs;
    rs.Open(QStringLiteral("Select * From AdvancedTab where Num = ?"), ConnexionAdvancedTab, Recordset::MiseAJour, {num});
    // With no stored row to update, the layout file is not written either.
    if (rs.Eof())
        return false;
    rs["nom"] = nom;
    rs["bgcolor"] = bgcolor;
    rs["Border"] = Border;
    rs["bordercolor"] = bordercolor;
    rs["styletable"] = styletable;
    rs["cellpadding"] = cellpadding;
    rs["cellspacing"] = cellspacing;
    rs["Modif"] = Modif;
    rs["MustBeExported"] = true;
    rs.Update();
    rs.Close();
    ecrireFichier(copy_file, new_file, vus);
    return false;
}

// Adds one row per object cell, without looking for duplicates: an object placed in two cells is
// listed twice. A table without a grid adds nothing.
void WebAdvancedTab::RemplirListObjetsTabAv()
{
    if (!m_grille)
        return;
    for (int32_t l = 1; l <= nbli; ++l) {
        for (int32_t c = 1; c <= nbcol; ++c) {
            const EntreeCellule e = Entree(l, c);
            if (e.EstObjet())
                ConnexionAdvancedTab->Execute(
                    QStringLiteral("insert into ListObjetsTabAv (NumTabAv, TypeObjet, NumObjet) values (?, ?, ?)"),
                    {num, e.objet.type, e.objet.numero});
        }
    }
}

// Removes the database rows first, then keeps a copy of the layout file in the temporary folder
// and deletes the original.
void WebAdvancedTab::supprimer(int32_t numcase)
{
    ConnexionAdvancedTab->Execute(QStringLiteral("Delete * from AdvancedTab where num = ?"), {num});
    // Its objects are no longer in a table: the clean-up may take them.
    ConnexionAdvancedTab->Execute(QStringLiteral("Delete * from ListObjetsTabAv where numtabav=?"), {num});
    NomsObjets::SupprimerCasesObjet(*ConnexionAdvancedTab, Type, num, numcase);

    const QString temp = FichiersTemporairesObjet::DossierTemp();
    if (temp.isEmpty() || !QDir().mkpath(temp))
        throw Erreur::Standard(Erreur::CheminIntrouvable, temp.isEmpty() ? QStringLiteral("temp") : temp);
    const QString fichier = CheminFichier(num);
    // Without a layout file there is nothing to copy or remove, and the deletion ends here.
    if (!QFileInfo(fichier).isFile())
        return;
    const QString nomFichier = QString::number(num) + QStringLiteral(".tav");
    // A table created since the last save leaves nothing to put back.
    if (!QFileInfo::exists(Chemin::Resoudre(temp, QString::fromLatin1(FichiersTemporairesObjet::PrefixeNouveau) + nomFichier))) {
        // A failed copy raises an error before the removal below, so the original file is still
        // there.
        if (!FichierTexte::CopierSur(fichier, Chemin::Resoudre(temp, nomFichier)))
            throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(Chemin::Joindre(temp, nomFichier)));
    }
    if (!QFile::remove(fichier))
        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(fichier));
}

QString WebAdvancedTab::OnLoad()
{
    // A fresh set for each call from outside; the recursive onLoad shares it over the whole tree.
    SousTableauxLus lus;
    return onLoad(lus);
}

// The sub-tables are read again from storage, each once for the whole tree.
QString WebAdvancedTab::onLoad(SousTableauxLus& lus)
{
    if (!m_grille)
        return QString();
    QString resultat;
    ObjetsCellule objets(ConnexionAdvancedTab, ConnexionAdvancedTabWeb);
    // Statements are joined row by row, left to right, with those of a sub-table at the place of
    // its cell.
    for (int32_t l = 1; l <= nbli; ++l) {
        for (int32_t c = 1; c <= nbcol; ++c) {
            const EntreeCellule e = Entree(l, c);
            if (e.EstObjet()) {
                // The type's description is consulted first, so objects without start-up
                // statements are not opened at all. A type with no description is passed over.
                const DescriptionType* description = RegistreObjets::Description(e.objet.type);
                if (description && description->avecOnLoad)
                    if (ObjetPage* objet = objets.Ouvrir(e.objet.type, e.objet.numero))
                        resultat += objet->OnLoad();
            } else if (e.EstSousTableau()) {
                // The shared lus goes down with the recursion; a sub-table that comes back null
                // adds nothing.
                if (std::shared_ptr<WebAdvancedTab> sous = sousTableauLu(e.sousTableau, l, c, QString(), lus))
                    resultat += sous->onLoad(lus);
            }
        }
    }
    return resultat;
}
