// The site template record (table ModeleSite), the template list, and the templates of the
// program folder's ModSite.
#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/files/ProgramFolder.h"
#include "studio/site/cListeModeleSite.h"
#include "studio/site/cModeleSite.h"
#include "tests/support/NumeroErreur.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every member in declaration order, as text.
QStringList valeurs(const cModeleSite& m)
{
    // Turning each member into text lets one EXPECT_EQ compare a whole record and print the
    // differing entry. The indexes matter: 0 is the number, 1 the name, and 2 to 15 are the
    // columns addressed by position below, so a member inserted among them shifts those tests.
    auto n = [](int32_t v) { return QString::number(v); };
    return {n(m.NumModeleSite), m.NomModeleSite, n(m.BordureSite), m.BordureCouleurSite, m.ImageFondSite,
            n(m.PositionMenuPages), n(m.TailleMenuPages), n(m.PositionMenuCategories), n(m.TailleMenuCategories),
            n(m.DecalHauteurRubrique), n(m.HauteurRubrique), n(m.DecalHauteurPage), n(m.HauteurPage),
            m.BackgroundPosition, m.BackgroundRepeat, m.BackgroundAttachment, m.ImageFondCateg, m.ImageFondPages,
            n(m.Ox), n(m.Oy), n(m.Dx), n(m.dy), n(m.wi), n(m.he), m.ImageFondLogo, n(m.Largeur), n(m.hauteur),
            n(m.BT_Haut), n(m.BT_Gauche), m.CheminModele, n(m.BtMask_gauche), n(m.BtMask_Haut), m.TypeBouton,
            m.TypeBoutonDetail};
}

// A record whose every member holds a value a load could not give by chance.
cModeleSite modeleRempli()
{
    cModeleSite m;
    // The counter runs on across both loops, so no two members share a value: the 22 numbers get
    // 901 to 922 and the 12 texts get avant923 to avant934. Each call gives the same record, which
    // is why the tests can call it again to build their expected values.
    int32_t n = 900;
    for (int32_t* membre : {&m.NumModeleSite, &m.BordureSite, &m.PositionMenuPages, &m.TailleMenuPages,
                            &m.PositionMenuCategories, &m.TailleMenuCategories, &m.DecalHauteurRubrique,
                            &m.HauteurRubrique, &m.DecalHauteurPage, &m.HauteurPage, &m.Ox, &m.Oy, &m.Dx, &m.dy,
                            &m.wi, &m.he, &m.Largeur, &m.hauteur, &m.BT_Haut, &m.BT_Gauche, &m.BtMask_gauche,
                            &m.BtMask_Haut})
        *membre = ++n;
    for (QString* membre : {&m.NomModeleSite, &m.BordureCouleurSite, &m.ImageFondSite, &m.BackgroundPosition,
                            &m.BackgroundRepeat, &m.BackgroundAttachment, &m.ImageFondCateg, &m.ImageFondPages,
                            &m.ImageFondLogo, &m.CheminModele, &m.TypeBouton, &m.TypeBoutonDetail})
        *membre = QStringLiteral("avant%1").arg(++n);
    return m;
}

// Each test gets its own fixture object, so rows inserted by one test are not carried to the next
// through these members.
class TableModeleSite : public ::testing::Test
{
protected:
    // A row as the template chooser writes it: number and name only.
    void ajouterLigneDuChoix(int numero, const QString& nom)
    {
        // The other columns are not named, so they stay without a value unless a test updates
        // them.
        con.Execute(QStringLiteral("insert into ModeleSite (NumModeleSite, NomModeleSite) values (?, ?)"),
                    {numero, nom});
    }

    ProjetStudioDeTest projet;
    // This refers to a connection obtained from projet, so projet must stay declared first:
    // members are initialised in declaration order.
    Connexion& con = projet.Con();
};

TEST_F(TableModeleSite, UneLigneDuChoixNeDonneQueLeNumeroEtLeNom)
{
    ajouterLigneDuChoix(3, QStringLiteral("Horizon"));

    // Starting from a filled record shows which members the load leaves alone; an empty one could
    // not tell an untouched member from one reset to 0 or to an empty text.
    cModeleSite m = modeleRempli();
    m.Ouvrir(con, QStringLiteral("Horizon"));

    // Only entries 0 and 1 are replaced. The other 32 must still hold their 9xx values, so a
    // column without a value must not overwrite its member.
    QStringList attendu = valeurs(modeleRempli());
    attendu[0] = QStringLiteral("3");
    attendu[1] = QStringLiteral("Horizon");
    EXPECT_EQ(valeurs(m), attendu);
}

