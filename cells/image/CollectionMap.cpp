/*
 * Holds the link areas drawn on one image: Ouvrir loads them from MapImg, an editor may change
 * them in memory, and Enregistrer writes them back. Ouvrir comes first, as it sets the image
 * number and the connection that Enregistrer relies on, and it passes each row through Add, which
 * also settles page links. Positions given to Item, Remove and Selectionner start at 1 and are
 * distinct from NumMap, the row number, which is -1 until an area has been saved. Removing an area
 * touches memory alone; its row, and possibly its linked file, go at the next save.
 */
#include "cells/image/CollectionMap.h"

#include "cells/DossiersProjet.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/image/EditeurMap.h"
#include "cells/image/OutilsImage.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

using Basic::CBool;
using Basic::CInt;
using Basic::CLng;

namespace {

// These two link types keep a file name of the data folder in LienHREF; with other types
// Enregistrer treats it as an address. The comparison is exact, case included.
bool lienFichier(const QString& typelien)
{
    return typelien == QLatin1String("IMG") || typelien == QLatin1String("FICH");
}

// The data folder's name for a file chosen for area `numMap` of image `numimage`: the image's
// number, "_" and the file's name, spaces made "_"; a name another area or image names already
// gets a number after the image's ("12_2_doc.pdf"), so that no area's file goes over another's.
QString nomLien(Connexion& con, int32_t numimage, int32_t numMap, const QString& source)
{
    const QString fichier = Chemin::NomFichier(source).replace(QLatin1Char(' '), QLatin1Char('_'));
    for (int n = 1;; ++n) {
        const QString nom = QString::number(numimage) + QLatin1Char('_')
                            + (n == 1 ? QString() : QString::number(n) + QLatin1Char('_')) + fichier;
        if (!OutilsImage::FichierPartage(con, nom, -1, numMap, true))
            return nom;
    }
}

} // namespace

// Areas are held by pointer, so the returned reference stays good when later additions make the
// list grow; it ends with Remove or the next Ouvrir.
Map& CollectionMap::Add(int32_t NumMap, int32_t Ox, int32_t Oy, int32_t Largeur, int32_t Hauteur,
                        const QString& Libelle, const QString& LienHREF, int32_t Couleur, const QString& TypeMap,
                        bool Sel, bool Fige, const QString& typelien, int32_t numpage, int32_t numligne,
                        int32_t numimage, bool LinkWindows, const QString& sKey)
{
    (void)sKey; // no caller names its areas
    auto zone = std::make_unique<Map>();
    zone->numligne = numligne;
    zone->numimage = numimage;
    zone->NumMap = NumMap;
    zone->Origine.x = CInt(double(Ox));
    zone->Origine.y = CInt(double(Oy));
    zone->Largeur = Largeur;
    zone->Hauteur = Hauteur;
    zone->Rayon = Largeur; // the width argument carries a circle's radius
    zone->Libelle = Libelle;
    zone->LienHREF = LienHREF;
    zone->Couleur = Couleur;
    zone->TypeMap = TypeMap;
    zone->typelien = typelien;
    zone->numpage = numpage;
    zone->LinkWindows = LinkWindows;
    // -1 means no page link. For a linked page, the category found in Page replaces the typelien
    // argument, so a stale type stored in MapImg is corrected on loading.
    if (numpage != -1) {
        // A page link follows its page's category; a page that is gone leaves an address.
        Recordset page;
        page.Open(QStringLiteral("select TypePage from Page where numpage = ?"), ConMap, Recordset::LectureSeule,
                  {numpage});
        if (page.Eof()) {
            zone->typelien.clear();
            zone->numpage = -1;
        } else {
            zone->typelien = page.Field("TypePage").toString();
        }
    }
    zone->Sel = Sel;
    zone->Fige = Fige;
    // A polygon starts with two points, both on the origin: Ox 10 and Oy 20 give (10,20) and
    // (10,20). Ouvrir replaces them when the row has a stored list.
    if (TypeMap == QLatin1String("polygone")) {
        zone->Polygone.emplace();
        zone->Polygone->Add(zone->Origine.x, zone->Origine.y);
        zone->Polygone->Add(zone->Origine.x, zone->Origine.y);
    }
    m_maps.push_back(std::move(zone));
    return *m_maps.back();
}

Map& CollectionMap::Item(int index)
{
    if (index < 1 || index > Count())
        throw Erreur::Standard(Erreur::IndiceHorsLimites);
    return *m_maps[std::size_t(index - 1)];
}

