/*
 * Runs a four-step wizard that creates a site project: name and folder, template and theme,
 * structure model, closing text. Ouvrir makes a new CreationProjet, resets the controls and blocks
 * in exec(); suivant and precedent then move m_etape while working on that object. The project is
 * made on leaving the first step, so the later steps act on a real project through its connection.
 * Going back to the first step or leaving without "Valider" abandons it. m_etape counts from 0, so
 * step 1 of the window is frame 0.
 */
#include "studio/ui/projet/frmAssistantCreationProjet.h"

#include "cells/ui/frmRepertoire.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Sablier.h"
#include "studio/project/clsRecentlyUsedList.h"
#include "studio/site/WebSite.h"
#include "studio/ui/site/ChoixModeleSite.h"
#include "studio/ui/principal/FenetrePrincipale.h"
#include "studio/ui/projet/frmDemarrage.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The window's size: 8970 by 4755 twips.
constexpr int Largeur = 598;
// At 15 twips to the pixel, 8970 / 15 gives the width of 598 and 4755 / 15 the height of 317.
constexpr int Hauteur = 317;
constexpr int HautBanniere = 56;
// Banner and frame take 56 + 206 = 262 pixels, which leaves 317 - 262 = 55 for the band of buttons
// at the bottom.
constexpr int HautCadre = 206;

// The pictures of the picture buttons, normal and highlighted.
const char* const ImagesBoutons[2][2] = {{"dossier.png", "dossier_survol.png"}, {"modele.png", "modele_survol.png"}};
// Indexed by m_imageGauche and m_imageDroite, so the order here must match the values of
// GaucheActive, GaucheInactive, DroiteActive and DroiteInactive.
const char* const ImagesFleches[5] = {"", "fleche_gauche.png", "fleche_gauche_off.png", "fleche_droite.png",
                                      "fleche_droite_off.png"};

// An arrow button shows its picture whether it can be clicked or not.
void montrerFleche(QPushButton* bouton, const QPixmap& dessin, bool active)
{
    bouton->setEnabled(active);
    QIcon icone;
    icone.addPixmap(dessin, QIcon::Normal);
    // Without a pixmap for the Disabled mode Qt would derive a greyed one from the Normal picture,
    // on top of the "off" drawing already chosen by the caller.
    icone.addPixmap(dessin, QIcon::Disabled);
    bouton->setIcon(icone);
    bouton->update();
}

} // namespace

frmAssistantCreationProjet::frmAssistantCreationProjet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAssistantCreationProjet"));
    setWindowTitle(Titre);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The controls are placed by fixed coordinates and no layout would follow a resize.
    setFixedSize(Largeur, Hauteur);
    construire();
}

frmAssistantCreationProjet::~frmAssistantCreationProjet() = default;

// The picture is read from its file at each call. A file that cannot be loaded gives a null
// pixmap: the control stays without a picture and no error is raised.
QPixmap frmAssistantCreationProjet::image(const QString& nom) const
{
    return QPixmap(ProgramFolder::Fichier(QStringLiteral("\\assistant\\") + nom));
}

QPushButton* frmAssistantCreationProjet::boutonImage(const QString& nom, QWidget* parent, const QRect& place)
{
    auto* bouton = new QPushButton(parent);
    bouton->setObjectName(nom);
    bouton->setFlat(true);
    // Push buttons in a dialog are auto-default, and Enter could then click one of them;
    // keyPressEvent decides what Enter does. Without focus, a click on the picture also leaves the
    // keyboard in the text box.
    bouton->setAutoDefault(false);
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setCursor(Qt::PointingHandCursor);
    bouton->setGeometry(place);
    // The icon is given the whole button, so the picture is the visible button; the caller sets it
    // afterwards.
    bouton->setIconSize(place.size());
    bouton->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    return bouton;
}

QLabel* frmAssistantCreationProjet::texte(const QString& nom, const QString& libelle, QWidget* parent,
                                          const QRect& place, bool gras)
{
    auto* label = new QLabel(libelle, parent);
    label->setObjectName(nom);
    label->setWordWrap(true);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (gras) {
        QFont police = label->font();
        police.setBold(true);
        label->setFont(police);
    }
    return label;
}

