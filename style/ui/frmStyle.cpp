/*
 * Edits a style in place while showing the result in a web view. Remplir must run first: it keeps
 * a pointer to the style and a copy for undoing, then fills the controls. After that, a change in
 * the controls leads to RafraichirApercu, which writes the controls into the style, generates a
 * small page from it and loads that page. The style in memory therefore changes before the user
 * confirms. Valider checks the input and saves, while Annuler puts the copy back or deletes the
 * row of a new style.
 */
#include "style/ui/frmStyle.h"

#include "platform/ui/Navigateur.h"
#include "platform/base/Basic.h"
#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/PaletteCouleur.h"
#include "platform/files/ProgramFolder.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ValeurTapee.h"
#include "style/ui/Toggle.h"
#include "style/WebStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

const QString frmStyle::NomFichierApercu = QStringLiteral("StyleView.html");

namespace {

const QString kTitreSaisie = QStringLiteral("Erreur de saisie");
// The class that both the generated style sheet and the sample text use. RafraichirApercu puts it
// in the style's StyleName, so Valider has to set the real name again before saving.
const QString kClasseApercu = QStringLiteral("view");
const QChar DQ = QLatin1Char('"');

// Above this sum of red, green and blue the text is light and shows on black.
constexpr int kSommeTexteSombre = 450;

// Remplir starts from index 1 of this list, which is 9, so inserting an entry at the front would
// change that starting size.
const QStringList kTailles = {
    QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
    QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
    QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
    QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72"),
};

Toggle* nouveauToggle(const char* nom, int16_t type, QWidget* parent)
{
    auto* toggle = new Toggle(parent);
    toggle->setObjectName(QString::fromLatin1(nom));
    toggle->SetTypeBouton(type);
    return toggle;
}

QToolButton* boiteCouleur(const char* nom, const QString& bulle, QWidget* parent)
{
    auto* boite = new QToolButton(parent);
    boite->setObjectName(QString::fromLatin1(nom));
    boite->setFixedSize(25, 25);
    boite->setCursor(Qt::PointingHandCursor);
    boite->setToolTip(bulle);
    // The box has no text, so the hint also serves as its name for screen readers.
    boite->setAccessibleName(bulle);
    return boite;
}

} // namespace

frmStyle::frmStyle(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    construire();
}

