#include "BaseDeTest.h"

#include "Basic.h"
#include "Erreur.h"
#include "Recordset.h"

#include <QHash>

namespace {

// The tables as the project database creation builds them from cfg/OrvaneBase.dat.
const QHash<QString, QStringList>& definitions()
{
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
    };
    return tables;
}

} // namespace

BaseDeTest::BaseDeTest(const QStringList& tables)
{
    m_connexion.Open(m_dossier.filePath(QStringLiteral("projet.mdb")), true);
    CreerTables(tables);
}

void BaseDeTest::CreerTables(const QStringList& tables)
{
    for (const QString& table : tables) {
        const auto definition = definitions().constFind(table);
        if (definition == definitions().constEnd())
            throw Erreur(3078, QStringLiteral("Table inconnue de BaseDeTest : %1").arg(table));
        for (const QString& instruction : *definition)
            m_connexion.Execute(instruction);
    }
    m_connexion.SchemaChanged();
}

QStringList BaseDeTest::Lignes(const QString& sql, const QVariantList& parametres)
{
    QStringList lignes;
    Recordset rs;
    rs.Open(sql, &m_connexion, Recordset::LectureSeule, parametres);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList valeurs;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QVariant valeur = rs.Field(i);
            valeurs << (Basic::IsNull(valeur) ? QStringLiteral("Null") : Basic::CStr(valeur));
        }
        lignes << valeurs.join(QLatin1Char('|'));
    }
    return lignes;
}
