#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A generation folder (the outbox that a transfer sends) for a test: a folder inside a temporary
// folder of its own, so that what the program writes beside the outbox (the registers of files
// sent, named after it) is removed with it. Used where a QTemporaryDir would be.
class DossierSortieDeTest
{
public:
    DossierSortieDeTest() { QDir(m_parent.path()).mkdir(QLatin1String(Nom)); }

    bool isValid() const { return m_parent.isValid(); }
    QString path() const { return m_parent.filePath(QLatin1String(Nom)); }
    QString filePath(const QString& relatif) const { return QDir(path()).filePath(relatif); }
    // The folder that holds the outbox and what the program writes beside it.
    QString Parent() const { return m_parent.path(); }

private:
    // The outbox's name in a project's folder.
    static constexpr const char* Nom = "_OrvaneTrans";
    QTemporaryDir m_parent;
};
