// The graphic wizard's window: its controls, its opening and the modes it shows.
#include "studio/ui/site/frmAssistantGraphique.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/QuestionAnnulation.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/site/WebSite.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
[[maybe_unused]] const bool frmAssistantGraphiqueDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmAssistantGraphique"), [] { return new frmAssistantGraphique; });

// Backslash path below the program folder; ProgramFolder::Fichier turns it into the file to load.
const QString kDossierImages = QStringLiteral("\\assistantgraphique\\");

// A picture that cannot be loaded gives a null pixmap, not an error: labels stay blank, and the OK
// button has its own fallback size.
QPixmap image(const QString& nom)
{
    return QPixmap(ProgramFolder::Fichier(kDossierImages + nom));
}

// Read-only unless told otherwise; the two cut-point boxes are the ones created with `lecture`
// false.
QLineEdit* champ(const char* nom, QWidget* parent, bool lecture = true)
{
    auto* c = new QLineEdit(parent);
    c->setObjectName(QLatin1String(nom));
    c->setReadOnly(lecture);
    return c;
}

QLabel* etiquette(const QString& texte, QWidget* parent)
{
    auto* l = new QLabel(texte, parent);
    l->setWordWrap(false);
    return l;
}

// A QLabel has no clicked signal, so the window filters the label's events and recognises it in
// eventFilter by its pointer.
QLabel* imageCliquable(const char* nom, QWidget* parent, QObject* filtre)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(filtre);
    return l;
}

// A control keeps its place in the layout while hidden, so the window never moves.
void garderPlace(QWidget* w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

} // namespace

// The signals are connected at the end, once the controls exist and the starting pictures are
// drawn. The work on a site begins later, in Charger; until then m_travail and m_site are unset
// and the handlers shown here check for that.
frmAssistantGraphique::frmAssistantGraphique(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmAssistantGraphique"), this);
    setWindowTitle(QStringLiteral("Assistant graphique"));
    // Without tracking, Qt sends moves only while a mouse button is held, and eventFilter would
    // miss the pointer crossing the background.
    setMouseTracking(true);
    // The window filters itself too, so that its own background moves pass through the same
    // eventFilter as those of the pictures and the frame.
    installEventFilter(this);

    auto* colonneModes = new QVBoxLayout;
    pic_modele = imageCliquable("pic_modele", this, this);
    pic_perso = imageCliquable("pic_perso", this, this);
    pict_aucun = imageCliquable("pict_aucun", this, this);
    pic_modele->setToolTip(QStringLiteral("Modèle de site prédéfini"));
    pic_perso->setToolTip(QStringLiteral("Modèle personnalisé"));
    pict_aucun->setToolTip(QStringLiteral("Aucun modèle"));
    for (QLabel* l : {pic_modele, pic_perso, pict_aucun})
        colonneModes->addWidget(l);
    colonneModes->addStretch(1);

    // The two panels and the no-model picture share one place.
    auto* zone = new QWidget(this);
    zone->setObjectName(QStringLiteral("ZoneModes"));
    auto* pile = new QGridLayout(zone);
    pile->setContentsMargins(0, 0, 0, 0);
    // The three widgets sit in the same grid cell; AfficherMode shows one and hides the other two.
    pile->addWidget(construirePredefini(), 0, 0);
    pile->addWidget(construireImageModele(), 0, 0);
    img_nothing = new QLabel(zone);
    img_nothing->setObjectName(QStringLiteral("img_nothing"));
    img_nothing->setPixmap(image(QStringLiteral("aucun_modele.png")));
    img_nothing->setAlignment(Qt::AlignCenter);
    pile->addWidget(img_nothing, 0, 0, Qt::AlignCenter);
    // The hidden ones keep their room: the window has one size whatever it shows.
    for (QWidget* w : {static_cast<QWidget*>(Framepredefini), static_cast<QWidget*>(Frameimagemodele),
                       static_cast<QWidget*>(img_nothing)})
        garderPlace(w);

    CommandValider = new QToolButton(this);
    CommandValider->setObjectName(QStringLiteral("CommandValider"));
    const QPixmap valider = image(QStringLiteral("valider.png"));
    CommandValider->setIcon(valider);
    // Without its picture the button would have an icon size of nothing, so 96 by 36 keeps room
    // for it.
    CommandValider->setIconSize(valider.isNull() ? QSize(96, 36) : valider.size());
    CommandValider->setAutoRaise(true);
    CommandValider->setToolTip(QStringLiteral("Valider"));
    CommandValider->setCursor(Qt::PointingHandCursor);

    auto* corps = new QHBoxLayout;
    corps->addLayout(colonneModes);
    corps->addWidget(zone);
    auto* pied = new QHBoxLayout;
    pied->addStretch(1);
    pied->addWidget(CommandValider);
    auto* page = new QVBoxLayout(this);
    page->addLayout(corps);
    page->addLayout(pied);
    // The window follows its layout's size hint and cannot be resized by the user, which works
    // with garderPlace to keep one size in the three modes.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The formula gives the resting picture of each button: 2 for index 0 and 5 for index 1, as
    // numbered in FichierImageBouton.
    for (int i = 0; i < 2; ++i)
        dessinerBouton(i, 3 * i + 2);
    // Until a site is loaded the window shows the no-model mode.
    dessinerModes(4, 2, 5);
    // img_nothing is left visible, in line with the mode pictures just drawn.
    Framepredefini->hide();
    Frameimagemodele->hide();
    labelwarning->hide();

    // Each keystroke restarts the single shot, so TicPointCoupe runs once, 800 ms after the last
    // change: typing "120" quickly gives one recalculation and not three.
    TimerPointcoupe.setSingleShot(true);
    TimerPointcoupe.setInterval(800);
    connect(&TimerPointcoupe, &QTimer::timeout, this, [this] {
        if (m_travail)
            m_travail->TicPointCoupe();
    });
    // Only what the user types restarts the cut-point timer.
    for (QLineEdit* c : {x, y})
        connect(c, &QLineEdit::textEdited, this, [this] {
            // Typing that arrives while the window is loading, when DetecterMode lets events
            // through, must not start a calculation.
            if (!Occupe)
                TimerPointcoupe.start();
        });
    // This signal also fires when code changes the index, which is why the lists are filled with
    // m_remplissage raised.
    connect(ComboPositionCategories, &QComboBox::currentIndexChanged, this,
            [this] { ComboPositionCategories_Click(); });
    connect(ComboPositionPages, &QComboBox::currentIndexChanged, this, [this] { ComboPositionPages_Click(); });
    // clicked is not emitted by setChecked, so AfficherMode has to call Option1_Click itself after
    // checking a button.
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    // activated comes from the user's choice alone, so filling this list or setting its index in
    // code does not run the handler.
    connect(ComboTaille, &QComboBox::activated, this, [this] { ComboTaille_Click(); });
    connect(CmdBoutonCateg, &QPushButton::clicked, this, [this] { CmdBouton_Click(true); });
    connect(CmdBoutonPages, &QPushButton::clicked, this, [this] { CmdBouton_Click(false); });
    connect(cmdimgmodele, &QPushButton::clicked, this, [this] { cmdimgmodele_Click(); });
    connect(cmdsitegraphic, &QPushButton::clicked, this, [this] { cmdsitegraphic_Click(); });
    connect(cmd_searchmodele, &QPushButton::clicked, this, [this] { cmd_searchmodele_Click(); });
    connect(CommandValider, &QToolButton::clicked, this, [this] { CommandValider_Click(); });
}

