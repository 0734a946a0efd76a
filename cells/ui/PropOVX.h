#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class Toggle;

// "Propriétés du Toggle": the property page a form designer shows for the two-state picture
// buttons placed on a form. It edits Value, Locked and TypeBouton of the first selected toggle,
// answering the designer's four requests: Initialiser (the kinds' list), SelectionChange (reads
// the first toggle), the clicks that mark the page changed, and Appliquer (writes Locked, then
// TypeBouton, then Value: a toggle locked in the same apply keeps its Value).
class PropOVX : public QWidget
{
    Q_OBJECT

public:
    explicit PropOVX(QWidget* parent = nullptr);

    // Fills the kinds' list: "gauche", "centré", "droite", "gras", "italique", "souligné", the
    // index of each being the TypeBouton it stands for.
    void Initialiser();
    // Shows the first of `selection` (none: nothing changes). A TypeBouton without an entry raises
    // Erreur 380 to the designer.
    void SelectionChange(const QList<Toggle*>& selection);
    // Writes the page to the first of the selection.
    void Appliquer();

    // True after a click on one of the three controls, until the next SelectionChange or Appliquer.
    bool Changed() const { return m_changed; }

    QCheckBox* chkValue = nullptr;
    QCheckBox* chkLocked = nullptr;
    QLabel* lblTypeBouton = nullptr;
    QComboBox* ComboType = nullptr;

signals:
    // The page was changed: the designer offers to apply it.
    void Modifiee();

private:
    void marquerModifiee();

    QList<Toggle*> m_selection;
    bool m_changed = false;
};
