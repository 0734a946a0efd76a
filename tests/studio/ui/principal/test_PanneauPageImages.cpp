// The page pictures in the main window on a project opened as the studio opens one: real BMP,
// JPEG and PNG files chosen, converted and stored, the image editor through its seam, and what a
// quit without saving gives back; a deferred label stored before a save and a quit.
#include "studio/ui/principal/PanneauPage.h"

#include "cells/image/OutilsPaint.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/ui/principal/PanneauxEdition.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "tests/studio/ui/principal/PanneauxDeTest.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/VariableDeTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The image editor: notes the files it opens and saves each as the user's retouch.
class EditeurNote final : public OutilsPaint
{
public:
    QStringList Ouverts;
    bool OuvrirOrvanePaint(const QString& nom, int16_t Opti, Connexion*, bool, int32_t&, int32_t&, int32_t,
                           int32_t) override
    {
        Ouverts << nom;
        if (Opti != 1)
            return false;
        FichierTexte::EcrireOctets(nom, "retouchée");
        return true;
    }
    QString ChoixBouton(int32_t&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const QString&, Connexion*,
                        const QString&) override
    {
        return {};
    }
    QString OuvrirUnBouton(const QString&, Connexion*, int32_t, int32_t, int32_t, const QString&, const QString&,
                           const QString&, int32_t, int32_t, const QFont&, int32_t, int32_t, int32_t, int32_t) override
    {
        return {};
    }
};

class ImagesPageFenetreTest : public ::testing::Test
{
protected:
    ImagesPageFenetreTest()
    {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        variableRuntime.Set(runtime.path());
        CreationProjet creation;
        QString nom = QStringLiteral("Images");
        EXPECT_TRUE(creation.CreerProjet(nom, projets.path()));
        fichier = creation.Terminer();
        dossier = QFileInfo(fichier).path();
        donnees = dossier + QStringLiteral("/donnees/");
    }

    QString base() const { return dossier + QStringLiteral("/Database/Images.mdb"); }
    // What is committed, read by another connection.
    QString page(const QString& colonnes) const
    {
        Connexion c;
        c.Open(base());
        return LignesDe(c, QStringLiteral("select %1 from Page where NumPage = 3").arg(colonnes)).value(0);
    }
    // What the open studio's work holds.
    static QString pageOuverte(frmPrincipal& f, const QString& colonnes)
    {
        return LignesDe(*f.con, QStringLiteral("select %1 from Page where NumPage = 3").arg(colonnes)).value(0);
    }
    void ecrirePage(const QString& affectation) const
    {
        Connexion c;
        c.Open(base());
        c.Execute(QStringLiteral("update Page set %1 where NumPage = 3").arg(affectation));
    }
    // Every file of donnees but the working copies, with its bytes.
    QMap<QString, QByteArray> contenu() const
    {
        QMap<QString, QByteArray> fichiers;
        QDirIterator it(donnees, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            if (!chemin.contains(QLatin1String("/temp/")))
                fichiers.insert(QDir(donnees).relativeFilePath(chemin), FichierTexte::LireOctets(chemin));
        }
        return fichiers;
    }
    QStringList temp() const { return QDir(donnees + QStringLiteral("temp")).entryList(QDir::Files, QDir::Name); }
    QString image(const QString& nom, const char* format, QSize taille = {40, 30}) const
    {
        QImage i(taille, QImage::Format_RGB32);
        i.fill(QColor(10, 120, 200));
        const QString chemin = ailleurs.filePath(nom);
        EXPECT_TRUE(i.save(chemin, format)) << chemin.toStdString();
        return chemin;
    }
    void ouvrir(frmPrincipal& f)
    {
        ASSERT_TRUE(f.Form_Load(fichier));
        choisir(f);
    }
    static void choisir(frmPrincipal& f)
    {
        QTreeWidgetItem* noeud = f.NoeudParCle(QStringLiteral("pa3"));
        ASSERT_NE(noeud, nullptr);
        f.TreeGeneral_NodeClick(noeud);
    }

    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir runtime;
    VariableDeTest variableRuntime{"XDG_RUNTIME_DIR"};
    QTemporaryDir projets;
    QTemporaryDir ailleurs;
    ScopedMessageRecorder messages;
    PanneauxNotes panneaux;
    PanneauxEdition::Portee porteePanneaux{panneaux};
    QString fichier, dossier, donnees;
};