frmAssistantGraphique::~frmAssistantGraphique() = default;

// Builds the panel of mode 0 and returns it for the shared grid cell. Its controls are kept in
// members, which AfficherMode fills from the site; the blue button here is index 1, the one of the
// picture panel index 0.
QWidget* frmAssistantGraphique::construirePredefini()
{
    Framepredefini = new QFrame(this);
    Framepredefini->setObjectName(QStringLiteral("Framepredefini"));
    Framepredefini->setFrameShape(QFrame::StyledPanel);
    // The frame covers the window's background, so it needs its own tracking and filter for moves
    // over it to count as background moves.
    Framepredefini->setMouseTracking(true);
    Framepredefini->installEventFilter(this);
    auto* f = Framepredefini;

    auto* titre = new QLabel(QStringLiteral("Personnalisez le modèle de votre site"), f);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);

    PictureAssistant[1] = imageCliquable("PictureAssistant_1", f, this);
    PictureAssistant[1]->setToolTip(QStringLiteral("Choisir un modèle de site et un thème"));
    auto* invite = new QLabel(QStringLiteral("Choisissez un modèle de site en cliquant sur le bouton bleu"), f);
    auto* choix = new QHBoxLayout;
    choix->addWidget(PictureAssistant[1]);
    choix->addWidget(invite, 1);

    nommodele = champ("nommodele", f);
    nomtheme = champ("nomtheme", f);
    ComboPositionCategories = new QComboBox(f);
    ComboPositionCategories->setObjectName(QStringLiteral("ComboPositionCategories"));
    ComboPositionPages = new QComboBox(f);
    ComboPositionPages->setObjectName(QStringLiteral("ComboPositionPages"));
    auto* grille = new QGridLayout;
    grille->addWidget(etiquette(QStringLiteral("Modèle sélectionné"), f), 0, 0);
    grille->addWidget(nommodele, 0, 1);
    grille->addWidget(etiquette(QStringLiteral("Thème sélectionné"), f), 1, 0);
    grille->addWidget(nomtheme, 1, 1);
    grille->addWidget(etiquette(QStringLiteral("Position du menu des rubriques"), f), 2, 0);
    grille->addWidget(ComboPositionCategories, 2, 1, Qt::AlignLeft);
    grille->addWidget(etiquette(QStringLiteral("Position du menu des pages"), f), 3, 0);
    grille->addWidget(ComboPositionPages, 3, 1, Qt::AlignLeft);
    grille->setColumnStretch(1, 1);
    nommodele->setMinimumWidth(260);

    auto* largeurSite = new QGroupBox(QStringLiteral("Largeur du site"), f);
    largeurSite->setObjectName(QStringLiteral("FrameTaille"));
    // The two choices exclude each other because they share the group box as parent; a button
    // moved to another parent would no longer follow the other.
    Option1[0] = new QRadioButton(QStringLiteral("Taille libre (tout l'écran)"), largeurSite);
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    Option1[1] = new QRadioButton(QStringLiteral("Taille fixe"), largeurSite);
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    ComboTaille = new QComboBox(largeurSite);
    ComboTaille->setObjectName(QStringLiteral("ComboTaille"));
    auto* ligneTaille = new QHBoxLayout(largeurSite);
    ligneTaille->addWidget(Option1[0]);
    ligneTaille->addWidget(Option1[1]);
    ligneTaille->addWidget(ComboTaille);
    ligneTaille->addStretch(1);

    auto* boutons = new QGroupBox(QStringLiteral("Paramètres des boutons"), f);
    boutons->setObjectName(QStringLiteral("FrameBoutons"));
    nomboutonrubriques = champ("nomboutonrubriques", boutons);
    nomboutonpages = champ("nomboutonpages", boutons);
    CmdBoutonCateg = new QPushButton(QStringLiteral("Sélectionner"), boutons);
    CmdBoutonCateg->setObjectName(QStringLiteral("CmdBoutonCateg"));
    CmdBoutonPages = new QPushButton(QStringLiteral("Sélectionner"), boutons);
    CmdBoutonPages->setObjectName(QStringLiteral("CmdBoutonPages"));
    auto* grilleBoutons = new QGridLayout(boutons);
    grilleBoutons->addWidget(etiquette(QStringLiteral("Menu des rubriques"), boutons), 0, 0);
    grilleBoutons->addWidget(nomboutonrubriques, 0, 1);
    grilleBoutons->addWidget(CmdBoutonCateg, 0, 2);
    grilleBoutons->addWidget(etiquette(QStringLiteral("Menu des pages"), boutons), 1, 0);
    grilleBoutons->addWidget(nomboutonpages, 1, 1);
    grilleBoutons->addWidget(CmdBoutonPages, 1, 2);
    grilleBoutons->setColumnStretch(1, 1);

    auto* colonne = new QVBoxLayout(f);
    colonne->addWidget(titre);
    colonne->addLayout(choix);
    colonne->addLayout(grille);
    colonne->addWidget(largeurSite);
    colonne->addWidget(boutons);
    colonne->addStretch(1);
    return f;
}

