/*
 * Keeps a news box in step with its database rows: it creates, loads, saves, compares and deletes
 * the News row, and rewrites the item rows in News_Champ. The methods share ConnexionNews, NumNews
 * and the item list. Initialiser and Ouvrir take the connection, so one of them, or a caller that
 * sets the member, must come before a save, a check or a delete. A save first drops the links its
 * items have left, then writes the items back from the list in memory.
 */
#include "cells/news/webnews.h"

#include "cells/NomsObjets.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"

#include <QStringList>

using Basic::CLng;

// Liens() hands this kind to LiensObjet, while the query in Enregistrer spells 'News' out; the two
// must stay equal, or the save would look for unused links among other rows.
const QString webnews::Type = QStringLiteral("News");

namespace {

const QString SelectNews = QStringLiteral("Select * From News where NumNews = ?");

constexpr int32_t Blanc = 0xFFFFFF;
constexpr int32_t TailleNeuve = 100;
constexpr int32_t TempsNeuf = 5;
// A box whose height was never stored shows as a thin strip, as older projects did.
constexpr int32_t HauteurSansValeur = 5;

} // namespace

webnews::webnews() = default;

webnews::~webnews() = default;

::ListNews& webnews::ListNews()
{
    // The list is missing until the first read, and again after SetListNews receives a null
    // pointer; a new empty one is made here in both cases.
    if (!m_items)
        m_items = std::make_shared<::ListNews>();
    return *m_items;
}

const ::ListNews& webnews::ListNews() const
{
    // A const read goes through the other overload, so it too may create the list.
    return const_cast<webnews*>(this)->ListNews();
}

void webnews::SetListNews(std::shared_ptr<::ListNews> items)
{
    // The box shares the list with whoever else holds the pointer: the Clear and refill in Ouvrir
    // then show on their side as well.
    m_items = std::move(items);
}

LiensObjet webnews::Liens() const
{
    // Built on each call from the present connection and number, so both must be set beforehand.
    return LiensObjet(ConnexionNews, Type, NumNews);
}

std::unique_ptr<::PorteurLien> webnews::PorteurLien() const
{
    auto porteur = std::make_unique<::PorteurLien>();
    porteur->ConnexionLiens = ConnexionNews;
    porteur->NumObjet = NumNews;
    porteur->numlien = -1;
    porteur->numLienLigne = -1;
    return porteur;
}

int32_t webnews::Initialiser(Connexion* con, Connexion* conweb, int32_t TypePage)
{
    (void)conweb;
    (void)TypePage;
    ConnexionNews = con;
    NomNews = QStringLiteral("Nouveau");
    bgcolor = Blanc;
    ImgBackground.clear();
    TempsAffichage = TempsNeuf;
    Largeur = TailleNeuve;
    Hauteur = TailleNeuve;
    // The number is taken before AddNew and stored with the other members, so that row and object
    // agree when Modif is cleared.
    NumNews = ProchainNumero(ConnexionNews, QStringLiteral("News"), QStringLiteral("NumNews"));

    Recordset rs;
    // No row has the number -1: an empty set to add to.
    rs.Open(SelectNews, ConnexionNews, Recordset::MiseAJour, {-1});
    rs.AddNew();
    rs["NomNews"] = NomNews;
    rs["bgcolor"] = bgcolor;
    rs["TempsAffichage"] = TempsAffichage;
    rs["Largeur"] = Largeur;
    rs["Hauteur"] = Hauteur;
    rs["NumNews"] = NumNews;
    rs["ImgBackground"] = ImgBackground;
    rs.Update();
    Modif = false;
    return NumNews;
}

bool webnews::Ouvrir(int32_t num, Connexion* con, Connexion* conweb, const QString& chemsrc)
{
    (void)conweb;
    (void)chemsrc;
    ConnexionNews = con;
    {
        Recordset rs;
        rs.Open(SelectNews, ConnexionNews, Recordset::LectureSeule, {num});
        if (!rs.Eof()) {
            NumNews = CLng(rs.Field("NumNews"));
            NomNews = rs.Texte("NomNews");
            bgcolor = rs.Entier("bgcolor", Blanc);
            ImgBackground = rs.Texte("ImgBackground");
            TempsAffichage = rs.Entier("TempsAffichage", TempsNeuf);
            Largeur = rs.Entier("Largeur", TailleNeuve);
            Hauteur = rs.Entier("Hauteur", HauteurSansValeur);
            MustBeExported = rs.OuiNon("MustBeExported", true);
        }
    }

    // The object manager opens one instance again and again: the list starts afresh each time.
    ::ListNews& items = ListNews();
    items.Clear();
    Recordset rs;
    // The renumbering below relies on this sort: stored positions 2, 5 and 9 load as 1, 2 and 3.
    rs.Open(QStringLiteral("select * from News_Champ where NumNews = ? order by PositionNews"), ConnexionNews,
            Recordset::LectureSeule, {NumNews});
    // Positions are given again from 1 in stored order, closing any gap.
    for (int32_t position = 1; !rs.Eof(); ++position, rs.MoveNext())
        items.Add(CLng(rs.Field("NumChamp")), rs.Texte("LibelléChamp"), rs.Texte("Commentaire"),
                  rs.Entier("StyleTitre", -1), rs.Entier("StyleTexte", -1), rs.Entier("NumLien", -1), position);
    items.IdSelected = -1;
    Modifie = true;
    return true;
}

