#pragma once

// A cheese shop on the whole site of SiteDeTest, as a new user makes it: table "Fromages" designed
// with a name, a picture ("Fichier image") and a sheet ("Fichier autre") and applied, which gives
// it its catalogue line; three cheeses entered, whose pictures and sheets lie in the project's
// donnees; a catalogue page of the table in "Rubrique", and the data-forms wizard's input,
// modification and search pages there. The generation runs with the real designer and the real
// text, picture and data-table objects.
#include "cells/donnees/webConfigObjet.h"
#include "cells/image/WebImage.h"
#include "cells/texte/WebTexte.h"
#include "cells/WebLigne.h"
#include "metabase/ChampsTable.h"
#include "metabase/MiseAJourBase.h"
#include "metabase/SchemaConcepteur.h"
#include "studio/commandes/CommandesObjets.h"
#include "studio/commandes/CreationFormulaires.h"
#include "studio/generation/ExportMetaBaseStudio.h"
#include "studio/site/ObjetCatalogueDonnees.h"
#include "tests/studio/generation/SiteDeTest.h"

class BoutiqueDeTest : public SiteDeTest
{
protected:
    void SetUp() override
    {
        SiteDeTest::SetUp();
        concevoir();
        fromage(QStringLiteral("Comté"), QStringLiteral("Comte.jpg"), QStringLiteral("comte.pdf"));
        fromage(QStringLiteral("Brie de Meaux"), QStringLiteral("brie.png"), QString());
        fromage(QStringLiteral("Roquefort"), QString(), QStringLiteral("Roquefort.TXT"));
        image(donnees(QStringLiteral("Comte.jpg")), 40, 30, "JPEG");
        image(donnees(QStringLiteral("brie.png")), 20, 10);
        FichierTexte::EcrireOctets(donnees(QStringLiteral("comte.pdf")), "%PDF-1.4 comté");
        FichierTexte::EcrireOctets(donnees(QStringLiteral("Roquefort.TXT")), "Brebis, Aveyron");

        webpage page;
        WebLigne ligne;
        const CommandesObjets::Catalogue catalogue =
            CommandesObjets::AjouterPageCatalogue(con, &vezuzide, page, ligne, QStringLiteral("Rubrique"));
        pageCatalogue = catalogue.page;
        // "Une partie du catalogue": the table, sorted by name.
        con.Execute(QStringLiteral("UPDATE ConfigObjet SET OptionsConfigObjet = ? WHERE NumConfigObjet = ?"),
                    {QStringLiteral("10;-1;rien;%1;%2;").arg(table).arg(critereNom), catalogue.objet});

        CreationFormulaires assistant(con, &vezuzide);
        const QList<int32_t> pages =
            assistant.Creer(QStringLiteral("Rubrique"), {QStringLiteral("Fromages"), table},
                            CreationFormulaires::Saisie | CreationFormulaires::Modification | CreationFormulaires::Recherche);
        ASSERT_EQ(pages.size(), 3);
        pageSaisie = pages[0];
        pageModification = pages[1];
        pageRecherche = pages[2];
    }

    // Table "Fromages" of the grouping "Fromagerie", applied to the project's database.
    void concevoir()
    {
        SchemaConcepteur::VerifierTypesDonnees(con);
        const int32_t objet = SchemaConcepteur::NumeroObjetProduits(con);
        con.Execute(QStringLiteral("INSERT INTO Groupement (CodeGroupement, NumObjet) VALUES ('Fromagerie', ?)"), {objet});
        const int32_t groupement = SchemaConcepteur::PremierEntier(con, QStringLiteral("SELECT max(NumGroupement) FROM Groupement"));
        con.Execute(QStringLiteral("INSERT INTO [Table] (CodeTable, CodeTableSQL, NumGroupement, NumObjet) "
                                   "VALUES ('Fromages', 'Fromages', ?, ?)"),
                    {groupement, objet});
        table = SchemaConcepteur::PremierEntier(con, QStringLiteral("SELECT max(NumTable) FROM [Table]"));
        con.Execute(QStringLiteral("INSERT INTO Champs (NumCritere, NumTable, VisibleChamp, Position, NumTypeData) "
                                   "VALUES (-1, ?, 0, -1, 1)"),
                    {table});
        int16_t position = 0;
        int32_t champNom = -1;
        for (const auto& [nom, type] : {std::pair{QStringLiteral("Nom"), ChampsTable::Texte},
                                        std::pair{QStringLiteral("Photo"), ChampsTable::FichierImage},
                                        std::pair{QStringLiteral("Fiche"), ChampsTable::FichierAutre}}) {
            con.Execute(QStringLiteral("INSERT INTO Critere (CodeCritere, CodeCritereSQL, NumGroupement, NumObjet, "
                                       "TypeCritere) VALUES (?, ?, ?, ?, ?)"),
                        {nom, nom, groupement, objet, int32_t(type)});
            const int32_t critere = SchemaConcepteur::PremierEntier(con, QStringLiteral("SELECT max(NumCritere) FROM Critere"));
            // The sheet's link shows the cheese's name.
            const int32_t champ = ChampsTable::AjouteChamp(critere, table, type, type == ChampsTable::FichierAutre ? champNom : 0,
                                                           25, 2, position++, -1, 0, con);
            if (type == ChampsTable::Texte) {
                critereNom = critere;
                champNom = champ;
            }
        }
        MiseAJourBase(con, &vezuzide, QString());
    }

    // A record shown by the table's catalogue line.
    void fromage(const QString& nom, const QString& photo, const QString& fiche)
    {
        con.Execute(QStringLiteral("INSERT INTO Table%1 (Nom, Photo, Fiche) VALUES (?, ?, ?)").arg(table),
                    {nom, photo.isEmpty() ? QVariant() : photo, fiche.isEmpty() ? QVariant() : fiche});
        con.Execute(QStringLiteral("INSERT INTO Produits (NumTable, NomTable, NumLigne, NumPage) "
                                   "SELECT max(num), 'Table%1', -1, -1 FROM Table%1")
                        .arg(table));
    }

    int32_t table = 0;
    int32_t critereNom = 0;
    int32_t pageCatalogue = 0;
    int32_t pageSaisie = 0;
    int32_t pageModification = 0;
    int32_t pageRecherche = 0;

    ExportMetaBaseStudio concepteur;
    ExportMetaBase::Portee porteeConcepteur{concepteur};
    ObjetCatalogueDonnees objetCatalogue;
    ObjetCatalogue::Portee porteeCatalogue{objetCatalogue};
    EnregistrementTemporaire genreTexte{QStringLiteral("Texte"), [] { return std::make_unique<WebTexte>(); }};
    EnregistrementTemporaire genreImage{QStringLiteral("Image"), [] { return std::make_unique<WebImage>(); }};
    EnregistrementTemporaire genreDonnees{webConfigObjet::Type, [] { return std::make_unique<webConfigObjet>(); }};
};
