// The news ticker run by the real browser (Qt WebEngine, offscreen) in a generated page file, its
// animation started as the page's start-up code starts it: the items follow one another and
// scroll up, a single item cycles, an empty box stays an empty frame, and a picture link opens
// its popup page through the frame's openwin, window.open being recorded.
#include "tests/cells/news/ProjetNews.h"

#include "platform/files/ProgramFolder.h"
#include "tests/support/NavigateurDeTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest/QTest>
#include <functional>

namespace {

class TickerDansLeNavigateur : public ProjetNews
{
protected:
    // The generated page of the box: the frame's openwin in its head, the box in its body, the
    // box's start statement run once the page has loaded; every window.open recorded.
    QString PageDuSite(webnews& boite)
    {
        const QString cadre = FichierTexte::Lire(ProgramFolder::Fichier("\\cfg\\main_haut.sps"));
        const qsizetype debut = cadre.lastIndexOf("<script>", cadre.indexOf("function openwin"));
        const qsizetype fin = cadre.indexOf("</script>", debut);
        EXPECT_GE(debut, 0);
        const QString page =
            "<!DOCTYPE html>\r\n<html><head><meta charset=\"iso-8859-1\"><title>t</title>"
            "<script>window.ouvertures = []; window.open = function(a, c, f) { ouvertures.push([a, c, f]); };</script>"
            + cadre.mid(debut, fin + 9 - debut) + "</head><body>\r\n" + boite.Exporter(true)
            + "\r\n<script language=\"JavaScript1.2\">function startanim() {\r\n" + boite.OnLoad()
            + "\r\n}\r\nwindow.onload = startanim;</script></body></html>";
        const QString fichier = stockage.filePath("pages/news.html");
        FichierTexte::Ecrire(fichier, page);
        return fichier;
    }

    // Loads the page and samples, every 20 ms, the item shown and the upper layer's offset.
    void Charger(const QString& fichier)
    {
        vue = std::make_unique<QWebEngineView>();
        vue->resize(400, 300);
        // Shown, so that the page is not a background page whose timers the browser slows down.
        vue->show();
        QSignalSpy chargee(vue.get(), &QWebEngineView::loadFinished);
        vue->load(QUrl::fromLocalFile(fichier));
        ASSERT_TRUE(chargee.wait(30000));
        ResultatScript(vue.get(), "window.releves = []; setInterval(function() {"
                                  "var h = window['" + prefixe + "er_haut'];"
                                  "releves.push({a: " + prefixe + "_actuel, m: " + prefixe + "_mode,"
                                  "t: h ? document.getElementById(h).offsetTop : 0}); }, 20); true");
    }

    // The samples taken so far, once `assez` finds in them what the test waits for: the
    // animation's pace follows the machine's load, so the test waits for what it must see rather
    // than for a number of samples.
    QJsonArray Releves(const std::function<bool(const QJsonArray&)>& assez)
    {
        QJsonArray releves;
        (void)QTest::qWaitFor(
            [&] {
                releves = QJsonDocument::fromJson(ResultatScript(vue.get(), "JSON.stringify(releves)").toString().toUtf8())
                              .array();
                return assez(releves);
            },
            120000);
        return releves;
    }