// Builds the panel of mode 1, for a site cut out of the user's own picture. The fields are
// read-only except x and y: the path and the picture's figures are written by code, through
// DefinirTexte or DetecterMode.
QWidget* frmAssistantGraphique::construireImageModele()
{
    Frameimagemodele = new QFrame(this);
    Frameimagemodele->setObjectName(QStringLiteral("Frameimagemodele"));
    Frameimagemodele->setFrameShape(QFrame::StyledPanel);
    auto* f = Frameimagemodele;

    auto* texte = new QLabel(QStringLiteral("Définissez votre propre modèle de site, et laissez Orvane Studio découper "
                                            "les images de fond de site. Ce découpage automatique dépend de la "
                                            "position et de la taille de vos menus."),
                             f);
    texte->setWordWrap(true);

    imgmodele = champ("imgmodele", f);
    PictureAssistant[0] = imageCliquable("PictureAssistant_0", f, this);
    PictureAssistant[0]->setToolTip(QStringLiteral("Choisir une image"));
    auto* ligneImage = new QHBoxLayout;
    ligneImage->addWidget(etiquette(QStringLiteral("Personnalisé"), f));
    ligneImage->addWidget(imgmodele, 1);
    ligneImage->addWidget(PictureAssistant[0]);

    auto* evolues = new QGroupBox(QStringLiteral("Modèles graphiques évolués"), f);
    evolues->setObjectName(QStringLiteral("FrameModelesGraphiques"));
    cmdsitegraphic = new QPushButton(QStringLiteral("Définir"), evolues);
    cmdsitegraphic->setObjectName(QStringLiteral("cmdsitegraphic"));
    cmd_searchmodele = new QPushButton(QStringLiteral("Rechercher"), evolues);
    cmd_searchmodele->setObjectName(QStringLiteral("cmd_searchmodele"));
    auto* grilleEvolues = new QGridLayout(evolues);
    grilleEvolues->addWidget(etiquette(QStringLiteral("Définir un modèle graphique"), evolues), 0, 0);
    grilleEvolues->addWidget(cmdsitegraphic, 0, 1);
    grilleEvolues->addWidget(etiquette(QStringLiteral("Télécharger les nouveaux modèles"), evolues), 1, 0);
    grilleEvolues->addWidget(cmd_searchmodele, 1, 1);

    auto* infos = new QGroupBox(QStringLiteral("Image modèle"), f);
    infos->setObjectName(QStringLiteral("FrameImageModele"));
    largeur = champ("largeur", infos);
    hauteur = champ("hauteur", infos);
    Taille = champ("Taille", infos);
    auto* grilleInfos = new QGridLayout(infos);
    grilleInfos->addWidget(etiquette(QStringLiteral("Largeur"), infos), 0, 0);
    grilleInfos->addWidget(largeur, 0, 1);
    grilleInfos->addWidget(etiquette(QStringLiteral("Hauteur"), infos), 1, 0);
    grilleInfos->addWidget(hauteur, 1, 1);
    grilleInfos->addWidget(etiquette(QStringLiteral("Taille"), infos), 2, 0);
    grilleInfos->addWidget(Taille, 2, 1);
    largeur->setFixedWidth(70);
    hauteur->setFixedWidth(70);
    // The size comes with its unit ("412 Ko", "1,6 Mo").
    Taille->setFixedWidth(Taille->fontMetrics().horizontalAdvance(QStringLiteral("0 000,0 Mo")) + 12);

    auto* coupe = new QGroupBox(QStringLiteral("Point de coupe"), f);
    coupe->setObjectName(QStringLiteral("FramePointCoupe"));
    x = champ("x", coupe, false);
    y = champ("y", coupe, false);
    for (QLineEdit* c : {x, y}) {
        c->setAlignment(Qt::AlignCenter);
        c->setFixedWidth(60);
    }
    cmdimgmodele = new QPushButton(QStringLiteral("Modifier"), coupe);
    cmdimgmodele->setObjectName(QStringLiteral("cmdimgmodele"));
    cmdimgmodele->setToolTip(QStringLiteral("Définir un modèle personnalisé"));
    auto* grilleCoupe = new QGridLayout(coupe);
    grilleCoupe->addWidget(etiquette(QStringLiteral("X"), coupe), 0, 0);
    grilleCoupe->addWidget(x, 0, 1);
    grilleCoupe->addWidget(etiquette(QStringLiteral("Y"), coupe), 1, 0);
    grilleCoupe->addWidget(y, 1, 1);
    grilleCoupe->addWidget(cmdimgmodele, 2, 0, 1, 2);

    labelwarning = new QLabel(QStringLiteral("Attention, l'image a été redimensionnée."), f);
    labelwarning->setObjectName(QStringLiteral("labelwarning"));
    labelwarning->setStyleSheet(QStringLiteral("color: red;"));
    garderPlace(labelwarning);

    ApercuGeneral = new QLabel(f);
    ApercuGeneral->setObjectName(QStringLiteral("ApercuGeneral"));
    // The preview has the fixed size that ImageModeleAssistant works with, and garderPlace keeps
    // that room while it is hidden, so showing it does not shift the panel.
    ApercuGeneral->setFixedSize(ImageModeleAssistant::LargeurApercu, ImageModeleAssistant::HauteurApercu);
    garderPlace(ApercuGeneral);

    auto* faits = new QHBoxLayout;
    faits->addWidget(infos);
    faits->addWidget(coupe);
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(evolues);
    gauche->addLayout(faits);
    gauche->addStretch(1);
    auto* milieu = new QHBoxLayout;
    milieu->addLayout(gauche);
    milieu->addWidget(ApercuGeneral, 0, Qt::AlignTop);

    auto* colonne = new QVBoxLayout(f);
    colonne->addWidget(texte);
    colonne->addLayout(ligneImage);
    colonne->addLayout(milieu);
    colonne->addWidget(labelwarning);
    colonne->addStretch(1);
    return f;
}

