// A save is one unit: a studio killed at any step of a save, or at a moment of it chosen at
// random, leaves a project that reopens either wholly as it was last saved or wholly as the save
// made it (the rows of Texte, the text bodies of donnees and the project file agree; the rows of
// Image and the pictures they name agree; the rows of every kind of object that keeps files and
// those files agree, and no row names a file left outside the project), with sound databases, its
// folder holding the files of that state alone (nothing left in donnees/temp, no temporary file of
// a write killed before its rename); the opening says when it finished or undid the save. Work left
// unsaved leaves the project as it was last saved, replaced files of every kind included.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/ObjetsTessera.h"
#include "cells/codelibre/WebObjLibre.h"
#include "cells/diaporama/webdiaporama.h"
#include "cells/flash/webFlash.h"
#include "cells/image/CollectionMap.h"
#include "cells/image/WebImage.h"
#include "cells/image/ui/WebImageCtr.h"
#include "cells/news/webnews.h"
#include "cells/tableau/WebTableau.h"
#include "cells/tableauavance/EntreeCellule.h"
#include "cells/tableauavance/WebAdvancedTab.h"
#include "cells/texte/WebTexte.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "metabase/FichiersSaisie.h"
#include "platform/files/FichierTexte.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/project/JournalEnregistrement.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/support/VariableDeTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr int TextesEnregistres = 30;
// How the child ends its save: "0" runs it to its end, a number k kills the studio at the k-th
// step, "hasard" waits for the parent's signal to start and is killed by it.
const char* const VariableArretSauvegarde = "ORVANE_TEST_ARRET_SAUVEGARDE";
const QString EnfantSauvegarde = QStringLiteral("SauvegardeTueeEnfant.ModifieTousLesTextesEtEnregistre");
const QString EnfantImages = QStringLiteral("SauvegardeTueeEnfant.RemplaceLesImagesEtEnregistre");
const QString EnfantObjets = QStringLiteral("SauvegardeTueeEnfant.RemplaceLesFichiersDeChaqueObjetEtEnregistre");

// What the opening says of a save that a studio left unfinished.
const QString SauvegardeTerminee = QStringLiteral("L'enregistrement interrompu du projet a été terminé.");
const QString SauvegardeAnnulee =
    QStringLiteral("L'enregistrement interrompu du projet a été annulé : le projet est tel qu'à son dernier enregistrement.");

// How a saved image gets a new picture in the image editor: a BMP chosen (made the project's PNG
// at once), a PNG chosen then fitted by "Ajuster", a PNG chosen and left for the save to bring in.
// Each saved image shows a red square of 10 pixels, under the name each of these writes.
enum class Remplacement { Bmp, PngAjuste, PngEnAttente };
constexpr Remplacement Remplacements[] = {Remplacement::Bmp, Remplacement::PngAjuste, Remplacement::PngEnAttente};

// A picture by its size and its colour, as the state of a project lists it.
QString Apparence(const QImage& image)
{
    return image.isNull() ? QStringLiteral("absente")
                          : QStringLiteral("%1x%2 %3").arg(image.width()).arg(image.height()).arg(image.pixelColor(0, 0).name());
}

QImage Carre(QSize taille, Qt::GlobalColor couleur)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

const QImage ImageSauvee = Carre({10, 10}, Qt::red);

// The picture that image `numero` shows once the save made it (the fitted PNG is the resize
// dialog's result, not the chosen file).
QImage ImageNouvelle(Remplacement facon)
{
    switch (facon) {
    case Remplacement::Bmp: return Carre({30, 20}, Qt::blue);
    case Remplacement::PngAjuste: return Carre({12, 12}, Qt::green);
    case Remplacement::PngEnAttente: break;
    }
    return Carre({14, 14}, Qt::yellow);
}

// A new picture for saved image `numero`, chosen in the image editor as the user does, the
// image then stored as the object manager's validation stores it. The chosen files are written
// in `sources`, outside donnees.
void RemplacerImage(Connexion* con, ScopedMessageRecorder& messages, int32_t numero, Remplacement facon,
                    const QString& sources)
{
    ASSERT_TRUE(QDir().mkpath(sources));
    WebImage image;
    ASSERT_TRUE(image.Ouvrir(numero, con));
    WebImageCtr controle;
    controle.Initialize(con);
    controle.Ouvrir(&image);
    const bool bmp = facon == Remplacement::Bmp;
    const QString choisie = QStringLiteral("%1/choix%2.%3").arg(sources).arg(numero).arg(bmp ? "bmp" : "png");
    const QImage nouvelle = ImageNouvelle(facon);
    ASSERT_TRUE((facon == Remplacement::PngAjuste ? Carre({40, 40}, Qt::green) : nouvelle).save(choisie, bmp ? "BMP" : "PNG"));
    messages.Chemins << choisie;
    controle.ChercherFichierImage();
    if (facon == Remplacement::PngAjuste) {
        // The resize dialog's answer: the reduced picture beside the picture it reduces.
        controle.ouvrirVignette = [&](const QString& source, Connexion*, int32_t, int32_t, int32_t) {
            const QString reduite = QFileInfo(source).path() + QStringLiteral("/img%1_vi.png").arg(numero);
            return nouvelle.save(reduite, "PNG") ? reduite : QString();
        };
        controle.Ajuster();
    }
    ASSERT_EQ(controle.Valider(), 0);
    image.Enregistrer(true, false);
}

// The rows of a query, their columns joined by "|".
QStringList ValeursDe(Connexion& con, const QString& sql)
{
    QStringList lignes;
    Recordset rs;
    rs.Open(sql, &con);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList champs;
        for (int i = 0; i < rs.FieldCount(); ++i)
            champs << rs.Field(i).toString();
        lignes << champs.join(QLatin1Char('|'));
    }
    return lignes;
}

// A file chosen outside the project, written with those bytes; its path.
QString Source(const QString& sources, const QString& nom, const QByteArray& octets)
{
    const QString chemin = sources + QLatin1Char('/') + nom;
    QDir().mkpath(QFileInfo(chemin).path());
    FichierTexte::EcrireOctets(chemin, octets);
    return chemin;
}

// The files chosen outside the project of `fichier`: beside its folder, out of its state.
QString SourcesDe(const QString& fichier)
{
    return QFileInfo(fichier).path() + QStringLiteral("-sources");
}

// What the project shows for a name stored in its rows: the file of donnees, a picture by its
// size and colour. A row that names a file outside the project (chosen by the user, not yet
// brought in) shows neither state: once the user moves that file, its content is gone.
QString Montre(const QString& donnees, const QString& nomOuChemin)
{
    if (nomOuChemin.contains(QLatin1Char('/')))
        return QStringLiteral("hors du projet : ") + nomOuChemin;
    const QString chemin = donnees + QLatin1Char('/') + nomOuChemin;
    if (nomOuChemin.isEmpty() || !QFileInfo(chemin).isFile())
        return QStringLiteral("absent");
    const QImage image(chemin);
    return image.isNull() ? QString::fromUtf8(FichierTexte::LireOctets(chemin)).trimmed() : Apparence(image);
}

