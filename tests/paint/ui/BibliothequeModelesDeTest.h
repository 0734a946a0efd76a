/*
 * Gives each test a fresh program folder on disk, filled before the test body runs. SetUp writes
 * the icons, then creates three projects one after the other through CreationProjet and fills the
 * first two with categories and pages by SQL. The library and "Autre" are closed with Terminer
 * once filled, while the current project stays open for the tests. The static helpers take the
 * connection as a parameter, so the same code fills either project.
 */
#pragma once

#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/commandes/CreationProjet.h"
#include "tests/studio/project/ProgrammeCreation.h"
#include "tests/support/MessageRecorder.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

// A program folder holding a small page-model library made by the creation code, with solid
// colour thumbnail icons; a project "Autre" that can be registered as a model source; and the
// current project "Mon site", open on con().
//   Library categories: "Vitrine" (5 models, "Sept lignes" of 7 lines), "Services" (2 models),
//   "Vide" (no model), "Cachee" (position 0, never offered). "Autre": "Galerie" (1 model).
class BibliothequeModelesDeTest : public ::testing::Test
{
protected:
    // One cell of a page. In Lignes the outer vector holds a page's lines and the inner ones their
    // cells, both in position order.
    struct Cellule {
        const char* type;
        int largeur;
    };
    using Lignes = std::vector<std::vector<Cellule>>;

    // Steps of 36 degrees keep the ten icons apart, from 0 to 324. Going through rgb() gives a
    // colour in RGB form: QColor's equality also compares the form, so an HSV colour would not
    // equal one read from a picture.
    static QColor CouleurIcone(int indice) { return QColor(QColor::fromHsv(indice * 36, 255, 255).rgb()); }

    void SetUp() override
    {
        for (int i = 0; i < 10; ++i) {
            QImage icone(24, 24, QImage::Format_RGB32);
            icone.fill(CouleurIcone(i));
            ecrireImage(QStringLiteral("bmp/modelespage/icone_%1.png").arg(i), icone);
        }
        QImage cadre(130, 160, QImage::Format_RGB32);
        cadre.fill(Qt::white);
        ecrireImage(QStringLiteral("bmp/modelespage/cadre.png"), cadre);

        {
            // The block ends this object's life before the next project is created. The reference
            // c points into it and must not be used outside.
            CreationProjet bibliotheque;
            QString nom = QStringLiteral("Modeles de pages");
            // Created directly in the program folder, unlike the two other projects, which go
            // under Projets(). A failed ASSERT in SetUp also keeps the test body from running.
            ASSERT_TRUE(bibliotheque.CreerProjet(nom, ProgramFolder::Path() + QLatin1Char('/')));
            Connexion& c = bibliotheque.Con();
            // Puts the categories that come with a new project at position 0, so only those added
            // below have a position of their own.
            c.Execute(QStringLiteral("update Categorie set positionCategorie = 0"));
            categorie(c, 101, QStringLiteral("Vitrine"), 1);
            categorie(c, 102, QStringLiteral("Services"), 2);
            categorie(c, 103, QStringLiteral("Vide"), 3);
            categorie(c, 104, QStringLiteral("Cachee"), 0);
            // Pages are tied to their category by its label, not by its number, so the text must
            // match the one given to categorie.
            pageModele(c, 201, QStringLiteral("Vitrine"), QStringLiteral("$Une colonne"), {{{"Texte", 100}}});
            pageModele(c, 202, QStringLiteral("Vitrine"), QStringLiteral("Deux colonnes"),
                       {{{"Texte", 50}, {"Image", 50}}});
            pageModele(c, 203, QStringLiteral("Vitrine"), QStringLiteral("Sept lignes"),
                       {{{"Texte", 100}}, {{"Texte", 100}}, {{"Texte", 100}}, {{"Image", 100}},
                        {{"Image", 100}}, {{"Image", 100}}, {{"News", 100}}});
            pageModele(c, 204, QStringLiteral("Vitrine"), QStringLiteral("Trois lignes"),
                       {{{"Texte", 30}}, {{"Image", 30}}, {{"Texte", 30}}});
            pageModele(c, 205, QStringLiteral("Vitrine"), QStringLiteral("Sans ligne"), {});
            pageModele(c, 206, QStringLiteral("Services"), QStringLiteral("Contact"), {{{"Email", 60}}});
            pageModele(c, 207, QStringLiteral("Services"), QStringLiteral("Recherche"), {{{"Recherche", 60}}});
            // This page gets no exported HTML below, where only 201 to 207 are written.
            pageModele(c, 208, QStringLiteral("Cachee"), QStringLiteral("Jamais"), {{{"Texte", 60}}});
            bibliotheque.Terminer();
        }
        // The library's pages as its static generation writes them.
        for (int page : {201, 202, 203, 204, 205, 206, 207})
            programme.Ecrire(QStringLiteral("Modeles de pages/Site Export/_OrvaneTrans/pages/%1.html").arg(page),
                             "<html><body>modele</body></html>");
        {
            CreationProjet autre;
            QString nom = QStringLiteral("Autre");
            ASSERT_TRUE(autre.CreerProjet(nom, programme.Projets() + QLatin1Char('/')));
            Connexion& c = autre.Con();
            c.Execute(QStringLiteral("update Categorie set positionCategorie = 0"));
            categorie(c, 301, QStringLiteral("Galerie"), 5);
            pageModele(c, 401, QStringLiteral("Galerie"), QStringLiteral("Photos"), {{{"Image", 45}, {"Image", 45}}});
            fichierAutre = autre.Terminer();
        }
        QString nom = QStringLiteral("Mon site");
        // No Terminer here: con() needs the project open for as long as the test runs.
        ASSERT_TRUE(projet.CreerProjet(nom, programme.Projets() + QLatin1Char('/')));
    }