// Positions run from 1 in pairs, active picture first: 1 and 2 for the predefined model, 3 and 4
// for the custom one, 5 and 6 for none. Position 4 reads index 3, "mode_perso.png". Outside 1 to 6
// the name is empty.
QString frmAssistantGraphique::FichierImageMode(int32_t position)
{
    static const char* const noms[] = {"mode_modele_actif.png", "mode_modele.png",      "mode_perso_actif.png",
                                       "mode_perso.png",        "mode_aucun_actif.png", "mode_aucun.png"};
    return position >= 1 && position <= 6 ? QLatin1String(noms[position - 1]) : QString();
}

// Numbers go by three for each button index: 1 is hover and 2 rest for index 0, 4 and 5 the same
// for index 1. Number 3 has no picture and gives an empty name, like anything else not listed.
QString frmAssistantGraphique::FichierImageBouton(int32_t position)
{
    switch (position) {
    case 1:
        return QStringLiteral("bouton_perso_survol.png");
    case 2:
        return QStringLiteral("bouton_perso.png");
    case 4:
        return QStringLiteral("bouton_modele_survol.png");
    case 5:
        return QStringLiteral("bouton_modele.png");
    default:
        return QString();
    }
}

// The arguments come as custom, predefined, none, while ImagesModes stores predefined first, in
// the order of the column. For example (3, 2, 6) lights the custom mode and dims the other two.
void frmAssistantGraphique::dessinerModes(int32_t perso, int32_t modele, int32_t aucun)
{
    ImagesModes = {modele, perso, aucun};
    pic_modele->setPixmap(image(FichierImageMode(modele)));
    pic_perso->setPixmap(image(FichierImageMode(perso)));
    pict_aucun->setPixmap(image(FichierImageMode(aucun)));
}

