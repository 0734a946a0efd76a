#pragma once

// A real project for the text object's tests: its database made by the project creation from the
// program folder's schema script, its donnees folder, and a generation folder with its pages
// folder, all set in the user's settings of the test.

#include "cells/FichiersTemporairesObjet.h"
#include "cells/texte/WebTexte.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "studio/project/CreateBase.h"
#include "tests/support/ImpressionQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


// One project folder with its database.
class Projet
{
public:
    Projet()
    {
        QDir(dossier.path()).mkpath(QStringLiteral("Database"));
        QDir(dossier.path()).mkpath(QStringLiteral("donnees"));
        CreerBase(QStringLiteral("Projet"), dossier.filePath(QStringLiteral("Database")),
                  QStringLiteral("\\cfg\\OrvaneBase.dat"));
        con.Open(dossier.filePath(QStringLiteral("Database/Projet.mdb")));
    }
    QString Chemin() const { return dossier.path(); }
    QString Donnees(const QString& nom = QString()) const
    {
        return nom.isEmpty() ? dossier.filePath(QStringLiteral("donnees"))
                             : dossier.filePath(QStringLiteral("donnees/") + nom);
    }

    // Rows of a query, each as its values joined by '|', Null as "Null".
    QStringList Lignes(const QString& sql, const QVariantList& valeurs = {})
    {
        QStringList lignes;
        Recordset rs;
        rs.Open(sql, &con, Recordset::LectureSeule, valeurs);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList champs;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant v = rs.Field(i);
                champs << (Basic::IsNull(v) ? QStringLiteral("Null") : Basic::CStr(v));
            }
            lignes << champs.join(QLatin1Char('|'));
        }
        return lignes;
    }

    // A link row of text `texte`; returns its number.
    int32_t Lien(int32_t texte, int32_t page, int32_t ligne = -1, const QString& adresse = QString(),
                 const QString& fichier = QString(), const QString& chemin = QString(), QVariant fenetre = true,
                 int position = 0)
    {
        con.Execute(QStringLiteral("INSERT INTO Liens (ObjetLien, numobjet, NumLienPage, numLienLigne, autrelien, "
                                   "FileAutreLien, CheminAutreLien, PositionLien, LinkWindows) "
                                   "VALUES ('Texte', ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {texte, page, ligne, adresse, fichier, chemin, position,
                     fenetre.isNull() ? QVariant() : QVariant(fenetre.toBool() ? -1 : 0)});
        return Basic::CLng(Lignes(QStringLiteral("SELECT max(NumLien) FROM Liens")).value(0).toInt());
    }

    QTemporaryDir dossier;
    Connexion con;
};

class ProjetTexte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid() && stockage.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        projet = std::make_unique<Projet>();
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), projet->Chemin());
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), stockage.path());
        QDir(stockage.path()).mkpath(QStringLiteral("pages"));
    }
    void TearDown() override
    {
        projet.reset();
        qunsetenv("XDG_CONFIG_HOME");
    }

    Connexion* con() { return &projet->con; }

    // A saved text holding `corps`; returns its number.
    int32_t Texte(const QString& corps, const QString& nom = QStringLiteral("T"))
    {
        WebTexte texte;
        texte.Initialiser(con());
        texte.NomTexte = nom;
        texte.ContenuRTF = corps;
        texte.LinkWindows = true;
        texte.Enregistrer();
        return texte.NumTexte;
    }

    static QString Lire(const QString& chemin)
    {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<absent>");
        return FichierTexte::Decoder(f.readAll());
    }
    static void Ecrire(const QString& chemin, const QByteArray& octets)
    {
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(octets);
    }
    void Page(int32_t numero, const QString& type, bool popup = false)
    {
        con()->Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, TypePage, PagePopup) VALUES (?, ?, ?, ?)"),
                       {numero, QStringLiteral("P") + QString::number(numero), type, popup ? -1 : 0});
    }

    QTemporaryDir config;
    QTemporaryDir stockage;
    std::unique_ptr<Projet> projet;
};
