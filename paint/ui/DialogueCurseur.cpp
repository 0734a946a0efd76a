/*
 * Builds the common window of the slider dialogs and routes its events. Moving the slider rewrites
 * the box, and the buttons call Valider and Annuler, which derived classes define. The link runs
 * one way: text typed in the box does not move the slider.
 */
#include "paint/ui/DialogueCurseur.h"

#include "platform/ui/OutilsFenetre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

DialogueCurseur::DialogueCurseur(const Reglage& reglage, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(reglage.legende);
    Libelle = new QLabel(reglage.libelle, this);
    Libelle->setVisible(!reglage.libelle.isEmpty());
    Curseur = new QSlider(Qt::Horizontal, this);
    Curseur->setObjectName(QString::fromLatin1(reglage.nomCurseur));
    Curseur->setRange(reglage.minimum, reglage.maximum);
    // The range must be set first, because Qt clamps the value to the current range: with the
    // default maximum of 99, a start of 100 would become 99.
    Curseur->setValue(reglage.depart);
    Curseur->setTickPosition(QSlider::TicksBelow);
    Curseur->setTickInterval(reglage.graduation);
    Curseur->setSingleStep(reglage.petitPas);
    Curseur->setPageStep(reglage.grandPas);
    Curseur->setMinimumWidth(200);
    // The slider is not connected yet, so the box needs its starting text here.
    Boite = new QLineEdit(QString::number(reglage.depart), this);
    Boite->setObjectName(QString::fromLatin1(reglage.nomBoite));
    Boite->setReadOnly(!reglage.boiteModifiable);
    Boite->setEnabled(reglage.boiteActive);
    Boite->setMaximumWidth(60);

    auto* ligne = new QHBoxLayout;
    ligne->addWidget(Libelle);
    ligne->addWidget(Curseur, 1);
    ligne->addWidget(Boite);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(ligne);
    // This call supplies both buttons, so it must come before the connections below.
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, BoutonValider, BoutonAnnuler, reglage.nomValider,
                                                   reglage.nomAnnuler));
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    connect(Curseur, &QSlider::valueChanged, this, [this] { CopierCurseur(); });
    connect(BoutonValider, &QToolButton::clicked, this, [this] { Valider(); });
    connect(BoutonAnnuler, &QToolButton::clicked, this, [this] { Annuler(); });
}

// Qt calls this on Escape. An Annuler that called reject would loop without end, so derived
// classes must close with done instead.
void DialogueCurseur::reject()
{
    Annuler();
}

void DialogueCurseur::CopierCurseur()
{
    Boite->setText(QString::number(Curseur->value()));
}