// `index` must be 0 or 1, the two blue buttons. The number is remembered in ImagesBoutons beside
// the picture drawn from it, so the two must change together here.
void frmAssistantGraphique::dessinerBouton(int index, int32_t position)
{
    ImagesBoutons[index] = position;
    PictureAssistant[index]->setPixmap(image(FichierImageBouton(position)));
    // Paints at once instead of waiting for the event loop, so the new state shows even if the
    // caller goes on to long work.
    PictureAssistant[index]->repaint();
}

// The slash is added only to a real folder: an empty one stays empty, since "/" alone would point
// to the root of the disk.
QString frmAssistantGraphique::donnees() const
{
    const QString dossier = FichiersTemporairesObjet::DossierDonnees();
    return dossier.isEmpty() ? dossier : dossier + QLatin1Char('/');
}

// Returns the value m_valide has when the modal run ends; it is lowered first so that the answer
// of an earlier opening cannot come back. The site is edited in place during the run, and reject
// puts it back.
bool frmAssistantGraphique::Ouvrir(WebSite& wsite)
{
    Charger(wsite);
    m_valide = false;
    Occupe = false;
    exec();
    // A cut-point calculation still waiting must not run once the window is closed.
    TimerPointcoupe.stop();
    return m_valide;
}

// Prepares the window for one site: keeps or renews the picture work, refills the lists, finds the
// mode and shows it, then takes the copy that reject compares with. The window keeps a pointer to
// `wsite`, which must therefore stay alive as long as the window works on it.
void frmAssistantGraphique::Charger(WebSite& wsite)
{
    TimerPointcoupe.stop();
    // The picture work lives as long as the window works on the same site and project, so the
    // last valid cut point stays between openings.
    const QString dossier = donnees();
    // Both the site's address and the data folder are compared, since the same WebSite object can
    // come back with another project's folder.
    if (!m_travail || m_site != &wsite || m_donneesTravail != dossier) {
        m_travail = std::make_unique<ImageModeleAssistant>(wsite, *this, Occupe, dossier);
        m_donneesTravail = dossier;
    }
    m_site = &wsite;
    m_con = wsite.ConSite;
    // Held during the whole load because DetecterMode processes events: meanwhile reject refuses
    // to close and typing in x or y does not start the timer.
    Occupe = true;
    // No button is hovered at the start, which matches the resting pictures drawn next.
    BoutonSurvole = -1;
    for (int i = 0; i < 2; ++i)
        dessinerBouton(i, 3 * i + 2);

    // Clearing and filling a list changes its current index, which would otherwise look like a
    // choice made by the user.
    m_remplissage = true;
    ComboTaille->clear();
    // The order must stay that of the `largeurs` table in AfficherMode, which selects an item by
    // its index there.
    ComboTaille->addItems({QStringLiteral("640"), QStringLiteral("780"), QStringLiteral("800"), QStringLiteral("1024")});
    // An item's index is the position number stored in the site: 0 top, 1 right, 2 left.
    // Reordering the list would change the meaning of the saved sites.
    const QStringList positions{QStringLiteral("Haut"), QStringLiteral("Droite"), QStringLiteral("Gauche")};
    ComboPositionCategories->clear();
    ComboPositionCategories->addItems(positions);
    ComboPositionPages->clear();
    ComboPositionPages->addItems(positions);
    m_remplissage = false;

    labelwarning->hide();
    // Starts disabled at each load; ActiverRetouche is the way to enable it.
    cmdimgmodele->setEnabled(false);
    DetecterMode();
    // Needed even after DetecterMode, which shows the panel itself for modes 0 and 1 but leaves
    // mode 2 to this call.
    AfficherMode(ModeAssistant);
    Occupe = false;
    // Copied last, because showing the site can correct its menu positions. A copy taken earlier
    // would differ from the record, and reject would ask about changes the user never made.
    m_siteOuvert = wsite;
}

