#pragma once

#include <QString>
#include <QVector>

// Which nodes of the site tree are to be shown expanded: the categories and "tyAutres pages",
// by node key, in the order of the last rebuild. The rebuild refills the table and reads it;
// collapsing or expanding a node and the page and line moves write into it until the next
// rebuild.
class GestionTree
{
public:
    struct Entree
    {
        QString Cle;
        bool Ouvert = false;
    };

    // Replaces every entry.
    void Remplir(const QVector<Entree>& entrees) { m_entrees = entrees; }
    const QVector<Entree>& Entrees() const { return m_entrees; }

    // The flag of the first entry with exactly this key; false without one.
    bool LireEtatNoeud(const QString& cle) const;
    // Sets the flag of the first entry with exactly this key; without one nothing changes.
    void EcrireEtatNoeud(const QString& cle, bool ouvert);

private:
    QVector<Entree> m_entrees;
};
