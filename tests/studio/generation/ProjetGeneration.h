#pragma once

// A project for the generation tests: a private configuration, a project folder holding a real
// database made by the creation path from the shipped schema script, its data folder, and a
// generation folder. "sauvegarde" and "stockage" name the two folders; the site row is loaded.
#include "platform/db/Connexion.h"
#include "platform/files/Settings.h"
#include "studio/site/WebSite.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ProjetGeneration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(generation.isValid());
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), generation.path());
        site.Initialiser(con, false);
        ASSERT_TRUE(site.Ouvrir(con, false));
    }

    QString donnees(const QString& nom = QString()) const
    {
        return nom.isEmpty() ? projet.filePath(QStringLiteral("donnees"))
                             : projet.filePath(QStringLiteral("donnees/") + nom);
    }
    QString genere(const QString& nom) const { return generation.filePath(nom); }

    // A picture of the given size and kind ("PNG", "JPEG", "GIF", "BMP").
    static QString image(const QString& chemin, int largeur, int hauteur, const char* format = "PNG")
    {
        QImage dessin(largeur, hauteur, QImage::Format_RGB32);
        dessin.fill(QColor(200, 40, 90));
        EXPECT_TRUE(dessin.save(chemin, format)) << chemin.toStdString();
        return chemin;
    }

    static QByteArray contenu(const QString& chemin)
    {
        QFile fichier(chemin);
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
    }

    ProjetStudioDeTest projet;
    QTemporaryDir generation;
    Connexion& con = projet.Con();
    WebSite site;
    ScopedMessageRecorder messages;
};
