// The graphic wizard's work on the user's own model picture, on a real new project and real
// pictures: taking a picture in (converted or used where it lies), the picture facts, the layout
// preview by its pixels, the cut point both ways and the timer's checks, the two menus swapped with
// their background files, the cut into slices, and the copies kept for a rollback.
#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/NombreTexte.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/image/OrvaneImageLib.h"
#include "studio/site/ImageModeleAssistant.h"
#include "studio/site/WebSite.h"
#include "tests/paint/ModelesBoutonsDeTest.h"
#include "tests/support/Fichiers.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace image_modele_assistant_test {

using Champ = ControlesAssistantGraphique::Champ;
using ModelesBoutonsDeTest::IdentiteGm;

// The window's controls as the work sees them. Like the window, a write of `x` or `y` while the
// busy flag is clear restarts the cut-point timer: `relances` counts those restarts.
class ControlesAssistantDeTest : public ControlesAssistantGraphique
{
public:
    // The flag is held by reference, so the controls see the work raise or clear it at once. The
    // bool must outlive this object.
    explicit ControlesAssistantDeTest(const bool& occupe) : m_occupe(occupe) {}

    // A field that was not set reads as an empty string, and the lookup adds no entry to the map.
    QString Texte(Champ champ) const override { return textes.value(champ); }
    // Only writes through this method can count as timer restarts. Tests that want to fill a field
    // without that effect write to `textes` directly.
    void DefinirTexte(Champ champ, const QString& texte) override
    {
        textes[champ] = texte;
        if ((champ == Champ::x || champ == Champ::y) && !m_occupe)
            ++relances;
    }
    void ActiverChampImage(bool actif) override { champImageActif = actif; }
    void ActiverRetouche(bool actif) override { retoucheActive = actif; }
    void MontrerAvertissement(bool visible) override { avertissement = visible; }
    void AfficherApercu(const QImage& image) override
    {
        // The last picture is kept for pixel checks, and the count lets a test tell a redraw from
        // a picture left by an earlier one.
        apercu = image;
        ++apercus;
    }
    void MontrerApercu(bool visible) override { apercuVisible = visible; }
    int32_t PositionListeCategories() const override { return listeCategories; }
    int32_t PositionListePages() const override { return listePages; }
    // The log records the busy flag at the moment of the write, for example "categories 2 occupe",
    // so a test can check both the order of the writes and that they happened under the flag.
    void DefinirPositionListeCategories(int32_t position) override
    {
        listeCategories = position;
        listes << QStringLiteral("categories %1%2").arg(position).arg(m_occupe ? " occupe" : "");
    }
    void DefinirPositionListePages(int32_t position) override
    {
        listePages = position;
        listes << QStringLiteral("pages %1%2").arg(position).arg(m_occupe ? " occupe" : "");
    }
    void LaisserPasserEvenements() override {}
    void Sablier(bool actif) override { sablier = actif; }

    QMap<Champ, QString> textes;
    bool champImageActif = false;
    bool retoucheActive = false;
    bool avertissement = false;
    bool apercuVisible = false;
    bool sablier = false;
    QImage apercu;
    int apercus = 0;
    int relances = 0;
    int32_t listeCategories = 0;
    int32_t listePages = 0;
    QStringList listes;

private:
    const bool& m_occupe;
};

const QRgb Bleu = qRgb(0, 0, 255);
const QRgb Blanc = qRgb(255, 255, 255);

// A colour read back from a JPEG is near the one written.
bool proche(QRgb a, QRgb b)
{
    // Each channel may differ by 8 at most: (8, 8, 247) passes for pure blue, (9, 0, 255) does
    // not.
    const auto ecart = [](int u, int v) { return std::abs(u - v) <= 8; };
    return ecart(qRed(a), qRed(b)) && ecart(qGreen(a), qGreen(b)) && ecart(qBlue(a), qBlue(b));
}

class ImageModeleAssistantTest : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        // The base class goes first: the data folder and the connection used by preparer belong to
        // the project it sets up.
        ProjetNeufDeTest::SetUp();
        donnees = FichiersTemporairesObjet::DossierDonnees();
        ASSERT_FALSE(donnees.isEmpty());
        preparer();
    }

    // The site as stored, with its menus set, a data folder without temp, the controls as the
    // window opens, and a new picture work on them.
    void preparer()
    {
        QDir().mkpath(donnees);
        // Removing temp makes its later presence proof that the work created it, and drops copies
        // kept from an earlier case.
        QDir(Chemin::Joindre(donnees, QStringLiteral("temp"))).removeRecursively();
        // A fresh record is read from the base so that values set by an earlier case of the same
        // test do not carry over.
        site = WebSite();
        ASSERT_TRUE(site.Ouvrir(con(), false));
        // Menu positions are 0 for the top, 1 for the right, 2 for the left and -1 for no menu.
        // The default here is the categories on top, 120 high, and the pages on the left, 150
        // wide, which puts the cut point at x 150, y 120.
        site.PositionMenuCategories = 0;
        site.TailleMenuCategories = 120;
        site.PositionMenuPages = 2;
        site.TailleMenuPages = 150;
        site.TailleSite = 780;
        site.TailleFixeSite = false;
        // Set to a value other than 0 so that a test can see the reset made when a picture is
        // taken in.
        site.LongPlusCateg = site.LongPlusPages = site.HautPlusCateg = site.HautPlusPages = 20;
        site.LogoSite = QStringLiteral("logo.gif");
        site.BordureSite = 0;
        controles.textes.clear();
        controles.avertissement = controles.apercuVisible = controles.retoucheActive = false;
        controles.apercu = QImage();
        controles.apercus = controles.relances = 0;
        controles.listeCategories = 0;
        controles.listePages = 2;
        occupe = false;
        // A new object for each preparation, so the last cut point and the last slice arguments
        // start afresh. It is given the same flag as the controls, and the folder with its final
        // separator.
        travail = std::make_unique<ImageModeleAssistant>(site, controles, occupe, donnees + QLatin1Char('/'));
    }

    QString donnee(const QString& nom) const { return Chemin::Joindre(donnees, nom); }
    QString utilisateur(const QString& nom) const { return dossierUtilisateur.filePath(nom); }

    // A picture of one colour, written in the given format whatever its name says.
    static void image(const QString& chemin, int largeur, int hauteur, const char* format, QRgb couleur = Bleu)
    {
        QImage i(largeur, hauteur, QImage::Format_RGB32);
        i.fill(couleur);
        // Qt's own image plugins read GIF but do not write it, so this format goes through
        // OrvaneImageLib.
        if (QByteArray(format) == "GIF")
            OrvaneImageLib::OvxSaveImage(i, chemin, OrvaneImageLib::TypeGif, 0, 0, -1, -1, -1);
        else
            ASSERT_TRUE(i.save(chemin, format)) << chemin.toStdString();
    }

    // The files of donnees/temp, sorted.
    QStringList temp() const
    {
        // A missing folder gives an empty list, so callers need not check that temp exists.
        return QDir(donnee(QStringLiteral("temp"))).entryList(QDir::Files, QDir::Name);
    }

    WebSite site;
    // The order of these members matters. The flag comes before the controls that refer to it, and
    // the work comes last, so it is destroyed before the record, the controls and the flag it was
    // built on.
    bool occupe = false;
    ControlesAssistantDeTest controles{occupe};
    QString donnees;
    QTemporaryDir dossierUtilisateur;
    std::unique_ptr<ImageModeleAssistant> travail;
};

