#include "cells/tableau/WebTableau.h"

#include "cells/DossiersProjet.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/NomsObjets.h"
#include "cells/TexteTableau.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/ErreurBase.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <QFile>
#include <QFileInfo>

using Basic::CBool;
using Basic::CInt;
using Basic::CLng;
using Basic::IsNull;

const QString WebTableau::Type = QStringLiteral("Tableau");

namespace {

const QString Centre = QStringLiteral("CENTER");
const QString SelectTableau = QStringLiteral("Select * From Tableau where NumTableau = ?");

// The look of a new table.
constexpr int32_t CouleurMenuHNeuf = 13655389; // #5D5DD0
constexpr int32_t CouleurMenuVNeuf = 10794815; // #3FB7A4
constexpr int32_t CouleurContenuNeuf = 16777215;

QString fichierContenu(const QString& donnees, int32_t numero)
{
    return Chemin::Resoudre(donnees, QString::number(numero) + QStringLiteral(".tab"));
}

// Writes the contents of a new table to `fichier`, its folder made when missing.
QString ecrireContenuParDefaut(const QString& fichier)
{
    DossiersProjet::CreerDossier(Chemin::Dossier(fichier));
    const QString contenu = TexteTableau::ContenuParDefaut();
    FichierTexte::Ecrire(fichier, contenu);
    return contenu;
}

} // namespace

QString WebTableau::fichier(const QString& cheminprojet) const
{
    return fichierContenu(DossiersProjet::DossierDonneesExige(cheminprojet), NumTableau);
}

int32_t WebTableau::Initialiser(Connexion* connect, Connexion* conweb, int32_t TypePage)
{
    (void)TypePage;
    ConnexionTableau = connect;
    ConnexionTableauWeb = conweb;
    NomTableau = QStringLiteral("Nouveau");

    Recordset rs;
    // No row has the number -1: an empty set to add to.
    rs.Open(SelectTableau, ConnexionTableau, Recordset::MiseAJour, {-1});
    rs.AddNew();
    rs["NomTableau"] = NomTableau;
    rs["NumLienPage"] = -1;
    rs["PositionMenuH"] = Centre;
    rs["PositionMenuV"] = Centre;
    rs["PositionContenu"] = Centre;
    rs["MustBeExported"] = true;
    rs["StyleMenuH"] = -1;
    rs["StyleMenuV"] = -1;
    rs["StyleContenu"] = -1;
    rs["Epaisseur"] = 0;
    rs["MenuH"] = true;
    rs["Menuv"] = true;
    rs["CouleurMenuH"] = CouleurMenuHNeuf;
    rs["CouleurMenuV"] = CouleurMenuVNeuf;
    rs["CouleurContenu"] = CouleurContenuNeuf;
    Essayer([&] { rs["TexteBrut"] = QStringLiteral(" "); });
    rs.Update();
    NumTableau = CLng(rs.Field("NumTableau"));
    rs.Close();

    // The row exists before the file: a failure here reaches the caller, and the next read of
    // the table writes the default contents.
    m_tabHtml = ecrireContenuParDefaut(fichier());
    Modif = false;
    return NumTableau;
}

int32_t WebTableau::InitialiserModele(Connexion* connect, Connexion* conweb)
{
    const int32_t numero = Initialiser(connect, conweb);
    // Created since the last save: closing without saving takes the file away again.
    FichiersTemporairesObjet::Proteger(fichier(), false, true);
    NomTableau = QStringLiteral("ModObjet_") + QString::number(numero);
    return numero;
}

bool WebTableau::Ouvrir(int32_t num, Connexion* connect, Connexion* conweb, const QString& cheminprojet)
{
    ConnexionTableauWeb = conweb;
    ConnexionTableau = connect;
    Recordset rs;
    try {
        rs.Open(SelectTableau, ConnexionTableau, Recordset::LectureSeule, {num});
        if (rs.Eof()) {
            Modif = true;
            return true;
        }
    } catch (const Erreur& erreur) {
        ErreurBase::AfficherErreurChargement(erreur);
        return false;
    }

    // Each field on its own: a failing one (a column an older project lacks) is skipped.
    // A Null gives the value of the field table, or leaves the field as it was.
    const auto lire = [&](auto&& etape) { Essayer(etape); };
    const auto colonne = [&](const char* nom) { return rs.Field(nom); };
    lire([&] { TexteBrut = QLatin1Char(' ') + rs.Texte("TexteBrut"); });
    lire([&] { NomTableau = rs.Texte("NomTableau"); });
    lire([&] { NumTableau = CLng(colonne("NumTableau")); });
    lire([&] { m_tabHtml = OuvrirTableau(cheminprojet); });
    lire([&] {
        if (!IsNull(colonne("MenuH")))
            MenuH = CBool(colonne("MenuH"));
    });
    lire([&] {
        if (!IsNull(colonne("Menuv")))
            Menuv = CBool(colonne("Menuv"));
    });
    lire([&] {
        if (!IsNull(colonne("CouleurMenuH")))
            CouleurMenuH = CLng(colonne("CouleurMenuH"));
    });
    lire([&] { StyleMenuH = rs.Entier("StyleMenuH", 0); });
    lire([&] { PositionMenuH = rs.Texte("PositionMenuH"); });
    lire([&] {
        if (!IsNull(colonne("CouleurMenuV")))
            CouleurMenuV = CLng(colonne("CouleurMenuV"));
    });
    lire([&] { StyleMenuV = rs.Entier("StyleMenuV", -1); });
    lire([&] { PositionMenuV = rs.Texte("PositionMenuV", QStringLiteral("-1")); });
    lire([&] { CouleurContenu = rs.Entier("CouleurContenu", -1); });
    lire([&] { StyleContenu = rs.Entier("StyleContenu", -1); });
    lire([&] { Epaisseur = IsNull(colonne("Epaisseur")) ? int16_t(-1) : CInt(colonne("Epaisseur")); });
    lire([&] { PositionContenu = rs.Texte("PositionContenu", QStringLiteral("-1")); });
    lire([&] { MustBeExported = rs.OuiNon("MustBeExported", true); });
    rs.Close();
    Modif = true;
    return true;
}

