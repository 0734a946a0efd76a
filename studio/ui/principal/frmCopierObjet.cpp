/*
 * Asks one question with three exclusive radio buttons and answers with a number from 0 to 2. Each
 * click stores the button's id in m_choix, and Ouvrir returns what is stored once accept, raised
 * by the picture button, ends the modal run.
 */
#include "studio/ui/principal/frmCopierObjet.h"

#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
[[maybe_unused]] const bool frmCopierObjetDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmCopierObjet"), [] { return new frmCopierObjet; });
}

frmCopierObjet::frmCopierObjet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmCopierObjet"), this);
    setWindowTitle(QStringLiteral("Choix du contenu de la ligne"));
    m_options = new QButtonGroup(this);
    auto* disposition = new QVBoxLayout(this);
    const QString libelles[] = {QStringLiteral("Garder le même contenu"), QStringLiteral("Cloner le contenu"),
                                QStringLiteral("Sans contenu")};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(libelles[i], this);
        option->setObjectName(QStringLiteral("Option%1").arg(i));
        // The loop index becomes the button's id, which idClicked hands on as the answer: clicking
        // "Cloner le contenu" gives 1.
        m_options->addButton(option, i);
        disposition->addWidget(option, 0, Qt::AlignLeft);
    }
    m_options->button(0)->setChecked(true);
    auto* fermer = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    fermer->setObjectName(QStringLiteral("CmdOk"));
    fermer->setFlat(true);
    disposition->addWidget(fermer, 0, Qt::AlignRight);
    OutilsFenetre::LargeurPourTitre(this);

    connect(m_options, &QButtonGroup::idClicked, this, [this](int id) { m_choix = id; });
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
}

int32_t frmCopierObjet::Ouvrir()
{
    // idClicked reports user clicks and not setChecked, so the number must be reset along with the
    // button.
    m_choix = 0;
    m_options->button(0)->setChecked(true);
    exec();
    return m_choix;
}

// QDialog sends Escape and close requests here; the empty body keeps the dialog open.
void frmCopierObjet::reject()
{
}
