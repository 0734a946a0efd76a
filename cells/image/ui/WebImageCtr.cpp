/*
 * Builds and runs the form that edits one web image: its name, picture file, displayed size,
 * caption and link. Initialize fills the size list, Ouvrir loads a WebImage into the controls, and
 * Valider checks the controls and copies them back, returning 0 or a negative code that
 * MessageValidation turns into text. Between those calls many handlers write straight into webimg,
 * so the object is already changed before Valider runs. A picture or linked file picked outside
 * the project is held as a short name plus a full path (cheminimage, CheminGrandeImage); with the
 * path empty, the name is looked up in the project's data folder. ChoisirOption is the one switch
 * between link kinds, used by clicks and by Ouvrir alike.
 */
#include "cells/image/ui/WebImageCtr.h"

#include "cells/DossiersProjet.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/GestionCriteres.h"
#include "cells/NomsObjets.h"
#include "cells/WebParam.h"
#include "cells/image/BibliothequeImages.h"
#include "cells/image/EditeurMap.h"
#include "cells/image/OutilsImage.h"
#include "cells/image/OutilsPaint.h"
#include "cells/image/WebImage.h"
#include "cells/image/ui/frmCreerBouton.h"
#include "cells/image/ui/frmReduireImage.h"
#include "cells/ui/ChampStyle.h"
#include "cells/ui/ChoixPageLigne.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/base/NombreTexte.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "platform/image/OrvaneImageLib.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/PaletteCouleur.h"
#include "platform/ui/Sablier.h"
#include "style/CollectionStyle.h"
#include "webutils/CImageInfo.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Size-list entry for "no imposed size". Valider and ChoisirFormat recognise it by its text, while
// Ouvrir and ImageDisponible count on Initialize having put it at index 0.
const QString Autres = QStringLiteral("Autres...");

// The icon name comes without folder or extension: "ouvrir" loads \bmp\image\ouvrir.png from the
// program folder. The parent owns the button.
QToolButton* boutonImage(QWidget* parent, const char* icone, const QString& bulle)
{
    auto* bouton = new QToolButton(parent);
    bouton->setIcon(QIcon(ProgramFolder::Fichier(QStringLiteral("\\bmp\\image\\") + QLatin1String(icone) + QStringLiteral(".png"))));
    bouton->setToolTip(bulle);
    return bouton;
}

// An empty path is refused first, so the empty result CheminDonnees or fichierImage can give may
// be passed directly. A folder does not count as present.
bool present(const QString& chemin)
{
    return !chemin.isEmpty() && QFileInfo(chemin).isFile();
}

} // namespace

