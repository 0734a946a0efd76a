/*
 * Carries the choices of the site appearance window into the site record, its image files and its
 * menus. Valider first checks the entries, then reads the last saved site from the database and
 * compares the edited one with it; the differences decide which images are repainted or cut and
 * which menus are rebuilt, before the record is saved, the pages are marked and the preview is
 * written. Bit 1 of the code stands for the category menu and bit 2 for the page menu. Files of
 * the data folder are put under protection before they are overwritten, so that a rollback can
 * restore them, and the helpers that name such files rely on the folder Valider has set.
 */
#include "studio/commandes/ValidationApparenceSite.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Basic.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/image/ComposeursModele.h"
#include "platform/image/OrvaneImageLib.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/BoutonsMenus.h"
#include "studio/pages/PagesAGenerer.h"
#include "studio/preview/CadreApercu.h"
#include "studio/site/ChargeModeleSite.h"
#include "studio/site/ControlesApparenceSite.h"
#include "studio/site/MarquesApparenceSite.h"
#include "studio/site/PositionsMenus.h"
#include "studio/site/WebSite.h"
#include "studio/site/cModeleSite.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString PasDImage = QStringLiteral("Pas d'image");

// The whole text must be a number once trimmed. QString reads it with '.' as the decimal separator
// whatever the system's language, so "800,5" is refused.
bool estNumerique(const QString& texte)
{
    bool ok = false;
    texte.trimmed().toDouble(&ok);
    return ok;
}

// Colours hold red in the low byte, then green, then blue: 16711680 (0xFF0000) gives red 0, green
// 0 and blue 255.
int32_t rouge(int32_t c) { return c & 0xFF; }
int32_t vert(int32_t c) { return (c >> 8) & 0xFF; }
int32_t bleu(int32_t c) { return (c >> 16) & 0xFF; }

// A menu switched off counts at the position its list shows.
int32_t positionEffective(int32_t stockee, int32_t liste)
{
    return stockee == -1 ? liste : stockee;
}

} // namespace

// Painting and cutting are held as replaceable functions set to their defaults here; when one is
// empty, its step is skipped.
ValidationApparenceSite::ValidationApparenceSite(WebSite& site, MarquesApparenceSite& marques,
                                                 const InfoProjet& projet)
    : PeindreModele(&ValidationApparenceSite::Peindre)
    , DecouperImage(&DecoupeImageModele::Decouper)
    , m_site(site)
    , m_marques(marques)
    , m_projet(projet)
{
}

// Default painter, which unpacks the record into a call whose arguments are told apart by position
// only. The three PNG types agree with the .png names chosen in regenererModele, and the record's
// one flag fills the last four arguments.
void ValidationApparenceSite::Peindre(const PeintureModele& p)
{
    using namespace OrvaneImageLib;
    OvxAllInWonder(p.Modele, p.Masque, TypePng, TypePng, TypePng, p.Ox, p.Oy, p.Dx, p.dy, p.PositionCategories,
                   p.PositionPages, p.Largeur, p.hauteur, p.FondSite, p.Angle, p.BandeCategories, p.BandePages,
                   p.RougeTeinte, p.VertTeinte, p.BleuTeinte, p.RougePage, p.VertPage, p.BleuPage, p.Drapeau,
                   p.Drapeau, p.Drapeau, p.Drapeau);
}

QString ValidationApparenceSite::FichierApercu()
{
    return Chemin::Joindre(ProgramFolder::TempPath(), QStringLiteral("main.html"));
}

QString ValidationApparenceSite::donnees(const QString& nom) const
{
    return Chemin::Resoudre(m_donnees, nom);
}

// A file of the data folder about to be replaced or dropped: its first content since the last
// save is kept in temp for a rollback. A missing file or a name that is a path needs nothing.
void ValidationApparenceSite::proteger(const QString& nom) const
{
    if (nom.isEmpty() || Chemin::ContientSeparateur(nom) || !QFileInfo(donnees(nom)).isFile())
        return;
    FichiersTemporairesObjet::Proteger(donnees(nom), true, false);
}

