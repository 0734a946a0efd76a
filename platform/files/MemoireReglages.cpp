/*
 * Keeps the scopes of one thread as a chain: a new object becomes the current one and its
 * destructor puts back the one before, so scopes must end in the reverse order of their creation.
 */
#include "platform/files/MemoireReglages.h"
#include "platform/files/ProgramFolder.h"

#include <QSettings>

namespace {

thread_local MemoireReglages* t_memoireReglages = nullptr;

} // namespace

MemoireReglages::MemoireReglages() : m_precedente(t_memoireReglages)
{
    t_memoireReglages = this;
}

MemoireReglages::~MemoireReglages()
{
    t_memoireReglages = m_precedente;
}

MemoireReglages* MemoireReglages::Courante()
{
    return t_memoireReglages;
}

QSettings& MemoireReglages::Fichier(const QString& chemin)
{
    std::unique_ptr<QSettings>& fichier = m_fichiers[chemin];
    if (!fichier)
        fichier = std::make_unique<QSettings>(chemin, QSettings::IniFormat);
    return *fichier;
}

const QString& MemoireReglages::DossierConfiguration()
{
    // The zero byte keeps the two values apart, so that "/a" then "b" differs from "/" then "ab".
    const QByteArray variables = qgetenv("XDG_CONFIG_HOME") + '\0' + qgetenv("HOME");
    if (m_dossierConfiguration.isEmpty() || variables != m_variablesConfiguration) {
        m_dossierConfiguration = ProgramFolder::ConfigPath();
        m_variablesConfiguration = variables;
    }
    return m_dossierConfiguration;
}
