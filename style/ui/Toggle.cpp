/*
 * Draws a two-state button without image files and keeps its state. Face paints a picture for a
 * kind and a position, SetTypeBouton loads the two pictures into a pair of stacked labels, and
 * montrerFaces shows the one that matches m_value. A left click goes from mousePressEvent to
 * mouseReleaseEvent, then through SetValue to the Click signal. The setters announce their change
 * through ProprieteModifiee, and the same property names serve as keys when LireProprietes and
 * EcrireProprietes exchange the state with a property bag.
 */
#include "style/ui/Toggle.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// These texts are both the keys of the property bag and the argument of ProprieteModifiee.
// Changing one makes values already saved under the old key read back as their defaults.
const QString kValue = QStringLiteral("Value");
const QString kTypeBouton = QStringLiteral("TypeBouton");
const QString kLocked = QStringLiteral("Locked");
const QString kForeColor = QStringLiteral("ForeColor");
const QString kBackColor = QStringLiteral("BackColor");
const QString kEnabled = QStringLiteral("Enabled");
const QString kFont = QStringLiteral("Font");
const QString kBackStyle = QStringLiteral("BackStyle");
const QString kBorderStyle = QStringLiteral("BorderStyle");

// The numbers are what TypeBouton stores and saves, and Face tests them as two ranges, 0 to 2 for
// alignments and 3 to 5 for letters, so the order must hold.
enum Type : int { AlignGauche = 0, Centrage = 1, AlignDroite = 2, Gras = 3, Italique = 4, Souligne = 5 };

// Four text lines of 13 pixels, long and short in turn, placed as the alignment they stand for.
void dessinerAlignement(QPainter& p, int type, int dx, int dy)
{
    const int gauche = 5 + dx;
    const int largeurBloc = 13;
    for (int ligne = 0; ligne < 4; ++ligne) {
        const int largeur = ligne % 2 == 0 ? largeurBloc : 8;
        // With no shift, the 8-pixel lines start at x = 5 for left, at 5 + (13 - 8) / 2 = 7 for
        // centred and at 5 + 13 - 8 = 10 for right. The 13-pixel lines start at 5 in all three
        // cases.
        int x = gauche;
        if (type == Centrage)
            x = gauche + (largeurBloc - largeur) / 2;
        else if (type == AlignDroite)
            x = gauche + largeurBloc - largeur;
        // Lines are 2 pixels high with a 1-pixel gap, so unshifted they start at y = 6, 9, 12 and
        // 15.
        p.fillRect(x, 6 + dy + 3 * ligne, largeur, 2, Qt::black);
    }
}

// The letters of French word processors: G (gras), I (italique), S (souligné).
void dessinerLettre(QPainter& p, int type, int dx, int dy)
{
    QFont police(type == Italique ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the letter in proportion to the fixed 23 by 22 face whatever the
    // screen's resolution; a size in points would not.
    police.setPixelSize(14);
    police.setBold(true);
    police.setItalic(type == Italique);
    p.setFont(police);
    p.setPen(Qt::black);
    const QString lettre = type == Gras ? QStringLiteral("G") : type == Italique ? QStringLiteral("I") : QStringLiteral("S");
    const QRect zone(dx, dy - 1, Toggle::LargeurFace, Toggle::HauteurFace - 2);
    p.drawText(zone, Qt::AlignCenter, lettre);
    // The rule under the S is painted by hand, 9 pixels wide from x = 7, and moves with the letter
    // when the face is pressed.
    if (type == Souligne)
        p.fillRect(7 + dx, 17 + dy, 9, 1, Qt::black);
}

// A property set, then announced by its name.
template<typename T>
void changer(Toggle& controle, T& propriete, const T& valeur, const QString& nom)
{
    // The value is stored before the signal, so a listener that reads the property back gets the
    // new one. There is no comparison with the old value: setting the same value again is
    // announced too.
    propriete = valeur;
    emit controle.ProprieteModifiee(nom);
}

} // namespace

