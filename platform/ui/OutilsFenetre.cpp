/*
 * Builds the small widgets and button rows that the dialogs share, and widens windows to fit their
 * titles. The two dialog feet each make an OK and a Cancel button, hand them back through
 * references and lay them out with RangeeBoutons. Widgets belong to the parent passed in, which
 * must not be null for the buttons since their icons may come from its style.
 */
#include "platform/ui/OutilsFenetre.h"

#include "platform/files/ProgramFolder.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace OutilsFenetre {

// A fixed square button with a standard icon: 22 pixels in 30 leaves 4 on each side. The tooltip
// also serves as accessible name, as the button has no text.
QToolButton* BoutonImage(const char* nom, QStyle::StandardPixmap image, const QString& bulle, QWidget* parent)
{
    auto* bouton = new QToolButton(parent);
    bouton->setObjectName(QString::fromLatin1(nom));
    bouton->setIcon(parent->style()->standardIcon(image));
    bouton->setIconSize(QSize(22, 22));
    bouton->setFixedSize(30, 30);
    bouton->setCursor(Qt::PointingHandCursor);
    bouton->setToolTip(bulle);
    bouton->setAccessibleName(bulle);
    return bouton;
}

// The pixmap is null when the file cannot be loaded; BoutonDialogue relies on that to fall back on
// a standard icon.
QPixmap ImageFenetre(const QString& fichier)
{
    return QPixmap(ProgramFolder::Fichier(QStringLiteral("bmp/fenetres/") + fichier));
}

QToolButton* BoutonDialogue(const char* nom, const char* fichier, QStyle::StandardPixmap secours, const QString& bulle,
                            QWidget* parent)
{
    auto* bouton = new QToolButton(parent);
    bouton->setObjectName(QLatin1String(nom));
    const QPixmap dessin = ImageFenetre(QLatin1String(fichier));
    bouton->setIcon(dessin.isNull() ? parent->style()->standardIcon(secours) : QIcon(dessin));
    // A drawing keeps its own size, so it is not scaled; the fallback icon takes 24 by 24.
    bouton->setIconSize(dessin.isNull() ? QSize(24, 24) : dessin.size());
    bouton->setAutoRaise(true);
    bouton->setCursor(Qt::PointingHandCursor);
    bouton->setToolTip(bulle);
    bouton->setAccessibleName(bulle);
    return bouton;
}

QLineEdit* Champ(const char* nom, QWidget* parent, QLineEdit::EchoMode mode)
{
    auto* champ = new QLineEdit(parent);
    champ->setObjectName(QLatin1String(nom));
    champ->setEchoMode(mode);
    return champ;
}

QLabel* Etiquette(const char* nom, const QString& texte, QWidget* parent)
{
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(QLatin1String(nom));
    return etiquette;
}

// The leading stretch takes the spare width and pushes the buttons to the end of the row. The
// layout has no parent until the caller adds it to another one.
QHBoxLayout* RangeeBoutons(std::initializer_list<QWidget*> boutons)
{
    auto* rangee = new QHBoxLayout;
    rangee->addStretch();
    for (QWidget* bouton : boutons)
        rangee->addWidget(bouton);
    return rangee;
}

void LargeurPourTitre(QWidget* fenetre)
{
    // Measured in bold, so that a title bar drawn in bold has room too. A title 150 pixels wide
    // asks for 150 + 128 = 278.
    QFont police = fenetre->font();
    police.setBold(true);
    // Each side of the title keeps room for three buttons of the title bar.
    const int largeur = QFontMetrics(police).horizontalAdvance(fenetre->windowTitle()) + 2 * 64;
    // A dialog that builds its layout lazily (QInputDialog) builds it when asked its size.
    (void)fenetre->sizeHint();
    // A strut in a vertical layout sets a least width that the layout keeps when it recomputes its
    // size. Without such a layout, a window of fixed width is fixed again at the larger width, and
    // any other only has its minimum raised.
    if (auto* boite = qobject_cast<QVBoxLayout*>(fenetre->layout()))
        boite->addStrut(largeur);
    else if (fenetre->minimumWidth() == fenetre->maximumWidth())
        fenetre->setFixedWidth(std::max(fenetre->width(), largeur));
    else
        fenetre->setMinimumWidth(std::max(fenetre->minimumWidth(), largeur));
}

// Sets `valider` and `annuler` to the new buttons, so the caller can connect them only after this
// call; the returned row still has to be added to its layout.
QHBoxLayout* PiedDialogue(QWidget* parent, QToolButton*& valider, QToolButton*& annuler, const char* nomValider,
                          const char* nomAnnuler, const QString& bulleValider)
{
    valider = BoutonDialogue(nomValider, "ok.png", QStyle::SP_DialogOkButton, bulleValider, parent);
    annuler = BoutonDialogue(nomAnnuler, "annuler.png", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), parent);
    return RangeeBoutons({valider, annuler});
}

QHBoxLayout* PiedDialogueStyle(QWidget* parent, QToolButton*& valider, QToolButton*& annuler, const char* nomValider,
                               const char* nomAnnuler)
{
    valider = BoutonImage(nomValider, QStyle::SP_DialogOkButton, QStringLiteral("Valider"), parent);
    annuler = BoutonImage(nomAnnuler, QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), parent);
    return RangeeBoutons({valider, annuler});
}

} // namespace OutilsFenetre
