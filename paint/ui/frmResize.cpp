/*
 * Asks for a new picture size and keeps its boxes in step through their change signals. The slider
 * writes the percentage box, which in percentage mode writes both sizes; in free mode, with the
 * proportions kept, each size box writes the other. Both rules start from the size stored by
 * SetSize, so it must be called before the dialog is shown. The two tags stop a box from answering
 * a change made by the program. Only Valider fills the result and clears Cancelled.
 */
#include "paint/ui/frmResize.h"

#include "platform/base/Basic.h"
#include "platform/base/NombreTexte.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

// Gives nothing when the text is not a number, so callers test the result before using its value.
std::optional<double> nombre(const QLineEdit* boite)
{
    return NombreTexte::Lire(boite->text());
}

// A size written into a box by the proportion rule: whole division truncating toward zero, in 64
// bits so that no product overflows; Valider refuses what does not fit.
QString quotient(double valeur, int32_t multiplicateur, int32_t diviseur)
{
    // An original side of 0 has no ratio; this also covers a dialog whose SetSize was not called.
    if (diviseur == 0)
        return QStringLiteral("0");
    const long long entier = std::llround(std::clamp(valeur, -1e15, 1e15));
    // With an original of 800 x 600, a width of 333 gives 333 * 600 / 800 = 249.75, written as
    // 249.
    return QString::number(entier * multiplicateur / diviseur);
}

// A typed size kept by Valider: a whole number from 1 up, rounded half to even.
std::optional<int32_t> taille(const QLineEdit* boite)
{
    const auto valeur = nombre(boite);
    if (!valeur || !std::isfinite(*valeur) || *valeur > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    // Ties go to the even number: 2.5 is kept as 2, while 0.5 becomes 0 and is refused just below.
    const int32_t entier = Basic::CLng(*valeur);
    if (entier < 1)
        return std::nullopt;
    return entier;
}

// Base is the palette role a line edit paints its background with, so the colour of the given role
// becomes the box's background.
void colorer(QWidget* controle, QPalette::ColorRole role)
{
    QPalette palette = controle->palette();
    palette.setColor(QPalette::Base, controle->palette().color(role));
    controle->setPalette(palette);
}

} // namespace

frmResize::frmResize(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Redimensionner"));
    Dimension = new QGroupBox(QStringLiteral("Dimension"), this);
    optStyle[0] = new QRadioButton(QStringLiteral("&Libre"), Dimension);
    optStyle[1] = new QRadioButton(QStringLiteral("&Pourcentage"), Dimension);
    optStyle[0]->setObjectName(QStringLiteral("optStyle0"));
    optStyle[1]->setObjectName(QStringLiteral("optStyle1"));
    txtWidth = OutilsFenetre::Champ("txtWidth", Dimension);
    txtHeight = OutilsFenetre::Champ("txtHeight", Dimension);
    lblOrigWidth = new QLabel(Dimension);
    lblOrigHeight = new QLabel(Dimension);
    chkKeepProportion = new QCheckBox(QStringLiteral("Conserver les proportions"), Dimension);
    txtPercent = OutilsFenetre::Champ("txtPercent", Dimension);
    txtPercent->setText(QStringLiteral("100"));
    SliderPourcent = new QSlider(Qt::Horizontal, Dimension);
    SliderPourcent->setObjectName(QStringLiteral("SliderPourcent"));
    SliderPourcent->setRange(0, 200);
    SliderPourcent->setValue(100);
    SliderPourcent->setTickPosition(QSlider::TicksBelow);
    SliderPourcent->setTickInterval(10);
    SliderPourcent->setSingleStep(2);
    SliderPourcent->setPageStep(1);

    auto* grille = new QGridLayout(Dimension);
    grille->addWidget(optStyle[0], 0, 0);
    grille->addWidget(optStyle[1], 0, 1, 1, 2);
    grille->addWidget(new QLabel(QStringLiteral("Longueur :"), Dimension), 1, 0);
    grille->addWidget(txtWidth, 1, 1);
    grille->addWidget(lblOrigWidth, 1, 2);
    grille->addWidget(new QLabel(QStringLiteral("Largeur :"), Dimension), 2, 0);
    grille->addWidget(txtHeight, 2, 1);
    grille->addWidget(lblOrigHeight, 2, 2);
    grille->addWidget(chkKeepProportion, 3, 0, 1, 3);
    grille->addWidget(txtPercent, 4, 0);
    grille->addWidget(SliderPourcent, 4, 1, 1, 2);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Dimension);
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, BoutonValider, BoutonAnnuler, "Valider", "Annuler"));
    // The window takes the size its layout asks for and the user cannot stretch it.
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    // The signals are connected after the first values are set, so the initial 100 runs no
    // handler. clicked, unlike toggled, is not sent by setChecked, so ChoisirMode can check a
    // button without calling itself.
    connect(optStyle[0], &QRadioButton::clicked, this, [this] { ChoisirMode(0); });
    connect(optStyle[1], &QRadioButton::clicked, this, [this] { ChoisirMode(1); });
    // This link goes one way: a typed percentage changes the sizes but does not move the slider.
    connect(SliderPourcent, &QSlider::valueChanged, this,
            [this](int valeur) { txtPercent->setText(QString::number(valeur)); });
    connect(txtPercent, &QLineEdit::textChanged, this, [this] { PourcentageChange(); });
    connect(txtWidth, &QLineEdit::textChanged, this, [this] { LargeurChange(); });
    connect(txtHeight, &QLineEdit::textChanged, this, [this] { HauteurChange(); });
    connect(chkKeepProportion, &QCheckBox::toggled, this, [this](bool coche) {
        if (coche)
            ProportionCochee();
    });
    connect(BoutonValider, &QToolButton::clicked, this, [this] { Valider(); });
    connect(BoutonAnnuler, &QToolButton::clicked, this, [this] { Annuler(); });

    optStyle[0]->setChecked(true);
    ChoisirMode(0);
}