Toggle::Toggle(QWidget* parent)
    : QWidget(parent)
    , m_bouton1(new QLabel(this))
    , m_bouton2(new QLabel(this))
{
    m_bouton1->setObjectName(QStringLiteral("Bouton1"));
    m_bouton2->setObjectName(QStringLiteral("Bouton2"));
    for (QLabel* bouton : {m_bouton1, m_bouton2}) {
        bouton->setGeometry(0, 0, LargeurFace, HauteurFace);
        bouton->setFrameShape(QFrame::NoFrame);
        // The control itself takes the clicks, whichever face is showing.
        bouton->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    setFixedSize(LargeurFace, HauteurFace);
    setCursor(Qt::PointingHandCursor);
    // Taken from the parent, so the font is the same default that InitProprietes and
    // EcrireProprietes use.
    m_font = policeAmbiante();
    SetTypeBouton(0);
    montrerFaces();
}

void Toggle::SetValue(bool value)
{
    // A locked control keeps its value against program calls as well as clicks, and sends no
    // signal.
    if (m_locked)
        return;
    m_value = value;
    montrerFaces();
    emit ProprieteModifiee(kValue);
}

void Toggle::SetTypeBouton(int16_t type)
{
    m_typeBouton = type;
    // Both faces are replaced together, so a later change of value needs no drawing, just a change
    // of visible label.
    m_bouton1->setPixmap(Face(type, false));
    m_bouton2->setPixmap(Face(type, true));
    emit ProprieteModifiee(kTypeBouton);
}

void Toggle::SetLocked(bool locked)
{
    changer(*this, m_locked, locked, kLocked);
}

void Toggle::SetForeColor(int32_t couleur)
{
    changer(*this, m_foreColor, couleur, kForeColor);
}

void Toggle::SetBackColor(int32_t couleur)
{
    changer(*this, m_backColor, couleur, kBackColor);
}

void Toggle::SetEnabled(bool enabled)
{
    changer(*this, m_enabled, enabled, kEnabled);
}

void Toggle::SetFont(const QFont& font)
{
    changer(*this, m_font, font, kFont);
}

void Toggle::SetBackStyle(int16_t style)
{
    changer(*this, m_backStyle, style, kBackStyle);
}

void Toggle::SetBorderStyle(int16_t style)
{
    changer(*this, m_borderStyle, style, kBorderStyle);
}

void Toggle::InitProprietes()
{
    // The fields are set directly, which bypasses the lock on the value and sends no signal for
    // them; SetTypeBouton is the one call here that announces a change.
    m_foreColor = 0;
    m_backColor = 0;
    m_enabled = false;
    m_font = policeAmbiante();
    m_backStyle = 0;
    m_borderStyle = 0;
    m_locked = false;
    m_value = false;
    SetTypeBouton(0);
    montrerFaces();
}

void Toggle::LireProprietes(const QVariantMap& sac)
{
    // A bag saved to a settings file gives texts back: every value is converted.
    const auto lire = [&sac](const QString& nom, const QVariant& defaut) { return sac.value(nom, defaut); };
    SetForeColor(lire(kForeColor, 0).toInt());
    SetEnabled(lire(kEnabled, false).toBool());
    const QVariant police = lire(kFont, policeAmbiante());
    if (police.typeId() == QMetaType::QFont) {
        SetFont(police.value<QFont>());
    } else {
        // A font saved as text is parsed over the ambient font.
        QFont lue = policeAmbiante();
        lue.fromString(police.toString());
        SetFont(lue);
    }
    SetBackStyle(int16_t(lire(kBackStyle, 0).toInt()));
    SetBorderStyle(int16_t(lire(kBorderStyle, 0).toInt()));
    // Value comes before Locked: once the lock is set, SetValue returns without storing anything.
    SetValue(lire(kValue, false).toBool());
    SetBackColor(lire(kBackColor, 0).toInt());
    SetTypeBouton(int16_t(lire(kTypeBouton, 0).toInt()));
    SetLocked(lire(kLocked, false).toBool());
}

void Toggle::EcrireProprietes(QVariantMap& sac) const
{
    const auto ecrire = [&sac](const QString& nom, const QVariant& valeur, const QVariant& defaut) {
        // Removing the key also clears an older value left in the bag. A font equal to the ambient
        // one is not stored, so on reading the control takes the font its host has at that time.
        if (valeur == defaut)
            sac.remove(nom);
        else
            sac.insert(nom, valeur);
    };
    ecrire(kForeColor, m_foreColor, 0);
    ecrire(kEnabled, m_enabled, false);
    ecrire(kFont, m_font, policeAmbiante());
    ecrire(kBackStyle, int(m_backStyle), 0);
    ecrire(kBorderStyle, int(m_borderStyle), 0);
    ecrire(kValue, m_value, false);
    ecrire(kBackColor, m_backColor, 0);
    ecrire(kTypeBouton, int(m_typeBouton), 0);
    ecrire(kLocked, m_locked, false);
}

QPixmap Toggle::Image(int numero)
{
    // Picture 7 gives kind (7 - 1) / 2 = 3 and is odd, so it is the up face of bold; picture 8
    // gives kind 3 again and is even, so it is the down face.
    return Face((numero - 1) / 2, numero % 2 == 0);
}

QPixmap Toggle::Face(int type, bool enfonce)
{
    QImage image(LargeurFace, HauteurFace, QImage::Format_RGB32);
    image.fill(enfonce ? QColor(0xC8, 0xC8, 0xC8) : QColor(0xE8, 0xE8, 0xE8));
    QPainter p(&image);

    // A raised face is lit from the top left; a pressed face the other way round.
    const QColor clair(Qt::white), ombre(0x80, 0x80, 0x80), noir(Qt::black);
    // The last pixel column is 22 and the last row 21. The top and left edges stop one pixel
    // short, leaving the top right and bottom left corners to the bottom and right edges drawn
    // after them.
    const int droite = LargeurFace - 1, bas = HauteurFace - 1;
    const QColor hautGauche = enfonce ? noir : clair;
    const QColor basDroite = enfonce ? clair : noir;
    p.setPen(hautGauche);
    p.drawLine(0, 0, droite - 1, 0);
    p.drawLine(0, 0, 0, bas - 1);
    p.setPen(basDroite);
    p.drawLine(0, bas, droite, bas);
    p.drawLine(droite, 0, droite, bas);
    p.setPen(ombre);
    if (enfonce) {
        p.drawLine(1, 1, droite - 2, 1);
        p.drawLine(1, 1, 1, bas - 2);
    } else {
        p.drawLine(1, bas - 1, droite - 1, bas - 1);
        p.drawLine(droite - 1, 1, droite - 1, bas - 1);
    }

    const int decalage = enfonce ? 1 : 0; // the glyph sinks with the button
    if (type >= AlignGauche && type <= AlignDroite)
        dessinerAlignement(p, type, decalage, decalage);
    else if (type >= Gras && type <= Souligne)
        dessinerLettre(p, type, decalage, decalage);
    // Painting must be finished before the image is converted to a pixmap.
    p.end();
    return QPixmap::fromImage(image);
}

void Toggle::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held clears the flag, so that gesture no
    // longer counts as a click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Toggle::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the control abandons the click. Qt sends the release here even then,
    // because the widget pressed keeps the mouse until the button is up.
    const bool clic = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (!clic)
        return;
    // The face clicked decides: the up face presses the button, the down face releases it.
    SetValue(!m_value);
    // Raised after SetValue, so a handler that reads Value gets the state that follows the click.
    emit Click();
}

QFont Toggle::policeAmbiante() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void Toggle::montrerFaces()
{
    // The two labels lie on the same spot, so they must take opposite states; this has to run
    // after each direct change of m_value.
    m_bouton1->setVisible(!m_value);
    m_bouton1->setEnabled(!m_value);
    m_bouton2->setVisible(m_value);
    m_bouton2->setEnabled(m_value);
}