TEST_F(TableModeleSite, LeNomEstCompareSansEgardALaCasseEtNeSertJamaisDeMotif)
{
    ajouterLigneDuChoix(1, QStringLiteral("L'Été"));
    // These two names differ only where one has an underscore. Used as an SQL LIKE pattern,
    // Bleu_Nuit would match both rows, while a plain comparison tells number 2 from number 3.
    ajouterLigneDuChoix(2, QStringLiteral("Bleu_Nuit"));
    ajouterLigneDuChoix(3, QStringLiteral("BleuXNuit"));

    // The accented pair needs case folding beyond ASCII, since É must equal é. The names ending in
    // % or * must find nothing, although rows start with Bleu, and the apostrophe in L' must not
    // disturb the query.
    const struct {
        const char* cherche;
        int32_t numero; // 0: no row, the record unchanged
        const char* nom;
    } cas[] = {
        {"L'Été", 1, "L'Été"},
        {"l'été", 1, "L'Été"},
        {"BLEUXNUIT", 3, "BleuXNuit"},
        {"Bleu_Nuit", 2, "Bleu_Nuit"},
        {"Bleu%", 0, ""},
        {"Bleu*", 0, ""},
        {"L'", 0, ""},
        {"Absent", 0, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cherche);
        cModeleSite m = modeleRempli();
        m.Ouvrir(con, QString::fromUtf8(c.cherche));
        QStringList attendu = valeurs(modeleRempli());
        // With number 0 the expected record stays exactly as filled: a name that is not found
        // raises no error and changes nothing, not even the number or the name.
        if (c.numero) {
            attendu[0] = QString::number(c.numero);
            attendu[1] = QString::fromUtf8(c.nom);
        }
        EXPECT_EQ(valeurs(m), attendu);
    }
}

// Each of the fourteen other columns changes its member exactly when it holds a value.
TEST_F(TableModeleSite, ChaqueColonneFacultativeNeChargeQueSonMembre)
{
    // The values include 0 and -4 on purpose: a zero or negative number in a column is still a
    // value and must replace the member, unlike a column that holds none.
    const struct {
        const char* colonne;
        QVariant valeur;
        int position; // of the member in valeurs()
    } cas[] = {
        {"BordureSite", 2, 2},
        {"BordureCouleurSite", QStringLiteral("#FFFFFF"), 3},
        {"ImageFondSite", QStringLiteral("fond"), 4},
        {"PositionMenuPages", 0, 5},
        {"TailleMenuPages", 60, 6},
        {"PositionMenuCategories", 2, 7},
        {"TailleMenuCategories", 150, 8},
        {"DecalHauteurRubrique", -4, 9},
        {"HauteurRubrique", 40, 10},
        {"DecalHauteurPage", 7, 11},
        {"HauteurPage", 35, 12},
        {"BackgroundPosition", QStringLiteral("right top"), 13},
        {"BackgroundRepeat", QStringLiteral("repeat-y"), 14},
        {"BackgroundAttachment", QString(), 15}, // an empty text is a value
    };
    int numero = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.colonne);
        // Rows of earlier cases stay in the table, so each case needs its own number and name, m1
        // to m14; otherwise a load could pick up a column set by a previous case.
        const QString nom = QStringLiteral("m%1").arg(++numero);
        ajouterLigneDuChoix(numero, nom);
        // A column name cannot be a bound parameter, so it is put into the statement text, while
        // the value and the row number are bound.
        con.Execute(QStringLiteral("update ModeleSite set %1 = ? where NumModeleSite = ?").arg(c.colonne),
                    {c.valeur, numero});

        cModeleSite m = modeleRempli();
        m.Ouvrir(con, nom);
        QStringList attendu = valeurs(modeleRempli());
        attendu[0] = QString::number(numero);
        attendu[1] = nom;
        // For the first case entry 2 goes from 902 to 2 and all the later ones keep their filled
        // values. In the last case entry 15 must go from avant928 to an empty text, which would
        // fail if the stored text were taken for a missing value.
        attendu[c.position] = c.valeur.toString();
        EXPECT_EQ(valeurs(m), attendu);
    }
}