// A kind of object that keeps files in donnees: made as saved, its files then replaced by the
// user's work through the kind's own writers, and what it shows in either state.
struct GenreAvecFichiers {
    const char* nom;
    std::function<void(Connexion*, const QString& sources)> creer;
    std::function<void(Connexion*, ScopedMessageRecorder&, const QString& sources)> remplacer;
    // The files its rows name, by what they hold.
    std::function<QStringList(Connexion&, const QString& donnees)> montre;
    QStringList ancien;
    QStringList nouveau;
};

int32_t Dernier(Connexion* con, const char* colonne, const char* table)
{
    return ValeursDe(*con, QStringLiteral("SELECT max(%1) FROM %2").arg(QLatin1String(colonne), QLatin1String(table)))
        .value(0)
        .toInt();
}

// The designed table of records with a file field, as the designer makes it: its physical name.
QString TableFiches(Connexion* con)
{
    return QStringLiteral("Table%1").arg(Dernier(con, "NumTable", "[Table]"));
}

// A slide picked in the slideshow's editor: a picture outside the project, its file brought in by
// the save.
void AjouterDiapo(webdiaporama& diaporama, const QString& sources, const QString& nom, const QImage& image)
{
    const QString chemin = sources + QLatin1Char('/') + nom;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).path()));
    ASSERT_TRUE(image.save(chemin, "PNG"));
    diaporama.Images.Add(-1, diaporama.numdiaporama, -1).cheminimage = chemin;
}

// The cells of a layout file, a sub-table by its mark alone (its number is the database's).
QString CellulesTableau(const QString& donnees, const QString& nom)
{
    static const QRegularExpression sousTableau(QStringLiteral("<tableau>[0-9]+"));
    const QString montre = Montre(donnees, nom);
    const QStringList lignes = montre.split(QStringLiteral("\r\n"));
    return lignes.size() > 4 ? lignes.mid(4).join(QLatin1Char(' ')).replace(sousTableau, QStringLiteral("<tableau>")) : montre;
}

void AjouterZone(CollectionMap& carte, const QString& lien)
{
    carte.Add(-1, 0, 0, 5, 5, QStringLiteral("Doc"), lien, 255, QStringLiteral("rectangle"), false, false,
              QStringLiteral("FICH"), -1, -1, 2, false);
}