// Controls are created in their initial state first and connected afterwards, so the settings made
// while building run none of the form's handlers for links, pictures or sizes.
WebImageCtr::WebImageCtr(QWidget* parent) : QWidget(parent)
{
    // The fields keep the height their text needs: where the object manager's place for the
    // editor is shorter than the description, the link options and the chosen link's frame,
    // the editor scrolls as a whole.
    auto* exterieur = new QVBoxLayout(this);
    exterieur->setContentsMargins(0, 0, 0, 0);
    auto* defilement = new QScrollArea(this);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // It only holds the editor: the keyboard goes from field to field as it did without it.
    defilement->setFocusPolicy(Qt::NoFocus);
    exterieur->addWidget(defilement);
    auto* contenu = new QWidget(defilement);
    defilement->setWidget(contenu);
    auto* disposition = new QVBoxLayout(contenu);

    // --- Description de l'objet --------------------------------------------------------------
    auto* description = new QGroupBox(QStringLiteral("Description de l'objet"), this);
    auto* grille = new QGridLayout(description);
    grille->addWidget(new QLabel(QStringLiteral("Nom de l'objet"), description), 0, 0);
    identifiantimage = new QLineEdit(description);
    identifiantimage->setMaxLength(100);
    grille->addWidget(identifiantimage, 0, 1, 1, 3);
    grille->addWidget(new QLabel(QStringLiteral("Fichier"), description), 1, 0);
    nomimage = new QLineEdit(description);
    nomimage->setReadOnly(true);
    // A long file name shows its beginning; the tooltip gives it whole.
    connect(nomimage, &QLineEdit::textChanged, nomimage, [this](const QString& nom) {
        nomimage->setCursorPosition(0);
        nomimage->setToolTip(nom);
    });
    ChercherFichier = boutonImage(description, "ouvrir", QStringLiteral("Ouvrir"));
    CmdScan = boutonImage(description, "scanner", QStringLiteral("Scanneriser une image"));
    grille->addWidget(nomimage, 1, 1);
    grille->addWidget(ChercherFichier, 1, 2);
    grille->addWidget(CmdScan, 1, 3);
    grille->addWidget(new QLabel(QStringLiteral("Format prédéfini"), description), 2, 0);
    formatimage = new QComboBox(description);
    CommandBouton = boutonImage(description, "bouton", QStringLiteral("Créer une image bouton"));
    grille->addWidget(formatimage, 2, 1);
    grille->addWidget(CommandBouton, 2, 2);
    grille->addWidget(new QLabel(QStringLiteral("Descriptif"), description), 3, 0);
    descriptifimage = new QLineEdit(description);
    descriptifimage->setMaxLength(100);
    CmdBiblio = boutonImage(description, "bibliotheque", QStringLiteral("Bibliothèque"));
    CmdRetouche = boutonImage(description, "retoucher", QStringLiteral("Retoucher l'image"));
    CmdRetouche->setEnabled(false);
    grille->addWidget(descriptifimage, 3, 1);
    grille->addWidget(CmdBiblio, 3, 2);
    grille->addWidget(CmdRetouche, 3, 3);
    CheckAfficheDescriptif = new QCheckBox(QStringLiteral("Afficher le descriptif"), description);
    StyleDesc = new QLineEdit(description);
    StyleDesc->setReadOnly(true);
    StyleDesc->setAlignment(Qt::AlignCenter);
    cmdStyleDesc = new QPushButton(QStringLiteral("&Style"), description);
    grille->addWidget(CheckAfficheDescriptif, 4, 0);
    grille->addWidget(StyleDesc, 4, 1);
    grille->addWidget(cmdStyleDesc, 4, 2);
    cmdajuster = boutonImage(description, "ajuster", QStringLiteral("Ajuster"));
    cmdvignette = boutonImage(description, "vignette", QStringLiteral("Vignette"));
    grille->addWidget(cmdajuster, 5, 2);
    grille->addWidget(cmdvignette, 5, 3);
    disposition->addWidget(description);

    // --- Lien ----------------------------------------------------------------------------------
    Lien = new QGroupBox(QStringLiteral("Lien"), this);
    auto* options = new QGridLayout(Lien);
    AucunLien = new QRadioButton(QStringLiteral("Aucun"), Lien);
    Agrandilien = new QRadioButton(QStringLiteral("Grande Image"), Lien);
    ObjetLien = new QRadioButton(QStringLiteral("Pages"), Lien);
    TexteLien = new QRadioButton(QStringLiteral("Fichier"), Lien);
    ImgMap = new QRadioButton(QStringLiteral("Découpage d'image"), Lien);
    TexteLien2 = new QRadioButton(QStringLiteral("Adresse"), Lien);
    ChoixLienPrec = new QRadioButton(QStringLiteral("Page préc."), Lien);
    ChoixLienPrec->setToolTip(QStringLiteral("Page précédente"));
    ObjetForum = new QRadioButton(QStringLiteral("Forum"), Lien);
    m_options = new QButtonGroup(this);
    // Three to a row, in reading order: four would not fit the editor's width with their captions.
    int i = 0;
    // Row is i / 3 and column i % 3: ImgMap, at i = 4, lands in row 1, column 1, and ObjetForum,
    // at i = 7, in row 2, column 1. That leaves row 3 free for NewWindow.
    for (QRadioButton* option : {AucunLien, Agrandilien, ObjetLien, TexteLien, ImgMap, TexteLien2, ChoixLienPrec, ObjetForum}) {
        m_options->addButton(option);
        options->addWidget(option, i / 3, i % 3);
        ++i;
        // clicked is emitted for the user's action and not for setChecked, so ChoisirOption can
        // check the button itself without being called again.
        connect(option, &QRadioButton::clicked, this, [this, option] { ChoisirOption(option); });
    }
    NewWindow = new QCheckBox(QStringLiteral("Ouvrir le lien dans une nouvelle fenêtre"), Lien);
    options->addWidget(NewWindow, 3, 0, 1, 3);
    disposition->addWidget(Lien);

    auto* cadres = new QWidget(this);
    auto* pile = new QVBoxLayout(cadres);
    pile->setContentsMargins(0, 0, 0, 0);
    frametexte = new QLabel(QStringLiteral("Choisissez un type de lien ci-dessus (ou aucun) !"), cadres);
    pile->addWidget(frametexte);

    ChoixPage = new ChoixPageLigne(cadres);
    // FrameObjet and the four pointers after it are other names for ChoixPage and its own
    // controls. Clearing listelien here therefore clears the list that ChoixPage works on.
    FrameObjet = ChoixPage;
    typelien = ChoixPage->typelien;
    listelien = ChoixPage->listelien;
    numlien = ChoixPage->numlien;
    ComboLigne = ChoixPage->ComboLigne;
    pile->addWidget(FrameObjet);

    FrameAgran = new QGroupBox(QStringLiteral("Grande Image"), cadres);
    auto* agran = new QGridLayout(FrameAgran);
    imageagrandie = new QLineEdit(FrameAgran);
    imageagrandie->setReadOnly(true);
    GrandeRech = boutonImage(FrameAgran, "ouvrir", QStringLiteral("Ouvrir"));
    CmdRetoucheimgagrandie = boutonImage(FrameAgran, "retoucher", QStringLiteral("Retoucher l'image"));
    agran->addWidget(imageagrandie, 0, 0, 1, 3);
    agran->addWidget(GrandeRech, 0, 3);
    agran->addWidget(CmdRetoucheimgagrandie, 0, 4);
    LabelTaille = new QLabel(QStringLiteral("Taille"), FrameAgran);
    agran->addWidget(LabelTaille, 1, 0);
    const char* tailles[] = {"Réduite", "Normal", "Grande"};
    auto* groupeTailles = new QButtonGroup(FrameAgran);
    for (int t = 0; t < 3; ++t) {
        // The index t is also the size code ReduireAuto hands to the reduction: 0 for "Réduite", 1
        // for "Normal", 2 for "Grande". Reordering the captions would change what is asked for.
        opttaille[t] = new QRadioButton(QString::fromUtf8(tailles[t]), FrameAgran);
        groupeTailles->addButton(opttaille[t], t);
        agran->addWidget(opttaille[t], 1, t + 1);
    }
    opttaille[1]->setChecked(true);
    cmdreduireauto = boutonImage(FrameAgran, "ajuster", QString());
    imgindic = new QLabel(QStringLiteral("!"), FrameAgran);
    labelwarning = new QLabel(QStringLiteral("Attention"), FrameAgran);
    labelwarning->setWordWrap(true);
    labelwarning->setStyleSheet(QStringLiteral("color: red;"));
    agran->addWidget(cmdreduireauto, 1, 4);
    agran->addWidget(imgindic, 2, 0);
    agran->addWidget(labelwarning, 2, 1, 1, 4);
    pile->addWidget(FrameAgran);

    FrameAdresse = new QGroupBox(QStringLiteral("Autre Liaison"), cadres);
    auto* adresse = new QHBoxLayout(FrameAdresse);
    autrelien = new QLineEdit(FrameAdresse);
    RechFile = new QToolButton(FrameAdresse);
    RechFile->setText(QStringLiteral("..."));
    adresse->addWidget(autrelien);
    adresse->addWidget(RechFile);
    pile->addWidget(FrameAdresse);

    FrameMap = new QGroupBox(QStringLiteral("Découpage d'image"), cadres);
    auto* carte = new QGridLayout(FrameMap);
    ListMap = new QListWidget(FrameMap);
    CmdMapAjout = new QPushButton(QStringLiteral("&Ajouter"), FrameMap);
    CmdMapModif = new QPushButton(QStringLiteral("&Modifier"), FrameMap);
    CmdMapSupp = new QPushButton(QStringLiteral("&Supprimer"), FrameMap);
    carte->addWidget(ListMap, 0, 0, 3, 1);
    carte->addWidget(CmdMapAjout, 0, 1);
    carte->addWidget(CmdMapModif, 1, 1);
    carte->addWidget(CmdMapSupp, 2, 1);
    pile->addWidget(FrameMap);

    // The size warning: its sign at the left of its text, the text taking the rest of the row.
    ind1 = new QLabel(cadres);
    // One and a half times the style's small icon: 16 pixels give a 24-pixel sign.
    const int cote = style()->pixelMetric(QStyle::PM_SmallIconSize) * 3 / 2;
    ind1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(cote, cote));
    lind1 = new QLabel(cadres);
    lind1->setWordWrap(true);
    lind1->setStyleSheet(QStringLiteral("color: darkred;"));
    auto* avertissement = new QHBoxLayout;
    avertissement->addWidget(ind1, 0, Qt::AlignTop);
    avertissement->addWidget(lind1, 1);
    pile->addLayout(avertissement);
    disposition->addWidget(cadres);

    // As designed: no link chosen, the link frames disabled and hidden behind the hint.
    AucunLien->setChecked(true);
    for (QGroupBox* cadre : {FrameObjet, FrameAgran, FrameAdresse, FrameMap}) {
        cadre->setEnabled(false);
        cadre->hide();
    }
    cmdreduireauto->hide();
    ind1->hide();
    lind1->hide();

    // toggled also fires when code changes the box, so any unblocked setChecked that changes its
    // state writes LinkWindows. Ouvrir blocks the signal for its reset because of this.
    connect(NewWindow, &QCheckBox::toggled, this, [this](bool coche) {
        if (webimg)
            webimg->LinkWindows = coche;
    });
    // A refilled page list makes the earlier choice void, so the stored page goes back to -1 until
    // ChoisirPage sets another.
    ChoixPage->pagesRemplies = [this] {
        if (webimg)
            webimg->numlienimage = -1;
    };
    // The number passed by the callback is ignored: ChoisirPage starts from the current row,
    // because it needs that row for the page's title as well as its number.
    ChoixPage->pageChoisie = [this](int32_t) { ChoisirPage(listelien->currentRow()); };
    ChoixPage->ligneChoisie = [this](int32_t) { ChoisirLigne(ComboLigne->currentIndex()); };
    connect(RechFile, &QToolButton::clicked, this, [this] { RechercherFichier(); });
    connect(GrandeRech, &QToolButton::clicked, this, [this] { RechercherGrandeImage(); });
    connect(CmdMapAjout, &QPushButton::clicked, this, [this] { MapAjouter(); });
    connect(CmdMapModif, &QPushButton::clicked, this, [this] { MapModifier(); });
    connect(CmdMapSupp, &QPushButton::clicked, this, [this] { MapSupprimer(); });
    connect(ListMap, &QListWidget::itemDoubleClicked, this, [this] { MapModifier(); });
    connect(ChercherFichier, &QToolButton::clicked, this, [this] { ChercherFichierImage(); });
    connect(cmdajuster, &QToolButton::clicked, this, [this] { Ajuster(); });
    connect(cmdvignette, &QToolButton::clicked, this, [this] { Vignette(); });
    connect(cmdreduireauto, &QToolButton::clicked, this, [this] { ReduireAuto(); });
    connect(CmdBiblio, &QToolButton::clicked, this, [this] { Bibliotheque(); });
    connect(CmdRetouche, &QToolButton::clicked, this, [this] { Retoucher(); });
    connect(CmdRetoucheimgagrandie, &QToolButton::clicked, this, [this] { RetoucherGrandeImage(); });
    connect(CmdScan, &QToolButton::clicked, this, [this] { Scanner(); });
    connect(CheckAfficheDescriptif, &QCheckBox::clicked, this, [this] { ChangerAfficheDescriptif(); });
    connect(cmdStyleDesc, &QPushButton::clicked, this, [this] { ChoisirStyleDescriptif(); });
    connect(CommandBouton, &QToolButton::clicked, this, [this] { CreerBouton(); });
    // activated comes from the user's choice alone, not from setCurrentIndex. That is what lets
    // m_tailleChoisie tell a chosen size from one set by code, and why code that sets an index
    // calls ChoisirFormat itself.
    connect(formatimage, &QComboBox::activated, this, [this](int index) {
        m_tailleChoisie = true;
        ChoisirFormat(index);
    });
    // textEdited fires for typing and not for setText, so loading an image in Ouvrir does not mark
    // the work as modified.
    connect(identifiantimage, &QLineEdit::textEdited, this, [this] {
        if (webimg)
            webimg->Modif = true;
        MarquerModifie();
    });
    connect(descriptifimage, &QLineEdit::textEdited, this, [this] { MarquerModifie(); });

    // The reduction and button dialogs are reached through callables. Each call builds its dialog
    // for that call alone and returns the path of the picture made; callers read an empty string
    // as "nothing to take".
    ouvrirVignette = [this](const QString& source, Connexion* con, int32_t page, int32_t numero, int32_t pourcent) {
        frmReduireImage dialogue(this);
        return dialogue.Ouvrir(source, con, page, numero, pourcent);
    };
    ouvrirBouton = [this](Connexion* con, int32_t numero) {
        frmCreerBouton dialogue(this);
        return dialogue.Ouvrir(con, numero);
    };
}

