#pragma once

// A new project for the free code's tests: a private program folder holding the schema scripts,
// the open project made from them (ProjetStudioDeTest), a generation folder named by the setting
// "stockage", and a folder of source files to attach.
#include "cells/codelibre/WebObjLibre.h"
#include "platform/db/Connexion.h"
#include "platform/files/Settings.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/ProjetStudioDeTest.h"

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
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), m_site.path());
    }

    Connexion& Con() { return m_projet.Con(); }
    QString Dossier() const { return m_projet.path(); }
    QString Donnees(const QString& nom = QString()) const { return m_projet.Donnees(nom); }
    QString Site(const QString& relatif = QString()) const
    {
        return relatif.isEmpty() ? m_site.path() : m_site.filePath(relatif);
    }
    QStringList Lignes(const QString& sql, const QVariantList& valeurs = {}) { return m_projet.Lignes(sql, valeurs); }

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
        objet.Initialiser(&Con());
        objet.codesrc = code;
        objet.Enregistrer();
        return objet.NumObjLibre;
    }

private:
    ProgrammeCreation m_programme;
    ProjetStudioDeTest m_projet; // the open project
    QTemporaryDir m_site;
    QTemporaryDir m_sources;
};