const QList<GenreAvecFichiers>& GenresAvecFichiers()
{
    static const QList<GenreAvecFichiers> genres{
        {"image",
         [](Connexion* con, const QString&) {
             con->Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage, fichierimage, cheminimage, NumLienPage, "
                                         "numLienLigne, autrelien, MustBeExported, LinkWindows) "
                                         "VALUES (1, 'Image', 'img1.png', '', -1, -1, '', True, False)"));
             ImageSauvee.save(FichiersTemporairesObjet::DossierDonnees() + QStringLiteral("/img1.png"), "PNG");
         },
         [](Connexion* con, ScopedMessageRecorder& messages, const QString& sources) {
             RemplacerImage(con, messages, 1, Remplacement::Bmp, sources);
         },
         [](Connexion& con, const QString& donnees) {
             const QStringList champs =
                 ValeursDe(con, QStringLiteral("SELECT fichierimage, cheminimage FROM Image WHERE numimage = 1")).value(0).split(QLatin1Char('|'));
             return QStringList{Montre(donnees, champs.value(1).isEmpty() ? champs.value(0) : champs.value(1))};
         },
         {Apparence(ImageSauvee)},
         {Apparence(ImageNouvelle(Remplacement::Bmp))}},
        // A map: its area's document chosen again under the same name, and a new area given
        // another document of that name.
        {"carte",
         [](Connexion* con, const QString&) {
             con->Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage, fichierimage, cheminimage, NumLienPage, "
                                         "numLienLigne, autrelien, MustBeExported, LinkWindows) "
                                         "VALUES (2, 'Carte', 'img2.png', '', -1, -1, 'map', True, False)"));
             const QString donnees = FichiersTemporairesObjet::DossierDonnees();
             ImageSauvee.save(donnees + QStringLiteral("/img2.png"), "PNG");
             FichierTexte::EcrireOctets(donnees + QStringLiteral("/2_doc.pdf"), "ancien document");
             CollectionMap carte;
             carte.Ouvrir(2, con, QString(), false);
             AjouterZone(carte, QStringLiteral("2_doc.pdf"));
             carte.Enregistrer();
         },
         [](Connexion* con, ScopedMessageRecorder&, const QString& sources) {
             CollectionMap carte;
             carte.Ouvrir(2, con, QString(), false);
             carte.Item(1).LienHREF = Source(sources, QStringLiteral("a/doc.pdf"), "nouveau document a");
             AjouterZone(carte, Source(sources, QStringLiteral("b/doc.pdf"), "nouveau document b"));
             carte.Enregistrer();
         },
         [](Connexion& con, const QString& donnees) {
             QStringList montre;
             for (const QString& lien : ValeursDe(con, QStringLiteral("SELECT LienHREF FROM MapImg WHERE numimage = 2 ORDER BY NumMap")))
                 montre << Montre(donnees, lien);
             return montre;
         },
         {QStringLiteral("ancien document")},
         {QStringLiteral("nouveau document a"), QStringLiteral("nouveau document b")}},
        // A news box: a new file chosen for the link whose file was saved, brought in by the save.
        {"news",
         [](Connexion* con, const QString&) {
             webnews boite;
             const int32_t numero = boite.Initialiser(con);
             con->Execute(QStringLiteral("INSERT INTO Liens (ObjetLien, numobjet, NumLienPage, numLienLigne, autrelien, "
                                         "FileAutreLien, CheminAutreLien, PositionLien, LinkWindows) "
                                         "VALUES ('News', ?, -1, -1, '', '', '', 0, -1)"),
                          {numero});
             const int32_t lien = Dernier(con, "NumLien", "Liens");
             const QString nom = QStringLiteral("%1_tarifs.pdf").arg(lien);
             con->Execute(QStringLiteral("UPDATE Liens SET FileAutreLien = ? WHERE NumLien = ?"), {nom, lien});
             FichierTexte::EcrireOctets(FichiersTemporairesObjet::DossierDonnees() + QLatin1Char('/') + nom, "anciens tarifs");
             boite.Ouvrir(numero, con);
             boite.ListNews().Add(-1, QStringLiteral("Tarifs"), QString(), -1, -1, lien, 1);
             boite.Enregistrer();
         },
         [](Connexion* con, ScopedMessageRecorder&, const QString& sources) {
             con->Execute(QStringLiteral("UPDATE Liens SET CheminAutreLien = ? WHERE ObjetLien = 'News'"),
                          {Source(sources, QStringLiteral("tarifs.pdf"), "nouveaux tarifs")});
         },
         [](Connexion& con, const QString& donnees) {
             const QStringList champs = ValeursDe(con, QStringLiteral("SELECT FileAutreLien, CheminAutreLien FROM Liens "
                                                                     "WHERE ObjetLien = 'News'"))
                                            .value(0)
                                            .split(QLatin1Char('|'));
             return QStringList{Montre(donnees, champs.value(1).isEmpty() ? champs.value(0) : champs.value(1))};
         },
         {QStringLiteral("anciens tarifs")},
         {QStringLiteral("nouveaux tarifs")}},
        {"flash",
         [](Connexion* con, const QString&) {
             webFlash animation;
             const int32_t numero = animation.Initialiser(con);
             animation.Ouvrir(numero, con);
             animation.IdentifFlash = QStringLiteral("fla%1.swf").arg(numero);
             FichierTexte::EcrireOctets(FichiersTemporairesObjet::DossierDonnees() + QLatin1Char('/') + animation.IdentifFlash,
                                        "ancienne animation");
             animation.Enregistrer();
         },
         // Its animation chosen again, and a new Flash object given one.
         [](Connexion* con, ScopedMessageRecorder&, const QString& sources) {
             webFlash animation;
             animation.Ouvrir(Dernier(con, "NumFlash", "Flash"), con);
             animation.ChemFichierFlash = Source(sources, QStringLiteral("anim.swf"), "nouvelle animation");
             animation.Enregistrer();
             webFlash ajoutee;
             ajoutee.Ouvrir(ajoutee.Initialiser(con), con);
             ajoutee.ChemFichierFlash = Source(sources, QStringLiteral("intro.swf"), "animation ajoutée");
             ajoutee.Enregistrer();
         },
         [](Connexion& con, const QString& donnees) {
             QStringList montre;
             for (const QString& ligne :
                  ValeursDe(con, QStringLiteral("SELECT IdentifFlash, ChemFichierFlash FROM Flash ORDER BY NumFlash"))) {
                 const QStringList champs = ligne.split(QLatin1Char('|'));
                 montre << Montre(donnees, champs.value(1).isEmpty() ? champs.value(0) : champs.value(1));
             }
             return montre;
         },
         {QStringLiteral("ancienne animation")},
         {QStringLiteral("nouvelle animation"), QStringLiteral("animation ajoutée")}},
        // Free code: its code and its file replaced, the object validated twice before the save.
        {"code libre",
         [](Connexion* con, const QString& sources) {
             WebObjLibre objet;
             objet.Ouvrir(objet.Initialiser(con), con);
             objet.ListFichiers().Add(QStringLiteral("Logo"), Source(sources, QStringLiteral("ancien/logo.png"), "ancien logo"),
                                      objet.NumRacine(), objet.NumeroNouveauFichier());
             objet.codesrc = QStringLiteral("ancien code");
             objet.Enregistrer();
         },
         [](Connexion* con, ScopedMessageRecorder&, const QString& sources) {
             WebObjLibre objet;
             objet.Ouvrir(Dernier(con, "NumObjLibre", "ObjetLibre"), con);
             objet.codesrc = QStringLiteral("code en cours");
             objet.ListFichiers().Item(1).chemin = Source(sources, QStringLiteral("nouveau/logo.png"), "nouveau logo");
             objet.Enregistrer(true, false);
             objet.codesrc = QStringLiteral("nouveau code");
             objet.Enregistrer(true, false);
         },
         [](Connexion& con, const QString& donnees) {
             QStringList montre{Montre(donnees, ValeursDe(con, QStringLiteral("SELECT NumObjLibre FROM ObjetLibre")).value(0)
                                                    + QStringLiteral(".obj"))};
             for (const QString& nom : ValeursDe(con, QStringLiteral("SELECT CheminFichier FROM Fichiers")))
                 montre << Montre(donnees, nom);
             return montre;
         },
         {QStringLiteral("ancien code"), QStringLiteral("ancien logo")},
         {QStringLiteral("nouveau code"), QStringLiteral("nouveau logo")}},
        {"tableau",
         [](Connexion* con, const QString&) {
             WebTableau tableau;
             tableau.Ouvrir(tableau.Initialiser(con), con);
             tableau.SetTabHtml(QStringLiteral("ancien tableau"));
             tableau.Enregistrer(true, false);
         },
         [](Connexion* con, ScopedMessageRecorder&, const QString&) {
             WebTableau tableau;
             tableau.Ouvrir(Dernier(con, "NumTableau", "Tableau"), con);
             tableau.SetTabHtml(QStringLiteral("tableau en cours"));
             tableau.Enregistrer(true, false);
             tableau.SetTabHtml(QStringLiteral("nouveau tableau"));
             tableau.Enregistrer(true, false);
         },
         [](Connexion& con, const QString& donnees) {
             return QStringList{
                 Montre(donnees, ValeursDe(con, QStringLiteral("SELECT NumTableau FROM Tableau")).value(0) + QStringLiteral(".tab"))};
         },
         {QStringLiteral("ancien tableau")},
         {QStringLiteral("nouveau tableau")}},
        // A slideshow: its slide removed in the editor and another picked, validated.
        {"diaporama",
         [](Connexion* con, const QString& sources) {
             webdiaporama diaporama;
             diaporama.Ouvrir(diaporama.Initialiser(con), con);
             AjouterDiapo(diaporama, sources, QStringLiteral("diapo.png"), ImageSauvee);
             diaporama.Enregistrer(true, false);
         },
         [](Connexion* con, ScopedMessageRecorder&, const QString& sources) {
             webdiaporama diaporama;
             diaporama.Ouvrir(Dernier(con, "NumDiaporama", "Diaporama"), con);
             diaporama.Images.Item(1).supprimer = true;
             AjouterDiapo(diaporama, sources, QStringLiteral("nouvelle/diapo.png"), Carre({16, 16}, Qt::cyan));
             diaporama.Enregistrer(true, false);
         },
         [](Connexion& con, const QString& donnees) {
             QStringList montre;
             for (const QString& ligne : ValeursDe(con, QStringLiteral("SELECT Image.fichierimage, Image.cheminimage FROM "
                                                                      "Imagesdiapo, Image WHERE Imagesdiapo.numimage = "
                                                                      "Image.numimage ORDER BY Imagesdiapo.num"))) {
                 const QStringList champs = ligne.split(QLatin1Char('|'));
                 montre << Montre(donnees, champs.value(1).isEmpty() ? champs.value(0) : champs.value(1));
             }
             return montre;
         },
         {Apparence(ImageSauvee)},
         {Apparence(Carre({16, 16}, Qt::cyan))}},
        // A text's link to a file: another file of the same name chosen for it, brought in by the
        // save under the saved file's name, and a new link to another file.
        {"liens",
         [](Connexion* con, const QString& sources) {
             WebTexte texte;
             texte.Initialiser(con, 0);
             texte.numlien = -1;
             texte.numLienLigne = -1;
             texte.CheminAutreLien = Source(sources, QStringLiteral("ancienne/notice.pdf"), "ancienne notice");
             int32_t lien = -1;
             texte.AjouterLien(lien, QStringLiteral("Texte"));
             texte.ContenuRTF = QStringLiteral("<p><a href=\"ovxlink%1\">Notice</a></p>").arg(lien);
             texte.Enregistrer(true, false);
         },
         [](Connexion* con, ScopedMessageRecorder&, const QString& sources) {
             WebTexte texte;
             texte.Ouvrir(Dernier(con, "NumTexte", "Texte"), con);
             int32_t lien = ValeursDe(*con, QStringLiteral("SELECT NumLien FROM Liens WHERE ObjetLien = 'Texte'")).value(0).toInt();
             texte.numlien = -1;
             texte.numLienLigne = -1;
             texte.autrelien.clear();
             texte.FileAutreLien.clear();
             texte.CheminAutreLien = Source(sources, QStringLiteral("nouvelle/notice.pdf"), "nouvelle notice");
             texte.AjouterLien(lien, QStringLiteral("Texte"));
             int32_t ajoute = -1;
             texte.CheminAutreLien = Source(sources, QStringLiteral("nouvelle/plan.pdf"), "nouveau plan");
             texte.AjouterLien(ajoute, QStringLiteral("Texte"));
             texte.ContenuRTF =
                 QStringLiteral("<p><a href=\"ovxlink%1\">Notice</a> <a href=\"ovxlink%2\">Plan</a></p>").arg(lien).arg(ajoute);
             texte.Enregistrer(true, false);
         },
         [](Connexion& con, const QString& donnees) {
             QStringList montre;
             for (const QString& ligne :
                  ValeursDe(con, QStringLiteral("SELECT FileAutreLien, CheminAutreLien FROM Liens WHERE ObjetLien = 'Texte' "
                                                "ORDER BY NumLien"))) {
                 const QStringList champs = ligne.split(QLatin1Char('|'));
                 montre << Montre(donnees, champs.value(1).isEmpty() ? champs.value(0) : champs.value(1));
             }
             return montre;
         },
         {QStringLiteral("ancienne notice")},
         {QStringLiteral("nouvelle notice"), QStringLiteral("nouveau plan")}},
        // An advanced table: its grid changed and a new sub-table put in a cell, validated twice.
        {"tableau avancé",
         [](Connexion* con, const QString&) {
             WebAdvancedTab tableau;
             tableau.Initialiser(con, false);
             tableau.SetMatrices(1, 1, QStringLiteral("rien,top,left,#######"));
             tableau.Enregistrer(true, false);
         },
         [](Connexion* con, ScopedMessageRecorder&, const QString&) {
             WebAdvancedTab tableau;
             tableau.Ouvrir(Dernier(con, "num", "AdvancedTab"), con, 0, 0);
             const auto sous = std::make_shared<WebAdvancedTab>();
             sous->Initialiser(con, false);
             tableau.InitMatrice(1, 2);
             tableau.SetMatrices(1, 1, QStringLiteral("rien,middle,left,#######"));
             tableau.SetMatrices(1, 2, EntreeCellule::SousTableau(sous->num) + QStringLiteral(",middle,center,#######"));
             tableau.AddsousTab(sous);
             tableau.Enregistrer(true, false);
             tableau.SetMatrices(1, 1, QStringLiteral("rien,bottom,left,#######"));
             tableau.Enregistrer(true, false);
         },
         [](Connexion& con, const QString& donnees) {
             QStringList montre;
             for (const QString& num : ValeursDe(con, QStringLiteral("SELECT num FROM AdvancedTab ORDER BY num")))
                 montre << CellulesTableau(donnees, num + QStringLiteral(".tav"));
             return montre;
         },
         {QStringLiteral("rien,top,left,#######")},
         {QStringLiteral("rien,bottom,left,####### <tableau>,middle,center,#######"),
          QStringLiteral("rien,middle,center,#######")}},
        // A record of a designed table whose file field is given another file of the same name
        // in the record-entry form: the form copies it in beside the saved one.
        {"fiches",
         [](Connexion* con, const QString&) {
             con->Execute(QStringLiteral("INSERT INTO Groupement (NumObjet, CodeGroupement) "
                                         "VALUES ((SELECT min(NumObjet) FROM Objet), 'Catalogue')"));
             con->Execute(QStringLiteral("INSERT INTO [Table] (NumObjet, NumGroupement, CodeTable, CodeTableSQL) VALUES "
                                         "((SELECT min(NumObjet) FROM Objet), (SELECT max(NumGroupement) FROM Groupement), "
                                         "'Documents', 'Documents')"));
             const int32_t table = Dernier(con, "NumTable", "[Table]");
             con->Execute(QStringLiteral("INSERT INTO Champs (NumTable, NumCritere, NumTypeData, Position, VisibleChamp) "
                                         "VALUES (?, -1, 1, -1, 0)"),
                          {table});
             con->Execute(QStringLiteral("INSERT INTO Critere (NumObjet, NumGroupement, CodeCritere, CodeCritereSQL, TypeCritere) "
                                         "VALUES ((SELECT min(NumObjet) FROM Objet), (SELECT max(NumGroupement) FROM "
                                         "Groupement), 'Notice', 'Notice', 9)"));
             con->Execute(QStringLiteral("INSERT INTO Champs (NumTable, NumCritere, NumTypeData, Position, NumDataPres, "
                                         "TailleChamp, CheckChamp, ControleChamp) "
                                         "VALUES (?, (SELECT max(NumCritere) FROM Critere), 9, 0, 0, 25, 2, -1)"),
                          {table});
             con->Execute(QStringLiteral("CREATE TABLE %1 (num integer primary key, numUtilisateur integer default -1, "
                                         "Notice text)")
                              .arg(TableFiches(con)));
             con->Execute(QStringLiteral("INSERT INTO %1 (num, Notice) VALUES (1, 'notice.pdf')").arg(TableFiches(con)));
             FichierTexte::EcrireOctets(FichiersTemporairesObjet::DossierDonnees() + QStringLiteral("/notice.pdf"),
                                        "ancienne fiche");
         },
         [](Connexion* con, ScopedMessageRecorder&, const QString& sources) {
             const QString nom = FichiersSaisie::Copier(Source(sources, QStringLiteral("fiche/notice.pdf"), "nouvelle fiche"),
                                                        FichiersTemporairesObjet::DossierDonnees());
             con->Execute(QStringLiteral("UPDATE %1 SET Notice = ? WHERE num = 1").arg(TableFiches(con)), {nom});
         },
         [](Connexion& con, const QString& donnees) {
             return QStringList{
                 Montre(donnees, ValeursDe(con, QStringLiteral("SELECT Notice FROM %1").arg(TableFiches(&con))).value(0))};
         },
         {QStringLiteral("ancienne fiche")},
         {QStringLiteral("nouvelle fiche")}},
    };
    return genres;
}

