// The form objects as a new user adds them on the real display: "&Ajouter" puts a hit counter, a
// search box and an e-mail form each on a new line of the home page; each is edited in the object
// manager through its editor, previewed there and validated; the project is saved and another
// process reads the three rows back; the site generated in each mode shows the e-mail form, and
// the dynamic one also the counter with its pictures and the search box with its results page.
#include "cells/compteur/ui/ControleCompteurEditeur.h"
#include "cells/compteur/ui/WebCompteurCtr.h"
#include "cells/formulaire/ui/ControleEmailEditeur.h"
#include "cells/formulaire/ui/WebEmailCtr.h"
#include "cells/recherche/ui/ControleRechercheEditeur.h"
#include "cells/recherche/ui/WebRechercheCtr.h"
#include "cells/ui/frmTessera.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/LignesDe.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

namespace
{
const QString EnfantFormulaires = QStringLiteral("FormulairesNouveauxEnfant.EcritLesFormulairesEnregistres");

// The kinds' places in the insert dialog.
constexpr int GenreRecherche = 3, GenreCompteur = 4, GenreFormulaire = 6;

// The other process: the saved project opened again, the three objects' rows written out.
class FormulairesNouveauxEnfant : public EnfantDeTest
{
};

TEST_F(FormulairesNouveauxEnfant, EcritLesFormulairesEnregistres)
{
    Connexion con;
    con.Open(QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
             + QStringLiteral(".mdb"));
    FichierTexte::Ecrire(
        sortie, (LignesDe(con, QStringLiteral("select NomCompteur, TypeCompteur, NbDigits from Compteur"))
                 + LignesDe(con, QStringLiteral("select nomrecherche, OptDescripttxt from Recherche"))
                 + LignesDe(con, QStringLiteral("select NomEmail, DestinataireEmail from EMAIL"))
                 + LignesDe(con, QString::fromUtf8("select LibelléChamp, ChampRequis from EMAIL_Champ")))
                    .join(QLatin1Char('\n')));
}

class FormulairesNouveauxTest : public StudioReelTest
{
};

TEST_F(FormulairesNouveauxTest, ACounterASearchBoxAndAMailFormAreAddedEditedSavedPreviewedAndGenerated)
{
    const QString fichier = CreerProjet(QStringLiteral("Boulangerie Martin"));
    Ouvrir(fichier);
    frmPrincipal& f = Fenetre();
    QStringList problemes;
    struct {
        QString compteur, recherche, formulaire;
    } apercu;

    // The counter: named, the second picture set chosen with the mouse.
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    Ajouter(GenreCompteur, [&](frmTessera& t) {
        WebCompteurCtr* c = Editeur<ControleCompteurEditeur>(t, problemes);
        if (!c)
            return;
        if (!Taper(c->NomCompteur, QStringLiteral("Visites")))
            problemes << QStringLiteral("counter name not typed");
        if (c->ListeCompteurs->count() < 2) {
            problemes << QStringLiteral("fewer than two picture sets");
        } else {
            QListWidgetItem* jeu = c->ListeCompteurs->item(1);
            EcranReel::CliquerElement(c->ListeCompteurs, jeu);
            if (!EcranReel::Attendre([&] { return c->ListeCompteurs->currentItem() == jeu; }))
                problemes << QStringLiteral("picture set not chosen");
        }
        Etape(QStringLiteral("compteur"));
        apercu.compteur = ApercuGestionnaire(t, QStringLiteral("compteur"),
                                 QStringLiteral("(function() { var i = Array.from(document.images);"
                                                " if (!i.length || i.some(function(x) { return !x.complete; })) return '';"
                                                " return i.filter(function(x) { return x.naturalWidth > 0; }).length + ''; })()"),
                                 problemes);
        ValiderGestionnaire(t, problemes);
    });

    // The search box: named, its first option ticked.
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    Ajouter(GenreRecherche, [&](frmTessera& t) {
        WebRechercheCtr* r = Editeur<ControleRechercheEditeur>(t, problemes);
        if (!r)
            return;
        if (!Taper(r->nomrecherche, QStringLiteral("Chercher")))
            problemes << QStringLiteral("search box name not typed");
        // Every content searched out of the box.
        for (QCheckBox* option : r->optrech)
            if (!option->isChecked())
                problemes << QStringLiteral("search option not ticked: ") + option->text();
        Etape(QStringLiteral("recherche"));
        apercu.recherche = ApercuGestionnaire(t, QStringLiteral("recherche"),
                                  QStringLiteral("Array.from(document.querySelectorAll('input')).map(function(i) {"
                                                 " return i.type + ':' + i.value; }).join(',')"),
                                  problemes);
        ValiderGestionnaire(t, problemes);
    });

    // The e-mail form: named, its recipient typed, one required field added and labelled.
    AjouterLigne();
    ASSERT_FALSE(HasFatalFailure());
    Ajouter(GenreFormulaire, [&](frmTessera& t) {
        WebEmailCtr* e = Editeur<ControleEmailEditeur>(t, problemes);
        if (!e)
            return;
        if (!Taper(e->TextNom, QStringLiteral("Contact")))
            problemes << QStringLiteral("form name not typed");
        if (!Taper(e->TextEmail, QStringLiteral("contact@boulangerie.example")))
            problemes << QStringLiteral("recipient not typed");
        EcranReel::CliquerSouris(e->cmdNouveau);
        if (!EcranReel::Attendre([&] { return e->GrilleChamps->topLevelItemCount() == 1 && e->TextLibelle->isEnabled(); },
                                 5000))
            problemes << QStringLiteral("no field added");
        if (!Taper(e->TextLibelle, QStringLiteral("Nom")))
            problemes << QStringLiteral("field label not typed");
        EcranReel::CliquerSouris(e->champreq, QPoint(6, e->champreq->height() / 2));
        if (!EcranReel::Attendre([&] { return e->champreq->isChecked(); }))
            problemes << QStringLiteral("field not made required");
        Etape(QStringLiteral("formulaire"));
        apercu.formulaire = ApercuGestionnaire(t, QStringLiteral("formulaire"),
                                   QStringLiteral("document.querySelector('form [name=\"Nom\"]') ? 'Nom' : ''"), problemes);
        ValiderGestionnaire(t, problemes);
    });
    EXPECT_EQ(problemes, QStringList());
    EXPECT_EQ(apercu.compteur, QStringLiteral("5"));
    // The button says what it does.
    EXPECT_EQ(apercu.recherche, QStringLiteral("text:,submit:Rechercher"));
    EXPECT_EQ(apercu.formulaire, QStringLiteral("Nom"));
    EXPECT_EQ(messages.Textes(), QStringList());
    EXPECT_EQ(LignesDe(*f.con, QStringLiteral("select TypeObjetCase from [Case] where TypeObjetCase in "
                                              "('Compteur', 'Recherche', 'Email') order by TypeObjetCase")),
              (QStringList{"Compteur", "Email", "Recherche"}));

    // Saved from the keyboard; another process reads the rows.
    ASSERT_TRUE(EcranReel::AttendreActive(&f));
    EcranReel::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    ASSERT_TRUE(EcranReel::Attendre([&] { return f.sauve; })) << qPrintable(messages.Textes().join(u'|'));
    const QString sortie = maison.filePath(QStringLiteral("formulaires.txt"));
    ProcessusEnfant enfant(EnfantFormulaires, fichier, sortie);
    ASSERT_TRUE(enfant.Attendre(sortie)) << qPrintable(QString::fromUtf8(enfant.processus.readAll()));
    enfant.processus.waitForFinished(30000);
    EXPECT_EQ(FichierTexte::Lire(sortie).split(u'\n'),
              (QStringList{"Visites|Lcd|5", "Chercher|1", "Contact|contact@boulangerie.example", "Nom|True"}));

    // Each mode shows the form; only the dynamic one counts visits and searches.
    ServirDansChaqueMode([&](const QString& adresse, const QString& accueil) {
        EXPECT_EQ(VerifierSite({QStringLiteral("http"), adresse, accueil}), QStringList());
        ClientHttpDeTest visiteur;
        const QString page = visiteur.Lire(adresse + accueil).Texte();
        EXPECT_TRUE(page.contains(QStringLiteral("name=\"Nom\""))) << qPrintable(page.left(3000));
        const bool dynamique = accueil.endsWith(QLatin1String(".php"));
        EXPECT_EQ(page.contains(QStringLiteral("MotsCles")), dynamique);
        EXPECT_EQ(page.contains(QStringLiteral("img/compteur/lcd/")), dynamique);
        EXPECT_TRUE(QFileInfo::exists(Export() + QStringLiteral("/include/envoimail.php")));
        if (dynamique) {
            EXPECT_TRUE(QFileInfo::exists(Export() + QStringLiteral("/pages/rech0.php")));
            EXPECT_TRUE(QFileInfo::exists(Export() + QStringLiteral("/img/compteur/lcd/0.gif")));
        }
    });
}
} // namespace
