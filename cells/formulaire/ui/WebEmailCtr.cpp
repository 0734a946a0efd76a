// The e-mail form editor: its controls, the form's settings and styles, and the protocol of the
// object manager window.
#include "cells/formulaire/ui/WebEmailCtr.h"

#include "cells/NomsObjets.h"
#include "cells/formulaire/webemail.h"
#include "cells/ui/ChampStyle.h"
#include "cells/ui/ControlesCompacts.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/PaletteCouleur.h"
#include "style/CollectionStyle.h"
#include "webutils/WebUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

namespace {

using namespace ControlesCompacts;

// A column of buttons as wide as the widest caption needs; "+" and "-" share one row of it.
void largeurColonne(std::initializer_list<QPushButton*> boutons, QPushButton* plus, QPushButton* moins)
{
    // Two passes: the widest minimum width is found first, then every button of the column gets
    // it.
    int largeur = 0;
    for (QPushButton* b : boutons)
        largeur = std::max(largeur, b->minimumWidth());
    for (QPushButton* b : boutons)
        b->setFixedWidth(largeur);
    // The 2 is the gap between the two half buttons. For a column of 91, "+" gets 89 / 2 = 44 and
    // "-" gets 91 - 2 - 44 = 45: the odd pixel goes to "-" and the row still adds up to 91.
    plus->setFixedWidth((largeur - 2) / 2);
    moins->setFixedWidth(largeur - 2 - (largeur - 2) / 2);
}

} // namespace

// The construire methods come first because they create the frames and buttons used after them.
// connecter comes last: filling a list changes its current entry, and with the signals already
// connected the handlers would run while the editor is still being built. The detail part stays
// off until Ouvrir supplies a form.
WebEmailCtr::WebEmailCtr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WebEmailCtr"));
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(2, 2, 2, 2);
    disposition->setSpacing(2);
    construireProprietes();
    construireChamps();
    construireDetail();
    disposition->addWidget(FrameProprietes);
    disposition->addWidget(FrameChamps, 1);
    disposition->addWidget(FrameDetailChamp, 1);
    construireApparence();
    for (QGroupBox* c : {FrameProprietes, FrameChamps, FrameDetailChamp})
        PoliceNormale(c);
    largeurColonne({cmdNouveau, cmdSupprimer}, cmdPosPlus, cmdPosMoins);
    largeurColonne({cmdAjouterValeur, cmdSupprimerValeur, cmdOK}, cmdMonterValeur, cmdDescendreValeur);

    // Entry n of the list is the kind with code n in Champ::Type.
    ComboTypes->addItems(Champ::NomsTypes());
    ActiverDetail(false);
    ActiverEditionValeur(false);
    MontrerZoneValeurs(false);
    connecter();
    // 6420 x 6585 twips.
    resize(428, 439);
}

WebEmailCtr::~WebEmailCtr() = default;

