#include "platform/db/ProchainNumero.h"
#include "studio/pages/webpage.h"
#include "studio/pages/PagesAGenerer.h"
#include "studio/pages/PlacesStables.h"

#include "platform/base/Basic.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/db/ErreurBase.h"
#include "cells/FichiersTemporairesObjet.h"
#include "platform/messages/MessageService.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

namespace {

constexpr int32_t Blanc = 16777215;

// The access of a category's pages: 1 when the category is for members only. Raises Erreur 3021
// when no category has the label.
int32_t accesDeCategorie(Connexion* connexion, const QString& libelle, bool sansCategorieVautZero)
{
    Recordset categorie;
    categorie.Open(QStringLiteral("Select * from Categorie where LibelleCategorie = ?"), connexion,
                   Recordset::LectureSeule, {libelle});
    if (categorie.Eof() && sansCategorieVautZero)
        return 0;
    return categorie.OuiNon("ControleAccesCategorie", false) ? 1 : 0;
}

// One picture of the page on its way into the donnees folder.
struct ImagePage
{
    QString* champ;
    const char* colonne;
    const char* prefixe;
    QString source; // the chosen file; empty when the field names no file to copy
    QString nomStocke; // what the column gets
};

// What the menus show of a page, as its row holds it.
PagesAGenerer::EntreeMenu entreeMenu(const Recordset& rs)
{
    return {rs.Texte("TypePage"), rs.Texte("LibellePage"), rs.Entier("PositionPage", 1), rs.OuiNon("VisibleMenuPage", true),
            rs.OuiNon("PagePopup", false)};
}

} // namespace

QString webpage::PositionPageTexte() const
{
    return QString::number(PositionPage);
}

void webpage::DefinirPositionPage(const QString& position)
{
    bool ok = false;
    const int32_t valeur = position.trimmed().toInt(&ok);
    if (!ok)
        throw Erreur::Standard(Erreur::TypeIncompatible);
    PositionPage = valeur;
}

int32_t webpage::Initialiser(const QString& typePage, Connexion* connexion, bool /*dialogue*/, int32_t referent,
                             const QString& specifique)
{
    ConnexionPage = connexion;
    NomPage = QStringLiteral("Nouveau");
    TypePage = typePage;
    AlignTitre = QStringLiteral("LEFT");
    TitrePage.clear();
    MaxLignePage = 5;
    StyleLien = -1;
    StyleTitrePage = -1;
    CouleurFondPage = Blanc;
    CouleurFondTitrePage = Blanc;
    ModelePage = false;
    ReferentPage = referent;
    SpecifiquePage = specifique;
    ExportBouton = true;
    ModifPage = true;
    VisibleMenuPage = true;
    CouleurTitreUse = false;
    CouleurPageUse = false;
    LibellePage.clear();
    PagePopup = false;
    PageHeight = 0;
    PageWidth = 0;
    imgprec.clear();
    imgsuiv.clear();
    imgfond.clear();
    AccesPage = 0;

    numpage = ProchainNumero(connexion, QStringLiteral("page"), QStringLiteral("numpage"));

    // Every page of the category counts, its home page included.
    PositionPage = ProchainNumero(connexion, QStringLiteral("page"), QStringLiteral("Positionpage"),
                                  QStringLiteral("TypePage = ?"), {typePage});

    AccesPage = accesDeCategorie(connexion, typePage, true);

    // LibellePage, imgfond, ImgFondRepeat, CoordVisiblePage and DateVisiblePage take the
    // table's defaults.
    connexion->Execute(
        QStringLiteral("INSERT INTO Page (ModifPage, TypePage, NumPage, ReferentPage, NomPage, AccesPage, aligntitrepage, "
                       "TitrePage, MaxLignePage, StyleLien, StyleTitrePage, CouleurFondPage, CouleurFondTitrePage, "
                       "ModelePage, SpecifiquePage, VisibleMenuPage, CouleurTitreUse, CouleurPageUse, PositionPage, "
                       "ExportBouton, PagePopup, PageWidth, PageHeight, imgprec, imgsuiv) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {true, TypePage, numpage, ReferentPage, NomPage, AccesPage, AlignTitre, TitrePage, MaxLignePage, StyleLien,
         StyleTitrePage, CouleurFondPage, CouleurFondTitrePage, false, SpecifiquePage, true, false, false,
         PositionPage, true, false, 0, 0, QString(), QString()});
    // A new page shows in its category's menu.
    PagesAGenerer::MenuDeRubrique(*connexion, TypePage);
    return numpage;
}

