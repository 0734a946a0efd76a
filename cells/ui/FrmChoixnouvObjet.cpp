/*
 * Shows the kinds of page object as radio buttons and returns the type of the one chosen. A single
 * index ties everything together: the entry in Options, its place in Places, its button in
 * OptionImage and the number given back through schoix. Ouvrir resets the choice and runs the
 * dialog, clicks update it through choisir, and reject empties the type so that the caller can
 * recognise a cancel.
 */
#include "cells/ui/FrmChoixnouvObjet.h"

#include "cells/RegistreObjets.h"
#include "cells/ui/RegistreControles.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/OutilsFenetre.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The texts are read as UTF-8 because several labels, and some types, hold accented letters.
FrmChoixnouvObjet::Option option(const char* libelle, const char* type, const char* icone, bool active,
                                 bool visible = true)
{
    return {QString::fromUtf8(libelle), QString::fromUtf8(type), QString::fromUtf8(icone), active, visible};
}

// Where each option stands in the frame, as (row, column): the left column, the right column,
// and "Insérer un objet existant" alone on the last row, under both.
constexpr int DerniereRangee = 6;
// The point's x is the row and its y the column, in the order of Options: entry 3, "Recherche",
// stands at {3, 1}, the fourth row of the right column. Both tables have 13 entries, and a kind
// added to one needs its entry in the other.
const QPoint Places[] = {
    {0, 0}, {1, 0}, {2, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}, {4, 0}, {3, 0}, {5, 0}, {DerniereRangee, 0}, {4, 1}, {5, 1},
};

} // namespace

// The type, not the label, is what Ouvrir returns: choosing "Formulaire" gives "Email". Changing
// the order changes the numbers that callers receive in schoix, so a hidden entry such as "Tableau
// avancé" still keeps its index.
const QList<FrmChoixnouvObjet::Option>& FrmChoixnouvObjet::Options()
{
    static const QList<Option> options{
        option("Image", "Image", "img", true),
        option("Texte", "Texte", "txt", true),
        option("Tableau", "Tableau", "tableau", true),
        option("Recherche", "Recherche", "recherche", false),
        option("Compteur", "Compteur", "compteur", false),
        option("Flash", "Flash", "flash", true),
        option("Formulaire", "Email", "email", true),
        option("Objet libre", "ObjetLibre", "libre", true),
        option("News", "News", "news", true),
        option("Tableau avancé", "Tableau avancé", "tabavance", false, false),
        option("Insérer un objet existant", "Insérer un objet existant", "", true),
        option("Plan de site", "PlanSite", "plansite", true),
        option("Diaporama", "Diaporama", "diaporama", true),
    };
    return options;
}

FrmChoixnouvObjet::FrmChoixnouvObjet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmChoixnouvObjet"));
    setWindowTitle(QStringLiteral("Création d'un nouvel objet"));

    ListeObjet = new QGroupBox(QStringLiteral("Objets "), this);
    ListeObjet->setObjectName(QStringLiteral("ListeObjet"));
    auto* grille = new QGridLayout(ListeObjet);
    grille->setHorizontalSpacing(24);
    grille->setVerticalSpacing(4);

    const QList<Option>& options = Options();
    for (int i = 0; i < options.size(); ++i) {
        const Option& o = options.at(i);
        auto* bouton = new QRadioButton(o.libelle, ListeObjet);
        bouton->setObjectName(QStringLiteral("OptionImage_%1").arg(i));
        const QPoint place = Places[i];
        if (place.x() == DerniereRangee)
            grille->addWidget(bouton, place.x(), 0, 1, 2);
        else
            grille->addWidget(bouton, place.x(), place.y());
        // An option is offered only when its kind can be made here and then edited.
        const bool fabricable = o.type == options.at(IndexInsererExistant).type
                                || (RegistreObjets::EstEnregistre(o.type) && RegistreControles::EstEnregistre(o.type));
        // An active kind is still greyed when either registry lacks it. Inserting an existing
        // object makes nothing new, so it needs no registration.
        bouton->setEnabled(o.active && fabricable);
        bouton->setVisible(o.visible);
        if (!o.icone.isEmpty()) {
            const QString image = ProgramFolder::Fichier(QStringLiteral("\\bmp\\objets\\") + o.icone + QStringLiteral(".png"));
            // A missing picture leaves the button with its label alone.
            if (QFile::exists(image))
                bouton->setIcon(QIcon(image));
        }
        // The clicked signal is not raised by setChecked, so Ouvrir has to set the index and type
        // itself when it preselects the first option.
        connect(bouton, &QRadioButton::clicked, this, [this, i] { choisir(i); });
        OptionImage << bouton;
    }

    CommandValider = new QToolButton(this);
    CommandValider->setObjectName(QStringLiteral("CommandValider"));
    CommandValider->setFixedSize(30, 30);
    CommandValider->setAutoRaise(true);
    CommandValider->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    CommandValider->setIconSize(CommandValider->size() - QSize(4, 4));
    CommandAnnuler = new QToolButton(this);
    CommandAnnuler->setObjectName(QStringLiteral("CommandAnnuler"));
    CommandAnnuler->setFixedSize(30, 30);
    CommandAnnuler->setAutoRaise(true);
    CommandAnnuler->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    CommandAnnuler->setIconSize(CommandAnnuler->size() - QSize(4, 4));

    // The window keeps the size its options ask, and room enough for its title.
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(ListeObjet);
    disposition->addLayout(OutilsFenetre::RangeeBoutons({CommandValider, CommandAnnuler}));
    disposition->setSizeConstraint(QLayout::SetFixedSize);
    OutilsFenetre::LargeurPourTitre(this);
    connect(CommandValider, &QToolButton::clicked, this, &QDialog::accept);
    connect(CommandAnnuler, &QToolButton::clicked, this, &FrmChoixnouvObjet::reject);
}

void FrmChoixnouvObjet::choisir(int index)
{
    IndexChoisi = index;
    TypeChoisi = Options().at(index).type;
}

QString FrmChoixnouvObjet::Ouvrir(Connexion*, int32_t& schoix, const QString&)
{
    schoix = 0;
    // The same dialog can be opened again, so the last choice is replaced by the first option;
    // validating without a click therefore returns "Image" and 0.
    IndexChoisi = 0;
    OptionImage.first()->setChecked(true);
    TypeChoisi = Options().first().type;
    exec();
    // After a cancel the returned type is empty, but schoix still holds the last option clicked.
    // The caller must test the text, since 0 is also a valid index.
    schoix = IndexChoisi;
    return TypeChoisi;
}

// The Escape key comes through here as well as the cancel button. The type is emptied before the
// base class ends exec, so Ouvrir returns an empty string.
void FrmChoixnouvObjet::reject()
{
    TypeChoisi.clear();
    QDialog::reject();
}

void FrmChoixnouvObjet::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    // Focus returns to the first option at each showing, to match the choice that Ouvrir has just
    // reset.
    OptionImage.first()->setFocus();
}
