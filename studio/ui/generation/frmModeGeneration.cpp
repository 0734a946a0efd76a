/*
 * Asks for one of three generation modes with radio buttons. The index of an option is also its
 * place in Modes, which Ouvrir uses to select the current mode and Mode to read the choice back.
 * Ouvrir blocks until the dialog closes.
 */
#include "studio/ui/generation/frmModeGeneration.h"

#include "platform/base/Twips.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Registers a factory for the dialog under its name during static initialisation.
[[maybe_unused]] const bool frmModeGenerationDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmModeGeneration"), [] { return new frmModeGeneration; });

// The mode of each option, by its index.
const char* const Modes[3] = {"Statique", "Dynamique", "Statique_ssl"};
} // namespace

frmModeGeneration::frmModeGeneration(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmModeGeneration"), this);
    setWindowTitle(QStringLiteral("Mode de génération"));
    resize(Twips::EnPixels(3630), Twips::EnPixels(1920));
    auto* grille = new QGridLayout(this);
    auto* cadre = new QGroupBox(this);
    auto* options = new QVBoxLayout(cadre);
    auto* groupe = new QButtonGroup(this);
    const QString libelles[] = {QStringLiteral("Site statique"), QStringLiteral("Site dynamique en php"),
                                QStringLiteral("Site statique avec inclusions serveur (SSI)")};
    // The same i picks the label, the group id and the entry of Modes, so the display order below
    // can differ without changing what an option means.
    for (int i = 0; i < 3; ++i) {
        Optiongen[i] = new QRadioButton(libelles[i], cadre);
        Optiongen[i]->setObjectName(QStringLiteral("Optiongen%1").arg(i));
        groupe->addButton(Optiongen[i], i);
    }
    // The two static modes together, the dynamic one last.
    for (int i : {0, 2, 1})
        options->addWidget(Optiongen[i]);
    grille->addWidget(cadre, 0, 0, 1, 3);
    CommandValider =
        OutilsFenetre::BoutonImage("CommandValider", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);
    CommandAnnuler =
        OutilsFenetre::BoutonImage("CommandAnnuler", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), this);
    grille->addWidget(CommandValider, 1, 1);
    grille->addWidget(CommandAnnuler, 1, 2);

    connect(CommandValider, &QToolButton::clicked, this, [this] {
        // Set before accept, which ends the modal loop. Closing the dialog any other way leaves it
        // false.
        m_resultat = true;
        accept();
    });
    connect(CommandAnnuler, &QToolButton::clicked, this, &QDialog::reject);
}

bool frmModeGeneration::Ouvrir(const QString& mode)
{
    m_resultat = false;
    // An exclusive group keeps one option on: it lets go while the options are set.
    QButtonGroup* groupe = Optiongen[0]->group();
    // An exclusive group ignores setChecked(false) on its selected button, so an unknown mode
    // would leave the previous choice on. With "Dynamique" only option 1 ends up selected; with an
    // empty text, none.
    groupe->setExclusive(false);
    for (int i = 0; i < 3; ++i)
        Optiongen[i]->setChecked(mode == QLatin1String(Modes[i]));
    groupe->setExclusive(true);
    exec();
    return m_resultat;
}

// Reads the buttons, not the way the dialog was closed: after a cancel it still gives the option
// last selected, so callers test the result of Ouvrir first.
QString frmModeGeneration::Mode() const
{
    for (int i = 0; i < 3; ++i)
        if (Optiongen[i]->isChecked())
            return QString::fromLatin1(Modes[i]);
    return QString();
}
