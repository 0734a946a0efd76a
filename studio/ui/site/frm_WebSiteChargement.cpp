// Opening the site appearance dialog and setting its controls from the record.
#include "studio/ui/site/frm_WebSite.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/image/OutilsPaint.h"
#include "platform/db/Connexion.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/image/OrvaneImageLib.h"
#include "studio/site/WebSite.h"
#include "studio/ui/site/ChoixBlocPortail.h"
#include "webutils/CImageInfo.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

// Runs the appearance dialog modally on a site record that is edited in place. Opening it fills
// the fixed lists, then asks the loading map for the state of the controls and applies that state
// with signals blocked. The background thumbnail, the model preview and the menu samples follow,
// in that order, from the same record. Chargement stays raised until this is done, so the handlers
// that test it do nothing meanwhile. The remaining helpers find controls by object name to colour
// them or to switch whole rows on and off.
int32_t frm_WebSite::Ouvrir(WebSite& site)
{
    // Must come before exec(), which blocks until the dialog closes: the record pointer and the
    // controls have to be ready when the first event arrives.
    Preparer(site);
    exec();
    // The record belongs to the caller, so its address is dropped once the dialog is closed.
    // Handlers that test the pointer then return without touching the record.
    SiteEdite = nullptr;
    // Loading set this to -1, so -1 comes back unless something set another result while the
    // dialog ran.
    return Resultat;
}

// Can be called again on the same dialog: the lists are emptied before they are filled, and the
// grid starts afresh, so no entry or cell of an earlier site remains.
void frm_WebSite::Preparer(WebSite& site)
{
    // The order of the items matters because the code works with indexes. "Oui" at index 0 of
    // BackgroundRepeat is written to the record as "repeat", whereas the two menu background lists
    // start with "Non répétée", so there index 0 means not repeated.
    const struct {
        const char* nom;
        QStringList elements;
    } listes[] = {
        {"ComboPositionCategories", {QStringLiteral("Haut"), QStringLiteral("Droite"), QStringLiteral("Gauche")}},
        {"ComboPositionBoutonCateg", {QStringLiteral("Gauche"), QStringLiteral("Centre"), QStringLiteral("Droite")}},
        {"ComboPositionBoutonPages", {QStringLiteral("Gauche"), QStringLiteral("Centre"), QStringLiteral("Droite")}},
        {"ComboPositionPages", {QStringLiteral("Haut"), QStringLiteral("Droite"), QStringLiteral("Gauche")}},
        {"ComboTaille", {QStringLiteral("640"), QStringLiteral("800"), QStringLiteral("1024")}},
        {"BackgroundRepeat", {QStringLiteral("Oui"), QStringLiteral("Non")}},
        {"BackgroundFixed", {QStringLiteral("Oui"), QStringLiteral("Non")}},
        {"ImageFondCategRepeat", {QStringLiteral("Non répétée"), QStringLiteral("Répétée")}},
        {"ImageFondPagesRepeat", {QStringLiteral("Non répétée"), QStringLiteral("Répétée")}},
    };
    for (const auto& l : listes) {
        auto* liste = Controle<QComboBox>(QLatin1String(l.nom));
        // Emptying and refilling a list moves its current index, to -1 and then to 0. Blocked
        // signals keep those passing values from reaching a handler.
        const QSignalBlocker bloque(liste);
        liste->clear();
        liste->addItems(l.elements);
    }
    // The grid and the thumbnail are reset together; the real cell is set during the loading that
    // follows.
    Grille = GrillePositionFond();
    m_miniatureFond->move(0, 0);
    OuvrirSite(site);
}

