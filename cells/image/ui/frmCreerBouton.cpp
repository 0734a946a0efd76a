/*
 * Builds the dialog that makes a button picture from a text, a model, two colours, a text style, a
 * size and a file format. Ouvrir is the whole cycle: it resets the settings through Preparer, runs
 * the dialog modally and returns the path held in FichierBouton, empty when no picture was made.
 * Each control writes its choice into a member, and the boxes beside them only display it. Valider
 * checks the text and the model, then hands the members to the paint tools, which do the drawing.
 * Preparer has to run before the handlers, since it supplies the connection and the starting
 * values they work from.
 */
#include "cells/image/ui/frmCreerBouton.h"

#include "cells/DossiersProjet.h"
#include "cells/image/OutilsPaint.h"
#include "cells/ui/ChampStyle.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/PaletteCouleur.h"
#include "platform/ui/Sablier.h"
#include "style/CollectionStyle.h"
#include "style/WebStyle.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

// Lays out the controls and wires them, but gives no setting a value: the position list stays
// empty and no format is checked until Preparer runs. The row counter moves on with the last
// widget of each row, so a new row can be inserted without renumbering the others.
frmCreerBouton::frmCreerBouton(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Création d'une image bouton"));
    // Customised hints with only the title asked for leave the window without a close button, so
    // the mouse can end it only through Valider or Annuler.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grille = new QGridLayout(this);
    int ligne = 0;

    grille->addWidget(new QLabel(QStringLiteral("Texte du bouton"), this), ligne, 0);
    nombouton = new QLineEdit(this);
    grille->addWidget(nombouton, ligne++, 1, 1, 3);

    grille->addWidget(new QLabel(QStringLiteral("Style"), this), ligne, 0);
    CheckStyleRubrique = new QCheckBox(this);
    CheckStyleRubrique->setEnabled(false);
    TextStyleCategorie = new QLineEdit(this);
    TextStyleCategorie->setReadOnly(true);
    TextStyleCategorie->setAlignment(Qt::AlignCenter);
    CommandStyleCategorie = new QPushButton(QStringLiteral("&Style"), this);
    grille->addWidget(CheckStyleRubrique, ligne, 1);
    grille->addWidget(TextStyleCategorie, ligne, 2);
    grille->addWidget(CommandStyleCategorie, ligne++, 3);

    grille->addWidget(new QLabel(QStringLiteral("Couleur fond"), this), ligne, 0);
    TextCouleurCateg = new QLineEdit(this);
    TextCouleurCateg->setEnabled(false);
    CommandPaletteCateg = new QPushButton(QStringLiteral("&Palette"), this);
    grille->addWidget(TextCouleurCateg, ligne, 1, 1, 2);
    grille->addWidget(CommandPaletteCateg, ligne++, 3);

    grille->addWidget(new QLabel(QStringLiteral("Couleur case"), this), ligne, 0);
    CouleurCaseMenuCategories = new QLineEdit(this);
    CouleurCaseMenuCategories->setEnabled(false);
    CommandPaletteCategCase = new QPushButton(QStringLiteral("&Palette"), this);
    grille->addWidget(CouleurCaseMenuCategories, ligne, 1, 1, 2);
    grille->addWidget(CommandPaletteCategCase, ligne++, 3);

    auto* cadre = new QGroupBox(QStringLiteral("Paramètres des boutons"), this);
    auto* parametres = new QGridLayout(cadre);
    CmdBoutonCateg = new QPushButton(QStringLiteral("Sélectionner"), cadre);
    parametres->addWidget(CmdBoutonCateg, 0, 0, 1, 3);
    parametres->addWidget(new QLabel(QStringLiteral("Position"), cadre), 1, 0);
    ComboPositionBoutonCateg = new QComboBox(cadre);
    parametres->addWidget(ComboPositionBoutonCateg, 1, 1, 1, 2);
    parametres->addWidget(new QLabel(QStringLiteral("Largeur"), cadre), 2, 0);
    LongPlusCateg = new QSlider(Qt::Horizontal, cadre);
    // The sliders hold a percentage to add to the base size, not pixels. From the base of 100 by
    // 32 set in Preparer, the width runs from 50 to 150 and the height from 16 to 48.
    LongPlusCateg->setRange(-50, 50);
    TextLargeurCateg = new QLineEdit(cadre);
    TextLargeurCateg->setReadOnly(true);
    TextLargeurCateg->setEnabled(false);
    TextLargeurCateg->setAlignment(Qt::AlignCenter);
    parametres->addWidget(LongPlusCateg, 2, 1);
    parametres->addWidget(TextLargeurCateg, 2, 2);
    parametres->addWidget(new QLabel(QStringLiteral("Hauteur"), cadre), 3, 0);
    HautPlusCateg = new QSlider(Qt::Horizontal, cadre);
    HautPlusCateg->setRange(-50, 50);
    TextHauteurCateg = new QLineEdit(cadre);
    TextHauteurCateg->setReadOnly(true);
    TextHauteurCateg->setEnabled(false);
    TextHauteurCateg->setAlignment(Qt::AlignCenter);
    parametres->addWidget(HautPlusCateg, 3, 1);
    parametres->addWidget(TextHauteurCateg, 3, 2);
    // Both radio buttons share the group box as parent, which makes them exclude each other
    // without a button group.
    CompCateg[0] = new QRadioButton(QStringLiteral("JPEG"), cadre);
    CompCateg[1] = new QRadioButton(QStringLiteral("PNG avec transparence"), cadre);
    parametres->addWidget(CompCateg[0], 4, 1);
    parametres->addWidget(CompCateg[1], 4, 2);
    grille->addWidget(cadre, ligne++, 0, 1, 4);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    CommandValider = new QPushButton(QStringLiteral("Valider"), this);
    CommandAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    CommandValider->setCursor(Qt::PointingHandCursor);
    CommandAnnuler->setCursor(Qt::PointingHandCursor);
    boutons->addWidget(CommandValider);
    boutons->addWidget(CommandAnnuler);
    grille->addLayout(boutons, ligne, 0, 1, 4);

    connect(CmdBoutonCateg, &QPushButton::clicked, this, [this] { ChoisirModele(); });
    connect(CommandPaletteCateg, &QPushButton::clicked, this, [this] { ChoisirCouleurFond(); });
    connect(CommandPaletteCategCase, &QPushButton::clicked, this, [this] { ChoisirCouleurCase(); });
    connect(CommandStyleCategorie, &QPushButton::clicked, this, [this] { ChoisirStyle(); });
    // The activated and clicked signals answer only to the user, so code that sets these controls
    // must also set PositionTexteBouton and CompBouton itself, as Preparer does. The sliders use
    // valueChanged, which also fires when code moves them.
    connect(ComboPositionBoutonCateg, &QComboBox::activated, this, [this](int index) { PositionTexteBouton = index; });
    connect(CompCateg[0], &QRadioButton::clicked, this, [this] { CompBouton = 0; });
    connect(CompCateg[1], &QRadioButton::clicked, this, [this] { CompBouton = 1; });
    connect(LongPlusCateg, &QSlider::valueChanged, this, [this] { ChangerTaille(); });
    connect(HautPlusCateg, &QSlider::valueChanged, this, [this] { ChangerTaille(); });
    connect(CommandValider, &QPushButton::clicked, this, [this] { ValiderBouton(); });
    connect(CommandAnnuler, &QPushButton::clicked, this, [this] {
        FichierBouton.clear();
        reject();
    });
}

