/*
 * Shows a modal dialog that edits one line of a page directly in the caller's WebLigne. Ouvrir
 * fills the widgets with two guard flags raised, lowers them, then blocks in exec while the
 * handlers write each edit into the line at once. The buttons therefore copy nothing: they only
 * set the result that Ouvrir returns, and the edits are in the line either way. Height and spacing
 * each pair a text box with arrows, and the guards keep one from answering the other endlessly.
 */
#include "studio/ui/principal/frmTitreLigne.h"

#include "cells/WebLigne.h"
#include "platform/base/NombreTexte.h"
#include "platform/base/Twips.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ListeAlignements.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/ui/principal/HautBas.h"
#include "style/CollectionStyle.h"
#include "platform/ui/PaletteCouleur.h"
#include "webutils/WebUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Declared during static initialisation, so that Editer can ask the registry for the window by
// name without building it itself.
[[maybe_unused]] const bool frmTitreLigneDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmTitreLigne"), [] { return new frmTitreLigne; });

// The lists show French words; the line keeps the HTML ones.
const QStringList Alignements = {QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("CENTER")};
// Same order as Alignements, since a list index is used for both: index 2 shows the label of
// CENTER and stores CENTER. It must stay below Alignements, which has to be initialised first.
const QStringList Mots = {ListeAlignements::Libelle(Alignements[0]), ListeAlignements::Libelle(Alignements[1]),
                          ListeAlignements::Libelle(Alignements[2])};

// The match is exact, case included. A word outside the three leaves the list on its current
// entry, and the line keeps its own word until the user picks another.
void choisirAlignement(QComboBox* liste, const QString& alignement)
{
    const int i = Alignements.indexOf(alignement);
    if (i >= 0)
        liste->setCurrentIndex(i);
}

void fond(QLineEdit* boite, int32_t couleur)
{
    QPalette palette = boite->palette();
    const QColor c = PaletteCouleur::VersQColor(couleur);
    // A colour that does not convert to a valid one is shown as white.
    palette.setColor(QPalette::Base, c.isValid() ? c : QColor(Qt::white));
    boite->setPalette(palette);
}

void texteCouleur(QLineEdit* boite, const QColor& couleur)
{
    QPalette palette = boite->palette();
    palette.setColor(QPalette::Text, couleur);
    boite->setPalette(palette);
}

// At most three characters typed; the program may write more ("1000").
void limiterSaisie(QLineEdit* boite)
{
    // The pattern limits length, not content: letters and "*" get through, so hauteurSaisie and
    // espaceSaisi must check the number themselves. The box owns the validator.
    boite->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{0,3}")), boite));
}

// Sets a widget's value with the guard flag raised, so that its own handler passes.
struct Garde {
    // The earlier value is kept rather than assumed false, so a guard nested in another leaves the
    // flag raised when it ends.
    explicit Garde(bool& drapeau) : m_drapeau(drapeau), m_avant(drapeau) { m_drapeau = true; }
    // Runs on every way out of the handler, early returns included. The flag must outlive the
    // guard, which holds a reference to it.
    ~Garde() { m_drapeau = m_avant; }
    bool& m_drapeau;
    bool m_avant;
};

} // namespace

frmTitreLigne::frmTitreLigne(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmTitreLigne"), this);
    setWindowTitle(QStringLiteral("Propriétés de la ligne"));
    // Widgets are built before any signal is connected: connecter needs their pointers, and
    // filling the alignment lists changes their index while m_ligne is not yet set.
    construire();
    connecter();
}

frmTitreLigne::~frmTitreLigne() = default;

