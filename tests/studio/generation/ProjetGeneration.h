#pragma once

// A project for the generation tests: a private configuration, a project folder holding a real
// database made by the creation path from the shipped schema script, its data folder, and a
// generation folder. "sauvegarde" and "stockage" name the two folders; the site row is loaded.
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "studio/site/WebSite.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProjetStudioDeTest.h"
#include "tests/support/VariableDeTest.h"
#include "tests/studio/generation/Validateurs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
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

    // Points the program folder, until the test ends, at a private one holding `texte` as the
    // template `modele` (below the folder: "cfg/main_haut.sps") and copies of the shipped files
    // named in `livres` ("cfg/styles.css", "data/logoOrvane.gif").
    void programmePrive(const QString& modele, const QString& texte, const QStringList& livres = {})
    {
        ASSERT_TRUE(programme.isValid());
        QStringList fichiers = livres;
        fichiers << modele;
        for (const QString& relatif : fichiers) {
            const QString cible = programme.filePath(relatif);
            QDir().mkpath(QFileInfo(cible).path());
            if (relatif == modele)
                FichierTexte::Ecrire(cible, texte);
            else
                QFile::copy(ProgramFolder::Fichier(QLatin1Char('\\') + QString(relatif).replace(u'/', u'\\')), cible);
        }
        dossierProgramme.Set(programme.path());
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

    // A plain site for the frame tests: no buttons, pictures or head text of its own, the
    // category menu 30 pixels and white, the page menu 150 pixels and red, the default styles.
    void siteSimple()
    {
        site.TitreSite = QStringLiteral("Mon site");
        site.TypBouton.clear();
        site.ImageFondCateg.clear();
        site.ImageExtFondSite.clear();
        site.LogoSite.clear();
        site.header.clear();
        site.TailleMenuCategories = 30;
        site.TailleMenuPages = 150;
        site.CouleurMenuCategories = 0xFFFFFF;
        site.CouleurMenuPages = 0xFF0000;
        site.StyleCategories = QStringLiteral("0");
        site.StylePages = QStringLiteral("0");
    }

    // The menus' tests start from these categories (number and label, in this order, all in the
    // site's menu) and no page.
    void rubriques(const QStringList& libelles)
    {
        con.Execute(QStringLiteral("DELETE FROM Page"));
        con.Execute(QStringLiteral("DELETE FROM Categorie"));
        for (qsizetype i = 0; i < libelles.size(); ++i)
            con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, LibelleCategorie, PositionCategorie, MenuSiteCategorie) "
                                       "VALUES (?, ?, ?, True)"),
                        {int(i + 1), libelles.at(i), int(i + 1)});
    }

    // A page of a category, titled "Titre <name>", in the site's default look; a page shown in the
    // menu as a plain page unless told.
    struct PageMenu
    {
        int num;
        QString nom;
        QString libelle;
        QString rubrique;
        int position;
        bool visible = true;
        bool popup = false;
    };
    void ajouterPage(const PageMenu& p)
    {
        con.Execute(QStringLiteral("INSERT INTO Page (NumPage, NomPage, LibellePage, TypePage, PositionPage, VisibleMenuPage, "
                                   "PagePopup, TitrePage, StyleTitrePage, StyleLien, CouleurPageUse) VALUES (?, ?, ?, ?, ?, ?, ?, ?, -1, -1, False)"),
                    {p.num, p.nom, p.libelle, p.rubrique, p.position, p.visible, p.popup, QString(QStringLiteral("Titre ") + p.nom)});
    }

    // A page frame filled as its driver fills it (each marker by its text), written to `fichier`:
    // no marker may be left and the page must parse as HTML. Gives the filled frame.
    static QString remplirCadre(QString cadre, const QList<QPair<QString, QString>>& apports, const QString& fichier)
    {
        for (const auto& [marque, texte] : apports)
            cadre.replace(marque, texte);
        EXPECT_FALSE(cadre.contains(QRegularExpression(QStringLiteral("<[A-Z_]+>")))) << cadre.toStdString();
        FichierTexte::Ecrire(fichier, cadre);
        EXPECT_EQ(Validateurs::ErreursHtml(fichier), QStringList()) << cadre.toStdString();
        return cadre;
    }

    ProjetStudioDeTest projet;
    QTemporaryDir generation;
    QTemporaryDir programme;
    VariableDeTest dossierProgramme{"ORVANE_PROGRAM_DIR"};
    Connexion& con = projet.Con();
    WebSite site;
    ScopedMessageRecorder messages;
};
