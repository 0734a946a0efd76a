// Copies of the site's pictures into the generated img folder: which pictures, under which
// names, and what stops a copy.
#include "studio/generation/ExportImagesSite.h"

#include "studio/generation/ReglesFond.h"
#include "tests/studio/generation/ProjetGeneration.h"

#include <QFileInfo>

namespace {

// Tests put small files in the data folder with donnee, set fields of the site record, run the
// copies and list the generated img folder. What is compared is the set of names there, and in
// places the content, which tells which source a copy came from.
class ExportImagesSiteTest : public ProjetGeneration
{
protected:
    void SetUp() override
    {
        ProjetGeneration::SetUp();
        // With the button models, picture names and ExportFond switched off, a copy can only
        // result from what the test sets afterwards.
        site.TypBouton.clear();
        site.TypBoutonDetail.clear();
        site.ExportFond = false;
        site.ImageFondSite = QStringLiteral("Pas d'image");
        site.ImageExtFondSite.clear();
        site.ImageFondCateg.clear();
        site.ImageFondPages.clear();
        site.LogoSite.clear();
        site.imgprec.clear();
        site.imgsuiv.clear();
        site.imghautmenu.clear();
        site.imgbasmenu.clear();
    }

    // Every picture of the data folder is a small file holding its own name.
    void donnee(const QString& nom)
    {
        QFile f(donnees(nom));
        // A failed ASSERT marks the test as failed but returns from this helper only, so the
        // calling test carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nom.toUtf8());
    }

    QStringList img() const
    {
        // Names come sorted, so expected lists must be in that order. A folder that does not exist
        // gives an empty list, so comparing with an empty list does not tell whether the folder
        // was created.
        return QDir(genere(QStringLiteral("img"))).entryList(QDir::Files, QDir::Name);
    }

    // Leaving out autre passes an invalid QVariant, meaning no picture of the category's own.
    // Passing a string, even an empty one, counts as having one.
    void categorie(int num, bool menu, bool exporter, const QVariant& autre = QVariant())
    {
        con.Execute(QStringLiteral("INSERT INTO Categorie (NumCategorie, Libellecategorie, MenuSiteCategorie, "
                                   "ExportBouton, AutreBoutonCategorie) VALUES (?, ?, ?, ?, ?)"),
                    {num, QString(QStringLiteral("C") + QString::number(num)), menu, exporter, autre});
    }

