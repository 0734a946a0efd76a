// The sitemap editor on a project made by the creation code: what opening shows (and never
// writes), the options and the indent, the colours through the picker and their check boxes, the
// link styles through the library, Valider with namesakes; the editor hosted by the object
// manager, whose save writes the row; its layout.
#include "cells/ObjetsTessera.h"
#include "cells/plansite/ui/ControlePlanSiteEditeur.h"
#include "cells/plansite/ui/WebPlanSiteCtr.h"
#include "cells/ui/RegistreControles.h"
#include "cells/ui/frmTessera.h"
#include "style/BibliothequeStyles.h"
#include "style/CollectionStyle.h"
#include "tests/cells/plansite/ProjetPlanSite.h"
#include "tests/cells/ui/GestionnaireDeTest.h"
#include "tests/usage/AuditDisposition.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The style library of the tests: each opening takes the next scripted choice (-1, a cancel,
// when none) and records whether link styles were asked.
class BibliothequeDeTest : public BibliothequeStyles
{
public:
    // Stands in for the modal choice: the caller reads the outcome from collection.numstyle, so
    // writing that field plays the user's part. IsLink is recorded before the answer is given.
    void Ouvrir(CollectionStyle& collection) override
    {
        liens << collection.IsLink;
        collection.numstyle = int16_t(choix.isEmpty() ? -1 : choix.takeFirst());
    }
    // Consumed from the front, one entry per opening. With {40, 41}, the first opening answers 40,
    // the second 41 and a third -1.
    QList<int> choix;
    QList<bool> liens;
};

// Fixture with one editor per test and the sitemaps opened in it. A test creates a row with
// plan(), passes its number to ouvrir(), then acts on the widgets and reads the result back
// through objet().
class EditeurPlanSite : public ProjetPlanSite
{
protected:
    // The sitemap loaded as the object manager loads it and opened in the editor, kept from
    // one opening to the next as the window keeps it.
    WebPlanSiteCtr& ouvrir(int32_t numero)
    {
        // Each opening gets a new object and the earlier ones stay alive, because the editor still
        // holds the previous sitemap until its next Ouvrir. Holding them by unique_ptr keeps their
        // addresses stable when the vector grows.
        objets.push_back(std::make_unique<webplansite>());
        objets.back()->Ouvrir(numero, &con());
        editeur.Initialize(&con());
        editeur.Ouvrir(objets.back().get());
        return editeur;
    }
    // The sitemap of the latest opening. It needs at least one call to ouvrir() first, since
    // back() on an empty vector is undefined.
    webplansite& objet() { return *objets.back(); }

    // What the editor shows of the indent and the colours.
    static QString etat(const WebPlanSiteCtr& e)
    {
        const auto coche = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("x") : QStringLiteral("-"); };
        const auto actif = [](const QWidget* w) { return w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"); };
        // The chained arg() calls fill the lowest remaining markers, so their order must follow
        // the numbering: %1 and %2, then %3, then %4 to %10. The first "pages" is the option box,
        // the last one the page colour.
        return QStringLiteral("pages %1 décalage %2 curseur %3 %4 valeur %5 %6 | rubriques %7 %8 | pages %9 %10")
            .arg(coche(e.optplansite[0]), coche(e.optplansite[1]))
            .arg(e.Pourcentage->value())
            .arg(actif(e.Pourcentage), e.ValPourcent->text(), actif(e.ValPourcent), coche(e.CheckCouleurRubrique),
                 e.TextCouleurFondRub->text(), coche(e.CheckCouleurPage), e.TextCouleurFondPage->text());
    }

    // Declared before the editor so that it is destroyed after it: members go in reverse order,
    // and the editor holds a pointer to the last sitemap.
    std::vector<std::unique_ptr<webplansite>> objets;
    WebPlanSiteCtr editeur;
};

