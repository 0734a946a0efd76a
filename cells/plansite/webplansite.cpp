// The sitemap's row: creation, loading, saving, the change check, deletion and copies.
#include "cells/plansite/webplansite.h"

#include "cells/NomsObjets.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/ErreurBase.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"
#include "webutils/Contraste.h"

using Basic::IsNull;

const QString webplansite::Type = QStringLiteral("PlanSite");

namespace {

// Creation, loading, saving and the change check share this query; the number is bound at each
// Open. Initialiser binds -1 because it only needs the columns to add a row.
const QString SelectPlan = QStringLiteral("Select * From PlanSite where NumPlanSite = ?");

} // namespace

// Until Ouvrir runs, the options in memory are still those of the object, not the defaults stored
// here. On a fresh object optPages is false while the row holds true, so an Enregistrer called at
// once would write false over it.
int32_t webplansite::Initialiser(Connexion* cone, Connexion* conweb, int32_t TypePage)
{
    (void)conweb;
    (void)TypePage;
    ConnexionPlanSite = cone;
    const int32_t numero =
        ProchainNumero(ConnexionPlanSite, QStringLiteral("PlanSite"), QStringLiteral("numPlanSite"));

    Recordset rs;
    // No row has the number -1: an empty set to add to.
    rs.Open(SelectPlan, ConnexionPlanSite, Recordset::MiseAJour, {-1});
    rs.AddNew();
    rs["nomPlansite"] = QStringLiteral("Nouveau");
    rs["numPlanSite"] = numero;
    rs["optPages"] = true;
    rs["optDecal"] = true;
    // With -1 the HTML gives the links the class "liendefaut" instead of a style's name.
    rs["StylePage"] = -1;
    rs["StyleRubrique"] = -1;
    // White rows: the default links, blue, read on them whatever the page behind.
    rs["couleurRubrique"] = Contraste::Blanc;
    rs["couleurPage"] = Contraste::Blanc;
    rs["MustBeExported"] = true;
    rs.Update();
    rs.Close();

    numPlanSite = numero;
    nomPlansite = QStringLiteral("Nouveau");
    Modif = true;
    return numero;
}

bool webplansite::Ouvrir(int32_t num, Connexion* con, Connexion* conweb, const QString& chemsrc)
{
    (void)conweb;
    (void)chemsrc;
    ConnexionPlanSite = con;
    // An Erreur ends here as a message and false; the connection and the columns read before it
    // stay set. True means only that nothing was raised: a number without a row gives true as
    // well.
    try {
        lireLigne(num);
    } catch (const Erreur& erreur) {
        ErreurBase::AfficherErreurChargement(erreur);
        return false;
    }
    Modifie = -1;
    return true;
}

void webplansite::lireLigne(int32_t num)
{
    Recordset rs;
    rs.Open(SelectPlan, ConnexionPlanSite, Recordset::LectureSeule, {num});
    if (rs.Eof())
        return;
    // One column at a time, so that a failing column leaves the ones before it loaded.
    numPlanSite = rs.Entier("numPlanSite", numPlanSite);
    nomPlansite = rs.Texte("nomPlansite");
    optPages = rs.OuiNon("optPages", false);
    // Passing the property as its own fallback keeps it on Null: a StylePage of 7 stays 7, whereas
    // a Null couleurPage becomes -1.
    StyleRubrique = rs.Entier("StyleRubrique", StyleRubrique);
    StylePage = rs.Entier("StylePage", StylePage);
    MustBeExported = rs.OuiNon("MustBeExported", true);
    imgRubrique = rs.Texte("imgRubrique");
    imgPage = rs.Texte("imgPage");
    // A colour never written is no colour at all.
    couleurRubrique = rs.Entier("couleurRubrique", -1);
    couleurPage = rs.Entier("couleurPage", -1);
    optDecal = rs.OuiNon("optDecal", false);
    DecalPourcent = rs.Entier("DecalPourcent", 0);
}

