// The free code's page text: markers replaced by the files' site addresses (with the files
// published beside the pages) or by their addresses on this computer, and folder site paths.
#include "cells/codelibre/WebObjLibre.h"
#include "platform/files/AdresseLocale.h"
#include "tests/cells/codelibre/ProjetLibreDeTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class WebObjLibreHtmlTest : public ::testing::Test
{
protected:
    // Object with folders Images (N_2) and its sub-folder Petites (N_3), a root file, a file in
    // each folder and a file whose folder is gone; the code holds their markers.
    void SetUp() override
    {
        n = objet.Initialiser(&projet.Con());
        objet.Ouvrir(n, &projet.Con());
        racine = objet.NumRacine();
        images = objet.ListRep().NouveauNumero(n);
        objet.ListRep().Add(images, QStringLiteral("Images"), racine, n);
        petites = objet.ListRep().NouveauNumero(n);
        objet.ListRep().Add(petites, QStringLiteral("Petites"), images, n);
        ajouter(QStringLiteral("Style"), QStringLiteral("Style.CSS"), racine);
        ajouter(QStringLiteral("Logo"), QStringLiteral("Logo.png"), images);
        ajouter(QStringLiteral("Icône"), QStringLiteral("mini icône.gif"), petites);
        objet.Enregistrer();
    }

    void ajouter(const QString& nom, const QString& fichier, const QString& rep)
    {
        objet.ListFichiers().Add(nom, projet.Source(fichier, fichier.toUtf8()), rep, objet.NumeroNouveauFichier());
    }
    QString marqueur(int i) { return objet.ListFichiers().Item(i).Marqueur(); }

    // The files of the generated site, relative and sorted.
    QStringList arbre()
    {
        QStringList liste;
        QDirIterator it(projet.Site(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            liste << QDir(projet.Site()).relativeFilePath(it.next());
        liste.sort();
        return liste;
    }

    ProjetLibreDeTest projet;
    WebObjLibre objet;
    int32_t n = 0;
    QString racine, images, petites;
};

TEST_F(WebObjLibreHtmlTest, FolderSitePathsFollowTheParentsByNumber)
{
    const struct {
        QString rep;
        QString attendu;
    } cas[] = {
        {racine, QStringLiteral("/objets/obj%1/").arg(n)},
        {images, QStringLiteral("/objets/obj%1/Images/").arg(n)},
        {petites, QStringLiteral("/objets/obj%1/Images/Petites/").arg(n)},
        {QStringLiteral("%1_9").arg(n), QString()},
        {QStringLiteral("%1_").arg(n), QString()},
        {QString(), QString()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(objet.getFullPath(c.rep), c.attendu) << c.rep.toStdString();

    // A name that would leave the object's folder counts as empty: the folder does not resolve,
    // nor do those below it.
    for (const QString& nom : {QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("a\\b"), QString()}) {
        objet.ListRep().Item(2).nomrep = nom;
        EXPECT_EQ(objet.getFullPath(images), QString()) << nom.toStdString();
        EXPECT_EQ(objet.getFullPath(petites), QString()) << nom.toStdString();
    }
    // A loop in the parents resolves to nothing instead of running forever.
    objet.ListRep().Item(2).nomrep = QStringLiteral("Images");
    objet.ListRep().Item(2).parent = petites;
    EXPECT_EQ(objet.getFullPath(petites), QString());
}

TEST_F(WebObjLibreHtmlTest, ExportPublishesTheFilesInLowerCaseUnderTheReferencesItWrites)
{
    const QString code = QStringLiteral("<link href=\"%1\"><img src=\"%2\"><img src=\"%2\"><img src=\"%3\">%4 <FI%5>")
                             .arg(marqueur(1), marqueur(2), marqueur(3), QStringLiteral("<fi99999>"))
                             .arg(objet.ListFichiers().Item(1).Numfichier);
    objet.codesrc = code;
    objet.Enregistrer();
    WebObjLibre publie;
    publie.Ouvrir(n, &projet.Con());
    const QString N = QString::number(n);
    const QString attendu =
        QStringLiteral("<link href=\"../objets/obj%1/obj%1_style.css\"><img src=\"../objets/obj%1/images/obj%1_logo.png\">"
                       "<img src=\"../objets/obj%1/images/obj%1_logo.png\">"
                       "<img src=\"../objets/obj%1/images/petites/obj%1_mini%20ic%C3%B4ne.gif\"><fi99999> <FI%2>\r\n")
            .arg(N)
            .arg(objet.ListFichiers().Item(1).Numfichier);
    EXPECT_EQ(publie.Exporter(), attendu);
    EXPECT_EQ(publie.codesrc, code + QStringLiteral("\r\n"));
    const QStringList tree{QStringLiteral("objets/obj%1/images/obj%1_logo.png").arg(N),
                           QStringLiteral("objets/obj%1/images/petites/obj%1_mini icône.gif").arg(N),
                           QStringLiteral("objets/obj%1/obj%1_style.css").arg(N)};
    EXPECT_EQ(arbre(), tree);
    EXPECT_EQ(ProjetLibreDeTest::Octets(projet.Site(tree[0])), QByteArray("Logo.png"));

    // A second export copies the files again over the first copies.
    FichierTexte::EcrireOctets(projet.Donnees(QStringLiteral("obj%1_Logo.png").arg(N)), "nouveau");
    EXPECT_EQ(publie.Exporter(), attendu);
    EXPECT_EQ(ProjetLibreDeTest::Octets(projet.Site(tree[0])), QByteArray("nouveau"));
    EXPECT_EQ(arbre(), tree);
}

TEST_F(WebObjLibreHtmlTest, AFileWhoseFolderIsGoneOrWhoseStoredFileIsMissingStaysInTheObjectFolder)
{
    projet.Con().Execute(QStringLiteral("update Fichiers set RepDest = ? where NomFichier = 'Logo'"),
                         {QStringLiteral("%1_7").arg(n)});
    QFile::remove(projet.Donnees(QStringLiteral("obj%1_Style.CSS").arg(n)));
    WebObjLibre publie;
    publie.Ouvrir(n, &projet.Con());
    publie.codesrc.clear();
    QFile::remove(publie.FichierCode());
    publie.codesrc = marqueur(1) + marqueur(2);
    EXPECT_EQ(publie.Exporter(), QStringLiteral("../objets/obj%1/obj%1_style.css../objets/obj%1/obj%1_logo.png").arg(n));
    EXPECT_TRUE(arbre().contains(QStringLiteral("objets/obj%1/obj%1_logo.png").arg(n)));
    EXPECT_FALSE(arbre().contains(QStringLiteral("objets/obj%1/obj%1_style.css").arg(n)));
}

TEST_F(WebObjLibreHtmlTest, PreviewShowsTheCodeBeingEditedBeforeItIsSaved)
{
    objet.codesrc = QStringLiteral("<p>ancien</p>");
    objet.Enregistrer();
    WebObjLibre vue;
    vue.Ouvrir(n, &projet.Con());
    EXPECT_EQ(vue.Previsu(), QStringLiteral("<p>ancien</p>\r\n"));
    // Typed and validated in the editor, not saved: the file still holds the old code.
    vue.codesrc = QStringLiteral("<p>nouveau</p><img src=\"%1\">").arg(marqueur(2));
    const QString attendu = QStringLiteral("<p>nouveau</p><img src=\"%1\">")
                                .arg(AdresseLocale(projet.Donnees(QStringLiteral("obj%1_Logo.png").arg(n))));
    EXPECT_EQ(vue.Previsu(), attendu);
    EXPECT_EQ(vue.TailleObjet(), attendu.size());
    EXPECT_EQ(FichierTexte::Lire(vue.FichierCode()), QStringLiteral("<p>ancien</p>\r\n"));
}

TEST_F(WebObjLibreHtmlTest, PreviewShowsStoredAndJustChosenFilesFromTheDisk)
{
    objet.codesrc = marqueur(1) + QLatin1Char(' ') + marqueur(2);
    objet.Enregistrer();
    WebObjLibre vue;
    vue.Ouvrir(n, &projet.Con());
    const QString stocke = AdresseLocale(projet.Donnees(QStringLiteral("obj%1_Style.CSS").arg(n)));
    EXPECT_EQ(vue.Previsu(), stocke + QLatin1Char(' ') + AdresseLocale(projet.Donnees(QStringLiteral("obj%1_Logo.png").arg(n)))
                                 + QStringLiteral("\r\n"));
    EXPECT_EQ(vue.TailleObjet(), vue.Previsu().size());
    EXPECT_EQ(vue.codesrc, objet.codesrc + QStringLiteral("\r\n")); // the markers stay in the code
    // A file chosen in this edit and not saved yet is shown from where it was chosen.
    const QString source = projet.Source(QStringLiteral("neuf #1.png"), "x");
    vue.ListFichiers().Item(2).chemin = source;
    EXPECT_EQ(vue.Previsu(), stocke + QLatin1Char(' ') + AdresseLocale(source) + QStringLiteral("\r\n"));
    EXPECT_TRUE(AdresseLocale(source).startsWith(QStringLiteral("file:///")));
    // Without attached files the code comes out unchanged.
    WebObjLibre nu;
    const int32_t m = projet.Nouveau(QStringLiteral("<b>ok</b> <fi1>"));
    nu.Ouvrir(m, &projet.Con());
    EXPECT_EQ(nu.Previsu(), QStringLiteral("<b>ok</b> <fi1>\r\n"));
    EXPECT_EQ(nu.Exporter(), QStringLiteral("<b>ok</b> <fi1>\r\n"));
}

} // namespace