void frmTitreLigne::construire()
{
    auto* colonne = new QVBoxLayout(this);
    auto* grille = new QGridLayout;
    // Current grid row; each ++rang below opens a new one, and widgets added with plain rang share
    // it.
    int rang = 0;

    grille->addWidget(new QLabel(QStringLiteral("Nom de la ligne"), this), rang, 0);
    TextNomLigne = new QLineEdit(this);
    TextNomLigne->setObjectName(QStringLiteral("TextNomLigne"));
    TextNomLigne->setMaxLength(100);
    grille->addWidget(TextNomLigne, rang, 1, 1, 3);
    grille->addWidget(new QLabel(QStringLiteral("Position"), this), ++rang, 0);
    ComboPositionLigne = new QComboBox(this);
    ComboPositionLigne->setObjectName(QStringLiteral("ComboPositionLigne"));
    grille->addWidget(ComboPositionLigne, rang, 1);

    grille->addWidget(new QLabel(QStringLiteral("Décalage (pixels) avec la ligne précédente"), this), ++rang, 0);
    auto* espace = new QHBoxLayout;
    EspacePrec = new QLineEdit(this);
    EspacePrec->setObjectName(QStringLiteral("EspacePrec"));
    limiterSaisie(EspacePrec);
    EspacePrec->setFixedWidth(48);
    // The 1000 here and the ceiling tested in espaceSaisi must change together.
    ScrollEspacePrec = new HautBas(0, 1000, 10, this);
    ScrollEspacePrec->setObjectName(QStringLiteral("ScrollEspacePrec"));
    espace->addLayout(ScrollEspacePrec->Accoler(EspacePrec));
    espace->addStretch();
    grille->addLayout(espace, rang, 1);
    PageNext = new QCheckBox(QStringLiteral("Saut de page"), this);
    PageNext->setObjectName(QStringLiteral("PageNext"));
    grille->addWidget(PageNext, rang, 2, 1, 2);

    auto* cadreHauteur = new QGroupBox(QStringLiteral("Hauteur"), this);
    auto* hauteur = new QHBoxLayout(cadreHauteur);
    hauteur->addWidget(new QLabel(QStringLiteral("Hauteur"), cadreHauteur));
    TextHauteurLigne = new QLineEdit(cadreHauteur);
    TextHauteurLigne->setObjectName(QStringLiteral("TextHauteurLigne"));
    limiterSaisie(TextHauteurLigne);
    TextHauteurLigne->setFixedWidth(48);
    // The 990 must agree with the limit in hauteurSaisie, which puts the old height back above it.
    UpDownHauteurLigne = new HautBas(0, 990, 1, cadreHauteur);
    UpDownHauteurLigne->setObjectName(QStringLiteral("UpDownHauteurLigne"));
    // Both radio buttons have the group box as parent, which makes them exclude each other without
    // a button group.
    OptionHauteur[0] = new QRadioButton(QStringLiteral("%"), cadreHauteur);
    OptionHauteur[0]->setObjectName(QStringLiteral("OptionHauteur0"));
    OptionHauteur[1] = new QRadioButton(QStringLiteral("Pixels"), cadreHauteur);
    OptionHauteur[1]->setObjectName(QStringLiteral("OptionHauteur1"));
    hauteur->addLayout(UpDownHauteurLigne->Accoler(TextHauteurLigne));
    hauteur->addWidget(OptionHauteur[0]);
    hauteur->addWidget(OptionHauteur[1]);
    grille->addWidget(cadreHauteur, ++rang, 0, 1, 4);

    grille->addWidget(new QLabel(QStringLiteral("Titre de la ligne"), this), ++rang, 0);
    TextTitre = new QLineEdit(this);
    TextTitre->setObjectName(QStringLiteral("TextTitre"));
    TextTitre->setMaxLength(100);
    grille->addWidget(TextTitre, rang, 1, 1, 3);

    grille->addWidget(new QLabel(QStringLiteral("Position"), this), ++rang, 0);
    ComboAlignTitre = new QComboBox(this);
    ComboAlignTitre->setObjectName(QStringLiteral("ComboAlignTitre"));
    ComboAlignTitre->addItems(Mots);
    grille->addWidget(ComboAlignTitre, rang, 1);
    grille->addWidget(new QLabel(QStringLiteral("Alignement"), this), rang, 2);
    ComboAlignTexteTitre = new QComboBox(this);
    ComboAlignTexteTitre->setObjectName(QStringLiteral("ComboAlignTexteTitre"));
    ComboAlignTexteTitre->addItems(Mots);
    grille->addWidget(ComboAlignTexteTitre, rang, 3);

    grille->addWidget(new QLabel(QStringLiteral("Largeur (%)"), this), ++rang, 0);
    SliderLargeurTitre = new QSlider(Qt::Horizontal, this);
    SliderLargeurTitre->setObjectName(QStringLiteral("SliderLargeurTitre"));
    SliderLargeurTitre->setRange(0, 100);
    SliderLargeurTitre->setSingleStep(10);
    SliderLargeurTitre->setPageStep(10);
    SliderLargeurTitre->setTickInterval(10);
    SliderLargeurTitre->setTickPosition(QSlider::TicksBelow);
    grille->addWidget(SliderLargeurTitre, rang, 1, 1, 2);
    TextLargeurTitre = new QLineEdit(this);
    TextLargeurTitre->setObjectName(QStringLiteral("TextLargeurTitre"));
    // Display only: the slider is the input, and the text carries a " %" suffix that is not read
    // back.
    TextLargeurTitre->setReadOnly(true);
    TextLargeurTitre->setFixedWidth(60);
    grille->addWidget(TextLargeurTitre, rang, 3);

    grille->addWidget(new QLabel(QStringLiteral("Style"), this), ++rang, 0);
    auto* style = new QHBoxLayout;
    CheckStyle = new QCheckBox(this);
    CheckStyle->setObjectName(QStringLiteral("CheckStyle"));
    TextStyleTitre = new QLineEdit(this);
    TextStyleTitre->setObjectName(QStringLiteral("TextStyleTitre"));
    TextStyleTitre->setReadOnly(true);
    CommandStyleTitre = new QToolButton(this);
    CommandStyleTitre->setObjectName(QStringLiteral("CommandStyleTitre"));
    CommandStyleTitre->setText(QStringLiteral("&Style"));
    style->addWidget(CheckStyle);
    style->addWidget(TextStyleTitre);
    style->addWidget(CommandStyleTitre);
    grille->addLayout(style, rang, 1, 1, 3);

    grille->addWidget(new QLabel(QStringLiteral("Couleur de fond"), this), ++rang, 0);
    auto* couleur = new QHBoxLayout;
    TextCouleurFondligne = new QLineEdit(this);
    TextCouleurFondligne->setObjectName(QStringLiteral("TextCouleurFondligne"));
    TextCouleurFondligne->setEnabled(false);
    CommandPaletteFondligne = new QToolButton(this);
    CommandPaletteFondligne->setObjectName(QStringLiteral("CommandPaletteFondligne"));
    CommandPaletteFondligne->setText(QStringLiteral("&Palette"));
    couleur->addWidget(TextCouleurFondligne);
    couleur->addWidget(CommandPaletteFondligne);
    couleur->addStretch();
    grille->addLayout(couleur, rang, 1, 1, 3);
    colonne->addLayout(grille);

    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CommandValider, CommandAnnuler));
    // Ties the window to its layout's preferred size, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmTitreLigne::connecter()
{
    // Like the other simple handlers, this one writes to the line only while m_gardeEdition is
    // down, that is, for changes made by the user and not by Ouvrir.
    connect(TextNomLigne, &QLineEdit::textChanged, this, [this](const QString& texte) {
        if (!m_gardeEdition)
            m_ligne->nomligne = texte;
    });
    connect(TextTitre, &QLineEdit::textChanged, this, [this](const QString& texte) {
        if (!m_gardeEdition)
            m_ligne->TitreLigne = texte;
    });
    // Positions count from 1 and list indexes from 0, so the first entry stores 1. Index -1, an
    // empty selection, is ignored.
    connect(ComboPositionLigne, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_gardeEdition && index >= 0)
            m_ligne->PositionLigne = index + 1;
    });
    connect(ComboAlignTitre, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_gardeEdition && index >= 0)
            m_ligne->AlignTitre = Alignements.value(index);
    });
    connect(ComboAlignTexteTitre, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_gardeEdition && index >= 0)
            m_ligne->AlignTexteTitre = Alignements.value(index);
    });
    connect(PageNext, &QCheckBox::toggled, this, [this](bool coche) {
        // A line not stored yet keeps its flag.
        if (!m_gardeEdition && m_ligne->numligne != -1)
            m_ligne->PageNext = coche;
    });
    connect(SliderLargeurTitre, &QSlider::valueChanged, this, [this](int valeur) {
        if (m_gardeEdition)
            return;
        TextLargeurTitre->setText(QString::number(valeur) + QStringLiteral(" %"));
        // The slider's range of 0 to 100 fits the narrower type.
        m_ligne->LargeurTitre = int16_t(valeur);
    });
    connect(TextHauteurLigne, &QLineEdit::textChanged, this, [this] { hauteurSaisie(); });
    connect(UpDownHauteurLigne, &QSpinBox::valueChanged, this, [this] { hauteurPas(); });
    // A change of unit fires toggled on both buttons, one going off and one on; only the one going
    // on is acted upon.
    connect(OptionHauteur[0], &QRadioButton::toggled, this, [this](bool coche) {
        if (coche)
            uniteHauteur(true);
    });
    connect(OptionHauteur[1], &QRadioButton::toggled, this, [this](bool coche) {
        if (coche)
            uniteHauteur(false);
    });
    connect(EspacePrec, &QLineEdit::textChanged, this, [this] { espaceSaisi(); });
    connect(ScrollEspacePrec, &QSpinBox::valueChanged, this, [this] { espacePas(); });
    connect(CheckStyle, &QCheckBox::toggled, this, [this](bool coche) { cocherStyle(coche); });
    connect(CommandStyleTitre, &QToolButton::clicked, this, [this] {
        if (!m_gardeEdition)
            OutilsFenetre::Executer([this] { choisirStyle(); });
    });
    connect(CommandPaletteFondligne, &QToolButton::clicked, this, [this] { choisirCouleur(); });
    connect(CommandValider, &QToolButton::clicked, this, [this] { fermer(true); });
    connect(CommandAnnuler, &QToolButton::clicked, this, [this] { fermer(false); });
}