// The number only finds the row and is not written back. Errors are not caught here, unlike in
// Ouvrir, and the result is false whether or not a row was written.
bool webplansite::Enregistrer(bool copy_file, bool new_file)
{
    (void)copy_file;
    (void)new_file;
    Recordset rs;
    rs.Open(SelectPlan, ConnexionPlanSite, Recordset::MiseAJour, {numPlanSite});
    if (!rs.Eof()) {
        rs["nomPlansite"] = nomPlansite;
        rs["optPages"] = optPages;
        rs["StyleRubrique"] = StyleRubrique;
        rs["StylePage"] = StylePage;
        rs["imgRubrique"] = imgRubrique;
        rs["imgPage"] = imgPage;
        rs["couleurPage"] = couleurPage;
        rs["couleurRubrique"] = couleurRubrique;
        rs["optDecal"] = optDecal;
        rs["DecalPourcent"] = DecalPourcent;
        // The property is ignored: each save marks the row for export, even when MustBeExported
        // was loaded as false.
        rs["MustBeExported"] = true;
        rs.Update();
    }
    rs.Close();
    return false;
}

bool webplansite::VerifModif()
{
    Recordset rs;
    rs.Open(SelectPlan, ConnexionPlanSite, Recordset::LectureSeule, {numPlanSite});
    if (rs.Eof())
        return false;
    // The Null test comes first because a Null column converts to an empty text, which would
    // otherwise equal an empty imgPage.
    const auto texte = [&](const char* colonne, const QString& attendu) {
        const QVariant v = rs.Field(colonne);
        return !IsNull(v) && v.toString() == attendu;
    };
    // A Null colour is loaded as -1 but still counts as different here, until a save writes the
    // -1.
    const auto nombre = [&](const char* colonne, qint64 attendu) {
        const QVariant v = rs.Field(colonne);
        return !IsNull(v) && Basic::CLng(v) == attendu;
    };
    const auto ouiNon = [&](const char* colonne, bool attendu) {
        const QVariant v = rs.Field(colonne);
        return !IsNull(v) && Basic::CBool(v) == attendu;
    };
    // MustBeExported is left out, since Enregistrer stores true whatever the property holds.
    return texte("nomPlansite", nomPlansite) && nombre("couleurPage", couleurPage)
           && nombre("couleurRubrique", couleurRubrique) && ouiNon("optDecal", optDecal)
           && ouiNon("optPages", optPages) && texte("imgPage", imgPage) && texte("imgRubrique", imgRubrique)
           && nombre("StylePage", StylePage) && nombre("StyleRubrique", StyleRubrique)
           && nombre("DecalPourcent", DecalPourcent);
}

void webplansite::supprimer(int32_t numcase)
{
    // An error raised by this statement leaves the cells untouched.
    ConnexionPlanSite->Execute(QStringLiteral("Delete from PlanSite where numPlanSite = ?"), {numPlanSite});
    NomsObjets::SupprimerCasesObjet(*ConnexionPlanSite, Type, numPlanSite, numcase);
}

// The copy must already have its row, number and connection: the closing Enregistrer updates that
// row and adds none. The copy's name is not set here, so the one it holds is saved.
void webplansite::CopierContenu(webplansite& copie, const DestinationCopie& vers)
{
    copie.optPages = optPages;
    copie.optDecal = optDecal;
    copie.couleurPage = couleurPage;
    copie.couleurRubrique = couleurRubrique;
    copie.StyleRubrique = StyleRubrique;
    copie.StylePage = StylePage;
    copie.DecalPourcent = DecalPourcent;
    copie.MustBeExported = true;
    // Within the same project the numbers copied above stay valid.
    if (vers.autreProjet) {
        // The style numbers name rows of this project: the styles go along, or none is kept.
        copie.StyleRubrique = NomsObjets::CopierStyleVers(*ConnexionPlanSite, StyleRubrique, *vers.connexion);
        copie.StylePage = NomsObjets::CopierStyleVers(*ConnexionPlanSite, StylePage, *vers.connexion);
    }
    // Saving comes last, so the row never receives style numbers of the source project.
    copie.Enregistrer();
}