// Called once, by the constructor. Widgets are created with a parent, which deletes them, so the
// members and lists that point to them own nothing. What depends on a given run, such as texts,
// visibility and arrows, is set in Ouvrir.
void frmAssistantCreationProjet::construire()
{
    auto* banniere = new QLabel(this);
    banniere->setObjectName(QStringLiteral("Banniere"));
    banniere->setGeometry(0, 0, Largeur, HautBanniere);
    banniere->setPixmap(image(QStringLiteral("banniere.png")));
    banniere->setScaledContents(true);

    for (int i = 0; i < 4; ++i) {
        auto* cadre = new QFrame(this);
        cadre->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        // The four frames lie on the same rectangle, and montrerCadre decides which one is seen.
        cadre->setGeometry(0, HautBanniere, Largeur, HautCadre);
        // Without tracking, Qt sends moves only while a mouse button is held, and the filter could
        // not tell that the pointer has left a picture button for the bare frame.
        cadre->setMouseTracking(true);
        cadre->installEventFilter(this);
        m_cadres[size_t(i)] = cadre;
        // The closing step has no picture of its own at the left, and its texts start at 20
        // instead of 100.
        if (i < 3) {
            auto* dessin = new QLabel(cadre);
            dessin->setObjectName(QStringLiteral("Image1"));
            dessin->setGeometry(12, 14, 72, 72);
            dessin->setPixmap(image(QStringLiteral("etape%1.png").arg(i + 1)));
        }
    }

    // Step 1: name and folder.
    QFrame* cadre = m_cadres[0];
    texte(QStringLiteral("Label2"),
          QStringLiteral("Pour commencer, choisissez un nom et un répertoire de projet pour votre site"), cadre,
          {100, 10, 480, 36}, true);
    texte(QStringLiteral("Label10"), QStringLiteral("Nom du site"), cadre, {100, 58, 300, 18});
    NomProjet = new QLineEdit(cadre);
    NomProjet->setObjectName(QStringLiteral("NomProjet"));
    NomProjet->setGeometry(100, 78, 380, 22);
    texte(QStringLiteral("Labelchemin"), QStringLiteral("Répertoire du projet"), cadre, {100, 112, 300, 18});
    CheminCreation = new QLineEdit(cadre);
    CheminCreation->setObjectName(QStringLiteral("CheminCreation"));
    // The path is not typed: it comes from the default folder set in Ouvrir or from
    // choisirDossier.
    CheminCreation->setReadOnly(true);
    CheminCreation->setGeometry(100, 132, 380, 22);
    PictureAssistant[0] = boutonImage(QStringLiteral("PictureAssistant0"), cadre, {490, 124, 36, 36});

    // Step 2: template and theme.
    cadre = m_cadres[1];
    // Step 2 has two sets of controls at the same place. m_choixModele is shown when a template
    // chooser is installed, m_sansChoix when there is none; a control added to this frame must
    // join the right list, or it shows in both cases.
    m_choixModele << texte(QStringLiteral("Label1"),
                           QStringLiteral("Maintenant, choisissez un modèle ainsi qu'un thème pour votre site"), cadre,
                           {100, 10, 480, 36}, true);
    m_choixModele << texte(QStringLiteral("Label3"), QStringLiteral("Modèle sélectionné"), cadre, {100, 58, 300, 18});
    nommodele = new QLineEdit(cadre);
    nommodele->setObjectName(QStringLiteral("nommodele"));
    nommodele->setGeometry(100, 78, 380, 22);
    m_choixModele << texte(QStringLiteral("Label4"), QStringLiteral("Thème sélectionné"), cadre, {100, 112, 300, 18});
    nomtheme = new QLineEdit(cadre);
    nomtheme->setObjectName(QStringLiteral("nomtheme"));
    nomtheme->setGeometry(100, 132, 380, 22);
    // These boxes only display the names written by nomParDefaut and nomTrouve; the choice itself
    // is made in the window opened by the button beside them.
    for (QLineEdit* boite : {nommodele, nomtheme}) {
        boite->setReadOnly(true);
        boite->setEnabled(false);
    }
    PictureAssistant[1] = boutonImage(QStringLiteral("PictureAssistant1"), cadre, {494, 88, 52, 52});
    m_choixModele << nommodele << nomtheme << PictureAssistant[1];
    m_sansChoix << texte(QStringLiteral("LabelSansChoix"), TitreSansChoix, cadre, {100, 10, 480, 36}, true);
    m_sansChoix << texte(QStringLiteral("TexteSansChoix"), TexteSansChoix, cadre, {100, 58, 480, 60});

    // Step 3: structure model.
    cadre = m_cadres[2];
    texte(QStringLiteral("Label5"),
          QStringLiteral("Afin de faciliter la gestion de votre site, choisissez maintenant un modèle "
                         "d'arborescence pour votre site."),
          cadre, {100, 6, 480, 36}, true);
    texte(QStringLiteral("Label8"), QStringLiteral("Modèle"), cadre, {100, 48, 170, 18});
    ListeMod = new QListWidget(cadre);
    ListeMod->setObjectName(QStringLiteral("ListeMod"));
    ListeMod->setGeometry(100, 68, 170, 130);
    auto* fleche = new QLabel(cadre);
    fleche->setObjectName(QStringLiteral("Image3"));
    fleche->setGeometry(278, 118, 28, 28);
    fleche->setPixmap(image(QStringLiteral("fleche_structure.png")));
    texte(QStringLiteral("Label13"), QStringLiteral("Structure"), cadre, {314, 48, 200, 18});
    TreeGeneral = new QTreeWidget(cadre);
    TreeGeneral->setObjectName(QStringLiteral("TreeGeneral"));
    TreeGeneral->setHeaderHidden(true);
    TreeGeneral->setGeometry(314, 68, 200, 130);
    auto* illustration = new QLabel(cadre);
    illustration->setObjectName(QStringLiteral("Image2"));
    illustration->setGeometry(524, 80, 64, 100);
    illustration->setPixmap(image(QStringLiteral("structure.png")));

    // Step 4: closing text.
    cadre = m_cadres[3];
    texte(QStringLiteral("Label7"),
          QStringLiteral("Félicitations ! Vous venez de créer l'interface de votre site. Vous pouvez à tout moment "
                         "la modifier en choisissant un autre modèle de site, un nouveau thème, ou en la "
                         "personnalisant à l'aide de vos propres images."),
          cadre, {20, 6, 560, 50}, true);
    auto* loupe = new QLabel(cadre);
    loupe->setObjectName(QStringLiteral("pic0"));
    loupe->setGeometry(20, 62, 24, 24);
    loupe->setPixmap(image(QStringLiteral("loupe.png")));
    texte(QStringLiteral("Label11"),
          QStringLiteral("À tout moment vous pourrez avoir un aperçu de votre site, en cliquant sur la loupe."), cadre,
          {52, 64, 520, 30});
    auto* outils = new QLabel(cadre);
    outils->setObjectName(QStringLiteral("pic1"));
    outils->setGeometry(20, 98, 24, 24);
    outils->setPixmap(image(QStringLiteral("outils.png")));
    texte(QStringLiteral("Label12"),
          QStringLiteral("Avant d'exporter votre site sur Internet, modifiez les paramètres de génération de votre "
                         "site en cliquant sur le bouton Outils."),
          cadre, {52, 100, 520, 34});
    texte(QStringLiteral("Label9"),
          QStringLiteral("Il est temps maintenant pour vous d'y ajouter votre contenu, et de profiter des multiples "
                         "fonctionnalités qui vous sont offertes. Cliquez sur le bouton Valider pour commencer."),
          cadre, {20, 142, 470, 50});
    CommandValider = boutonImage(QStringLiteral("CommandValider"), cadre, {504, 146, 80, 40});
    CommandValider->setIcon(image(QStringLiteral("valider.png")));

    // The band at the bottom.
    const int bande = HautBanniere + HautCadre;
    // The band starts at 262, so this picture runs from 276 to 304, inside the height of 317.
    img_projet_existant = boutonImage(QStringLiteral("img_projet_existant"), this, {12, bande + 14, 28, 28});
    img_projet_existant->setIcon(image(QStringLiteral("projet_existant.png")));
    auto* lien = texte(QStringLiteral("Label6"), QStringLiteral("&Ouvrir un projet existant"), this,
                       {46, bande + 20, 220, 18});
    // Alt+O clicks the picture beside it, so that the keyboard reaches the link too.
    lien->setBuddy(img_projet_existant);
    lien->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the mouse release is caught in eventFilter, which knows
    // the label by its object name "Label6".
    lien->installEventFilter(this);
    cmdleft = boutonImage(QStringLiteral("cmdleft"), this, {Largeur - 120, bande + 10, 50, 38});
    cmdright = boutonImage(QStringLiteral("cmdright"), this, {Largeur - 64, bande + 10, 50, 38});
    CommandAnnuler = new QPushButton(QStringLiteral("&Annuler"), this);
    CommandAnnuler->setObjectName(QStringLiteral("CommandAnnuler"));
    CommandAnnuler->setAutoDefault(false);
    const QSize tailleAnnuler = CommandAnnuler->sizeHint();
    // The button takes the width its text needs and ends 16 pixels before the left arrow. Its
    // middle is at bande + 29, the same as the arrows': they start at bande + 10 and are 38 high,
    // and 10 + 38 / 2 = 29.
    CommandAnnuler->setGeometry(cmdleft->x() - 16 - tailleAnnuler.width(), bande + 29 - tailleAnnuler.height() / 2,
                                tailleAnnuler.width(), tailleAnnuler.height());

    // Index 0 is the folder button and 1 the template button, in PictureAssistant as in
    // ImagesBoutons and m_surligne; the three must keep the same order.
    for (int i = 0; i < 2; ++i) {
        QPushButton* bouton = PictureAssistant[size_t(i)];
        bouton->setIcon(image(QString::fromLatin1(ImagesBoutons[i][0])));
        bouton->setMouseTracking(true);
        bouton->installEventFilter(this);
        connect(bouton, &QPushButton::clicked, this, [this, i] { i == 0 ? choisirDossier() : choisirModeleSite(); });
    }
    connect(cmdright, &QPushButton::clicked, this, &frmAssistantCreationProjet::suivant);
    connect(cmdleft, &QPushButton::clicked, this, &frmAssistantCreationProjet::precedent);
    connect(CommandValider, &QPushButton::clicked, this, &frmAssistantCreationProjet::valider);
    connect(CommandAnnuler, &QPushButton::clicked, this, &frmAssistantCreationProjet::reject);
    connect(img_projet_existant, &QPushButton::clicked, this, &frmAssistantCreationProjet::lienProjetsExistants);
    // The row is -1 when the list has no current item, as after clear(), and nothing is drawn
    // then. Models are numbered from 1: row 0 shows model 1, row 2 shows model 3.
    connect(ListeMod, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (ligne >= 0)
            afficherModeleRubrique(ligne + 1);
    });
}

