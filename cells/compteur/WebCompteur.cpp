// The counter's row: creation, loading, saving, change check, deletion and copies.
#include "cells/compteur/WebCompteur.h"

#include "cells/NomsObjets.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/ErreurBase.h"
#include "platform/db/Recordset.h"

const QString WebCompteur::Type = QStringLiteral("Compteur");
const QString WebCompteur::TypeDefaut = QStringLiteral("Classic");

// Gives the label shown for a counter type; a type without a label of its own is returned
// unchanged.
QString WebCompteur::LibelleType(const QString& dossier)
{
    if (dossier == QLatin1String("Classic"))
        return QStringLiteral("Classique");
    if (dossier == QLatin1String("Lcd"))
        return QStringLiteral("LCD");
    return dossier;
}

namespace {

// A column that must hold a value: Null is Basic's "invalid use of Null" (94).
QVariant valeur(const Recordset& rs, const char* colonne)
{
    const QVariant v = rs.Field(colonne);
    if (Basic::IsNull(v))
        throw Erreur::Standard(Erreur::UtilisationNull);
    return v;
}

// The look and the name, as every save writes them.
void ecrireReglages(Recordset& rs, const WebCompteur& c)
{
    // This only fills the current row: the caller sets MustBeExported and calls Update.
    rs["TypeCompteur"] = c.TypeCompteur;
    rs["CouleurCases"] = c.CouleurCases;
    rs["CouleurCadre"] = c.CouleurCadre;
    rs["CouleurMarge"] = c.CouleurMarge;
    rs["EspacementCases"] = c.EspacementCases;
    rs["LargeurCadre"] = c.LargeurCadre;
    rs["LargeurMarge"] = c.LargeurMarge;
    rs["NomCompteur"] = c.NomCompteur;
    rs["NbDigits"] = c.NbDigits;
}

} // namespace

// Creates the counter's row with default settings, loads it into the object and returns its
// number. An Erreur is displayed and turned into -1.
int32_t WebCompteur::Initialiser(Connexion* cone, Connexion* conweb, int32_t TypePage)
{
    (void)TypePage;
    ConnexionCompteur = cone;
    ConnexionCompteurWeb = conweb;
    try {
        Recordset rs;
        // The condition is there to return no row: the recordset serves only to add one.
        rs.Open(QStringLiteral("Select * from Compteur where NumCompteur = -1"), ConnexionCompteur, Recordset::MiseAJour);
        rs.AddNew();
        rs["NomCompteur"] = QStringLiteral("Nouveau");
        rs["TypeCompteur"] = TypeDefaut;
        rs["CouleurCases"] = 0xFFFFFF;
        rs["CouleurCadre"] = 0;
        rs["CouleurMarge"] = 0xFFFFFF;
        rs["EspacementCases"] = 2;
        rs["LargeurCadre"] = 2;
        rs["LargeurMarge"] = 2;
        rs["NbDigits"] = 5;
        rs["MustBeExported"] = true;
        rs.Update();
        // The number is not among the values written above, so it is read back from the row once
        // Update has stored it.
        NumCompteur = Basic::CLng(valeur(rs, "NumCompteur"));
        rs.Close();
        // Reading the row again fills the fields from what was stored, so the defaults are written
        // in one place only.
        lireLigne(NumCompteur);
    } catch (const Erreur& erreur) {
        ErreurBase::AfficherErreurChargement(erreur);
        return -1;
    }
    return NumCompteur;
}

bool WebCompteur::Ouvrir(int32_t num, Connexion* con, Connexion* conweb, const QString& chemsrc)
{
    (void)chemsrc;
    ConnexionCompteur = con;
    ConnexionCompteurWeb = conweb;
    try {
        lireLigne(num);
    } catch (const Erreur& erreur) {
        ErreurBase::AfficherErreurChargement(erreur);
        return false;
    }
    Modif = true;
    return true;
}

