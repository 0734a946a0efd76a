#pragma once

#include "platform/db/Connexion.h"
#include "tests/support/ImpressionQt.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

// A project database for tests, in a folder of its own that goes with the object. The tables are
// created as the project schema script declares them (Style, StyleTexte, Ligne, Page, Categorie):
//   BaseDeTest base({"Style", "Ligne"});
//   base.Con().Execute("INSERT INTO Style (NumStyle, StyleLabel) VALUES (1, 'Titre')");
//   EXPECT_EQ(base.Lignes("SELECT NumStyle, StyleLabel FROM Style"), QStringList{"1|Titre"});
class BaseDeTest
{
public:
    explicit BaseDeTest(const QStringList& tables = {});

    // Creates the tables named (any order, each once); an unknown name raises Erreur 3078.
    void CreerTables(const QStringList& tables);

    Connexion& Con() { return m_connexion; }
    QString Dossier() const { return m_dossier.path(); }

    // The rows of an Access SQL query, as LignesDe() (tests/support/LignesDe.h) writes them: each as
    // its values joined by '|'; Null reads "Null", yes/no values "True"/"False".
    QStringList Lignes(const QString& sql, const QVariantList& parametres = {});

private:
    QTemporaryDir m_dossier;
    Connexion m_connexion;
};