// The signals are connected at the end, so filling the size list here does not set off a refresh.
void frmStyle::construire()
{
    setObjectName(QStringLiteral("frmStyle"));
    setWindowTitle(QStringLiteral("Style"));

    auto* label1 = new QLabel(QStringLiteral("Libellé :"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_libelle = new QLineEdit(this);
    m_libelle->setObjectName(QStringLiteral("TextStyleLabel"));
    label1->setBuddy(m_libelle);

    auto* label2 = new QLabel(QStringLiteral("Police :"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    m_police = new QComboBox(this);
    m_police->setObjectName(QStringLiteral("cmbFontName"));
    m_police->setEditable(false);
    label2->setBuddy(m_police);

    auto* label3 = new QLabel(QStringLiteral("Taille :"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    m_taille = new QComboBox(this);
    m_taille->setObjectName(QStringLiteral("cmbFontSize"));
    m_taille->setEditable(true);
    // A size typed by hand is used for the style but is not added to the list.
    m_taille->setInsertPolicy(QComboBox::NoInsert);
    m_taille->addItems(kTailles);
    m_taille->setMaximumWidth(60);
    label3->setBuddy(m_taille);

    m_gras = nouveauToggle("ToggleBold", 3, this);
    m_souligne = nouveauToggle("ToggleUnderline", 5, this);
    m_italique = nouveauToggle("ToggleItalic", 4, this);
    m_boiteCouleur = boiteCouleur("PictureStyleColor", QStringLiteral("Couleur du texte"), this);

    // The link toggles and the link colour box are children of this frame, so Remplir hides them
    // all at once for a style that is not a link.
    m_cadreLien = new QGroupBox(QStringLiteral("Lien"), this);
    m_cadreLien->setObjectName(QStringLiteral("FrameLien"));
    m_lienGras = nouveauToggle("ToggleLinkBold", 3, m_cadreLien);
    m_lienSouligne = nouveauToggle("ToggleLinkUnderline", 5, m_cadreLien);
    m_lienItalique = nouveauToggle("ToggleLinkItalic", 4, m_cadreLien);
    m_boiteCouleurLien = boiteCouleur("PictureStyleLinkColor", QStringLiteral("Couleur du lien survolé"), m_cadreLien);
    auto* grilleLien = new QGridLayout(m_cadreLien);
    grilleLien->addWidget(m_lienGras, 0, 0);
    grilleLien->addWidget(m_lienSouligne, 0, 1);
    grilleLien->addWidget(m_lienItalique, 1, 0);
    grilleLien->addWidget(m_boiteCouleurLien, 1, 1);

    m_navigateur = Navigateur::NouvelleVue(this);
    m_navigateur->setObjectName(QStringLiteral("WebBrowser1"));
    m_navigateur->setMinimumSize(327, 89);
    m_navigateur->setContextMenuPolicy(Qt::NoContextMenu);

    m_valider = OutilsFenetre::BoutonImage("CommandValider", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);
    m_annuler = OutilsFenetre::BoutonImage("CommandAnnuler", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), this);

    auto* grille = new QGridLayout;
    grille->addWidget(label1, 0, 0);
    grille->addWidget(m_libelle, 0, 1, 1, 5);
    grille->addWidget(label2, 1, 0);
    grille->addWidget(m_police, 1, 1, 1, 5);
    grille->addWidget(label3, 2, 0);
    grille->addWidget(m_taille, 2, 1);
    grille->addWidget(m_gras, 2, 2);
    grille->addWidget(m_souligne, 2, 3);
    grille->addWidget(m_italique, 2, 4);
    grille->addWidget(m_boiteCouleur, 2, 5);
    grille->addWidget(m_cadreLien, 0, 6, 3, 1, Qt::AlignTop);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(m_valider);
    boutons->addSpacing(30);
    boutons->addWidget(m_annuler);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grille);
    page->addWidget(m_navigateur, 1);
    page->addLayout(boutons);
    // The window follows its layout's size, so it adjusts when the link frame is shown or hidden.
    page->setSizeConstraint(QLayout::SetFixedSize);

    // The lists, the typed size and the toggles share this one action; the colour boxes reach
    // RafraichirApercu through their own methods.
    const auto rafraichir = [this] { OutilsFenetre::Executer([this] { RafraichirApercu(); }); };
    connect(m_police, &QComboBox::currentIndexChanged, this, rafraichir);
    connect(m_taille, &QComboBox::currentIndexChanged, this, rafraichir);
    // A size typed by hand shows once the typing is done.
    RelierValeurTapee(m_taille->lineEdit(), this, rafraichir);
    // Click is raised by the mouse and not by SetValue, so setting the toggles from code does not
    // come back here. It is raised after the state has flipped, so the refresh reads the new
    // state.
    for (Toggle* toggle : {m_gras, m_souligne, m_italique, m_lienGras, m_lienSouligne, m_lienItalique})
        connect(toggle, &Toggle::Click, this, [this, rafraichir] {
            if (!m_chargement)
                rafraichir();
        });
    connect(m_boiteCouleur, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { ChoisirCouleurTexte(); }); });
    connect(m_boiteCouleurLien, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { ChoisirCouleurLien(); }); });
    connect(m_valider, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { Valider(); }); });
    connect(m_annuler, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { Annuler(); }); });
}

void frmStyle::Ouvrir(WebStyle& style, bool modif)
{
    Remplir(style, modif);
    exec();
}