// Edits the given line until the dialog closes and returns true only if it was validated. The line
// must stay alive throughout, since m_ligne points to it. The left and top arguments are in twips
// and give the centre of the window.
bool frmTitreLigne::Ouvrir(WebLigne& ligne, int left, int top)
{
    // Two flags are needed because cocherStyle tests only m_gardeStyle: without it, ticking the
    // box below would open the style chooser during filling.
    m_gardeStyle = true;
    // Without this flag, adding the first entry to the emptied position list would select index 0
    // and write position 1 into the line before its real position is read.
    m_gardeEdition = true;
    m_ligne = &ligne;
    // Needed before exec, as montrerCouleur and afficherStyle use it while the window is being
    // filled.
    m_outils = std::make_unique<WebUtils>();
    m_resultat = false;

    ComboPositionLigne->clear();
    {
        Recordset rs;
        rs.Open(QStringLiteral("Select * from Ligne where NumPage = ?"), ligne.ConnexionLigne, Recordset::LectureSeule,
                {ligne.numpage});
        // One entry for each line of the page: three rows give 1, 2 and 3.
        const int nombre = rs.RecordCount();
        for (int i = 1; i <= nombre; ++i)
            ComboPositionLigne->addItem(QString::number(i));
    }
    // With three lines, position 2 selects index 1, while 0 or 4 selects nothing and leaves the
    // line's value untouched.
    ComboPositionLigne->setCurrentIndex(ligne.PositionLigne >= 1 && ligne.PositionLigne <= ComboPositionLigne->count()
                                            ? ligne.PositionLigne - 1
                                            : -1);
    TextNomLigne->setText(ligne.nomligne);
    // Text and arrows are both set by hand, because the guarded handlers do not pass the value
    // from one to the other.
    EspacePrec->setText(QString::number(ligne.SpacePrec));
    ScrollEspacePrec->setValue(ligne.SpacePrec);
    PageNext->setChecked(ligne.PageNext);
    // Heights 0 and -1 both appear as "*"; the line keeps whichever it had until the user changes
    // it.
    if (ligne.HauteurLigne < 1) {
        UpDownHauteurLigne->setValue(0);
        TextHauteurLigne->setText(QStringLiteral("*"));
    } else {
        UpDownHauteurLigne->setValue(ligne.HauteurLigne);
        // Read back from the arrows, so the text shows the value they accepted.
        TextHauteurLigne->setText(QString::number(UpDownHauteurLigne->value()));
    }
    // Any unit other than "%" is shown as pixels.
    OptionHauteur[ligne.TypeHauteur == QLatin1String("%") ? 0 : 1]->setChecked(true);
    choisirAlignement(ComboAlignTitre, ligne.AlignTitre);
    choisirAlignement(ComboAlignTexteTitre, ligne.AlignTexteTitre);
    TextLargeurTitre->setText(QString::number(ligne.LargeurTitre) + QStringLiteral(" %"));
    SliderLargeurTitre->setValue(ligne.LargeurTitre);
    montrerCouleur();
    TextTitre->setText(ligne.TitreLigne);
    // StyleTitre -1 means no style. If the number has no row in the table, afficherStyle clears
    // the box again.
    CheckStyle->setChecked(ligne.StyleTitre != -1);
    afficherStyle();

    m_gardeStyle = false;
    m_gardeEdition = false;
    // The size must be settled before the move, which uses half of it: 400 pixels wide around x =
    // 600 puts the left edge at 400.
    adjustSize();
    move(Twips::EnPixels(left) - width() / 2, Twips::EnPixels(top) - height() / 2);
    TextTitre->setFocus();
    exec();
    m_outils.reset();
    return m_resultat;
}

