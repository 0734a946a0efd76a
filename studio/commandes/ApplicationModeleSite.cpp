/*
 * Applies a chosen template and theme to a site as one unit. AppliquerModele first notes the
 * background pictures and the site in memory and opens a transaction, then runs appliquer; it
 * commits, or on an Erreur puts pictures, memory and database back and shows the message.
 * appliquer merges the menu layout to keep into a copy of the template, fills m_site while
 * gathering the output paths, and draws the pictures in one call. It then writes the colours,
 * button models, styles and the site record. Order matters throughout: old values are read before
 * the fields holding them are replaced, and the record is saved once they are set.
 */
#include "studio/commandes/ApplicationModeleSite.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/EcritureDifferee.h"
#include "platform/image/ComposeursModele.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/BoutonsMenus.h"
#include "studio/pages/PagesAGenerer.h"
#include "studio/site/CouleursMenusModele.h"
#include "studio/site/ProgressionModele.h"
#include "studio/site/WebSite.h"
#include "studio/site/cListeModeleSite.h"
#include "studio/site/cListeThemeSite.h"
#include "webutils/WebUtils.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <optional>

namespace {

// The four pictures the apply writes into the data folder.
const std::array<QString, 4> PicturesFond = {QStringLiteral("image_fond.png"), QStringLiteral("categ_fond.png"),
                                             QStringLiteral("pages_fond.png"), QStringLiteral("angle.png")};

// The content of each written picture before the apply (none when it did not exist), put back
// when the apply fails.
class PicturesAvant
{
public:
    // Reads the pictures at construction, so the object has to be built before anything writes to
    // the folder.
    explicit PicturesAvant(const QString& donnees) : m_donnees(donnees)
    {
        for (size_t i = 0; i < PicturesFond.size(); ++i) {
            QFile f(chemin(i));
            if (f.open(QIODevice::ReadOnly))
                m_contenus[i] = f.readAll();
        }
    }

    void Remettre() const
    {
        for (size_t i = 0; i < PicturesFond.size(); ++i) {
            // No content means there was no picture to restore, so one written since is deleted. A
            // file that was merely empty holds an empty QByteArray instead and is written back
            // empty.
            if (!m_contenus[i]) {
                QFile::remove(chemin(i));
                continue;
            }
            QFile f(chemin(i));
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(*m_contenus[i]);
        }
    }

private:
    QString chemin(size_t i) const { return Chemin::Joindre(m_donnees, PicturesFond[i]); }

    QString m_donnees;
    std::array<std::optional<QByteArray>, 4> m_contenus;
};

// The site's fields of one menu, categories or pages.
struct ChampsMenu
{
    // References into the WebSite: what BandeMenu assigns lands directly in the site. The callers
    // fill the struct by position, and four members share one type, so a changed order here would
    // still compile and swap values.
    QString& image;
    int32_t& couleur;
    int32_t& decalHauteur;
    int32_t& taille;
    int32_t& couleurCase;
};

// One menu's band: the template's band picture, in the colour of the side the menu stands on,
// or, for a template without one, no picture and the theme's plain colour. Returns the path the
// band is to be written to, empty when none.
QString BandeMenu(const ChampsMenu& menu, const QString& imageModele, const QString& nomImage, int32_t position,
                  int32_t hauteurModele, const CouleursMenusModele::Couleurs& couleurs, const QString& couleurTheme,
                  const QString& couleurCaseTheme, const QString& donnees)
{
    const WebUtils wu;
    QString chemin;
    // The template's picture name only tells whether there is a band; the site gets the fixed name
    // nomImage. Nothing is drawn here: the returned path goes to the drawing call in appliquer.
    if (!imageModele.isEmpty()) {
        menu.image = nomImage;
        chemin = Chemin::Joindre(donnees, nomImage);
        // Any position but 0 counts as a side, -1 (no menu) included. At 0 the menu takes the top
        // colour and decalHauteur keeps the value the site had.
        if (position != 0) {
            menu.couleur = couleurs.cote;
            menu.decalHauteur = 100;
        } else {
            menu.couleur = couleurs.haut;
        }
        menu.taille = hauteurModele;
    } else {
        // Without a band, taille and decalHauteur also stay as the site had them; only the picture
        // name and the two colours change.
        menu.image.clear();
        menu.couleur = wu.HexaToLong(couleurTheme);
    }
    menu.couleurCase = wu.HexaToLong(couleurCaseTheme);
    return chemin;
}

} // namespace