// The areas after the removed one move down by one position. The row stays in MapImg until
// Enregistrer finds that its number is no longer in the collection.
void CollectionMap::Remove(int index)
{
    if (index < 1 || index > Count())
        throw Erreur::Standard(Erreur::IndiceHorsLimites);
    m_maps.erase(m_maps.begin() + (index - 1));
}

// Reads pairs written "x,y;", each closed by its semicolon, the last one too: " 10,20;30,40;"
// gives (10,20) and (30,40).
void CollectionMap::LireListePoints(Map& zone, QString texte)
{
    while (texte.startsWith(QLatin1Char(' ')))
        texte.remove(0, 1);
    // Starts from an empty polygon, otherwise the two starting points set by Add would precede the
    // stored ones.
    zone.Polygone.emplace();
    while (!texte.isEmpty()) {
        const int finPaire = texte.indexOf(QLatin1Char(';'));
        const int virgule = texte.indexOf(QLatin1Char(','));
        // A comma beyond the semicolon belongs to a later pair: in "10;20,30;" the semicolon is at
        // 2 and the comma at 5, so the text is refused.
        if (finPaire < 0 || virgule < 0 || virgule > finPaire)
            throw Erreur::Standard(Erreur::TypeIncompatible);
        const QString paire = texte.left(finPaire);
        zone.Polygone->Add(CInt(QVariant(paire.left(virgule))), CInt(QVariant(paire.mid(virgule + 1))));
        texte.remove(0, finPaire + 1);
    }
}

// The result tells whether an edit was accepted and saved, not whether loading worked: with visu
// false it is false even after a good load.
bool CollectionMap::Ouvrir(int32_t numimg, Connexion* con, const QString& Sel, bool visu)
{
    m_maps.clear();
    numimage = numimg;
    MapSelected = nullptr;
    IdMapSelected = -1;
    ConMap = con;

    Recordset rs;
    rs.Open(QStringLiteral("Select * from MapImg where numimage = ? order by NumMap"), ConMap,
            Recordset::LectureSeule, {numimg});
    while (!rs.Eof()) {
        const QString type = rs.Field("TypeMap").toString();
        const QVariant rayon = rs.Field("Rayon");
        // For a circle the radius travels in the width argument, a null one counting as 0; Add
        // copies it into Rayon.
        const int32_t largeur = type == QLatin1String("cercle") ? (Basic::IsNull(rayon) ? 0 : CLng(rayon))
                                                                 : CLng(rs.Field("Largeur"));
        const QString libelle = rs.Field("libelle").toString();
        const bool choisie = libelle == Sel;
        Map& zone = Add(CLng(rs.Field("NumMap")), CLng(rs.Field("Ox")), CLng(rs.Field("Oy")), largeur,
                        CLng(rs.Field("Hauteur")), libelle, rs.Field("LienHREF").toString(), CLng(rs.Field("Couleur")),
                        type, choisie, CBool(rs.Field("Fige")), rs.Field("typelien").toString(),
                        CLng(rs.Field("numpage")), CLng(rs.Field("numLienLigne")), CLng(rs.Field("numimage")),
                        CBool(rs.Field("LinkWindows")));
        if (type == QLatin1String("polygone")) {
            // The added space makes a null or empty list equal to " ", in which case the two
            // points set by Add are kept.
            const QString points = QStringLiteral(" ") + rs.Field("ListePoints").toString();
            if (points != QLatin1String(" "))
                LireListePoints(zone, points);
        }
        // When several areas carry the label, each has Sel set and the last one read becomes
        // MapSelected. Count() is the position of the area just added.
        if (choisie) {
            MapSelected = &zone;
            IdMapSelected = Count();
        }
        rs.MoveNext();
    }
    rs.Close();

    return visu && Editer();
}

// A position outside 1 to Count(), such as -1, leaves nothing selected.
void CollectionMap::Selectionner(int position)
{
    MapSelected = nullptr;
    IdMapSelected = -1;
    for (int i = 1; i <= Count(); ++i) {
        Map& zone = Item(i);
        zone.Sel = i == position;
        if (zone.Sel) {
            MapSelected = &zone;
            IdMapSelected = i;
        }
    }
}

// Without an editor, or when it returns false, nothing is written to the database.
bool CollectionMap::Editer()
{
    EditeurMap* editeur = EditeurMap::Courant();
    if (!editeur || !editeur->Ouvrir(*this))
        return false;
    QCoreApplication::processEvents();
    Enregistrer();
    return true;
}