QString texteBrutSauvegarde(const char* etat, int numero)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(etat)).arg(numero);
}

QString corpsSauvegarde(const char* etat, int numero)
{
    return QStringLiteral("<p>Texte %1, %2</p>").arg(numero).arg(QString::fromLatin1(etat));
}

// The child: opens the project, changes every text and makes one through the text object (the
// bodies rewritten, their working copies in donnees/temp), then saves. Writes the save's time in
// milliseconds and its steps, one a line, when it lives to its end.
class SauvegardeTueeEnfant : public EnfantDeTest
{
protected:
    // The unsaved work of `f` saved, ended as the variable says.
    void Enregistrer(frmPrincipal& f)
    {
        const QString arret = qEnvironmentVariable(VariableArretSauvegarde);
        QStringList etapes;
        const int tuerA = arret.toInt();
        const auto noter = [&](const QString& etape) {
            etapes << etape;
            if (etapes.size() == tuerA)
                ::kill(::getpid(), SIGKILL);
        };
        FichiersTemporairesObjet::Temoin = [&](const char* etape) { noter(QString::fromUtf8(etape)); };
        // Inside each file write: its temporary file holds the new bytes, its rename is to come.
        FichierTexte::TemoinAvantRenommage = [&](const QString& temporaire) {
            const QString nom = QFileInfo(temporaire).fileName();
            noter(QStringLiteral("avant le renommage sur ") + nom.left(nom.lastIndexOf(QLatin1String(".~"))));
        };
        if (arret == QLatin1String("hasard")) {
            FichierTexte::EcrireOctets(fichier + QStringLiteral(".pret"), "1");
            while (!QFile::exists(fichier + QStringLiteral(".go")))
                QThread::usleep(200);
        }
        QElapsedTimer chrono;
        chrono.start();
        f.Enregistrer_Click();
        const qint64 duree = chrono.elapsed();
        FichiersTemporairesObjet::Temoin = nullptr;
        FichierTexte::TemoinAvantRenommage = nullptr;
        EXPECT_TRUE(f.sauve);
        EXPECT_EQ(messages.Textes(), QStringList());
        FichierTexte::EcrireOctets(sortie, (QString::number(duree) + QLatin1Char('\n') + etapes.join(QLatin1Char('\n'))).toUtf8());
    }