// Loads the row into the fields. A missing row leaves them as they were, and a Null column throws
// through valeur, with the fields before it already replaced; Initialiser and Ouvrir catch that
// error.
void WebCompteur::lireLigne(int32_t num)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Compteur where numCompteur = ?"), ConnexionCompteur, Recordset::LectureSeule,
            {num});
    if (rs.Eof())
        return;
    NumCompteur = Basic::CLng(valeur(rs, "NumCompteur"));
    NomCompteur = valeur(rs, "NomCompteur").toString();
    TypeCompteur = valeur(rs, "TypeCompteur").toString();
    CouleurCases = Basic::CLng(valeur(rs, "CouleurCases"));
    CouleurCadre = Basic::CLng(valeur(rs, "CouleurCadre"));
    CouleurMarge = Basic::CLng(valeur(rs, "CouleurMarge"));
    EspacementCases = Basic::CInt(valeur(rs, "EspacementCases"));
    LargeurCadre = Basic::CInt(valeur(rs, "LargeurCadre"));
    LargeurMarge = Basic::CInt(valeur(rs, "LargeurMarge"));
    NbDigits = Basic::CInt(valeur(rs, "NbDigits"));
    MustBeExported = Basic::CBool(valeur(rs, "MustBeExported"));
}

// Rewrites the settings of the existing row. If the row is gone nothing is created, and the result
// is false in both cases. Errors are not caught here and reach the caller.
bool WebCompteur::Enregistrer(bool copy_file, bool new_file)
{
    (void)copy_file;
    (void)new_file;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Compteur where NumCompteur = ?"), ConnexionCompteur, Recordset::MiseAJour,
            {NumCompteur});
    if (!rs.Eof()) {
        ecrireReglages(rs, *this);
        // Every save marks the row for export again, whatever the object's own MustBeExported
        // holds.
        rs["MustBeExported"] = true;
        rs.Update();
    }
    rs.Close();
    return false;
}

// Compares the object with its stored row and returns true when they are equal, not when something
// changed. A missing row or a Null column gives false. MustBeExported is not compared.
bool WebCompteur::VerifModif()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Compteur where NumCompteur = ?"), ConnexionCompteur, Recordset::LectureSeule,
            {NumCompteur});
    if (rs.Eof())
        return false;
    const auto texte = [&](const char* colonne, const QString& attendu) {
        const QVariant v = rs.Field(colonne);
        return !Basic::IsNull(v) && v.toString() == attendu;
    };
    // Both sides are compared as 64-bit integers, so a large stored value is not cut down to the
    // field's size before the test.
    const auto nombre = [&](const char* colonne, qint64 attendu) {
        const QVariant v = rs.Field(colonne);
        return !Basic::IsNull(v) && v.toLongLong() == attendu;
    };
    return texte("NomCompteur", NomCompteur) && texte("TypeCompteur", TypeCompteur)
           && nombre("CouleurCases", CouleurCases) && nombre("CouleurCadre", CouleurCadre)
           && nombre("CouleurMarge", CouleurMarge) && nombre("EspacementCases", EspacementCases)
           && nombre("LargeurCadre", LargeurCadre) && nombre("LargeurMarge", LargeurMarge)
           && nombre("NbDigits", NbDigits);
}

void WebCompteur::supprimer(int32_t numcase)
{
    // Without a positive number there is no row to delete, but the removal of the object's cells
    // below still runs.
    if (NumCompteur > 0)
        ConnexionCompteur->Execute(QStringLiteral("Delete from Compteur where NumCompteur = ?"), {NumCompteur});
    // The VezuzIde row stays: publishing still knows the count.
    NomsObjets::SupprimerCasesObjet(*ConnexionCompteur, Type, NumCompteur, numcase);
}

// Copies the look into a counter that must already have its own row and connection, because
// Enregistrer updates the row of the copy's NumCompteur. The copy keeps its own number and name,
// and that name is saved with the rest.
void WebCompteur::CopierContenu(WebCompteur& copie, const DestinationCopie& vers)
{
    copie.TypeCompteur = TypeCompteur;
    copie.CouleurCases = CouleurCases;
    copie.CouleurCadre = CouleurCadre;
    copie.CouleurMarge = CouleurMarge;
    copie.EspacementCases = EspacementCases;
    copie.LargeurCadre = LargeurCadre;
    copie.LargeurMarge = LargeurMarge;
    copie.NbDigits = NbDigits;
    copie.MustBeExported = true;
    // A copy into another project counts as changed there.
    copie.Modif = vers.autreProjet || Modif;
    copie.Enregistrer();
}
