/*
 * Fills a page model from one of two sets of tables, those of a template or those of a real page.
 * Both readers follow the same path: they look up the header row, then build a new list of lines,
 * each with its own list of objects fetched by line number. The model holds the lines through a
 * shared pointer, so whoever took the list from an earlier read keeps that list unchanged.
 */
#include "paint/cModele.h"

#include "paint/ListeLigne.h"
#include "paint/ListeObjet.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"

namespace {

// White as a colour number: 255 + 255 * 256 + 255 * 65536 = 16777215.
constexpr int32_t Blanc = 16777215;

} // namespace

std::shared_ptr<ListeLigne> cModele::ListeLigne()
{
    if (!m_lignes)
        m_lignes = std::make_shared<::ListeLigne>();
    // Later calls return this same list, so lines added through the returned pointer stay in the
    // model.
    return m_lignes;
}

void cModele::Ouvrir(Connexion& scon, int32_t num)
{
    // Set before the lookup, so it changes even when the model is not found. The connection must
    // outlive each use of this pointer.
    ConnexionModele = &scon;
    {
        Recordset modele;
        modele.Open(QStringLiteral("select * from ModelePage where NumModele=?"), &scon, Recordset::LectureSeule,
                    {num});
        if (modele.Eof()) {
            NumModele = -1;
        } else {
            NumModele = num;
            NomModele = modele.Texte("NomModele");
        }
    }
    PosLigneCourant = 1;
    if (NumModele == -1)
        return;

    // The leading :: is needed because inside the class ListeLigne names the method, not the type.
    auto lignes = std::make_shared<::ListeLigne>();
    // Attaching the list before the loop is what keeps the lines already read when a later query
    // throws.
    m_lignes = lignes;
    Recordset ligne;
    ligne.Open(QStringLiteral("select * from ModeleLigne where NumModele = ? order by PositionLigne"), &scon,
               Recordset::LectureSeule, {num});
    for (; !ligne.Eof(); ligne.MoveNext()) {
        auto objets = std::make_shared<ListeObjet>();
        Recordset objet;
        objet.Open(QStringLiteral("select * from ModeleObjet where NumLigne = ? order by PositionObjet"), &scon,
                   Recordset::LectureSeule, {Basic::CLng(ligne.Field("NumLigne"))});
        // The object alignment and colour are not read from the template: each object gets CENTER
        // and -1, the number for no colour.
        for (; !objet.Eof(); objet.MoveNext())
            objets->Add(objet.Texte("TypeObjet"), Basic::CLng(objet.Field("Largeur")), objet.Texte("Align"),
                        objet.Texte("VAlign"), QStringLiteral("CENTER"), -1);
        lignes->Add(Basic::CLng(ligne.Field("Largeur")), Basic::CLng(ligne.Field("Hauteur")), objets);
    }
}

void cModele::OuvrirPage(Connexion& scon, int32_t num)
{
    ConnexionModele = &scon;
    {
        Recordset page;
        page.Open(QStringLiteral("select * from Page where NumPage=?"), &scon, Recordset::LectureSeule, {num});
        if (page.Eof()) {
            NumModele = -1;
        } else {
            NumModele = num;
            // Set here alone: Ouvrir leaves numpage as it was, so it does not tell which of the
            // two readers ran last.
            numpage = num;
            NomModele = page.Texte("NomPage");
            // A category's home page is stored as "$Name".
            if (NomModele.startsWith(QLatin1Char('$')))
                NomModele.remove(0, 1);
        }
    }
    PosLigneCourant = 1;
    if (NumModele == -1)
        return;

    auto lignes = std::make_shared<::ListeLigne>();
    m_lignes = lignes;
    Recordset ligne;
    ligne.Open(QStringLiteral("select * from Ligne where NumPage = ? order by PositionLigne"), &scon,
               Recordset::LectureSeule, {num});
    for (; !ligne.Eof(); ligne.MoveNext()) {
        auto objets = std::make_shared<ListeObjet>();
        Recordset cellule;
        cellule.Open(QStringLiteral("select * from Case where NumLigne = ? order by PositionCase"), &scon,
                     Recordset::LectureSeule, {Basic::CLng(ligne.Field("NumLigne"))});
        for (; !cellule.Eof(); cellule.MoveNext()) {
            int32_t couleur = Basic::CLng(cellule.Field("CouleurFondCase"));
            if (couleur == -1)
                couleur = Blanc;
            objets->Add(cellule.Texte("TypeObjetCase"), Basic::CLng(cellule.Field("LargeurCase")),
                        cellule.Texte("AlignCase"), cellule.Texte("AlignVertCase"), cellule.Texte("AlignObjCase"),
                        couleur);
        }
        // The lines of a real page always fill it.
        lignes->Add(100, 100, objets);
    }
}