    ScopedMessageRecorder messages;
};

TEST_F(SauvegardeTueeEnfant, ModifieTousLesTextesEtEnregistre)
{
    // The save's pass over the objects opens each text, as in the studio.
    EnregistrerObjetsTessera();
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));
    for (int numero = 1; numero <= TextesEnregistres; ++numero) {
        WebTexte texte;
        texte.Ouvrir(numero, f.con.get());
        ASSERT_EQ(texte.NumTexte, numero);
        texte.ContenuRTF = corpsSauvegarde("nouveau", numero);
        texte.TexteBrut = texteBrutSauvegarde("nouveau", numero);
        texte.Enregistrer(true, false);
    }
    WebTexte cree;
    const int32_t numeroCree = cree.Initialiser(f.con.get(), 0);
    cree.ContenuRTF = corpsSauvegarde("nouveau", numeroCree);
    cree.TexteBrut = texteBrutSauvegarde("nouveau", numeroCree);
    cree.Enregistrer(false, true);
    f.sauve = false;
    Enregistrer(f);
}

// The child of the pictures: opens the project and gives each of its images a new picture, one
// way each, then saves as above.
TEST_F(SauvegardeTueeEnfant, RemplaceLesImagesEtEnregistre)
{
    EnregistrerObjetsTessera();
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));
    for (int32_t numero = 1; numero <= int32_t(std::size(Remplacements)); ++numero)
        RemplacerImage(f.con.get(), messages, numero, Remplacements[numero - 1],
                       QFileInfo(fichier).path() + QStringLiteral("/sources"));
    ASSERT_FALSE(HasFatalFailure());
    f.sauve = false;
    Enregistrer(f);
}

// The child of the objects' files: opens the project and replaces the files of every kind of
// object that keeps some, then saves as above.
TEST_F(SauvegardeTueeEnfant, RemplaceLesFichiersDeChaqueObjetEtEnregistre)
{
    EnregistrerObjetsTessera();
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));
    for (const GenreAvecFichiers& genre : GenresAvecFichiers())
        genre.remplacer(f.con.get(), messages, SourcesDe(fichier));
    ASSERT_FALSE(HasFatalFailure());
    f.sauve = false;
    Enregistrer(f);
}

class SauvegardeTueeTest : public ::testing::Test
{
protected:
    SauvegardeTueeTest()
    {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        variableRuntime.Set(runtime.path());
    }

    static QString BaseDe(const QString& fichier)
    {
        return QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
               + QStringLiteral(".mdb");
    }
    static QString DonneesDe(const QString& fichier) { return QFileInfo(fichier).path() + QStringLiteral("/donnees"); }

    static QStringList LignesSauvegarde(const QString& base, const QString& sql)
    {
        Connexion c;
        c.Open(base);
        return ValeursDe(c, sql);
    }

    // A new project of that name, in the folder "modele"; its project file.
    QString NouveauProjet(QString nom)
    {
        CreationProjet creation;
        EXPECT_TRUE(creation.CreerProjet(nom, projets.filePath(QStringLiteral("modele"))));
        return creation.Terminer();
    }