TEST_F(ImagesPageFenetreTest, ChosenRetouchedAndClearedPicturesGoBackWhenTheQuitDoesNotSave)
{
    FichierTexte::EcrireOctets(donnees + QStringLiteral("imgsuiv_3.gif"), "suivante enregistrée");
    ecrirePage(QStringLiteral("imgsuiv = 'imgsuiv_3.gif', ModifPage = False"));
    const QMap<QString, QByteArray> avant = contenu();
    const QString colonnes = QStringLiteral("imgfond, imgprec, imgsuiv, ImgFondRepeat, ModifPage");
    const QString ligneAvant = page(colonnes);
    EditeurNote editeur;
    OutilsPaint::Portee porteeEditeur(editeur);
    frmPrincipal f;
    ouvrir(f);
    PanneauPage& p = f.PanneauProprietesPage();
    const PanneauPage::LigneImage& fond = p.Images[ImagesPage::Fond];
    const PanneauPage::LigneImage& precedente = p.Images[ImagesPage::Precedente];
    const PanneauPage::LigneImage& suivante = p.Images[ImagesPage::Suivante];
    EXPECT_EQ(suivante.Texte->text(), QStringLiteral("imgsuiv_3.gif"));
    EXPECT_TRUE(suivante.Retouche->isEnabled());
    EXPECT_FALSE(fond.Retouche->isEnabled());

    // The stored next-link picture retouched: its saved content is kept first.
    suivante.Retouche->click();
    EXPECT_EQ(editeur.Ouverts, QStringList{donnees + QStringLiteral("imgsuiv_3.gif")});
    EXPECT_EQ(FichierTexte::LireOctets(donnees + QStringLiteral("temp/copie_imgsuiv_3.gif")),
              QByteArray("suivante enregistrée"));
    EXPECT_FALSE(f.sauve);

    // A BMP named in capitals becomes a PNG of the data folder, stored as the page's picture.
    messages.Chemins << image(QStringLiteral("fond.BMP"), "BMP");
    fond.Check->click();
    EXPECT_EQ(fond.Texte->text(), donnees + QStringLiteral("temp_imgfond_3.png"));
    EXPECT_EQ(f.Page()->imgfond, donnees + QStringLiteral("temp_imgfond_3.png"));
    EXPECT_TRUE(p.ImageFondRepeat->isEnabled());
    EXPECT_TRUE(fond.Retouche->isEnabled());
    EXPECT_EQ(QImageReader(donnees + QStringLiteral("imgfond_3.png")).size(), QSize(40, 30));
    EXPECT_EQ(QImageReader(donnees + QStringLiteral("imgfond_3.png")).format(), QByteArray("png"));
    ASSERT_EQ(messages.Demandes.size(), 1);
    EXPECT_EQ(messages.Demandes[0].filtre, QStringLiteral("Images (*.jpg *.jpeg *.gif *.png *.bmp)"));

    // A JPEG for the previous link, then another one before any save: one marker.
    messages.Chemins << image(QStringLiteral("a.jpeg"), "JPEG") << image(QStringLiteral("b.jpeg"), "JPEG", {9, 9});
    precedente.Check->click();
    precedente.Recherche->click();
    EXPECT_EQ(QImageReader(donnees + QStringLiteral("imgprec_3.jpeg")).size(), QSize(9, 9));
    // A PNG replaces the next-link GIF.
    messages.Chemins << image(QStringLiteral("c.png"), "PNG");
    suivante.Recherche->click();
    EXPECT_EQ(pageOuverte(f, QStringLiteral("imgfond, imgprec, imgsuiv, ModifPage")),
              QStringLiteral("imgfond_3.png|imgprec_3.jpeg|imgsuiv_3.png|True"));
    for (const char* marque : {"copie_imgsuiv_3.gif", "new_imgfond_3.png", "new_imgprec_3.jpeg", "new_imgsuiv_3.png",
                               "new_temp_imgfond_3.png"})
        EXPECT_TRUE(temp().contains(QString::fromLatin1(marque))) << marque;

    // Cancelled on a row that has a picture: nothing changes.
    messages.Chemins << QString();
    precedente.Recherche->click();
    EXPECT_EQ(f.Page()->imgprec, ailleurs.filePath(QStringLiteral("b.jpeg")));

    // Unticking the background stores it at once; the repeat list keeps its state.
    fond.Check->click();
    EXPECT_EQ(pageOuverte(f, QStringLiteral("imgfond")), QString());
    EXPECT_EQ(fond.Texte->text(), QStringLiteral("Pas d'image"));
    EXPECT_TRUE(p.ImageFondRepeat->isEnabled());
    p.ImageFondRepeat->setCurrentIndex(1);
    p.ImageFondRepeat_Change();
    EXPECT_EQ(pageOuverte(f, QStringLiteral("ImgFondRepeat")), QStringLiteral("True"));

    // Opened again, the row names the page's own copy, which a retouch edits.
    choisir(f);
    EXPECT_EQ(precedente.Texte->text(), QStringLiteral("imgprec_3.jpeg"));
    precedente.Retouche->click();
    EXPECT_EQ(editeur.Ouverts.last(), donnees + QStringLiteral("imgprec_3.jpeg"));
    EXPECT_TRUE(messages.Textes().isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();

    // Quit without saving: the data folder and the page are as they were saved.
    messages.Reponses << vbNo;
    f.close();
    EXPECT_EQ(messages.Textes(), QStringList{"Voulez-vous enregistrer le projet ?"});
    EXPECT_EQ(contenu(), avant);
    EXPECT_EQ(temp(), QStringList{});
    EXPECT_EQ(page(colonnes), ligneAvant);
    EXPECT_EQ(ligneAvant, QStringLiteral("|Null|imgsuiv_3.gif|False|False"));
}

TEST_F(ImagesPageFenetreTest, WithoutEditorNoRetouchAndAFailedConversionKeepsTheRow)
{
    ecrirePage(QStringLiteral("imgfond = 'imgfond_3.gif'"));
    frmPrincipal f;
    ouvrir(f);
    PanneauPage& p = f.PanneauProprietesPage();
    const PanneauPage::LigneImage& fond = p.Images[ImagesPage::Fond];
    const PanneauPage::LigneImage& precedente = p.Images[ImagesPage::Precedente];
    EXPECT_TRUE(fond.Recherche->isEnabled());
    EXPECT_FALSE(fond.Retouche->isEnabled());
    p.CmdRetoucheImage_Click(ImagesPage::Fond);

    // A file that is no picture: the error is shown and the row stays without picture.
    const QString faux = ailleurs.filePath(QStringLiteral("faux.bmp"));
    FichierTexte::EcrireOctets(faux, "pas une image");
    messages.Chemins << faux;
    precedente.Check->click();
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_TRUE(messages.Messages[0].texte.startsWith(QStringLiteral("481: "))) << messages.Messages[0].texte.toStdString();
    EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Erreur"));
    EXPECT_FALSE(precedente.Check->isChecked());
    EXPECT_EQ(precedente.Texte->text(), QStringLiteral("Pas d'image"));
    EXPECT_EQ(f.Page()->imgprec, QString());
    EXPECT_FALSE(QFileInfo::exists(donnees + QStringLiteral("temp_imgprec_3.png")));

    // Cancelled on a row without picture: the box stays ticked, the row says so and is stored.
    messages.Chemins << QString();
    precedente.Check->click();
    EXPECT_TRUE(precedente.Check->isChecked());
    EXPECT_EQ(precedente.Texte->text(), QStringLiteral("Pas d'image"));
    EXPECT_FALSE(precedente.Recherche->isEnabled());
    EXPECT_FALSE(f.sauve);
    messages.Reponses << vbNo;
    f.close();
}

TEST_F(ImagesPageFenetreTest, AWaitingLabelIsStoredBeforeTheSaveAndBeforeTheQuit)
{
    frmPrincipal f;
    ouvrir(f);
    PanneauPage& p = f.PanneauProprietesPage();
    p.LibellepageText->setText(QStringLiteral("Avant la sauvegarde"));
    ASSERT_TRUE(f.TimerPage.isActive());
    f.Enregistrer_Click();
    EXPECT_EQ(page(QStringLiteral("LibellePage")), QStringLiteral("Avant la sauvegarde"));
    EXPECT_TRUE(f.sauve);

    p.LibellepageText->setText(QStringLiteral("Avant de quitter"));
    messages.Effacer();
    messages.Reponses << vbYes;
    f.close();
    EXPECT_EQ(messages.Textes(), QStringList{"Voulez-vous enregistrer le projet ?"});
    EXPECT_EQ(page(QStringLiteral("LibellePage")), QStringLiteral("Avant de quitter"));
}

} // namespace
