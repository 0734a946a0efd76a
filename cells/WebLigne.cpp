/*
 * Creates, loads, saves and copies the Ligne row behind a line, and adds up the sizes of its
 * cells. Initialiser or Ouvrir must come first, since they store the connections that the later
 * operations use. New rows are added through a query that selects no existing line, and their
 * number is read back after the update. Saving also renumbers the other lines of the page, while
 * copying to another database recreates the cells under the new row.
 */
#include "cells/WebLigne.h"

#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/ErreurBase.h"
#include "platform/db/ProchainNumero.h"
#include "platform/messages/MessageService.h"
#include "platform/db/Recordset.h"
#include "cells/PlacesRangees.h"
#include "cells/Tessera.h"

namespace {

// The columns every write of a line's row sets: its name, page and place, and how its title
// and spacing look.
void ecrireLigne(Recordset& rs, const WebLigne& ligne, int32_t numpage)
{
    // TitreLigne, StyleTitre and ModeleContenuLigne are absent because the three callers treat
    // them differently. The page is a parameter because EnregistrerSous writes another page than
    // the one the line holds.
    rs["CouleurFondTitreLigne"] = ligne.CouleurFondTitreLigne;
    rs["nomligne"] = ligne.nomligne;
    rs["PositionLigne"] = ligne.PositionLigne;
    rs["numpage"] = numpage;
    rs["AlignTitre"] = ligne.AlignTitre;
    rs["AlignTexteTitre"] = ligne.AlignTexteTitre;
    rs["LargeurTitre"] = ligne.LargeurTitre;
    rs["SpacePrec"] = ligne.SpacePrec;
    rs["PageNext"] = ligne.PageNext;
    rs["HauteurLigne"] = ligne.HauteurLigne;
    rs["TypeHauteur"] = ligne.TypeHauteur;
}

} // namespace

int32_t WebLigne::Initialiser(int32_t numpage, Connexion* connect, Connexion* conObj, bool /*visu*/,
                              int32_t /*TypePage*/, int32_t StyleTitre, int32_t couleurfondtitre)
{
    ConnexionLigne = connect;
    ConnexionLigneObjet = conObj;

    // If the page has no row, the name the object already holds serves as the base.
    QString nom = nomligne;
    if (numpage == -1) {
        nom = QStringLiteral("Produits");
    } else {
        Recordset page;
        page.Open(QStringLiteral("Select * From Page where NumPage = ?"), connect, Recordset::LectureSeule, {numpage});
        if (!page.Eof()) {
            nom = page.Texte("nompage");
            if (nom.startsWith(QLatin1Char('$')))
                nom.remove(0, 1);
        }
    }

    TitreLigne.clear();
    LargeurTitre = 50;
    AlignTitre = QStringLiteral("LEFT");
    AlignTexteTitre = QStringLiteral("LEFT");
    Modifie = true;
    this->numpage = numpage;
    ModeleContenuLigne = 0;
    SpacePrec = 0;
    PageNext = false;
    this->StyleTitre = StyleTitre;
    CouleurFondTitreLigne = couleurfondtitre;
    HauteurLigne = -1;
    TypeHauteur = QStringLiteral("%");

    // The position must be known before the name is built and the row written: on a page whose
    // highest position is 3, a page named "$Accueil" gives "Accueil 4".
    PositionLigne = positionSuivante(connect, numpage);
    nomligne = nom + QLatin1Char(' ') + QString::number(PositionLigne);

    // TitreLigne is left to the column's default.
    Recordset rs;
    // The condition is meant to match nothing; the recordset only serves to add a row.
    rs.Open(QStringLiteral("Select * From Ligne where NumLigne = -1"), connect, Recordset::MiseAJour);
    rs.AddNew();
    ecrireLigne(rs, *this, this->numpage);
    rs["StyleTitre"] = this->StyleTitre;
    rs["ModeleContenuLigne"] = ModeleContenuLigne;
    rs.Update();
    // The number belongs to the row just added, so it is read after Update.
    numligne = Basic::CLng(rs.Field("numligne"));
    return numligne;
}

int32_t WebLigne::Ouvrir(int32_t numligne, Connexion* connect, Connexion* conObj, bool /*Display*/,
                         int32_t /*TypePage*/)
{
    ConnexionLigne = connect;
    ConnexionLigneObjet = conObj;
    try {
        // The flag is cleared before the query, so it is false even when no row is found or the
        // read fails.
        Modifie = false;
        Recordset rs;
        rs.Open(QStringLiteral("Select * From Ligne where NumLigne = ?"), connect, Recordset::LectureSeule, {numligne});
        if (rs.Eof())
            return -1;
        lireLigne(rs);
        // Set after the columns are read: if one of them throws, the object keeps its former
        // number although some fields may already be replaced.
        this->numligne = numligne;
        return -1;
    } catch (const Erreur& erreur) {
        ErreurBase::AfficherErreurChargement(erreur);
        return 0;
    }
}

int32_t WebLigne::Ouvrir(const Recordset& rs, Connexion* connect, Connexion* conObj)
{
    ConnexionLigne = connect;
    ConnexionLigneObjet = conObj;
    try {
        Modifie = false;
        if (rs.Eof())
            return -1;
        // Converted before any field is touched, so a failure here leaves the line's stored fields
        // as they were; the member itself is assigned only after lireLigne succeeds.
        const int32_t numero = Basic::CLng(rs.Field("numligne"));
        lireLigne(rs);
        numligne = numero;
        return -1;
    } catch (const Erreur& erreur) {
        ErreurBase::AfficherErreurChargement(erreur);
        return 0;
    }
}