// Returns what Terminer gave when the user finished, and an empty string when the wizard was left.
// The window can be opened again, so the state of the previous run is reset before exec().
// m_creation must live until exec() has returned, since the button handlers use it without testing
// it.
QString frmAssistantCreationProjet::Ouvrir()
{
    m_etape = 0;
    m_surligne = -1;
    m_lienExistants = false;
    m_creation = std::make_unique<CreationProjet>();

    NomProjet->clear();
    CheminCreation->setText(CreationProjet::DossierParDefaut());
    montrerCadre(0);
    nomParDefaut(nommodele, ModeleParDefaut);
    nomParDefaut(nomtheme, ThemeParDefaut);
    // m_surligne has just been set to -1, so surligner would no longer restore a button left
    // highlighted by the previous run.
    for (int i = 0; i < 2; ++i)
        PictureAssistant[size_t(i)]->setIcon(image(QString::fromLatin1(ImagesBoutons[i][0])));
    // Without a chooser the site keeps the appearance the creation gave it: step 2 says so and
    // shows neither the button nor the boxes that nothing would fill.
    const bool choix = ChoixModeleSite::Courant() != nullptr;
    PictureAssistant[1]->setEnabled(choix);
    for (QWidget* controle : m_choixModele)
        controle->setVisible(choix);
    for (QWidget* controle : m_sansChoix)
        controle->setVisible(!choix);
    // This also empties what an earlier run showed; the list is filled again by suivant once a
    // project exists.
    ListeMod->clear();
    TreeGeneral->clear();
    // Step 1 has no step before it: leaving is "Annuler".
    flecheGauche(false);
    cmdleft->setVisible(true);
    flecheDroite(true);
    cmdright->setVisible(true);

    const bool termine = exec() == QDialog::Accepted;

    // A project the user did not finish leaves nothing behind.
    if (!termine)
        Essayer([this] { m_creation->Abandonner(); });
    // The main window opens the project next: its files must be free by then.
    const QString resultat = m_creation->Terminer();
    // From here on quitterConfirme finds no creation, which its null test allows for.
    m_creation.reset();
    // The start window is opened only now, when the wizard is closed and its unfinished project
    // has been dealt with.
    if (m_lienExistants)
        frmDemarrage::Ouvrir(FenetrePrincipale::Courant(), true, true);
    return termine ? resultat : QString();
}