TEST_F(ImageModeleAssistantTest, OwnPictureIsConvertedOrUsedWhereItLiesAndCutIntoSlices)
{
    // A picture is converted to PNG when its format is BMP or its width is under 640; a narrow one
    // is also enlarged to 640 in proportion, so 500x300 becomes 640x384, since 300 * 640 / 500 is
    // 384. The background slice is what remains beside a left menu of 150 and below a top menu of
    // 120: 640x384 leaves 490x264. Type is 0 for JPEG, 1 for GIF and 3 for PNG.
    struct Cas
    {
        const char* fichier;
        int largeur, hauteur;
        const char* format;
        bool converti; // the model picture is donnees/temp_imgmodele.png
        const char* gm; // the model picture as gm reads it
        const char* ext; // of the slices
        int32_t type; // the slices' type code
        int32_t tailleSite;
        const char* fond; // image_fond.<ext> as gm reads it
    };
    const Cas cas[] = {
        {"photo.jpg", 320, 200, "JPEG", true, "640x400 PNG", "png", 3, 640, "490x280 PNG"},
        {"grand.bmp", 1024, 700, "BMP", true, "1024x700 PNG", "png", 3, 1024, "874x580 PNG"},
        {"large.gif", 800, 600, "GIF", false, "800x600 GIF", "gif", 1, 800, "650x480 GIF"},
        {"vue.jpeg", 800, 600, "JPEG", false, "800x600 JPEG", "jpeg", 0, 800, "650x480 JPEG"},
        {"petite.jpeg", 500, 300, "JPEG", true, "640x384 PNG", "png", 3, 640, "490x264 PNG"},
        {"VUE.JPG", 700, 500, "JPEG", false, "700x500 JPEG", "JPG", 0, 700, "550x380 JPEG"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        preparer();
        const QString source = utilisateur(QLatin1String(c.fichier));
        // The user's folder is emptied before the new picture is written, because a later check
        // expects it to hold that one file and nothing else.
        for (const QString& f : QDir(dossierUtilisateur.path()).entryList(QDir::Files))
            QFile::remove(utilisateur(f));
        image(source, c.largeur, c.hauteur, c.format);
        const QString converti = donnee(QStringLiteral("temp_imgmodele.png"));
        // preparer removes temp but not the converted picture beside it. One left by the previous
        // case would falsify the check that a GIF or a large JPEG is not converted.
        QFile::remove(converti);
        // The model, theme and styles get values other than -1, and the two name fields get text,
        // so that their reset by ChargerImagePerso is visible.
        site.ModeleSite = QStringLiteral("Bleu");
        site.themesite = 4;
        site.StyleTexte = site.StyleTitreLigne = 2;
        controles.textes[Champ::nommodele] = QStringLiteral("Bleu");
        controles.textes[Champ::nomtheme] = QStringLiteral("Ciel");

        QString nom = source;
        travail->ChargerImagePerso(nom);

        const QString modele = c.converti ? converti : source;
        EXPECT_EQ(nom, source);
        EXPECT_TRUE(QFileInfo(source).isFile()) << "the user's file keeps its name";
        // The list also proves that no converted picture or slice was written next to the user's
        // file.
        EXPECT_EQ(QDir(dossierUtilisateur.path()).entryList(QDir::Files), QStringList(QLatin1String(c.fichier)));
        EXPECT_EQ(site.imgmodele, modele);
        EXPECT_EQ(controles.textes[Champ::imgmodele], modele);
        EXPECT_EQ(IdentiteGm(modele), QLatin1String(c.gm));
        EXPECT_EQ(controles.avertissement, c.converti);
        EXPECT_EQ(QFileInfo(converti).isFile(), c.converti);
        if (c.converti) {
            // A converted picture has a twin in temp under the prefix new_, equal byte for byte.
            EXPECT_EQ(OctetsDe(donnee(QStringLiteral("temp/new_temp_imgmodele.png"))), OctetsDe(converti));
        }
        // The site takes the width of the picture after conversion, so a 320 wide photo gives 640,
        // and the width becomes fixed.
        EXPECT_EQ(site.TailleSite, c.tailleSite);
        EXPECT_TRUE(site.TailleFixeSite);
        EXPECT_EQ(QList<int32_t>({site.LongPlusCateg, site.LongPlusPages, site.HautPlusCateg, site.HautPlusPages}),
                  QList<int32_t>({0, 0, 0, 0}));
        EXPECT_EQ(site.ModeleSite, QStringLiteral("-1"));
        EXPECT_EQ(QList<int32_t>({site.themesite, site.StyleTitreLigne, site.StyleTexte}),
                  QList<int32_t>({-1, -1, -1}));

        // The slices keep the extension as the file name spells it: VUE.JPG gives image_fond.JPG,
        // in capitals, while a converted picture gives png.
        const QString ext = QLatin1String(c.ext);
        // With one menu on top and one at the side, the corner where they meet is a slice of its
        // own, and it replaces logo.gif as the site's logo.
        EXPECT_EQ(QStringList({site.ImageFondSite, site.ImageFondCateg, site.ImageFondPages, site.LogoSite,
                               site.ImageExtFondSite}),
                  QStringList({"image_fond." + ext, "categ_fond." + ext, "pages_fond." + ext, "angle." + ext, ""}));
        EXPECT_EQ(travail->DerniereDecoupe().Type, c.type);
        EXPECT_EQ(IdentiteGm(donnee("image_fond." + ext)), QLatin1String(c.fond));

        // "640x400 PNG" is cut at the space and then at the x, giving 640 and 400 for the two size
        // fields.
        const QStringList taille = QString::fromLatin1(c.gm).section(QLatin1Char(' '), 0, 0).split(QLatin1Char('x'));
        EXPECT_EQ(controles.textes[Champ::largeur], taille[0]);
        EXPECT_EQ(controles.textes[Champ::hauteur], taille[1]);
        EXPECT_EQ(controles.textes[Champ::Taille], NombreTexte::Taille(QFileInfo(modele).size()));
        // x is the width of the left pages menu and y the height of the top categories menu, both
        // as preparer set them.
        EXPECT_EQ(controles.textes[Champ::x], QStringLiteral("150"));
        EXPECT_EQ(controles.textes[Champ::y], QStringLiteral("120"));
        EXPECT_EQ(controles.textes[Champ::nommodele], QString());
        EXPECT_EQ(controles.textes[Champ::nomtheme], QString());
        EXPECT_TRUE(controles.apercuVisible);
        EXPECT_TRUE(controles.retoucheActive);
        EXPECT_FALSE(controles.sablier);
        EXPECT_EQ(controles.relances, 0) << "the work's own writes of the cut point start no timer";
        // The preview shows the picture, with the pages menu's band in white on the left.
        ASSERT_EQ(controles.apercu.size(), QSize(300, 206));
        EXPECT_TRUE(proche(controles.apercu.pixel(250, 150), Bleu));
        EXPECT_EQ(controles.apercu.pixel(5, 150), Blanc);
        EXPECT_EQ(messages.Textes(), QStringList());
    }
}

// A picture taken in when the saved project already holds a converted model picture and its
// slices, the work then left unsaved: the data folder comes back as saved, byte for byte.
TEST_F(ImageModeleAssistantTest, PictureTakenInOverSavedOnesIsUndoneByACloseWithoutSaving)
{
    // One line per file, as name=MD5 and sorted by name, so comparing two lists reveals a file
    // added, removed or changed. Subfolders are not listed, so the copies in temp do not disturb
    // the comparison.
    const auto contenu = [&] {
        QStringList fichiers;
        for (const QString& nom : QDir(donnees).entryList(QDir::Files, QDir::Name))
            fichiers << nom + QLatin1Char('=')
                            + QString::fromLatin1(QCryptographicHash::hash(OctetsDe(donnee(nom)), QCryptographicHash::Md5).toHex());
        return fichiers;
    };
    // Only the stored row is changed: `site` was read earlier and does not see these names. They
    // are the names that the slices of a converted picture will take, so every saved file is due
    // to be overwritten.
    sql("UPDATE Site SET imgmodele = 'temp_imgmodele.png', ImageFondSite = 'image_fond.png', "
        "ImageFondCateg = 'categ_fond.png', ImageFondPages = 'pages_fond.png', LogoSite = 'angle.png'");
    // Each file holds its own name as content, so a restore that mixed up two files would show in
    // the hashes.
    for (const char* nom : {"temp_imgmodele.png", "image_fond.png", "categ_fond.png", "pages_fond.png", "angle.png"})
        EcrireOctets(donnee(QLatin1String(nom)), QByteArray("sauvee ") + nom);
    const QStringList sauve = contenu();
    const QString source = utilisateur(QStringLiteral("photo.jpg"));
    image(source, 320, 200, "JPEG");

    QString nom = source;
    travail->ChargerImagePerso(nom);
    ASSERT_EQ(site.imgmodele, donnee(QStringLiteral("temp_imgmodele.png")));
    // Proof that the saved file was really overwritten. Without it the comparison after Restaurer
    // could succeed because nothing had happened.
    ASSERT_EQ(IdentiteGm(site.imgmodele), QStringLiteral("640x400 PNG"));

    EXPECT_TRUE(FichiersTemporairesObjet::Restaurer());
    EXPECT_EQ(contenu(), sauve);
    EXPECT_EQ(messages.Textes(), QStringList());
}

TEST_F(ImageModeleAssistantTest, PictureThatCannotBeReadIsNotTaken)
{
    // An empty file and a text file under a picture's name both fail on their content, whatever
    // the extension promises. An empty path is a different case: the field keeps its old text
    // instead of showing "Pas d'image".
    struct Cas
    {
        const char* fichier;
        QByteArray octets;
        const char* champ; // what the path field shows afterwards
    };
    const Cas cas[] = {
        {"vide.jpg", QByteArray(), "Pas d'image"},
        {"texte.png", QByteArray("ceci n'est pas une image"), "Pas d'image"},
        {"", QByteArray(), "avant"}, // the file dialog was cancelled
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        QString nom;
        // For the cancelled dialog no file is written and `nom` stays empty.
        if (*c.fichier) {
            nom = utilisateur(QLatin1String(c.fichier));
            EcrireOctets(nom, c.octets);
        }
        // Known old values in the field and the record show whether a refused picture left a
        // trace: only the field may change.
        controles.textes[Champ::imgmodele] = QStringLiteral("avant");
        site.imgmodele = QStringLiteral("ancien.png");
        site.ModeleSite = QStringLiteral("Bleu");
        site.ImageFondSite = QStringLiteral("fond.png");

        travail->ChargerImagePerso(nom);

        EXPECT_EQ(controles.textes[Champ::imgmodele], QLatin1String(c.champ));
        EXPECT_EQ(QStringList({site.imgmodele, site.ModeleSite, site.ImageFondSite}),
                  QStringList({"ancien.png", "Bleu", "fond.png"}));
        EXPECT_FALSE(QFileInfo::exists(donnee(QStringLiteral("temp_imgmodele.png"))));
        EXPECT_FALSE(controles.sablier);
        // The count is not reset between cases, so 0 means that none of them so far has drawn a
        // preview.
        EXPECT_EQ(controles.apercus, 0);
        EXPECT_EQ(messages.Textes(), QStringList());
    }
}

TEST_F(ImageModeleAssistantTest, PreviewThatCannotBeLoadedSaysSoAndDropsThePicture)
{
    // The two cases fail at different steps. An empty width stops the work before TailleSite is
    // written, so 780 stays; with "800" the width is stored first and the unreadable bytes fail
    // afterwards, so 800 stays.
    struct Cas
    {
        const char* nom;
        const char* largeur;
        QByteArray octets; // of the model picture
        int32_t tailleSite; // a width read before the failure stays
    };
    const Cas cas[] = {
        {"sans largeur", "", QByteArray("x"), 780},
        {"illisible", "800", QByteArray("pas une image"), 800},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Messages of the previous case are dropped so that the count of one below concerns this
        // case alone.
        messages.Effacer();
        const QString modele = donnee(QStringLiteral("modele.gif"));
        EcrireOctets(modele, c.octets);
        site.imgmodele = modele;
        site.TailleSite = 780;
        controles.textes[Champ::imgmodele] = modele;
        controles.textes[Champ::largeur] = QLatin1String(c.largeur);

        QString ext;
        QString dossier;
        travail->ChargerImageApercu(ext, dossier);

        // ASSERT, because the next lines read the first message and would go out of bounds on an
        // empty list.
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].texte, QStringLiteral("Impossible de charger cette image"));
        EXPECT_EQ(messages.Messages[0].icone, vbCritical);
        EXPECT_EQ(messages.Messages[0].titre, QStringLiteral("Orvane Studio"));
        EXPECT_EQ(controles.textes[Champ::imgmodele], QString());
        EXPECT_EQ(site.imgmodele, QString());
        EXPECT_EQ(site.TailleSite, c.tailleSite);
    }
}

