#pragma once

#include "platform/base/Collection.h"

#include <QString>
#include <memory>

// An ordered list of shared records, numbered from 1, each with an optional unique text key.
// Records are held by shared reference: a record added to two lists, or kept by its caller, is
// one record. Item and Remove out of range raise Erreur 9, a missing key Erreur 5, Add with a
// key already present Erreur 457, and none of them changes the list.
template<typename T>
class ListeRecords
{
public:
    std::shared_ptr<T> Item(int index) const { return m_elements.Item(index); }
    std::shared_ptr<T> Item(const QString& cle) const { return m_elements.Item(cle); }
    int Count() const { return m_elements.Count(); }
    void Remove(int index) { m_elements.Remove(index); }
    void Remove(const QString& cle) { m_elements.Remove(cle); }

    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

protected:
    std::shared_ptr<T> Ajouter(std::shared_ptr<T> element, const QString& cle)
    {
        m_elements.Add(element, cle);
        return element;
    }

private:
    Collection<std::shared_ptr<T>> m_elements;
};