// Puts every setting back to its start, so a dialog opened a second time keeps nothing of the
// previous button.
void frmCreerBouton::Preparer(Connexion* con, int32_t numimage)
{
    m_con = con;
    m_numimage = numimage;
    CouleurFondBouton = 16711680;
    CouleurCaseBouton = 0;
    // Any value of 0 or less means no style chosen; genereBouton then falls back on its own font.
    StyleBouton = -1;
    ModeleBouton.clear();
    CompBouton = 1;
    CompCateg[1]->setChecked(true);
    // The bases are restored before the sliders move, because setValue may call ChangerTaille,
    // which computes from them. They need restoring since genereBouton overwrites them with the
    // final size.
    LargeurBase = 100;
    HauteurBase = 32;
    LongPlusCateg->setValue(0);
    HautPlusCateg->setValue(0);
    // Written directly because a slider already at 0 sends no signal, and the boxes would then
    // keep their old text.
    TextLargeurCateg->setText(QStringLiteral("100"));
    TextHauteurCateg->setText(QStringLiteral("32"));
    // The boxes show from the start the colours the button is made with, chosen or not.
    MontrerCouleur(TextCouleurCateg, CouleurFondBouton);
    MontrerCouleur(CouleurCaseMenuCategories, CouleurCaseBouton);
    // Emptied first, otherwise each opening would add the three positions again. The index in this
    // list is the value passed on as the text position, 1 being the centre.
    ComboPositionBoutonCateg->clear();
    ComboPositionBoutonCateg->addItems({QStringLiteral("Gauche"), QStringLiteral("Centre"), QStringLiteral("Droite")});
    ComboPositionBoutonCateg->setCurrentIndex(1);
    PositionTexteBouton = 1;
    FichierBouton.clear();
    AfficherStyleBouton();
    nombouton->setFocus();
}

// The result is read after the dialog closes. Preparer has emptied it and only genereBouton fills
// it, so leaving by Escape returns an empty path just as Annuler does.
QString frmCreerBouton::Ouvrir(Connexion* con, int32_t numimage)
{
    Preparer(con, numimage);
    exec();
    return FichierBouton;
}

void frmCreerBouton::MontrerCouleur(QLineEdit* boite, int32_t couleur)
{
    boite->setText(WebUtils().ColorToHexa(couleur));
    const QColor fond = PaletteCouleur::VersQColor(couleur);
    // The code stays readable on a dark colour.
    const QString texte = qGray(fond.rgb()) < 128 ? QStringLiteral("#ffffff") : QStringLiteral("#000000");
    boite->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(fond.name(), texte));
}