QString WebTableau::OuvrirTableau(const QString& cheminprojet)
{
    const QString chemin = fichier(cheminprojet);
    if (QFileInfo(chemin).isFile())
        return FichierTexte::Lire(chemin);
    return ecrireContenuParDefaut(chemin);
}

bool WebTableau::Enregistrer(bool copy_file, bool new_file)
{
    Recordset rs;
    rs.Open(SelectTableau, ConnexionTableau, Recordset::MiseAJour, {NumTableau});
    if (rs.Eof())
        return false;
    rs["NomTableau"] = NomTableau;

    const QString donnees = DossiersProjet::DossierDonneesExige();
    DossiersProjet::CreerDossier(donnees);
    const QString contenu = fichierContenu(donnees, NumTableau);
    // The first working copy since the last save holds the state to go back to: a later save
    // keeps it.
    FichiersTemporairesObjet::Proteger(contenu, copy_file, new_file);
    FichierTexte::Ecrire(contenu, m_tabHtml + QStringLiteral("\r\n"));
    // The text the searches look in: the whole contents but the first character, so that every
    // cell is found.
    TexteBrut = m_tabHtml.mid(1);
    rs["TexteBrut"] = TexteBrut;

    rs["CouleurMenuH"] = CouleurMenuH;
    rs["CouleurMenuV"] = CouleurMenuV;
    rs["CouleurContenu"] = CouleurContenu;
    rs["Menuv"] = Menuv;
    rs["MenuH"] = MenuH;
    rs["StyleMenuH"] = StyleMenuH;
    rs["StyleMenuV"] = StyleMenuV;
    rs["StyleContenu"] = StyleContenu;
    rs["PositionMenuH"] = PositionMenuH;
    rs["PositionMenuV"] = PositionMenuV;
    rs["PositionContenu"] = PositionContenu;
    rs["Epaisseur"] = Epaisseur;
    rs["MustBeExported"] = true;
    rs.Update();
    rs.Close();
    return false;
}

bool WebTableau::VerifModif()
{
    Recordset rs;
    rs.Open(SelectTableau, ConnexionTableau, Recordset::LectureSeule, {NumTableau});
    if (rs.Eof())
        return false;
    // A Null column counts as a difference.
    const auto texte = [&](const char* nom, const QString& valeur) {
        const QVariant v = rs.Field(nom);
        return !IsNull(v) && v.toString() == valeur;
    };
    const auto nombre = [&](const char* nom, int32_t valeur) {
        const QVariant v = rs.Field(nom);
        return !IsNull(v) && CLng(v) == valeur;
    };
    const auto ouiNon = [&](const char* nom, bool valeur) {
        const QVariant v = rs.Field(nom);
        return !IsNull(v) && CBool(v) == valeur;
    };
    const bool memeLigne = texte("NomTableau", NomTableau) && nombre("NumTableau", NumTableau)
                           && ouiNon("MenuH", MenuH) && ouiNon("Menuv", Menuv)
                           && nombre("CouleurMenuH", CouleurMenuH) && nombre("StyleMenuH", StyleMenuH)
                           && texte("PositionMenuH", PositionMenuH) && nombre("CouleurMenuV", CouleurMenuV)
                           && nombre("StyleMenuV", StyleMenuV) && texte("PositionMenuV", PositionMenuV)
                           && nombre("CouleurContenu", CouleurContenu) && nombre("StyleContenu", StyleContenu)
                           && nombre("Epaisseur", Epaisseur) && texte("PositionContenu", PositionContenu);
    rs.Close();
    // Every save adds a line end after the text: a text saved from the editor, which has none,
    // is the file less that line end.
    const QString stocke = OuvrirTableau();
    return memeLigne && (stocke == m_tabHtml || stocke == m_tabHtml + QStringLiteral("\r\n"));
}

void WebTableau::supprimer(int32_t numcase)
{
    ConnexionTableau->Execute(QStringLiteral("Delete * from Tableau where NumTableau = ?"), {NumTableau});
    NomsObjets::SupprimerCasesObjet(*ConnexionTableau, Type, NumTableau, numcase);

    // The file is put aside under its own name: closing without saving brings it back.
    const QString contenu = fichier();
    if (!QFileInfo(contenu).isFile())
        return;
    const QString temp = Chemin::Resoudre(Chemin::Dossier(contenu), QStringLiteral("temp"));
    DossiersProjet::CreerDossier(temp);
    const QString cote = Chemin::Joindre(temp, Chemin::NomFichier(contenu));
    if (!FichierTexte::CopierSur(contenu, cote) || !QFile::remove(contenu))
        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(contenu));
}

int32_t WebTableau::TailleObjet()
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty())
        return 0;
    const QFileInfo info(fichierContenu(donnees, NumTableau));
    return info.isFile() ? int32_t(info.size()) : 0;
}

QString WebTableau::Exporter(const ParametresExport& parametres)
{
    return Exporter(parametres.mysql_serveur, parametres.mysql_base, parametres.mysql_login,
                    parametres.mysql_password, parametres.Statique, parametres.numligne, parametres.numpage);
}