void frm_WebSite::OuvrirSite(WebSite& site)
{
    // Loading sets the controls without running their handlers: the record changes only by the
    // values the loading map stores.
    Chargement = true;
    // The marks of an earlier opening are cleared here, before anything can set them for this
    // site.
    Resultat = -1;
    MenuRubriquesModifie = false;
    MenuPagesModifie = false;
    StylesModifies = -1;
    EchangeFondsMenus = false;
    // Must be set before the steps below: PositionneImageFond and AfficheStylesMenu both test this
    // pointer, and the second returns at once when it is null.
    SiteEdite = &site;
    // Copied before the loading map gets the record, so this copy holds the record as the caller
    // handed it over. The copy made at the end holds it after loading.
    m_siteOuvert = site;

    const ChargementApparenceSite::Resultat etat = ChargementApparenceSite::Charger(site, dossierDonnees());
    // Has to precede the two tests below, which disable buttons. Applied after them, the map's
    // state could enable a button again whose service is absent.
    appliquer(etat);
    // Controls whose service this program lacks stay disabled: the image editor's button chooser
    // and retouching, and the block chooser.
    if (!OutilsPaint::Courant())
        activerLigne({QStringLiteral("CmdBoutonCateg"), QStringLiteral("CmdBoutondetail"), QStringLiteral("CmdRetoucheLogo"),
                      QStringLiteral("CmdRetoucheimgfond"), QStringLiteral("CmdRetoucheimgextfondsite"),
                      QStringLiteral("CmdRetoucheimghautmenu"), QStringLiteral("CmdRetoucheimgbasmenu"),
                      QStringLiteral("CmdRetoucheImageFondCateg"), QStringLiteral("CmdRetoucheImageFondPage"),
                      QStringLiteral("CmdRetoucheimgprec"), QStringLiteral("CmdRetoucheimgsuiv")},
                     false);
    if (!ChoixBlocPortail::Courant())
        activerLigne({QStringLiteral("CommandBloc")}, false);

    afficherMiniatureFond(etat.miniatureFond);
    int32_t colonne = 0;
    int32_t ligne = 0;
    // Turns the record's position text into a column and a row of the grid; PositionneImageFond
    // then moves the thumbnail to the cell the grid settles on.
    CalculCoordPos(site.BackgroundPosition, colonne, ligne);
    PositionneImageFond(colonne, ligne);

    // A named model picture comes first, a model thumbnail second, and with neither the preview is
    // emptied so that the picture of a previous site does not stay.
    if (!etat.imageModele.isEmpty()) {
        Schema.ChargerImageModele(site);
    } else if (etat.miniatureModele) {
        Schema.ChargeMiniatureModele(site);
        VerifPositionPicture();
    } else {
        Schema.EffacerApercu();
    }

    DessinerApercu();
    // Called while Chargement is still raised. A style box may then change its tick, but its click
    // handler is not run, so opening the dialog does not write "-1" over a style number.
    AfficheStylesMenu();
    Chargement = false;
    // Both snapshots are taken last, so they include what loading changed in the record and in the
    // controls.
    m_siteCharge = site;
    m_controlesCharges = Controles();
}

// Applies one entry per control name. Each part of an entry is optional: an absent part leaves
// that aspect of the control as it was, and a part that does not suit the control's class is
// ignored by the cast.
void frm_WebSite::appliquer(const ChargementApparenceSite::Resultat& etat)
{
    for (auto it = etat.controles.cbegin(); it != etat.controles.cend(); ++it) {
        QWidget* controle = findChild<QWidget*>(it.key());
        // A name in the map without a matching control on this form is passed over.
        if (!controle)
            continue;
        const QSignalBlocker bloque(controle);
        const ChargementApparenceSite::EtatControle& e = it.value();
        // The test asks whether a state was given, not whether it is true: a given false gets
        // through and disables the control.
        if (e.actif)
            controle->setEnabled(*e.actif);
        if (e.coche)
            if (auto* b = qobject_cast<QAbstractButton*>(controle)) {
                // An option button of a group is cleared by choosing another one.
                if (*e.coche || !b->autoExclusive())
                    b->setChecked(*e.coche);
            }
        if (e.texte)
            if (auto* b = qobject_cast<QLineEdit*>(controle))
                b->setText(*e.texte);
        // Needs the list already filled, since an index outside the list leaves nothing selected.
        if (e.index)
            if (auto* l = qobject_cast<QComboBox*>(controle))
                l->setCurrentIndex(*e.index);
        // The slider itself brings the value within its minimum and maximum, so the position shown
        // can differ from the value given.
        if (e.valeur)
            if (auto* s = qobject_cast<QAbstractSlider*>(controle))
                s->setValue(*e.valeur);
        if (e.couleur)
            afficherCouleur(it.key(), *e.couleur);
    }
}