WebImageCtr::~WebImageCtr() = default;

// The text for a code returned by Valider. 0 and unknown codes give an empty string.
QString WebImageCtr::MessageValidation(int16_t code)
{
    switch (code) {
    case -2:
        return QStringLiteral("Le nom de l'objet ne doit pas être vide");
    case -3:
        return QStringLiteral("Image manquante");
    case -4:
        return QStringLiteral("Type de lien manquant");
    case -5:
        return QStringLiteral("Fichier lié manquant");
    case -6:
        return QStringLiteral("Adresse manquante");
    case -7:
        return QStringLiteral("Grande image manquante");
    default:
        return QString();
    }
}

QString WebImageCtr::CheminDonnees(const QString& nom) const
{
    return DossiersProjet::FichierDonnees(nom);
}

// A value of 1 in m_modifie is kept; any other value becomes 0.
void WebImageCtr::MarquerModifie()
{
    if (m_modifie != 1)
        m_modifie = 0;
}

// Common last step after a new picture has been taken from a file, the library, the scanner or the
// button dialog. It opens the tools and the link group that Ouvrir keeps closed for an image
// without a picture.
void WebImageCtr::ImageDisponible()
{
    // A new picture shows at its own size: the size of the one it replaces would stretch it,
    // unless the user chose one in this edit.
    if (!m_tailleChoisie && formatimage->currentIndex() != 0) {
        // Setting the index does not run the size handler, so ChoisirFormat is called as well;
        // without it ImgMap would stay disabled from the former fixed size.
        formatimage->setCurrentIndex(0);
        ChoisirFormat(0);
    }
    CmdRetouche->setEnabled(true);
    cmdvignette->setEnabled(true);
    cmdajuster->setEnabled(true);
    Lien->show();
    // The hint stands in the link frames' place: a frame shown there covers it.
    bool cadreMontre = false;
    // isHidden reads the frame's own state. isVisible would also answer false whenever a parent is
    // not on screen, and the hint would then appear together with a frame.
    for (QGroupBox* cadre : {FrameObjet, FrameAgran, FrameAdresse, FrameMap})
        cadreMontre = cadreMontre || !cadre->isHidden();
    frametexte->setVisible(!cadreMontre);
}

// --- Protocol ----------------------------------------------------------------------------------

void WebImageCtr::OffrirFenetresInstallees()
{
    // The library and the area editor are optional: Courant gives null when none is installed, and
    // the buttons that need them are then disabled.
    CmdBiblio->setEnabled(BibliothequeImages::Courant() != nullptr);
    for (QPushButton* bouton : {CmdMapAjout, CmdMapModif, CmdMapSupp})
        bouton->setEnabled(EditeurMap::Courant() != nullptr);
}

// Rebuilds the size list with Autres first. Sizes that entreeTaille added for earlier images
// disappear here.
void WebImageCtr::Initialize(Connexion* con, int32_t numpage, Tessera*)
{
    (void)con;
    NumPageCourante = numpage;
    formatimage->clear();
    formatimage->addItem(Autres);
    WebParam param;
    param.ChargeTabFormatImage();
    for (const WebFormatImage& format : param.TabWebFormatImage)
        formatimage->addItem(QStringLiteral("%1 - %2").arg(format.Largeur).arg(format.Hauteur));
    formatimage->setCurrentIndex(0);
}

