#include "cells/ui/FrmChoixnouvObjet.h"

#include "cells/RegistreObjets.h"
#include "cells/ui/RegistreControles.h"
#include "platform/files/ProgramFolder.h"

#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace {

// The form is laid out in twips; the screen shows 15 twips to a pixel at 96 dots per inch.
QRect enPixels(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(gauche / 15, haut / 15, largeur / 15, hauteur / 15);
}

FrmChoixnouvObjet::Option option(const char* libelle, const char* type, const char* icone, bool active,
                                 bool visible = true)
{
    return {QString::fromUtf8(libelle), QString::fromUtf8(type), QString::fromUtf8(icone), active, visible};
}

// Where each option stands in the frame: the left column, the right column, the last line.
const QRect Places[] = {
    enPixels(600, 300, 1500, 255),  enPixels(600, 600, 1500, 255),  enPixels(600, 900, 1500, 255),
    enPixels(2580, 1200, 1400, 255), enPixels(2580, 900, 1400, 255),  enPixels(2580, 600, 1400, 255),
    enPixels(2580, 300, 1400, 255),  enPixels(600, 1500, 1500, 255), enPixels(600, 1200, 1500, 255),
    enPixels(600, 1800, 1500, 255),  enPixels(360, 1860, 3000, 255), enPixels(2580, 1500, 1400, 255),
    enPixels(2580, 1800, 1400, 255),
};

} // namespace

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
    setFixedSize(enPixels(0, 0, 4170, 3135).size());

    ListeObjet = new QGroupBox(QStringLiteral("Objets "), this);
    ListeObjet->setObjectName(QStringLiteral("ListeObjet"));
    ListeObjet->setGeometry(enPixels(120, 60, 3915, 2265));

    const QList<Option>& options = Options();
    for (int i = 0; i < options.size(); ++i) {
        const Option& o = options.at(i);
        auto* bouton = new QRadioButton(o.libelle, ListeObjet);
        bouton->setObjectName(QStringLiteral("OptionImage_%1").arg(i));
        bouton->setGeometry(Places[i]);
        // An option is offered only when its kind can be made here and then edited.
        const bool fabricable = o.type == options.at(IndexInsererExistant).type
                                || (RegistreObjets::EstEnregistre(o.type) && RegistreControles::EstEnregistre(o.type));
        bouton->setEnabled(o.active && fabricable);
        bouton->setVisible(o.visible);
        if (!o.icone.isEmpty()) {
            const QString image = ProgramFolder::Fichier(QStringLiteral("\\bmp\\objets\\") + o.icone + QStringLiteral(".png"));
            if (QFile::exists(image))
                bouton->setIcon(QIcon(image));
        }
        connect(bouton, &QRadioButton::clicked, this, [this, i] { choisir(i); });
        OptionImage << bouton;
    }

    CommandValider = new QToolButton(this);
    CommandValider->setObjectName(QStringLiteral("CommandValider"));
    CommandValider->setGeometry(enPixels(2880, 2460, 450, 450));
    CommandValider->setAutoRaise(true);
    CommandValider->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    CommandValider->setIconSize(CommandValider->size() - QSize(4, 4));
    CommandAnnuler = new QToolButton(this);
    CommandAnnuler->setObjectName(QStringLiteral("CommandAnnuler"));
    CommandAnnuler->setGeometry(enPixels(3480, 2460, 450, 450));
    CommandAnnuler->setAutoRaise(true);
    CommandAnnuler->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    CommandAnnuler->setIconSize(CommandAnnuler->size() - QSize(4, 4));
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
    IndexChoisi = 0;
    OptionImage.first()->setChecked(true);
    TypeChoisi = Options().first().type;
    exec();
    schoix = IndexChoisi;
    return TypeChoisi;
}

void FrmChoixnouvObjet::reject()
{
    TypeChoisi.clear();
    QDialog::reject();
}

void FrmChoixnouvObjet::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    OptionImage.first()->setFocus();
}