TEST_F(TableModeleSite, UneColonneManquanteArreteLeChargementLaOuIlEnEst)
{
    ajouterLigneDuChoix(4, QStringLiteral("Vagues"));
    // Both columns get a value so that the checks below can tell a column that was read from one
    // that was never reached. The update needs no condition, as the table has one row.
    con.Execute(QStringLiteral("update ModeleSite set BackgroundPosition = 'top left', BackgroundAttachment = 'fixed'"));
    con.Execute(QStringLiteral("alter table ModeleSite drop column BackgroundRepeat"));
    con.SchemaModifie();

    cModeleSite m = modeleRempli();
    // The members are assigned as the load goes along, with no rollback on error.
    // BackgroundPosition is read before the dropped column and keeps its new value, while
    // BackgroundAttachment comes after it and keeps the old one.
    EXPECT_EQ(NumeroErreur([&] { m.Ouvrir(con, QStringLiteral("Vagues")); }), Erreur::ElementIntrouvable);
    EXPECT_EQ(m.NumModeleSite, 4);
    EXPECT_EQ(m.BackgroundPosition, QStringLiteral("top left"));
    EXPECT_EQ(m.BackgroundAttachment, modeleRempli().BackgroundAttachment);
}

// --- The list ------------------------------------------------------------------------------

TEST(ListeModeles, AddPrendLesValeursDansSonOrdrePropre)
{
    // Every argument carries its own place in the call, 1 to 34, so a swap shows up directly. In
    // the expected list categ18 precedes pages17, logo19 follows 25, and 32 precedes 31, because
    // that list follows the member order instead.
    cListeModeleSite liste;
    // ImageFondPages comes before ImageFondCateg, and BtMask_Haut before BtMask_gauche.
    const auto m = liste.Add(1, "n2", 3, "#000004", "i5", 6, 7, 8, 9, 10, 11, 12, 13, "b14", "b15", "b16",
                             "pages17", "categ18", "logo19", 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, "chemin30",
                             31, 32, "bt33", "bt34");
    EXPECT_EQ(valeurs(*m), (QStringList{"1", "n2", "3", "#000004", "i5", "6", "7", "8", "9", "10", "11", "12", "13",
                                        "b14", "b15", "b16", "categ18", "pages17", "20", "21", "22", "23", "24", "25",
                                        "logo19", "26", "27", "28", "29", "chemin30", "32", "31", "bt33", "bt34"}));
    // Comparing the pointers, not the contents, checks that the list hands out the very object
    // that Add returned.
    EXPECT_EQ(liste.Item(1), m);
}

TEST(ListeModeles, PositionsClesEtPartage)
{
    cListeModeleSite liste;
    cModeleSite m;
    for (const char* nom : {"Horizon", "Vagues", "Epure"}) {
        // The same local record is reused for all three entries. They still end up with different
        // names, so Add must store a copy of the record it is given.
        m.NomModeleSite = QString::fromUtf8(nom);
        // The std::string makes this compare characters rather than pointer addresses. Only Vagues
        // receives a key; the other two get an empty one.
        liste.Add(m, nom == std::string("Vagues") ? QStringLiteral("vagues") : QString());
    }
    EXPECT_EQ(liste.Item(QStringLiteral("VAGUES"))->NomModeleSite, QStringLiteral("Vagues"));
    // Horizon is in the list, but its name was not given as a key, so looking it up by text fails.
    // A key is never taken from the record's name.
    EXPECT_THROW(liste.Item(QStringLiteral("Horizon")), Erreur);
    // Keys ignore case, so this one collides with the stored key vagues. The refused Add must
    // leave the count at 3.
    EXPECT_THROW(liste.Add(m, QStringLiteral("Vagues")), Erreur);
    EXPECT_EQ(liste.count(), 3);
    // Positions run from 1 to count, so 0 and 4 are both out of range here.
    EXPECT_THROW(liste.Item(0), Erreur);
    EXPECT_THROW(liste.Item(4), Erreur);

    // Item gives access to the stored entry itself, so a change made through it is seen by the
    // next lookup.
    liste.Item(3)->wi = 800;
    EXPECT_EQ(liste.Item(3)->wi, 800);

    // Removing an entry moves the later ones down by one: Vagues goes from position 2 to 1, and a
    // position kept from before the removal then means another entry.
    liste.Remove(1);
    EXPECT_EQ(liste.Item(1)->NomModeleSite, QStringLiteral("Vagues"));
    QStringList parcours;
    for (const auto& modele : liste.NewEnum())
        parcours << modele->NomModeleSite;
    EXPECT_EQ(parcours, (QStringList{"Vagues", "Epure"}));
}

