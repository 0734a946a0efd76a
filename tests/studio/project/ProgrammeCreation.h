#pragma once

// What a project creation test needs around it: the user's settings in a private configuration
// folder, a private program folder holding copies of the shipped schema scripts (the VezuzIde one
// or not), and a folder to make projects in.
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/VariableDeTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

class ProgrammeCreation
{
public:
    explicit ProgrammeCreation(bool vezuzIde = true)
    {
        EXPECT_TRUE(m_config.isValid() && m_programme.isValid() && m_projets.isValid());
        // The shipped folder and scripts are found before the variable names the private folder.
        m_livre = ProgramFolder::Path();
        m_scriptProjet = FichierTexte::LireOctets(ProgramFolder::Fichier(QStringLiteral("\\cfg\\OrvaneBase.dat")));
        m_scriptVezuzIde = FichierTexte::LireOctets(ProgramFolder::Fichier(QStringLiteral("\\VezuzIde\\VezuzIde.dat")));
        m_variable.Set(m_programme.path());
        Ecrire(QStringLiteral("cfg/OrvaneBase.dat"), m_scriptProjet);
        if (vezuzIde)
            Ecrire(QStringLiteral("VezuzIde/VezuzIde.dat"), m_scriptVezuzIde);
    }

    // Writes a file of the program folder, making its folder.
    void Ecrire(const QString& relatif, const QByteArray& octets) const
    {
        const QString chemin = m_programme.filePath(relatif);
        QDir().mkpath(QFileInfo(chemin).path());
        FichierTexte::EcrireOctets(chemin, octets);
    }
    // Copies a file of the shipped program folder into the private one.
    void Copier(const QString& relatif) const
    {
        Ecrire(relatif, FichierTexte::LireOctets(m_livre + QLatin1Char('/') + relatif));
    }
    // The shipped program folder.
    const QString& Livre() const { return m_livre; }
    const QByteArray& ScriptProjet() const { return m_scriptProjet; }
    const QByteArray& ScriptVezuzIde() const { return m_scriptVezuzIde; }
    // The version line of the shipped project script.
    QString Version() const { return QString::fromLatin1(m_scriptProjet.left(m_scriptProjet.indexOf('\n')).trimmed()); }

    // A path in the folder the projects are made in.
    QString Projets(const QString& relatif = QString()) const
    {
        return relatif.isEmpty() ? m_projets.path() : m_projets.filePath(relatif);
    }
    // Every entry below the projects folder, relative, sorted.
    QStringList Contenu() const
    {
        QStringList entrees;
        const QDir racine(m_projets.path());
        std::function<void(const QString&)> parcourir = [&](const QString& dossier) {
            for (const QFileInfo& entree :
                 QDir(dossier).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
                entrees << racine.relativeFilePath(entree.filePath());
                if (entree.isDir())
                    parcourir(entree.filePath());
            }
        };
        parcourir(m_projets.path());
        return entrees;
    }

private:
    DossierDeTest m_config{DossierDeTest::Config};
    QTemporaryDir m_programme;
    VariableDeTest m_variable{"ORVANE_PROGRAM_DIR"};
    QTemporaryDir m_projets;
    QString m_livre;
    QByteArray m_scriptProjet;
    QByteArray m_scriptVezuzIde;
};