    Connexion& con() { return projet.Con(); }
    // Ends with a slash, so a file name can be added directly.
    QString dossierBibliotheque() const { return ProgramFolder::Path() + QStringLiteral("/Modeles de pages/"); }
    QString dossierAutre() const { return programme.Projets(QStringLiteral("Autre")); }

    static void categorie(Connexion& c, int numero, const QString& libelle, int position)
    {
        c.Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, positionCategorie) values "
                                 "(?, ?, ?)"),
                  {numero, libelle, position});
    }

    static void pageModele(Connexion& c, int numero, const QString& categorie, const QString& nom,
                           const Lignes& lignes)
    {
        // The page number is also its position, so pages are ordered by number.
        c.Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, PositionPage) values (?, ?, ?, ?)"),
                  {numero, nom, categorie, numero});
        int position = 0;
        for (const auto& cellules : lignes) {
            ++position;
            // Line numbers come from the page's: the seventh line of page 203 is 20307. They stay
            // unique as long as a page has fewer than 100 lines.
            const int ligne = numero * 100 + position;
            c.Execute(QStringLiteral("insert into Ligne (numligne, numpage, PositionLigne) values (?, ?, ?)"),
                      {ligne, numero, position});
            // Cell positions start again from 1 on each line.
            int rang = 0;
            for (const Cellule& cellule : cellules)
                c.Execute(QStringLiteral("insert into Case (numligne, PositionCase, TypeObjetCase, LargeurCase, "
                                         "AlignCase, AlignVertCase, AlignObjCase, CouleurFondCase, NumObjetCase) "
                                         "values (?, ?, ?, ?, 'LEFT', 'TOP', 'CENTER', -1, -1)"),
                          {ligne, ++rang, QString::fromUtf8(cellule.type), cellule.largeur});
        }
    }

    void ecrireImage(const QString& relatif, const QImage& image)
    {
        // The PNG is encoded in memory because programme.Ecrire takes the file's bytes.
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
        programme.Ecrire(relatif, octets);
    }

    // Members are built in this order and destroyed in reverse, so the project goes before the
    // program folder object it was created with.
    ProgrammeCreation programme;
    ScopedMessageRecorder messages;
    CreationProjet projet;
    QString fichierAutre;
};