TEST_F(EditeurPlanSite, OpeningShowsTheSitemapAndWritesNothing)
{
    // Colours are stored with red in the low byte but shown as #RRGGBB, so 0x0000FF reads #FF0000
    // and 0x336699 reads #996633. -1 means no colour: an unticked box over white.
    struct Cas {
        const char* nom;
        std::function<void(webplansite&)> regler;
        QString attendu;
    } cas[] = {
        {"shifted, two colours",
         [](webplansite& p) {
             p.DecalPourcent = 30;
             p.couleurRubrique = 0x0000FF;
             p.couleurPage = 0x336699;
         },
         "pages x décalage x curseur 30 on valeur 30 on | rubriques x #FF0000 | pages x #996633"},
        // Whatever the previous sitemap showed.
        {"not shifted, no colour",
         [](webplansite& p) {
             // The stored indent of 40 is shown as 0 and disabled because the shift is off. The
             // same editor showed 30 and two colours in the case before, so leftovers would appear
             // here.
             p.optPages = false;
             p.optDecal = false;
             p.DecalPourcent = 40;
             p.couleurRubrique = -1;
             p.couleurPage = -1;
         },
         "pages - décalage - curseur 0 off valeur 0 off | rubriques - #FFFFFF | pages - #FFFFFF"},
        {"black categories",
         [](webplansite& p) {
             // 0 is black, a real colour, and must not be taken for the absent colour -1.
             p.couleurRubrique = 0;
             p.couleurPage = -1;
         },
         "pages x décalage x curseur 0 on valeur 0 on | rubriques x #000000 | pages - #FFFFFF"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        WebPlanSiteCtr& e = ouvrir(plan(c.regler));
        EXPECT_EQ(etat(e), c.attendu);
        // Checked after the display has been filled: setting the widgets, such as a slider at 0
        // for a stored 40, must not flow back into the object.
        EXPECT_TRUE(objet().VerifModif());
        EXPECT_EQ(e.nomPlansite->text(), "Nouveau");
    }
    // Ticking the colour boxes while a sitemap is loaded must not open the picker, as a user's
    // click does.
    EXPECT_TRUE(messages.Demandes.isEmpty());
}

TEST_F(EditeurPlanSite, OptionsAndTheIndentGoIntoTheSitemap)
{
    WebPlanSiteCtr& e = ouvrir(plan([](webplansite& p) { p.DecalPourcent = 30; }));
    // click() toggles the box and emits clicked as a user would, which setChecked() does not. Two
    // clicks return to the starting state.
    e.optplansite[0]->click();
    EXPECT_FALSE(objet().optPages);
    e.optplansite[0]->click();
    EXPECT_TRUE(objet().optPages);

    e.Pourcentage->setValue(70);
    EXPECT_EQ(objet().DecalPourcent, 70);
    EXPECT_EQ(e.ValPourcent->text(), "70");

    // Clearing the shift sets the indent to 0; ticking it again shows 0, enabled.
    e.optplansite[1]->click();
    EXPECT_FALSE(objet().optDecal);
    EXPECT_EQ(objet().DecalPourcent, 0);
    e.optplansite[1]->click();
    EXPECT_TRUE(objet().optDecal);
    // A sitemap created without colour settings has both boxes ticked on white. White is also what
    // an unticked box shows, so the "x" is what tells the two apart.
    EXPECT_EQ(etat(e), "pages x décalage x curseur 0 on valeur 0 on | rubriques x #FFFFFF | pages x #FFFFFF");
    EXPECT_EQ(e.Pourcentage->singleStep(), 10);
    EXPECT_EQ(e.Pourcentage->maximum(), 100);
}

TEST_F(EditeurPlanSite, ColoursThroughThePickerAndTheirCheckBoxes)
{
    // Only the page colour is removed. The categories keep their default white, so their box
    // starts ticked for the later steps.
    WebPlanSiteCtr& e = ouvrir(plan([](webplansite& p) { p.couleurPage = -1; }));

    // Ticking the box opens the picker on the box's white; a colour ticks it.
    messages.Couleurs << 0x336699;
    e.CheckCouleurPage->click();
    EXPECT_EQ(objet().couleurPage, 0x336699);
    EXPECT_TRUE(e.CheckCouleurPage->isChecked());
    EXPECT_EQ(e.TextCouleurFondPage->text(), "#996633");
    EXPECT_TRUE(e.TextCouleurFondPage->styleSheet().contains("background-color: #996633"))
        << e.TextCouleurFondPage->styleSheet().toStdString();

    // The button: the picker opens on the current colour; no colour clears the box.
    messages.Couleurs << -1;
    e.CommandCouleurFondPage->click();
    EXPECT_EQ(objet().couleurPage, -1);
    EXPECT_FALSE(e.CheckCouleurPage->isChecked());
    EXPECT_EQ(e.TextCouleurFondPage->text(), "#FFFFFF");

    // Ticked, then the picker gives no colour: the box stays cleared.
    messages.Couleurs << -1;
    e.CheckCouleurPage->click();
    EXPECT_FALSE(e.CheckCouleurPage->isChecked());
    EXPECT_EQ(objet().couleurPage, -1);

    // Clearing the categories' box takes the colour away without the picker.
    ASSERT_TRUE(e.CheckCouleurRubrique->isChecked());
    // No colour is queued here, and the count of requests below confirms that the picker stayed
    // closed.
    e.CheckCouleurRubrique->click();
    EXPECT_EQ(objet().couleurRubrique, -1);
    EXPECT_EQ(e.TextCouleurFondRub->text(), "#FFFFFF");
    messages.Couleurs << 0x00FF00;
    e.CommandCouleurFondRub->click();
    EXPECT_EQ(objet().couleurRubrique, 0x00FF00);
    EXPECT_TRUE(e.CheckCouleurRubrique->isChecked());

    // Five actions but four requests, since clearing the categories' box asks nothing. An absent
    // colour opens the picker on white; the second request starts from the colour chosen in the
    // first. The size is asserted because the indexing below depends on it.
    ASSERT_EQ(messages.Demandes.size(), 4);
    EXPECT_EQ(messages.Demandes[0].couleur, 0xFFFFFF);
    EXPECT_EQ(messages.Demandes[1].couleur, 0x336699);
    EXPECT_EQ(messages.Demandes[2].couleur, 0xFFFFFF);
    EXPECT_EQ(messages.Demandes[3].couleur, 0xFFFFFF);
}

TEST_F(EditeurPlanSite, LinkStylesFromTheLibraryAndACancelClearsThem)
{
    // The two styles differ in font colour to exercise the preview's background. Style 40 is light
    // (red 200, green 200, blue 51, packed low byte first as 3393736) and is shown on black; style
    // 41 is black and is shown on white.
    sql(QStringLiteral("insert into Style (NumStyle, StyleName, StyleLabel, FontNameStyle, FontSizeStyle, "
                       "FontColorStyle, FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink) values "
                       "(40, 'lienclair', 'Clair', 'Verdana', 10, ?, -1, 0, 0, -1), "
                       "(41, 'liensombre', 'Sombre', 'Courier', 10, 0, 0, -1, -1, -1)"),
        {200 | (200 << 8) | (51 << 16)});
    BibliothequeDeTest bibliotheque;
    // Puts the test library in place for this scope. Declared after the library, it ends before
    // the library is destroyed.
    BibliothequeStyles::Portee portee(bibliotheque);

    WebPlanSiteCtr& e = ouvrir(plan());
    for (QLineEdit* boite : {e.TextStyleLienRub, e.TextStyleLienPage}) {
        EXPECT_EQ(boite->text(), "(Aucun)");
        EXPECT_EQ(boite->font().family(), "Arial");
    }
    // The order of the clicks decides who gets what: the categories take 40, the pages 41.
    bibliotheque.choix = {40, 41};
    e.CommandStyleLienRub->click();
    e.CommandStyleLienPage->click();
    EXPECT_EQ(objet().StyleRubrique, 40);
    EXPECT_EQ(objet().StylePage, 41);
    EXPECT_EQ(e.TextStyleLienRub->text(), "Clair");
    EXPECT_TRUE(e.TextStyleLienRub->font().bold());
    EXPECT_TRUE(e.TextStyleLienRub->styleSheet().contains("background-color: black"));
    EXPECT_EQ(e.TextStyleLienPage->text(), "Sombre");
    EXPECT_TRUE(e.TextStyleLienPage->font().italic());
    EXPECT_TRUE(e.TextStyleLienPage->styleSheet().contains("background-color: white"));

    // The library closed without a choice leaves the entry without a style.
    e.CommandStyleLienPage->click();
    // Both scripted choices are used up, so this opening answers -1. The categories' style must
    // survive it.
    EXPECT_EQ(objet().StylePage, -1);
    EXPECT_EQ(objet().StyleRubrique, 40);
    EXPECT_EQ(e.TextStyleLienPage->text(), "(Aucun)");
    EXPECT_EQ(bibliotheque.liens, (QList<bool>{true, true, true}));
}

TEST_F(EditeurPlanSite, ValiderTakesTheNameMadeUnique)
{
    // Two sitemaps are saved under the same name on purpose: saving does not make names unique,
    // Valider does.
    plan([](webplansite& p) { p.nomPlansite = QStringLiteral("Plan"); });
    plan([](webplansite& p) { p.nomPlansite = QStringLiteral("Plan"); });
    plan([](webplansite& p) { p.nomPlansite = QStringLiteral("Plan d'accès"); });
    // The suffix is the number of namesakes plus one: two "Plan" give "Plan_3", one "Plan d'accès"
    // gives "Plan d'accès_2", none leaves the name as typed. The apostrophe also has to pass
    // through the name lookup.
    struct Cas {
        QString avant;
        QString tape;
        QString garde;
    } cas[] = {
        {"Carte", "Plan", "Plan_3"},
        {"Carte", "Plan d'accès", "Plan d'accès_2"},
        {"Carte", "Unique", "Unique"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        WebPlanSiteCtr& e = ouvrir(plan([&](webplansite& p) { p.nomPlansite = c.avant; }));
        e.nomPlansite->setText(c.tape);
        EXPECT_EQ(e.Valider(), 0);
        EXPECT_EQ(objet().nomPlansite, c.garde);
        // The suffix goes into the object only; the box still shows what was typed.
        EXPECT_EQ(e.nomPlansite->text(), c.tape);
    }
    // Its own name does not count.
    WebPlanSiteCtr& e = ouvrir(3);
    // Number 3 is the third sitemap created above, "Plan d'accès". Counting itself as a namesake
    // would turn it into "Plan d'accès_2".
    EXPECT_EQ(e.Valider(), 0);
    EXPECT_EQ(objet().nomPlansite, "Plan d'accès");

    e.nomPlansite->clear();
    // A refusal returns -2 and leaves the object's name untouched, so the host can keep the window
    // open without undoing anything.
    EXPECT_EQ(e.Valider(), -2);
    EXPECT_EQ(objet().nomPlansite, "Plan d'accès");
    EXPECT_EQ(e.nomPlansite->maxLength(), 100);
}

TEST_F(EditeurPlanSite, TheWindowsPropertiesAreKeptAndAnnounced)
{
    QSignalSpy annonces(&editeur, &WebPlanSiteCtr::ProprieteChangee);
    editeur.setModifie(1);
    webplansite p;
    editeur.setPlan(&p);
    EXPECT_EQ(editeur.Modifie(), 1);
    EXPECT_EQ(editeur.Plan(), &p);
    // One announcement per setter, in call order, with the property's name as first argument.
    ASSERT_EQ(annonces.size(), 2);
    EXPECT_EQ(annonces[0][0].toString(), "Modifié");
    EXPECT_EQ(annonces[1][0].toString(), "webplansite");
    EXPECT_EQ(editeur.ObjUsed(), QString());
}

TEST_F(EditeurPlanSite, FitsItsPlace)
{
    WebPlanSiteCtr& e = ouvrir(plan());
    // Shown before it is measured, so that the layout has been applied when the audit reads the
    // geometry.
    e.show();
    EXPECT_EQ(e.size(), QSize(428, 419));
    AuditDisposition audit(QStringLiteral("WebPlanSiteCtr"));
    audit.Verifier(&e);
    EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
    EXPECT_LE(e.minimumSizeHint().height(), 419);
}

// The editor hosted by the object manager: registered for the kind, its place there, its refusal
// shown as the window's message, an accepted sitemap saved.
class EditeurPlanSiteHeberge : public EditeurPlanSite
{
protected:
    void SetUp() override
    {
        // The base set-up comes first: the queries below need its project and connection.
        EditeurPlanSite::SetUp();
        EnregistrerObjetsTessera();
        RegistreControles::EnregistrerControlesLivres();
        page = lignes(QStringLiteral("select min(NumPage) from Page")).value(0).toInt();
        sql("insert into Ligne (NumLigne, NumPage, PositionLigne) values (100, ?, 1)", {page});
    }

    void heberger(int32_t numero, const std::function<void(frmTessera&, WebPlanSiteCtr&)>& action)
    {
        // Leaves the sitemap's cell as the only one in the project. Case is an SQL keyword, hence
        // the brackets.
        sql("delete from [Case]");
        sql("insert into [Case] (NumCase, NumLigne, PositionCase, TypeObjetCase, NumObjetCase) "
            "values (2000, 100, 1, 'PlanSite', ?)",
            {numero});
        OuvrirGestionnaire<ControlePlanSiteEditeur>(con(), QStringLiteral("PlanSite"), numero, page, action);
    }

    int32_t page = 0;
};

TEST_F(EditeurPlanSiteHeberge, RegisteredAsTheSitemapControl)
{
    QWidget panneau;
    auto controle = RegistreControles::Creer(QStringLiteral("PlanSite"), &panneau);
    ASSERT_NE(controle, nullptr);
    webplansite p;
    p.Ouvrir(plan(), &con());
    controle->Initialize(&con(), page, nullptr);
    // Set before Ouvrir and read after Valider, so a reset by either call would show.
    controle->SetModifie(1);
    controle->Ouvrir(&p, nullptr);
    EXPECT_EQ(controle->Objet(), &p);
    EXPECT_EQ(controle->Valider(), 0);
    EXPECT_EQ(controle->Modifie(), 1); // kept as the window wrote it
}

TEST_F(EditeurPlanSiteHeberge, FitsTheManagersPlace)
{
    heberger(plan(), [&](frmTessera&, WebPlanSiteCtr& e) {
        ASSERT_TRUE(e.isVisible());
        AuditDisposition audit(QStringLiteral("WebPlanSiteCtr"));
        audit.Verifier(&e);
        EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport().toStdString();
        // geometry() is in the parent's coordinates, so it compares directly with the parent's own
        // rect.
        EXPECT_TRUE(e.parentWidget()->rect().contains(e.geometry()));
    });
}

TEST_F(EditeurPlanSiteHeberge, EmptyNameShowsTheManagersMessage)
{
    // Named: the window takes a sitemap still named "Nouveau" for one it has just created.
    const int32_t numero = plan([](webplansite& p) { p.nomPlansite = QStringLiteral("Carte"); });
    // The row before the edits. The option is changed along with the name, so even a partial save
    // after the refusal would differ from it.
    const QStringList avant = lignes(QStringLiteral("select nomPlansite, optPages from PlanSite"));
    heberger(numero, [&](frmTessera& f, WebPlanSiteCtr& e) {
        e.nomPlansite->clear();
        e.optplansite[0]->click();
        f.CommandValider_Click();
        EXPECT_TRUE(f.isVisible());
    });
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_EQ(messages.Messages[0].texte, "Le nom de l'objet ne doit pas être vide");
    EXPECT_EQ(messages.Messages[0].titre, "Erreur");
    EXPECT_EQ(lignes(QStringLiteral("select nomPlansite, optPages from PlanSite")), avant);
}

TEST_F(EditeurPlanSiteHeberge, AcceptedSitemapIsSaved)
{
    plan([](webplansite& p) { p.nomPlansite = QStringLiteral("Plan"); });
    const int32_t numero = plan([](webplansite& p) { p.nomPlansite = QStringLiteral("Carte"); });
    // One colour is enough: the click on the categories' box unticks its default white without the
    // picker, and the page button takes this one.
    messages.Couleurs << 0x336699;
    heberger(numero, [&](frmTessera& f, WebPlanSiteCtr& e) {
        EXPECT_EQ(e.nomPlansite->text(), "Carte");
        e.nomPlansite->setText("Plan");
        e.optplansite[0]->click();
        e.Pourcentage->setValue(20);
        e.CheckCouleurRubrique->click();
        e.CommandCouleurFondPage->click();
        f.CommandValider_Click();
    });
    EXPECT_EQ(messages.Textes(), QStringList{});
    // The row follows the actions: the existing "Plan" gives "Plan_2", one click turns optPages
    // off, the indent is 20, no styles were chosen, the category colour is gone, and 0x336699 is
    // 3368601 in decimal.
    EXPECT_EQ(lignes(QStringLiteral("select nomPlansite, optPages, optDecal, DecalPourcent, StyleRubrique, StylePage, "
                                    "couleurRubrique, couleurPage, MustBeExported from PlanSite where numPlanSite = %1")
                         .arg(numero)),
              QStringList{"Plan_2|False|True|20|-1|-1|-1|3368601|True"});
}

} // namespace