// --- Template folders ------------------------------------------------------------------------

void ecrire(const QString& chemin, const QByteArray& contenu)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller carries
    // on without the file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

TEST(DossiersDeModeles, SeulsLesDossiersAvecMiniatureEtDescriptionSontDesModeles)
{
    QTemporaryDir programme;
    ASSERT_TRUE(programme.isValid());
    const QString modsite = programme.filePath(QStringLiteral("ModSite"));
    QImage petite(8, 6, QImage::Format_RGB32);
    petite.fill(Qt::white);
    const auto miniature = [&](const QString& dossier, const QString& nom) {
        QDir().mkpath(modsite + QLatin1Char('/') + dossier);
        // The format is given explicitly, so the picture is written as PNG whatever the case of
        // the file name's extension.
        ASSERT_TRUE(petite.save(modsite + QLatin1Char('/') + dossier + QLatin1Char('/') + nom, "PNG"));
    };
    miniature(QStringLiteral("Alpha"), QStringLiteral("miniature.png"));
    ecrire(modsite + QStringLiteral("/Alpha/desc.mod"), "NAME:Alpha\r\nCATEG:HAUT\r\n");
    // A description that no reader can make sense of still makes a template.
    miniature(QStringLiteral("Bris"), QStringLiteral("miniature.png"));
    // The length must be given because the content starts with a zero byte, where a plain C string
    // would end. The 26 bytes are the 25 written in the literal and its closing zero.
    ecrire(modsite + QStringLiteral("/Bris/desc.mod"), QByteArray("\x00\xff\xfe garbage without colon", 26));
    // Both file names differ in case from the usual ones, and the folder must still count as a
    // template. Its empty description is enough too, since the file only has to exist.
    miniature(QStringLiteral("Casse"), QStringLiteral("MINIATURE.PNG"));
    ecrire(modsite + QStringLiteral("/Casse/Desc.Mod"), "");
    miniature(QStringLiteral("SansDescription"), QStringLiteral("miniature.png"));
    ecrire(modsite + QStringLiteral("/SansMiniature/desc.mod"), "NAME:x\r\n");
    // A description lying directly in ModSite belongs to no template folder, so it must add no
    // entry.
    ecrire(modsite + QStringLiteral("/desc.mod"), "NAME:pas un dossier\r\n");

    cListeModeleSite liste;
    QStringList lus;
    // The callback tests the name, which works only if AjouterDossiers has set it before calling.
    // What it changes in the record must end up in the list.
    const auto lecteur = [&](cModeleSite& modele, const QString& dossier, const QString& fichier) {
        lus << QDir(modsite).relativeFilePath(dossier) + QLatin1Char('|') + fichier;
        if (modele.NomModeleSite == QStringLiteral("Alpha"))
            modele.PositionMenuCategories = 0;
    };
    EXPECT_EQ(liste.AjouterDossiers(modsite, lecteur), 3);

    ASSERT_EQ(liste.count(), 3);
    // Skipped folders take no position; every entry is numbered with its position.
    QStringList noms;
    for (int i = 1; i <= liste.count(); ++i) {
        noms << liste.Item(i)->NomModeleSite;
        EXPECT_EQ(liste.Item(i)->NumModeleSite, i);
    }
    EXPECT_EQ(noms, (QStringList{"Alpha", "Bris", "Casse"}));
    // The reader runs once per accepted folder, in list order, and gets the file name as desc.mod
    // even for Casse, where the file was created as Desc.Mod.
    EXPECT_EQ(lus, (QStringList{"Alpha|desc.mod", "Bris|desc.mod", "Casse|desc.mod"}));

    // The values a template starts from, before its description is read.
    EXPECT_EQ(valeurs(*liste.Item(2)),
              (QStringList{"2", "Bris", "0", "#FFFFFF", "", "1", "0", "2", "0", "0", "0", "0", "0", "top left",
                           "no-repeat", "", "", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "", "0",
                           "0", "", ""}));
    EXPECT_EQ(liste.Item(1)->PositionMenuCategories, 0);

    // Without a reader the entries keep their starting values; a missing folder adds nothing.
    cListeModeleSite sansLecteur;
    EXPECT_EQ(sansLecteur.AjouterDossiers(modsite), 3);
    // Alpha shows 2 here and 0 in the first list, so the 0 came from the callback and not from the
    // description file.
    EXPECT_EQ(sansLecteur.Item(1)->PositionMenuCategories, 2);
    EXPECT_EQ(sansLecteur.AjouterDossiers(programme.filePath(QStringLiteral("Absent"))), 0);
    EXPECT_EQ(sansLecteur.count(), 3);
}