bool webpage::Ouvrir(int32_t num, Connexion* connexion, bool /*dialogue*/)
{
    ConnexionPage = connexion;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From Page where NumPage = ?"), connexion, Recordset::LectureSeule, {num});
        bool trouve = false;
        if (!rs.Eof()) {
            // Read in this order: a failing column leaves the fields after it as they were.
            // An empty flag reads as the column's default.
            CoordVisible = rs.OuiNon("CoordVisiblePage", false);
            DateVisible = rs.OuiNon("DateVisiblePage", false);
            NomPage = rs.Texte("NomPage");
            LibellePage = rs.Texte("LibellePage");
            numpage = rs.Entier("NumPage", numpage);
            MaxLignePage = rs.Entier("MaxLignePage", MaxLignePage);
            ModifPage = rs.OuiNon("ModifPage", false);
            TitrePage = rs.Texte("TitrePage");
            AlignTitre = rs.Texte("aligntitrepage", QStringLiteral("CENTER"));
            TypePage = rs.Texte("TypePage");
            CouleurFondTitrePage = rs.Entier("CouleurFondTitrePage", Blanc);
            CouleurFondPage = rs.Entier("CouleurFondPage", Blanc);
            StyleTitrePage = rs.Entier("StyleTitrePage", -1);
            StyleLien = rs.Entier("StyleLien", StyleLien);
            ModelePage = rs.OuiNon("ModelePage", false);
            ReferentPage = rs.Entier("ReferentPage", -1);
            PositionPage = rs.Entier("PositionPage", 1);
            SpecifiquePage = rs.Texte("SpecifiquePage", QStringLiteral("Standard"));
            VisibleMenuPage = rs.OuiNon("VisibleMenuPage", true);
            CouleurPageUse = rs.OuiNon("CouleurPageUse", true);
            CouleurTitreUse = rs.OuiNon("CouleurTitreUse", true);
            const QVariant acces = rs.Field("AccesPage");
            AccesPage = Basic::IsNull(acces) ? accesDeCategorie(connexion, TypePage, false) : Basic::CLng(acces);
            ExportBouton = rs.OuiNon("ExportBouton", true);
            PagePopup = rs.OuiNon("PagePopup", false);
            PageWidth = rs.Entier("PageWidth", 0);
            PageHeight = rs.Entier("PageHeight", 0);
            imgprec = rs.Texte("imgprec");
            imgsuiv = rs.Texte("imgsuiv");
            imgfond = rs.Texte("imgfond");
            ImgFondRepeat = rs.OuiNon("ImgFondRepeat", false);
            trouve = true;
            if (PlacesStables* places = PlacesStables::Courantes())
                places->NoterLue(numpage, PositionPage, TypePage);
        }
        rs.Close();
        // A page that is read and saved is generated again.
        ModifPage = true;
        return trouve;
    } catch (const Erreur& erreur) {
        if (erreur.Number() == Erreur::ElementIntrouvable)
            MsgBox(ErreurBase::MessageFormatIncorrect, vbCritical, QStringLiteral("Erreur"));
        return false;
    }
}

QString webpage::dossierDonnees() const
{
    return FichiersTemporairesObjet::DossierDonnees(QString());
}

