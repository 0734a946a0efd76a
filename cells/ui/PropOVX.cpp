/*
 * Edits the first toggle of a selection through two check boxes and a list. Initialiser has to
 * fill the list before SelectionChange is given a toggle, because the toggle's TypeBouton is
 * checked against the number of entries and then used as the index. User actions set the changed
 * mark and emit Modifiee; nothing reaches the toggle until Appliquer, which writes to the
 * selection kept by the last SelectionChange. The toggles are held as plain pointers and must
 * still exist at that time.
 */
#include "cells/ui/PropOVX.h"

#include "platform/base/Erreur.h"
#include "style/ui/Toggle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

PropOVX::PropOVX(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PropOVX"));
    setWindowTitle(QStringLiteral("Propriétés du Toggle"));
    // 2145 x 1125 twips, the controls at their twip places.
    resize(143, 75);
    chkValue = new QCheckBox(QStringLiteral("Value"), this);
    chkValue->setObjectName(QStringLiteral("chkValue"));
    chkLocked = new QCheckBox(QStringLiteral("Locked"), this);
    chkLocked->setObjectName(QStringLiteral("chkLocked"));
    lblTypeBouton = new QLabel(QStringLiteral("TypeBouton:"), this);
    lblTypeBouton->setObjectName(QStringLiteral("lblTypeBouton"));
    ComboType = new QComboBox(this);
    ComboType->setObjectName(QStringLiteral("ComboType"));
    ComboType->setEditable(false);

    // Each box as wide as its caption needs, Locked to the right of Value.
    const int hauteurCase = qMax(19, chkValue->sizeHint().height());
    chkValue->setGeometry(6, 8, chkValue->sizeHint().width(), hauteurCase);
    // Locked starts at x = 72, or 8 pixels past the right edge of Value when a wide font pushes
    // that edge beyond 64.
    chkLocked->setGeometry(qMax(72, chkValue->geometry().right() + 8), 8, chkLocked->sizeHint().width(), hauteurCase);
    lblTypeBouton->setGeometry(6, chkValue->geometry().bottom() + 6, lblTypeBouton->sizeHint().width(),
                               lblTypeBouton->sizeHint().height());
    ComboType->move(8, lblTypeBouton->geometry().bottom() + 4);

    // clicked and activated come from the user and not from setChecked or setCurrentIndex, so
    // filling the page in SelectionChange does not mark it changed.
    connect(chkValue, &QCheckBox::clicked, this, &PropOVX::marquerModifiee);
    connect(chkLocked, &QCheckBox::clicked, this, &PropOVX::marquerModifiee);
    connect(ComboType, &QComboBox::activated, this, &PropOVX::marquerModifiee);
}

void PropOVX::Initialiser()
{
    // Emptied first, so that a second call does not double the entries and shift the indexes.
    ComboType->clear();
    ComboType->addItems({QStringLiteral("gauche"), QStringLiteral("centré"), QStringLiteral("droite"),
                         QStringLiteral("gras"), QStringLiteral("italique"), QStringLiteral("souligné")});
    ComboType->resize(qMax(129, ComboType->sizeHint().width()), ComboType->sizeHint().height());
    // The page grows to fit and does not shrink. With the least list width of 129 at x = 8, the
    // right edge is pixel 136, so the page becomes at least 144 wide instead of 143.
    resize(qMax(width(), qMax(ComboType->geometry().right(), chkLocked->geometry().right()) + 8),
           qMax(height(), ComboType->geometry().bottom() + 8));
}

void PropOVX::SelectionChange(const QList<Toggle*>& selection)
{
    m_selection = selection;
    m_changed = false;
    if (m_selection.isEmpty())
        return;
    const Toggle* toggle = m_selection.first();
    chkLocked->setChecked(toggle->Locked());
    // With the six entries loaded, 0 to 5 pass and 6 raises the error. With an empty list every
    // value raises it.
    if (toggle->TypeBouton() < 0 || toggle->TypeBouton() >= ComboType->count())
        throw Erreur(380, QStringLiteral("Valeur de propriété non valide"));
    ComboType->setCurrentIndex(toggle->TypeBouton());
    chkValue->setChecked(toggle->Value());
}

void PropOVX::Appliquer()
{
    m_changed = false;
    if (m_selection.isEmpty())
        return;
    Toggle* toggle = m_selection.first();
    // Locked first: a toggle locked here ignores the Value that follows.
    toggle->SetLocked(chkLocked->isChecked());
    toggle->SetTypeBouton(int16_t(ComboType->currentIndex()));
    toggle->SetValue(chkValue->isChecked());
}

void PropOVX::marquerModifiee()
{
    m_changed = true;
    emit Modifiee();
}