// A file of the data folder the save is about to write: kept when it exists, marked new when it
// does not, so that a rollback gives back exactly the folder of the last save.
void ValidationApparenceSite::protegerRemplace(const QString& nom) const
{
    FichiersTemporairesObjet::ProtegerRemplacement(donnees(nom));
}

ValidationApparenceSite::Issue ValidationApparenceSite::Valider(ControlesApparenceSite& c)
{
    // Reset before the checks, so a refused validation does not leave the code of the previous
    // one.
    m_code = 0;
    if (!verifier(c))
        return Issue::ResteOuverte;

    // Every helper below turns a bare name into a path through this folder, so it is set before
    // the first of them runs.
    m_donnees = FichiersTemporairesObjet::DossierDonnees();

    // Sizes below 10 become 10, as typing them would store them.
    const auto auMoinsDix = [](QString& boite, int32_t& taille) {
        if (Basic::Val(boite) < 10) {
            boite = QStringLiteral("10");
            taille = 10;
        }
    };
    auMoinsDix(c.TailleMenuCateg, m_site.TailleMenuCategories);
    auMoinsDix(c.TailleMenuDetail, m_site.TailleMenuPages);

    m_site.Separateur = c.Separateur;
    // The placeholder becomes an empty name before the boxes are compared with the stored names;
    // otherwise it would pass for the name of a file.
    for (QString* boite : {&c.LogoSite, &c.ImageFondCateg, &c.ImageFondPages})
        if (*boite == PasDImage)
            boite->clear();

    // Both readings must precede Enregistrer: the database still holds the last saved site, which
    // the comparisons and the marking of pages need as their starting point.
    WebSite ancien;
    ancien.Ouvrir(*m_site.ConSite, false);
    const QVariantList releve = PagesAGenerer::ReleveSite(*m_site.ConSite);

    sauvegarderImages(c, ancien);
    if (m_marques.EchangeFondsMenus)
        echangerFondsMenus();

    m_site.TitreSite = c.TitreSite;

    const int32_t modif = m_site.VerifModif(ancien);
    int32_t code = 0;
    // A change of a menu's own content counts only while the menu is shown, position -1 being a
    // menu switched off. Changes to both menus add up to 3.
    if ((modif & 1) || (m_marques.MenuRubriquesModifie && m_site.PositionMenuCategories != -1))
        code += 1;
    if ((modif & 2) || (m_marques.MenuPagesModifie && m_site.PositionMenuPages != -1))
        code += 2;

    // The two sources of images exclude each other: a site with a model is repainted from it, and
    // only a site without one has its own picture cut, provided automatic generation is ticked.
    if (!m_site.ModeleSite.isEmpty()) {
        m_site.ExportFond = true;
        if (m_site.VerifModifTaille(ancien) == 1)
            regenererModele(c, ancien);
    } else if (!m_site.imgmodele.isEmpty() && c.CheckGenAuto && m_site.VerifModifTaille(ancien) > 0) {
        decouperImageModele(c);
    }

    // Comes after the images are redone, since that step may have renamed or cleared pictures in
    // the record being compared.
    code = m_site.VerifModifBody(code, ancien);
    m_code = code;
    // The style marks are used only when the comparison found nothing: with code 0 and
    // StylesModifies 2, just the page menus are rebuilt.
    genererMenus(code != 0 ? code : m_marques.StylesModifies);
    if (code > 0)
        m_marques.Resultat = 0;

    if (m_site.VerifModifComplete(ancien) == 1)
        m_site.ExportFond = true;

    // The snapshot taken before this save is handed to the marking that follows, which would
    // otherwise have only the new state to go by.
    m_site.Enregistrer();
    // Every page shows the site's frame and menus.
    PagesAGenerer::SiteModifie(*m_site.ConSite, releve);
    FichierTexte::Ecrire(FichierApercu(),
                         CadreApercu::Generer(m_site, m_projet));
    return Issue::Fermee;
}