bool frmTitreLigne::Editer(WebLigne& ligne, int left, int top)
{
    // If the registry gives no window of this type, the caller gets false, the same answer as a
    // cancelled dialog.
    auto* fenetre = qobject_cast<frmTitreLigne*>(RegistreFenetres::Charger(QStringLiteral("frmTitreLigne")));
    return fenetre && fenetre->Ouvrir(ligne, left, top);
}

// Looks up the line's style and shows its label in its own font and colour, applying them to the
// title box as well. It needs m_outils when a style is found.
void frmTitreLigne::afficherStyle()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Style Where NumStyle = ?"), m_ligne->ConnexionLigne, Recordset::LectureSeule,
            {m_ligne->StyleTitre});
    // Starts from the box's present font, so what is not set below, such as the size, is kept.
    QFont police = TextStyleTitre->font();
    if (rs.Eof()) {
        TextStyleTitre->setText(QStringLiteral("(Aucun)"));
        police.setFamily(QStringLiteral("Arial"));
        police.setBold(false);
        police.setItalic(false);
        police.setUnderline(false);
        TextStyleTitre->setFont(police);
        texteCouleur(TextStyleTitre, Qt::black);
        fond(TextStyleTitre, 0xFFFFFF);
        // When the box was ticked and m_gardeStyle is down, this enters cocherStyle, which sets
        // the style to -1 and calls back here. The second pass finds the box already clear, so no
        // signal follows and the calls end.
        CheckStyle->setChecked(false);
        return;
    }
    const int32_t couleur = rs.Entier("FontColorStyle", 0);
    police.setFamily(rs.Texte("FontNameStyle"));
    police.setBold(rs.OuiNon("FontBoldStyle", false));
    police.setItalic(rs.OuiNon("FontItalicStyle", false));
    police.setUnderline(rs.OuiNon("FontUnderlineStyle", false));
    TextStyleTitre->setText(rs.Texte("StyleLabel"));
    TextStyleTitre->setFont(police);
    texteCouleur(TextStyleTitre, PaletteCouleur::VersQColor(couleur));
    TextTitre->setFont(police);
    texteCouleur(TextTitre, PaletteCouleur::VersQColor(couleur));
    // A light text reads on black.
    const int clarte = m_outils->ColorToRed(couleur) + m_outils->ColorToGreen(couleur) + m_outils->ColorToBlue(couleur);
    // The three components add up to 765 at most. Yellow gives 255 + 255 + 0 = 510 and gets a
    // black background; a grey of 150 each gives exactly 450 and stays on white.
    fond(TextStyleTitre, clarte > 450 ? 0 : 0xFFFFFF);
}