// Occupe goes back to its earlier value, not to false: Charger already holds it true when
// DetecterMode calls this, and lowering it would end that protection in the middle of the load.
void frmAssistantGraphique::viderChampsImage()
{
    for (QLineEdit* c : {imgmodele, largeur, hauteur, Taille})
        c->clear();
    const bool occupe = Occupe;
    Occupe = true;
    x->clear();
    y->clear();
    Occupe = occupe;
}

// Derives the mode from the site itself. A template name, other than empty or "-1", wins over a
// model picture when both are present; a site with neither is in mode 2.
void frmAssistantGraphique::DetecterMode()
{
    if (!m_site)
        return;
    if (!m_site->ModeleSite.isEmpty() && m_site->ModeleSite != QLatin1String("-1")) {
        ModeAssistant = 0;
        dessinerModes(4, 1, 6);
        viderChampsImage();
        ApercuGeneral->hide();
        AfficherMode(0);
    } else if (!m_site->imgmodele.isEmpty()) {
        ModeAssistant = 1;
        dessinerModes(3, 2, 6);
        const QString stocke = m_site->imgmodele;
        // A stored value with a slash of either kind is taken as a full path; a bare name such as
        // "fond.jpg" is looked for in the data folder.
        imgmodele->setText(stocke.contains(QLatin1Char('\\')) || stocke.contains(QLatin1Char('/'))
                               ? stocke
                               : donnees() + stocke);
        m_travail->AfficherInfosImage();
        QString ext;
        QString dossier = donnees();
        m_travail->ChargerImageApercu(ext, dossier);
        // Lets the panel paint between loading the picture and drawing its preview. User input is
        // delivered here too, which is why Charger keeps Occupe raised.
        LaisserPasserEvenements();
        m_travail->DessinerApercu();
        Sablier(false);
        AfficherMode(1);
    } else {
        ModeAssistant = 2;
        dessinerModes(4, 2, 5);
        viderChampsImage();
        nommodele->clear();
        nomtheme->clear();
        ApercuGeneral->hide();
    }
}

// Shows the two menu positions, where -1 means that none is recorded. A missing one is guessed
// from the other menu for display alone, and the record keeps -1; a value above 2 is corrected in
// the record as well.
void frmAssistantGraphique::afficherPositions()
{
    // The record fills the lists: their handlers store nothing and never swap the menus.
    m_remplissage = true;
    WebSite& s = *m_site;
    if (s.PositionMenuCategories == -1) {
        // Pages at the top or also unrecorded put the categories on the left; pages on the right
        // or left put them on the right.
        ComboPositionCategories->setCurrentIndex(s.PositionMenuPages <= 0 ? 2 : 1);
    } else {
        if (s.PositionMenuCategories > 2)
            s.PositionMenuCategories = 2;
        ComboPositionCategories->setCurrentIndex(s.PositionMenuCategories);
    }
    // Reads the category position after its correction. A stored 5 has become 2 (left), so
    // unrecorded pages show at the top; with categories at the top (0) they would show on the
    // left.
    if (s.PositionMenuPages == -1) {
        ComboPositionPages->setCurrentIndex(s.PositionMenuCategories <= 1 ? 2 : 0);
    } else {
        if (s.PositionMenuPages > 2)
            s.PositionMenuPages = 2;
        ComboPositionPages->setCurrentIndex(s.PositionMenuPages);
    }
    m_remplissage = false;
}

