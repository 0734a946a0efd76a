// The site pictures of the appearance dialog: the picture check boxes, the pickers, the
// retouching in the image editor, the lock and the automatic pictures, the page background
// options.
#include "studio/ui/site/frm_WebSite.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/image/OutilsPaint.h"
#include "platform/base/Essayer.h"
#include "platform/files/Chemin.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Sablier.h"
#include "studio/pages/ImagesPage.h"
#include "studio/site/WebSite.h"
#include "webutils/CImageInfo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

using Images = ChargementApparenceSite;

// One picture row: its controls and the record's member.
struct RangeeImage {
    const char* caseImage;
    const char* nom;
    const char* recherche;
    const char* retouche; // empty for the icon
    const char* previsu;
    // Gives the shared code direct access to the row's text in the record, whatever the control is
    // called: the icon's box is imgiconsite but its member is iconsite.
    QString WebSite::*propriete;
    bool pasDImage; // unticking writes "Pas d'image" into the member, else empties it
    const char* converti; // the PNG name a picked BMP is written under
};

// The handlers look rows up here by check box, by button or by name box. The pickers further down
// name the same controls and PNG files themselves, so a renamed control or file has to be changed
// in both places.
const RangeeImage Rangees[] = {
    {"CheckLogo", "LogoSite", "CommandLogoRech", "CmdRetoucheLogo", "CommandPrevisuLogo", &WebSite::LogoSite, true,
     "temp_logo.png"},
    {"CheckImageFond", "ImageFondSite", "CommandRechercheImageFond", "CmdRetoucheimgfond", "CommandPrevisuimgfond",
     &WebSite::ImageFondSite, true, "temp_imgfondsite.png"},
    {"CheckImageExtFondsite", "ImageExtFondSite", "CommandRechercheImageExtFondSite", "CmdRetoucheimgextfondsite",
     "CommandPrevisuimgextfondsite", &WebSite::ImageExtFondSite, true, "temp_imgextfondsite.png"},
    {"CheckImgHautMenu", "imghautmenu", "CommandRechercheimghautmenu", "CmdRetoucheimghautmenu",
     "CommandPrevisuimghautmenu", &WebSite::imghautmenu, false, "temp_imghm_site.png"},
    {"CheckImgBasMenu", "imgbasmenu", "CommandRechercheimgbasmenu", "CmdRetoucheimgbasmenu", "CommandPrevisuimgbasmenu",
     &WebSite::imgbasmenu, false, "temp_imgbm_site.png"},
    {"CheckImgFondRubrique", "ImageFondCateg", "CmdRechFondCateg", "CmdRetoucheImageFondCateg",
     "CommandPrevisuImageFondCateg", &WebSite::ImageFondCateg, false, "temp_imgfondcateg.png"},
    {"CheckImgFondPage", "ImageFondPages", "CmdRechFondPages", "CmdRetoucheImageFondPage", "CommandPrevisuImageFondPage",
     &WebSite::ImageFondPages, false, "temp_imgfondpages.png"},
    {"CheckLienPrec", "imgprec", "CommandRechercheimgprec", "CmdRetoucheimgprec", "CommandPrevisuimgprec",
     &WebSite::imgprec, false, "temp_imgprec_site.png"},
    {"CheckLienSuiv", "imgsuiv", "CommandRechercheimgsuiv", "CmdRetoucheimgsuiv", "CommandPrevisuimgsuiv",
     &WebSite::imgsuiv, false, "temp_imgsuiv_site.png"},
    {"CheckIconSite", "imgiconsite", "CommandRechercheimgiconsite", "", "CommandPrevisuiconsite", &WebSite::iconsite,
     true, ""},
};

// Returns the address of a row of the constant table, valid for the whole run of the program, or
// null for a box that belongs to no row.
const RangeeImage* rangeeParCase(const QString& caseImage)
{
    for (const RangeeImage& r : Rangees)
        if (caseImage == QLatin1String(r.caseImage))
            return &r;
    return nullptr;
}

// One search serves both the picker and the retouch button. Give it a real button name: the icon
// row has an empty retouch name, which an empty argument would match.
const RangeeImage* rangeeParBouton(const QString& bouton)
{
    for (const RangeeImage& r : Rangees)
        if (bouton == QLatin1String(r.recherche) || bouton == QLatin1String(r.retouche))
            return &r;
    return nullptr;
}

