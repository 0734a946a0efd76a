// The search box's row: creation, loading, saving, comparison, deletion and copies.
#include "cells/recherche/WebRecherche.h"

#include "cells/NomsObjets.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/ErreurBase.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"

using Basic::IsNull;

const QString WebRecherche::Type = QStringLiteral("Recherche");
const QString WebRecherche::LibelleBoutonNouveau = QStringLiteral("Rechercher");

namespace {

// The settings every write of a box's row stores; MustBeExported is always set, the generation
// clears it by itself.
void ecrireReglages(Recordset& rs, const WebRecherche& recherche)
{
    rs["nomrecherche"] = recherche.nomrecherche;
    rs["OptImage"] = recherche.OptImage;
    rs["OptDescripttxt"] = recherche.OptDescripttxt;
    rs["OptContenutxt"] = recherche.OptContenutxt;
    rs["OptTableau"] = recherche.OptTableau;
    rs["OptTitres"] = recherche.OptTitres;
    rs["Reference"] = recherche.Reference;
    rs["Epaisseur"] = recherche.Epaisseur;
    rs["StyleLien"] = recherche.StyleLien;
    rs["CouleurFond"] = recherche.CouleurFond;
    rs["MustBeExported"] = true;
}

// The button's caption a row holds: boxes stored without one have always shown "Envoyer".
QString LibelleBouton(const QVariant& colonne)
{
    return IsNull(colonne) || colonne.toString().isEmpty() ? QStringLiteral("Envoyer") : colonne.toString();
}

// A column's value when it holds one; the property keeps its value otherwise.
template <typename T>
void lire(const Recordset& rs, const char* colonne, T& propriete)
{
    const QVariant valeur = rs.Field(colonne);
    if (!IsNull(valeur))
        propriete = T(valeur.toLongLong());
}

} // namespace

int32_t WebRecherche::Initialiser(Connexion* cone, Connexion* conweb, int32_t TypePage)
{
    (void)conweb;
    (void)TypePage;
    ConnexionRecherche = cone;
    const int32_t numero = ProchainNumero(cone, QStringLiteral("recherche"), QStringLiteral("numrecherche"));
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Recherche where Numrecherche = -1"), cone, Recordset::MiseAJour);
    rs.AddNew();
    rs["Numrecherche"] = numero;
    rs["nomrecherche"] = QStringLiteral("Nouveau");
    // A new box searches every content of the site's pages until the user narrows it.
    rs["OptImage"] = 1;
    rs["OptDescripttxt"] = 1;
    rs["OptContenutxt"] = 1;
    rs["OptTableau"] = 1;
    rs["OptTitres"] = 1;
    rs["Reference"] = 0;
    rs["StyleLien"] = -1;
    rs["CouleurFond"] = 0;
    rs["Epaisseur"] = 0;
    rs["MustBeExported"] = true;
    rs["TexteBouton"] = LibelleBoutonNouveau;
    rs.Update();
    rs.Close();
    Numrecherche = numero;
    nomrecherche = QStringLiteral("Nouveau");
    OptImage = OptDescripttxt = OptContenutxt = OptTableau = OptTitres = 1;
    TexteBouton = LibelleBoutonNouveau;
    Modif = true;
    return numero;
}

bool WebRecherche::Ouvrir(int32_t num, Connexion* con, Connexion* conweb, const QString& chemsrc)
{
    (void)conweb;
    (void)chemsrc;
    ConnexionRecherche = con;
    try {
        ouvrirLigne(num);
    } catch (const Erreur& erreur) {
        ErreurBase::AfficherErreurChargement(erreur);
        return false;
    }
    return true;
}

