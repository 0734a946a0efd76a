/*
 * Builds the line properties panel, fills it from the window's current line and writes the user's
 * changes back to that line. A control's signal runs a handler, which checks that storing is
 * allowed, changes the line, marks the page and project as modified, saves, then refreshes the
 * preview or the tree. Filling the controls fires the same signals, so m_chargement is raised
 * around it to keep those handlers quiet. The right to edit, worked out at each fill, is the other
 * gate. Several handlers let waiting events run after the save, so the line and the selected node
 * are asked of the window again afterwards.
 */
#include "studio/ui/principal/PanneauLigne.h"

#include "cells/WebLigne.h"
#include "platform/base/Erreur.h"
#include "platform/base/NombreTexte.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/ListeAlignements.h"
#include "studio/pages/webpage.h"
#include "studio/site/CleArbre.h"
#include "studio/ui/principal/HautBas.h"
#include "studio/ui/principal/PanneauxEdition.h"
#include "studio/ui/principal/PlacementControles.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "style/CollectionStyle.h"
#include "platform/ui/PaletteCouleur.h"
#include "platform/ui/ValeurTapee.h"
#include "webutils/WebUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

namespace {

// Ends the text of a tree node with unsaved changes. The code tests for this exact ending, leading
// space included, before adding it, so a node gets it once.
const QString Etoile = QStringLiteral(" *");
// The lists show words; the line keeps the HTML values (IndexAlignement, Alignement).
const QStringList Alignements{ListeAlignements::Libelle(QStringLiteral("LEFT")),
                              ListeAlignements::Libelle(QStringLiteral("RIGHT")),
                              ListeAlignements::Libelle(QStringLiteral("CENTER"))};

} // namespace

using namespace PlacementControles;

PanneauLigne::PanneauLigne(frmPrincipal& fenetre) : QObject(&fenetre), f(fenetre)
{
    setObjectName(QStringLiteral("PanneauLigne"));
    // The controls must exist before connecter can attach to them. Building first also means that
    // the starting values set here, such as the ticked height option, reach no handler.
    construire();
    connecter();
}