    QString prefixe;
    std::unique_ptr<QWebEngineView> vue;
};

TEST_F(TickerDansLeNavigateur, ThreeItemsFollowOneAnotherScrollingUp)
{
    webnews boite;
    boite.Ouvrir(NouvelleBoite({"Un", "Deux", "Trois"}), con());
    boite.TempsAffichage = 1;
    boite.Hauteur = 30;
    boite.Largeur = 200;
    prefixe = "objscroll" + QString::number(boite.NumNews);
    Charger(PageDuSite(boite));
    // Three pauses of a second and three scrolls of 30 steps bring the first item back. The items
    // shown in turn, and whether the upper layer was seen climbing while it scrolls
    // (its offset below 0 and falling).
    QList<int> suite;
    bool descendu = false;
    const auto lire = [&](const QJsonArray& releves) {
        suite.clear();
        descendu = false;
        int precedent = 1;
        for (const QJsonValue& v : releves) {
            const int actuel = v.toObject().value("a").toInt();
            if (suite.isEmpty() || suite.last() != actuel)
                suite << actuel;
            const int haut = v.toObject().value("t").toInt();
            if (haut < 0 && precedent < 0 && haut < precedent)
                descendu = true;
            precedent = haut;
        }
        return suite.size() >= 4 && descendu;
    };
    Releves(lire);
    ASSERT_GE(suite.size(), 4);
    EXPECT_EQ(suite.mid(0, 4), QList<int>({0, 1, 2, 0}));
    EXPECT_TRUE(descendu);
}

TEST_F(TickerDansLeNavigateur, ASingleItemCyclesOutAndBackIn)
{
    webnews boite;
    boite.Ouvrir(NouvelleBoite({"Seul"}), con());
    boite.TempsAffichage = 1;
    boite.Hauteur = 20;
    prefixe = "objscroll" + QString::number(boite.NumNews);
    Charger(PageDuSite(boite));
    QList<int> modes;
    bool sorti = false;
    bool autreElement = false;
    const auto lire = [&](const QJsonArray& releves) {
        modes.clear();
        sorti = false;
        for (const QJsonValue& v : releves) {
            autreElement = autreElement || v.toObject().value("a").toInt() != 0;
            const int mode = v.toObject().value("m").toInt();
            if (modes.isEmpty() || modes.last() != mode)
                modes << mode;
            sorti = sorti || v.toObject().value("t").toInt() < 0;
        }
        return modes.size() >= 3 && sorti;
    };
    Releves(lire);
    EXPECT_FALSE(autreElement);
    // The layers swap at every cycle, the one item scrolling out and coming in again.
    EXPECT_GE(modes.size(), 3);
    EXPECT_TRUE(sorti);
    EXPECT_EQ(ResultatScript(vue.get(), "document.getElementById('" + prefixe + "er_2').textContent").toString(),
              "SeulcSeul");
}

// Items taller than the box, in a box of the new size (100 x 100): the next item always starts
// under the whole of the one shown, while both scroll and during each pause.
TEST_F(TickerDansLeNavigateur, ItemsTallerThanTheBoxNeverOverlap)
{
    webnews boite;
    boite.Ouvrir(boite.Initialiser(con()), con());
    ASSERT_EQ(boite.Largeur, 100);
    ASSERT_EQ(boite.Hauteur, 100);
    boite.TempsAffichage = 1;
    const QString longue = "Le marché de Noël ouvre ses portes samedi sur la place de l'église avec vingt artisans du pays";
    boite.ListNews().Add(-1, "Un", longue, -1, -1, -1, 1);
    boite.ListNews().Add(-1, "Deux", longue, -1, -1, -1, 2);
    prefixe = "objscroll" + QString::number(boite.NumNews);
    Charger(PageDuSite(boite));
    const QString couche = "var c = document.getElementById(window['" + prefixe + "er_%1']);";
    ResultatScript(vue.get(), "window.couches = []; setInterval(function() {"
                              "if (!window['" + prefixe + "er_haut']) return;" + couche.arg("haut") + "var h = c;"
                              + couche.arg("bas") + "couches.push({a: " + prefixe + "_actuel, haut: h.offsetTop,"
                              "hauteur: h.offsetHeight, bas: c.offsetTop}); }, 20); true");
    // Back to the first item after the second one: two pauses and two scrolls seen.
    QJsonArray releves;
    QList<int> suite;
    (void)QTest::qWaitFor(
        [&] {
            releves = QJsonDocument::fromJson(
                          ResultatScript(vue.get(), "JSON.stringify(couches)").toString().toUtf8()).array();
            suite.clear();
            for (const QJsonValue& v : releves)
                if (suite.isEmpty() || suite.last() != v.toObject().value("a").toInt())
                    suite << v.toObject().value("a").toInt();
            return suite.size() >= 3;
        },
        120000);
    ASSERT_GE(suite.size(), 3);
    EXPECT_EQ(suite.mid(0, 3), QList<int>({0, 1, 0}));
    int chevauchements = 0;
    int hauteurMax = 0;
    for (const QJsonValue& v : releves) {
        const QJsonObject r = v.toObject();
        hauteurMax = qMax(hauteurMax, r.value("hauteur").toInt());
        if (r.value("bas").toInt() < r.value("haut").toInt() + r.value("hauteur").toInt())
            ++chevauchements;
    }
    EXPECT_GT(hauteurMax, 100);
    EXPECT_EQ(chevauchements, 0) << qPrintable(QJsonDocument(releves).toJson(QJsonDocument::Compact).left(2000));
}

// An empty box, in the generated page and in the preview: a frame of its size that shows nothing
// (no "undefined" for items that are not there) and has no animation to start.
TEST_F(TickerDansLeNavigateur, AnEmptyBoxIsAnEmptyFrame)
{
    webnews boite;
    boite.Ouvrir(NouvelleBoite(), con());
    boite.Largeur = 150;
    boite.Hauteur = 40;
    prefixe = "objscroll" + QString::number(boite.NumNews);
    Charger(PageDuSite(boite));
    const QString cadre = "document.getElementById('" + prefixe + "_relativ')";
    EXPECT_EQ(ResultatScript(vue.get(), cadre + ".offsetWidth + 'x' + " + cadre + ".offsetHeight").toString(), "150x40");
    EXPECT_EQ(ResultatScript(vue.get(), cadre + ".textContent").toString(), "");
    EXPECT_EQ(ResultatScript(vue.get(), "typeof " + prefixe + "_start").toString(), "undefined");

    const QString apercu = DansLeNavigateur("<!DOCTYPE html><html><body>" + boite.Previsu() + "</body></html>",
                                            cadre + ".textContent + '|' + document.body.innerText");
    EXPECT_EQ(apercu, "|");
}

TEST_F(TickerDansLeNavigateur, APictureLinkOpensItsPopupSizedToThePicture)
{
    Image(projet->Donnees("Vue_Mer.png"), 37, 23);
    webnews boite;
    boite.Ouvrir(NouvelleBoite(), con());
    const int32_t lien = LienNews(boite.NumNews, -1, -1, "", "Vue_Mer.png");
    boite.ListNews().Add(-1, "Photo", "", -1, -1, lien, 1);
    boite.MustBeExported = true;
    prefixe = "objscroll" + QString::number(boite.NumNews);
    Charger(PageDuSite(boite));
    const QString ouvertures = ResultatScript(vue.get(), "document.querySelector('#" + prefixe
                                                             + "er_1 a').click(); JSON.stringify(ouvertures)")
                                   .toString();
    const QJsonArray appels = QJsonDocument::fromJson(ouvertures.toUtf8()).array();
    ASSERT_EQ(appels.size(), 1) << ouvertures.toStdString();
    const QJsonArray appel = appels.at(0).toArray();
    EXPECT_EQ(appel.at(0).toString(), "./spreview_news" + QString::number(boite.NumNews) + "_" + QString::number(lien)
                                          + ".html");
    EXPECT_TRUE(appel.at(2).toString().startsWith("width=37,height=23,")) << ouvertures.toStdString();
    // The popup page beside it shows the picture copied into the site.
    const QString image = DansLeFichier(stockage.filePath("pages/spreview_news" + QString::number(boite.NumNews) + "_"
                                                          + QString::number(lien) + ".html"),
                                        "var i = document.images[0]; i.complete + ' ' + i.naturalWidth");
    EXPECT_EQ(image, "true 37");
}

} // namespace