void frmResize::SetSize(int32_t largeur, int32_t hauteur)
{
    m_largeur = largeur;
    m_hauteur = hauteur;
    Cancelled = true;
    lblOrigWidth->setText(QString::number(largeur));
    lblOrigHeight->setText(QString::number(hauteur));
    // The boxes show the size itself, not a size recomputed from the other.
    m_tagLargeur = m_tagHauteur = QStringLiteral("SetSize");
    txtWidth->setText(QString::number(largeur));
    txtHeight->setText(QString::number(hauteur));
    m_tagLargeur.clear();
    m_tagHauteur.clear();
    SliderPourcent->setValue(100);
}

void frmResize::ChoisirMode(int mode)
{
    const bool libre = mode == 0;
    optStyle[mode == 1 ? 1 : 0]->setChecked(true);
    // Read-only stops typing but not setText, so PourcentageChange can still write the size boxes
    // in percentage mode.
    txtWidth->setReadOnly(!libre);
    txtHeight->setReadOnly(!libre);
    colorer(txtWidth, libre ? QPalette::Base : QPalette::Button);
    colorer(txtHeight, libre ? QPalette::Base : QPalette::Button);
    chkKeepProportion->setEnabled(libre);
    txtPercent->setReadOnly(libre);
    colorer(txtPercent, QPalette::Window);
    txtPercent->setEnabled(mode == 1);
    SliderPourcent->setEnabled(mode == 1);
}

void frmResize::PourcentageChange()
{
    // In free mode the percentage box may still change from code, and must not overwrite the typed
    // sizes.
    if (!optStyle[1]->isChecked())
        return;
    const auto valeur = nombre(txtPercent);
    if (!valeur)
        return;
    if (*valeur > 200) {
        txtPercent->setText(QStringLiteral("200")); // changes the box again, which does the rest
        return;
    }
    const double p = *valeur;
    // nearbyint rounds ties to even and llround then only converts: 25 at 50 percent is 12.5,
    // written 12. A percentage of 0 writes 0, which Valider refuses.
    txtWidth->setText(QString::number(std::llround(std::nearbyint(m_largeur * p / 100))));
    txtHeight->setText(QString::number(std::llround(std::nearbyint(p / 100 * m_hauteur))));
}

void frmResize::LargeurChange()
{
    // The last test also guards HauteurDepuisLargeur, which uses the number without checking it; a
    // box being emptied leaves the other as it is.
    if (chkKeepProportion->isChecked() && m_tagLargeur.isEmpty() && nombre(txtWidth))
        HauteurDepuisLargeur();
}

void frmResize::HauteurChange()
{
    if (chkKeepProportion->isChecked() && m_tagHauteur.isEmpty() && nombre(txtHeight))
        LargeurDepuisHauteur();
}

void frmResize::HauteurDepuisLargeur()
{
    // setText runs HauteurChange before it returns, and the tag makes that call do nothing.
    // Without it, truncation would alter the typed text: from 800 x 600, a width of 333 gives a
    // height of 249, which would write the width back as 332.
    m_tagHauteur = QStringLiteral("txtWidth");
    txtHeight->setText(quotient(*nombre(txtWidth), m_hauteur, m_largeur));
    m_tagHauteur.clear();
}

// The mirror of HauteurDepuisLargeur, with the same need for a readable number: from 800 x 600, a
// height of 333 gives a width of 444.
void frmResize::LargeurDepuisHauteur()
{
    m_tagLargeur = QStringLiteral("txtHeight");
    txtWidth->setText(quotient(*nombre(txtHeight), m_largeur, m_hauteur));
    m_tagLargeur.clear();
}

void frmResize::ProportionCochee()
{
    const auto largeur = nombre(txtWidth);
    const auto hauteur = nombre(txtHeight);
    // The width wins when both boxes differ from the original: for 800 x 600 with 400 and 500
    // typed, the height becomes 300. When neither differs, nothing is rewritten.
    if (txtWidth->text() != QString::number(m_largeur) && largeur)
        HauteurDepuisLargeur();
    else if (txtHeight->text() != QString::number(m_hauteur) && hauteur)
        LargeurDepuisHauteur();
}

void frmResize::Valider()
{
    const auto largeur = taille(txtWidth);
    const auto hauteur = taille(txtHeight);
    // Both sizes are checked before either result is written, so a refusal leaves the dialog open
    // with Cancelled still true.
    if (!largeur || !hauteur) {
        MsgBox(QStringLiteral("Type Incompatible"), vbOKOnly);
        return;
    }
    ImageWidth = *largeur;
    ImageHeight = *hauteur;
    Cancelled = false;
    QDialog::accept();
}

void frmResize::Annuler()
{
    // done is called rather than reject, because reject is overridden to come here and would
    // recurse without end.
    QDialog::done(QDialog::Rejected);
}

// Qt calls this for the Escape key, which thus ends like the cancel button.
void frmResize::reject()
{
    Annuler();
}
