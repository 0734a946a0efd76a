// A project made before the image's own columns existed opens through the real upgrade: the
// columns are added, the rows kept, and the image loads as a new one would.
#include "tests/cells/image/ProjetImage.h"

#include "studio/project/InfoProjet.h"
#include "studio/project/MajDataBase.h"
#include "studio/project/ScriptSchema.h"
#include "platform/files/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(SchemaImageTest, OlderProjectGainsTheImageColumns)
{
    ProjetImage projet;
    const QString base = projet.Base();
    // The tables as the previous version of the script made them.
    Connexion& con = projet.Con();
    for (const char* colonne : {"descriptifimage", "hauteurimage", "largeurimage", "numLienLigne", "LinkWindows",
                                "AfficheDescriptif", "StyleDescriptif"})
        con.Execute(QStringLiteral("alter table Image drop column ") + QLatin1String(colonne));
    con.Execute(QStringLiteral("drop index \"MapImg.IdxMapImgNumImage\""));
    for (const char* colonne : {"numimage", "TypeMap", "Ox", "Oy", "Largeur", "Hauteur", "Rayon", "libelle", "Couleur", "Fige",
                                "LinkWindows", "typelien", "LienHREF", "numLienLigne", "ListePoints"})
        con.Execute(QStringLiteral("alter table MapImg drop column ") + QLatin1String(colonne));
    con.Execute(QStringLiteral("insert into Image (numimage, nomimage, fichierimage, NumLienPage, autrelien, MustBeExported) "
                               "values (4, 'Ancienne', 'img4.gif', -1, '', -1)"));
    con.Execute(QStringLiteral("insert into MapImg (NumMap, numpage) values (9, 2)"));
    con.Close();

    InfoProjet info;
    info.VersionBase = QStringLiteral("4.02");
    ScopedMessageRecorder messages;
    EXPECT_FALSE(MajBase(base, QStringLiteral("Site"), QStringLiteral("\\cfg\\OrvaneBase.dat"), info));
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Textes().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(info.VersionBase,
              ScriptSchema::Lire(ProgramFolder::Fichier(QStringLiteral("\\cfg\\OrvaneBase.dat"))).Version);

    con.Open(base);
    // The rows kept have no value in the added columns: the image reads them as their defaults.
    EXPECT_EQ(projet.Lignes(QStringLiteral("select nomimage, numLienLigne, AfficheDescriptif, StyleDescriptif from Image")),
              QStringList{"Ancienne|Null|Null|Null"});
    EXPECT_EQ(projet.Lignes(QStringLiteral("select NumMap, numpage, ListePoints from MapImg")), QStringList{"9|2|Null"});

    WebImage image;
    ASSERT_TRUE(image.Ouvrir(4, &con));
    EXPECT_EQ(image.identifiantimage, QStringLiteral("Ancienne"));
    EXPECT_TRUE(image.AfficheDescriptif);
    EXPECT_EQ(image.StyleDescriptif, -1);
    EXPECT_EQ(image.numLienLigne, -1);
    EXPECT_EQ(image.largeurimage, 0);
    image.descriptifimage = QStringLiteral("Vue");
    image.Enregistrer();
    EXPECT_EQ(projet.Lignes(QStringLiteral("select descriptifimage from Image")), QStringList{"Vue"});
}

} // namespace