void frmTitreLigne::choisirStyle()
{
    CollectionStyle styles;
    const int32_t choix = styles.Ouvrir(m_ligne->ConnexionLigne, m_ligne->StyleTitre, true, false);
    // Leaving the chooser without a choice keeps the present style, so cocherStyle can tell a
    // cancelled choice by a StyleTitre still at -1.
    if (choix == -1)
        return;
    m_ligne->StyleTitre = choix;
    afficherStyle();
}

void frmTitreLigne::cocherStyle(bool coche)
{
    if (m_gardeStyle)
        return;
    if (coche) {
        // The test that follows relies on the choice being finished when Executer returns.
        OutilsFenetre::Executer([this] { choisirStyle(); });
        if (m_ligne->StyleTitre == -1) {
            // Unticking enters this method again with coche false, which also refreshes the style
            // display.
            CheckStyle->setChecked(false);
            CommandStyleTitre->setEnabled(false);
        } else {
            CommandStyleTitre->setEnabled(true);
        }
        return;
    }
    // Set before afficherStyle, which searches by this number and has to find no style.
    m_ligne->StyleTitre = -1;
    CommandStyleTitre->setEnabled(false);
    afficherStyle();
}

void frmTitreLigne::choisirCouleur()
{
    const int32_t couleur = PaletteCouleur::ChoixCouleur(m_ligne->CouleurFondTitreLigne, m_ligne->ConnexionLigne);
    // -1 means that no colour was chosen, so the line and the display stay as they are.
    if (couleur == -1)
        return;
    m_ligne->CouleurFondTitreLigne = couleur;
    montrerCouleur();
}