// Escape, the close box and "Annuler" all come through here, so none of them skips the question.
// Refusing it leaves the wizard open at its current step.
void frmAssistantCreationProjet::reject()
{
    if (quitterConfirme())
        done(QDialog::Rejected);
}

bool frmAssistantCreationProjet::quitterConfirme()
{
    // There is something to lose once the project is made or a name is typed. A name of spaces
    // alone, with no project made, counts as nothing and the wizard closes without asking.
    const bool aPerdre = (m_creation && m_creation->Cree()) || !NomProjet->text().trimmed().isEmpty();
    return !aPerdre
        || MsgBox(QuestionQuitter, vbQuestion | vbYesNo, QString::fromLatin1(MessageService::TitreParDefaut)) == vbYes;
}

bool frmAssistantCreationProjet::event(QEvent* evenement)
{
    // Activation also comes back after a message box or the folder window closes, so on the first
    // step the keyboard returns to the name each time.
    if (evenement->type() == QEvent::WindowActivate && m_etape == 0)
        NomProjet->setFocus();
    return QDialog::event(evenement);
}

void frmAssistantCreationProjet::keyPressEvent(QKeyEvent* evenement)
{
    // Enter does what the step's own button does: the right arrow, then "Valider" on the last step.
    if (evenement->key() != Qt::Key_Return && evenement->key() != Qt::Key_Enter) {
        // The other keys keep the dialog's usual behaviour, among them Escape, which calls reject.
        QDialog::keyPressEvent(evenement);
        return;
    }
    // The last step is tested first because its right arrow stays disabled. The arrow's state also
    // stops Enter while suivant is at work, and on the first step Enter does nothing as long as
    // the folder is empty.
    if (m_etape == 3)
        valider();
    else if (cmdright->isEnabled() && (m_etape > 0 || !CheminCreation->text().isEmpty()))
        suivant();
}

