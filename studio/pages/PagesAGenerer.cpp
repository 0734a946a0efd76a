/*
 * Decides which rows of Page get ModifPage set to true after a change; nothing here sets it back
 * to false. A change known by its kind goes straight to an update statement, while the site, a
 * category, the project or a page's menu entry is compared first, so that a save that altered
 * nothing marks nothing. For the site and a category, the caller takes a reading before saving and
 * passes it to SiteModifie or RubriqueModifiee afterwards, which read the row again. Grouped menus
 * widen a category's change to the whole site.
 */
#include "studio/pages/PagesAGenerer.h"

#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "studio/project/InfoProjet.h"

#include <QStringList>

namespace {

bool menusGroupes(Connexion& con)
{
    Recordset rs;
    rs.Open(QStringLiteral("select menugroupe from Site"), &con, Recordset::LectureSeule);
    // A Site table without a row counts as not grouped.
    return !rs.Eof() && rs.OuiNon("menugroupe", false);
}

// The first row's columns but the export flag `drapeau`, which follows a change and is none.
QVariantList releve(Connexion& con, const QString& sql, const QVariantList& parametres, QLatin1String drapeau)
{
    QVariantList valeurs;
    Recordset rs;
    rs.Open(sql, &con, Recordset::LectureSeule, parametres);
    // No row gives an empty list: a row that appeared or vanished between two readings compares as
    // a change, one missing both times as none.
    if (rs.Eof())
        return valeurs;
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.FieldName(i).compare(drapeau, Qt::CaseInsensitive) != 0)
            valeurs.append(rs.Field(i));
    return valeurs;
}

} // namespace

void PagesAGenerer::MenuDeRubrique(Connexion& con, const QString& rubrique)
{
    // A grouped category menu lists the pages of every category on every page.
    if (menusGroupes(con)) {
        ToutLeSite(con);
        return;
    }
    // Pages are tied to their category by its label, so `rubrique` must be the label that Page
    // holds at this moment.
    con.Execute(QStringLiteral("update Page set ModifPage = true where TypePage = ?"), {rubrique});
    PlansDuSite(con);
}

void PagesAGenerer::MenuDesRubriques(Connexion& con)
{
    ToutLeSite(con);
}

void PagesAGenerer::PageRetiree(Connexion& con, const QString& rubrique, const QString& nomPage)
{
    if (nomPage.startsWith(QLatin1Char('$')))
        MenuDesRubriques(con);
    else
        MenuDeRubrique(con, rubrique);
}

void PagesAGenerer::ToutLeSite(Connexion& con)
{
    // Pages already marked are left out, so their rows are not written again.
    con.Execute(QStringLiteral("update Page set ModifPage = true where ModifPage = false"));
}

void PagesAGenerer::PlansDuSite(Connexion& con)
{
    con.Execute(QStringLiteral("update Page set ModifPage = true where NumPage in (select distinct NumPage from "
                               "Ligne, [Case] where [Case].NumLigne = Ligne.NumLigne and TypeObjetCase = 'PlanSite')"));
}

void PagesAGenerer::DonneesDesTables(Connexion& con)
{
    con.Execute(QStringLiteral(
        "update Page set ModifPage = true where ModifPage = false and (SpecifiquePage = 'Produits' "
        "or NumPage in (select NumPage from Produits where NumPage <> -1) "
        "or NumPage in (select distinct Ligne.NumPage from Ligne, [Case] where [Case].NumLigne = Ligne.NumLigne "
        "and ([Case].TypeObjetCase = 'ConfigObjet' or ([Case].TypeObjetCase = 'Texte' and [Case].NumObjetCase in "
        "(select NumTexte from Texte where NumTableCritere <> -1)))))"));
}

QVariantList PagesAGenerer::ReleveSite(Connexion& con)
{
    return releve(con, QStringLiteral("select * from Site"), {}, QLatin1String("ExportFond"));
}

QVariantList PagesAGenerer::ReleveRubrique(Connexion& con, int32_t numCategorie)
{
    return releve(con, QStringLiteral("select * from Categorie where NumCategorie = ?"), {numCategorie},
                  QLatin1String("ExportBouton"));
}

bool PagesAGenerer::SiteModifie(Connexion& con, const QVariantList& avant)
{
    // `avant` must be read before the save and this call made after it: two readings on the same
    // side would be equal.
    if (ReleveSite(con) == avant)
        return false;
    ToutLeSite(con);
    return true;
}

bool PagesAGenerer::ProjetModifie(Connexion& con, const InfoProjet& avant, const InfoProjet& apres)
{
    const auto montres = [](const InfoProjet& projet) {
        return QStringList{projet.AdresseSite, projet.EmailReponse, projet.Copyright};
    };
    if (montres(avant) == montres(apres))
        return false;
    ToutLeSite(con);
    return true;
}

bool PagesAGenerer::RubriqueModifiee(Connexion& con, int32_t numCategorie, const QVariantList& avant)
{
    if (ReleveRubrique(con, numCategorie) == avant)
        return false;
    MenuDesRubriques(con);
    return true;
}

void PagesAGenerer::PageEnregistree(Connexion& con, const EntreeMenu& avant, const EntreeMenu& apres)
{
    if (avant == apres)
        return;
    // A page moved from A to B marks B's pages, then A's; one renamed within A marks A once.
    MenuDeRubrique(con, apres.rubrique);
    if (avant.rubrique != apres.rubrique)
        MenuDeRubrique(con, avant.rubrique);
}