TEST_F(ImageModeleAssistantTest, CutPointFollowsTheMenusAndTheMenusFollowTheCutPoint)
{
    // A left menu's width is x itself, a right one's is the picture width less x, and a top one's
    // height is y. With 800 wide, a right menu of 150 shows 650, and typing 600 reads back as 200.
    // A menu at -1 keeps its stored size whatever is typed, as 40 and 30 show, and the last row
    // changes nothing at all.
    struct Cas
    {
        int32_t positionCategories, tailleCategories, positionPages, taillePages;
        const char* x; // shown
        const char* y;
        const char* saisieX; // typed
        const char* saisieY;
        int32_t categories; // sizes read back
        int32_t pages;
    };
    const Cas cas[] = {
        {0, 120, 2, 150, "150", "120", "170", "90", 90, 170},
        {-1, 40, 1, 150, "650", "0", "600", "0", 40, 200},
        {1, 100, -1, 30, "700", "0", "560", "7", 240, 30},
        {0, 80, 0, 50, "0", "80", "0", "66", 66, 66}, // both at the top: the categories menu's size shows
        {2, 60, 0, 90, "60", "90", "", "100", 60, 100}, // an empty field leaves its size
        {-1, 10, -1, 20, "0", "0", "5", "5", 10, 20},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.positionCategories << "/" << c.positionPages);
        site.PositionMenuCategories = c.positionCategories;
        site.TailleMenuCategories = c.tailleCategories;
        site.PositionMenuPages = c.positionPages;
        site.TailleMenuPages = c.taillePages;
        // The width must be in its field first, since a right menu's x is computed from it in both
        // directions.
        controles.textes[Champ::largeur] = QStringLiteral("800");
        // Cleared before each of the two calls, so that finding it set proves that this very call
        // enabled the retouch controls.
        controles.retoucheActive = false;

        travail->AfficherPointCoupe();
        EXPECT_EQ(controles.textes[Champ::x], QLatin1String(c.x));
        EXPECT_EQ(controles.textes[Champ::y], QLatin1String(c.y));
        EXPECT_TRUE(controles.retoucheActive);

        // Typed straight into the map, past the restart counter, so that the counter reflects only
        // what the work itself writes.
        controles.textes[Champ::x] = QLatin1String(c.saisieX);
        controles.textes[Champ::y] = QLatin1String(c.saisieY);
        controles.retoucheActive = false;
        travail->LirePointCoupe();
        EXPECT_EQ(site.TailleMenuCategories, c.categories);
        EXPECT_EQ(site.TailleMenuPages, c.pages);
        EXPECT_TRUE(controles.retoucheActive);
    }
    // The fixture's flag is clear when the calls begin, so a count of 0 means AfficherPointCoupe
    // raises it around its own writes. Otherwise showing the cut point would restart the timer.
    EXPECT_EQ(controles.relances, 0);
}