// Works in two passes: rows whose area has left the collection are deleted first, then each
// remaining area is updated or inserted.
void CollectionMap::Enregistrer()
{
    Connexion& con = *ConMap;
    // If this is empty, the rows of removed areas are still deleted but their files stay in place.
    const QString temp = DossiersProjet::DossierTempCree();

    // Rows of areas taken out of the collection.
    QStringList marques;
    // Values follow the order of the question marks. For image 12 with areas 3, 5 and a new one,
    // the query ends in "not in (?,?)" and receives 12, 3, 5.
    QVariantList valeurs{numimage};
    for (const auto& zone : m_maps) {
        if (zone->NumMap != -1) {
            marques << QStringLiteral("?");
            valeurs << zone->NumMap;
        }
    }
    QString sql = QStringLiteral("Select * from MapImg where numimage = ?");
    // With no numbered area left the clause is omitted, since an empty list is not valid in
    // standard SQL, and every stored row of the image is then selected for deletion.
    if (!marques.isEmpty())
        sql += QStringLiteral(" and NumMap not in (") + marques.join(QLatin1Char(',')) + QLatin1Char(')');
    Recordset retirees;
    retirees.Open(sql, &con, Recordset::LectureSeule, valeurs);
    while (!retirees.Eof()) {
        const int32_t numMap = CLng(retirees.Field("NumMap"));
        const QString lien = retirees.Field("LienHREF").toString();
        // A file added since the last save stays (its "new_" twin undoes it); a file that another
        // image or area still names stays too.
        if (lienFichier(retirees.Field("typelien").toString()) && !temp.isEmpty()
            && QFileInfo(DossiersProjet::FichierDonnees(lien)).isFile()
            && !QFileInfo::exists(Chemin::Joindre(temp, QStringLiteral("new_") + lien))
            && !OutilsImage::FichierPartage(con, lien, -1, numMap, true))
            OutilsImage::MettreDeCote(lien);
        con.Execute(QStringLiteral("delete from MapImg where NumMap = ?"), {numMap});
        retirees.MoveNext();
    }
    retirees.Close();

    for (const auto& zone : m_maps) {
        const QString points = zone->TypeMap == QLatin1String("polygone") ? zone->Points().ListePoints()
                                                                          : QStringLiteral(" ");
        Recordset rs;
        // A new area, numbered -1, finds no row and gets one; so does an area whose row has
        // disappeared meanwhile.
        rs.Open(QStringLiteral("Select * from MapImg where NumMap = ?"), &con, Recordset::MiseAJour, {zone->NumMap});
        if (rs.Eof()) {
            rs.AddNew();
            rs["numimage"] = zone->numimage;
        }
        rs["Ox"] = zone->Origine.x;
        rs["Oy"] = zone->Origine.y;
        // Width and radius are both stored, but Ouvrir reads back Rayon for a circle and Largeur
        // for the other shapes.
        rs["Largeur"] = zone->Largeur;
        rs["Hauteur"] = zone->Hauteur;
        rs["Rayon"] = zone->Rayon;
        rs["libelle"] = zone->Libelle;
        rs["Couleur"] = zone->Couleur;
        rs["TypeMap"] = zone->TypeMap;
        rs["Fige"] = zone->Fige;
        rs["LinkWindows"] = zone->LinkWindows;
        rs["numpage"] = zone->numpage;
        rs["numLienLigne"] = zone->numligne;
        rs["ListePoints"] = points;

        if (lienFichier(zone->typelien)) {
            // A file just chosen by its full path is taken into the data folder.
            const QString source = zone->LienHREF;
            // The separator tells a freshly chosen path from a name already in the data folder, so
            // saving again does not copy the file again.
            if (Chemin::ContientSeparateur(source) && QFileInfo(source).isFile()) {
                const QString nom = nomLien(con, zone->numimage, zone->NumMap, source);
                const QString destination = DossiersProjet::FichierDonnees(nom);
                if (!destination.isEmpty()) {
                    // The file saved under that name comes back if the work is not saved.
                    if (!FichiersTemporairesObjet::Copier(source, destination))
                        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(destination));
                    // Must precede the writing of LienHREF below, so that the row holds the
                    // folder's name: "my doc.pdf" chosen for image 12 is stored as "12_my_doc.pdf"
                    // if that name is free.
                    zone->LienHREF = nom;
                }
            }
        } else {
            zone->LienHREF = OutilsImage::NormaliserAdresse(zone->LienHREF);
        }
        rs["LienHREF"] = zone->LienHREF;
        rs["typelien"] = zone->typelien;
        rs.Update();
        // Taking the row's number back makes the next save update this row instead of deleting it
        // as removed and inserting another.
        zone->NumMap = CLng(rs["NumMap"]);
        rs.Close();
    }
}