// Loads an image into the form. The pointer is kept for the handlers and dereferenced at once, so
// it must not be null. Shared state is reset first, then the picture and size are shown, and the
// link comes last because choosing a size may drop a map link.
void WebImageCtr::Ouvrir(WebImage* image, ValidationTessera*)
{
    webimg = image;
    webimg->Modif = true;
    m_mustGen = false;
    // While this is true, ChoisirOption only checks the button for an address link. It is cleared
    // at the end of this method.
    EnChargement = true;
    // True means a reduction starts from the image's own picture. Vignette turns it off once a
    // large picture exists to start from.
    SourceOrigine = true;
    m_tailleChoisie = false;

    for (QWidget* controle : {static_cast<QWidget*>(LabelTaille), static_cast<QWidget*>(labelwarning),
                              static_cast<QWidget*>(cmdreduireauto), static_cast<QWidget*>(imgindic),
                              static_cast<QWidget*>(ind1), static_cast<QWidget*>(lind1)})
        controle->hide();
    for (QRadioButton* option : opttaille)
        option->setEnabled(false);
    {
        // Without the blocker, unchecking a box left checked by the previous image would write
        // false into this image's LinkWindows before it is read further down.
        const QSignalBlocker bloque(NewWindow);
        NewWindow->setChecked(false);
    }
    NewWindow->setEnabled(false);
    numlien->clear();

    identifiantimage->setText(webimg->identifiantimage);
    nomimage->setText(webimg->nomimage);
    const bool avecImage = !webimg->nomimage.isEmpty();
    CmdRetouche->setEnabled(avecImage);
    cmdvignette->setEnabled(avecImage);
    cmdajuster->setEnabled(avecImage);
    // A link can be set only once there is a picture; ImageDisponible shows the group when one
    // arrives.
    Lien->setVisible(avecImage);
    frametexte->setVisible(avecImage);

    autrelien->clear();
    descriptifimage->setText(webimg->descriptifimage);

    int format = 0;
    if (webimg->largeurimage != 0 || webimg->hauteurimage != 0) {
        // A size outside the list (the picture's own, after a reduction) shows as an entry of its own.
        format = entreeTaille(webimg->largeurimage, webimg->hauteurimage);
    }
    formatimage->setCurrentIndex(format);
    // A fixed size goes through ChoisirFormat, which disables ImgMap. Entry 0 enables it directly,
    // which avoids marking the work as modified.
    if (format != 0)
        ChoisirFormat(format);
    else
        ImgMap->setEnabled(true);

    ObjetForum->setEnabled(false);
    NewWindow->setChecked(webimg->LinkWindows);
    CheckAfficheDescriptif->setChecked(webimg->AfficheDescriptif);
    StyleDesc->setEnabled(webimg->AfficheDescriptif);
    cmdStyleDesc->setEnabled(webimg->AfficheDescriptif);
    AfficherStyleDescriptif();

    // Read after the size has been applied: for a 640 by 480 image stored with "map",
    // ChoisirFormat has just emptied autrelien, so the image opens with no link.
    const QString kind = webimg->autrelien;
    // numlienimage is tested before the text kind: 0 or more is a page, -2 is the previous page,
    // and with -1 autrelien tells the kind.
    if (webimg->numlienimage >= 0) {
        // Copied before ChoisirOption, which fills the page frame, since the pagesRemplies
        // callback writes -1 into the field.
        const int32_t page = webimg->numlienimage;
        ChoisirOption(ObjetLien);
        // The image keeps its page, listed or not.
        ChoixPage->Montrer(webimg->TypeLienimage, page, webimg->numLienLigne);
    } else if (webimg->numlienimage == -2) {
        ChoisirOption(ChoixLienPrec);
    } else if (kind == QLatin1String("agrandie")) {
        ChoisirOption(Agrandilien);
        imageagrandie->setText(webimg->GrandeImage);
        AfficherTailleGrandeImage();
    } else if (kind == QLatin1String("adresse")) {
        // ChoisirOption stops early for this case, so NewWindow keeps the stored LinkWindows
        // instead of being forced to checked. The frame and its field are therefore prepared by
        // hand below.
        ChoisirOption(TexteLien2);
        MontrerCadre(FrameAdresse);
        RechFile->hide();
        autrelien->setReadOnly(false);
        autrelien->setEnabled(true);
        autrelien->setText(webimg->GrandeImage);
        NewWindow->setEnabled(true);
    } else if (kind == QLatin1String("map")) {
        ChoisirOption(ImgMap);
        ColMap = std::make_unique<CollectionMap>();
        ColMap->Ouvrir(webimg->numimage, webimg->ConnexionImage, QString(), false);
        RemplirListMap();
    } else if (kind == QLatin1String("forum")) {
        ChoisirOption(ObjetForum);
    } else if (!kind.isEmpty()) {
        // "file", and any other stored kind shown as a file.
        const QString valeur = kind == QLatin1String("file") ? webimg->GrandeImage : kind;
        // ChoisirOption empties the field and sets the kind to "file", so the text goes in after
        // it. An image stored with the kind "plan.pdf" shows plan.pdf and from then on counts as a
        // file link.
        ChoisirOption(TexteLien);
        autrelien->setText(valeur);
    } else {
        ChoisirOption(AucunLien);
    }
    EnChargement = false;
}

// Checks and copies are interleaved: a negative code stops the work, but the fields handled before
// it are already in webimg. For example, -3 comes after the name has been replaced.
int16_t WebImageCtr::Valider(bool)
{
    webimg->Modifie = webimg->numimage;
    if (identifiantimage->text().isEmpty() || !webimg->Modif)
        return -2;
    // What is stored is the name NomUnique returns, which need not be the text typed; the field on
    // screen is not updated. The image's own number goes along with the request.
    webimg->identifiantimage = NomsObjets::NomUnique(*webimg->ConnexionImage, QStringLiteral("Image"),
                                                     QStringLiteral("numimage"), QStringLiteral("nomimage"),
                                                     identifiantimage->text(), webimg->numimage);
    if (nomimage->text().isEmpty())
        return -3;
    webimg->nomimage = nomimage->text();
    webimg->descriptifimage = descriptifimage->text();
    const QString format = formatimage->currentText();
    if (formatimage->currentIndex() >= 0) {
        if (format == Autres) {
            // 0 by 0 stands for no imposed size; Ouvrir shows it as Autres.
            webimg->largeurimage = 0;
            webimg->hauteurimage = 0;
        } else {
            // Reads back the text built by Initialize and entreeTaille: "640 - 480" splits into
            // 640 and 480. The separator has to be the same in all three places.
            const QStringList taille = format.split(QStringLiteral(" - "));
            webimg->largeurimage = Basic::CInt(QVariant(taille.value(0)));
            webimg->hauteurimage = Basic::CInt(QVariant(taille.value(1)));
        }
    }

    if (AucunLien->isChecked()) {
        // ChoisirOption leaves the old link in webimg when "Aucun" is chosen, so this is where it
        // is really removed.
        webimg->autrelien.clear();
        webimg->IdentifiantLien.clear();
        webimg->TypeLienimage.clear();
        webimg->GrandeImage.clear();
        webimg->numlienimage = -1;
        return 0;
    }
    if (ObjetLien->isChecked()) {
        webimg->TypeLienimage = typelien->currentText();
        // numlien is emptied when the page option is chosen and filled by a page choice, so an
        // empty field means no page yet.
        if (numlien->text().isEmpty())
            return -4;
        // The list holds titles; PageA turns the row into a page number, negative when the row has
        // none.
        const int position = listelien->currentRow();
        if (ChoixPage->PageA(position) < 0)
            return -4;
        webimg->numlienimage = ChoixPage->PageA(position);
    }
    if (TexteLien->isChecked()) {
        if (autrelien->text().isEmpty())
            return -5;
        webimg->numlienimage = -1;
        webimg->autrelien = QStringLiteral("file");
        webimg->GrandeImage = autrelien->text();
    }
    if (TexteLien2->isChecked()) {
        if (autrelien->text().isEmpty())
            return -6;
        webimg->numlienimage = -1;
        webimg->autrelien = QStringLiteral("adresse");
        // The address is stored in its normalised form, so reopening the image may show a text
        // that differs from the one typed.
        webimg->GrandeImage = OutilsImage::NormaliserAdresse(autrelien->text());
    }
    if (Agrandilien->isChecked()) {
        if (imageagrandie->text().isEmpty())
            return -7;
        webimg->autrelien = QStringLiteral("agrandie");
        webimg->numlienimage = -1;
        webimg->GrandeImage = imageagrandie->text();
    }
    // The map link is recognised by the kind ChoisirOption wrote, not by its button. It has no
    // check of its own, so a map without areas is accepted.
    if (webimg->autrelien == QLatin1String("map")) {
        webimg->numlienimage = -1;
        webimg->numLienLigne = -1;
    }
    // The previous-page and forum links also end here: nothing has to be typed for them, and
    // ChoisirOption already stored -2 or "forum" when they were chosen.
    return 0;
}

void WebImageCtr::AfficherStyleDescriptif()
{
    if (webimg)
        ChampStyle::Montrer(StyleDesc, webimg->ConnexionImage, webimg->StyleDescriptif);
}

// --- Link settings -------------------------------------------------------------------------------

void WebImageCtr::MontrerCadre(QGroupBox* montre)
{
    // Shows the given frame and hides and disables the others, so at most one is open; null closes
    // them all.
    for (QGroupBox* cadre : {FrameObjet, FrameAgran, FrameAdresse, FrameMap}) {
        cadre->setVisible(cadre == montre);
        cadre->setEnabled(cadre == montre);
    }
    if (montre)
        montre->raise();
    // With no frame open the hint appears only for "Aucun". The previous-page and forum links also
    // have no frame, but there the choice has been made.
    frametexte->setVisible(montre == nullptr && AucunLien->isChecked());
}

// LinkWindows is written here as well as by the toggled handler, because setChecked emits nothing
// when the box already has that state, and the object could then keep another value.
void WebImageCtr::NouvelleFenetre(bool actif, bool coche)
{
    NewWindow->setEnabled(actif);
    NewWindow->setChecked(coche);
    if (webimg)
        webimg->LinkWindows = coche;
}