// True when one menu is at position 1 and the other at 0, in either order. (1, 0) and (0, 1) pass;
// (1, 1), (0, 0) and (1, -1) do not.
bool ApplicationModeleSite::DispositionDroiteHaut(int32_t positionCategories, int32_t positionPages)
{
    return (positionCategories == 1 && positionPages == 0) || (positionCategories == 0 && positionPages == 1);
}

// Finds a style by its label or adds it, and returns its number. An existing row is returned as it
// stands and the other arguments are ignored, so applying a theme again reuses its styles, with
// any change made to them since. A row added during an apply belongs to the transaction
// AppliquerModele opened and goes with its rollback.
int32_t ApplicationModeleSite::CreerStyle(Connexion& con, const QString& label, const QString& fontName,
                                          int32_t fontSize, int32_t fontColor, bool bold, bool italic,
                                          bool underline, bool isLink, bool linkBold, bool linkItalic,
                                          bool linkUnderline, int32_t linkColor)
{
    Recordset existant;
    existant.Open(QStringLiteral("Select NumStyle from Style where StyleLabel = ?"), &con, Recordset::LectureSeule,
                  {label});
    if (!existant.Eof())
        return existant.Entier("NumStyle", 0);

    const int32_t numero = ProchainNumero(&con, QStringLiteral("Style"), QStringLiteral("NumStyle"));

    Recordset style;
    style.Open(QStringLiteral("Style"), &con, Recordset::MiseAJour);
    style.AddNew();
    style["numstyle"] = numero;
    style["StyleLabel"] = label;
    style["FontNameStyle"] = fontName;
    style["FontSizeStyle"] = fontSize;
    style["FontColorStyle"] = fontColor;
    style["FontBoldStyle"] = bold;
    style["FontItalicStyle"] = italic;
    style["FontUnderlineStyle"] = underline;
    style["IsLink"] = isLink;
    style["LinkFontBoldStyle"] = linkBold;
    style["LinkFontItalicStyle"] = linkItalic;
    style["LinkFontUnderlineStyle"] = linkUnderline;
    style["LinkFontColorStyle"] = linkColor;
    style.Update();
    return numero;
}

ApplicationModeleSite::ApplicationModeleSite(Connexion& con, WebSite& site, const cListeModeleSite& modeles,
                                             const cListeThemeSite& themes, ProgressionModele* progression)
    : m_con(con), m_site(site), m_modeles(modeles), m_themes(themes), m_progression(progression)
{
}

// The progress display is optional: without one, the steps run silently.
void ApplicationModeleSite::progression(const QString& titre)
{
    if (m_progression)
        m_progression->AfficheProgress(titre);
}

ApplicationModeleSite::Resultat ApplicationModeleSite::AppliquerModele(const Choix& choix)
{
    // Only template name, personal colour and theme number are compared. A choice that differs
    // just by menu positions or sizes returns Inchange, with nothing written.
    if (choix.Modele.NomModeleSite == m_site.ModeleSite && m_site.CouleurPerso == choix.CouleurPerso
        && m_site.themesite == choix.Theme.NumThemeSite)
        return Resultat::Inchange;

    // The pictures and the site are copied before the transaction starts, because a rollback
    // restores neither files nor memory.
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    const PicturesAvant avant(donnees);
    const WebSite memoire = m_site;
    m_con.BeginTrans();
    try {
        if (donnees.isEmpty())
            throw Erreur::Standard(Erreur::CheminIntrouvable, QStringLiteral("donnees"));
        appliquer(choix, donnees);
        m_con.CommitTrans();
        return Resultat::Applique;
    } catch (const Erreur& e) {
        // Each kind of state has its own way back: the rollback for the tables, avant for the
        // pictures, memoire for the site's fields. The progress display closes before the message
        // appears.
        m_con.RollbackTrans();
        avant.Remettre();
        m_site = memoire;
        if (m_progression)
            m_progression->FermerProgress();
        MsgBox(e.Texte(), vbCritical, QStringLiteral("Erreur"));
        return Resultat::Echec;
    }
}