TEST_F(ImageModeleAssistantTest, TimerTickRefusesWhatIsOutOfRangeAndRedrawsOnANumber)
{
    const QString modele = utilisateur(QStringLiteral("modele.png"));
    image(modele, 800, 600, "PNG");
    site.PositionMenuCategories = -1;
    site.PositionMenuPages = 1;
    site.TailleMenuPages = 150;
    site.imgmodele = modele;
    controles.textes[Champ::imgmodele] = modele;
    // Fills the size fields from the 800x600 file, then the cut point: 800 - 150 gives 650.
    travail->AfficherInfosImage();
    EXPECT_EQ(controles.textes[Champ::x], QStringLiteral("650"));

    // The user types 600: the next tick reads it as the pages menu's width and shows it again.
    controles.DefinirTexte(Champ::x, QStringLiteral("600"));
    EXPECT_EQ(controles.relances, 1);
    travail->TicPointCoupe();
    // The pages menu is on the right, so its width is 800 - 600.
    EXPECT_EQ(site.TailleMenuPages, 200);
    EXPECT_EQ(controles.textes[Champ::x], QStringLiteral("600"));
    EXPECT_EQ(travail->DernierX(), 600);
    EXPECT_EQ(controles.relances, 1) << "the refresh of the fields restarts nothing";

    // Too large a number or text brings back the last accepted value, a negative number gives 0
    // and becomes the last value, and an empty field is left alone, perhaps still being typed.
    // Only an accepted number redraws: 1000.5 is in range for x and is shown as 1000.
    struct Cas
    {
        const char* champ;
        const char* saisie;
        const char* montre; // after the tick
        bool redessine;
        int32_t dernier;
    };
    const Cas cas[] = {
        {"x", "1200", "600", false, 600}, {"x", "-5", "0", false, 0},   {"x", "lettres", "600", false, 600},
        {"x", "", "", false, 600},        {"x", "1000.5", "1000", true, 1000}, {"y", "1500", "0", false, 0},
        {"y", "-1", "0", false, 0},       {"y", "abc", "0", false, 0},  {"y", "", "", false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.champ << " " << c.saisie);
        controles.textes[Champ::x] = QStringLiteral("600");
        controles.textes[Champ::y] = QStringLiteral("0");
        // Each case needs a known last value to fall back on. The previous one may have left 0 or
        // 1000 as the last x.
        travail->TicPointCoupe(); // both in range: DernierX 600, DernierY 0
        const Champ champ = QByteArray(c.champ) == "x" ? Champ::x : Champ::y;
        const Champ autre = champ == Champ::x ? Champ::y : Champ::x;
        // The other field is emptied because an empty field is ignored: a redraw can then come
        // only from the field under test.
        controles.textes[autre] = QString();
        controles.textes[champ] = QLatin1String(c.saisie);
        // The resetting tick above draws too, so the count is taken after it.
        const int avant = controles.apercus;

        travail->TicPointCoupe();

        EXPECT_EQ(controles.textes[champ], QLatin1String(c.montre));
        EXPECT_EQ(controles.apercus > avant, c.redessine);
        EXPECT_EQ(champ == Champ::x ? travail->DernierX() : travail->DernierY(), c.dernier);
    }

    // While the window is busy the tick checks nothing.
    controles.textes[Champ::x] = QStringLiteral("lettres");
    // With the flag clear, the table shows that this text would be replaced by a number. Its
    // survival proves that the flag is tested before the fields.
    occupe = true;
    travail->TicPointCoupe();
    EXPECT_EQ(controles.textes[Champ::x], QStringLiteral("lettres"));
}