// Shows the colour as text and as background, and paints the title box too so that it previews the
// title.
void frmTitreLigne::montrerCouleur()
{
    TextCouleurFondligne->setText(m_outils->ColorToHexa(m_ligne->CouleurFondTitreLigne));
    fond(TextCouleurFondligne, m_ligne->CouleurFondTitreLigne);
    fond(TextTitre, m_ligne->CouleurFondTitreLigne);
}

void frmTitreLigne::hauteurSaisie()
{
    if (m_gardeEdition)
        return;
    // Raised for the whole method: the setText and setValue calls below would otherwise re-enter
    // this handler or start hauteurPas, which would turn a typed 0 into -1.
    Garde garde(m_gardeEdition);
    const QString texte = TextHauteurLigne->text();
    // The star stands for a height without a number; typing it leaves the line's height unchanged.
    if (texte == QLatin1String("*"))
        return;
    const std::optional<double> lu = NombreTexte::Lire(texte);
    const double valeur = lu.value_or(0);
    // Unreadable text or a number above 990 is replaced by the last accepted height: with the
    // arrows at 120, typing 995 brings back 120.
    if (!lu || valeur > 990) {
        TextHauteurLigne->setText(QString::number(UpDownHauteurLigne->value()));
    } else if (valeur >= 1) {
        // The fraction is dropped, so 2.5 becomes 2, and the line takes the value the arrows ended
        // with.
        UpDownHauteurLigne->setValue(int(valeur));
        m_ligne->HauteurLigne = UpDownHauteurLigne->value();
    } else {
        // 0 typed is kept as 0; only the arrows bring the automatic height (-1).
        TextHauteurLigne->setText(QStringLiteral("*"));
        UpDownHauteurLigne->setValue(0);
        m_ligne->HauteurLigne = 0;
    }
}