void frmCreerBouton::ChoisirModele()
{
    const Sablier sablier;
    OutilsPaint* paint = OutilsPaint::Courant();
    // The chooser works on a copy of the case colour and may change it; the member follows only
    // when a model was returned, so a cancelled choice leaves both the model and the colour as
    // they were.
    int32_t c = CouleurCaseBouton;
    WebUtils utils;
    const QString r = paint ? paint->ChoixBouton(c, utils.ColorToRed(c), utils.ColorToGreen(c), utils.ColorToBlue(c),
                                                 utils.ColorToRed(CouleurFondBouton), utils.ColorToGreen(CouleurFondBouton),
                                                 utils.ColorToBlue(CouleurFondBouton), ProgramFolder::Path(), m_con,
                                                 ModeleBouton)
                            : QString();
    if (!r.isEmpty()) {
        // The model is kept from its "modeles" folder on, whatever separator the path uses.
        QString normal = r;
        normal.replace(QLatin1Char('/'), QLatin1Char('\\'));
        const int debut = normal.indexOf(QStringLiteral("\\modeles"));
        // The position found in the normalised copy is valid in the original because the
        // replacement swaps one character for one. The stored text keeps its own separators, and a
        // path without that folder is kept whole.
        ModeleBouton = debut < 0 ? r : r.mid(debut);
        if (c != CouleurCaseBouton) {
            CouleurCaseBouton = c;
            MontrerCouleur(CouleurCaseMenuCategories, c);
        }
    }
}

void frmCreerBouton::ChoisirCouleurFond()
{
    choisirCouleur(CouleurFondBouton, TextCouleurCateg);
}

void frmCreerBouton::ChoisirCouleurCase()
{
    choisirCouleur(CouleurCaseBouton, CouleurCaseMenuCategories);
}

// Serves both colours: the member comes in by reference and is changed together with its box. A
// result of -1 means no choice and leaves both untouched.
void frmCreerBouton::choisirCouleur(int32_t& couleur, QLineEdit* boite)
{
    const int32_t c = PaletteCouleur::ChoixCouleur(couleur, m_con);
    if (c == -1)
        return;
    couleur = c;
    MontrerCouleur(boite, c);
}

void frmCreerBouton::ChoisirStyle()
{
    CollectionStyle styles;
    const int32_t a = styles.Ouvrir(m_con, StyleBouton, true, true);
    if (a == -1)
        return;
    StyleBouton = a;
    AfficherStyleBouton();
}

void frmCreerBouton::AfficherStyleBouton()
{
    CheckStyleRubrique->setChecked(ChampStyle::Montrer(TextStyleCategorie, m_con, StyleBouton));
}

// Recomputes both sizes from the bases rather than from the displayed values, so repeated moves
// never accumulate. With a height base of 32, a slider at 5 adds 1.6, rounded to 2, and shows 34.
void frmCreerBouton::ChangerTaille()
{
    // Halves go to the even number, as Basic rounds.
    TextLargeurCateg->setText(
        QString::number(LargeurBase + std::lrint(LongPlusCateg->value() * double(LargeurBase) / 100)));
    TextHauteurCateg->setText(
        QString::number(HauteurBase + std::lrint(HautPlusCateg->value() * double(HauteurBase) / 100)));
}

void frmCreerBouton::ValiderBouton()
{
    if (nombouton->text().isEmpty()) {
        MsgBox(QStringLiteral("Veuillez saisir un texte pour ce bouton"), vbInformation);
        return;
    }
    if (ModeleBouton.isEmpty()) {
        MsgBox(QStringLiteral("Veuillez choisir uin modèle de bouton"), vbInformation);
        return;
    }
    genereBouton();
    accept();
}

// Makes the picture from the current settings and leaves its path in FichierBouton for Ouvrir to
// return.
void frmCreerBouton::genereBouton()
{
    const QString dossier = DossiersProjet::DossierDonnees();
    WebStyle style;
    if (StyleBouton <= 0) {
        style.FontNameStyle = QStringLiteral("Arial");
        style.FontSizeStyle = 10;
    } else {
        style.Ouvrir(StyleBouton, m_con);
    }
    const QFont ft = style.StyleToFont(false);
    // The boxes hold the size after the sliders, so a width of 100 at 25 percent is read as 125.
    // From here the bases are the final size, no longer the starting one.
    LargeurBase = TextLargeurCateg->text().toInt();
    HauteurBase = TextHauteurCateg->text().toInt();
    OutilsPaint* paint = OutilsPaint::Courant();
    // Without paint tools or a data folder nothing is drawn; ValiderBouton still closes the
    // dialog, and the caller receives an empty path, as after a cancel.
    if (!paint || dossier.isEmpty()) {
        FichierBouton.clear();
        return;
    }
    FichierBouton = paint->OuvrirUnBouton(nombouton->text(), m_con, CompBouton, LargeurBase, HauteurBase, ModeleBouton,
                                          dossier + QLatin1Char('/'), ProgramFolder::Path(), CouleurCaseBouton,
                                          CouleurFondBouton, ft, style.FontColorStyle, 0, PositionTexteBouton, m_numimage);
}
