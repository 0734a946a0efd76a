#pragma once

// A real project for the text object's tests (ProjetStudioDeTest), and a generation folder with
// its pages folder, both set in the user's settings of the test.

#include "cells/FichiersTemporairesObjet.h"
#include "cells/texte/WebTexte.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


// One project folder with its database (the open project, or another one beside it), and a
// helper that adds link rows.
class Projet : public ProjetStudioDeTest
{
public:
    explicit Projet(bool courant = false) : ProjetStudioDeTest(Reglages{.courant = courant}) {}
    QString Chemin() const { return path(); }

    // A link row of text `texte`; returns its number.
    int32_t Lien(int32_t texte, int32_t page, int32_t ligne = -1, const QString& adresse = QString(),
                 const QString& fichier = QString(), const QString& chemin = QString(), QVariant fenetre = true,
                 int position = 0)
    {
        Con().Execute(QStringLiteral("INSERT INTO Liens (ObjetLien, numobjet, NumLienPage, numLienLigne, autrelien, "
                                     "FileAutreLien, CheminAutreLien, PositionLien, LinkWindows) "
                                     "VALUES ('Texte', ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {texte, page, ligne, adresse, fichier, chemin, position,
                       fenetre.isNull() ? QVariant() : QVariant(fenetre.toBool() ? -1 : 0)});
        return Basic::CLng(Lignes(QStringLiteral("SELECT max(NumLien) FROM Liens")).value(0).toInt());
    }
};

class ProjetTexte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(stockage.isValid());
        projet = std::make_unique<Projet>(true);
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), stockage.path());
        QDir(stockage.path()).mkpath(QStringLiteral("pages"));
    }
    void TearDown() override { projet.reset(); }

    Connexion* con() { return &projet->Con(); }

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
                       {numero, QString(QStringLiteral("P") + QString::number(numero)), type, popup ? -1 : 0});
    }

    QTemporaryDir stockage;
    std::unique_ptr<Projet> projet;
};