TEST_F(ImageModeleAssistantTest, PreviewMarksTheMenusOverThePicture)
{
    // The preview is 300x206, and sizes are divided by the ratio of the picture to it. A 900x618
    // picture has a ratio of 3, so a right menu of 90 takes 30 pixels and its cut falls at 300 -
    // 30 = 270. At 600 wide a right menu of 100 takes 50 and is cut at 250.
    struct Cas
    {
        const char* nom;
        int largeur, hauteur;
        int32_t positionCategories, tailleCategories, positionPages, taillePages;
        QList<QPoint> blancs; // white marks
        QList<QPoint> image; // the picture shows
    };
    const Cas cas[] = {
        // Ratios 2 and 2: the top menu of 100 is a line at y = 50, the left one of 60 at x = 30.
        {"600x412", 600, 412, 2, 60, 0, 100, {{100, 50}, {299, 50}, {30, 100}, {30, 0}},
         {{100, 49}, {100, 51}, {29, 100}, {31, 100}}},
        // Halves go to the even neighbour: 30.5 and 50.5 give 30 and 50.
        {"moities", 600, 412, 2, 61, 0, 101, {{30, 100}, {100, 50}}, {{31, 100}, {100, 51}}},
        // A picture lower than half the preview: ry is about 0.485, 50 pixels give 103.
        {"600x100", 600, 100, -1, 0, 0, 50, {{100, 103}}, {{100, 102}, {100, 104}, {100, 50}}},
        // A band on the right is filled from the cut to the edge.
        {"900x618", 900, 618, 1, 90, -1, 0, {{270, 100}}, {{269, 100}, {271, 100}, {100, 100}}},
        {"pages a droite", 600, 412, -1, 0, 1, 100, {{250, 100}, {299, 0}}, {{249, 100}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString modele = utilisateur(QStringLiteral("apercu.png"));
        image(modele, c.largeur, c.hauteur, "PNG");
        site.imgmodele = modele;
        site.PositionMenuCategories = c.positionCategories;
        site.TailleMenuCategories = c.tailleCategories;
        site.PositionMenuPages = c.positionPages;
        site.TailleMenuPages = c.taillePages;
        controles.textes[Champ::imgmodele] = modele;
        controles.apercuVisible = false;
        travail->AfficherInfosImage();
        QString ext;
        QString dossier;
        // The picture has to be loaded before DessinerApercu, which draws the marks over the
        // loaded copy. The call also returns the extension of the file.
        travail->ChargerImageApercu(ext, dossier);
        EXPECT_EQ(ext, QStringLiteral("png"));

        travail->DessinerApercu();

        EXPECT_TRUE(controles.apercuVisible);
        const QImage& a = controles.apercu;
        ASSERT_EQ(a.size(), QSize(300, 206));
        // The source is a PNG, which loses nothing, and these points keep their exact colour, so
        // they are compared without the tolerance used for JPEG.
        for (const QPoint& p : c.blancs)
            EXPECT_EQ(a.pixel(p), Blanc) << p.x() << "," << p.y();
        for (const QPoint& p : c.image)
            EXPECT_EQ(a.pixel(p), Bleu) << p.x() << "," << p.y();
        // Marks never pile up: a second drawing with no menus shows the clean picture.
        site.PositionMenuCategories = site.PositionMenuPages = -1;
        travail->DessinerApercu();
        for (const QPoint& p : c.blancs)
            EXPECT_EQ(controles.apercu.pixel(p), Bleu) << p.x() << "," << p.y();
    }
}

TEST_F(ImageModeleAssistantTest, PreviewOfAPictureWhoseSizeCannotBeReadKeepsItsMarksAtZero)
{
    const QString modele = utilisateur(QStringLiteral("apercu.png"));
    image(modele, 600, 412, "PNG");
    site.imgmodele = modele;
    site.PositionMenuCategories = 2;
    site.TailleMenuCategories = 60;
    site.PositionMenuPages = 0;
    site.TailleMenuPages = 100;
    controles.textes[Champ::imgmodele] = modele;
    travail->AfficherInfosImage();
    QString ext;
    QString dossier;
    travail->ChargerImageApercu(ext, dossier);
    // The pixels were loaded above and stay in memory, but DessinerApercu reads the size from the
    // file again when it computes the ratios, and finds nothing there.
    EcrireOctets(modele, QByteArray()); // its header now reads 0 by 0

    travail->DessinerApercu();

    const QImage& a = controles.apercu;
    // With the true size of 600x412 the lines would be at y 50 and x 30. They fall on row 0 and
    // column 0 instead, and the loaded picture still shows everywhere else that is checked.
    EXPECT_EQ(a.pixel(100, 0), Blanc);
    EXPECT_EQ(a.pixel(0, 100), Blanc);
    EXPECT_EQ(a.pixel(100, 50), Bleu);
    EXPECT_EQ(a.pixel(30, 100), Bleu);
    EXPECT_EQ(a.pixel(1, 100), Bleu);
}

TEST_F(ImageModeleAssistantTest, PreviewWithoutModelPictureShowsTheSiteColoursAndBorders)
{
    const QRgb fond = qRgb(0, 128, 0);
    const QRgb pages = qRgb(200, 0, 0);
    const QRgb categories = qRgb(0, 0, 200);
    const QRgb bordure = qRgb(255, 255, 0);
    // Turns a Qt colour into the number stored in the record, with red in the low byte: (0, 128,
    // 0) gives 32768, and (0, 0, 200) gives 13107200.
    const auto numero = [](QRgb c) { return qRed(c) + qGreen(c) * 256 + qBlue(c) * 65536; };
    site.imgmodele.clear();
    site.CouleurFondSite = numero(fond);
    site.CouleurMenuPages = numero(pages);
    site.CouleurMenuCategories = numero(categories);
    site.BordureCouleurSite = numero(bordure);

    // A left menu shows at column 0 and a top one at row 0. With BordureSite at 1 the border
    // follows on the next column or row; at 0 the site colour is already there. A right menu has
    // its border on the last column, 299. With both menus off no border appears even when it is
    // switched on.
    struct Cas
    {
        int32_t positionCategories, positionPages, bordureSite;
        QList<std::pair<QPoint, QRgb>> pixels;
    };
    const Cas cas[] = {
        {2, 0, 1, {{{0, 100}, categories}, {{1, 100}, bordure}, {{150, 0}, pages}, {{150, 1}, bordure},
                   {{150, 100}, fond}, {{299, 205}, fond}}},
        {2, 0, 0, {{{0, 100}, categories}, {{1, 100}, fond}, {{150, 0}, pages}, {{150, 1}, fond}}},
        {1, -1, 1, {{{299, 100}, bordure}, {{298, 100}, fond}, {{150, 0}, fond}}},
        {-1, -1, 1, {{{0, 100}, fond}, {{150, 0}, fond}, {{299, 100}, fond}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.positionCategories << "/" << c.positionPages << "/" << c.bordureSite);
        site.PositionMenuCategories = c.positionCategories;
        site.PositionMenuPages = c.positionPages;
        site.BordureSite = c.bordureSite;
        // Emptied together with the record's imgmodele, so that neither place names a picture to
        // load.
        controles.textes[Champ::imgmodele] = QString();

        travail->DessinerApercu();

        ASSERT_EQ(controles.apercu.size(), QSize(300, 206));
        for (const auto& [p, k] : c.pixels)
            EXPECT_EQ(controles.apercu.pixel(p), k) << p.x() << "," << p.y();
    }
}

TEST_F(ImageModeleAssistantTest, SwappingTheMenusTradesTheirSettingsAndBackgroundFiles)
{
    // With two backgrounds the contents change places. When their extensions differ, each name
    // takes the extension of the content it receives, so the jpg goes to categ_fond.jpg and the
    // files under the old names stay. The backgrounds named by the record are first kept in temp
    // under the prefix copie_.
    struct Cas
    {
        const char* nom;
        QStringList fichiers; // name=content written first
        const char* categ; // record names before
        const char* pages;
        const char* modeleSite;
        const char* categApres; // record names after
        const char* pagesApres;
        QStringList apres; // files of donnees afterwards, name=content
        QStringList copies; // temp afterwards
    };
    const Cas cas[] = {
        {"categories seules", {"categ_fond.png=C"}, "categ_fond.png", "", "", "", "",
         {"categ_fond.png=C", "fond_pages.png=C"}, {"copie_categ_fond.png"}},
        {"pages seules", {"pages_fond.gif=P"}, "", "pages_fond.gif", "-1", "", "",
         {"fond_categ.gif=P", "pages_fond.gif=P"}, {"copie_pages_fond.gif"}},
        {"les deux", {"categ_fond.png=C", "pages_fond.png=P"}, "categ_fond.png", "pages_fond.png", "Bleu",
         "categ_fond.png", "pages_fond.png", {"categ_fond.png=P", "pages_fond.png=C"},
         {"copie_categ_fond.png", "copie_pages_fond.png"}},
        {"deux extensions", {"categ_fond.png=C", "pages_fond.jpg=P"}, "categ_fond.png", "pages_fond.jpg", "",
         "categ_fond.jpg", "pages_fond.png",
         {"categ_fond.jpg=P", "categ_fond.png=C", "pages_fond.jpg=P", "pages_fond.png=C"},
         {"copie_categ_fond.png", "copie_pages_fond.jpg"}},
        {"aucun", {}, "", "", "", "", "", {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The whole data folder goes, temp included, so the swap has to create temp itself before
        // it can make its copies.
        QDir(donnees).removeRecursively();
        QDir().mkpath(donnees);
        // An entry such as categ_fond.png=C gives the file name before the sign and its content
        // after it.
        for (const QString& f : c.fichiers)
            EcrireOctets(donnee(f.section(QLatin1Char('='), 0, 0)), f.section(QLatin1Char('='), 1).toUtf8());
        site.ImageFondCateg = QLatin1String(c.categ);
        site.ImageFondPages = QLatin1String(c.pages);
        site.ModeleSite = QLatin1String(c.modeleSite);
        // Set again for every case, because the previous swap left these settings exchanged.
        site.PositionMenuCategories = 0;
        site.TailleMenuCategories = 120;
        site.CouleurMenuCategories = 11;
        site.PositionMenuPages = 2;
        site.TailleMenuPages = 150;
        site.CouleurMenuPages = 22;
        controles.listes.clear();

        travail->EchangerMenus();

        EXPECT_FALSE(occupe);
        // The pages list is written before the categories list, and both while the flag is up. The
        // flag is clear again on return, as the check above requires.
        EXPECT_EQ(controles.listes, QStringList({"pages 0 occupe", "categories 2 occupe"}));
        EXPECT_EQ(QList<int32_t>({site.PositionMenuCategories, site.TailleMenuCategories, site.PositionMenuPages,
                                  site.TailleMenuPages}),
                  QList<int32_t>({2, 150, 0, 120}));
        // The colours trade only when the site names a model, and "-1" counts as one; with an
        // empty ModeleSite each menu keeps its colour while position and size still change places.
        const bool couleurs = *c.modeleSite;
        EXPECT_EQ(site.CouleurMenuCategories, couleurs ? 22 : 11);
        EXPECT_EQ(site.CouleurMenuPages, couleurs ? 11 : 22);
        EXPECT_EQ(site.ImageFondCateg, QLatin1String(c.categApres));
        EXPECT_EQ(site.ImageFondPages, QLatin1String(c.pagesApres));
        // Rebuilt as name=content in name order, to match the table. temp is a folder, so it is
        // not listed here and is checked apart.
        QStringList apres;
        for (const QString& f : QDir(donnees).entryList(QDir::Files, QDir::Name))
            apres << f + QLatin1Char('=') + QString::fromUtf8(OctetsDe(donnee(f)));
        EXPECT_EQ(apres, c.apres);
        EXPECT_EQ(temp(), c.copies) << "donnees/temp is made when missing";
    }
}

TEST_F(ImageModeleAssistantTest, SwapKeepsTheFirstCopyOfABackground)
{
    EcrireOctets(donnee(QStringLiteral("categ_fond.png")), "premier");
    site.ImageFondCateg = QStringLiteral("categ_fond.png");
    site.ImageFondPages.clear();
    travail->EchangerMenus();
    EcrireOctets(donnee(QStringLiteral("categ_fond.png")), "second");
    // After a swap with a single background the record's name is empty, so it is set again to give
    // the second swap a file to work on.
    site.ImageFondCateg = QStringLiteral("categ_fond.png");

    travail->EchangerMenus();

    // The copy in temp must stay as it was before the first swap, or a rollback would restore an
    // intermediate state. The working file beside it does follow the new content.
    EXPECT_EQ(OctetsDe(donnee(QStringLiteral("temp/copie_categ_fond.png"))), "premier");
    EXPECT_EQ(OctetsDe(donnee(QStringLiteral("fond_pages.png"))), "second");
}

TEST_F(ImageModeleAssistantTest, CutNamesTheSlicesAndAsksTheLibraryForThem)
{
    // The corner slice exists only with one menu on top and the other at the side: 800x600 with
    // 150 and 120 gives a corner of 150x120, a top band of 650x120, a side band of 150x480 and a
    // background of 650x480. The right flag is -1 only when that side is the right. Two side menus
    // each take 150, leaving 500; two top menus share the pages menu's 50, leaving 550.
    struct Cas
    {
        const char* nom;
        int32_t positionCategories, tailleCategories, positionPages, taillePages;
        int32_t listeCategories, listePages;
        // The arguments: side, top, the two positions, the right flag.
        int32_t cote, haut, pc, pp, droite;
        const char* position;
        const char* logo;
        // Slices as gm reads them, "" when not written.
        const char* fond;
        const char* angle;
        const char* categ;
        const char* pages;
    };
    const Cas cas[] = {
        {"haut et gauche", 0, 120, 2, 150, 0, 2, 150, 120, 0, 2, 0, "top left", "angle.png", "650x480 PNG",
         "150x120 PNG", "650x120 PNG", "150x480 PNG"},
        {"haut et droite", 0, 120, 1, 150, 0, 1, 150, 120, 0, 1, -1, "right top", "angle.png", "650x480 PNG",
         "150x120 PNG", "650x120 PNG", "150x480 PNG"},
        // Two side menus share one width, the pages menu's.
        {"droite et gauche", 2, 100, 1, 150, 2, 1, 150, 0, 2, 1, 0, "top left", "logo.gif", "500x600 PNG", "",
         "150x600 PNG", "150x600 PNG"},
        {"deux en haut", 0, 80, 0, 50, 0, 0, 0, 50, 0, 0, 0, "top left", "logo.gif", "800x550 PNG", "",
         "800x50 PNG", "800x50 PNG"},
        // A menu switched off is cut where its list shows it, with no size and no slice.
        {"categories absentes", -1, 100, 0, 90, 2, 0, 0, 90, 2, 0, 0, "top left", "logo.gif", "800x510 PNG", "",
         "", "800x90 PNG"},
        {"aucun menu", -1, 100, -1, 90, 1, 0, 0, 0, 1, 0, 0, "top left", "logo.gif", "800x600 PNG", "", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QDir(donnees).removeRecursively();
        QDir().mkpath(donnees);
        // Drawn again for each case, since the folder was just removed to keep slices of the
        // previous case from being counted.
        image(donnee(QStringLiteral("modele.png")), 800, 600, "PNG");
        site.PositionMenuCategories = c.positionCategories;
        site.TailleMenuCategories = c.tailleCategories;
        site.PositionMenuPages = c.positionPages;
        site.TailleMenuPages = c.taillePages;
        // A case with a corner replaces the logo by angle.png, so it is put back to show that the
        // other cases leave it alone.
        site.LogoSite = QStringLiteral("logo.gif");
        // An old name in both fields shows that a menu switched off has its background name
        // emptied, not merely left as it was.
        site.ImageFondCateg = site.ImageFondPages = QStringLiteral("ancien.png");
        controles.listeCategories = c.listeCategories;
        controles.listePages = c.listePages;

        QString ext = QStringLiteral("png");
        QString dossier = donnees; // without its last separator
        QString modele = QStringLiteral("modele.png");
        travail->DecouperImageModele(ext, dossier, modele);

        // The bare file name comes back as a full path, joined correctly although the folder was
        // given without its separator.
        EXPECT_EQ(modele, donnee(QStringLiteral("modele.png")));
        const DecoupeImageModele::Arguments& a = travail->DerniereDecoupe();
        EXPECT_EQ(QList<int32_t>({a.Type, a.Cote, a.Haut, a.Largeur, a.Hauteur, a.PositionCategories,
                                  a.PositionPages, a.Droite}),
                  QList<int32_t>({3, c.cote, c.haut, 800, 600, c.pc, c.pp, c.droite}));
        EXPECT_EQ(site.BackgroundPosition, QLatin1String(c.position));
        EXPECT_EQ(site.LogoSite, QLatin1String(c.logo));
        EXPECT_EQ(site.ImageFondSite, QStringLiteral("image_fond.png"));
        EXPECT_EQ(site.ImageFondCateg, c.positionCategories == -1 ? QString() : QStringLiteral("categ_fond.png"));
        EXPECT_EQ(site.ImageFondPages, c.positionPages == -1 ? QString() : QStringLiteral("pages_fond.png"));
        // A slice that was not written gives an empty string, which matches the "" of the table.
        const auto tranche = [&](const char* nom) {
            const QString chemin = donnee(QLatin1String(nom));
            return QFileInfo(chemin).isFile() ? IdentiteGm(chemin) : QString();
        };
        EXPECT_EQ(tranche("image_fond.png"), QLatin1String(c.fond));
        EXPECT_EQ(tranche("angle.png"), QLatin1String(c.angle));
        EXPECT_EQ(tranche("categ_fond.png"), QLatin1String(c.categ));
        EXPECT_EQ(tranche("pages_fond.png"), QLatin1String(c.pages));
    }
}

TEST_F(ImageModeleAssistantTest, SlicesAreNamedInTheDataFolderWhateverTheExtensionHolds)
{
    const QString modele = donnee(QStringLiteral("modele"));
    // This call has to come before the string named `image` below, which hides the fixture's
    // function for the rest of the test.
    image(modele, 800, 600, "PNG");
    const QString ailleurs = utilisateur(QStringLiteral("sortie"));

    // The extension of a name without a dot is the whole name: a path here.
    QString ext = ailleurs;
    QString dossier = donnees + QLatin1Char('/');
    QString image = modele;
    travail->DecouperImageModele(ext, dossier, image);

    // An extension that holds a path is emptied, and the caller's variable with it. The slice
    // names then end with their dot, and the paths given to the library stay in the data folder.
    EXPECT_EQ(ext, QString());
    EXPECT_EQ(site.ImageFondSite, QStringLiteral("image_fond."));
    EXPECT_EQ(site.ImageFondCateg, QStringLiteral("categ_fond."));
    EXPECT_EQ(travail->DerniereDecoupe().FondSite, donnee(QStringLiteral("image_fond.")));
    // Folders are listed as well as files, so anything created under the path held by the
    // extension would be seen.
    EXPECT_EQ(QDir(dossierUtilisateur.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(ImageModeleAssistantTest, StoredSitePicturesAreCopiedOnceBeforeTheyAreReplaced)
{
    const QString ailleurs = utilisateur(QStringLiteral("fond_perso.jpg"));
    EcrireOctets(ailleurs, "perso");
    EcrireOctets(donnee(QStringLiteral("categ_fond.png")), "categories");
    EcrireOctets(donnee(QStringLiteral("image_fond.png")), "fond");
    // The row mixes the cases: a file in the data folder, a name with no file behind it, one whose
    // copy already exists, a full path elsewhere and an empty name.
    sql(QStringLiteral("UPDATE Site SET ImageFondCateg = ?, ImageFondPages = ?, ImageFondSite = ?, LogoSite = ?, "
                       "ImageExtFondSite = ?"),
        {QStringLiteral("categ_fond.png"), QStringLiteral("absent.png"), QStringLiteral("image_fond.png"), ailleurs,
         QStringLiteral("")});
    QDir().mkpath(donnee(QStringLiteral("temp")));
    // A copy made earlier, with content other than the current file's, to show that it is not
    // overwritten.
    EcrireOctets(donnee(QStringLiteral("temp/copie_image_fond.png")), "sauvegarde");
    // The record in memory names other pictures: the row as stored is what is kept.
    site.ImageFondCateg = QStringLiteral("autre.png");

    QString dossier;
    travail->CopierImagesSite(dossier);

    // The folder comes back through the argument, with its final separator.
    EXPECT_EQ(dossier, donnees + QLatin1Char('/'));
    // Three copies for five names: the absent file and the empty name are passed over without a
    // message being needed. The picture from elsewhere is copied under its file name alone, and
    // autre.png, known only to the record in memory, leaves no trace.
    EXPECT_EQ(temp(), QStringList({"copie_categ_fond.png", "copie_fond_perso.jpg", "copie_image_fond.png"}));
    EXPECT_EQ(OctetsDe(donnee(QStringLiteral("temp/copie_categ_fond.png"))), "categories");
    EXPECT_EQ(OctetsDe(donnee(QStringLiteral("temp/copie_fond_perso.jpg"))), "perso");
    EXPECT_EQ(OctetsDe(donnee(QStringLiteral("temp/copie_image_fond.png"))), "sauvegarde");
}

} // namespace image_modele_assistant_test