// Applies a link kind: checks its button, opens its frame and, for most kinds, writes the kind
// into webimg. Data typed for the link is cleared or disabled here, so a caller that shows stored
// values must set them afterwards, as Ouvrir does.
void WebImageCtr::ChoisirOption(QRadioButton* option)
{
    option->setChecked(true);
    // Opening an address link shows it as stored (Ouvrir fills the frame itself).
    if (!webimg || (option == TexteLien2 && EnChargement))
        return;
    if (option == AucunLien) {
        // The link fields of webimg are left alone: Valider empties them if "Aucun" is still
        // checked at that moment.
        MontrerCadre(nullptr);
        frametexte->show();
        NouvelleFenetre(false, false);
    } else if (option == ObjetLien) {
        MontrerCadre(FrameObjet);
        frametexte->hide();
        // Only enabled, unlike the other kinds, which go through NouvelleFenetre: the box keeps
        // its checked state and so does LinkWindows.
        NewWindow->setEnabled(true);
        RemplirCategories();
        // The frame starts with no category, page or number, so Valider answers -4 until a page is
        // picked or Ouvrir restores one.
        typelien->setCurrentIndex(-1);
        listelien->clear();
        numlien->clear();
    } else if (option == ChoixLienPrec) {
        webimg->autrelien.clear();
        // -2 marks the previous page. The text kind is emptied with it, since the link is told by
        // the number alone.
        webimg->numlienimage = -2;
        MontrerCadre(nullptr);
        frametexte->hide();
        NouvelleFenetre(false, false);
    } else if (option == Agrandilien) {
        MontrerCadre(FrameAgran);
        frametexte->hide();
        NouvelleFenetre(false, false);
    } else if (option == TexteLien) {
        webimg->autrelien = QStringLiteral("file");
        MontrerCadre(FrameAdresse);
        frametexte->hide();
        RechFile->show();
        NouvelleFenetre(false, false);
        autrelien->clear();
        autrelien->setReadOnly(false);
        // The file name cannot be typed: it comes from RechercherFichier, which also records the
        // full path.
        autrelien->setEnabled(false);
    } else if (option == TexteLien2) {
        webimg->autrelien = QStringLiteral("adresse");
        // A path kept from an earlier file or large picture does not belong to an address.
        webimg->CheminGrandeImage.clear();
        MontrerCadre(FrameAdresse);
        frametexte->hide();
        RechFile->hide();
        // A newly chosen address opens in a new window by default. Ouvrir does not pass here, so a
        // stored choice is kept.
        NouvelleFenetre(true, true);
        autrelien->setReadOnly(false);
        autrelien->setEnabled(true);
        autrelien->setFocus();
        autrelien->setCursorPosition(autrelien->selectedText().size());
    } else if (option == ImgMap) {
        webimg->autrelien = QStringLiteral("map");
        webimg->CheminGrandeImage.clear();
        MontrerCadre(FrameMap);
        frametexte->hide();
        NouvelleFenetre(false, false);
        autrelien->setReadOnly(false);
        RechFile->hide();
    } else if (option == ObjetForum) {
        webimg->autrelien = QStringLiteral("forum");
        // No frame belongs to the forum link: the map list of an earlier link goes too.
        MontrerCadre(nullptr);
        frametexte->hide();
        NouvelleFenetre(true, true);
    }
}

void WebImageCtr::RemplirCategories()
{
    // The connection is handed over before the fill, as the image being edited may use another one
    // than the last.
    ChoixPage->SetConnexion(webimg->ConnexionImage);
    ChoixPage->RemplirCategories();
}

void WebImageCtr::RemplirPages(const QString& categorie)
{
    ChoixPage->SetConnexion(webimg->ConnexionImage);
    ChoixPage->RemplirPages(categorie);
    webimg->numlienimage = -1;
}

void WebImageCtr::ChoisirCategorie(int index)
{
    // An index of -1, which a combo box gives when nothing is selected, changes nothing.
    if (index < 0 || !webimg)
        return;
    RemplirPages(typelien->itemText(index));
}

void WebImageCtr::ChoisirPage(int index)
{
    // The number is checked first: a row without a page stops here, before its list item is used
    // below.
    const int32_t page = ChoixPage->PageA(index);
    if (page < 0 || !webimg)
        return;
    // The page must be stored before RemplirListeLignes, which reads it from webimg to know whose
    // lines to list.
    webimg->numlienimage = page;
    webimg->autrelien.clear();
    numlien->setText(listelien->item(index)->text());
    RemplirListeLignes();
}

void WebImageCtr::RemplirListeLignes()
{
    ChoixPage->SetConnexion(webimg->ConnexionImage);
    ChoixPage->RemplirLignes(webimg->numlienimage, webimg->numLienLigne);
}

void WebImageCtr::ChoisirLigne(int index)
{
    if (index < 0 || !webimg)
        return;
    // Each entry carries the line's number as its data, so the position in the list does not
    // matter.
    webimg->numLienLigne = ComboLigne->itemData(index).toInt();
}

void WebImageCtr::RechercherFichier()
{
    try {
        const QString chemin = MessageService::Actif().ChoisirFichierOuvrir(QString(), QStringLiteral("Tous les fichiers (*)"),
                                                                             QString());
        if (chemin.isEmpty())
            return;
        // The name and the path part here: for C:\docs\plan.pdf the field shows plan.pdf, which
        // Valider stores, while CheminGrandeImage keeps the whole path.
        autrelien->setText(Chemin::NomFichier(chemin));
        webimg->autrelien = QStringLiteral("file");
        webimg->CheminGrandeImage = chemin;
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Description(), vbCritical, QStringLiteral("Erreur"));
    }
}

void WebImageCtr::RechercherGrandeImage()
{
    try {
        const QString chemin = MessageService::Actif().ChoisirFichierOuvrir(
            QString(), QStringLiteral("Fichiers image (*.jpg *.jpeg *.gif *.png)"), QString());
        // Set before the test for a cancelled dialog, so the kind becomes "agrandie" even when no
        // file is picked.
        webimg->autrelien = QStringLiteral("agrandie");
        if (chemin.isEmpty())
            return;
        // Called for its refusal, not its result: a file that is no picture raises an Erreur here,
        // before any name or path is stored.
        OrvaneImageLib::TailleFichierImage(chemin);
        imageagrandie->setText(Chemin::NomFichier(chemin));
        webimg->CheminGrandeImage = chemin;
        QApplication::processEvents();
        AfficherTailleGrandeImage();
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Description(), vbCritical, QStringLiteral("Erreur"));
    }
}

void WebImageCtr::AfficherTailleGrandeImage()
{
    // The picked file has priority over the one in the data folder. When neither exists, the
    // method returns and leaves the warning as it was.
    QString fichier;
    if (present(Chemin::Normaliser(webimg->CheminGrandeImage)))
        fichier = Chemin::Normaliser(webimg->CheminGrandeImage);
    else if (present(CheminDonnees(webimg->GrandeImage)))
        fichier = CheminDonnees(webimg->GrandeImage);
    else
        return;
    CImageInfo info;
    info.ReadImageInfo(fichier);
    labelwarning->clear();
    const int largeur = info.Width();
    const int hauteur = info.Height();
    if (largeur > 0 && hauteur > 0) {
        const QString reduire =
            QStringLiteral("Vous pouvez réduire la grande image à une résolution inférieure en cliquant sur ce bouton");
        // The size decides which reductions still make sense, and one side over the limit is
        // enough. 900 by 500 passes 800 and offers "Réduite" and "Normal"; exactly 1024 by 768 is
        // still in that middle group; 700 by 400 offers "Réduite" alone.
        if (largeur > 1024 || hauteur > 768) {
            labelwarning->setText(QStringLiteral("La taille de l'image agrandie est trop importante, veuillez réduire "
                                                 "cette image manuellement ou en cliquant sur ce bouton"));
            for (QRadioButton* option : opttaille)
                option->setEnabled(true);
        } else if (largeur > 800 || hauteur > 600) {
            labelwarning->setText(reduire);
            opttaille[0]->setEnabled(true);
            opttaille[1]->setEnabled(true);
            opttaille[2]->setEnabled(false);
        } else if (largeur > 640 || hauteur > 480) {
            labelwarning->setText(reduire);
            opttaille[0]->setEnabled(true);
            opttaille[1]->setEnabled(false);
            opttaille[2]->setEnabled(false);
        }
    }
    // The text stays empty for a picture of at most 640 by 480 or one whose size could not be
    // read; nothing is then shown.
    if (!labelwarning->text().isEmpty()) {
        labelwarning->show();
        cmdreduireauto->show();
        imgindic->show();
    }
}