// Watches the four frames, the two picture buttons and the link label. It takes action but passes
// the event on to the base class, so the buttons still get their clicks.
bool frmAssistantCreationProjet::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        for (int i = 0; i < 2; ++i)
            if (objet == PictureAssistant[size_t(i)])
                surligner(i);
        // A move over a button that the button lets through reaches its frame as well.
        if (type == QEvent::MouseMove && m_surligne >= 0)
            for (QFrame* cadre : m_cadres)
                if (objet == cadre) {
                    // The position is relative to the frame that received the event, as childAt
                    // expects. Over bare frame childAt returns null, which differs from both
                    // buttons and so clears the highlight.
                    QWidget* dessous = cadre->childAt(static_cast<QMouseEvent*>(evenement)->position().toPoint());
                    if (dessous != PictureAssistant[0] && dessous != PictureAssistant[1])
                        surligner(-1);
                }
    }
    if (type == QEvent::MouseButtonRelease && objet->objectName() == QLatin1String("Label6"))
        lienProjetsExistants();
    return QDialog::eventFilter(objet, evenement);
}

// Takes 0 or 1 for a button and -1 for none, and keeps at most one highlighted: the old one gets
// its normal picture back before the new one changes. The early return matters because mouse moves
// arrive in numbers and each change reads a picture from disk.
void frmAssistantCreationProjet::surligner(int bouton)
{
    if (bouton == m_surligne)
        return;
    if (m_surligne >= 0)
        PictureAssistant[size_t(m_surligne)]->setIcon(image(QString::fromLatin1(ImagesBoutons[m_surligne][0])));
    if (bouton >= 0)
        PictureAssistant[size_t(bouton)]->setIcon(image(QString::fromLatin1(ImagesBoutons[bouton][1])));
    m_surligne = bouton;
}

void frmAssistantCreationProjet::montrerCadre(int etape)
{
    for (int i = 0; i < 4; ++i)
        m_cadres[size_t(i)]->setVisible(i == etape);
}

// The picture index and the enabled state change together, so the drawing always tells whether the
// arrow can be clicked.
void frmAssistantCreationProjet::flecheGauche(bool active)
{
    m_imageGauche = active ? GaucheActive : GaucheInactive;
    montrerFleche(cmdleft, image(QString::fromLatin1(ImagesFleches[m_imageGauche])), active);
}

