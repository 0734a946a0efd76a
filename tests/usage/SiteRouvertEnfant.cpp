/*
 * Runs in a second process to show that a saved project still gives its background slices after
 * being opened again. The test notes what it finds in a journal, first from the preview pane, then
 * from the generated site, and writes the journal to the output file in one go at the end.
 * Tranches reads the expected slice names from the project's database, and Attendu builds the
 * lines that a good run gives. The journal's order and wording must therefore stay in step with
 * Attendu.
 */
#include "tests/usage/SiteRouvertEnfant.h"

#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "studio/ui/principal/frmPrincipal.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/usage/StudioReel.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QWebEngineView>

namespace
{
// The page's backgrounds that are among `noms`, each once: "name WxH" as the browser loaded it
// ("name erreur" when it did not), sorted; empty while one is still loading, "aucun" and every
// background of the page while none of them is there.
QString ScriptFonds(const QStringList& noms)
{
    // The script is meant to be called again and again: the first call starts the loads, later
    // ones read window.fondsCharges. An empty entry means still loading and also stops a second
    // load of the same address. Addresses are kept whole, but names are compared without path or
    // query and in lower case, so "img/Fond.jpg?v=2" counts as "fond.jpg".
    return QStringLiteral(R"js((function(noms) {
  window.fondsCharges = window.fondsCharges || {};
  var tous = [];
  document.querySelectorAll('*').forEach(function(e) {
    var m = /url\("?([^")]*)"?\)/.exec(getComputedStyle(e).backgroundImage);
    if (!m) return;
    tous.push(m[1]);
    var u = m[1];
    if (noms.indexOf(u.split('?')[0].split('/').pop().toLowerCase()) < 0 || u in window.fondsCharges) return;
    window.fondsCharges[u] = '';
    var i = new Image();
    i.onload = function() { window.fondsCharges[u] = i.naturalWidth + 'x' + i.naturalHeight; };
    i.onerror = function() { window.fondsCharges[u] = 'erreur'; };
    i.src = u;
  });
  var cles = Object.keys(window.fondsCharges);
  if (cles.length === 0) return 'aucun ' + tous.join(' ');
  if (cles.some(function(u) { return window.fondsCharges[u] === ''; })) return '';
  return cles.map(function(u) { return u.split('?')[0].split('/').pop().toLowerCase() + ' ' + window.fondsCharges[u]; }).sort().join('|');
})(['%1']))js")
        .arg(noms.join(QStringLiteral("','")));
}

class SiteRouvertEnfant : public StudioReelEnfantTest
{
};

TEST_F(SiteRouvertEnfant, ApercuEtGeneration)
{
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    const QStringList tranches = SiteRouvert::Tranches(fichier);
    QStringList journal;

    // The main window's preview pane, showing the home page as the project opens.
    QString fonds;
    (void)QTest::qWaitFor(
        [&] {
            // A timeout does not stop the test: the last answer goes into the journal, where an
            // "aucun" line lists the backgrounds that the page did have.
            fonds = ResultatScript(f.BrowserPage, ScriptFonds(tranches)).toString();
            return !fonds.isEmpty() && !fonds.startsWith(QLatin1String("aucun"));
        },
        60000);
    journal << QStringLiteral("volet ") + fonds;
    Etape(QStringLiteral("volet"));
    journal << QStringLiteral("messages ") + messages.Textes().join(u'|');

    // The static site, its pages through html5lib, its slices through GraphicsMagick.
    Generer("mnu_statique", QStringLiteral("index.html"));
    ASSERT_FALSE(HasFatalFailure());
    const QStringList problemes = VerifierSite({QStringLiteral("fichiers"), Export(), QStringLiteral("html")});
    journal << QStringLiteral("html5lib ") + (problemes.isEmpty() ? QStringLiteral("ok") : problemes.join(u' '));
    for (const QString& nom : tranches) {
        QString trouve;
        for (QDirIterator i(Export(), {nom}, QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
            trouve = i.next();
        QProcess gm;
        gm.start(QStringLiteral("gm"), {QStringLiteral("identify"), QStringLiteral("-format"), QStringLiteral("%m %wx%h"),
                                        trouve});
        gm.waitForFinished(30000);
        // "absente" depends on the search alone, so whatever gm printed for an empty path is not
        // used.
        journal << QStringLiteral("tranche ") + nom + u' '
                       + (trouve.isEmpty() ? QStringLiteral("absente") : QString::fromUtf8(gm.readAllStandardOutput()).trimmed());
    }
    FichierTexte::Ecrire(sortie, journal.join(u'\n'));
}
} // namespace

namespace SiteRouvert
{
QStringList Tranches(const QString& fichier)
{
    Connexion con;
    con.Open(QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
             + QStringLiteral(".mdb"));
    // The columns of the first row come joined by "|". Empty ones and "Null" are dropped:
    // "Fond.jpg|Null||Logo.png" gives "fond.jpg" and "logo.png", and no row gives an empty list.
    QStringList noms =
        LignesDe(con, QStringLiteral("select ImageFondSite, ImageFondCateg, ImageFondPages, LogoSite from Site"))
            .value(0)
            .split(u'|', Qt::SkipEmptyParts);
    noms.removeAll(QStringLiteral("Null"));
    for (QString& nom : noms)
        nom = nom.toLower();
    noms.sort();
    return noms;
}

QStringList Attendu(const QStringList& tranches)
{
    QStringList charges;
    // The browser reports no format, so the middle word is left out for the pane: "fond.jpg JPEG
    // 800x600" becomes "fond.jpg 800x600", while the "tranche" line keeps all three.
    for (const QString& tranche : tranches)
        charges << tranche.section(u' ', 0, 0) + u' ' + tranche.section(u' ', 2, 2);
    QStringList lignes{QStringLiteral("volet ") + charges.join(u'|'), QStringLiteral("messages "),
                       QStringLiteral("html5lib ok")};
    for (const QString& tranche : tranches)
        lignes << QStringLiteral("tranche ") + tranche;
    return lignes;
}
} // namespace SiteRouvert
