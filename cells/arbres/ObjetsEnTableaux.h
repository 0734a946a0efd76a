#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The objects that table objects hold, kind + "_" + number, once for each marker met: a list
// that also knows at once whether it holds a name. A picker over thousands of markers asks it for
// every object it lists.
class ObjetsEnTableaux
{
public:
    ObjetsEnTableaux() = default;
    ObjetsEnTableaux(const QStringList& noms) { *this = noms; }
    ObjetsEnTableaux& operator=(const QStringList& noms)
    {
        m_noms = noms;
        m_comptes.clear();
        for (const QString& nom : noms)
            ++m_comptes[nom];
        return *this;
    }
    ObjetsEnTableaux& operator<<(const QString& nom)
    {
        m_noms << nom;
        ++m_comptes[nom];
        return *this;
    }
    void clear()
    {
        m_noms.clear();
        m_comptes.clear();
    }
    bool contains(const QString& nom) const { return m_comptes.contains(nom); }
    qsizetype count(const QString& nom) const { return m_comptes.value(nom); }
    qsizetype size() const { return m_noms.size(); }
    operator const QStringList&() const { return m_noms; }

private:
    QStringList m_noms;
    QHash<QString, qsizetype> m_comptes;
};