// A name of the data folder that no file holds yet: radical.ext, then radical_2.ext...
QString nomLibre(const QString& dossier, const QString& radical, const QString& extension)
{
    // Without an extension no dot is added, so the name does not end in one.
    const QString suffixe = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    QString nom = radical + suffixe;
    // With file_tmp_logosite.png and file_tmp_logosite_2.png present, the loop stops at
    // file_tmp_logosite_3.png. The number is always added to the bare radical, so suffixes do not
    // pile up.
    for (int i = 2; QFile::exists(Chemin::Resoudre(dossier, nom)); ++i)
        nom = radical + QLatin1Char('_') + QString::number(i) + suffixe;
    return nom;
}

} // namespace

QString frm_WebSite::choisirFichier(const QString& filtre) const
{
    return MessageService::Actif().ChoisirFichierOuvrir(QStringLiteral("Choisir une image"), filtre, QString());
}

// Ticking only starts the row's picker, which writes the record itself. Unticking drops the
// picture: the row's buttons go off, the box shows "no image" and the record's member is cleared.
void frm_WebSite::CheckImage_Click(const QString& caseImage)
{
    if (Chargement || !SiteEdite)
        return;
    const RangeeImage* r = rangeeParCase(caseImage);
    if (!r)
        return;
    auto* boite = Controle<QAbstractButton>(caseImage);
    // The signal is emitted by hand because click() has no effect on a disabled button. The picker
    // settles the final tick, and a cancelled choice takes it off again if the row has no picture.
    if (boite->isChecked()) {
        // Ticking picks a file, once the dialog is on screen, as the row's search button does
        // (which the untick disabled).
        if (isVisible())
            if (auto* recherche = Controle<QAbstractButton>(QLatin1String(r->recherche)))
                Q_EMIT recherche->clicked(false);
        return;
    }
    QStringList controles{QLatin1String(r->recherche), QLatin1String(r->nom)};
    // The icon row has no retouch button, so its preview button is disabled in that place.
    controles << QLatin1String(*r->retouche ? r->retouche : r->previsu);
    activerLigne(controles, false);
    Controle<QLineEdit>(QLatin1String(r->nom))->setText(Images::PasDImage);
    // The screen shows the same text for each row, but the record does not: a dropped logo is
    // stored as the "no image" text, a dropped previous-page picture as an empty string.
    SiteEdite->*(r->propriete) = r->pasDImage ? Images::PasDImage : QString();
    // Three rows have controls beyond the common ones, and these are switched off with them, since
    // repeating or fixing a picture means nothing once it is gone.
    if (caseImage == QLatin1String("CheckImageFond")) {
        activerLigne({QStringLiteral("LabelRepeat"), QStringLiteral("BackgroundRepeat"), QStringLiteral("BackgroundFixed")},
                     false);
        m_miniatureFond->clear();
    } else if (caseImage == QLatin1String("CheckImgFondRubrique")) {
        activerLigne({QStringLiteral("ImageFondCategRepeat")}, false);
    } else if (caseImage == QLatin1String("CheckImgFondPage")) {
        activerLigne({QStringLiteral("ImageFondPagesRepeat")}, false);
    }
}

