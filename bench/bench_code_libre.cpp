// The cost of the free code's page work. Export: an object with 200 attached files spread over
// a root and two sub-folders, exported into a site (markers replaced, files published), against
// a plain copy of the same 200 files. Goal: at most 1.5 times slower. Verification: the editor's
// view of a 300 KB page (laid out by the HTML formatter, then written into the view with the
// tags' colours, in one pass) against the same formatter's text put uncoloured into a view of the
// same size: what colouring the tags costs. Goal: at most 2 times slower. Each ratio is taken in
// turns (MesureEnTours), the export by the wall clock (both sides wait for the disk), the views by
// processor time; prints each measure and whether its goal is met; exits 0 when every goal is, 1
// when one is missed.
#include "bench/EnvironnementBench.h"
#include "bench/MesureEnTours.h"
#include "bench/Objectifs.h"
#include "bench/ProjetBench.h"
#include "cells/codelibre/WebObjLibre.h"
#include "cells/codelibre/ui/WebObjetLibre.h"
#include "platform/db/Connexion.h"
#include "platform/files/EcritureDifferee.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QTextEdit>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int NombreFichiers = 200;

struct Mesure {
    const char* nom;
    MesureEnTours::Resultat resultat;
    double but = 0;
};

// A saved object whose code uses each of its attached files twice; its number.
int32_t objetAvecFichiers(Connexion& con, const QString& sources)
{
    WebObjLibre objet;
    const int32_t n = objet.Initialiser(&con);
    objet.Ouvrir(n, &con);
    const QString images = objet.ListRep().NouveauNumero(n);
    objet.ListRep().Add(images, QStringLiteral("Images"), objet.NumRacine(), n);
    const QString petites = objet.ListRep().NouveauNumero(n);
    objet.ListRep().Add(petites, QStringLiteral("Petites"), images, n);
    const QString dossiers[] = {objet.NumRacine(), images, petites};
    QString code;
    for (int i = 0; i < NombreFichiers; ++i) {
        const QString chemin = QDir(sources).filePath(QStringLiteral("Fichier%1.png").arg(i, 3, 10, QLatin1Char('0')));
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(4096 + i, char('a' + i % 26)));
        f.close();
        const Fichiers& ajoute = objet.ListFichiers().Add(QStringLiteral("F%1").arg(i), chemin, dossiers[i % 3],
                                                          objet.NumeroNouveauFichier());
        code += QStringLiteral("<p><img src=\"%1\"> <a href=\"%1\">%2</a></p>\n").arg(ajoute.Marqueur()).arg(i);
    }
    objet.codesrc = code;
    objet.Enregistrer();
    return n;
}

Mesure mesurerExport(Connexion& con, const QString& projet, const QString& site)
{
    QTemporaryDir sources;
    QTemporaryDir copies;
    const int32_t n = objetAvecFichiers(con, sources.path());
    const QString objets = QDir(site).filePath(QStringLiteral("objets"));
    qint64 taille = 0;
    // As the generation runs: the cell opens the object and exports it; what is written reaches
    // the disk at the end.
    const auto exporter = [&] {
        EcritureDifferee ecriture(site);
        WebObjLibre objet;
        objet.Ouvrir(n, &con);
        taille = objet.Exporter().size();
        ecriture.Terminer();
    };
    const QStringList stockes = QDir(QDir(projet).filePath(QStringLiteral("donnees")))
                                    .entryList(QStringList{QStringLiteral("obj*_*")}, QDir::Files);
    const auto copier = [&] {
        EcritureDifferee ecriture(copies.path());
        for (const QString& nom : stockes)
            FichierTexte::CopierSur(QDir(projet).filePath(QStringLiteral("donnees/") + nom), copies.filePath(nom.toLower()));
        ecriture.Terminer();
    };
    const auto viderCopies = [&] {
        QDir(copies.path()).removeRecursively();
        QDir().mkpath(copies.path());
    };
    // Both end by bringing what they wrote to the disk, most of their time: timed by the wall clock.
    const Mesure m{"export of 200 attached files",
                   MesureEnTours::Comparer({exporter, {}, [&] { QDir(objets).removeRecursively(); }},
                                           {copier, {}, viderCopies}, {.horloge = MesureEnTours::Horloge::Murale}),
                   1.5};
    std::printf("%d files: a code of %lld characters\n", int(stockes.size()), static_cast<long long>(taille));
    return m;
}

// A page of the kind users paste: tables of linked pictures and formatted text, with comments.
QString PageVerifiee()
{
    constexpr qsizetype Taille = 300 * 1024;
    QString page = QStringLiteral("<html><head><title>Essai</title><meta charset=\"utf-8\">"
                                  "<style>td { padding: 2px; }</style></head><body>\r\n");
    for (int i = 1; page.size() < Taille; ++i)
        page += QStringLiteral("<!-- bloc %1 -->\r\n<table border=\"0\" width=\"100%\"><tr>\r\n"
                               "\t<td class=\"c%1\"><a href=\"page%1.html\"><img src=\"<fi%1>\" alt=\"image %1\"></a></td>\r\n"
                               "\t<td><font color=\"#336699\"><b>Titre %1</b></font><br><i>texte</i> et "
                               "<strong>suite</strong> &amp; fin</td>\r\n</tr></table>\r\n<div><p>Paragraphe %1"
                               "</p><hr></div>\r\n")
                    .arg(i);
    return page + QStringLiteral("</body></html>\r\n");
}

Mesure mesurerVerification()
{
    const QString page = PageVerifiee();
    WebObjetLibre editeur;
    editeur.resize(800, 600);
    editeur.show();
    editeur.codertf->setPlainText(page);
    QTextEdit simple;
    simple.setReadOnly(true);
    simple.resize(editeur.codeverif->size());
    simple.show();
    const auto colorer = [&] {
        editeur.ConstruireVerification();
        QApplication::processEvents();
    };
    const auto afficher = [&] {
        simple.setPlainText(WebUtils().FormateHTML(page));
        QApplication::processEvents();
    };
    // The editor's embedded browser works in threads of its own: the views' thread's processor time.
    const Mesure m{"verification view of a 300 KB page",
                   MesureEnTours::Comparer({colorer}, {afficher}, {.horloge = MesureEnTours::Horloge::Fil}), 2.0};
    std::printf("%lld characters verified\n", static_cast<long long>(page.size()));
    return m;
}

} // namespace

int main(int argc, char* argv[])
{
    EnvironnementBench::Installer(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication programme(argc, argv);
    QTemporaryDir projet;
    QTemporaryDir site;
    ProjetBench::DossierProjet(projet.path());
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), site.path());
    Connexion con;
    ProjetBench::CreerEtOuvrir(con, projet.path());

    QList<Mesure> mesures;
    mesures << mesurerExport(con, projet.path(), site.path());
    mesures << mesurerVerification();

    Objectifs objectifs;
    for (const Mesure& m : mesures) {
        MesureEnTours::Afficher(m.nom, m.resultat);
        objectifs.AuPlus(m.nom, m.resultat.rapport, m.but);
    }
    return objectifs.CodeDeSortie();
}