// Both Ouvrir overloads call this inside their try block, so an error in a column ends the read
// and becomes their 0 result. The fallbacks are not the values of a new line: alignments fall back
// to CENTER rather than LEFT, and the height unit to pixels rather than "%".
void WebLigne::lireLigne(const Recordset& rs)
{
    // Column by column, so that what was read before an error stays read.
    CouleurFondTitreLigne = rs.Entier("CouleurFondTitreLigne", 16777215);
    PositionLigne = rs.Entier("PositionLigne", 1);
    // The fallback is the name already held, not an empty text.
    nomligne = rs.Texte("nomligne", nomligne);
    this->numpage = Basic::CLng(rs.Field("numpage")); // no row of a page without one
    TitreLigne = rs.Texte("TitreLigne");
    LargeurTitre = Basic::CInt(rs.Entier("LargeurTitre", 50));
    AlignTitre = rs.Texte("AlignTitre", QStringLiteral("CENTER"));
    AlignTexteTitre = rs.Texte("AlignTexteTitre", QStringLiteral("CENTER"));
    ModeleContenuLigne = Basic::CInt(rs.Entier("ModeleContenuLigne", 0));
    StyleTitre = rs.Entier("StyleTitre", -1);
    SpacePrec = Basic::CInt(rs.Entier("SpacePrec", 0));
    PageNext = rs.OuiNon("PageNext", false);
    HauteurLigne = rs.Entier("HauteurLigne", -1);
    TypeHauteur = rs.Texte("TypeHauteur", QStringLiteral("pixels"));
}

int32_t WebLigne::TailleObject() const
{
    Recordset rs;
    rs.Open(QStringLiteral("Select numcase,TailleObj From Case where NumLigne = ? "),
            ConnexionLigne, Recordset::LectureSeule, {numligne});
    // The sum is kept in 64 bits because two sizes of 1,500,000,000 already exceed an int32_t; the
    // conversion back happens once, at the end.
    int64_t total = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        total += rs.Entier("TailleObj", 0);
    }
    return Basic::CLng(double(total));
}

// Copier and CopierTo insert an empty row first and then call this to fill it, so numligne must
// already name that row.
bool WebLigne::Enregistrer()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Ligne where NumLigne = ?"), ConnexionLigne, Recordset::MiseAJour, {numligne});
    // Without a row nothing is written for this line, yet the renumbering below still takes place.
    if (!rs.Eof()) {
        ecrireLigne(rs, *this, numpage);
        rs["TitreLigne"] = TitreLigne;
        rs["StyleTitre"] = StyleTitre;
        rs["ModeleContenuLigne"] = ModeleContenuLigne;
        rs.Update();
    }
    rs.Close();

    // The other lines of the page take 1, 2, 3 ... in their order, skipping this line's place.
    Recordset autres;
    autres.Open(QStringLiteral("Select * from Ligne where NumPage = ? And Numligne <> ? Order By PositionLigne"),
                ConnexionLigne, Recordset::MiseAJour, {numpage, numligne});
    // If this line holds place 2 and three others follow one another, they become 1, 3 and 4, so a
    // moved line keeps the place it was given.
    PlacesRangees::Renumeroter(autres, QStringLiteral("PositionLigne"), PositionLigne);
    return false;
}

bool WebLigne::EnregistrerSous(Connexion* conSous, int32_t NouveauNumPage)
{
    // Kept because numligne is overwritten with the copy's number before the source's cells are
    // looked up.
    const int32_t numSource = numligne;

    // StyleTitre and ModeleContenuLigne take the other database's defaults: a style number of
    // this project means nothing there.
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Ligne where NumLigne = -1"), conSous, Recordset::MiseAJour);
    rs.AddNew();
    // The copy keeps the PositionLigne of the source; no free place is looked for on the
    // destination page.
    ecrireLigne(rs, *this, NouveauNumPage);
    rs["TitreLigne"] = TitreLigne;
    rs.Update();
    numligne = Basic::CLng(rs.Field("numligne"));
    rs.Close();

    Recordset cases;
    // The cells come from the source database under the old number, while each copy is written
    // through conSous under the new one, so the row has to exist before this loop.
    cases.Open(QStringLiteral("Select * From Case Where NumLigne = ?"),
               ConnexionLigne, Recordset::LectureSeule, {numSource});
    for (; !cases.Eof(); cases.MoveNext()) {
        // A new object for each cell, so nothing read for one cell carries over to the next.
        Tessera cellule;
        cellule.Ouvrir(Basic::CLng(cases.Field("numcase")), ConnexionLigne, ConnexionLigneObjet, false, -1, -1);
        cellule.EnregistrerSous(conSous, numligne);
    }
    return false;
}

// The connection is a parameter because CopierTo asks for a place in the destination database, not
// in the one this line belongs to. Places 1, 2 and 5 give 6.
int32_t WebLigne::positionSuivante(Connexion* con, int32_t page) const
{
    return ProchainNumero(con, QStringLiteral("Ligne"), QStringLiteral("PositionLigne"), QStringLiteral("Numpage = ?"),
                          {page});
}