// The common picker of the picture rows. A cancelled choice keeps the picture there was;
// with none, the row is dropped. A BMP (extension written exactly "bmp") is converted to PNG
// in the data folder under its row's name, marked as new; any other file keeps its path until
// the record's save copies it in.
void frm_WebSite::choisirImage(QLineEdit* boite, QCheckBox* caseImage, QString& propriete, const QString& nomConverti,
                               bool pourIcone)
{
    const QString fichier = choisirFichier(pourIcone ? FiltreIcones : FiltreImages);
    QAbstractButton* caseBouton = caseImage;
    if (fichier.isEmpty()) {
        // The row still has its picture, so neither the record nor the tick is touched.
        if (Images::ImageDefinie(propriete))
            return;
        {
            // The tick is removed silently and the handler is then called explicitly, so its
            // unticking branch runs at a known moment.
            const QSignalBlocker bloque(caseBouton);
            caseBouton->setChecked(false);
        }
        const bool charge = Chargement;
        // CheckImage_Click does nothing while Chargement is raised, so the flag is lowered for
        // this call and then given back its earlier value. As the box is already unticked, the
        // call cannot open the picker again.
        Chargement = false;
        CheckImage_Click(caseBouton->objectName());
        Chargement = charge;
        boite->setText(Images::PasDImage);
        return;
    }
    // Stays the picked path unless the conversion below returns a new name.
    QString choisi = fichier;
    // The converted file keeps the content it had at the last project save, so that a project
    // left without saving finds the pictures its rows name.
    if (!pourIcone && Chemin::Extension(fichier) == QLatin1String("bmp"))
        Essayer([&] { choisi = ImagesPage::ConvertirEnPng(fichier, nomConverti); });
    // propriete refers to the record's member, so the choice is stored at once, and the box is
    // given the same text.
    propriete = choisi;
    boite->setText(choisi);
    // The check box passed in must belong to a row of the table: the names of the controls to
    // enable come from that row.
    const RangeeImage* r = rangeeParCase(caseBouton->objectName());
    QStringList controles{QLatin1String(r->nom), QLatin1String(r->recherche), QLatin1String(r->previsu)};
    // The same condition as when the dialog opens: without the image editor the retouch button
    // stays off even though the row has a picture.
    if (*r->retouche && OutilsPaint::Courant())
        controles << QLatin1String(r->retouche);
    // The counterpart of unticking, which disables the repeat list of a menu background.
    if (r->nom == QLatin1String("ImageFondCateg"))
        controles << QStringLiteral("ImageFondCategRepeat");
    if (r->nom == QLatin1String("ImageFondPages"))
        controles << QStringLiteral("ImageFondPagesRepeat");
    activerLigne(controles, true);
    // Needed when the picker was opened from the search button with the box unticked: the tick
    // then follows the choice without setting off a handler.
    const QSignalBlocker bloque(caseBouton);
    caseBouton->setChecked(true);
}

// The flag selects the name box, the check box, the member and the PNG name together. All four
// must belong to one row, or the picture would be stored under one row and shown in another; the
// same holds for the pickers below.
void frm_WebSite::CmdRechFond_Click(bool categories)
{
    if (!SiteEdite)
        return;
    choisirImage(Controle<QLineEdit>(categories ? QStringLiteral("ImageFondCateg") : QStringLiteral("ImageFondPages")),
                 Controle<QCheckBox>(categories ? QStringLiteral("CheckImgFondRubrique") : QStringLiteral("CheckImgFondPage")),
                 categories ? SiteEdite->ImageFondCateg : SiteEdite->ImageFondPages,
                 categories ? QStringLiteral("temp_imgfondcateg.png") : QStringLiteral("temp_imgfondpages.png"), false);
}

void frm_WebSite::CommandLogoRech_Click()
{
    if (!SiteEdite)
        return;
    // Kept to tell a new choice from a cancelled one, and to put the old value back if the new
    // file turns out to be no picture. The check applies to a full path only; a bare file name
    // passes without it.
    const QString avant = SiteEdite->LogoSite;
    choisirImage(Controle<QLineEdit>(QStringLiteral("LogoSite")), Controle<QCheckBox>(QStringLiteral("CheckLogo")),
                 SiteEdite->LogoSite, QStringLiteral("temp_logo.png"), false);
    // A file whose size reads 0 is no picture: the row is dropped.
    if (SiteEdite->LogoSite != avant && Chemin::ContientSeparateur(SiteEdite->LogoSite)) {
        CImageInfo entete;
        entete.ReadImageInfo(SiteEdite->LogoSite);
        if (entete.Width() <= 0 || entete.Height() <= 0) {
            auto* caseLogo = Controle<QAbstractButton>(QStringLiteral("CheckLogo"));
            const QSignalBlocker bloque(caseLogo);
            caseLogo->setChecked(false);
            SiteEdite->LogoSite = avant;
            Controle<QLineEdit>(QStringLiteral("LogoSite"))->setText(Images::ImageDefinie(avant) ? avant : Images::PasDImage);
        }
    }
}

