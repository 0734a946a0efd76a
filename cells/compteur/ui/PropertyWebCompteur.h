#pragma once

#include <QList>
#include <QWidget>

class QFileSystemModel;
class QLabel;
class QTreeView;
class WebCompteurCtr;

// "Propriétés de WebCompteur": the property page of a form designer that edits the picture-set
// folder of the counter editors it is given. The studio sets the folder itself and never shows
// this page.
class PropertyWebCompteur : public QWidget
{
public:
    explicit PropertyWebCompteur(QWidget* parent = nullptr);

    // The designer's selection changed: the folder list shows the first control's folder when
    // it exists.
    void SelectionChanged(const QList<WebCompteurCtr*>& SelectedControls);
    // The chosen folder, ending with a separator, becomes the first control's folder.
    void ApplyChanges();
    bool Changed() const { return m_changed; }

    // The folder the list shows.
    QString Dossier() const;
    void AllerA(const QString& dossier);

    QLabel* lblRepertoire = nullptr;
    QTreeView* DirRepertoire = nullptr;

private:
    static QString AvecSeparateur(const QString& dossier);

    QFileSystemModel* m_modele = nullptr;
    QList<WebCompteurCtr*> m_selection;
    bool m_changed = false;
};