// The program folder's templates.
class ModelesLivres : public ::testing::Test
{
protected:
    static QString modsite() { return Chemin::Resoudre(ProgramFolder::Path(), QStringLiteral("ModSite")); }

    static QStringList dossiers()
    {
        // The order must match that of AjouterDossiers, since the names are later compared as
        // ordered lists; the sort therefore ignores case.
        return QDir(modsite()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    }

    // The keys and values of a description file, as the description reader splits them.
    static QList<QPair<QString, QString>> description(const QString& dossier)
    {
        QFile f(Chemin::Joindre(modsite(), dossier, QStringLiteral("desc.mod")));
        // EXPECT is used because an ASSERT returns without a value and so cannot stand in a
        // function that returns a list.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QList<QPair<QString, QString>> entrees;
        // Splitting at the carriage return leaves the line feed at the start of the next piece,
        // where it is removed. NAME:Alpha\r\nCATEG:HAUT\r\n gives two entries, and the last piece,
        // a lone line feed, is skipped as empty.
        for (const QByteArray& brute : f.readAll().split('\r')) {
            const QString ligne = QString::fromLatin1(brute).remove(QLatin1Char('\n')).trimmed();
            if (ligne.isEmpty())
                continue;
            // Only the first colon separates key from value, so a value may itself contain colons.
            const int deuxPoints = ligne.indexOf(QLatin1Char(':'));
            EXPECT_GT(deuxPoints, 0) << ligne.toStdString();
            entrees.append({ligne.left(deuxPoints), ligne.mid(deuxPoints + 1)});
        }
        return entrees;
    }
};

TEST_F(ModelesLivres, LaListeTientChaqueDossierDeModSite)
{
    const QStringList tous = dossiers();
    ASSERT_GE(tous.size(), 2);

    cListeModeleSite liste;
    // The count must equal the number of folders, so a folder lacking its thumbnail or its
    // description makes this fail.
    EXPECT_EQ(liste.AjouterDossiers(modsite()), tous.size());
    QStringList noms;
    for (const auto& modele : liste)
        noms << modele->NomModeleSite;
    EXPECT_EQ(noms, tous);
}

TEST_F(ModelesLivres, ChaqueModeleEstCompletEtCoherent)
{
    const QStringList cles = {"NAME",     "OX",       "OY",     "DX",      "DY",        "HAUTEUR",     "LARGEUR",
                              "PAGES",    "CATEG",    "BT_PAGES", "BT_CATEG", "BT_HAUT", "BT_GAUCHE", "BTMASK_HAUT",
                              "BTMASK_GAUCHE"};
    for (const QString& dossier : dossiers()) {
        SCOPED_TRACE(dossier.toStdString());
        const QString chemin = Chemin::Joindre(modsite(), dossier);
        for (const char* fichier : {"miniature.png", "miniature_mask.png", "modele.png", "modele_mask.png"}) {
            QImageReader lecteur(Chemin::Joindre(chemin, QString::fromLatin1(fichier)));
            // A file that is absent or unreadable gives an empty format, so this also checks that
            // each of the four pictures exists.
            EXPECT_EQ(lecteur.format(), QByteArray("png")) << fichier;
        }
        const QSize taille = QImageReader(Chemin::Joindre(chemin, QStringLiteral("modele.png"))).size();
        EXPECT_EQ(QImageReader(Chemin::Joindre(chemin, QStringLiteral("modele_mask.png"))).size(), taille);
        EXPECT_EQ(QImageReader(Chemin::Joindre(chemin, QStringLiteral("miniature_mask.png"))).size(),
                  QImageReader(Chemin::Joindre(chemin, QStringLiteral("miniature.png"))).size());
        EXPECT_LE(QImageReader(Chemin::Joindre(chemin, QStringLiteral("miniature.png"))).size().width(), 300);

        // This local table hides the valeurs function for the rest of the loop body.
        QHash<QString, QString> valeurs;
        for (const auto& [cle, valeur] : description(dossier)) {
            EXPECT_TRUE(cles.contains(cle)) << cle.toStdString();
            valeurs.insert(cle, valeur);
        }
        // Every key was found in the list of 15 above, so having 15 distinct keys means that none
        // is missing.
        EXPECT_EQ(valeurs.size(), cles.size());
        // A text that is not a number reads as 0, which the strict comparisons with 0 below
        // refuse.
        const auto nombre = [&](const char* cle) { return valeurs.value(QString::fromLatin1(cle)).toInt(); };

        // The site area lies inside the picture; the corner, when there is one, is the crossing
        // of the two bands.
        EXPECT_GT(nombre("DX"), nombre("OX"));
        // DX and DY are compared with OX and OY and with the picture size, so they are coordinates
        // of the far corner, not a width and a height. In a picture 800 wide with OX at 100, DX
        // may run from 101 to 800.
        EXPECT_GT(nombre("DY"), nombre("OY"));
        EXPECT_LE(nombre("DX"), taille.width());
        EXPECT_LE(nombre("DY"), taille.height());
        for (const char* poids : {"BT_HAUT", "BT_GAUCHE", "BTMASK_HAUT", "BTMASK_GAUCHE"})
            EXPECT_TRUE(nombre(poids) >= 0 && nombre(poids) <= 255) << poids;
        for (const char* menu : {"PAGES", "CATEG"}) {
            const QString position = valeurs.value(QString::fromLatin1(menu));
            EXPECT_TRUE(position == QStringLiteral("HAUT") || position == QStringLiteral("GAUCHE")) << menu;
            // The menu's side decides which band must have a size: HAUT needs a positive HAUTEUR,
            // GAUCHE a positive LARGEUR. The other dimension may be 0 if neither menu uses it.
            EXPECT_GT(nombre(position == QStringLiteral("HAUT") ? "HAUTEUR" : "LARGEUR"), 0) << menu;
        }
        for (const char* bouton : {"BT_PAGES", "BT_CATEG"})
            EXPECT_TRUE(QFileInfo(Chemin::Resoudre(ProgramFolder::Path(), valeurs.value(QString::fromLatin1(bouton))))
                            .isFile())
                << bouton;
    }
}

TEST_F(ModelesLivres, UnModeleSeChargeParSonNomDepuisLaTable)
{
    ProjetStudioDeTest projet;
    Connexion& con = projet.Con();

    // The rows the template chooser makes for the folders that hold a template picture.
    cListeModeleSite liste;
    liste.AjouterDossiers(modsite());
    // Multiplying by 10 makes the stored number differ from the list position, so the number
    // checked below can only come from the table: the second template has position 2 but row
    // number 20.
    for (const auto& modele : liste)
        con.Execute(QStringLiteral("insert into ModeleSite (NumModeleSite, NomModeleSite) values (?, ?)"),
                    {modele->NumModeleSite * 10, modele->NomModeleSite});

    for (const auto& modele : liste) {
        cModeleSite lu;
        // The name is searched in capitals, yet the record must come back with the spelling stored
        // in the table.
        lu.Ouvrir(con, modele->NomModeleSite.toUpper());
        EXPECT_EQ(lu.NumModeleSite, modele->NumModeleSite * 10);
        EXPECT_EQ(lu.NomModeleSite, modele->NomModeleSite);
    }
}

} // namespace
