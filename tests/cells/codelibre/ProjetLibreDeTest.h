#pragma once

// A new project for the free code's tests: a private program folder holding the schema scripts,
// the project database made from them by the creation path, its donnees folder, a generation
// folder named by the setting "stockage", and a folder of source files to attach.
#include "cells/codelibre/WebObjLibre.h"
#include "platform/db/Connexion.h"
#include "platform/files/Settings.h"
#include "studio/project/CreateBase.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/LignesDe.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

class ProjetLibreDeTest
{
public:
    ProjetLibreDeTest()
    {
        QDir().mkpath(m_projet.filePath(QStringLiteral("Database")));
        QDir().mkpath(m_projet.filePath(QStringLiteral("donnees")));
        CreerBase(QStringLiteral("Projet"), m_projet.filePath(QStringLiteral("Database")),
                  QStringLiteral("\\cfg\\OrvaneBase.dat"));
        m_con.Open(m_projet.filePath(QStringLiteral("Database/Projet.mdb")));
        Activer();
    }

    // Makes this project the one open in the studio.
    void Activer()
    {
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), m_projet.path());
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), m_site.path());
    }

    Connexion& Con() { return m_con; }
    QString Dossier() const { return m_projet.path(); }
    QString Donnees(const QString& nom = QString()) const
    {
        return nom.isEmpty() ? m_projet.filePath(QStringLiteral("donnees"))
                             : m_projet.filePath(QStringLiteral("donnees/") + nom);
    }
    QString Site(const QString& relatif = QString()) const
    {
        return relatif.isEmpty() ? m_site.path() : m_site.filePath(relatif);
    }
    QStringList Lignes(const QString& sql, const QVariantList& valeurs = {}) { return LignesDe(m_con, sql, valeurs); }

    // A source file outside the project holding `contenu`; its full path, as the file chooser
    // gives it.
    QString Source(const QString& relatif, const QByteArray& contenu)
    {
        const QString chemin = m_sources.filePath(relatif);
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(contenu);
        return chemin;
    }

    static QByteArray Octets(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("<absent>");
    }
    // The names of a folder's files, sorted.
    static QStringList Noms(const QString& dossier)
    {
        return QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A new object with the given code, saved; its number.
    int32_t Nouveau(const QString& code)
    {
        WebObjLibre objet;
        objet.Initialiser(&m_con);
        objet.codesrc = code;
        objet.Enregistrer();
        return objet.NumObjLibre;
    }

private:
    ProgrammeCreation m_programme;
    QTemporaryDir m_projet;
    QTemporaryDir m_site;
    QTemporaryDir m_sources;
    Connexion m_con;
};