void ApplicationModeleSite::appliquer(const Choix& choix, const QString& donnees)
{
    const WebUtils wu;
    const themesite& theme = choix.Theme;
    // A copy, since the layout below overwrites its positions and sizes; the caller's choice stays
    // intact.
    cModeleSite modele = choix.Modele;

    // Both are taken before the first change. stocke is the site as the database holds it, which
    // the button comparison needs further down; releve is handed to SiteModifie after the save.
    WebSite stocke;
    stocke.Ouvrir(m_con, false);
    const QVariantList releve = PagesAGenerer::ReleveSite(m_con);

    // The 6 is the number of progression() calls below; a step added or removed has to change it
    // too.
    if (m_progression)
        m_progression->OuvrirProgress(QStringLiteral("Génération du modèle ") + modele.NomModeleSite, 6);

    // A site that already has a template keeps the menus its caller shows, unless the caller has
    // none to give (both positions -1): then the template's own layout is taken.
    if (!m_site.ModeleSite.isEmpty() && !(choix.sposcateg == -1 && choix.spospages == -1)) {
        // Decides which menu gives the width and which the height. With categories at 0 and size
        // 40, and pages at 1 and size 150, hauteur becomes 40 and Largeur 150. With categories
        // elsewhere, or absent, their size is the width and that of the pages the height.
        if (choix.sposcateg != 0) {
            modele.Largeur = choix.staillecateg;
            modele.hauteur = choix.staillepages;
        } else {
            modele.hauteur = choix.staillecateg;
            modele.Largeur = choix.staillepages;
        }
        if (choix.sposcateg == -1) {
            modele.PositionMenuCategories = -1;
        } else {
            modele.PositionMenuCategories = choix.sposcateg;
            // Takes the menu's size wherever it stands, so for a side menu this height field
            // carries its width. BandeMenu later stores it as the site's menu size. An absent menu
            // (-1) leaves the template's value.
            modele.HauteurRubrique = choix.staillecateg;
        }
        if (choix.spospages == -1) {
            modele.PositionMenuPages = -1;
        } else {
            modele.PositionMenuPages = choix.spospages;
            modele.HauteurPage = choix.staillepages;
        }
    }

    // The drawing call wants separate components: pr, pg, pb are the theme's page background, and
    // r, g, b the personal colour.
    const int32_t page = wu.HexaToLong(theme.CouleurFondPage);
    const int32_t pr = wu.ColorToRed(page), pg = wu.ColorToGreen(page), pb = wu.ColorToBlue(page);
    const int32_t r = wu.ColorToRed(choix.CouleurPerso), g = wu.ColorToGreen(choix.CouleurPerso),
                  b = wu.ColorToBlue(choix.CouleurPerso);

    progression(QStringLiteral("Chargement des modèles de fond"));
    m_site.BordureCouleurSite = wu.HexaToLong(theme.BordureCouleurSite);
    m_site.BordureSite = modele.BordureSite;
    m_site.CouleurFondSite = page;
    m_site.CouleurBody = wu.HexaToLong(theme.CouleurBody);
    m_site.CouleurPerso = choix.CouleurPerso;

    // The pictures the site names now are kept once until the project is saved; those the apply
    // adds are marked new, so that leaving without saving removes them.
    for (const QString& nom : {m_site.ImageFondCateg, m_site.ImageFondPages, m_site.ImageFondSite, m_site.LogoSite}) {
        // Runs while m_site still holds the old names, which the steps below replace. Empty names,
        // names with a path and missing files are skipped.
        if (!nom.isEmpty() && !Chemin::ContientSeparateur(nom) && QFileInfo(Chemin::Joindre(donnees, nom)).isFile())
            FichiersTemporairesObjet::Proteger(Chemin::Joindre(donnees, nom), true, false);
    }
    for (const QString& nom : PicturesFond) {
        const QString chemin = Chemin::Joindre(donnees, nom);
        // A picture already in the folder is not marked new, otherwise leaving without saving
        // would delete a file that was there before the apply.
        if (!QFileInfo(chemin).isFile())
            FichiersTemporairesObjet::Proteger(chemin, false, true);
    }

    progression(QStringLiteral("Génération de l'image de fond de site"));
    QString cheminFond;
    // As for the bands, the template's name serves only as a yes or no. An empty path goes to the
    // drawing call when the template has no such picture.
    if (!modele.ImageFondSite.isEmpty()) {
        m_site.ImageFondSite = QStringLiteral("image_fond.png");
        cheminFond = Chemin::Joindre(donnees, m_site.ImageFondSite);
    } else {
        m_site.ImageFondSite.clear();
    }

    progression(QStringLiteral("Génération de l'image de fond de catégorie"));
    // Computed from the template once the kept positions are merged in, so it works on the layout
    // the site will really have.
    const CouleursMenusModele::Couleurs menus = CouleursMenusModele::Calculer(modele, choix.CouleurPerso, page);
    const QString cheminCategories = BandeMenu(
        {m_site.ImageFondCateg, m_site.CouleurMenuCategories, m_site.DecalHauteurRubrique, m_site.TailleMenuCategories,
         m_site.CouleurCaseMenuCategories},
        modele.ImageFondCateg, QStringLiteral("categ_fond.png"), modele.PositionMenuCategories, modele.HauteurRubrique,
        menus, theme.CouleurMenuCategories, theme.CouleurCaseMenuCategories, donnees);

    progression(QStringLiteral("Génération de l'image de fond de pages"));
    const QString cheminPages = BandeMenu(
        {m_site.ImageFondPages, m_site.CouleurMenuPages, m_site.DecalHauteurPage, m_site.TailleMenuPages,
         m_site.CouleurCaseMenuPages},
        modele.ImageFondPages, QStringLiteral("pages_fond.png"), modele.PositionMenuPages, modele.HauteurPage, menus,
        theme.CouleurMenuPages, theme.CouleurCaseMenuPages, donnees);

    progression(QStringLiteral("Génération de l'image en angle"));
    QString cheminAngle;
    // A corner needs both dimensions to be at least 1; otherwise the site loses its logo and the
    // corner path stays empty.
    if (modele.Ox < 1 || modele.Oy < 1) {
        m_site.LogoSite.clear();
    } else {
        m_site.LogoSite = QStringLiteral("angle.png");
        cheminAngle = Chemin::Joindre(donnees, m_site.LogoSite);
    }

    // One test drives both the background's anchor and the four mirror arguments, so the drawn
    // pictures and the corner they hang from agree.
    const bool droiteHaut = DispositionDroiteHaut(modele.PositionMenuCategories, modele.PositionMenuPages);
    modele.BackgroundPosition = droiteHaut ? QStringLiteral("right top") : QStringLiteral("top left");
    const int32_t miroir = droiteHaut ? -1 : 0;
    // The four pictures reach the disk together, once their backups above have reached it.
    EcritureDifferee ecriture(donnees);
    // The four paths go in the order background, corner, categories, pages, then the personal
    // colour and the page colour. They are all QString or plain numbers, so a swapped pair would
    // compile.
    OrvaneImageLib::OvxAllInWonder(Chemin::Resoudre(modele.CheminModele, QStringLiteral("modele.png")),
                                   Chemin::Resoudre(modele.CheminModele, QStringLiteral("modele_mask.png")), 3, 3, 3,
                                   modele.Ox, modele.Oy, modele.Dx, modele.dy, modele.PositionMenuCategories,
                                   modele.PositionMenuPages, modele.Largeur, modele.hauteur, cheminFond, cheminAngle,
                                   cheminCategories, cheminPages, r, g, b, pr, pg, pb, miroir, miroir, miroir, miroir);
    ecriture.Terminer();

    progression(QStringLiteral("Paramétrage du site"));
    // Clears all colours above 15, then stores the site's six as 16 to 21: 16 is the body, 17 the
    // page background, 18 and 19 the categories menu and its box, 20 and 21 the pages menu and its
    // box.
    m_con.Execute(QStringLiteral("delete from Couleurs where NumCouleur > 15"));
    const std::array<int32_t, 6> couleurs = {m_site.CouleurBody,           m_site.CouleurFondSite,
                                             m_site.CouleurMenuCategories, m_site.CouleurCaseMenuCategories,
                                             m_site.CouleurMenuPages,      m_site.CouleurCaseMenuPages};
    for (size_t i = 0; i < couleurs.size(); ++i)
        m_con.Execute(QStringLiteral("insert into Couleurs (NumCouleur,CodeCouleur) values(?,?)"),
                      {int32_t(16 + i), couleurs[i]});

    // Button models follow the new choice unless the user picked others by hand: a stored model
    // that is not the one the previous template or theme gave stays.
    const QString nouveauBouton = modele.TypeBouton.isEmpty() ? theme.TypBouton : modele.TypeBouton;
    const QString nouveauDetail = modele.TypeBoutonDetail.isEmpty() ? theme.TypBoutonDetail : modele.TypeBoutonDetail;
    if (!stocke.ModeleSite.isEmpty() && stocke.themesite > 0) {
        // PositionModeleSite is the previous template's place in the list, counted from 1. At 0 or
        // past the end, the template being applied serves as the reference instead.
        const cModeleSite precedent = (choix.PositionModeleSite != 0 && choix.PositionModeleSite <= m_modeles.count())
                                          ? *m_modeles.Item(choix.PositionModeleSite)
                                          : modele;
        themesite themePrecedent;
        for (const auto& t : m_themes) {
            if (t->NumThemeSite == stocke.themesite)
                themePrecedent = *t;
        }
        // The previous choice is resolved by the same template-then-theme rule. If it gave A and
        // the stored model is A, the new model replaces it; if the stored model is B, the user's
        // pick stays.
        const QString refBouton = precedent.TypeBouton.isEmpty() ? themePrecedent.TypBouton : precedent.TypeBouton;
        const QString refDetail =
            precedent.TypeBoutonDetail.isEmpty() ? themePrecedent.TypBoutonDetail : precedent.TypeBoutonDetail;
        if (stocke.TypBouton == refBouton)
            m_site.TypBouton = nouveauBouton;
        if (stocke.TypBoutonDetail == refDetail)
            m_site.TypBoutonDetail = nouveauDetail;
    } else {
        m_site.TypBouton = nouveauBouton;
        m_site.TypBoutonDetail = nouveauDetail;
    }

    m_site.Separateur = theme.Separateur;

    const QString& n = theme.NomThemeSite;
    // Labels join the theme's name and a suffix, so a theme named Mer gives Mer_rubriques,
    // Mer_pages, Mer_texte and Mer_titreligne. The two menu styles are links and reuse the plain
    // bold setting for the link's bold; the site keeps their numbers as text.
    m_site.StyleCategories = QString::number(CreerStyle(
        m_con, n + QStringLiteral("_rubriques"), theme.FontNameStyleR, theme.FontSizeStyleR,
        wu.HexaToLong(theme.FontColorStyleR), theme.FontBoldStyleR, theme.FontItalicStyleR, theme.FontUnderlineStyleR,
        true, theme.FontBoldStyleR, theme.LinkFontItalicStyleR, theme.LinkFontUnderLineStyleR,
        wu.HexaToLong(theme.LinkFontColorStyleR)));
    m_site.StylePages = QString::number(CreerStyle(
        m_con, n + QStringLiteral("_pages"), theme.FontNameStyleP, theme.FontSizeStyleP,
        wu.HexaToLong(theme.FontColorStyleP), theme.FontBoldStyleP, theme.FontItalicStyleP, theme.FontUnderlineStyleP,
        true, theme.FontBoldStyleP, theme.LinkFontItalicStyleP, theme.LinkFontUnderLineStyleP,
        wu.HexaToLong(theme.LinkFontColorStyleP)));
    m_site.StyleTexte = CreerStyle(m_con, n + QStringLiteral("_texte"), theme.FontNameStyleTxt, theme.FontSizeStyleTxt,
                                   wu.HexaToLong(theme.FontColorStyleTxt), theme.FontBoldStyleTxt,
                                   theme.FontItalicStyleTxt, theme.FontUnderlineStyleTxt, false, false, false, false, 0);
    // Kept before it is overwritten: the final update finds the rows to change by this number.
    const int32_t ancienTitre = m_site.StyleTitreLigne;
    m_site.StyleTitreLigne = CreerStyle(m_con, n + QStringLiteral("_titreligne"), theme.FontNameStyleT,
                                        theme.FontSizeStyleT, wu.HexaToLong(theme.FontColorStyleT),
                                        theme.FontBoldStyleT, theme.FontItalicStyleT, theme.FontUnderlineStyleT, false,
                                        false, false, false, 0);

    m_site.PositionMenuCategories = modele.PositionMenuCategories;
    m_site.PositionMenuPages = modele.PositionMenuPages;
    // Fixed values, not the template's: centring, spacing and export settings made for the earlier
    // layout do not survive the apply.
    m_site.CenterMenuPage = false;
    m_site.CenterMenuRubrique = false;
    m_site.BackgroundAttachment = modele.BackgroundAttachment;
    m_site.BackgroundPosition = modele.BackgroundPosition;
    m_site.BackgroundRepeat = modele.BackgroundRepeat;
    m_site.CompCateg = 1;
    m_site.CompPages = 1;
    m_site.HautPlusCateg = 0;
    m_site.HautPlusPages = 0;
    m_site.ExportFond = true;

    // Read before the new number replaces it; the last step needs to know whether the theme
    // changed.
    const int32_t themePrecedent = m_site.themesite;
    m_site.themesite = theme.NumThemeSite;
    m_site.ModeleSite = modele.NomModeleSite;

    if (m_progression)
        m_progression->FermerProgress();
    // The buttons are generated from m_site, so its colours, styles, positions and button models
    // have to be final by now.
    BoutonsMenus::GenererSite(m_site, QStringLiteral("Categ"));
    BoutonsMenus::GenererSite(m_site, QStringLiteral("Detail"));

    // Still inside the transaction: a failure here or below undoes the whole apply.
    m_site.Enregistrer();
    // Every page shows the site's frame and menus.
    PagesAGenerer::SiteModifie(m_con, releve);

    // Moves rows from the old theme's title style to the new one. If the old style is 12 and the
    // new one 17, rows with 12 get 17 and the theme's title background, while a row given style 30
    // keeps both its values. A first theme, or the same theme again, changes no row.
    if (themePrecedent > 0 && themePrecedent != m_site.themesite)
        m_con.Execute(QStringLiteral("update ligne set StyleTitre=?, CouleurFondTitreLigne = ? where StyleTitre = ?"),
                      {m_site.StyleTitreLigne, wu.HexaToLong(theme.CouleurFondTitreLigne), ancienTitre});
}
