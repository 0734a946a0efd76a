#pragma once

// What the advanced table's tests stand on: the open project (database with every object table,
// AdvancedTab and ListObjetsTabAv, its donnees folder), the journalling objects of
// tests/cells/ObjetsDeTest.h for the eleven kinds a cell holds, the real advanced table under
// its kind, the message recorder, and a size dialog answering from the test.

#include "cells/tableauavance/FenetresTableauAvance.h"
#include "cells/tableauavance/WebAdvancedTab.h"
#include "tests/cells/ObjetsDeTest.h"
#include "tests/cells/tableauavance/TableauEnMemoire.h"
#include "tests/support/MessageRecorder.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

// The size dialog and the editor: the dialog hands back what the test set, the editor only
// notes that it was opened.
class FenetresTableauDeTest : public FenetresTableauAvance
{
public:
    int32_t reponse = 1;
    int32_t lignes = 2;
    int32_t colonnes = 3;
    QString nom = QStringLiteral("Grille");
    QStringList journal;

    void Ouvrir(WebAdvancedTab& tableau, bool newobject) override
    {
        journal << QStringLiteral("éditeur %1 new=%2").arg(tableau.num).arg(int(newobject));
    }
    int32_t OuvrirTaille(int32_t& nblignes, int32_t& nbcolonnes, QString& nomChoisi) override
    {
        journal << QStringLiteral("taille %1x%2 '%3'").arg(nblignes).arg(nbcolonnes).arg(nomChoisi);
        if (reponse == 1) {
            nblignes = lignes;
            nbcolonnes = colonnes;
            nomChoisi = nom;
        }
        return reponse;
    }
};

class ProjetTableauAvance : public ::testing::Test
{
protected:
    ProjetTableauAvance() { projet.Ouvrir(); }

    Connexion& con() { return projet.Con(); }
    QStringList lignes(const QString& sql, const QVariantList& valeurs = {}) { return projet.Lignes(sql, valeurs); }

    // The bytes of a layout file, written as the lines given, each ended by CR LF.
    static QByteArray texte(const QStringList& lignesFichier)
    {
        QByteArray octets;
        for (const QString& ligne : lignesFichier)
            octets += ligne.toLatin1() + "\r\n";
        return octets;
    }
    QString fichier(int32_t numero) const { return projet.Fichier(QString::number(numero) + QStringLiteral(".tav")); }
    QString temp(const QString& nom) const { return projet.Fichier(QStringLiteral("temp/") + nom); }
    QByteArray octets(const QString& chemin) const
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    void ecrire(const QString& chemin, const QByteArray& contenu) const
    {
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(contenu);
    }

    // Table `numero`: its row and its layout file.
    void tableau(int32_t numero, const QStringList& lignesFichier, const QString& nom = QStringLiteral("Grille"),
                 const QString& bgcolor = QString())
    {
        con().Execute(QStringLiteral("INSERT INTO AdvancedTab (num, nom, Border, bgcolor, cellpadding, cellspacing, "
                                     "bordercolor) VALUES (?, ?, 0, ?, 0, 0, '#C6C6C6')"),
                      {numero, nom, bgcolor});
        ecrire(fichier(numero), texte(lignesFichier));
    }
    // Object `numero` of a kind, named after it.
    void objet(const QString& type, int32_t numero)
    {
        const DescriptionType* d = RegistreObjets::Description(type);
        con().Execute(QStringLiteral("INSERT INTO %1 (%2, %3, MustBeExported) VALUES (?, ?, False)")
                          .arg(d->table, d->colonneNumero, d->colonneNom),
                      {numero, QString(type + QString::number(numero))});
    }
    WebAdvancedTab ouvrir(int32_t numero)
    {
        WebAdvancedTab t;
        t.Ouvrir(numero, &con(), 1, 1);
        return t;
    }
    ConfigurationDeTest configuration;
    KindsDeTest kinds;
    EnregistrementTemporaire avance{WebAdvancedTab::Type, [] { return std::make_unique<WebAdvancedTab>(); }};
    ProjetDeTest projet{tablesCellules() << QStringLiteral("ListObjetsTabAv")};
    ScopedMessageRecorder messages;
};