// --- Image-map list --------------------------------------------------------------------------------

bool WebImageCtr::PreparerCarte()
{
    // Reloads the areas of this image from the database before a command acts on them. False means
    // there is no picture to draw on, and the caller must stop.
    if (!ColMap)
        ColMap = std::make_unique<CollectionMap>();
    if (nomimage->text().isEmpty())
        return false;
    nomimage->setText(webimg->nomimage);
    ColMap->Ouvrir(webimg->numimage, webimg->ConnexionImage, QString(), false);
    // A picture picked but not yet saved is found by its path; otherwise the file in the data
    // folder is used.
    ColMap->cheminimage = webimg->cheminimage.isEmpty() ? CheminDonnees(nomimage->text()) : webimg->cheminimage;
    return true;
}

void WebImageCtr::RemplirListMap()
{
    // Rows follow the collection's order, which is what lets the commands turn a row into an
    // area's position by adding 1.
    ListMap->clear();
    if (!ColMap)
        return;
    for (const auto& zone : *ColMap)
        ListMap->addItem(zone->Libelle);
}

// The list shows the stored areas in their order: each command reloads them, acts on the
// entry chosen by its position, and shows the stored areas again.
void WebImageCtr::MapAjouter()
{
    // Position 0 opens the editor without selecting an area first, as positions start at 1.
    editerZone(0);
}

void WebImageCtr::MapModifier()
{
    // Row 0 is position 1. With nothing selected the row is -1 and the command does nothing.
    const int position = ListMap->currentRow();
    if (position >= 0)
        editerZone(position + 1);
}

void WebImageCtr::editerZone(int position)
{
    if (!PreparerCarte())
        return;
    if (position > 0)
        ColMap->Selectionner(position);
    // Editer stands on the left so that it runs even when m_mustGen is already true; the other way
    // round, || would skip the editor.
    m_mustGen = ColMap->Editer() || m_mustGen;
    // Loads the areas again, so the list shows what is stored rather than what the editor left in
    // memory.
    ColMap->Ouvrir(webimg->numimage, webimg->ConnexionImage, QString(), false);
    RemplirListMap();
}

void WebImageCtr::MapSupprimer()
{
    const int position = ListMap->currentRow();
    if (position < 0 || !PreparerCarte())
        return;
    ColMap->Selectionner(position + 1);
    // -1 means the position matched no area, in which case MapSelected must not be used.
    if (ColMap->IdMapSelected != -1) {
        // The row is deleted at once, without waiting for Valider. This comes before Remove
        // because the number is read from the selected area.
        webimg->ConnexionImage->Execute(QStringLiteral("Delete from MapImg where NumMap = ?"), {ColMap->MapSelected->NumMap});
        ColMap->Remove(ColMap->IdMapSelected);
        // The selection is emptied so that it does not go on pointing at the area just removed.
        ColMap->IdMapSelected = -1;
        ColMap->MapSelected = nullptr;
        m_mustGen = true;
    }
    RemplirListMap();
}

// --- Picture tools ---------------------------------------------------------------------------------

QString WebImageCtr::fichierImage() const
{
    // The file that stands for the picture now: the picked one if it exists, else the one of the
    // same name in the data folder, else an empty string.
    if (present(Chemin::Normaliser(webimg->cheminimage)))
        return Chemin::Normaliser(webimg->cheminimage);
    if (present(CheminDonnees(webimg->nomimage)))
        return CheminDonnees(webimg->nomimage);
    return QString();
}

void WebImageCtr::VerifTailleImage()
{
    // Sets or clears the size warning. ChercherFichierImage afterwards reads whether lind1 is
    // hidden as the result, so both branches must set it.
    const QString fichier = fichierImage();
    const qint64 taille = fichier.isEmpty() ? 0 : QFileInfo(fichier).size();
    CImageInfo info;
    if (!fichier.isEmpty())
        info.ReadImageInfo(fichier);
    // A picture light in bytes may still be far larger than a screen: its header tells, with
    // the box beyond which the enlarged picture is too large as well.
    const bool tropGrande = info.Width() > 1024 || info.Height() > 768;
    // Either limit is enough: a 1200 by 700 picture of 90,000 bytes is reported for its width, an
    // 800 by 600 one of 250,000 bytes for its weight. No file counts as 0 bytes.
    if (taille > 200000 || tropGrande) {
        lind1->setText(QStringLiteral("La taille de l'image est trop importante, veuillez réduire cette image "
                                      "manuellement ou en cliquant sur le bouton vignette, une image miniature sera "
                                      "créée, ainsi qu'un lien vers l'image initiale"));
        ind1->show();
        lind1->show();
    } else {
        ind1->hide();
        lind1->hide();
    }
}

void WebImageCtr::ChercherFichierImage()
{
    // Takes a new picture, converts a BMP, then checks the size and may offer a reduction. A
    // cancelled dialog still reaches MarquerModifie at the end, whereas an error returns before
    // it.
    const QString chemin = MessageService::Actif().ChoisirFichierOuvrir(
        QString(), QStringLiteral("Fichiers image (*.jpg *.jpeg *.gif *.png *.bmp)"), QString());
    if (!chemin.isEmpty()) {
        try {
            // The file's bytes decide, not its extension: what holds no picture is not taken.
            OrvaneImageLib::TailleFichierImage(chemin);
            // The picked file stays where it is for now: only its path and short name are kept.
            webimg->cheminimage = chemin;
            nomimage->setText(Chemin::NomFichier(chemin));
            webimg->nomimage = nomimage->text();
            ImageDisponible();
            Sablier sablier;
            // A BMP picture is turned into a PNG of the project at once.
            if (present(chemin) && Chemin::Extension(chemin) == QLatin1String("bmp")) {
                // For image 12 the converted picture is img12.png, whatever the BMP was called.
                webimg->nomimage = QStringLiteral("img%1.png").arg(webimg->numimage);
                const QString destination = CheminDonnees(webimg->nomimage);
                // The saved picture of that name comes back if the work is not saved.
                if (!destination.isEmpty())
                    FichiersTemporairesObjet::ProtegerRemplacement(destination);
                OrvaneImageLib::OvxRedimFromFile(chemin, destination, 0, OrvaneImageLib::TypePng, 100);
                nomimage->setText(webimg->nomimage);
                // The picture is now in the data folder, so the outside path has to go:
                // fichierImage would otherwise keep finding the BMP.
                webimg->cheminimage.clear();
            }
            VerifTailleImage();
            // The new picture becomes the starting point of later reductions, even after a
            // thumbnail was made from the former one.
            SourceOrigine = true;
        } catch (const Erreur& erreur) {
            MsgBox(erreur.Description(), vbCritical, QStringLiteral("Erreur"));
            return;
        }
        // Asked after the try block, when the Sablier object created in it no longer exists.
        if (!lind1->isHidden())
            ProposerReduction();
    }
    MarquerModifie();
}