bool webpage::Enregistrer(bool& bouton)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Page where NumPage = ?"), ConnexionPage, Recordset::MiseAJour, {numpage});
    PagesAGenerer::EntreeMenu avant;
    const bool trouve = !rs.Eof();
    if (trouve) {
        avant = entreeMenu(rs);
        // Every chosen picture is checked before anything is copied or written, so that a
        // missing file leaves the page as it was stored.
        std::vector<ImagePage> images{{&imgprec, "imgprec", "imgprec_", {}, {}},
                                      {&imgsuiv, "imgsuiv", "imgsuiv_", {}, {}},
                                      {&imgfond, "imgfond", "imgfond_", {}, {}}};
        for (ImagePage& image : images) {
            const QString valeur = *image.champ;
            if (!Chemin::ContientSeparateur(valeur)) {
                image.nomStocke = valeur;
                continue;
            }
            image.source = Chemin::Normaliser(valeur);
            if (!QFileInfo(image.source).isFile())
                throw Erreur::Standard(Erreur::FichierIntrouvable, valeur);
            const QString extension = Chemin::Extension(valeur);
            image.nomStocke = QLatin1String(image.prefixe) + QString::number(numpage)
                              + (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
        }
        QString donnees;
        for (const ImagePage& image : images) {
            if (image.source.isEmpty())
                continue;
            // Looked for only when a picture is to be copied: a page saved as it was read (the
            // generation saves every page it writes) reads no setting.
            if (donnees.isEmpty())
                donnees = dossierDonnees();
            // Without a project folder the picture has nowhere to go.
            if (donnees.isEmpty())
                throw Erreur::Standard(Erreur::CheminIntrouvable);
            QDir().mkpath(donnees);
            const QString cible = Chemin::Joindre(donnees, image.nomStocke);
            // The picture chosen may be the stored file itself.
            if (QFileInfo(cible).exists() && QFileInfo(cible).canonicalFilePath() == QFileInfo(image.source).canonicalFilePath())
                continue;
            // The copy follows the project's transaction: closing without saving puts the former
            // picture back, or removes a new one.
            FichiersTemporairesObjet::Proteger(cible, true, !QFileInfo::exists(cible));
            if (!FichierTexte::CopierSur(image.source, cible))
                throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : ") + cible);
        }

        rs["NomPage"] = NomPage;
        rs["LibellePage"] = LibellePage.left(50);
        rs["TypePage"] = TypePage;
        rs["TitrePage"] = TitrePage;
        rs["ModifPage"] = ModifPage;
        rs["MaxLignePage"] = MaxLignePage;
        rs["CouleurFondTitrePage"] = CouleurFondTitrePage;
        rs["CouleurFondPage"] = CouleurFondPage;
        rs["StyleTitrePage"] = StyleTitrePage;
        rs["StyleLien"] = StyleLien;
        rs["SpecifiquePage"] = SpecifiquePage;
        rs["CouleurTitreUse"] = CouleurTitreUse;
        rs["CouleurPageUse"] = CouleurPageUse;
        rs["AccesPage"] = AccesPage;
        if (AlignTitre.isEmpty())
            AlignTitre = QStringLiteral("LEFT");
        rs["aligntitrepage"] = AlignTitre;
        rs["ModelePage"] = ModelePage;
        rs["ReferentPage"] = ReferentPage;
        rs["PositionPage"] = PositionPage;
        // A page put back into the menu needs its buttons.
        if (VisibleMenuPage && !rs.OuiNon("VisibleMenuPage", true))
            bouton = true;
        rs["VisibleMenuPage"] = VisibleMenuPage;
        // The page keeps its own setting; buttons asked for are made, hence published.
        rs["ExportBouton"] = ExportBouton || bouton;
        rs["PagePopup"] = PagePopup;
        if (PagePopup) {
            if (PageWidth == 0)
                PageWidth = 50;
            if (PageHeight == 0)
                PageHeight = 50;
        }
        rs["PageWidth"] = PageWidth;
        rs["PageHeight"] = PageHeight;
        for (const ImagePage& image : images)
            rs[image.colonne] = image.nomStocke;
        rs["ImgFondRepeat"] = ImgFondRepeat;
        rs.Update();
    }
    rs.Close();

    numeroterCategorie();
    // The pages that show this one in their menus follow it.
    if (trouve)
        PagesAGenerer::PageEnregistree(*ConnexionPage, avant,
                                       {TypePage, LibellePage.left(50), PositionPage, VisibleMenuPage, PagePopup});
    if (bouton)
        GenereBouton();
    return false;
}

// The category's other pages with a position above 0 take 1, 2, 3 ... in their order, the
// saved page's position skipped.
void webpage::numeroterCategorie()
{
    PlacesStables* places = PlacesStables::Courantes();
    if (places && places->NumerotationInutile(ConnexionPage, numpage, PositionPage, TypePage))
        return;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Page where TypePage = ? And NumPage <> ? and PositionPage > 0 "
                           "Order By Positionpage"),
            ConnexionPage, Recordset::MiseAJour, {TypePage, numpage});
    int32_t compteur = 1;
    while (!rs.Eof()) {
        if (compteur == PositionPage)
            ++compteur;
        // Only the rows whose place changes are written: a page saved where it stands (the
        // generation saves every page it writes) leaves its category as it is.
        if (rs.Entier("PositionPage", 0) != compteur) {
            rs["PositionPage"] = compteur;
            rs.Update();
        }
        ++compteur;
        rs.MoveNext();
    }
}

void webpage::GenereBouton()
{
    ExportBouton = true;
    if (DessinBoutons* dessin = DessinBoutons::Courant())
        dessin->Dessiner(*this);
}