// Stops at the first entry that fails, with one message, and changes neither the boxes nor the
// site, so the window can stay open as it was.
bool ValidationApparenceSite::verifier(ControlesApparenceSite& c)
{
    if (c.OptionTaille == 2) {
        if (!estNumerique(c.txt_fixe_predef)) {
            MsgBox(QStringLiteral("Veuillez saisir une valeur numérique supérieure à 640 pour la taille de votre site"),
                   vbExclamation);
            return false;
        }
        // The bound is inclusive: 640 passes and 639.5 does not.
        if (c.txt_fixe_predef.trimmed().toDouble() < 640) {
            MsgBox(QStringLiteral("Veuillez saisir une valeur supérieure à 640 pour la taille de votre site"),
                   vbExclamation);
            return false;
        }
    }
    if ((c.TypBouton && m_site.TypBouton.isEmpty()) || (c.TypBoutonDetail && m_site.TypBoutonDetail.isEmpty())) {
        MsgBox(QStringLiteral("Pas de modèle de bouton sélectionné"), vbExclamation, QStringLiteral("Erreur"));
        return false;
    }
    // A size is required only for a ticked menu. An empty box of an unticked one gets through, and
    // Valider then turns it into 10, as its value counts as 0.
    if ((c.TailleMenuDetail.isEmpty() && c.CheckMenuPages) || (c.TailleMenuCateg.isEmpty() && c.CheckMenuCateg)) {
        MsgBox(QStringLiteral("Attention vous n'avez saisi tous les champs. Les tailles des menus doivent être "
                              "remplies."),
               vbExclamation);
        return false;
    }
    if (c.TitreSite.isEmpty()) {
        MsgBox(QStringLiteral("Vous devez saisir un titre"), vbOKOnly, QStringLiteral("Erreur"));
        return false;
    }
    return true;
}

void ValidationApparenceSite::sauvegarderImages(const ControlesApparenceSite& c, const WebSite& ancien)
{
    // A menu background: a newly chosen file replaces the data folder's standard file; a changed
    // name drops the stored one.
    const auto fondMenu = [&](const QString& stocke, const QString& boite, const QString& radical) {
        if (stocke == boite || stocke.isEmpty())
            return;
        // A separator means a file just picked on disk, a bare name one already in the data
        // folder. Picking D:/img/fond.jpg for the categories protects categ_fond.jpg, the name the
        // copy will take.
        if (Chemin::ContientSeparateur(boite)) {
            if (QFileInfo(boite).isFile())
                protegerRemplace(radical + Chemin::ExtensionAvecPoint(boite));
        } else {
            proteger(stocke);
        }
    };
    fondMenu(ancien.ImageFondCateg, c.ImageFondCateg, QStringLiteral("categ_fond"));
    fondMenu(ancien.ImageFondPages, c.ImageFondPages, QStringLiteral("pages_fond"));

    if (ancien.ImageFondSite != c.ImageFondSite && !c.ImageFondSite.isEmpty())
        proteger(ancien.ImageFondSite);

    if (ancien.LogoSite != c.LogoSite && !c.LogoSite.isEmpty())
        proteger(ancien.LogoSite);
    // The logo is copied here instead of being left to the save: D:/img/enseigne.png becomes
    // logo.png, and the record receives that short name. Protection comes before the replacement,
    // while the previous content can still be kept.
    if (!c.LogoSite.isEmpty()) {
        if (Chemin::ContientSeparateur(c.LogoSite)) {
            if (QFileInfo(c.LogoSite).isFile()) {
                const QString logo = QStringLiteral("logo.") + Chemin::Extension(c.LogoSite);
                protegerRemplace(logo);
                FichierTexte::Remplacer(donnees(logo), FichierTexte::LireOctets(c.LogoSite));
                m_site.LogoSite = logo;
            } else {
                m_site.LogoSite = c.LogoSite; // the save finds nothing to copy and stores none
            }
        } else {
            m_site.LogoSite = c.LogoSite;
        }
    }

    // A picked icon is protected under the fixed name favicon.ico, whatever its own name; with a
    // bare or empty name it is the stored icon that is kept.
    if (ancien.iconsite != c.imgiconsite && !ancien.iconsite.isEmpty()) {
        if (Chemin::ContientSeparateur(c.imgiconsite)) {
            if (QFileInfo(c.imgiconsite).isFile())
                protegerRemplace(QStringLiteral("favicon.ico"));
        } else {
            proteger(ancien.iconsite);
        }
    }
}