void frmAssistantCreationProjet::flecheDroite(bool active)
{
    m_imageDroite = active ? DroiteActive : DroiteInactive;
    montrerFleche(cmdright, image(QString::fromLatin1(ImagesFleches[m_imageDroite])), active);
}

// Italics mark a name that was not read from the project; nomTrouve shows one that was, in upright
// type.
void frmAssistantCreationProjet::nomParDefaut(QLineEdit* boite, const QString& texte)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(8.25);
    police.setItalic(true);
    boite->setFont(police);
    boite->setText(texte);
}

void frmAssistantCreationProjet::nomTrouve(QLineEdit* boite, const QString& texte)
{
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setItalic(false);
    boite->setFont(police);
    boite->setText(texte);
}

// Moves one step forward, and m_etape already holds the target step while the work is done. From 0
// to 1 the project is created; from 1 to 2 it exists and the structure models are loaded again;
// from 2 to 3 the selected model is applied. When the project is not made or an Erreur is thrown,
// m_etape is taken back by one.
void frmAssistantCreationProjet::suivant()
{
    // The last step has no next one.
    if (m_etape >= 3)
        return;
    // Disabled during the work so that neither a click nor Enter can start a second move. The code
    // at the end enables it again, except on the last step, which returns early.
    flecheDroite(false);
    ++m_etape;
    try {
        // Declared inside the try: on an exception it is destroyed before the catch block shows
        // its message.
        const Sablier sablier;
        if (m_etape == 3) {
            // Applied before the arrow and the frame change, so an error here leaves step 3 on
            // screen. The list row counts from 0 and the model from 1: the third row, index 2,
            // applies model 3.
            m_creation->AppliquerModeleRubrique(ListeMod->currentRow() + 1);
            flecheGauche(true);
            montrerCadre(3);
            return;
        }
        // True when leaving the first step; later the project is already there and must not be
        // made twice.
        if (!m_creation->Cree())
            creerProjet();
        // Asked again because creerProjet can come back without a project and without an
        // exception.
        if (m_creation->Cree()) {
            montrerCadre(m_etape);
            flecheGauche(true);
            chargerModelesRubrique();
            // chargerModelesRubrique fills the list with its signals blocked, so the tree of the
            // first model has to be drawn by this call.
            afficherModeleRubrique(1);
        } else {
            // No project was made: the wizard stays on the name, with the cursor at its end so
            // that it can be corrected.
            --m_etape;
            NomProjet->setFocus();
            NomProjet->setCursorPosition(int(NomProjet->text().size()));
        }
    } catch (const Erreur& erreur) {
        // A step that failed leaves the wizard where it was.
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        --m_etape;
    }
    flecheDroite(true);
}

bool frmAssistantCreationProjet::creerProjet()
{
    const Sablier sablier;
    QString nom = NomProjet->text();
    FenetrePrincipale* principale = FenetrePrincipale::Courant();
    // The recent projects list belongs to the main window; without one, a null pointer is passed.
    const bool cree =
        m_creation->CreerProjet(nom, CheminCreation->text(), principale ? &principale->ProjetsRecents() : nullptr);
    // The box then shows the name as CreerProjet left it in nom.
    NomProjet->setText(nom);
    return cree;
}

// Undoes what the matching move forward did. From 3 the applied model is undone, from 2 only the
// frame changes and the project stays, and from 1 the project is abandoned. An error in the
// undoing is shown, but the wizard still goes back.
void frmAssistantCreationProjet::precedent()
{
    cmdright->setVisible(true);
    if (m_etape == 3) {
        try {
            m_creation->DefaireModeleRubrique();
        } catch (const Erreur& erreur) {
            MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        }
        montrerCadre(2);
        m_etape = 2;
    } else if (m_etape == 2) {
        montrerCadre(1);
        m_etape = 1;
    } else if (m_etape == 1) {
        // The name can change only before the project is made: the one made goes, the name
        // typed stays in its box.
        try {
            const Sablier sablier;
            m_creation->Abandonner();
        } catch (const Erreur& erreur) {
            MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        }
        // The names displayed came from the project being abandoned; the next one starts again
        // from the defaults.
        nomParDefaut(nommodele, ModeleParDefaut);
        nomParDefaut(nomtheme, ThemeParDefaut);
        montrerCadre(0);
        flecheGauche(false);
        m_etape = 0;
        NomProjet->setFocus();
    }
    // suivant left the arrow disabled on the last step, so it has to be enabled again on the way
    // back.
    flecheDroite(true);
}

