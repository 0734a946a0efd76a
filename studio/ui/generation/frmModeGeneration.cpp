#include "studio/ui/generation/frmModeGeneration.h"

#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
[[maybe_unused]] const bool declaree =
    RegistreFenetres::Declarer(QStringLiteral("frmModeGeneration"), [] { return new frmModeGeneration; });
}

frmModeGeneration::frmModeGeneration(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmModeGeneration"), this);
    setWindowTitle(QStringLiteral("Mode de génération"));
    resize(3630 / 15, 1920 / 15);
    auto* grille = new QGridLayout(this);
    auto* cadre = new QGroupBox(this);
    auto* options = new QVBoxLayout(cadre);
    // Exclusive by hand: the group starts with neither option selected.
    auto* groupe = new QButtonGroup(this);
    const QString libelles[] = {QStringLiteral("Site statique"), QStringLiteral("Site dynamique en php")};
    for (int i = 0; i < 2; ++i) {
        Optiongen[i] = new QRadioButton(libelles[i], cadre);
        Optiongen[i]->setObjectName(QStringLiteral("Optiongen%1").arg(i));
        groupe->addButton(Optiongen[i], i);
        options->addWidget(Optiongen[i]);
    }
    grille->addWidget(cadre, 0, 0, 1, 3);
    CommandValider =
        OutilsFenetre::BoutonImage("CommandValider", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);
    CommandAnnuler =
        OutilsFenetre::BoutonImage("CommandAnnuler", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), this);
    grille->addWidget(CommandValider, 1, 1);
    grille->addWidget(CommandAnnuler, 1, 2);

    connect(CommandValider, &QToolButton::clicked, this, [this] {
        m_resultat = true;
        accept();
    });
    connect(CommandAnnuler, &QToolButton::clicked, this, &QDialog::reject);
}

bool frmModeGeneration::Ouvrir(int)
{
    m_resultat = false;
    exec();
    return m_resultat;
}