bool webnews::Enregistrer(bool copy_file, bool new_file)
{
    (void)copy_file;
    (void)new_file;
    {
        Recordset rs;
        // A missing row skips the settings alone; the link clean-up and the item rows below are
        // still done.
        rs.Open(SelectNews, ConnexionNews, Recordset::MiseAJour, {NumNews});
        if (!rs.Eof()) {
            rs["NomNews"] = NomNews;
            rs["bgcolor"] = bgcolor;
            rs["ImgBackground"] = ImgBackground;
            rs["TempsAffichage"] = TempsAffichage;
            rs["Hauteur"] = Hauteur;
            rs["Largeur"] = Largeur;
            rs.Update();
        }
    }

    ::ListNews& items = ListNews();
    // The link rows of this box that no item names any more go, their files into donnees/temp.
    // A box without items keeps its rows: an emptied list is no reason to lose the files.
    if (items.Count() > 0) {
        // An item without link adds its -1 here, which does no harm: it can only match a row
        // numbered -1.
        QList<int32_t> nommes;
        for (const auto& item : items)
            nommes.append(item->numlien);
        QList<int32_t> orphelins;
        {
            // The numbers are gathered first and the rows removed after this set is gone, so that
            // no row disappears from under the loop.
            Recordset rs;
            rs.Open(QStringLiteral("select NumLien from Liens where ObjetLien = 'News' and NumObjet = ?"),
                    ConnexionNews, Recordset::LectureSeule, {NumNews});
            for (; !rs.Eof(); rs.MoveNext()) {
                const int32_t lien = CLng(rs.Field("NumLien"));
                if (!nommes.contains(lien))
                    orphelins.append(lien);
            }
        }
        // With link rows 4, 7 and 9 and items naming 4 and 9, only 7 is removed.
        const LiensObjet liens = Liens();
        LienObjet supprime;
        for (const int32_t lien : orphelins)
            liens.Supprimer(lien, supprime);
    }

    // Item rows are replaced, not updated, so an item's NumChamp does not outlast a save and must
    // not be kept elsewhere as a lasting reference.
    ConnexionNews->Execute(QStringLiteral("delete * from News_Champ where NumNews = ?"), {NumNews});
    Recordset lignes;
    // Empty: the box's rows were just deleted.
    lignes.Open(QStringLiteral("select * from News_Champ where NumNews = ?"), ConnexionNews, Recordset::MiseAJour,
                {NumNews});
    for (const auto& item : items) {
        lignes.AddNew();
        // Asked for once per item, after the previous row's Update, so that this row counts: if 12
        // is the highest number left, three items get 13, 14 and 15.
        lignes["NumChamp"] = ProchainNumero(ConnexionNews, QStringLiteral("[news_Champ]"), QStringLiteral("NumChamp"));
        lignes["LibelléChamp"] = item->Libelle;
        lignes["Commentaire"] = item->Commentaire;
        lignes["PositionNews"] = item->PositionNews;
        lignes["NumLien"] = item->numlien;
        lignes["NumNews"] = NumNews;
        lignes["StyleTitre"] = item->StyleTitre;
        lignes["StyleTexte"] = item->StyleTexte;
        lignes.Update();
    }
    // A complete save ends here too, so false does not tell the caller of a failure.
    return false;
}

bool webnews::VerifModif()
{
    // An error while reading counts as a difference and gives false instead of reaching the
    // caller.
    try {
        if (ListNews().Count() > 0)
            return false;
        Recordset rs;
        rs.Open(SelectNews, ConnexionNews, Recordset::LectureSeule, {NumNews});
        if (rs.Eof())
            return false;
        // Read raw, without the fallbacks Ouvrir uses: a null colour must count as different, not
        // pass for the default white.
        const QVariant couleur = rs.Field("bgcolor");
        const QVariant image = rs.Field("ImgBackground");
        const QVariant nom = rs.Field("NomNews");
        const QVariant temps = rs.Field("TempsAffichage");
        if (Basic::IsNull(couleur) || Basic::IsNull(image) || Basic::IsNull(nom) || Basic::IsNull(temps))
            return false;
        return CLng(couleur) == bgcolor && image.toString() == ImgBackground && nom.toString() == NomNews
               && CLng(temps) == TempsAffichage;
    } catch (...) {
        return false;
    }
}

void webnews::supprimer(int32_t numcase)
{
    // Only the tables change: the object keeps its number, settings and item list in memory.
    ConnexionNews->Execute(QStringLiteral("DELETE FROM News Where NumNews = ?"), {NumNews});
    ConnexionNews->Execute(QStringLiteral("DELETE FROM News_Champ WHERE NumNews = ?"), {NumNews});
    NomsObjets::SupprimerCasesObjet(*ConnexionNews, Type, NumNews, numcase);
}
