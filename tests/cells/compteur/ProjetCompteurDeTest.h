#pragma once

// A new project for the counter's tests: a private program folder (ProgrammeCreation) holding
// the schema scripts, the project (ProjetStudioDeTest) and its VezuzIde database made from them,
// a generation folder named by the setting "stockage", and helpers to put picture sets and the
// counter's template into the program folder.
#include "cells/compteur/WebCompteur.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

class ProjetCompteurDeTest
{
public:
    // `scriptProjet`: the project's schema script in place of the shipped one.
    explicit ProjetCompteurDeTest(const QByteArray& scriptProjet = {})
    {
        if (!scriptProjet.isEmpty())
            m_programme.Ecrire(QStringLiteral("cfg/OrvaneBase.dat"), scriptProjet);
        m_projet.Creer();
        m_projet.CreerVezuzIde();
        m_web.Open(m_projet.filePath(QStringLiteral("Database/VezuzIde.mdb")));
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), m_site.path());
    }

    Connexion& Con() { return m_projet.Con(); }
    Connexion& Web() { return m_web; }
    ProgrammeCreation& Programme() { return m_programme; }
    QString Site(const QString& relatif = QString()) const
    {
        return relatif.isEmpty() ? m_site.path() : m_site.filePath(relatif);
    }
    QStringList Lignes(const QString& sql, const QVariantList& valeurs = {}) { return m_projet.Lignes(sql, valeurs); }
    QStringList LignesWeb(const QString& sql, const QVariantList& valeurs = {}) { return LignesDe(m_web, sql, valeurs); }

    // A picture set of the program folder whose pictures hold "<set> <character>" as bytes, so
    // that a copy can be told from another set's.
    void Jeu(const QString& nom, const QString& caracteres = QStringLiteral("0123456789"))
    {
        for (const QChar c : caracteres)
            m_programme.Ecrire(QStringLiteral("Compteurs/%1/%2.gif").arg(nom, c), (nom + QLatin1Char(' ') + c).toLatin1());
    }
    static QString Octets(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<absent>");
    }
    // The template as shipped.
    void ModeleLivre()
    {
        m_programme.Ecrire(QStringLiteral("VezuzIde/CompteurPHP.sps"),
                           FichierTexte::LireOctets(m_programme.Livre() + QStringLiteral("/VezuzIde/CompteurPHP.sps")));
    }

    // A stored counter changed by `regler` and saved.
    template <class F>
    int32_t Nouveau(F regler)
    {
        WebCompteur compteur;
        compteur.Initialiser(&Con(), &m_web);
        regler(compteur);
        compteur.Enregistrer();
        return compteur.NumCompteur;
    }

private:
    ProgrammeCreation m_programme;
    // The open project; its database is made once the program folder holds the test's script.
    ProjetStudioDeTest m_projet{ProjetStudioDeTest::Reglages{.base = false}};
    QTemporaryDir m_site;
    Connexion m_web;
};