void frmTitreLigne::hauteurPas()
{
    if (m_gardeEdition)
        return;
    Garde garde(m_gardeEdition);
    const int valeur = UpDownHauteurLigne->value();
    // Stepping down from 1 reaches 0, which shows "*" and stores -1, whereas a typed 0 stores 0.
    if (valeur <= 0) {
        TextHauteurLigne->setText(QStringLiteral("*"));
        m_ligne->HauteurLigne = -1;
    } else {
        TextHauteurLigne->setText(QString::number(valeur));
        m_ligne->HauteurLigne = valeur;
    }
}

void frmTitreLigne::uniteHauteur(bool pourcent)
{
    if (m_gardeEdition)
        return;
    if (!pourcent) {
        // Going to pixels keeps the number as it is; only the unit changes.
        m_ligne->TypeHauteur = QStringLiteral("pixels");
        return;
    }
    m_ligne->TypeHauteur = QStringLiteral("%");
    Garde garde(m_gardeEdition);
    // A percentage taken over from pixels is capped: 250 becomes 100 in the line, the arrows and
    // the text, while 80 stays 80. The guard lets the three be set without their handlers running.
    if (UpDownHauteurLigne->value() > 100) {
        m_ligne->HauteurLigne = 100;
        UpDownHauteurLigne->setValue(100);
        TextHauteurLigne->setText(QStringLiteral("100"));
    }
}

void frmTitreLigne::espaceSaisi()
{
    // Unlike hauteurSaisie, this method raises no guard, because it counts on the arrows' signal
    // to reach espacePas, which writes the spacing into the line.
    if (m_gardeEdition)
        return;
    const QString texte = EspacePrec->text();
    // An emptied box is left alone so that a new number can be typed; the line keeps its last
    // spacing meanwhile.
    if (texte.isEmpty())
        return;
    const std::optional<double> lu = NombreTexte::Lire(texte);
    double valeur = lu.value_or(0);
    if (!lu || valeur > 1000) {
        // This calls the method again with the arrows' own value; setting them to it changes
        // nothing, so the calls stop there.
        EspacePrec->setText(QString::number(ScrollEspacePrec->value()));
        return;
    }
    if (valeur < 0) {
        valeur = 0;
        EspacePrec->setText(QStringLiteral("0"));
        // The arrows may already stand at 0: the line takes it all the same.
        m_ligne->SpacePrec = 0;
    }
    // Typing 25 moves the arrows to 25, and espacePas then stores 25. If they already stand there,
    // no signal is sent.
    ScrollEspacePrec->setValue(int(valeur));
}

void frmTitreLigne::espacePas()
{
    if (m_gardeEdition)
        return;
    // Keeps the setText below from going back into espaceSaisi.
    Garde garde(m_gardeEdition);
    EspacePrec->setText(QString::number(ScrollEspacePrec->value()));
    m_ligne->SpacePrec = int16_t(EspacePrec->text().toInt());
}

void frmTitreLigne::fermer(bool valide)
{
    // Set before closing, because Ouvrir reads it as soon as exec returns.
    m_resultat = valide;
    if (valide)
        accept();
    else
        QDialog::reject();
}

// Escape arrives here through QDialog, so it gives the same false result as the cancel button.
void frmTitreLigne::reject()
{
    fermer(false);
}
