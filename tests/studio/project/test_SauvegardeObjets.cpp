// The save's pass over the objects that take files from outside the project: an object whose
// file cannot be brought in is passed over alone, and the objects of its kind after it are
// still brought in.
#include "studio/project/SauvegardeObjets.h"

#include "cells/RegistreObjets.h"
#include "cells/texte/WebTexte.h"
#include "tests/cells/image/ProjetImage.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(SauvegardeObjets, AnObjectThatFailsLeavesTheNextOfItsKindToBeBroughtIn)
{
    ProjetImage projet;
    ScopedMessageRecorder messages;
    EnregistrementTemporaire genreImage(QStringLiteral("Image"), [] { return std::make_unique<WebImage>(); });
    ProjetImage::Image(projet.Site("a.png"), 8, 8);
    ProjetImage::Image(projet.Site("zoom.png"), 16, 16);
    ProjetImage::Image(projet.Site("b.png"), 4, 4);
    const int32_t enPanne = projet.NouvelleImage([&](WebImage& i) {
        i.cheminimage = projet.Site("a.png");
        i.autrelien = QStringLiteral("agrandie");
        i.CheminGrandeImage = projet.Site("zoom.png");
    });
    const int32_t saine = projet.NouvelleImage([&](WebImage& i) { i.cheminimage = projet.Site("b.png"); });
    ASSERT_LT(enPanne, saine);
    // A folder stands where the enlarged picture is to be copied: its copy raises an error.
    const QString bouche = projet.Donnees(QStringLiteral("img%1a.png").arg(enPanne));
    ASSERT_TRUE(QDir().mkpath(bouche + "/dedans"));

    QList<std::pair<int, int>> progression;
    SauvegardeObjets::Sauvegarder(projet.Con(), [&](int valeur, int maximum) { progression.append({valeur, maximum}); });

    EXPECT_EQ(projet.Lignes("select numimage, fichierimage, cheminimage, GrandeImage, CheminGrandeImage from Image "
                            "order by numimage"),
              (QStringList{QStringLiteral("%1|img%1.png|||%2").arg(enPanne).arg(projet.Site("zoom.png")),
                           QStringLiteral("%1|img%1.png|||").arg(saine)}));
    EXPECT_EQ(ProjetImage::Lire(projet.Donnees(QStringLiteral("img%1.png").arg(saine))),
              ProjetImage::Lire(projet.Site("b.png")));
    EXPECT_EQ(progression, (QList<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// Of the texts, only those with a link to a file outside the project are opened, and theirs is
// brought in: a project of thousands of texts is not opened whole at every save.
TEST(SauvegardeObjets, OpensOnlyTheTextsThatLinkAFile)
{
    ProjetImage projet;
    ScopedMessageRecorder messages;
    EnregistrementTemporaire genreTexte(QStringLiteral("Texte"), [] { return std::make_unique<WebTexte>(); });
    const auto texte = [&](const QString& corps) {
        WebTexte t;
        t.Initialiser(&projet.Con());
        t.NomTexte = QStringLiteral("T");
        t.ContenuRTF = corps;
        t.LinkWindows = true;
        t.Enregistrer();
        return t.NumTexte;
    };
    const auto lien = [&](int32_t numero, int32_t page, const QString& adresse, const QString& chemin) {
        projet.Con().Execute(QStringLiteral("INSERT INTO Liens (ObjetLien, numobjet, NumLienPage, numLienLigne, autrelien, "
                                            "FileAutreLien, CheminAutreLien, PositionLien, LinkWindows) "
                                            "VALUES ('Texte', ?, ?, -1, ?, '', ?, 0, -1)"),
                             {numero, page, adresse, chemin});
    };
    const int32_t pages = texte(QStringLiteral("<a href=\"ovxlink1\">a</a><a href=\"ovxlink2\">b</a>"));
    lien(pages, 5, QString(), QString());
    lien(pages, -1, QStringLiteral("https://fromagerie.example/"), QString());
    texte(QStringLiteral("<p>sans lien</p>"));
    QFile tarif(projet.Site("Tarif.pdf"));
    ASSERT_TRUE(tarif.open(QIODevice::WriteOnly));
    tarif.write("tarif");
    tarif.close();
    const int32_t fichier = texte(QStringLiteral("<a href=\"ovxlink3\">tarif</a>"));
    lien(fichier, -1, QString(), projet.Site("Tarif.pdf"));

    QList<std::pair<int, int>> progression;
    SauvegardeObjets::Sauvegarder(projet.Con(), [&](int valeur, int maximum) { progression.append({valeur, maximum}); });

    EXPECT_EQ(progression, (QList<std::pair<int, int>>{{0, 1}, {1, 1}}));
    const QStringList amene = projet.Lignes(QStringLiteral("select FileAutreLien, CheminAutreLien from Liens where NumObjet = %1")
                                                .arg(fichier));
    ASSERT_EQ(amene.size(), 1);
    EXPECT_TRUE(amene.first().endsWith(QStringLiteral("_Tarif.pdf|"))) << qPrintable(amene.first());
    QFile copie(projet.Donnees(amene.first().section(QLatin1Char('|'), 0, 0)));
    ASSERT_TRUE(copie.open(QIODevice::ReadOnly));
    EXPECT_EQ(copie.readAll(), QByteArray("tarif"));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

} // namespace