void WebRecherche::ouvrirLigne(int32_t num)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From recherche where Numrecherche = ?"), ConnexionRecherche,
            Recordset::LectureSeule, {num});
    if (rs.Eof())
        return;
    // Read in the row's order, so that a missing column leaves the later properties as they were.
    lire(rs, "Numrecherche", Numrecherche);
    nomrecherche = rs.Field("nomrecherche").toString();
    OptImage = 0;
    lire(rs, "OptImage", OptImage);
    OptDescripttxt = 0;
    lire(rs, "OptDescripttxt", OptDescripttxt);
    OptContenutxt = 0;
    lire(rs, "OptContenutxt", OptContenutxt);
    lire(rs, "OptTableau", OptTableau);
    lire(rs, "OptTitres", OptTitres);
    lire(rs, "Reference", Reference);
    lire(rs, "CouleurFond", CouleurFond);
    lire(rs, "Epaisseur", Epaisseur);
    lire(rs, "StyleLien", StyleLien);
    MustBeExported = Basic::CBool(Basic::Nz(rs.Field("MustBeExported"), true));
    TexteBouton = LibelleBouton(rs.Field("TexteBouton"));
    rs.Close();
    Modifie = -1;
}

bool WebRecherche::Enregistrer(bool copy_file, bool new_file)
{
    (void)copy_file;
    (void)new_file;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Recherche where NumRecherche = ?"), ConnexionRecherche, Recordset::MiseAJour,
            {Numrecherche});
    if (rs.Eof())
        return false;
    rs["Numrecherche"] = Numrecherche;
    ecrireReglages(rs, *this);
    rs["TexteBouton"] = TexteBouton;
    rs.Update();
    return false;
}

bool WebRecherche::EnregistrerSous(Connexion* conSous, int32_t NouveauNumPage)
{
    (void)NouveauNumPage;
    // Numbers are the program's: the other database's next one.
    const int32_t numero =
        ProchainNumero(conSous, QStringLiteral("recherche"), QStringLiteral("numrecherche"));
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Recherche where Numrecherche = -1"), conSous, Recordset::MiseAJour);
    rs.AddNew();
    rs["Numrecherche"] = numero;
    ecrireReglages(rs, *this);
    rs.Update();
    return false;
}

bool WebRecherche::VerifModif()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Recherche where NumRecherche = ?"), ConnexionRecherche,
            Recordset::LectureSeule, {Numrecherche});
    if (rs.Eof())
        return false;
    const auto nombre = [&](const char* colonne, qint64 valeur) {
        const QVariant v = rs.Field(colonne);
        return !IsNull(v) && v.toLongLong() == valeur;
    };
    const auto texte = [&](const char* colonne, const QString& valeur) {
        const QVariant v = rs.Field(colonne);
        return !IsNull(v) && v.toString() == valeur;
    };
    // The caption is compared as Ouvrir reads it: a row without one shows "Envoyer".
    return texte("nomrecherche", nomrecherche) && LibelleBouton(rs.Field("TexteBouton")) == TexteBouton
           && nombre("OptContenutxt", OptContenutxt) && nombre("OptDescripttxt", OptDescripttxt)
           && nombre("OptImage", OptImage) && nombre("OptTableau", OptTableau) && nombre("OptTitres", OptTitres)
           && nombre("Reference", Reference) && nombre("Epaisseur", Epaisseur) && nombre("StyleLien", StyleLien)
           && nombre("CouleurFond", CouleurFond);
}

void WebRecherche::supprimer(int32_t numcase)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Recherche where numrecherche = ?"), ConnexionRecherche, Recordset::MiseAJour,
            {Numrecherche});
    // A box without a row stops here: its cells are left alone.
    rs.Delete();
    rs.Close();
    NomsObjets::SupprimerCasesObjet(*ConnexionRecherche, Type, Numrecherche, numcase);
}

void WebRecherche::CopierContenu(WebRecherche& copie, const DestinationCopie& vers)
{
    copie.OptContenutxt = OptContenutxt;
    copie.OptDescripttxt = OptDescripttxt;
    copie.OptImage = OptImage;
    copie.OptTableau = OptTableau;
    copie.OptTitres = OptTitres;
    copie.Reference = Reference;
    copie.CouleurFond = CouleurFond;
    copie.Epaisseur = Epaisseur;
    // The link style goes with the box, so that nothing points back at the source project.
    copie.StyleLien = vers.autreProjet ? NomsObjets::CopierStyleVers(*ConnexionRecherche, StyleLien, *vers.connexion)
                                       : StyleLien;
    copie.MustBeExported = true;
    // The button text is not copied: the copy keeps the caption Initialiser gave it.
    copie.Enregistrer();
}