void frm_WebSite::afficherCouleur(const QString& nom, int32_t couleur)
{
    auto* boite = Controle<QLineEdit>(nom);
    if (!boite)
        return;
    // The colour is packed with red in the low byte, then green, then blue. For 0xFF8000 this
    // gives red 0, green 128 and blue 255; -1 gives 255 three times, which is white.
    const QColor c(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
    QPalette palette = boite->palette();
    palette.setColor(QPalette::Base, c);
    palette.setColor(QPalette::Disabled, QPalette::Base, c);
    boite->setPalette(palette);
    boite->setAutoFillBackground(true);
}

QString frm_WebSite::dossierDonnees() const { return FichiersTemporairesObjet::DossierDonnees(); }

void frm_WebSite::afficherMiniatureFond(const QString& fichier)
{
    // Emptied first, so that each early return below, and a file that cannot be read, leaves an
    // empty box and not the previous picture.
    m_miniatureFond->clear();
    if (fichier.isEmpty())
        return;
    const QString extension = Chemin::Extension(fichier);
    QImage image;
    if (extension == QLatin1String("png")) {
        // The PNG is shrunk by the image library to a small JPEG first, as the thumbnail box reads it.
        CImageInfo entete;
        entete.ReadImageInfo(fichier);
        // A PNG of 10 pixels or less in either direction gets no thumbnail. A size read as 0 stops
        // here too, so the percentage is computed from sides of at least 11.
        if (entete.Width() <= 10 || entete.Height() <= 10)
            return;
        const int32_t pourcent = ChargementApparenceSite::PourcentMiniature(entete.Width(), entete.Height(),
                                                                            ChargementApparenceSite::CoteMiniature);
        const QString temporaire = Chemin::Joindre(ProgramFolder::TempPath(), QStringLiteral("ovx_file_temp.jpg"));
        OrvaneImageLib::OvxRedimFromFile(fichier, temporaire, OrvaneImageLib::TypePng, OrvaneImageLib::TypeJpeg, pourcent);
        // The presence of the output file is the only sign of success looked at here.
        if (!QFile::exists(temporaire))
            return;
        // The image is read fully into memory, so the temporary file can be deleted straight away.
        image.load(temporaire);
        QFile::remove(temporaire);
    } else {
        image.load(fichier);
    }
    if (!image.isNull())
        m_miniatureFond->setPixmap(QPixmap::fromImage(image));
}

void frm_WebSite::CalculCoordPos(const QString& position, int32_t& colonne, int32_t& ligne) const
{
    GrillePositionFond::CalculCoordPos(position, colonne, ligne);
}

// Used by the picture lock. A row whose box is unticked is left alone: unticking disabled its
// search and retouch buttons, and releasing the lock must not bring them back.
void frm_WebSite::ActiverImagesSite(bool actif)
{
    const struct {
        const char* caseImage;
        const char* nom;
        const char* recherche;
        const char* retouche;
    } rangees[] = {
        {"CheckImgFondRubrique", "ImageFondCateg", "CmdRechFondCateg", "CmdRetoucheImageFondCateg"},
        {"CheckImgFondPage", "ImageFondPages", "CmdRechFondPages", "CmdRetoucheImageFondPage"},
        {"CheckLogo", "LogoSite", "CommandLogoRech", "CmdRetoucheLogo"},
        {"CheckImageFond", "ImageFondSite", "CommandRechercheImageFond", "CmdRetoucheimgfond"},
        {"CheckImageExtFondsite", "ImageExtFondSite", "CommandRechercheImageExtFondSite", "CmdRetoucheimgextfondsite"},
    };
    for (const auto& r : rangees)
        if (Controle<QAbstractButton>(QLatin1String(r.caseImage))->isChecked())
            activerLigne({QLatin1String(r.caseImage), QLatin1String(r.nom), QLatin1String(r.recherche),
                          QLatin1String(r.retouche)},
                         actif);
    activerLigne({QStringLiteral("BackgroundRepeat"), QStringLiteral("BackgroundFixed")}, actif);
}

// Groups 0 and 1 are the category and page menu backgrounds, 2 the site background picture and 3
// the logo; other numbers do nothing. Enabling group 2 or 3 reads the record, so a site must be
// open.
void frm_WebSite::ActiverGroupeFond(int32_t groupe, bool actif)
{
    switch (groupe) {
    case 0:
        activerLigne({QStringLiteral("Labelcouleurfondcateg"), QStringLiteral("TextCouleurCateg"),
                      QStringLiteral("CommandPaletteCateg"), QStringLiteral("CheckImgFondRubrique"),
                      QStringLiteral("Labelimagefondcateg"), QStringLiteral("CmdRetoucheImageFondCateg"),
                      QStringLiteral("CmdRechFondCateg")},
                     actif);
        break;
    case 1:
        activerLigne({QStringLiteral("Labelcouleurfondpages"), QStringLiteral("TextCouleurDetail"),
                      QStringLiteral("CommandPaletteDetail"), QStringLiteral("CheckImgFondPage"),
                      QStringLiteral("Labelimagefondpage"), QStringLiteral("CmdRetoucheImageFondPage"),
                      QStringLiteral("CmdRechFondPages")},
                     actif);
        break;
    case 2:
        // Disabling always goes through, while enabling needs a defined picture. With actif true
        // and no picture, the three controls keep their present state.
        if (!actif || ChargementApparenceSite::ImageDefinie(SiteEdite->ImageFondSite))
            activerLigne({QStringLiteral("CmdRetoucheimgfond"), QStringLiteral("CheckImageFond"),
                          QStringLiteral("CommandRechercheImageFond")},
                         actif);
        break;
    case 3:
        if (!actif || ChargementApparenceSite::ImageDefinie(SiteEdite->LogoSite))
            activerLigne({QStringLiteral("CheckLogo"), QStringLiteral("CmdRetoucheLogo"), QStringLiteral("CommandLogoRech")},
                         actif);
        else
            SiteEdite->LogoSite = ChargementApparenceSite::PasDImage;
        // Asking for the logo row without a defined logo brings the record's value to the one "no
        // image" text, whatever undefined value it held.
        break;
    default:
        break;
    }
}

// A name that matches no control is skipped silently, so a misspelled name shows up only as a
// control that does not change.
void frm_WebSite::activerLigne(const QStringList& noms, bool actif)
{
    for (const QString& nom : noms)
        if (QWidget* controle = findChild<QWidget*>(nom))
            controle->setEnabled(actif);
}