void WebEmailCtr::construireProprietes()
{
    FrameProprietes = Cadre("FrameProprietes", QStringLiteral("Propriétés du formulaire"), this);
    auto* g = new QGridLayout(FrameProprietes);
    Serrer(g);
    TextNom = Boite("TextNom", FrameProprietes);
    TextEmail = Boite("TextEmail", FrameProprietes);
    TextSujet = Boite("TextSujet", FrameProprietes);
    lstniveau = Liste("lstniveau", FrameProprietes);
    // The order counts: entries 0, 1 and 2 stand for the priorities 1, 3 and 5 in Ouvrir and
    // lstniveau_Click.
    lstniveau->addItems({QStringLiteral("Haute"), QStringLiteral("Normale"), QStringLiteral("Basse")});
    CheckSmtpOrvane = CaseACocher("CheckSmtpOrvane", QStringLiteral("Service mail d'Orvane"), FrameProprietes);
    TexteBouton = Boite("TexteBouton", FrameProprietes);
    // Stands only until Ouvrir puts in the form's own caption; no handler is connected yet, so no
    // form receives it.
    TexteBouton->setText(QStringLiteral("Envoyer"));
    g->addWidget(new QLabel(QStringLiteral("Nom de l'objet"), FrameProprietes), 0, 0);
    g->addWidget(TextNom, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Destinataire"), FrameProprietes), 1, 0);
    g->addWidget(TextEmail, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Sujet"), FrameProprietes), 2, 0);
    g->addWidget(TextSujet, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Priorité"), FrameProprietes), 0, 2);
    g->addWidget(lstniveau, 0, 3);
    g->addWidget(CheckSmtpOrvane, 1, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Nom du bouton"), FrameProprietes), 2, 2);
    g->addWidget(TexteBouton, 2, 3);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
}

void WebEmailCtr::construireChamps()
{
    FrameChamps = Cadre("FrameChamps", QStringLiteral("Liste des champs du formulaire"), this);
    GrilleChamps = Grille("GrilleChamps", FrameChamps);
    GrilleChamps->setMinimumHeight(66);
    cmdNouveau = Bouton("cmdNouveau", QStringLiteral("&Ajouter"), FrameChamps);
    cmdSupprimer = Bouton("cmdSupprimer", QStringLiteral("&Supprimer"), FrameChamps);
    cmdPosPlus = Bouton("cmdPosPlus", QStringLiteral("+"), FrameChamps);
    cmdPosMoins = Bouton("cmdPosMoins", QStringLiteral("-"), FrameChamps);
    ListeEtBoutons(FrameChamps, GrilleChamps, cmdNouveau, cmdSupprimer, cmdPosPlus, cmdPosMoins);
}

void WebEmailCtr::construireDetail()
{
    FrameDetailChamp = Cadre("FrameDetailChamp", QStringLiteral("Détail du champ sélectionné"), this);
    auto* g = new QGridLayout(FrameDetailChamp);
    Serrer(g);
    LabelLibelle = new QLabel(QStringLiteral("Libellé"), FrameDetailChamp);
    LabelLibelle->setObjectName(QStringLiteral("LabelLibelle"));
    TextLibelle = Boite("TextLibelle", FrameDetailChamp);
    LabelType = new QLabel(QStringLiteral("Type de donnée"), FrameDetailChamp);
    LabelType->setObjectName(QStringLiteral("LabelType"));
    ComboTypes = Liste("ComboTypes", FrameDetailChamp);
    // The longest kind name would widen the frame past the editor's place: the list opens wider.
    ComboTypes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboTypes->setMinimumContentsLength(12);
    ComboTypes->view()->setMinimumWidth(ComboTypes->view()->sizeHintForColumn(0) + 24);
    champreq = CaseACocher("champreq", QStringLiteral("Champ requis"), FrameDetailChamp);
    champrep = CaseACocher("champrep", QStringLiteral("E-mail de retour"), FrameDetailChamp);
    champoui = CaseACocher("champoui", QStringLiteral("Oui par défaut"), FrameDetailChamp);
    LabelValeurs = new QLabel(QStringLiteral("Valeurs"), FrameDetailChamp);
    LabelValeurs->setObjectName(QStringLiteral("LabelValeurs"));
    g->addWidget(LabelLibelle, 0, 0);
    g->addWidget(TextLibelle, 0, 1);
    g->addWidget(LabelType, 1, 0);
    g->addWidget(ComboTypes, 1, 1);
    g->addWidget(LabelValeurs, 2, 0);
    g->addWidget(champreq, 0, 2);
    g->addWidget(champrep, 1, 2);
    g->addWidget(champoui, 2, 2);

    ListValeurs = Grille("ListValeurs", FrameDetailChamp);
    TextValeur = Boite("TextValeur", FrameDetailChamp);
    TextValeur->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 255, 192); }"));
    cmdAjouterValeur = Bouton("cmdAjouterValeur", QStringLiteral("&Ajouter"), FrameDetailChamp);
    cmdSupprimerValeur = Bouton("cmdSupprimerValeur", QStringLiteral("&Supprimer"), FrameDetailChamp);
    cmdMonterValeur = Bouton("cmdMonterValeur", QStringLiteral("+"), FrameDetailChamp);
    cmdDescendreValeur = Bouton("cmdDescendreValeur", QStringLiteral("-"), FrameDetailChamp);
    cmdOK = Bouton("cmdOK", QStringLiteral("&Ok"), FrameDetailChamp);
    auto* valeurs = new QGridLayout;
    valeurs->setSpacing(2);
    // The list spans rows 0 to 3 with the buttons beside it. Row 3 holds no button and takes the
    // stretch, so the buttons stay together at the top while the list grows; row 4 pairs the text
    // box with Ok.
    valeurs->addWidget(ListValeurs, 0, 0, 4, 1);
    valeurs->addWidget(TextValeur, 4, 0);
    valeurs->addWidget(cmdAjouterValeur, 0, 1, 1, 2);
    valeurs->addWidget(cmdSupprimerValeur, 1, 1, 1, 2);
    valeurs->addWidget(cmdMonterValeur, 2, 1);
    valeurs->addWidget(cmdDescendreValeur, 2, 2);
    valeurs->addWidget(cmdOK, 4, 1, 1, 2);
    valeurs->setRowStretch(3, 1);
    valeurs->setColumnStretch(0, 1);
    g->addLayout(valeurs, 3, 0, 1, 3);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);
}

void WebEmailCtr::construireApparence()
{
    auto* g = new QGridLayout;
    g->setContentsMargins(2, 0, 2, 0);
    g->setSpacing(3);
    CommandStyleChamps = Bouton("CommandStyleChamps", QStringLiteral("&Style Champs"), this);
    TextStyleChamps = Apercu("TextStyleChamps", this);
    CommandCouleurChamps = Bouton("CommandCouleurChamps", QStringLiteral("&Couleur Champs"), this);
    TextCouleurChamps = Apercu("TextCouleurChamps", this);
    TextCouleurChamps->setEnabled(false);
    CommandStyleFormulaire = Bouton("CommandStyleFormulaire", QStringLiteral("&Style Formulaire"), this);
    TextStyleFormulaire = Apercu("TextStyleFormulaire", this);
    SliderLargeurChamps = new QSlider(Qt::Horizontal, this);
    SliderLargeurChamps->setObjectName(QStringLiteral("SliderLargeurChamps"));
    SliderLargeurChamps->setRange(0, 500);
    SliderLargeurChamps->setFixedHeight(HauteurLigne);
    TextLargeurChamps = Apercu("TextLargeurChamps", this);
    // Sized for four digits, so that the slider beside it does not shift as the number gains or
    // loses one.
    TextLargeurChamps->setFixedWidth(TextLargeurChamps->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    g->addWidget(CommandStyleChamps, 0, 0);
    g->addWidget(TextStyleChamps, 0, 1);
    g->addWidget(CommandCouleurChamps, 0, 2);
    g->addWidget(TextCouleurChamps, 0, 3, 1, 2);
    g->addWidget(CommandStyleFormulaire, 1, 0);
    g->addWidget(TextStyleFormulaire, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Largeur des champs"), this), 1, 2);
    g->addWidget(SliderLargeurChamps, 1, 3);
    g->addWidget(TextLargeurChamps, 1, 4);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(3, 1);
    // The cast relies on the constructor having set a QVBoxLayout; as the three frames were added
    // before this call, the block lands below them.
    static_cast<QVBoxLayout*>(layout())->addLayout(g);
}

// Most settings go into the open form as they change. TextSujet has no handler here: its text,
// like the slider's width, reaches the form in Valider. textChanged also fires when the program
// sets a text, which is why the order of steps in Ouvrir matters.
void WebEmailCtr::connecter()
{
    connect(TextNom, &QLineEdit::textChanged, this, [this](const QString& texte) {
        if (objet)
            objet->NomEmail = texte;
    });
    connect(TextEmail, &QLineEdit::textChanged, this, [this](const QString& texte) {
        if (objet)
            objet->DestinataireEmail = texte;
    });
    connect(TexteBouton, &QLineEdit::textChanged, this, [this](const QString& texte) {
        if (objet)
            objet->TexteBouton = texte;
    });
    // clicked, unlike toggled, is not emitted by setChecked, so loading a form does not count as a
    // choice by the user.
    connect(CheckSmtpOrvane, &QCheckBox::clicked, this, [this](bool coche) {
        if (objet)
            objet->SmtpOrvane = coche;
    });
    connect(lstniveau, &QComboBox::currentIndexChanged, this, [this] { lstniveau_Click(); });
    connect(CommandStyleFormulaire, &QPushButton::clicked, this,
            [this] { OutilsFenetre::Executer([this] { CommandStyle_Click(true); }); });
    connect(CommandStyleChamps, &QPushButton::clicked, this,
            [this] { OutilsFenetre::Executer([this] { CommandStyle_Click(false); }); });
    connect(CommandCouleurChamps, &QPushButton::clicked, this, [this] { CommandCouleurChamps_Click(); });
    connect(SliderLargeurChamps, &QSlider::valueChanged, this, [this] { SliderLargeurChamps_Change(); });

    // Fields and values: a row chosen by the mouse or the keyboard is a click; rows selected
    // while a grid is refilled are not.
    connect(GrilleChamps, &QTreeWidget::itemClicked, this, [this] { GrilleChamps_Click(); });
    // A mouse click on another row reports both a new current item and a click, so
    // GrilleChamps_Click can run twice for it. A click on the row already current reports only
    // itemClicked, and the arrow keys only currentItemChanged, so both connections are needed.
    connect(GrilleChamps, &QTreeWidget::currentItemChanged, this, [this] {
        if (!RemplissageGrille)
            GrilleChamps_Click();
    });
    connect(ListValeurs, &QTreeWidget::itemClicked, this, [this] { ListValeurs_Click(); });
    connect(ListValeurs, &QTreeWidget::currentItemChanged, this, [this] {
        if (!RemplissageGrille)
            ListValeurs_Click();
    });
    connect(cmdNouveau, &QPushButton::clicked, this, [this] { cmdNouveau_Click(); });
    connect(cmdSupprimer, &QPushButton::clicked, this, [this] { cmdSupprimer_Click(); });
    // The signs run against the captions: "+" passes -1 and "-" passes 1, as cmdMonterValeur and
    // cmdDescendreValeur do for the values.
    connect(cmdPosPlus, &QPushButton::clicked, this, [this] { DeplacerChamp(-1); });
    connect(cmdPosMoins, &QPushButton::clicked, this, [this] { DeplacerChamp(1); });
    connect(TextLibelle, &QLineEdit::textChanged, this, [this] { TextLibelle_Change(); });
    connect(ComboTypes, &QComboBox::currentIndexChanged, this, [this] { ComboTypes_Click(); });
    connect(champreq, &QCheckBox::clicked, this, [this] { champreq_Click(); });
    connect(champrep, &QCheckBox::clicked, this, [this] { champrep_Click(); });
    connect(champoui, &QCheckBox::clicked, this, [this] { champoui_Click(); });
    connect(cmdAjouterValeur, &QPushButton::clicked, this, [this] { cmdAjouterValeur_Click(); });
    connect(cmdSupprimerValeur, &QPushButton::clicked, this, [this] { cmdSupprimerValeur_Click(); });
    connect(cmdMonterValeur, &QPushButton::clicked, this, [this] { DeplacerValeur(-1); });
    connect(cmdDescendreValeur, &QPushButton::clicked, this, [this] { DeplacerValeur(1); });
    connect(TextValeur, &QLineEdit::textChanged, this, [this] { TextValeur_Change(); });
}

// --- Protocol -------------------------------------------------------------------------------------

void WebEmailCtr::Ouvrir(webemail* we, ValidationTessera*)
{
    // Set before any box is filled: the setText calls below fire textChanged, whose handlers write
    // into `objet`. With the previous form still there, the new form's name and recipient would
    // overwrite its own. A null form leaves the controls as they are and the handlers idle.
    objet = we;
    if (!objet)
        return;
    TextNom->setText(objet->NomEmail);
    TextEmail->setText(objet->DestinataireEmail);
    TextSujet->setText(objet->SujetEmail);
    for (QPushButton* b : {cmdSupprimer, cmdPosPlus, cmdPosMoins})
        b->setEnabled(false);
    CheckSmtpOrvane->setChecked(objet->SmtpOrvane);
    {
        // A stored priority the list does not offer shows no entry and is kept.
        const int32_t priorite = objet->Priority;
        const QSignalBlocker bloque(lstniveau);
        // The priorities 1, 3 and 5 give the entries 0, 1 and 2, for instance (5 - 1) / 2 = 2,
        // "Basse"; a 2 or a 4 gives -1, no entry.
        lstniveau->setCurrentIndex(priorite == 1 || priorite == 3 || priorite == 5 ? (priorite - 1) / 2 : -1);
    }
    GrilleChamps->setSortingEnabled(false);
    RemplirGrille();
    ::ColChamp& champs = objet->ColChamp();
    if (champs.Count() > 0) {
        champs.IdSelected = 1;
        // RemplirGrille has made the rows by now; the wanted one is looked up by the key kept in
        // its data, not taken to be the top one.
        for (int i = 0; i < GrilleChamps->topLevelItemCount(); ++i) {
            QTreeWidgetItem* rangee = GrilleChamps->topLevelItem(i);
            if (rangee->data(0, Qt::UserRole).toString() == QLatin1String("li1")) {
                // The flag silences currentItemChanged, whose handler would otherwise run
                // GrilleChamps_Click here and again just after the loop.
                RemplissageGrille = true;
                GrilleChamps->setCurrentItem(rangee);
                RemplissageGrille = false;
                break;
            }
        }
        GrilleChamps_Click();
        ActiverDetail(true);
    } else {
        champs.IdSelected = -1;
        // Nothing to edit until a field is added.
        ActiverDetail(false);
        MontrerZoneValeurs(false);
    }
    AfficherDetail();
    AfficherApercuStyles();
    AfficherCouleur();
    {
        const QSignalBlocker bloque(SliderLargeurChamps);
        // setValue clamps to the slider's range of 0 to 500: a stored 640 puts the handle at 500,
        // while the box below still shows 640. The signal is blocked because loading is not a move
        // by the user.
        SliderLargeurChamps->setValue(objet->LargeurChamps);
    }
    TextLargeurChamps->setText(QString::number(objet->LargeurChamps));
    // From here on only a move of the slider sets this, which lets Valider tell a chosen width
    // from a clamped one.
    LargeurTouchee = false;
    TexteBouton->setText(objet->TexteBouton);
    // Long texts show from their beginning.
    for (QLineEdit* b : {TextNom, TextEmail, TextSujet, TexteBouton})
        b->setCursorPosition(0);
}

// Returns 0 once the form holds the editor's settings, or -2, before storing anything itself, when
// no form is open or the name is empty. The bool argument is not used.
int16_t WebEmailCtr::Valider(bool)
{
    if (!objet)
        return -2;
    // Taken from the box and not from objet->NomEmail, so that a second call starts again from
    // what was typed, not from the unique name stored by the first.
    const QString nom = TextNom->text();
    if (nom.isEmpty())
        return -2;
    // The typed name is bound in the namesake count, never pasted into the SQL.
    const QString unique = NomsObjets::NomUnique(*objet->ConnexionEmail, QStringLiteral("EMAIL"),
                                                 QStringLiteral("NumEmail"), QStringLiteral("NomEmail"), nom,
                                                 objet->NumEmail);
    // Setting the object's name does not go through the box: the box keeps what was typed.
    objet->NomEmail = unique;
    objet->DestinataireEmail = TextEmail->text();
    objet->SujetEmail = TextSujet->text();
    // Unless the slider was moved the stored width stays: reading a clamped slider would turn 640
    // into 500.
    if (LargeurTouchee)
        objet->LargeurChamps = SliderLargeurChamps->value();
    // Set on every success, even when no setting differs from before.
    objet->Modif = true;
    return 0;
}

// --- Settings -------------------------------------------------------------------------------------

void WebEmailCtr::lstniveau_Click()
{
    // With no entry chosen the index is -1, and the formula below would store 2 * -1 + 1 = -1 as
    // the priority.
    if (Remplissage || !objet || lstniveau->currentIndex() < 0)
        return;
    // The inverse of the mapping in Ouvrir: entry 0, "Haute", gives 1 and entry 2 gives 5.
    objet->Priority = 2 * lstniveau->currentIndex() + 1;
}

void WebEmailCtr::SliderLargeurChamps_Change()
{
    // The width is only shown and marked as chosen here; Valider is what stores it in the form.
    TextLargeurChamps->setText(QString::number(SliderLargeurChamps->value()));
    LargeurTouchee = true;
}

void WebEmailCtr::CommandStyle_Click(bool formulaire)
{
    if (!objet)
        return;
    // A reference into the open form, so the assignment further down changes the right style
    // without a second test; the form must stay alive until the choice is made.
    int32_t& style = formulaire ? objet->StyleFormulaire : objet->StyleChamps;
    CollectionStyle styles;
    const int32_t choix = styles.Ouvrir(objet->ConnexionEmail, style, true, false);
    // A cancel (or no choice) keeps the style.
    if (choix == -1)
        return;
    style = choix;
    AfficherApercuStyles();
}

void WebEmailCtr::CommandCouleurChamps_Click()
{
    if (!objet)
        return;
    const int32_t couleur = PaletteCouleur::ChoixCouleur(objet->CouleurChamps, objet->ConnexionEmail);
    // -1 stands for no choice, so the colour and its preview stay as they were.
    if (couleur == -1)
        return;
    objet->CouleurChamps = couleur;
    AfficherCouleur();
}

void WebEmailCtr::AfficherApercuStyles()
{
    if (!objet)
        return;
    ChampStyle::Montrer(TextStyleFormulaire, objet->ConnexionEmail, objet->StyleFormulaire);
    ChampStyle::Montrer(TextStyleChamps, objet->ConnexionEmail, objet->StyleChamps);
}

// Needs an open form: objet is read without a test, and the callers here test it first. The text
// is black on a background of lightness above 127 and white otherwise: a grey of 200, 200, 200
// gets black, a dark blue of 0, 0, 128, with a lightness of about 64, gets white.
void WebEmailCtr::AfficherCouleur()
{
    const int32_t couleur = objet->CouleurChamps;
    const QColor fond = PaletteCouleur::VersQColor(couleur);
    TextCouleurChamps->setText(WebUtils().ColorToHexa(couleur));
    // The colour's own name written on it, readable whatever the colour.
    TextCouleurChamps->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: %2; }")
                                         .arg(fond.name(), fond.lightness() > 127 ? QStringLiteral("black")
                                                                                   : QStringLiteral("white")));
}