// The menus exchanged their pictures in memory: each property names the file that now belongs to
// its menu. The two files are read first, then written under the menu's standard names, so that
// one never overwrites the other before it is read.
void ValidationApparenceSite::echangerFondsMenus()
{
    struct Fond
    {
        // Points into the site record, so the second pass can rename the picture without knowing
        // which menu it serves.
        QString* propriete;
        QString radical;
        QByteArray octets;
        QString nom;
    };
    Fond fonds[] = {{&m_site.ImageFondCateg, QStringLiteral("categ_fond"), {}, {}},
                    {&m_site.ImageFondPages, QStringLiteral("pages_fond"), {}, {}}};
    for (Fond& f : fonds) {
        const QString valeur = *f.propriete;
        if (valeur.isEmpty() || Chemin::ContientSeparateur(valeur) || !QFileInfo(donnees(valeur)).isFile())
            continue; // a chosen file is copied by the save; a missing one is skipped
        f.octets = FichierTexte::LireOctets(donnees(valeur));
        // The name takes the menu's radical and the picture's extension: if the category menu now
        // holds pages_fond.jpg, its file becomes categ_fond.jpg.
        f.nom = f.radical + Chemin::ExtensionAvecPoint(valeur);
    }
    for (Fond& f : fonds) {
        // An empty name marks a picture the first pass skipped; its property stays untouched.
        if (f.nom.isEmpty())
            continue;
        protegerRemplace(f.nom);
        FichierTexte::Remplacer(donnees(f.nom), f.octets);
        *f.propriete = f.nom;
    }
    // Lowered once the files are written, so a later validation does not repeat the exchange.
    m_marques.EchangeFondsMenus = false;
}

void ValidationApparenceSite::regenererModele(const ControlesApparenceSite& c, const WebSite& ancien)
{
    cModeleSite modele;
    modele.Ouvrir(*m_site.ConSite, m_site.ModeleSite);
    // A model that is not found is recorded as "-1" and the method ends before any picture name is
    // changed.
    if (modele.NomModeleSite.isEmpty()) {
        m_site.ModeleSite = QStringLiteral("-1");
        return;
    }

    // The last saved pictures are protected first, because the names in the record are replaced or
    // emptied below.
    for (const QString& nom : {ancien.ImageFondCateg, ancien.ImageFondPages, ancien.ImageFondSite, ancien.LogoSite})
        proteger(nom);

    const QString dossier = ProgramFolder::Fichier(QStringLiteral("\\ModSite\\") + modele.NomModeleSite);
    const int32_t categories = positionEffective(m_site.PositionMenuCategories, c.ComboPositionCategories);
    const int32_t pages = positionEffective(m_site.PositionMenuPages, c.ComboPositionPages);
    ChargeModeleSite(modele, dossier + QLatin1Char('/'), QStringLiteral("desc.mod"));

    PeintureModele p;
    p.Modele = Chemin::Resoudre(dossier, QStringLiteral("modele.png"));
    p.Masque = Chemin::Resoudre(dossier, QStringLiteral("modele_mask.png"));
    p.Ox = modele.Ox;
    p.Oy = modele.Oy;
    p.Dx = modele.Dx;
    p.dy = modele.dy;
    p.PositionCategories = categories;
    p.PositionPages = pages;

    // Sets the site's picture name and returns the matching output path together, so the two
    // cannot disagree. An unwanted picture gets an empty name and an empty path, which the
    // protection below skips.
    const auto sortie = [&](bool voulue, QString& propriete, const QString& nom) {
        propriete = voulue ? nom : QString();
        return voulue ? donnees(nom) : QString();
    };
    // Worked out before the call that overwrites ImageFondSite. The background is painted only
    // when both the site and the model have one.
    const bool fondPage = !m_site.ImageFondSite.isEmpty() && m_site.ImageFondSite != PasDImage
        && !modele.ImageFondSite.isEmpty();
    p.FondSite = sortie(fondPage, m_site.ImageFondSite, QStringLiteral("image_fond.png"));
    p.BandeCategories = sortie(!modele.ImageFondCateg.isEmpty(), m_site.ImageFondCateg, QStringLiteral("categ_fond.png"));
    // A menu at position 0 gives its size to the height, at any other position to the width.
    // Categories of 120 at position 1 with pages of 40 at position 0 give a width of 120 and a
    // height of 40. When both fall on the same side, the page menu is applied later and its size
    // stays.
    if (!modele.ImageFondCateg.isEmpty()) {
        if (categories == 0)
            modele.hauteur = m_site.TailleMenuCategories;
        else
            modele.Largeur = m_site.TailleMenuCategories;
    }
    p.BandePages = sortie(!modele.ImageFondPages.isEmpty(), m_site.ImageFondPages, QStringLiteral("pages_fond.png"));
    if (!modele.ImageFondPages.isEmpty()) {
        if (pages == 0)
            modele.hauteur = m_site.TailleMenuPages;
        else
            modele.Largeur = m_site.TailleMenuPages;
    }
    // The corner picture takes the place of the logo and needs both offsets to be at least 1;
    // otherwise the logo name is emptied.
    p.Angle = sortie(modele.Ox >= 1 && modele.Oy >= 1, m_site.LogoSite, QStringLiteral("angle.png"));
    // Copied only now, after both menus have had their say on the dimensions.
    p.Largeur = modele.Largeur;
    p.hauteur = modele.hauteur;

    p.RougeTeinte = rouge(m_site.CouleurPerso);
    p.VertTeinte = vert(m_site.CouleurPerso);
    p.BleuTeinte = bleu(m_site.CouleurPerso);
    p.RougePage = rouge(m_site.CouleurFondSite);
    p.VertPage = vert(m_site.CouleurFondSite);
    p.BleuPage = bleu(m_site.CouleurFondSite);

    if (c.CheckGenAuto) {
        m_site.BackgroundPosition = PositionsMenus::PositionFondPourMenus(categories, pages);
        p.Drapeau = m_site.BackgroundPosition == QLatin1String("right top") ? -1 : 0;
        // Only the file name is passed, since the protection resolves it against the data folder
        // itself.
        for (const QString& nom : {p.FondSite, p.Angle, p.BandeCategories, p.BandePages})
            if (!nom.isEmpty())
                protegerRemplace(Chemin::NomFichier(nom));
        // A painting failure is absorbed here, so the validation goes on to the menus and the
        // save.
        if (PeindreModele)
            Essayer([&] { PeindreModele(p); });
    }
}