void frmStyle::Remplir(WebStyle& style, bool modif)
{
    // Set before the lists are touched: clearing and filling them fires their change signals, and
    // without this flag a refresh would write half-filled controls into the style.
    m_chargement = true;
    m_style = &style;
    m_modif = modif;
    // The copy has to be taken before the final refresh below, which is the first step to
    // overwrite the style with the controls. Annuler restores from it.
    m_avantEdition = style;

    style.ChargeFonts();
    m_police->clear();
    for (int16_t i = 0; i < style.NbFont; ++i)
        m_police->addItem(style.GetTabfont(i));
    if (style.NbFont > 0)
        m_police->setCurrentIndex(0);
    // A starting size of 9, replaced by remplirControles with the style's own size.
    m_taille->setCurrentIndex(1);

    // Without a font list the window cannot edit the style: its controls stay empty and
    // Valider stops at the font.
    if (style.NbFont > 0)
        remplirControles();
    m_cadreLien->setVisible(style.IsLink);

    // The flag must drop before the call that follows; otherwise that call would reset the colours
    // and toggles instead of drawing the first preview.
    m_chargement = false;
    RafraichirApercu();
}

// The two lists come first and the toggles and colours after them. Changing a list's index during
// loading runs RafraichirApercu, which sets the colours to black and the toggles to off, so values
// set earlier would be lost.
void frmStyle::remplirControles()
{
    m_libelle->setText(m_style->StyleLabel);

    // This match ignores case: a style holding "arial" selects an entry "Arial", and the next
    // refresh stores the list's spelling in the style.
    int police = m_police->findText(m_style->FontNameStyle, Qt::MatchFixedString);
    if (police < 0 && !m_style->FontNameStyle.isEmpty()) {
        // A font the list does not offer stays the style's own choice.
        m_police->addItem(m_style->FontNameStyle);
        police = m_police->count() - 1;
    }
    if (police >= 0)
        m_police->setCurrentIndex(police);

    const QString taille = QString::number(m_style->FontSizeStyle);
    // A size of 12 is found at index 4 and selected. A size of 13 is not in the list, so it goes
    // in as typed text, which lireTaille reads in the same way.
    const int position = m_taille->findText(taille);
    if (position >= 0)
        m_taille->setCurrentIndex(position);
    else
        m_taille->setEditText(taille);

    m_gras->SetValue(m_style->FontBoldStyle);
    m_italique->SetValue(m_style->FontItalicStyle);
    m_souligne->SetValue(m_style->FontUnderlineStyle);
    montrerCouleur(m_boiteCouleur, m_style->FontColorStyle);
    m_lienGras->SetValue(m_style->LinkFontBoldStyle);
    m_lienItalique->SetValue(m_style->LinkFontItalicStyle);
    m_lienSouligne->SetValue(m_style->LinkFontUnderlineStyle);
    montrerCouleur(m_boiteCouleurLien, m_style->LinkFontColorStyle);
}

void frmStyle::RafraichirApercu()
{
    // No style is attached before Remplir or after Annuler, and a late signal from a control then
    // does nothing.
    if (!m_style)
        return;
    if (m_chargement) {
        // Controls being filled: start from black and all off; the style is untouched.
        montrerCouleur(m_boiteCouleur, 0);
        montrerCouleur(m_boiteCouleurLien, 0);
        for (Toggle* toggle : {m_gras, m_souligne, m_italique, m_lienGras, m_lienSouligne, m_lienItalique})
            toggle->SetValue(false);
        return;
    }
    // The order matters: the style must hold the controls' values and the preview class before the
    // page is generated, and the file must be written before the view loads it.
    ecrireControles();
    m_style->StyleName = kClasseApercu;
    ecrireApercu();
    m_navigateur->load(QUrl::fromLocalFile(FichierApercu()));
}