void frm_WebSite::CommandRechercheImageFond_Click()
{
    if (!SiteEdite)
        return;
    // Comparing with the former name shows whether a new picture was taken, since the picker
    // returns nothing.
    const QString avant = SiteEdite->ImageFondSite;
    choisirImage(Controle<QLineEdit>(QStringLiteral("ImageFondSite")), Controle<QCheckBox>(QStringLiteral("CheckImageFond")),
                 SiteEdite->ImageFondSite, QStringLiteral("temp_imgfondsite.png"), false);
    if (SiteEdite->ImageFondSite != avant && Images::ImageDefinie(SiteEdite->ImageFondSite)) {
        // The common picker enables only its row's own controls, so the options of the page
        // background are switched on here.
        activerLigne({QStringLiteral("LabelRepeat"), QStringLiteral("BackgroundRepeat"), QStringLiteral("BackgroundFixed")},
                     true);
        if (Chemin::Extension(SiteEdite->ImageFondSite).compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
            afficherMiniatureFond(SiteEdite->ImageFondSite);
    }
}

void frm_WebSite::CommandRechercheImageExtFondSite_Click()
{
    if (SiteEdite)
        choisirImage(Controle<QLineEdit>(QStringLiteral("ImageExtFondSite")),
                     Controle<QCheckBox>(QStringLiteral("CheckImageExtFondsite")), SiteEdite->ImageExtFondSite,
                     QStringLiteral("temp_imgextfondsite.png"), false);
}

void frm_WebSite::CommandRechercheImageBloc_Click(bool haut)
{
    if (SiteEdite)
        choisirImage(Controle<QLineEdit>(haut ? QStringLiteral("imghautmenu") : QStringLiteral("imgbasmenu")),
                     Controle<QCheckBox>(haut ? QStringLiteral("CheckImgHautMenu") : QStringLiteral("CheckImgBasMenu")),
                     haut ? SiteEdite->imghautmenu : SiteEdite->imgbasmenu,
                     haut ? QStringLiteral("temp_imghm_site.png") : QStringLiteral("temp_imgbm_site.png"), false);
}

void frm_WebSite::CommandRechercheLien_Click(bool suivant)
{
    if (SiteEdite)
        choisirImage(Controle<QLineEdit>(suivant ? QStringLiteral("imgsuiv") : QStringLiteral("imgprec")),
                     Controle<QCheckBox>(suivant ? QStringLiteral("CheckLienSuiv") : QStringLiteral("CheckLienPrec")),
                     suivant ? SiteEdite->imgsuiv : SiteEdite->imgprec,
                     suivant ? QStringLiteral("temp_imgsuiv_site.png") : QStringLiteral("temp_imgprec_site.png"), false);
}

void frm_WebSite::CommandRechercheimgiconsite_Click()
{
    // The PNG name is left empty because an icon is not converted: the last argument selects the
    // icon filter and skips the BMP step.
    if (SiteEdite)
        choisirImage(Controle<QLineEdit>(QStringLiteral("imgiconsite")), Controle<QCheckBox>(QStringLiteral("CheckIconSite")),
                     SiteEdite->iconsite, QString(), true);
}

// Goes from the button to its row and from the row to its name box, which is all that retoucher
// needs. A button outside the table does nothing.
void frm_WebSite::CmdRetouche_Click(const QString& bouton)
{
    if (const RangeeImage* r = rangeeParBouton(bouton))
        retoucher(Controle<QLineEdit>(QLatin1String(r->nom)));
}

// The image editor works on a file of the data folder. A picture still named by its full path
// (picked, not yet copied in) is first copied into the data folder under a free name and marked
// as new, so the user's own file is never changed; the row then names the copy.
void frm_WebSite::retoucher(QLineEdit* boite)
{
    // Three things are needed: the image editor, an open record and a defined picture. If one is
    // absent, nothing is copied or opened.
    OutilsPaint* outils = OutilsPaint::Courant();
    if (!outils || !SiteEdite || !Images::ImageDefinie(boite->text()))
        return;
    Sablier sablier;
    const QString donnees = dossierDonnees();
    QString nom = boite->text();
    // The separator tells the two kinds of name apart: "logo.png" is a file of the data folder,
    // while a name with a folder in it is a picture still outside.
    if (!Chemin::ContientSeparateur(nom)) {
        // A picture of the data folder keeps its saved content before the editor rewrites it.
        Essayer([&] { ImagesPage::ProtegerAvantRetouche(Chemin::Joindre(donnees, nom)); });
    } else {
        // With no file at that path there is nothing to copy. The editor is opened on the path
        // itself, and the row keeps its name.
        if (!QFile::exists(nom)) {
            int32_t t = 0, u = 0;
            outils->OuvrirOrvanePaint(nom, 1, SiteEdite->ConSite, false, t, u, -1, -1);
            return;
        }
        // Creates the missing parent folders too, so the data folder exists before the copy is
        // made; a folder already there is no obstacle.
        QDir().mkpath(Chemin::Joindre(donnees, QStringLiteral("temp")));
        // The two menu backgrounds have fixed radicals. The others take theirs from the name box
        // in lower case, so LogoSite gives file_tmp_logosite.
        const QString radical = boite->objectName() == QLatin1String("ImageFondCateg")   ? QStringLiteral("file_tmp_categ")
                                : boite->objectName() == QLatin1String("ImageFondPages") ? QStringLiteral("file_tmp_page")
                                    : QStringLiteral("file_tmp_") + boite->objectName().toLower();
        const QString copie = nomLibre(donnees, radical, Chemin::Extension(nom));
        const QString destination = Chemin::Joindre(donnees, copie);
        // A failed copy ends here, before the box or the record is changed, so both still name the
        // original file.
        if (!FichiersTemporairesObjet::Copier(nom, destination))
            return;
        // Box and record are changed before the editor opens, so both already name the file that
        // it will rewrite.
        boite->setText(copie);
        // Only the name box is known here, so the table is searched by that name to find the
        // record's member.
        for (const RangeeImage& r : Rangees)
            if (boite->objectName() == QLatin1String(r.nom))
                SiteEdite->*(r.propriete) = copie;
        nom = copie;
    }
    int32_t tailleCateg = 0, taillePages = 0;
    // By now nom is a name in the data folder in both cases, so the full path can be built the
    // same way.
    outils->OuvrirOrvanePaint(Chemin::Joindre(donnees, nom), 1, SiteEdite->ConSite, false, tailleCateg, taillePages, -1, -1);
}

void frm_WebSite::Checklockpicture_Click()
{
    if (!SiteEdite)
        return;
    SiteEdite->LockPicture = Controle<QAbstractButton>(QStringLiteral("Checklockpicture"))->isChecked();
    // Locked pictures mean disabled controls, hence the negation. The record is set first and then
    // read back for the switch.
    ActiverImagesSite(!SiteEdite->LockPicture);
}

// Automatic pictures imply the lock. Switching them off does not undo it: the lock's box becomes
// usable but keeps its tick, and the pictures stay locked until it is unticked.
void frm_WebSite::CheckGenAuto_Click()
{
    if (!SiteEdite)
        return;
    SiteEdite->GenAuto = Controle<QAbstractButton>(QStringLiteral("CheckGenAuto"))->isChecked();
    auto* verrou = Controle<QAbstractButton>(QStringLiteral("Checklockpicture"));
    if (SiteEdite->GenAuto) {
        {
            // The tick is set silently and the handler then called once by hand. It reads the box,
            // so the tick has to come first.
            const QSignalBlocker bloque(verrou);
            verrou->setChecked(true);
        }
        Checklockpicture_Click();
    } else {
        verrou->setEnabled(true);
    }
}

// Index 0 is "Oui" and gives "fixed"; any other index, including -1 for no selection, gives
// "scroll". These are the CSS words for a background's attachment.
void frm_WebSite::BackgroundFixed_Click()
{
    if (SiteEdite)
        SiteEdite->BackgroundAttachment = Controle<QComboBox>(QStringLiteral("BackgroundFixed"))->currentIndex() == 0
                                              ? QStringLiteral("fixed")
                                              : QStringLiteral("scroll");
}

// Works like the fixed option: "Oui" at index 0 gives the CSS word "repeat", anything else
// "no-repeat". Changing the order of the list in Preparer would reverse the meaning.
void frm_WebSite::BackgroundRepeat_Click()
{
    if (SiteEdite)
        SiteEdite->BackgroundRepeat = Controle<QComboBox>(QStringLiteral("BackgroundRepeat"))->currentIndex() == 0
                                          ? QStringLiteral("repeat")
                                          : QStringLiteral("no-repeat");
}