void frmAssistantCreationProjet::choisirDossier()
{
    // Each choice starts from the home folder, not from the path in the box. An empty result
    // leaves that path as it was.
    const QString dossier = frmRepertoire::Ouvrir(QDir::homePath());
    if (!dossier.isEmpty())
        CheminCreation->setText(dossier);
}

// Lets the chooser work on the new project through its connection, then shows the names of what
// the site now holds. When both are found the choice completes the step and the wizard moves on by
// itself; otherwise the default name appears and the user stays on this step.
void frmAssistantCreationProjet::choisirModeleSite()
{
    ChoixModeleSite* choix = ChoixModeleSite::Courant();
    if (!choix || !m_creation->Cree())
        return;
    try {
        int32_t positionCategories = -1;
        int32_t positionPages = -1;
        int32_t tailleCategories = 60;
        int32_t taillePages = 60;
        Connexion& con = m_creation->Con();
        if (!choix->Ouvrir(con, ProgramFolder::Path(), 0, positionCategories, positionPages, tailleCategories,
                           taillePages))
            return;

        WebSite site;
        // The site is read after the chooser has returned, so the two lookups below use the values
        // as they now stand in the project.
        site.Ouvrir(con, false);
        bool trouves = true;
        Recordset theme;
        // The site holds its theme as a number, which this query turns into a name. The template
        // is held by name already, so the second query only checks that it exists.
        theme.Open(QStringLiteral("select NomThemesite from Themesite where NumThemeSite = ?"), &con,
                   Recordset::LectureSeule, {site.themesite});
        if (theme.Eof()) {
            nomParDefaut(nomtheme, ThemeParDefaut);
            trouves = false;
        } else {
            nomTrouve(nomtheme, theme.Texte("NomThemesite"));
        }
        Recordset modele;
        modele.Open(QStringLiteral("select NomModelesite from Modelesite where NomModeleSite = ?"), &con,
                    Recordset::LectureSeule, {site.ModeleSite});
        if (modele.Eof()) {
            nomParDefaut(nommodele, ModeleParDefaut);
            trouves = false;
        } else {
            nomTrouve(nommodele, modele.Texte("NomModelesite"));
        }
        theme.Close();
        modele.Close();
        // One missing name is enough to stay here, where the user can see which box fell back to
        // its default.
        if (trouves)
            suivant();
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    }
}

void frmAssistantCreationProjet::chargerModelesRubrique()
{
    const QStringList modeles = m_creation->ChargerModelesRubrique();
    // Clearing the list, filling it and selecting a row can change the current row, and each
    // change would draw a tree through the handler. The caller draws it once, when the list is
    // complete.
    const QSignalBlocker bloque(ListeMod);
    ListeMod->clear();
    ListeMod->addItems(modeles);
    if (ListeMod->count() > 0)
        ListeMod->setCurrentRow(0);
}

// Rebuilds the tree for one model, numbered from 1, as a root with a single level of children. The
// items belong to the tree, so clear() deletes those of the previous model.
void frmAssistantCreationProjet::afficherModeleRubrique(int32_t numero)
{
    const CreationProjet::ArbreModele arbre = m_creation->AfficherModeleRubrique(numero);
    TreeGeneral->clear();
    auto* racine = new QTreeWidgetItem(TreeGeneral, {arbre.Racine.Texte});
    // The key travels with the item in Qt::UserRole, apart from the text that is displayed.
    racine->setData(0, Qt::UserRole, arbre.Racine.Cle);
    for (const CreationProjet::Noeud& noeud : arbre.Enfants) {
        auto* item = new QTreeWidgetItem(racine, {noeud.Texte});
        item->setData(0, Qt::UserRole, noeud.Cle);
    }
    racine->setExpanded(true);
    if (racine->childCount() > 0)
        TreeGeneral->setCurrentItem(racine->child(0));
}

// The project has been complete since the move to this step, so nothing is left to do but end
// exec(); Ouvrir then calls Terminer.
void frmAssistantCreationProjet::valider()
{
    done(QDialog::Accepted);
}

// Reached from the picture, from Alt+O and from the label. The flag is set only after the user has
// agreed, and tells Ouvrir to open the start window. It calls done directly because reject would
// ask the same question a second time.
void frmAssistantCreationProjet::lienProjetsExistants()
{
    if (!quitterConfirme())
        return;
    m_lienExistants = true;
    done(QDialog::Rejected);
}
