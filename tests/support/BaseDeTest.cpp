/*
 * Gives a test its own project database, holding just the tables it asks for. A fixed list maps
 * each table name to the SQL statements that build it. The constructor opens the database in a new
 * temporary folder, then hands the names to CreerTables, which looks each one up and runs its
 * statements; a test can call it again later for more tables. The builder, the queries of Lignes
 * and whatever a test runs through Con() share one connection, so a row inserted through Con() can
 * be read back through Lignes at once.
 */
#include "tests/support/BaseDeTest.h"

#include "platform/base/Erreur.h"
#include "tests/support/LignesDe.h"

#include <QHash>

namespace {

// The tables as the project database creation builds them from cfg/OrvaneBase.dat.
const QHash<QString, QStringList>& definitions()
{
    // Each key is a table name spelled exactly as CreerTables must receive it, since the lookup is
    // case-sensitive: "EMAIL" is found, "Email" is not. In each list CREATE TABLE comes first,
    // because the indexes after it need the table. Columns left out of an INSERT differ between
    // tables: MustBeExported becomes -1 (Access's True) in EMAIL but Null in Texte, which declares
    // no default. Likewise Ligne numbers its own rows, whereas Style needs a NumStyle that is not
    // yet taken. A raw string ends at the first closing parenthesis followed by a double quote, so
    // the SQL must not contain that pair.
    static const QHash<QString, QStringList> tables{
        {QStringLiteral("Style"),
         {QStringLiteral(R"(CREATE TABLE "Style" ("NumStyle" SMALLINT NOT NULL,
            "StyleLabel" VARCHAR(255) COLLATE ACCESS, "StyleName" VARCHAR(255) COLLATE ACCESS,
            "FontNameStyle" VARCHAR(50) COLLATE ACCESS, "FontSizeStyle" SMALLINT, "FontColorStyle" INTEGER,
            "FontBoldStyle" BOOLEAN DEFAULT (0), "FontItalicStyle" BOOLEAN DEFAULT (0),
            "FontUnderlineStyle" BOOLEAN DEFAULT (0), "IsLink" BOOLEAN DEFAULT (0),
            "LinkFontBoldStyle" BOOLEAN DEFAULT (0), "LinkFontItalicStyle" BOOLEAN DEFAULT (0),
            "LinkFontUnderlineStyle" BOOLEAN DEFAULT (0), "LinkFontColorStyle" INTEGER))"),
          QStringLiteral(R"(CREATE UNIQUE INDEX "Style.PkStyle" ON "Style" ("NumStyle" ASC))")}},
        {QStringLiteral("StyleTexte"),
         {QStringLiteral(R"(CREATE TABLE "StyleTexte" ("NumStyle" SMALLINT NOT NULL,
            "FontNameStyle" VARCHAR(50) COLLATE ACCESS, "FontSizeStyle" SMALLINT, "FontColorStyle" INTEGER,
            "FontBoldStyle" BOOLEAN DEFAULT (0), "FontItalicStyle" BOOLEAN DEFAULT (0),
            "FontUnderlineStyle" BOOLEAN DEFAULT (0), "Atraiter" BOOLEAN DEFAULT (0), "NumStyleRef" INTEGER,
            "NumTexte" INTEGER, "StyleMort" BOOLEAN DEFAULT (0)))"),
          QStringLiteral(R"(CREATE UNIQUE INDEX "StyleTexte.PkStyleTexte" ON "StyleTexte" ("NumStyle" ASC))")}},
        {QStringLiteral("Ligne"),
         {QStringLiteral(R"(CREATE TABLE "Ligne" ("numligne" INTEGER PRIMARY KEY AUTOINCREMENT,
            "nomligne" VARCHAR(255) COLLATE ACCESS, "numpage" INTEGER, "PositionLigne" INTEGER,
            "StyleTitre" INTEGER DEFAULT (-1), "AlignTitre" VARCHAR(50) COLLATE ACCESS,
            "AlignTexteTitre" VARCHAR(50) COLLATE ACCESS, "LargeurTitre" SMALLINT, "CouleurFondTitreLigne" INTEGER,
            "ModeleContenuLigne" SMALLINT DEFAULT (0), "SpacePrec" SMALLINT, "PageNext" BOOLEAN DEFAULT (0),
            "HauteurLigne" INTEGER, "TypeHauteur" VARCHAR(50) COLLATE ACCESS,
            "TitreLigne" VARCHAR(255) COLLATE ACCESS DEFAULT ('')))"),
          QStringLiteral(R"(CREATE INDEX "Ligne.IdxLigneNumPage" ON "Ligne" ("numpage" ASC))")}},
        {QStringLiteral("Page"),
         {QStringLiteral(R"(CREATE TABLE "Page" ("NumPage" INTEGER NOT NULL, "NomPage" VARCHAR(255) COLLATE ACCESS,
            "MaxLignePage" INTEGER, "ModifPage" BOOLEAN DEFAULT (0), "TitrePage" VARCHAR(255) COLLATE ACCESS,
            "TypePage" VARCHAR(50) COLLATE ACCESS, "CoordVisiblePage" BOOLEAN DEFAULT (0),
            "DateVisiblePage" BOOLEAN DEFAULT (0), "aligntitrepage" VARCHAR(50) COLLATE ACCESS,
            "CouleurFondTitrePage" INTEGER, "CouleurFondPage" INTEGER, "StyleTitrePage" INTEGER, "StyleLien" INTEGER,
            "PositionPage" INTEGER, "ModelePage" BOOLEAN DEFAULT (0), "ReferentPage" INTEGER,
            "LibellePage" VARCHAR(50) COLLATE ACCESS DEFAULT (''), "SpecifiquePage" VARCHAR(255) COLLATE ACCESS,
            "VisibleMenuPage" BOOLEAN DEFAULT (0), "AccesPage" INTEGER, "CouleurPageUse" BOOLEAN DEFAULT (0),
            "CouleurTitreUse" BOOLEAN DEFAULT (0), "ExportBouton" BOOLEAN DEFAULT (0),
            "PagePopup" BOOLEAN DEFAULT (0), "PageWidth" INTEGER, "PageHeight" INTEGER,
            "imgsuiv" VARCHAR(255) COLLATE ACCESS, "imgprec" VARCHAR(255) COLLATE ACCESS,
            "imgfond" VARCHAR(255) COLLATE ACCESS DEFAULT (''), "ImgFondRepeat" BOOLEAN DEFAULT (0)))"),
          QStringLiteral(R"(CREATE UNIQUE INDEX "Page.PkPage" ON "Page" ("NumPage" ASC))")}},
        {QStringLiteral("Categorie"),
         {QStringLiteral(R"(CREATE TABLE "Categorie" ("NumCategorie" INTEGER NOT NULL,
            "Libellecategorie" VARCHAR(50) COLLATE ACCESS, "positioncategorie" INTEGER,
            "TypeCategorie" VARCHAR(50) COLLATE ACCESS, "AutreBoutonCategorie" VARCHAR(255) COLLATE ACCESS,
            "AutreBoutonCategorieSel" VARCHAR(255) COLLATE ACCESS, "MenuSiteCategorie" BOOLEAN DEFAULT (0),
            "ControleAccesCategorie" BOOLEAN DEFAULT (0), "StyleTexteAccesCategorie" INTEGER,
            "CouleurFondAccesCategorie" INTEGER, "StyleInputBoutonCategorie" INTEGER,
            "TypeObjet" VARCHAR(50) COLLATE ACCESS, "numobjet" INTEGER, "ExportBouton" BOOLEAN DEFAULT (-1),
            "imghautmenu" VARCHAR(255) COLLATE ACCESS, "imgbasmenu" VARCHAR(255) COLLATE ACCESS,
            "url" VARCHAR(255) COLLATE ACCESS, "urltarget" BOOLEAN DEFAULT (0),
            "SystemCategorie" BOOLEAN DEFAULT (0)))"),
          QStringLiteral(R"(CREATE UNIQUE INDEX "Categorie.PkCategorie" ON "Categorie" ("NumCategorie" ASC))")}},
        // The data tables that the data-table designer puts on lines and pages.
        {QStringLiteral("Produits"),
         {QStringLiteral(R"(CREATE TABLE "Produits" ("NumTable" INTEGER, "NomTable" VARCHAR(255) COLLATE ACCESS,
            "NumPage" INTEGER, "NumLigne" INTEGER))")}},
        // Cells and the tables of the page objects they show.
        {QStringLiteral("Case"),
         {QStringLiteral(R"(CREATE TABLE "Case" ("numcase" INTEGER PRIMARY KEY AUTOINCREMENT, "numligne" INTEGER,
            "NomCase" VARCHAR(255) COLLATE ACCESS, "PositionCase" SMALLINT DEFAULT (1),
            "TypeObjetCase" VARCHAR(50) COLLATE ACCESS, "NumObjetCase" INTEGER,
            "LargeurCase" SMALLINT DEFAULT (100), "AlignCase" VARCHAR(50) COLLATE ACCESS DEFAULT ('CENTER'),
            "AlignObjCase" VARCHAR(50) COLLATE ACCESS DEFAULT ('CENTER'),
            "AlignVertCase" VARCHAR(50) COLLATE ACCESS DEFAULT ('MIDDLE'),
            "CouleurFondCase" INTEGER DEFAULT (-1), "TailleObj" INTEGER DEFAULT (0)))"),
          QStringLiteral(R"(CREATE INDEX "Case.IdxCaseNumLigne" ON "Case" ("numligne" ASC))"),
          QStringLiteral(R"(CREATE INDEX "Case.IdxCaseNumObjetCase" ON "Case" ("NumObjetCase" ASC))")}},
        {QStringLiteral("Texte"),
         {QStringLiteral(R"(CREATE TABLE "Texte" ("NumTexte" INTEGER PRIMARY KEY AUTOINCREMENT,
            "NomTexte" VARCHAR(255) COLLATE ACCESS, "TexteBrut" LONGTEXT COLLATE ACCESS,
            "TexteLienPage" VARCHAR(255) COLLATE ACCESS, "autrelien" VARCHAR(255) COLLATE ACCESS,
            "CheminAutreLien" VARCHAR(255) COLLATE ACCESS, "FileAutreLien" VARCHAR(255) COLLATE ACCESS,
            "NumLienPage" INTEGER, "numLienLigne" INTEGER, "NumTableCritere" INTEGER,
            "MustBeExported" BOOLEAN, "LinkWindows" BOOLEAN))"),
          QStringLiteral(R"(CREATE INDEX "Texte.IdxTexteNumLienPage" ON "Texte" ("NumLienPage" ASC))")}},
        {QStringLiteral("Image"),
         {QStringLiteral(R"(CREATE TABLE "Image" ("numimage" INTEGER PRIMARY KEY AUTOINCREMENT,
            "nomimage" VARCHAR(255) COLLATE ACCESS, "fichierimage" VARCHAR(255) COLLATE ACCESS,
            "NumLienPage" INTEGER, "cheminimage" VARCHAR(255) COLLATE ACCESS,
            "autrelien" VARCHAR(50) COLLATE ACCESS, "GrandeImage" VARCHAR(255) COLLATE ACCESS,
            "CheminGrandeImage" VARCHAR(255) COLLATE ACCESS, "MustBeExported" BOOLEAN))"),
          QStringLiteral(R"(CREATE INDEX "Image.IdxImageNumLienPage" ON "Image" ("NumLienPage" ASC))")}},
        {QStringLiteral("Tableau"),
         {QStringLiteral(R"(CREATE TABLE "Tableau" ("NumTableau" INTEGER PRIMARY KEY AUTOINCREMENT,
            "NomTableau" VARCHAR(255) COLLATE ACCESS, "MustBeExported" BOOLEAN))")}},
        {QStringLiteral("Recherche"),
         {QStringLiteral(R"(CREATE TABLE "Recherche" ("Numrecherche" INTEGER, "nomrecherche" VARCHAR(255) COLLATE ACCESS,
            "MustBeExported" BOOLEAN))")}},
        {QStringLiteral("Compteur"),
         {QStringLiteral(R"(CREATE TABLE "Compteur" ("NumCompteur" INTEGER PRIMARY KEY AUTOINCREMENT,
            "NomCompteur" VARCHAR(255) COLLATE ACCESS, "MustBeExported" BOOLEAN))")}},
        {QStringLiteral("EMAIL"),
         {QStringLiteral(R"(CREATE TABLE "EMAIL" ("NumEmail" INTEGER, "NomEmail" VARCHAR(255) COLLATE ACCESS,
            "MustBeExported" BOOLEAN DEFAULT (-1)))")}},
        {QStringLiteral("News"),
         {QStringLiteral(R"(CREATE TABLE "News" ("NumNews" INTEGER, "NomNews" VARCHAR(255) COLLATE ACCESS,
            "MustBeExported" BOOLEAN DEFAULT (-1)))")}},
        {QStringLiteral("PlanSite"),
         {QStringLiteral(R"(CREATE TABLE "PlanSite" ("numPlanSite" INTEGER, "nomPlansite" VARCHAR(255) COLLATE ACCESS,
            "MustBeExported" BOOLEAN))")}},
        {QStringLiteral("Diaporama"),
         {QStringLiteral(R"(CREATE TABLE "Diaporama" ("numdiaporama" INTEGER, "NomDiaporama" VARCHAR(255) COLLATE ACCESS,
            "MustBeExported" BOOLEAN DEFAULT (-1)))")}},
        {QStringLiteral("Flash"),
         {QStringLiteral(R"(CREATE TABLE "Flash" ("NumFlash" INTEGER PRIMARY KEY AUTOINCREMENT,
            "NomFlash" VARCHAR(255) COLLATE ACCESS, "MustBeExported" BOOLEAN))")}},
        {QStringLiteral("ObjetLibre"),
         {QStringLiteral(R"(CREATE TABLE "ObjetLibre" ("NumObjLibre" INTEGER PRIMARY KEY AUTOINCREMENT,
            "NomLibre" VARCHAR(255) COLLATE ACCESS, "MustBeExported" BOOLEAN))")}},
        {QStringLiteral("ConfigObjet"),
         {QStringLiteral(R"(CREATE TABLE "ConfigObjet" ("NumConfigObjet" INTEGER PRIMARY KEY AUTOINCREMENT,
            "NomConfigObjet" VARCHAR(255) COLLATE ACCESS, "MustBeExported" BOOLEAN))")}},
        {QStringLiteral("AdvancedTab"),
         {QStringLiteral(R"(CREATE TABLE "AdvancedTab" ("num" INTEGER PRIMARY KEY AUTOINCREMENT,
            "nom" VARCHAR(255) COLLATE ACCESS, "Border" INTEGER, "bgcolor" VARCHAR(50) COLLATE ACCESS,
            "cellpadding" INTEGER, "cellspacing" INTEGER, "bordercolor" VARCHAR(50) COLLATE ACCESS,
            "styletable" INTEGER, "MustBeExported" BOOLEAN, "Modif" BOOLEAN))")}},
        {QStringLiteral("ListObjetsTabAv"),
         {QStringLiteral(R"(CREATE TABLE "ListObjetsTabAv" ("NumTabAv" INTEGER, "TypeObjet" VARCHAR(50) COLLATE ACCESS,
            "NumObjet" INTEGER))")}},
    };
    // The list is built on the first call and lives until the program ends. Every call returns the
    // same object, which CreerTables relies on when it compares an iterator from one call with the
    // end given by another.
    return tables;
}

} // namespace

// m_dossier is declared before m_connexion in the class, so the folder exists before the database
// is opened in it, and at the end the connection is destroyed before the folder is removed.
// Swapping the two members would reverse both orders.
BaseDeTest::BaseDeTest(const QStringList& tables)
{
    // The folder is new for each object, so no file of this name exists beforehand and two tests
    // can use the same name without meeting.
    m_connexion.Open(m_dossier.filePath(QStringLiteral("projet.mdb")), true);
    // With the default empty list no table is created, and the test can name them later through
    // CreerTables. If a name is unknown, the exception leaves the constructor, so the test gets no
    // object, and the members already built are destroyed.
    CreerTables(tables);
}

// Names are handled one at a time, not checked together first. With {"Style", "Inconnu"}, Style
// and its index are created before the second name raises the error, and the final SchemaModifie
// call is not reached.
void BaseDeTest::CreerTables(const QStringList& tables)
{
    // The order of the names is free because no definition declares a foreign key: Case can be
    // created before Ligne although it has a numligne column. A name must not come twice, in one
    // call or over several, as the statements have no IF NOT EXISTS.
    for (const QString& table : tables) {
        // The iterator tells a missing name from a found one. Reading with value() would give an
        // empty list for a misspelt name, and the table would silently not be created.
        const auto definition = definitions().constFind(table);
        // The message carries the name as the test wrote it, so a misspelling or a wrong letter
        // case shows in the failure.
        if (definition == definitions().constEnd())
            throw Erreur(3078, QStringLiteral("Table inconnue de BaseDeTest : %1").arg(table));
        // The statements run in list order, one per call: Produits has one, Style two (the table,
        // then its unique index), Case three (the table, then two indexes). The dot in an index
        // name such as "Style.PkStyle" is part of the quoted name and does not point to another
        // database.
        for (const QString& instruction : *definition)
            m_connexion.Execute(instruction);
    }
    // Called once, after the last table and its indexes, so that the connection learns of the
    // change when all the tables named are in place. It also runs when the list was empty.
    m_connexion.SchemaModifie();
}

// The parameters go to LignesDe unchanged, along with this object's own connection, so the query
// sees the tables made by CreerTables and the rows the test has inserted.
QStringList BaseDeTest::Lignes(const QString& sql, const QVariantList& parametres)
{
    return LignesDe(m_connexion, sql, parametres);
}
