#include "cells/ui/frmLargeurCase.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

const QString frmLargeurCase::LegendeChoix2 = QStringLiteral("Ajuster tous les objets sauf celui ");

namespace {

// The form is laid out in twips; the screen shows 15 twips to a pixel at 96 dots per inch.
QRect enPixels(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(gauche / 15, haut / 15, largeur / 15, hauteur / 15);
}

} // namespace

frmLargeurCase::frmLargeurCase(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmLargeurCase"));
    setWindowTitle(QStringLiteral("Correction des largeurs"));
    setFixedSize(enPixels(0, 0, 5565, 2055).size());

    Label0 = new QLabel(
        QStringLiteral(" Les objets de cette ligne prennent plus de 100 % de la ligne. Désirez-vous :"), this);
    Label0->setObjectName(QStringLiteral("Label0"));
    Label0->setGeometry(enPixels(120, 90, 5415, 375));

    ListChoix1 = new QRadioButton(
        QStringLiteral("Ajuster tous les objets proportionnellement à leurs tailles respectives"), this);
    ListChoix1->setObjectName(QStringLiteral("ListChoix1"));
    ListChoix1->setGeometry(enPixels(120, 480, 5415, 375));

    ListChoix2 = new QRadioButton(LegendeChoix2, this);
    ListChoix2->setObjectName(QStringLiteral("ListChoix2"));
    ListChoix2->setGeometry(enPixels(120, 885, 5415, 375));

    ListChoix3 = new QRadioButton(QStringLiteral("Ne rien ajuster"), this);
    ListChoix3->setObjectName(QStringLiteral("ListChoix3"));
    ListChoix3->setGeometry(enPixels(120, 1245, 3855, 375));

    cmdValider = new QToolButton(this);
    cmdValider->setObjectName(QStringLiteral("cmdValider"));
    cmdValider->setGeometry(enPixels(5040, 1530, 450, 450));
    cmdValider->setAutoRaise(true);
    cmdValider->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    cmdValider->setIconSize(cmdValider->size() - QSize(4, 4));
    cmdValider->setCursor(Qt::PointingHandCursor);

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