void frmStyle::ecrireControles()
{
    int16_t taille = 0;
    // While the typed size is empty or unreadable, the style keeps its last good size and the
    // preview goes on working.
    if (lireTaille(taille))
        m_style->FontSizeStyle = taille;
    // The label is left out on purpose here: it reaches the style in Valider, once it has been
    // checked.
    m_style->FontNameStyle = m_police->currentText();
    m_style->FontColorStyle = m_couleurTexte;
    m_style->LinkFontColorStyle = m_couleurLien;
    m_style->FontBoldStyle = m_gras->Value();
    m_style->FontItalicStyle = m_italique->Value();
    m_style->FontUnderlineStyle = m_souligne->Value();
    m_style->LinkFontBoldStyle = m_lienGras->Value();
    m_style->LinkFontItalicStyle = m_lienItalique->Value();
    m_style->LinkFontUnderlineStyle = m_lienSouligne->Value();
}

// Returns false and leaves the argument untouched when the text gives no size. Callers differ on
// that: ecrireControles ignores it, while Valider refuses to save.
bool frmStyle::lireTaille(int16_t& taille) const
{
    const QString texte = m_taille->currentText().trimmed();
    if (texte.isEmpty())
        return false;
    try {
        // Half to even means that 10.5 becomes 10 and 11.5 becomes 12.
        taille = Basic::CInt(QVariant(texte)); // decimals round half to even
        return true;
    } catch (const Erreur&) {
        return false; // not a number, or beyond a 16-bit size
    }
}

void frmStyle::ecrireApercu()
{
    const int somme = WebStyle::ColorToRed(m_style->FontColorStyle) + WebStyle::ColorToGreen(m_style->FontColorStyle)
                      + WebStyle::ColorToBlue(m_style->FontColorStyle);
    // Red adds up to 255 and gets a white page; yellow, at 255 + 255 = 510, gets a black one. A
    // grey of 150 in each part makes exactly 450 and still counts as dark text.
    const int32_t fond = somme <= kSommeTexteSombre ? 0xFFFFFF : 0;
    const QString fichier = FichierApercu();

    // The link needs a target to be drawn as one, so it points to the preview page itself;
    // clicking it just loads the same page again.
    const QString exemple = m_style->IsLink
        ? QString(QStringLiteral("<A HREF=") + DQ + fichier + DQ + QStringLiteral(" CLASS=") + DQ + kClasseApercu + DQ
                  + QStringLiteral(">Exemple</A>"))
        : QString(QStringLiteral("<FONT CLASS=") + DQ + kClasseApercu + DQ + QStringLiteral(">Exemple</FONT>"));
    const QString page = QStringLiteral("<HTML><HEAD><TITLE>StyleView</TITLE></HEAD><BODY bgcolor=")
                         + WebStyle::ColorToHexa(fond) + QStringLiteral(">") + QStringLiteral("<STYLE>")
                         + m_style->GenererStyle(false) + QStringLiteral("</STYLE>")
                         + QStringLiteral("<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 WIDTH=") + DQ
                         + QStringLiteral("100%") + DQ + QStringLiteral(" HEIGHT=") + DQ + QStringLiteral("100%") + DQ
                         + QStringLiteral("><TR><TD ALIGN=CENTER VALIGN=MIDDLE>") + exemple
                         + QStringLiteral("</TD></TR></BODY></HTML>") + QStringLiteral("\r\n");
    FichierTexte::Ecrire(fichier, page);
}

// The one source of the path for writing the page, loading it and linking to it, so the three
// cannot drift apart.
QString frmStyle::FichierApercu()
{
    return Chemin::Joindre(ProgramFolder::TempPath(), NomFichierApercu);
}

// Does more than paint: it stores the colour in m_couleurTexte or m_couleurLien, from which
// ecrireControles takes it. Any box other than the text one counts as the link box.
void frmStyle::montrerCouleur(QToolButton* boite, int32_t couleur)
{
    (boite == m_boiteCouleur ? m_couleurTexte : m_couleurLien) = couleur;
    // A negative colour is shown as white, but the stored value stays negative and goes back to
    // the style unchanged.
    const QColor fond = couleur < 0 ? QColor(Qt::white) : PaletteCouleur::VersQColor(couleur);
    boite->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid #404040; }")
                             .arg(fond.name()));
}