void WebImageCtr::ProposerReduction()
{
    const QString fichier = fichierImage();
    if (fichier.isEmpty())
        return;
    CImageInfo info;
    info.ReadImageInfo(fichier);
    const qint64 octets = QFileInfo(fichier).size();
    QString mesures = NombreTexte::Taille(octets);
    // The dimensions are added when they could be read; otherwise the question gives the file size
    // alone.
    if (info.Width() > 0 && info.Height() > 0)
        mesures = QStringLiteral("%1 × %2 pixels, ").arg(info.Width()).arg(info.Height()) + mesures;
    const QString question = QStringLiteral("L'image choisie est trop grande pour une page web (%1).\r\n"
                                            "Voulez-vous la réduire maintenant ?")
                                 .arg(mesures);
    if (MsgBox(question, vbQuestion | vbYesNo, QStringLiteral("Image trop grande")) != vbYes)
        return;
    // The reduction starts where the picture fits the box of the "Normal" automatic reduction;
    // a picture heavy in bytes only starts at the dialog's own percentage.
    const int32_t pourcent = GestionCriteres::PourcentageReduction(info.Width(), info.Height(), 1, 0, 0);
    // 0 leaves the starting percentage to the dialog. A computed 60 is passed on as 60, while 100,
    // for a picture that already fits, becomes 0.
    const QString reduite = ajusterImage(pourcent < 100 ? pourcent : 0);
    if (reduite.isEmpty())
        return;
    // The page gives the reduced picture its size, so that the browser lays it out at once.
    CImageInfo nouvelle;
    nouvelle.ReadImageInfo(reduite);
    if (nouvelle.Width() > 0 && nouvelle.Height() > 0) {
        // The size set here is not the user's choice, so m_tailleChoisie is left as it is and a
        // later picture can still drop it.
        const int index = entreeTaille(nouvelle.Width(), nouvelle.Height());
        formatimage->setCurrentIndex(index);
        ChoisirFormat(index);
    }
    // Checked again on the reduced file, so the warning goes away if the result is within the
    // limits and stays if it is not.
    VerifTailleImage();
}

int WebImageCtr::entreeTaille(int32_t largeur, int32_t hauteur)
{
    // Returns the index of a size, adding it at the end when missing: 200 by 150 looks for "200 -
    // 150". Asking twice for the same size gives the same entry.
    const QString texte = QStringLiteral("%1 - %2").arg(largeur).arg(hauteur);
    int index = formatimage->findText(texte);
    if (index < 0) {
        formatimage->addItem(texte);
        index = formatimage->count() - 1;
    }
    return index;
}

QString WebImageCtr::copierChoixDansDonnees(const QString& suffixe)
{
    // For image 12 and a picked JPG the name is img12.jpg with no suffix and img12a.jpg with the
    // suffix "a".
    const QString nom = QStringLiteral("img") + QString::number(webimg->numimage) + suffixe + QLatin1Char('.')
                        + Chemin::Extension(webimg->cheminimage);
    const QString choisie = Chemin::Normaliser(webimg->cheminimage);
    // Nothing is copied when the picked file is gone or no data path can be formed; callers find
    // the empty result with present.
    if (!present(choisie) || CheminDonnees(nom).isEmpty())
        return QString();
    // The saved picture of that name comes back if the work is not saved.
    FichiersTemporairesObjet::Copier(choisie, CheminDonnees(nom));
    return CheminDonnees(nom);
}

void WebImageCtr::prendreImage(const QString& chemin)
{
    // An empty cheminimage means the picture is found by name in the data folder, and it stays
    // that way; a path already in use is replaced by the new one.
    if (!webimg->cheminimage.isEmpty())
        webimg->cheminimage = chemin;
    webimg->nomimage = Chemin::NomFichier(chemin);
    nomimage->setText(webimg->nomimage);
}

void WebImageCtr::protegerDonnees(const QString& chemin) const
{
    // Rebuilds the path from the bare file name and compares: they match only for a file directly
    // in the data folder. Files elsewhere are left out of the protection.
    if (!chemin.isEmpty() && CheminDonnees(Chemin::NomFichier(chemin)) == chemin)
        FichiersTemporairesObjet::ProtegerRemplacement(chemin);
}

void WebImageCtr::Ajuster()
{
    // 0 lets the dialog start at its own percentage.
    ajusterImage(0);
}

QString WebImageCtr::ajusterImage(int32_t pourcentDepart)
{
    // Reduces the picture through the dialog and makes the result the image's picture. Returns its
    // path, or an empty string when there is no source, the dialog gives nothing or an error
    // occurs; webimg's picture is then unchanged.
    Sablier sablier;
    try {
        QString source;
        // A picked file is copied into the project before being reduced, so the user's own file is
        // not the one worked on.
        const bool copieDuChoix = SourceOrigine && !webimg->cheminimage.isEmpty();
        if (copieDuChoix) {
            source = copierChoixDansDonnees(QString());
        } else if (SourceOrigine) {
            source = CheminDonnees(webimg->nomimage);
        } else {
            // After a thumbnail was made, the current picture is that thumbnail, and this adjusts
            // it again.
            source = Chemin::Normaliser(webimg->cheminimage);
        }
        if (!present(source))
            return QString();
        // CheminVignette names the file the dialog will write, so a saved picture of that name has
        // to be protected before the dialog opens.
        protegerDonnees(frmReduireImage::CheminVignette(source));
        QString r = ouvrirVignette(source, webimg->ConnexionImage, NumPageCourante, webimg->numimage, pourcentDepart);
        if (r.isEmpty())
            return QString();
        // The copy of a chosen picture was made in the project only to be reduced: the reduced
        // picture takes its place, under the name the save gives the image's picture, so that no
        // second file stays behind.
        if (copieDuChoix && r != source && FichierTexte::CopierSur(r, source)) {
            // Removed only after the copy over the source succeeded. If it failed, r keeps its own
            // name and is taken as it is.
            QFile::remove(r);
            r = source;
        }
        // Comes after the possible change of name, so webimg receives the final file.
        prendreImage(r);
        return r;
    } catch (const Erreur&) {
        SourceOrigine = true;
    }
    return QString();
}

void WebImageCtr::Vignette()
{
    // Makes a small picture and links it to the full one: the result of the dialog becomes the
    // image's picture, the source becomes the large picture, and the link turns to "Grande Image".
    Sablier sablier;
    try {
        QString source;
        if (SourceOrigine && !webimg->cheminimage.isEmpty()) {
            // The suffix gives the large picture a file of its own, such as img12a.jpg, apart from
            // the plain img12 name used for the picture itself.
            source = copierChoixDansDonnees(QStringLiteral("a"));
        } else if (SourceOrigine) {
            source = CheminDonnees(webimg->nomimage);
        } else {
            // A second thumbnail is made from the large picture kept by the first, not from the
            // small one, which would lose more detail.
            source = Chemin::Normaliser(webimg->CheminGrandeImage);
        }
        // Turned off before the dialog and back on if it gives nothing or fails, so that the next
        // try starts from the image's own picture.
        SourceOrigine = false;
        if (present(source))
            protegerDonnees(frmReduireImage::CheminVignette(source));
        const QString r = present(source)
                              ? ouvrirVignette(source, webimg->ConnexionImage, NumPageCourante, webimg->numimage, 0)
                              : QString();
        if (r.isEmpty()) {
            SourceOrigine = true;
            return;
        }
        prendreImage(r);
        imageagrandie->setText(source);
        // Must be set before AfficherTailleGrandeImage, which looks at this path first; it is also
        // the source of the next thumbnail.
        webimg->CheminGrandeImage = source;
        ChoisirOption(Agrandilien);
        VerifTailleImage();
        AfficherTailleGrandeImage();
    } catch (const Erreur&) {
        SourceOrigine = true;
    }
}