    void toutCopier()
    {
        // A new exporter is built on the site record each time, so changes made to the record
        // between two calls take effect.
        ExportImagesSite e(site);
        e.CopierBoutons();
        e.CopierFonds();
        e.CopierLogo();
        e.CopierImagesSite();
        e.CopierImagesMenu();
    }
};

TEST_F(ExportImagesSiteTest, ButtonPictures)
{
    for (const char* nom : {"categ.png", "categ_sel.png", "categ.jpg", "categ_3.png", "categ_3_sel.png",
                            "categ_4.png", "categ_5.png", "categ_6.png", "page.jpg", "page_sel.jpg", "page.png"})
        donnee(QString::fromLatin1(nom));
    // Category 3 meets every condition, while 4, 5 and 6 each miss a single one. A picture exists
    // for each of them, so a missing copy can only be due to the category's settings.
    categorie(3, true, true);
    categorie(4, true, false); // not flagged
    categorie(5, false, true); // not in the site menu
    categorie(6, true, true, QString()); // a picture of its own, even empty

    // The value 1 picks PNG and 0 picks JPEG, so categ.jpg and page.png are present in the data
    // folder but must stay behind.
    site.CompCateg = 1;
    site.CompPages = 0;
    toutCopier();
    EXPECT_EQ(img(), QStringList()) << "no button menu, no button";

    site.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    site.TypBoutonDetail = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    toutCopier();
    // PNG categories, JPEG pages; flagged categories of the menu without a picture of their
    // own; page_sel.png and categ_3.jpg never existed and are passed over.
    EXPECT_EQ(img(), (QStringList{"categ.png", "categ_3.png", "categ_3_sel.png", "categ_sel.png", "page.jpg",
                                  "page_sel.jpg"}));
}

TEST_F(ExportImagesSiteTest, SitePicturesWhileExportFondIsSet)
{
    // The mixed case is deliberate: copies take lower-case names, so Fond.JPG must arrive as
    // fond.jpg.
    for (const char* nom : {"categ_fond.JPG", "pages_fond.gif", "Logo.GIF", "Fond.JPG", "ext.png", "prec.gif",
                            "suiv.gif", "imghm_site_gen.PNG", "imgbm_site_gen.png"})
        donnee(QString::fromLatin1(nom));
    site.ImageFondCateg = QStringLiteral("categ_fond.JPG");
    site.ImageFondPages = QStringLiteral("pages_fond.gif");
    site.LogoSite = QStringLiteral("Logo.GIF");
    site.ImageFondSite = QStringLiteral("Fond.JPG");
    site.ImageExtFondSite = QStringLiteral("ext.png");
    site.imgprec = QStringLiteral("prec.gif");
    site.imgsuiv = QStringLiteral("suiv.gif");
    // Neither haut.PNG nor bas.png exists in the data folder. The pictures copied have the fixed
    // stems imghm_site_gen and imgbm_site_gen with the extension of the setting, and a full path
    // here does no harm.
    site.imghautmenu = QStringLiteral("C:\\images\\haut.PNG");
    site.imgbasmenu = QStringLiteral("bas.png");
    site.PositionMenuCategories = 1;
    site.PositionMenuPages = 2;

    toutCopier();
    // The menu pictures do not depend on ExportFond, while backgrounds, arrows and logo all wait
    // for it.
    EXPECT_EQ(img(), (QStringList{"imgbm_site_gen.png", "imghm_site_gen.png"})) << "menu pictures only";

    site.ExportFond = true;
    toutCopier();
    // The logo shows with no menu on top and categories on the right: not copied.
    EXPECT_EQ(img(), (QStringList{"categ_fond.jpg", "ext.png", "fond.jpg", "imgbm_site_gen.png", "imghm_site_gen.png",
                                  "pages_fond.gif", "prec.gif", "suiv.gif"}));
    // The content is the source's original name, which proves that the renamed copy was made from
    // Fond.JPG.
    EXPECT_EQ(contenu(genere("img/fond.jpg")), QByteArray("Fond.JPG"));

    // The logo is copied when either menu is at position 0, or when categories are at 2 with pages
    // at 1. The positions 1 and 2 used above are the case without a logo.
    for (const auto& [categ, pages] : QList<QPair<int, int>>{{0, 1}, {2, 1}, {1, 0}}) {
        // Removing the previous copy makes each round prove its own; otherwise the file left by
        // the first pair would satisfy the later ones. On the first round there is nothing to
        // remove, which is harmless.
        QFile::remove(genere("img/logo.gif"));
        site.PositionMenuCategories = categ;
        site.PositionMenuPages = pages;
        ExportImagesSite(site).CopierLogo();
        EXPECT_TRUE(QFile::exists(genere("img/logo.gif"))) << categ << "/" << pages;
    }
}

TEST_F(ExportImagesSiteTest, ReferencesOfTheRulesNameTheCopies)
{
    // Upper-case extensions and a space are the cases where a name written in a rule and the name
    // of the copy could drift apart.
    for (const char* nom : {"categ_fond.JPG", "pages_fond.Gif", "Fond Site.JPG"})
        donnee(QString::fromLatin1(nom));
    site.ExportFond = true;
    site.ImageFondCateg = QStringLiteral("categ_fond.JPG");
    site.ImageFondPages = QStringLiteral("pages_fond.Gif");
    site.ImageFondSite = QStringLiteral("Fond Site.JPG");
    site.PositionMenuCategories = 0;
    site.PositionMenuPages = 2;
    toutCopier();
    const QString regles = ReglesFond::Generer(site, ReglesFond::Variante::Generation);
    // The rules refer to pictures as url('../img/name'), and the group captures the bare name. It
    // is looked up with its case, so a reference that differs from the copy only in case fails on
    // every platform.
    const QRegularExpression url(QStringLiteral("url\\('\\.\\./img/([^']*)'\\)"));
    int trouvees = 0;
    for (const auto& m : url.globalMatch(regles)) {
        ++trouvees;
        EXPECT_TRUE(img().contains(m.captured(1))) << m.captured(1).toStdString();
    }
    // Without this count the loop would also pass if the pattern matched nothing. The three are
    // the site, category and page backgrounds.
    EXPECT_EQ(trouvees, 3);
}

TEST_F(ExportImagesSiteTest, ReadOnlyDestinations)
{
    donnee(QStringLiteral("categ.jpg"));
    donnee(QStringLiteral("fond.jpg"));
    QDir().mkpath(genere("img"));
    // Both destinations hold old content and are read-only, so the content afterwards tells
    // whether each was replaced. Permissions are changed only after closing, once the old text is
    // written.
    for (const char* nom : {"img/categ.jpg", "img/fond.jpg"}) {
        QFile f(genere(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner);
    }
    site.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    site.ExportFond = true;
    site.ImageFondSite = QStringLiteral("fond.jpg");
    toutCopier();
    // A button picture is replaced; a site picture under a plain copy is not.
    EXPECT_EQ(contenu(genere("img/categ.jpg")), QByteArray("categ.jpg"));
    // Some users, such as root, can write to read-only files, which makes the last expectation
    // meaningless. The skip comes after the button check, so that one runs for everybody.
    if (QFileInfo(genere("img/fond.jpg")).isWritable())
        GTEST_SKIP() << "running as a user who writes read-only files";
    EXPECT_EQ(contenu(genere("img/fond.jpg")), QByteArray("ancien"));
}

TEST_F(ExportImagesSiteTest, NoGenerationFolderNoCopy)
{
    donnee(QStringLiteral("categ.jpg"));
    site.TypBouton = QStringLiteral("\\modeles\\Rectangles\\rect01.png");
    // This setting holds the generation folder. Without it DossierImg is empty and the copy
    // methods do nothing, even though a button model is set and its picture is present.
    Settings::DeleteSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
    ExportImagesSite e(site);
    EXPECT_EQ(e.DossierImg(), QString());
    e.CopierBoutons();
    e.CopierLogoOrvane();
    EXPECT_FALSE(QDir(genere("img")).exists());
}

TEST_F(ExportImagesSiteTest, TheStudioLogoIsARealPicture)
{
    ExportImagesSite e(site);
    // Nothing was placed in the data folder, so this picture does not come from the project.
    e.CopierLogoOrvane();
    EXPECT_EQ(img(), QStringList{"logoorvane.gif"});
    // Decoding the copy shows that it is a picture and not just a file of that name: a failed load
    // would give a size of 0 by 0.
    QImage logo(genere("img/logoorvane.gif"));
    EXPECT_EQ(logo.size(), QSize(88, 31));
}

} // namespace
