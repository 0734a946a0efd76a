#include "cells/ui/frmLargeurCase.h"

#include "platform/base/Twips.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

const QString frmLargeurCase::LegendeChoix2 = QStringLiteral("Ajuster tous les objets sauf celui ");

frmLargeurCase::frmLargeurCase(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmLargeurCase"));
    setWindowTitle(QStringLiteral("Correction des largeurs"));

    // The question above its three answers, the confirmation at the bottom right; the window is
    // as large as its texts need, at least its designed 5565 x 2055 twips, and not resizable.
    auto* colonne = new QVBoxLayout(this);
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    colonne->setContentsMargins(8, 6, 8, 6);

    Label0 = new QLabel(
        QStringLiteral(" Les objets de cette ligne prennent plus de 100 % de la ligne. Désirez-vous :"), this);
    Label0->setObjectName(QStringLiteral("Label0"));
    colonne->addWidget(Label0);

    ListChoix1 = new QRadioButton(
        QStringLiteral("Ajuster tous les objets proportionnellement à leurs tailles respectives"), this);
    ListChoix1->setObjectName(QStringLiteral("ListChoix1"));
    colonne->addWidget(ListChoix1);

    ListChoix2 = new QRadioButton(LegendeChoix2, this);
    ListChoix2->setObjectName(QStringLiteral("ListChoix2"));
    colonne->addWidget(ListChoix2);

    ListChoix3 = new QRadioButton(QStringLiteral("Ne rien ajuster"), this);
    ListChoix3->setObjectName(QStringLiteral("ListChoix3"));
    colonne->addWidget(ListChoix3);

    cmdValider = new QToolButton(this);
    cmdValider->setObjectName(QStringLiteral("cmdValider"));
    cmdValider->setFixedSize(30, 30);
    cmdValider->setAutoRaise(true);
    cmdValider->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    cmdValider->setIconSize(cmdValider->size() - QSize(4, 4));
    cmdValider->setCursor(Qt::PointingHandCursor);
    colonne->addWidget(cmdValider, 0, Qt::AlignRight);

    // The designed size is the least the layout gives.
    auto* largeur = new QSpacerItem(Twips::EnPixels(5565) - 16, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    colonne->addSpacerItem(largeur);

    connect(ListChoix1, &QRadioButton::clicked, this, [this] { m_choix = 1; });
    connect(ListChoix2, &QRadioButton::clicked, this, [this] { m_choix = 2; });
    connect(ListChoix3, &QRadioButton::clicked, this, [this] { m_choix = 3; });
    connect(cmdValider, &QToolButton::clicked, this, &QDialog::accept);
}

int16_t frmLargeurCase::Ouvrir(const QString& TypeObj)
{
    m_choix = 1;
    ListChoix1->setChecked(true);
    ListChoix2->setText(LegendeChoix2 + TypeObj);
    exec();
    return m_choix;
}

void frmLargeurCase::reject()
{
    // The window has no way to cancel: only the confirmation closes it.
}
