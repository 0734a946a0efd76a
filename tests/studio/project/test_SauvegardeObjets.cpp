// The save's pass over the objects that take files from outside the project: an object whose
// file cannot be brought in is passed over alone, and the objects of its kind after it are
// still brought in.
#include "studio/project/SauvegardeObjets.h"

#include "cells/RegistreObjets.h"
#include "tests/cells/image/ProjetImage.h"

#include <QDir>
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

} // namespace
