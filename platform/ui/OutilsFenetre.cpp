#include "platform/ui/OutilsFenetre.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace OutilsFenetre {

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

QLineEdit* Champ(const char* nom, QWidget* parent, QLineEdit::EchoMode mode)
{
    auto* champ = new QLineEdit(parent);
    champ->setObjectName(QLatin1String(nom));
    champ->setEchoMode(mode);
    return champ;
}

QHBoxLayout* RangeeBoutons(std::initializer_list<QWidget*> boutons)
{
    auto* rangee = new QHBoxLayout;
    rangee->addStretch();
    for (QWidget* bouton : boutons)
        rangee->addWidget(bouton);
    return rangee;
}

} // namespace OutilsFenetre
