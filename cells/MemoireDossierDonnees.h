#pragma once

#include <QString>
#include <optional>

// While one lives on the current thread, the data folder of the open project is found once:
// a rendering that opens hundreds of objects (a table's cells) does not read the setting and
// search the project folder again for each. A scope opened inside another keeps the outer one's.
class MemoireDossierDonnees
{
public:
    MemoireDossierDonnees();
    ~MemoireDossierDonnees();
    MemoireDossierDonnees(const MemoireDossierDonnees&) = delete;
    MemoireDossierDonnees& operator=(const MemoireDossierDonnees&) = delete;

    // The folder as `trouver` gives it at its first use in the scope.
    template <typename Trouver>
    QString Dossier(Trouver trouver)
    {
        if (!m_dossier)
            m_dossier = trouver();
        return *m_dossier;
    }
    static MemoireDossierDonnees* Courante();

private:
    std::optional<QString> m_dossier;
    bool m_exterieure;
};