void WebImageCtr::ReduireAuto()
{
    try {
        QString nom;
        QString cible;
        if (!webimg->CheminGrandeImage.isEmpty()) {
            // A picked large picture is copied into the project and the copy is reduced: for image
            // 12 and a JPG, file_a_12.jpg. With no path held, the project's own file is reduced in
            // place.
            nom = QStringLiteral("file_a_%1.").arg(webimg->numimage) + Chemin::Extension(webimg->CheminGrandeImage);
            if (present(Chemin::Normaliser(webimg->CheminGrandeImage))) {
                FichiersTemporairesObjet::Copier(Chemin::Normaliser(webimg->CheminGrandeImage), CheminDonnees(nom));
                cible = CheminDonnees(nom);
            }
        } else {
            nom = webimg->GrandeImage;
            cible = CheminDonnees(nom);
            // The file of the last save is kept before it is shrunk in place.
            if (present(cible))
                FichiersTemporairesObjet::Proteger(cible, true, false);
        }
        webimg->GrandeImage = nom;
        imageagrandie->setText(nom);
        // From here on the large picture is the project's file, found by GrandeImage; the old path
        // would lead back to the unreduced one.
        webimg->CheminGrandeImage.clear();
        int code = 1;
        for (int t = 0; t < 3; ++t)
            if (opttaille[t]->isChecked())
                code = t;
        // Only sizes smaller than the one just applied stay available: after code 2, sizes 1 and
        // 0; after 1, size 0; after 0, none, and the reduction button is disabled as well.
        opttaille[2]->setEnabled(false);
        opttaille[1]->setEnabled(code == 2);
        opttaille[0]->setEnabled(code == 1 || code == 2);
        if (present(cible))
            GestionCriteres::ReduireImageAuto(cible, int16_t(code), 1, 1);
        cmdreduireauto->setEnabled(code != 0);
        imgindic->hide();
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Description(), vbCritical, QStringLiteral("Erreur"));
    }
}

void WebImageCtr::Bibliotheque()
{
    // The library folder is a program setting; without it the user is told where to set it and
    // nothing is opened.
    const QString dossier = Settings::GetRegistre(QStringLiteral("repbiblio"));
    if (dossier.isEmpty()) {
        MsgBox(QStringLiteral("Veuillez définir un chemin d'accès pour la bibliothèque d'images à l'aide du menu : \r\n"
                              "Options -> Bibliothèque d'images"),
               vbExclamation);
        return;
    }
    BibliothequeImages* bibliotheque = BibliothequeImages::Courant();
    if (!bibliotheque)
        return;
    // Already a local path with its escapes decoded: a name holding "%20" stays as it is.
    const QString p = bibliotheque->Display(dossier);
    // An empty answer or a bare name without a folder is not a picked picture, and the image stays
    // as it was.
    if (p.isEmpty() || !Chemin::ContientSeparateur(p))
        return;
    webimg->cheminimage = p;
    nomimage->setText(Chemin::NomFichier(p));
    webimg->nomimage = nomimage->text();
    ImageDisponible();
    MarquerModifie();
}

void WebImageCtr::Retoucher()
{
    if (nomimage->text().isEmpty())
        return;
    // The image is saved first because the paint program works on the file in the data folder.
    // Names are read again afterwards, as the save may have changed them.
    webimg->Enregistrer(false, false);
    webimg->Sauvegarder();
    nomimage->setText(webimg->nomimage);
    if (!webimg->GrandeImage.isEmpty())
        imageagrandie->setText(webimg->GrandeImage);
    OutilsPaint* paint = OutilsPaint::Courant();
    // A path still held in cheminimage means the save did not bring the picture under the data
    // folder's name, so there is no project file to open.
    if (!webimg->cheminimage.isEmpty() || !paint)
        return;
    int32_t t_categ = 0;
    int32_t t_pages = 0;
    // The editor writes over the picture: the saved one comes back if the work is not saved.
    protegerDonnees(CheminDonnees(nomimage->text()));
    // The export mark is set when the paint program reports success, not merely because it was
    // opened.
    if (paint->OuvrirOrvanePaint(CheminDonnees(nomimage->text()), 1, webimg->ConnexionImage, false, t_categ, t_pages, -1, -1))
        webimg->MustBeExported = true;
}

void WebImageCtr::RetoucherGrandeImage()
{
    if (imageagrandie->text().isEmpty())
        return;
    OutilsPaint* paint = OutilsPaint::Courant();
    if (!paint)
        return;
    Sablier sablier;
    // Unlike Retoucher, this does not save first: a picked large picture is opened where it lies,
    // and protegerDonnees acts only if that is the data folder.
    const QString chemin = webimg->CheminGrandeImage.isEmpty() ? CheminDonnees(imageagrandie->text())
                                                               : Chemin::Normaliser(webimg->CheminGrandeImage);
    int32_t t_categ = 0;
    int32_t t_pages = 0;
    protegerDonnees(chemin);
    paint->OuvrirOrvanePaint(chemin, 1, webimg->ConnexionImage, false, t_categ, t_pages, -1, -1);
}

void WebImageCtr::Scanner()
{
    OutilsPaint* paint = OutilsPaint::Courant();
    if (!paint)
        return;
    // The scan waits in the program's private folder until the project is saved.
    const QString nom = QStringLiteral("img%1.jpg").arg(webimg->numimage);
    const QString chemin = Chemin::Joindre(ProgramFolder::TempPath(), nom);
    int32_t t_categ = 0;
    int32_t t_pages = 0;
    // Nothing in webimg has been touched yet, so a scan that is given up leaves the former picture
    // in place.
    if (!paint->OuvrirOrvanePaint(chemin, 0, webimg->ConnexionImage, false, t_categ, t_pages, -1, -1))
        return;
    webimg->nomimage = nom;
    webimg->cheminimage = chemin;
    nomimage->setText(nom);
    ImageDisponible();
}

void WebImageCtr::ChangerAfficheDescriptif()
{
    const bool coche = CheckAfficheDescriptif->isChecked();
    cmdStyleDesc->setEnabled(coche);
    StyleDesc->setEnabled(coche);
    webimg->AfficheDescriptif = coche;
    // Unchecking also drops the style (-1), so checking the box again starts without one.
    if (!coche) {
        webimg->StyleDescriptif = -1;
        AfficherStyleDescriptif();
    }
}

void WebImageCtr::ChoisirStyleDescriptif()
{
    CollectionStyle styles;
    // The current style goes in and the number returned is stored as it is, then shown.
    webimg->StyleDescriptif = styles.Ouvrir(webimg->ConnexionImage, webimg->StyleDescriptif, true, true);
    AfficherStyleDescriptif();
}

void WebImageCtr::CreerBouton()
{
    const QString r = ouvrirBouton(webimg->ConnexionImage, webimg->numimage);
    if (r.isEmpty())
        return;
    // The button's file is held by its path like any picked picture, its short name serving for
    // display.
    webimg->cheminimage = r;
    nomimage->setText(Chemin::NomFichier(r));
    webimg->nomimage = nomimage->text();
    ImageDisponible();
}

void WebImageCtr::ChoisirFormat(int index)
{
    // Applies the rule that an image map goes only with a picture shown without an imposed size.
    // Ouvrir and the picture tools call it too, not just the list.
    MarquerModifie();
    // Any other entry, and also an index of -1, counts as a fixed size and goes on to disable the
    // map option.
    if (index >= 0 && formatimage->itemText(index) == Autres) {
        ImgMap->setEnabled(true);
        return;
    }
    if (webimg && webimg->autrelien == QLatin1String("map")) {
        // Choosing "Aucun" does not empty the link fields, so the map kind is removed here first;
        // otherwise "map" would stay in webimg and Ouvrir, which reads the kind just after, would
        // still open a map.
        webimg->CheminGrandeImage.clear();
        webimg->autrelien.clear();
        ChoisirOption(AucunLien);
    }
    ImgMap->setEnabled(false);
}