    // The project as it was last saved: thirty texts, their rows and their bodies.
    QString CreerProjetSauve()
    {
        const QString fichier = NouveauProjet(QStringLiteral("Textes"));
        Connexion con;
        con.Open(BaseDe(fichier));
        for (int numero = 1; numero <= TextesEnregistres; ++numero) {
            con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, TexteBrut, NumLienPage, numLienLigne, "
                                       "MustBeExported) VALUES (?, ?, ?, -1, -1, True)"),
                        {numero, QStringLiteral("Texte %1").arg(numero), texteBrutSauvegarde("ancien", numero)});
            FichierTexte::Ecrire(DonneesDe(fichier) + QStringLiteral("/%1.html").arg(numero),
                                 corpsSauvegarde("ancien", numero) + QStringLiteral("\r\n"));
        }
        return fichier;
    }

    // The project as it was last saved: one image for each way of replacing a picture, each
    // showing the same red square.
    QString CreerProjetImages()
    {
        const QString fichier = NouveauProjet(QStringLiteral("Images"));
        Connexion con;
        con.Open(BaseDe(fichier));
        for (int numero = 1; numero <= int(std::size(Remplacements)); ++numero) {
            const QString image = QStringLiteral("img%1.png").arg(numero);
            con.Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage, fichierimage, cheminimage, NumLienPage, "
                                       "numLienLigne, autrelien, MustBeExported, LinkWindows) "
                                       "VALUES (?, ?, ?, '', -1, -1, '', True, False)"),
                        {numero, QStringLiteral("Image %1").arg(numero), image});
            EXPECT_TRUE(ImageSauvee.save(DonneesDe(fichier) + QLatin1Char('/') + image, "PNG"));
        }
        return fichier;
    }

    // Each image as committed: the picture of donnees it names; one chosen outside that waits
    // for a save to bring it in shows neither state.
    static QStringList EtatImages(const QString& fichier)
    {
        QStringList etat;
        const QStringList lignes = LignesSauvegarde(
            BaseDe(fichier), QStringLiteral("SELECT numimage, fichierimage, cheminimage FROM Image ORDER BY numimage"));
        for (const QString& ligne : lignes) {
            const QStringList champs = ligne.split(QLatin1Char('|'));
            etat << champs.value(0) + QLatin1Char('=')
                        + (champs.value(2).isEmpty() ? Apparence(QImage(DonneesDe(fichier) + QLatin1Char('/') + champs.value(1)))
                                                     : QStringLiteral("hors du projet : ") + champs.value(2));
        }
        return etat;
    }

    static QStringList EtatImagesAttendu(bool remplacees)
    {
        QStringList etat;
        for (int numero = 1; numero <= int(std::size(Remplacements)); ++numero)
            etat << QStringLiteral("%1=").arg(numero)
                        + Apparence(remplacees ? ImageNouvelle(Remplacements[numero - 1]) : ImageSauvee);
        return etat;
    }

    // The fixture's two states and child made those of the pictures, and their project saved.
    QString SauverProjetImages()
    {
        enfantLance = EnfantImages;
        etatDe = &EtatImages;
        ancien = EtatImagesAttendu(false);
        nouveau = EtatImagesAttendu(true);
        const QString modele = CreerProjetImages();
        fichierSauve = FichierSansVerrou(modele);
        EXPECT_EQ(EtatImages(modele), ancien);
        return modele;
    }

    // The project as it was last saved: one object of each kind that keeps files, made in the
    // studio and saved by its save command.
    QString CreerProjetObjets()
    {
        const QString fichier = NouveauProjet(QStringLiteral("Objets"));
        EnregistrerObjetsTessera();
        frmPrincipal f;
        EXPECT_TRUE(f.Form_Load(fichier));
        for (const GenreAvecFichiers& genre : GenresAvecFichiers())
            genre.creer(f.con.get(), SourcesDe(fichier));
        f.sauve = false;
        f.Enregistrer_Click();
        EXPECT_TRUE(f.sauve);
        EXPECT_EQ(messages.Textes(), QStringList());
        return fichier;
    }

    // What each object of the kinds that keep files shows, as committed, kind by kind.
    static QStringList EtatObjets(const QString& fichier)
    {
        Connexion con;
        con.Open(BaseDe(fichier));
        QStringList etat;
        for (const GenreAvecFichiers& genre : GenresAvecFichiers())
            for (const QString& montre : genre.montre(con, DonneesDe(fichier)))
                etat << QString::fromLatin1(genre.nom) + QStringLiteral(": ") + montre;
        return etat;
    }

    static QStringList EtatObjetsAttendu(bool remplaces)
    {
        QStringList etat;
        for (const GenreAvecFichiers& genre : GenresAvecFichiers())
            for (const QString& montre : remplaces ? genre.nouveau : genre.ancien)
                etat << QString::fromLatin1(genre.nom) + QStringLiteral(": ") + montre;
        return etat;
    }

    // The whole project folder: each file by the digest of its bytes (the project file but its
    // lock, which each opening writes), the databases by the rows of all their tables.
    static QStringList Instantane(const QString& fichier)
    {
        const QDir projet(QFileInfo(fichier).path());
        QStringList etat = FichierSansVerrou(fichier);
        QDirIterator entrees(projet.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (entrees.hasNext()) {
            const QString chemin = entrees.next();
            const QString relatif = projet.relativeFilePath(chemin);
            if (chemin == fichier || relatif.startsWith(QLatin1String("Database/")))
                continue;
            etat << relatif + QLatin1Char('=')
                        + QString::fromLatin1(
                            QCryptographicHash::hash(FichierTexte::LireOctets(chemin), QCryptographicHash::Md5).toHex());
        }
        for (const QString& base : QDir(projet.filePath(QStringLiteral("Database"))).entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
            const QString chemin = projet.filePath(QStringLiteral("Database/") + base);
            for (const QString& table : LignesSauvegarde(chemin, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
                for (const QString& ligne : LignesSauvegarde(chemin, QStringLiteral("SELECT * FROM \"%1\"").arg(table)))
                    etat << base + QLatin1Char('/') + table + QLatin1Char('|') + ligne;
        }
        etat.sort();
        return etat;
    }

    // The saved project copied into a folder of its own, to kill a studio in.
    QString Copie(const QString& fichier, const QString& nom)
    {
        const QString source = QFileInfo(fichier).path();
        const QString cible = projets.filePath(nom);
        QDirIterator entrees(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        EXPECT_TRUE(QDir().mkpath(cible));
        while (entrees.hasNext()) {
            const QString chemin = entrees.next();
            const QString copie = cible + chemin.mid(source.size());
            if (entrees.fileInfo().isDir())
                EXPECT_TRUE(QDir().mkpath(copie));
            else
                EXPECT_TRUE(QFile::copy(chemin, copie)) << chemin.toStdString();
        }
        return cible + QLatin1Char('/') + QFileInfo(fichier).fileName();
    }

    // The rows of Texte and the text bodies of donnees, as committed and on disk.
    static QStringList Etat(const QString& fichier)
    {
        QStringList etat = LignesSauvegarde(BaseDe(fichier), QStringLiteral("SELECT NumTexte, TexteBrut FROM Texte ORDER BY NumTexte"));
        const QDir donnees(DonneesDe(fichier));
        for (const QString& nom : donnees.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
            etat << nom + QLatin1Char('=') + FichierTexte::Lire(donnees.filePath(nom));
        return etat;
    }

    static QStringList EtatAttendu(const char* etat, int textes)
    {
        QStringList lignes;
        QStringList corps;
        for (int numero = 1; numero <= textes; ++numero) {
            lignes << QStringLiteral("%1|%2").arg(numero).arg(texteBrutSauvegarde(etat, numero));
            corps << QStringLiteral("%1.html=%2\r\n").arg(numero).arg(corpsSauvegarde(etat, numero));
        }
        corps.sort();
        return lignes + corps;
    }

    // The files of the whole project folder by their paths in it, but the files chosen outside
    // the project that the image editor's work put in "sources": what a reopening leaves, a
    // temporary file included, whatever its name.
    static QStringList Fichiers(const QString& fichier)
    {
        const QDir projet(QFileInfo(fichier).path());
        QStringList fichiers;
        QDirIterator entrees(projet.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (entrees.hasNext()) {
            const QString relatif = projet.relativeFilePath(entrees.next());
            if (!relatif.startsWith(QLatin1String("sources/")))
                fichiers << relatif;
        }
        fichiers.sort();
        return fichiers;
    }

    // The project file but its lock, which each opening writes.
    static QStringList FichierSansVerrou(const QString& fichier)
    {
        QStringList lignes = FichierTexte::LireLignes(fichier);
        if (lignes.size() > 11)
            lignes.removeAt(11);
        return lignes;
    }

    // Runs the child on the project; with "hasard", starts its save and kills it after `delai` ms.
    void Lancer(const QString& fichier, const QString& arret, int delai = 0)
    {
        VariableDeTest variable(VariableArretSauvegarde, arret);
        ProcessusEnfant enfant(enfantLance, fichier, sortie());
        ASSERT_TRUE(enfant.processus.waitForStarted(30000));
        if (arret == QLatin1String("hasard")) {
            ASSERT_TRUE(enfant.Attendre(fichier + QStringLiteral(".pret"))) << enfant.processus.readAll().toStdString();
            FichierTexte::EcrireOctets(fichier + QStringLiteral(".go"), "1");
            QThread::msleep(delai);
            ::kill(pid_t(enfant.processus.processId()), SIGKILL);
        }
        ASSERT_TRUE(enfant.processus.waitForFinished(120000));
        // The run's signals are no part of the project.
        QFile::remove(fichier + QStringLiteral(".pret"));
        QFile::remove(fichier + QStringLiteral(".go"));
        if (arret == QLatin1String("0"))
            EXPECT_EQ(enfant.processus.exitStatus(), QProcess::NormalExit) << enfant.processus.readAll().toStdString();
        else if (arret != QLatin1String("hasard"))
            EXPECT_EQ(enfant.processus.exitStatus(), QProcess::CrashExit) << enfant.processus.readAll().toStdString();
    }

    // After a kill: sound databases, then the project reopened by the studio's opening is in one
    // of the two states, whole, and says so when it found a save under way (kept in `dit`).
    // Returns the state found.
    QStringList Rouvrir(const QString& fichier)
    {
        const QString vezuzIde = QFileInfo(fichier).path() + QStringLiteral("/Database/VezuzIde.mdb");
        for (const QString& base : {BaseDe(fichier), vezuzIde})
            EXPECT_EQ(LignesSauvegarde(base, QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
        messages.Effacer();
        frmPrincipal f;
        EXPECT_TRUE(f.Form_Load(fichier));
        dit = messages.Textes();
        const QStringList etat = etatDe(fichier);
        EXPECT_TRUE(etat == ancien || etat == nouveau) << etat.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(dit.isEmpty() || dit == QStringList{etat == nouveau ? SauvegardeTerminee : SauvegardeAnnulee})
            << dit.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(QDir(DonneesDe(fichier) + QStringLiteral("/temp")).entryList(QDir::Files | QDir::Hidden), QStringList());
        EXPECT_EQ(QDir(QFileInfo(fichier).path() + QStringLiteral("/Database"))
                      .entryList({QStringLiteral("*.jnl"), QStringLiteral("*-journal")}, QDir::Files | QDir::Hidden),
                  QStringList());
        EXPECT_EQ(FichierSansVerrou(fichier), fichierSauve);
        return etat;
    }

    // The saved project `modele` saved by a child run to its end, then killed at each step of the
    // save (inside each file write among them, between its temporary write and its rename) and at
    // `essaisAuHasard` moments drawn at random: each copy reopens in one state, whole, its folder
    // holding the files of that state and no other, a temporary file of any write none of them.
    // Killed at a step, it reopens as last saved until the commit and as saved from it, and the
    // opening says it undid or finished the save from the save's journal until its removal.
    void TuerPendantLesSauvegardes(const QString& modele, int essaisAuHasard)
    {
        // The files of the last save, as a reopening of it leaves them.
        const QString sauve = Copie(modele, QStringLiteral("sauve"));
        EXPECT_EQ(Rouvrir(sauve), ancien);
        const QStringList fichiersAnciens = Fichiers(sauve);

        // A save run to its end: the new state, its files, the save's steps and its time.
        const QString complet = Copie(modele, QStringLiteral("complet"));
        Lancer(complet, QStringLiteral("0"));
        const QStringList rapport = QString::fromUtf8(FichierTexte::LireOctets(sortie())).split(QLatin1Char('\n'));
        ASSERT_GT(rapport.size(), 1);
        const int duree = rapport.first().toInt();
        const QStringList etapes = rapport.mid(1);
        EXPECT_EQ(Rouvrir(complet), nouveau);
        EXPECT_EQ(dit, QStringList());
        const QStringList fichiersNouveaux = Fichiers(complet);
        ASSERT_TRUE(std::any_of(etapes.cbegin(), etapes.cend(),
                                [](const QString& etape) { return etape.startsWith(QLatin1String("avant le renommage sur ")); }))
            << etapes.join(QLatin1Char('\n')).toStdString();
        const auto fichiersDe = [&](const QStringList& etat) { return etat == nouveau ? fichiersNouveaux : fichiersAnciens; };

        const qsizetype journal = etapes.indexOf(QStringLiteral("journal écrit"));
        const qsizetype validee = etapes.indexOf(QStringLiteral("validée"));
        const qsizetype retire = etapes.indexOf(QStringLiteral("journal retiré"));
        ASSERT_TRUE(0 <= journal && journal < validee && validee < retire) << etapes.join(QLatin1Char('\n')).toStdString();
        for (qsizetype i = 0; i < etapes.size(); ++i) {
            const int k = int(i) + 1;
            SCOPED_TRACE(QStringLiteral("tué à l'étape %1 (%2)").arg(k).arg(etapes[i]).toStdString());
            const QString fichier = Copie(modele, QStringLiteral("etape%1").arg(k));
            Lancer(fichier, QString::number(k));
            const bool commise = i >= validee;
            EXPECT_EQ(Rouvrir(fichier), commise ? nouveau : ancien);
            EXPECT_EQ(Fichiers(fichier), commise ? fichiersNouveaux : fichiersAnciens);
            EXPECT_EQ(dit, i < journal || i >= retire ? QStringList()
                                                       : QStringList{commise ? SauvegardeTerminee : SauvegardeAnnulee});
            // Each copy done with goes, so that the folder stays small.
            QDir(QFileInfo(fichier).path()).removeRecursively();
            QDir(SourcesDe(fichier)).removeRecursively();
        }

        // Killed at moments drawn at random within the save's time.
        for (int essai = 0; essai < essaisAuHasard; ++essai) {
            const int delai = QRandomGenerator::global()->bounded(duree + 1);
            SCOPED_TRACE(QStringLiteral("tué après %1 ms").arg(delai).toStdString());
            const QString fichier = Copie(modele, QStringLiteral("hasard%1").arg(essai));
            Lancer(fichier, QStringLiteral("hasard"), delai);
            EXPECT_EQ(Fichiers(fichier), fichiersDe(Rouvrir(fichier)));
        }
    }

    QString sortie() const { return projets.filePath(QStringLiteral("sortie.txt")); }

    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir runtime;
    VariableDeTest variableRuntime{"XDG_RUNTIME_DIR"};
    QTemporaryDir projets;
    ScopedMessageRecorder messages;
    // The child run, how a project's state is read and the two states it may reopen in.
    QString enfantLance = EnfantSauvegarde;
    std::function<QStringList(const QString&)> etatDe = &Etat;
    QStringList ancien = EtatAttendu("ancien", TextesEnregistres);
    QStringList nouveau = EtatAttendu("nouveau", TextesEnregistres + 1);
    QStringList fichierSauve;
    // What the last reopening said.
    QStringList dit;
};

TEST_F(SauvegardeTueeTest, AStudioKilledWhileSavingReopensWithTheLastSaveOrTheNewOneWhole)
{
    const QString modele = CreerProjetSauve();
    fichierSauve = FichierSansVerrou(modele);
    ASSERT_EQ(Etat(modele), ancien);
    TuerPendantLesSauvegardes(modele, 4);
}

// Pictures replaced in the image editor: each save killed reopens with every image showing its
// saved picture or every image showing its new one, never a row naming a file that is gone.
TEST_F(SauvegardeTueeTest, AStudioKilledWhileSavingReplacedPicturesReopensWithThemAllOldOrAllNew)
{
    const QString modele = SauverProjetImages();
    ASSERT_FALSE(HasFailure());
    TuerPendantLesSauvegardes(modele, 2);
}

// A new picture chosen for a saved image, a BMP or a PNG fitted by "Ajuster", both written under
// the saved picture's name at once; the work left unsaved ("Non" to the question at the close):
// the project reopens with the saved picture, under its name.
TEST_F(SauvegardeTueeTest, APictureReplacedInWorkLeftUnsavedComesBackAsSaved)
{
    const QString modele = SauverProjetImages();
    ASSERT_FALSE(HasFailure());
    EnregistrerObjetsTessera();
    for (const Remplacement facon : {Remplacement::Bmp, Remplacement::PngAjuste}) {
        SCOPED_TRACE(int(facon));
        const QString fichier = Copie(modele, QStringLiteral("ferme%1").arg(int(facon)));
        const int32_t numero = int32_t(facon) + 1;
        {
            frmPrincipal f;
            ASSERT_TRUE(f.Form_Load(fichier));
            RemplacerImage(f.con.get(), messages, numero, facon, QFileInfo(fichier).path() + QStringLiteral("/sources"));
            ASSERT_FALSE(HasFatalFailure());
            const QString image = DonneesDe(fichier) + QStringLiteral("/img%1.png").arg(numero);
            ASSERT_EQ(Apparence(QImage(image)), Apparence(ImageNouvelle(facon)));
            f.sauve = false;
            messages.Effacer();
            messages.Reponses << vbNo;
            f.close();
            EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Voulez-vous enregistrer le projet ?")});
        }
        EXPECT_EQ(Rouvrir(fichier), ancien);
    }
}

// Every kind of object that keeps files has them replaced by the user's work, which is then left
// unsaved ("Non" to the question at the close): the project reopens as it was last saved, its
// whole folder the same byte for byte.
TEST_F(SauvegardeTueeTest, WorkLeftUnsavedOnTheFilesOfEveryKindLeavesTheProjectFolderAsSaved)
{
    const QString modele = CreerProjetObjets();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(EtatObjets(modele), EtatObjetsAttendu(false));
    const QString fichier = Copie(modele, QStringLiteral("ferme"));
    {
        // An opening and its close, as the reopening below makes them.
        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(fichier));
    }
    const QStringList avant = Instantane(fichier);
    {
        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(fichier));
        for (const GenreAvecFichiers& genre : GenresAvecFichiers()) {
            SCOPED_TRACE(genre.nom);
            genre.remplacer(f.con.get(), messages, SourcesDe(fichier));
            ASSERT_FALSE(HasFatalFailure());
        }
        f.sauve = false;
        messages.Effacer();
        messages.Reponses << vbNo;
        f.close();
        EXPECT_EQ(messages.Textes(), QStringList{QStringLiteral("Voulez-vous enregistrer le projet ?")});
    }
    {
        frmPrincipal f;
        ASSERT_TRUE(f.Form_Load(fichier));
    }
    EXPECT_EQ(Instantane(fichier), avant);
    EXPECT_EQ(EtatObjets(fichier), EtatObjetsAttendu(false));
}

// The same work saved, the studio killed at each step of the save and at moments drawn at random:
// every kind reopens with all its files as last saved or all as the save made them, none missing.
TEST_F(SauvegardeTueeTest, AStudioKilledWhileSavingTheFilesOfEveryKindReopensWithThemAllOldOrAllNew)
{
    const QString modele = CreerProjetObjets();
    ASSERT_FALSE(HasFailure());
    enfantLance = EnfantObjets;
    etatDe = &EtatObjets;
    ancien = EtatObjetsAttendu(false);
    nouveau = EtatObjetsAttendu(true);
    fichierSauve = FichierSansVerrou(modele);
    ASSERT_EQ(EtatObjets(modele), ancien);
    TuerPendantLesSauvegardes(modele, 2);
}

} // namespace