// Modes 1 and 2 only swap the visible panel, while mode 0 also refills its controls from the site.
// Any other number changes nothing.
void frmAssistantGraphique::AfficherMode(int32_t mode)
{
    if (!m_site)
        return;
    if (mode == 1) {
        Frameimagemodele->show();
        Framepredefini->hide();
        img_nothing->hide();
        return;
    }
    if (mode == 2) {
        Frameimagemodele->hide();
        Framepredefini->hide();
        img_nothing->show();
        return;
    }
    if (mode != 0)
        return;
    Frameimagemodele->hide();
    img_nothing->hide();

    // The record fills the lists: their handlers store nothing and never swap the menus.
    m_remplissage = true;
    if (m_site->TailleFixeSite) {
        Option1[1]->setChecked(true);
        Option1_Click(1);
        // Same widths in the same order as the list filled by Charger. A site width that is not
        // among them, such as 900, matches no item and leaves the list's current choice.
        static const int32_t largeurs[] = {640, 780, 800, 1024};
        for (int i = 0; i < 4; ++i)
            if (largeurs[i] == m_site->TailleSite)
                ComboTaille->setCurrentIndex(i);
    } else {
        Option1[0]->setChecked(true);
        Option1_Click(0);
        ComboTaille->setCurrentIndex(0);
    }

    // Lowered here because afficherPositions raises and lowers the flag for itself.
    m_remplissage = false;
    afficherPositions();

    WebSite& s = *m_site;

    // Without a theme number the database is not read and both name fields keep the text they had.
    if (s.themesite > 0)
        AfficherNomsModeleTheme();

    // Shows the file name alone. Slashes are first made backslashes, so "boutons/bleu\rond.gif"
    // gives "rond.gif"; with no separator lastIndexOf returns -1, mid starts at 0 and the whole
    // name is kept.
    const auto libelle = [](const QString& modele) -> QString {
        if (modele.isEmpty())
            return QStringLiteral("(Pas de bouton sélectionné)");
        const QString normal = QString(modele).replace(QLatin1Char('/'), QLatin1Char('\\'));
        return QStringLiteral("Bouton sélectionné : ") + normal.mid(normal.lastIndexOf(QLatin1Char('\\')) + 1);
    };
    nomboutonrubriques->setText(libelle(s.TypBouton));
    nomboutonpages->setText(libelle(s.TypBoutonDetail));
    // Shown last, once its fields are filled, so the panel does not appear with the previous
    // site's values.
    Framepredefini->show();
}

// Looks up the theme by number and the template by name, and shows each name or an invitation to
// choose one. Needs both the site and the connection that Charger sets.
void frmAssistantGraphique::AfficherNomsModeleTheme()
{
    if (!m_site || !m_con)
        return;
    // The font tells a real name from a prompt: upright for a name, italic for the invitation.
    // Both branches set it, because the same field changes from one to the other as choices are
    // made.
    const auto montrer = [](QLineEdit* champ, const QVariant& nom, const QString& invite) {
        QFont police = champ->font();
        if (nom.isValid()) {
            police.setFamily(QStringLiteral("MS Sans Serif"));
            police.setItalic(false);
            champ->setFont(police);
            champ->setText(nom.toString());
        } else {
            police.setFamily(QStringLiteral("Arial"));
            police.setItalic(true);
            champ->setFont(police);
            champ->setText(invite);
        }
    };
    const auto lire = [this](const QString& sql, const QVariant& valeur, const char* colonne) {
        Recordset rs;
        rs.Open(sql, m_con, Recordset::LectureSeule, {valeur});
        // An invalid QVariant means that no row was found; a row with an empty name is still valid
        // and shows an empty field, not the invitation.
        return rs.Eof() ? QVariant() : QVariant(rs.Texte(colonne));
    };
    montrer(nomtheme,
            lire(QStringLiteral("select NomThemesite from Themesite where NumThemeSite = ?"), m_site->themesite,
                 "NomThemesite"),
            QStringLiteral("(Choisissez un thème en cliquant sur le bouton bleu)"));
    // The template's name is bound, compared whole: a quote or a wildcard in it is only a letter.
    montrer(nommodele,
            lire(QStringLiteral("select NomModelesite from Modelesite where NomModeleSite = ?"), m_site->ModeleSite,
                 "NomModelesite"),
            QStringLiteral("(Choisissez un modèle de site en cliquant sur le bouton bleu)"));
}

// Read side of the access by field name that lets ImageModeleAssistant, which is given this
// window, work without touching the controls.
QString frmAssistantGraphique::Texte(Champ champ) const
{
    switch (champ) {
    case Champ::imgmodele:
        return imgmodele->text();
    case Champ::largeur:
        return largeur->text();
    case Champ::hauteur:
        return hauteur->text();
    case Champ::Taille:
        return Taille->text();
    case Champ::x:
        return x->text();
    case Champ::y:
        return y->text();
    case Champ::nommodele:
        return nommodele->text();
    case Champ::nomtheme:
        return nomtheme->text();
    }
    return QString();
}