void frmStyle::ChoisirCouleurTexte()
{
    const int32_t couleur = PaletteCouleur::ChoixCouleur(m_couleurTexte, m_style ? m_style->ConnexionStyle : nullptr);
    // The value -1 means no choice was made, so the box, the style and the preview stay as they
    // are.
    if (couleur == -1)
        return;
    // Must come before the refresh, which copies the stored colour into the style.
    montrerCouleur(m_boiteCouleur, couleur);
    RafraichirApercu();
}

// Works as ChoisirCouleurTexte does, for the colour a link takes under the mouse.
void frmStyle::ChoisirCouleurLien()
{
    const int32_t couleur = PaletteCouleur::ChoixCouleur(m_couleurLien, m_style ? m_style->ConnexionStyle : nullptr);
    if (couleur == -1)
        return;
    montrerCouleur(m_boiteCouleurLien, couleur);
    RafraichirApercu();
}

// The checks run in order: label present, label free, font chosen, size readable. The first to
// fail shows its message and returns false, with the window still open and nothing saved.
bool frmStyle::Valider()
{
    if (!m_style)
        return false;
    const QString libelle = m_libelle->text();
    if (libelle.isEmpty()) {
        MsgBox(QStringLiteral("Le nom de style est manquant, veuillez le saisir."), vbExclamation, kTitreSaisie);
        return false;
    }
    // Labels are unique over text and link styles alike, compared without regard to case.
    Recordset rs;
    // The style's own number is excluded, so an edited style may keep its label. The label is
    // passed as a parameter, so an apostrophe in it does not break the query.
    rs.Open(QStringLiteral("Select * from Style where Numstyle <> ? AND StyleLabel = ?"), m_style->ConnexionStyle,
            Recordset::LectureSeule, {int(m_style->numstyle), libelle});
    const bool pris = !rs.Eof();
    // The answer is kept in pris so that the recordset can be closed before a message box waits
    // for the user.
    rs.Close();
    if (pris) {
        MsgBox(QStringLiteral("Ce style existe déjà"), vbExclamation, kTitreSaisie);
        return false;
    }
    // No entry is current when the font list is empty, the case in which Remplir leaves the
    // controls unfilled.
    if (m_police->currentIndex() < 0) {
        MsgBox(QStringLiteral("Veuillez saisir un nom pour ce style"), vbExclamation, kTitreSaisie);
        return false;
    }
    int16_t taille = 0;
    // Checked here because ecrireControles would silently keep the previous size instead of
    // reporting the bad one.
    if (!lireTaille(taille)) {
        MsgBox(QStringLiteral("Veuillez saisir une taille pour ce style"), vbExclamation, kTitreSaisie);
        return false;
    }

    // Reads the controls once more, so a change that has not yet reached the preview is saved too.
    ecrireControles();
    m_style->FontSizeStyle = taille;
    m_style->StyleLabel = libelle;
    // The class of a named style, in place of the preview's.
    m_style->StyleName = QString(libelle).replace(QLatin1Char(' '), QLatin1Char('_'));
    // Comes after all the fields are set; saving earlier would store the preview's class name.
    m_style->Enregistrer();
    accept();
    return true;
}

void frmStyle::Annuler()
{
    if (!m_style) {
        // Calls the base class because this class's reject leads back to Annuler.
        QDialog::reject();
        return;
    }
    if (m_modif) {
        // Nothing is saved, and the style in memory goes back to what it was.
        *m_style = m_avantEdition;
    } else {
        // A style being created has its row removed by number, so the number must still be valid
        // here; it becomes -1 just after, which tells the caller that no style came out of the
        // window.
        m_style->ConnexionStyle->Execute(QStringLiteral("Delete From Style Where NumStyle = ")
                                         + QString::number(m_style->numstyle));
        m_style->numstyle = -1;
    }
    m_style = nullptr; // a second cancel (Escape after the button) has nothing left to undo
    QDialog::reject();
}

// Escape arrives here through Qt, so it undoes the edit just as the cancel button does.
void frmStyle::reject()
{
    OutilsFenetre::Executer([this] { Annuler(); });
}
