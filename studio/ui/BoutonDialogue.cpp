/*
 * Makes picture buttons for dialogs; PiedDialogue builds its two through BoutonDialogue and leaves
 * their arrangement to OutilsFenetre::RangeeBoutons.
 */
#include "studio/ui/BoutonDialogue.h"

#include "platform/files/ProgramFolder.h"
#include "platform/ui/OutilsFenetre.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QToolButton>

QToolButton* BoutonDialogue(const char* nom, const char* fichier, QStyle::StandardPixmap secours, const QString& bulle,
                            QWidget* parent)
{
    auto* bouton = new QToolButton(parent);
    bouton->setObjectName(QLatin1String(nom));
    const QPixmap dessin(ProgramFolder::Fichier(QStringLiteral("bmp/fenetres/") + QLatin1String(fichier)));
    // A picture that is missing or cannot be decoded gives a null QPixmap. The fallback takes its
    // style from parent, which must therefore not be null.
    bouton->setIcon(dessin.isNull() ? parent->style()->standardIcon(secours) : QIcon(dessin));
    // A loaded picture is shown at its own size; only the fallback is held to 24 by 24.
    bouton->setIconSize(dessin.isNull() ? QSize(24, 24) : dessin.size());
    bouton->setAutoRaise(true);
    bouton->setCursor(Qt::PointingHandCursor);
    bouton->setToolTip(bulle);
    // The button has no text, so the tooltip also serves as its name for screen readers.
    bouton->setAccessibleName(bulle);
    return bouton;
}

QHBoxLayout* PiedDialogue(QWidget* parent, QToolButton*& valider, QToolButton*& annuler, const char* nomValider,
                          const char* nomAnnuler, const QString& bulleValider)
{
    valider = BoutonDialogue(nomValider, "ok.png", QStyle::SP_DialogOkButton, bulleValider, parent);
    annuler = BoutonDialogue(nomAnnuler, "annuler.png", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), parent);
    return OutilsFenetre::RangeeBoutons({valider, annuler});
}