// The value of Champ is used directly as the index, so this array must follow the order of the
// enumeration and grow with it. setText does not emit textEdited, so writing x or y from code does
// not start the cut-point timer.
void frmAssistantGraphique::DefinirTexte(Champ champ, const QString& texte)
{
    QLineEdit* cibles[] = {imgmodele, largeur, hauteur, Taille, x, y, nommodele, nomtheme};
    cibles[static_cast<int>(champ)]->setText(texte);
}

void frmAssistantGraphique::ActiverChampImage(bool actif)
{
    imgmodele->setEnabled(actif);
}

void frmAssistantGraphique::ActiverRetouche(bool actif)
{
    cmdimgmodele->setEnabled(actif);
}

// The label keeps its room when hidden, so the warning can come and go without moving the panel.
void frmAssistantGraphique::MontrerAvertissement(bool visible)
{
    labelwarning->setVisible(visible);
}

void frmAssistantGraphique::AfficherApercu(const QImage& apercu)
{
    ApercuGeneral->setPixmap(QPixmap::fromImage(apercu));
}

void frmAssistantGraphique::MontrerApercu(bool visible)
{
    ApercuGeneral->setVisible(visible);
}

// Gives the same numbers as the site record, 0 to 2, or -1 when the list has no selection.
int32_t frmAssistantGraphique::PositionListeCategories() const
{
    return ComboPositionCategories->currentIndex();
}

int32_t frmAssistantGraphique::PositionListePages() const
{
    return ComboPositionPages->currentIndex();
}

// A new position emits currentIndexChanged and so runs ComboPositionCategories_Click, since
// m_remplissage is not raised here; setting the position already shown emits nothing.
void frmAssistantGraphique::DefinirPositionListeCategories(int32_t position)
{
    ComboPositionCategories->setCurrentIndex(position);
}

// Behaves like its counterpart for the categories: a real change runs ComboPositionPages_Click.
void frmAssistantGraphique::DefinirPositionListePages(int32_t position)
{
    ComboPositionPages->setCurrentIndex(position);
}

// Handlers of this window can run inside this call, so a caller must leave its state consistent
// before it, or hold Occupe.
void frmAssistantGraphique::LaisserPasserEvenements()
{
    QApplication::processEvents();
}

void frmAssistantGraphique::Sablier(bool actif)
{
    m_sablier.Basculer(actif);
}

// Path for the title bar's close button and the Escape key. It is ignored while the window is busy
// or has no site; otherwise the site, which the controls edit in place, is compared with the copy
// taken by Charger.
void frmAssistantGraphique::reject()
{
    if (Occupe || !m_site)
        return;
    if (!(*m_site == m_siteOuvert)) {
        // A refusal returns before anything is changed, so the window stays open with the edits.
        // On agreement the whole record is restored in one assignment, ahead of the close, so the
        // caller finds the site as it was.
        if (!QuitterSansEnregistrer(windowTitle()))
            return;
        *m_site = m_siteOuvert;
    }
    TimerPointcoupe.stop();
    QDialog::reject();
}

// Turns raw mouse events into clicks and hovering for the pictures, which are plain labels. The
// object is recognised by comparing pointers, so a new clickable picture needs both the filter and
// a branch here.
bool frmAssistantGraphique::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (type == QEvent::MouseButtonRelease) {
        if (objet == pic_modele)
            pic_modele_Click();
        else if (objet == pic_perso)
            pic_perso_Click();
        else if (objet == pict_aucun)
            pict_aucun_Click();
        else if (objet == PictureAssistant[0])
            PictureAssistant_Click(0);
        else if (objet == PictureAssistant[1])
            PictureAssistant_Click(1);
    } else if (type == QEvent::Enter || type == QEvent::MouseMove) {
        // The buttons are tested before the background, and Enter counts for them alone: entering
        // the window or the frame does nothing until the pointer moves there.
        if (objet == PictureAssistant[0])
            PictureAssistant_MouseMove(0);
        else if (objet == PictureAssistant[1])
            PictureAssistant_MouseMove(1);
        else if (type == QEvent::MouseMove && (objet == this || objet == Framepredefini))
            Fond_MouseMove();
    } else if (type == QEvent::Leave && (objet == PictureAssistant[0] || objet == PictureAssistant[1])) {
        // Leaving a blue button onto a control the background's move does not reach.
        Fond_MouseMove();
    }
    // The filter only watches. Passing the event to the base class lets it continue to its target,
    // so the window and its labels still get their normal handling.
    return QDialog::eventFilter(objet, evenement);
}