void PanneauLigne::construire()
{
    QFrame* g = f.Frameligne1;
    // The second column starts at 110 and is 245 wide. Split rows end at the same right edge: 161
    // + 84 = 245 for the second list, 170 + 75 = 245 for the buttons and the width box.
    constexpr int x = 110, w = 245, h = 20;
    Labelnomligne = Etiquette(g, QStringLiteral("Nom de la ligne"), {0, 0, 105, h});
    Labelnomligne->setObjectName(QStringLiteral("Labelnomligne"));
    TextNomLigne = Controle<QLineEdit>(g, "TextNomLigne", {x, 0, w, h});
    TextNomLigne->setMaxLength(100);
    // Stays disabled until ChargerProprietesLigne has put a line's name in it.
    TextNomLigne->setEnabled(false);
    Etiquette(g, QStringLiteral("Titre de la ligne"), {0, 22, 105, h});
    TextTitre = Controle<QLineEdit>(g, "TextTitre", {x, 22, w, h});
    TextTitre->setMaxLength(100);
    Etiquette(g, QStringLiteral("Position"), {0, 44, 105, h});
    // The two lists as wide as « À gauche » needs, the label between them as its word.
    ComboAlignTitre = Controle<QComboBox>(g, "ComboAlignTitre", {x, 44, 84, h});
    // The words must keep the order LEFT, RIGHT, CENTER used by IndexAlignement and Alignement,
    // since the list index is the only link between a word and the stored value.
    ComboAlignTitre->addItems(Alignements);
    Etiquette(g, QStringLiteral("Alignement"), {x + 88, 44, 70, h});
    ComboAlignTexteTitre = Controle<QComboBox>(g, "ComboAlignTexteTitre", {x + 161, 44, 84, h});
    ComboAlignTexteTitre->addItems(Alignements);
    CheckStyle = Controle<QCheckBox>(g, "CheckStyle", {0, 66, 105, h});
    CheckStyle->setText(QStringLiteral("Style"));
    TextStyleTitre = Controle<QLineEdit>(g, "TextStyleTitre", {x, 66, 165, h});
    TextStyleTitre->setReadOnly(true);
    TextStyleTitre->setAlignment(Qt::AlignCenter);
    CommandStyleTitre = Controle<QPushButton>(g, "CommandStyleTitre", {x + 170, 66, 75, h});
    CommandStyleTitre->setText(QStringLiteral("&Style"));
    CommandStyleTitre->setEnabled(false);
    Etiquette(g, QStringLiteral("Couleur de fond"), {0, 88, 105, h});
    TextCouleurFondligne = Controle<QLineEdit>(g, "TextCouleurFondligne", {x, 88, 165, h});
    TextCouleurFondligne->setEnabled(false);
    TextCouleurFondligne->setAlignment(Qt::AlignCenter);
    CommandPaletteFondligne = Controle<QPushButton>(g, "CommandPaletteFondligne", {x + 170, 88, 75, h});
    CommandPaletteFondligne->setText(QStringLiteral("&Palette"));
    Etiquette(g, QStringLiteral("Largeur (%)"), {0, 110, 105, h});
    SliderLargeurTitre = Controle<QSlider>(g, "SliderLargeurTitre", {x, 110, 165, h});
    SliderLargeurTitre->setOrientation(Qt::Horizontal);
    // The slider works directly in percent, so its value is stored as the title's width without
    // conversion.
    SliderLargeurTitre->setRange(0, 100);
    SliderLargeurTitre->setSingleStep(10);
    SliderLargeurTitre->setPageStep(10);
    SliderLargeurTitre->setTickInterval(10);
    SliderLargeurTitre->setTickPosition(QSlider::TicksBelow);
    // The width may be typed as well as slid: taken when the typing ends.
    TextLargeurTitre = Controle<QLineEdit>(g, "TextLargeurTitre", {x + 170, 110, 75, h});
    TextLargeurTitre->setAlignment(Qt::AlignCenter);
    TextLargeurTitre->setText(QStringLiteral("0 %"));

    QFrame* d = f.Frameligne2;
    Labelpositionligne = Etiquette(d, QStringLiteral("Position"), {0, 0, 120, h});
    Labelpositionligne->setObjectName(QStringLiteral("Labelpositionligne"));
    ComboPositionLigne = Controle<QComboBox>(d, "ComboPositionLigne", {125, 0, 60, h});
    Etiquette(d, QStringLiteral("Décalage en pixels"), {0, 22, 120, h});
    // Typed or set with the arrows: taken when the typing ends.
    EspacePrec = Controle<QLineEdit>(d, "EspacePrec", {125, 22, 45, h});
    EspacePrec->setMaxLength(3);
    EspacePrec->setAlignment(Qt::AlignCenter);
    ScrollEspacePrec = Controle<HautBas>(d, "ScrollEspacePrec", {172, 22, 18, h}, 0, 1000, 10);
    PageNext = Controle<QCheckBox>(d, "PageNext", {0, 44, 180, h});
    PageNext->setText(QStringLiteral("Saut de page"));
    FrameHauteur = Controle<QGroupBox>(d, "FrameHauteur", {0, 68, 200, 70});
    FrameHauteur->setTitle(QStringLiteral("Hauteur"));
    const char* options[2] = {"%", "Pixels"};
    // Side by side, each at least as wide as its caption.
    for (int i = 0, gauche = 8; i < 2; ++i) {
        OptionHauteur[i] = Controle<QRadioButton>(FrameHauteur, "OptionHauteur", {gauche, 18, 58, h});
        OptionHauteur[i]->setText(QString::fromLatin1(options[i]));
        // Both buttons share one object name; this property tells them apart, 0 for percent and 1
        // for pixels, the same numbers OptionHauteur_Click receives.
        OptionHauteur[i]->setProperty("index", i);
        OptionHauteur[i]->resize(qMax(58, OptionHauteur[i]->sizeHint().width()), h);
        // QRect::right() is the last pixel inside the button, so adding 3 leaves a gap of 2. A
        // first button 58 wide at 8 ends at 65 and the second starts at 68.
        gauche = OptionHauteur[i]->geometry().right() + 3;
    }
    OptionHauteur[0]->setChecked(true);
    TextHauteurLigne = Controle<QLineEdit>(FrameHauteur, "TextHauteurLigne", {8, 42, 45, h});
    TextHauteurLigne->setMaxLength(3);
    TextHauteurLigne->setAlignment(Qt::AlignCenter);
    // The 990 matches the limit tested in TextHauteurLigne_Change; change both together.
    UpDownHauteurLigne = Controle<HautBas>(FrameHauteur, "UpDownHauteurLigne", {55, 42, 18, h}, 0, 990, 1);

    // The panel is made when the first line opens, its frames often showing already: controls
    // added to a shown frame stay hidden until shown.
    for (QFrame* cadre : {g, d})
        for (QWidget* controle : cadre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            controle->show();
}

void PanneauLigne::connecter()
{
    connect(TextNomLigne, &QLineEdit::textChanged, this, [this] { TextNomLigne_Change(); });
    // The name box needs the filter because eventFilter is what runs TextNomLigne_LostFocus.
    TextNomLigne->installEventFilter(this);
    connect(TextTitre, &QLineEdit::textChanged, this, [this] { TextTitre_Change(); });
    connect(CheckStyle, &QCheckBox::toggled, this, [this] { CheckStyle_Click(); });
    connect(CommandStyleTitre, &QPushButton::clicked, this, [this] { CommandStyleTitre_Click(); });
    connect(ComboAlignTitre, &QComboBox::currentIndexChanged, this, [this] { ComboAlignTitre_Click(); });
    connect(ComboAlignTexteTitre, &QComboBox::currentIndexChanged, this, [this] { ComboAlignTexteTitre_Click(); });
    // The width is taken when the slider stops, not at every step of a drag.
    connect(SliderLargeurTitre, &QSlider::valueChanged, this, [this] {
        // A value set by keyboard, wheel or code passes here at once. During a drag the slider is
        // down, so nothing is stored until sliderReleased runs the handler.
        if (!SliderLargeurTitre->isSliderDown())
            SliderLargeurTitre_Click();
    });
    connect(SliderLargeurTitre, &QSlider::sliderReleased, this, [this] { SliderLargeurTitre_Click(); });
    RelierValeurTapee(TextLargeurTitre, &f, [this] { TextLargeurTitre_Change(); });
    connect(CommandPaletteFondligne, &QPushButton::clicked, this, [this] { CommandPaletteFondligne_Click(); });
    connect(ComboPositionLigne, &QComboBox::currentIndexChanged, this, [this] { ComboPositionLigne_Click(); });
    connect(ScrollEspacePrec, &QSpinBox::valueChanged, this, [this] { ScrollEspacePrec_Change(); });
    RelierValeurTapee(EspacePrec, &f, [this] { EspacePrec_Change(); });
    connect(PageNext, &QCheckBox::toggled, this, [this] { PageNext_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(OptionHauteur[i], &QRadioButton::toggled, this, [this, i](bool coche) {
            // A change of option toggles both buttons, one off and one on. Reacting to the ticked
            // one alone gives one save per change.
            if (coche)
                OptionHauteur_Click(i);
        });
    }
    connect(TextHauteurLigne, &QLineEdit::textChanged, this, [this] { TextHauteurLigne_Change(); });
    connect(UpDownHauteurLigne, &QSpinBox::valueChanged, this, [this] { UpDownHauteurLigne_Change(); });
}

bool PanneauLigne::eventFilter(QObject* objet, QEvent* evenement)
{
    // Only a box that shows is left by the user: a window that hides or goes away takes the
    // focus too, when the window's state may be gone already.
    if (objet == TextNomLigne && evenement->type() == QEvent::FocusOut && TextNomLigne->isVisible()
        && FenetreEntiere<frmPrincipal>(parent()))
        TextNomLigne_LostFocus();
    // The event is passed on, so the box still gets its own focus handling; returning true would
    // swallow it.
    return QObject::eventFilter(objet, evenement);
}

WebLigne* PanneauLigne::ligne() const
{
    return f.Ligne();
}

// Covers the panel's own filling and the window's two loading flags, since in each case the
// controls change without the user having touched them.
bool PanneauLigne::enChargement() const
{
    return m_chargement || f.ChargementLigne || f.ChargementEnCours;
}

bool PanneauLigne::inactif() const
{
    // A handler that gets past this test may use ligne() and f.con without testing them again, as
    // marquer and enregistrer do. The line is tested for null before its number is read.
    return enChargement() || !m_droit || !ligne() || ligne()->numligne <= 0 || !f.con;
}

// Needs a current line and an open connection, which callers check first. It does not save the
// line itself; enregistrer must follow.
void PanneauLigne::marquer()
{
    f.sauve = false;
    // With a negative page number there is no page row to flag, so only the project's unsaved mark
    // is set and the node gets no star.
    if (ligne()->numpage < 0)
        return;
    try {
        // A failure here is shown but does not stop the change: the star is still added and the
        // caller goes on to save the line.
        f.con->Execute(QStringLiteral("Update Page set modifpage = true where numpage = ?"), {ligne()->numpage});
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    }
    if (f.NodeSel && !f.NodeSel->text(0).endsWith(Etoile))
        f.NodeSel->setText(0, f.NodeSel->text(0) + Etoile);
}

void PanneauLigne::enregistrer()
{
    try {
        ligne()->Enregistrer();
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    }
}

// The caller must already have written the new value into the line. Saving comes before the
// waiting events and the preview, so both run with the change already handed to the line's save.
void PanneauLigne::appliquer(bool evenements)
{
    marquer();
    enregistrer();
    if (evenements)
        QCoreApplication::processEvents();
    rafraichir();
}

void PanneauLigne::rafraichir()
{
    // Through the editing panels' seam, as the tree's clicks rebuild it.
    if (PanneauxEdition* panneaux = PanneauxEdition::Courant())
        panneaux->RafraichirApercu(f, true);
}

// Gives -1 for a value outside the three, which ChargerProprietesLigne tests before selecting an
// entry.
int PanneauLigne::IndexAlignement(const QString& alignement)
{
    static const QStringList valeurs{QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("CENTER")};
    return int(valeurs.indexOf(alignement));
}

QString PanneauLigne::Alignement(int index)
{
    static const QStringList valeurs{QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("CENTER")};
    // value() gives an empty string for an index out of range instead of failing. The handlers
    // also refuse a negative index beforehand.
    return valeurs.value(index);
}

// Shows the colour twice, as hexadecimal text and as the box's background. It changes the display
// only; the line is written by the caller.
void PanneauLigne::afficherCouleur(int32_t couleur)
{
    TextCouleurFondligne->setText(WebUtils().ColorToHexa(couleur));
    Peindre(TextCouleurFondligne, QColor(), PaletteCouleur::VersQColor(couleur));
}

void PanneauLigne::ChargerProprietesLigne()
{
    WebLigne* l = ligne();
    if (!l)
        return;
    // Raised before the first control is touched and lowered at the very end. Without it, the
    // signals sent while filling would store half-loaded values back into the line.
    m_chargement = true;

    // The places 1 to the number of the page's lines.
    int n = 0;
    // The line's own connection is preferred, the window's is the fallback. With neither, or if
    // the query fails, n stays 0 and the position list is left empty.
    if (Connexion* con = l->ConnexionLigne ? l->ConnexionLigne : f.con.get()) {
        try {
            Recordset rs;
            rs.Open(QStringLiteral("Select Count(*) as NbLigne from Ligne where NumPage = ?"), con,
                    Recordset::LectureSeule, {l->numpage});
            if (!rs.Eof())
                n = rs.Entier("NbLigne", 0);
        } catch (const Erreur&) {
        }
    }
    // Clearing and refilling the list moves its current index and so runs
    // ComboPositionLigne_Click, which would move the line if m_chargement were not set.
    ComboPositionLigne->clear();
    for (int i = 1; i <= n; ++i)
        ComboPositionLigne->addItem(QString::number(i));
    // Positions count from 1 and list indexes from 0: on a page of three lines, position 2 selects
    // index 1.
    if (l->PositionLigne >= 1 && l->PositionLigne <= n)
        ComboPositionLigne->setCurrentIndex(l->PositionLigne - 1);

    TextNomLigne->setText(l->nomligne);
    // Read back from the box, hence after its limit of 100 characters. TextNomLigne_LostFocus
    // restores this name if the user leaves the box empty.
    NomLigneInitial = TextNomLigne->text();
    TextNomLigne->setEnabled(true);
    CommandStyleTitre->setEnabled(false);
    EspacePrec->setText(QString::number(l->SpacePrec));
    ScrollEspacePrec->setValue(l->SpacePrec);
    PageNext->setChecked(l->PageNext);
    // The handlers write 0 or -1 for a line without a set height; both appear as a star with the
    // up-down at 0.
    if (l->HauteurLigne < 1) {
        UpDownHauteurLigne->setValue(0);
        TextHauteurLigne->setText(QStringLiteral("*"));
    } else {
        UpDownHauteurLigne->setValue(l->HauteurLigne);
        // Taken from the up-down rather than from the line, so the box shows the value the control
        // really accepted.
        TextHauteurLigne->setText(QString::number(UpDownHauteurLigne->value()));
    }
    // Any unit other than "%" is shown as pixels.
    OptionHauteur[l->TypeHauteur == QLatin1String("%") ? 0 : 1]->setChecked(true);
    if (const int i = IndexAlignement(l->AlignTitre); i >= 0)
        ComboAlignTitre->setCurrentIndex(i);
    if (const int i = IndexAlignement(l->AlignTexteTitre); i >= 0)
        ComboAlignTexteTitre->setCurrentIndex(i);
    TextLargeurTitre->setText(QString::number(l->LargeurTitre) + QStringLiteral(" %"));
    SliderLargeurTitre->setValue(l->LargeurTitre);
    afficherCouleur(l->CouleurFondTitreLigne);
    TextTitre->setText(l->TitreLigne);
    CheckStyle->setChecked(l->StyleTitre != -1);
    // Must follow the tick above, because it unticks the box when the style has no row in the
    // table.
    AfficherStyleTitre();

    // A user who may not work in the page's category sees the line and changes nothing; a
    // right that cannot be read is refused.
    m_droit = false;
    try {
        QString categorie;
        // The page open in the window already knows its category; the table is read only when the
        // line belongs to another page.
        if (f.Page() && f.Page()->numpage == l->numpage) {
            categorie = f.Page()->TypePage;
        } else if (f.con) {
            Recordset rs;
            rs.Open(QStringLiteral("Select TypePage from Page where NumPage = ?"), f.con.get(),
                    Recordset::LectureSeule, {l->numpage});
            // A missing page is turned into an error so that the catch below refuses the right,
            // instead of testing it with an empty category.
            if (rs.Eof())
                throw Erreur::Standard(Erreur::AucunEnregistrement);
            categorie = rs.Texte("TypePage");
        }
        m_droit = f.DroitCategorie(categorie);
    } catch (...) {
        m_droit = false;
    }
    // Disabling the frames blocks the user's input; the handlers test m_droit as well, which also
    // covers changes made by code.
    f.Frameligne1->setEnabled(m_droit);
    f.Frameligne2->setEnabled(m_droit);
    f.FrameLigne->update();
    m_chargement = false;
}

void PanneauLigne::AfficherStyleTitre()
{
    WebLigne* l = ligne();
    QFont police = TextStyleTitre->font();
    // The font starts from what the box last showed, so the attributes of the previous style are
    // cleared before the new ones are read.
    police.setBold(false);
    police.setItalic(false);
    police.setUnderline(false);
    bool trouve = false;
    if (l && f.con) {
        try {
            Recordset rs;
            rs.Open(QStringLiteral("Select * From Style Where NumStyle = ?"), f.con.get(), Recordset::LectureSeule,
                    {l->StyleTitre});
            if (!rs.Eof()) {
                trouve = true;
                WebUtils utils;
                const int32_t c = rs.Entier("FontColorStyle", 0);
                // A style without a font name keeps the family the box already had.
                police.setFamily(rs.Texte("FontNameStyle", police.family()));
                police.setBold(rs.OuiNon("FontBoldStyle", false));
                police.setItalic(rs.OuiNon("FontItalicStyle", false));
                police.setUnderline(rs.OuiNon("FontUnderlineStyle", false));
                TextStyleTitre->setText(rs.Texte("StyleLabel"));
                TextStyleTitre->setFont(police);
                // The title box keeps the normal colours: a light style on a light background
                // would hide what is typed.
                TextTitre->setFont(police);
                // The three components add up to at most 765. Pure red gives 255, below 451, and
                // is shown on white; yellow gives 510 and is shown on black.
                const int somme = utils.ColorToRed(c) + utils.ColorToGreen(c) + utils.ColorToBlue(c);
                // A light style is shown on black so that it can be read.
                Peindre(TextStyleTitre, PaletteCouleur::VersQColor(c), somme < 451 ? Qt::white : Qt::black);
            }
        } catch (const Erreur&) {
        }
    }
    if (!trouve) {
        police.setFamily(QStringLiteral("Arial"));
        TextStyleTitre->setText(QStringLiteral("(Aucun)"));
        TextStyleTitre->setFont(police);
        Peindre(TextStyleTitre, Qt::black, Qt::white);
        CheckStyle->setChecked(false);
    }
}

void PanneauLigne::TextNomLigne_Change()
{
    // The selected node must be a line's node, because its text is replaced below; with a page
    // selected, the page's node would take the line's name.
    if (enChargement() || !m_droit || !ligne() || !f.con || !f.NodeSel
        || !CleArbre(frmPrincipal::CleNoeud(f.NodeSel)).Est(CleArbre::Ligne))
        return;
    marquer();
    ligne()->nomligne = TextNomLigne->text();
    enregistrer();
    QCoreApplication::processEvents();
    // The events just processed may have changed the selection, so the node is tested again before
    // use.
    if (!f.NodeSel)
        return;
    // This replaces the whole text, including the star marquer has just added, so the star is put
    // on the parent page's node instead.
    f.NodeSel->setText(0, ligne()->nomligne);
    if (QTreeWidgetItem* page = f.NodeSel->parent(); page && !page->text(0).endsWith(Etoile))
        page->setText(0, page->text(0) + Etoile);
}

// Emptying the box while typing has already stored an empty name through TextNomLigne_Change. For
// a line opened as "Menu" and left empty, the box gets "Menu" back and that name is stored again.
void PanneauLigne::TextNomLigne_LostFocus()
{
    if (!m_droit || !ligne() || !f.con)
        return;
    // A line is never left without a name.
    if (TextNomLigne->text().isEmpty())
        TextNomLigne->setText(NomLigneInitial);
    // Writing the box normally saves the name through TextNomLigne_Change. This catches the cases
    // where that handler declined, for instance because the selected node is not a line.
    if (TextNomLigne->text() != ligne()->nomligne && ligne()->numligne > 0) {
        ligne()->nomligne = TextNomLigne->text();
        marquer();
        enregistrer();
    }
}

void PanneauLigne::TextTitre_Change()
{
    if (inactif())
        return;
    marquer();
    ligne()->TitreLigne = TextTitre->text();
    enregistrer();
    QCoreApplication::processEvents();
    rafraichir();
}

void PanneauLigne::ComboAlignTitre_Click()
{
    if (inactif() || ComboAlignTitre->currentIndex() < 0)
        return;
    // The index is turned into the HTML word here, so the line never holds the displayed wording.
    ligne()->AlignTitre = Alignement(ComboAlignTitre->currentIndex());
    appliquer(true);
}

void PanneauLigne::ComboAlignTexteTitre_Click()
{
    if (inactif() || ComboAlignTexteTitre->currentIndex() < 0)
        return;
    ligne()->AlignTexteTitre = Alignement(ComboAlignTexteTitre->currentIndex());
    appliquer(true);
}

void PanneauLigne::SliderLargeurTitre_Click()
{
    if (inactif())
        return;
    // The slider's range of 0 to 100 fits easily in the 16-bit field.
    ligne()->LargeurTitre = static_cast<int16_t>(SliderLargeurTitre->value());
    TextLargeurTitre->setText(QString::number(SliderLargeurTitre->value()) + QStringLiteral(" %"));
    appliquer(true);
}

void PanneauLigne::TextLargeurTitre_Change()
{
    // "40", "40 %" or "40%".
    if (!enChargement())
        PrendreValeurTapee(TextLargeurTitre, SliderLargeurTitre, !inactif(), QStringLiteral(" %"));
}

void PanneauLigne::CheckStyle_Click()
{
    if (inactif())
        return;
    // Ticking the box opens the style choice at once. Whether a style was taken is read from the
    // line afterwards: still -1 means the choice was given up.
    if (CheckStyle->isChecked()) {
        CommandStyleTitre_Click();
        if (ligne()->StyleTitre == -1) {
            // No style chosen: the box goes back, which runs its unticked branch.
            CheckStyle->setChecked(false);
            CommandStyleTitre->setEnabled(false);
        } else {
            CommandStyleTitre->setEnabled(true);
        }
        return;
    }
    // Reached when the box is unticked, by the user or by the code above. AfficherStyleTitre then
    // finds the box already unticked and does not start this handler again.
    ligne()->StyleTitre = -1;
    marquer();
    enregistrer();
    CommandStyleTitre->setEnabled(false);
    AfficherStyleTitre();
    QCoreApplication::processEvents();
    rafraichir();
}

void PanneauLigne::CommandStyleTitre_Click()
{
    if (inactif())
        return;
    int32_t choix = -1;
    try {
        CollectionStyle styles;
        choix = styles.Ouvrir(f.con.get(), ligne()->StyleTitre, true, false);
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        return;
    }
    // With -1 the line keeps the style it had and nothing is marked as modified.
    if (choix == -1)
        return;
    ligne()->StyleTitre = choix;
    marquer();
    enregistrer();
    AfficherStyleTitre();
    QCoreApplication::processEvents();
    rafraichir();
}

void PanneauLigne::CommandPaletteFondligne_Click()
{
    if (inactif() || ligne()->numpage < 0)
        return;
    const int32_t couleur = PaletteCouleur::ChoixCouleur(ligne()->CouleurFondTitreLigne, f.con.get());
    // -1 means that no colour was chosen, so the line and the display stay as they are.
    if (couleur == -1)
        return;
    ligne()->CouleurFondTitreLigne = couleur;
    afficherCouleur(couleur);
    appliquer(false);
}

void PanneauLigne::ComboPositionLigne_Click()
{
    if (inactif() || ComboPositionLigne->currentIndex() < 0)
        return;
    // The list starts at position 1, so index 2 stores position 3.
    ligne()->PositionLigne = ComboPositionLigne->currentIndex() + 1;
    marquer();
    enregistrer();
    QCoreApplication::processEvents();
    // The position is shown by the tree, so the tree is reloaded here rather than the preview.
    f.charge_tree();
}

void PanneauLigne::ScrollEspacePrec_Change()
{
    if (inactif())
        return;
    EspacePrec->setText(QString::number(ScrollEspacePrec->value()));
    ligne()->SpacePrec = static_cast<int16_t>(EspacePrec->text().toInt());
    appliquer(true);
}

void PanneauLigne::EspacePrec_Change()
{
    if (!enChargement())
        PrendreValeurTapee(EspacePrec, ScrollEspacePrec, !inactif(), QString());
}

void PanneauLigne::PageNext_Click()
{
    if (inactif())
        return;
    if (f.NodeSel) {
        ligne()->PageNext = PageNext->isChecked();
        marquer();
        enregistrer();
        // The tree is reloaded after the save, so it is rebuilt once the line's new setting has
        // been handed over.
        f.charge_tree();
    }
    QCoreApplication::processEvents();
    rafraichir();
}

void PanneauLigne::OptionHauteur_Click(int index)
{
    if (inactif())
        return;
    if (index == 1) {
        ligne()->TypeHauteur = QStringLiteral("pixels");
    } else {
        ligne()->TypeHauteur = QStringLiteral("%");
        // A percent is at most 100.
        if (UpDownHauteurLigne->value() > 100) {
            ligne()->HauteurLigne = 100;
            // The two writes below would each run a handler that saves. Keeping them quiet leaves
            // a single save, by appliquer at the end. A line at 250 pixels switched to percent
            // becomes 100 in the line, the up-down and the box.
            m_chargement = true;
            UpDownHauteurLigne->setValue(ligne()->HauteurLigne);
            TextHauteurLigne->setText(QString::number(ligne()->HauteurLigne));
            m_chargement = false;
        }
    }
    appliquer(false);
}

void PanneauLigne::TextHauteurLigne_Change()
{
    if (inactif())
        return;
    m_chargement = true; // the up-down's own handler stays quiet
    // The box accepts three characters. "250" sets the up-down and the line to 250; "995" is over
    // the limit and the box returns to the up-down's value; "0" becomes a star with height 0. Text
    // that is not a number is also put back, except a star, which leaves the line's height
    // untouched.
    if (const std::optional<double> lu = NombreTexte::Lire(TextHauteurLigne->text())) {
        const double v = *lu;
        if (v > 990) {
            TextHauteurLigne->setText(QString::number(UpDownHauteurLigne->value()));
        } else if (v >= 1) {
            UpDownHauteurLigne->setValue(qRound(v));
            // Stored from the up-down, so the line receives the rounded whole number the control
            // holds.
            ligne()->HauteurLigne = UpDownHauteurLigne->value();
        } else {
            TextHauteurLigne->setText(QStringLiteral("*"));
            UpDownHauteurLigne->setValue(0);
            ligne()->HauteurLigne = 0;
        }
    } else if (TextHauteurLigne->text() != QLatin1String("*")) {
        TextHauteurLigne->setText(QString::number(UpDownHauteurLigne->value()));
    }
    // Lowered before appliquer, since the corrections to the box and up-down are finished and
    // later changes must be stored again.
    m_chargement = false;
    appliquer(false);
}

void PanneauLigne::UpDownHauteurLigne_Change()
{
    if (inactif())
        return;
    // Writing the box runs its own handler, which saves too; the value set here is saved last.
    if (UpDownHauteurLigne->value() <= 0) {
        TextHauteurLigne->setText(QStringLiteral("*"));
        // Has to come after the star is written: the box's handler leaves the height alone for a
        // star, and its save would still carry the old height. The -1 set here is what appliquer
        // then stores.
        ligne()->HauteurLigne = -1;
    } else {
        TextHauteurLigne->setText(QString::number(UpDownHauteurLigne->value()));
        ligne()->HauteurLigne = UpDownHauteurLigne->value();
    }
    appliquer(false);
}