void ValidationApparenceSite::decouperImageModele(const ControlesApparenceSite& c)
{
    QString chemin = m_site.imgmodele;
    // A bare name is looked for in the data folder, and if the file is gone the site's pictures
    // are left alone.
    if (!Chemin::ContientSeparateur(chemin)) {
        chemin = donnees(chemin);
        if (!QFileInfo(chemin).isFile())
            return;
    }
    // Preparing names the output files before any is cut, which is what allows them to be
    // protected first.
    const DecoupeModele d = DecoupeImageModele::Preparer(
        m_site, Chemin::Extension(m_site.imgmodele), m_donnees + QLatin1Char('/'), chemin, c.CheckMenuCateg,
        c.CheckMenuPages, c.ComboPositionCategories, c.ComboPositionPages);
    for (const QString& sortie : {d.FondSite, d.Angle, d.BandeCategories, d.BandePages})
        if (!sortie.isEmpty())
            protegerRemplace(Chemin::NomFichier(sortie));
    if (DecouperImage)
        Essayer([&] { DecouperImage(d); });
}

void ValidationApparenceSite::genererMenus(int32_t code)
{
    // Negative codes must stop here as well: -1 has both low bits set and would rebuild the two
    // menus.
    if (code <= 0)
        return;
    // Every page shows the category menu and, but "Autres pages", its page menu.
    if ((code & 1) && m_site.PositionMenuCategories != -1) {
        BoutonsMenus::GenererSite(m_site, QStringLiteral("Categ"));
        PagesAGenerer::MenuDesRubriques(*m_site.ConSite);
    }
    // Tested apart from the category bit, so code 3 rebuilds both menus; if the page menu is
    // switched off, only the category menu is redone.
    if ((code & 2) && m_site.PositionMenuPages != -1) {
        BoutonsMenus::GenererSite(m_site, QStringLiteral("Detail"));
        PagesAGenerer::ToutLeSite(*m_site.ConSite);
    }
}
