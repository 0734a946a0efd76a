/*
 * Lets a form designer choose the picture-set folder of a counter editor from a tree of the disk's
 * folders. The selected editors come in through SelectionChanged, which moves the tree to the
 * first one's folder; ApplyChanges writes the tree's current folder back to that same editor. A
 * change flag follows the tree's current entry between the two. The editors are kept as plain
 * pointers, so they must outlive their place in the selection.
 */
#include "cells/compteur/ui/PropertyWebCompteur.h"

#include "cells/compteur/ui/WebCompteurCtr.h"
#include "platform/files/Chemin.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

PropertyWebCompteur::PropertyWebCompteur(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PropertyWebCompteur"));
    setWindowTitle(QStringLiteral("Propriétés de WebCompteur"));
    auto* disposition = new QVBoxLayout(this);
    lblRepertoire = new QLabel(QStringLiteral("Répertoire :"), this);
    lblRepertoire->setObjectName(QStringLiteral("lblRepertoire"));
    disposition->addWidget(lblRepertoire);

    m_modele = new QFileSystemModel(this);
    m_modele->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_modele->setRootPath(QDir::rootPath());
    DirRepertoire = new QTreeView(this);
    DirRepertoire->setObjectName(QStringLiteral("DirRepertoire"));
    DirRepertoire->setModel(m_modele);
    DirRepertoire->setHeaderHidden(true);
    // Column 0 holds the name; the model's other columns are of no use for choosing a folder.
    for (int colonne = 1; colonne < m_modele->columnCount(); ++colonne)
        DirRepertoire->hideColumn(colonne);
    disposition->addWidget(DirRepertoire, 1);
    // This also fires when AllerA moves the tree from code, which is why SelectionChanged clears
    // the flag after calling it.
    connect(DirRepertoire->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { m_changed = true; });
    // 3390 x 3090 twips.
    resize(226, 206);
}

QString PropertyWebCompteur::Dossier() const
{
    return m_modele->filePath(DirRepertoire->currentIndex());
}

void PropertyWebCompteur::AllerA(const QString& dossier)
{
    const QModelIndex index = m_modele->index(dossier);
    DirRepertoire->setCurrentIndex(index);
    DirRepertoire->scrollTo(index);
}

void PropertyWebCompteur::SelectionChanged(const QList<WebCompteurCtr*>& SelectedControls)
{
    m_selection = SelectedControls;
    if (m_selection.isEmpty() || !m_selection.first())
        return;
    const QString dossier = Chemin::Normaliser(m_selection.first()->Repertoire());
    // When the folder is empty or does not exist, the tree and the flag stay as they were.
    if (!dossier.isEmpty() && QFileInfo(dossier).isDir()) {
        AllerA(QDir::cleanPath(dossier));
        // Showing the control's own folder is no change.
        m_changed = false;
    }
}

void PropertyWebCompteur::ApplyChanges()
{
    if (!m_selection.isEmpty() && m_selection.first())
        m_selection.first()->SetRepertoire(AvecSeparateur(Dossier()));
    m_changed = false;
}

QString PropertyWebCompteur::AvecSeparateur(const QString& dossier)
{
    // "C:/Jeux" becomes "C:/Jeux/", while "C:/" stays as it is. An empty path stays empty, which
    // the editor takes as having no folder.
    if (dossier.isEmpty() || Chemin::EstSeparateur(dossier.back()))
        return dossier;
    return dossier + QLatin1Char('/');
}
