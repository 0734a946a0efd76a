/*
 * Manages groups, users and category rights through SQL on one borrowed connection. Members that
 * enforce a rule first read the tables, show a message or question if needed, and only then write.
 * No transaction is opened here: writes of several statements count on the caller to keep or drop
 * them together. The lists are read afresh on each call, since the object holds nothing but the
 * connection. CategoriesGroupe also writes, completing an administrators' group before it lists
 * the rights.
 */
#include "studio/project/GestionUtilisateurs.h"

#include "platform/db/Connexion.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"
#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "studio/project/InfoProjet.h"

#include <algorithm>

namespace {

const QString QuestionSuppressionGroupe =
    QStringLiteral("Attention tous les utilisateurs du groupe seront supprimés !\r\nVoulez-vous continuer ?");

bool aucuneLigne(Connexion& con, const QString& sql, const QVariantList& valeurs)
{
    Recordset rs;
    rs.Open(sql, &con, Recordset::LectureSeule, valeurs);
    const bool vide = rs.Eof();
    rs.Close();
    return vide;
}

} // namespace

int GestionUtilisateurs::compter(const QString& sql, const QVariantList& valeurs)
{
    Recordset rs;
    rs.Open(sql, &m_con, Recordset::LectureSeule, valeurs);
    // The first column is read by whatever name the query gives it, so the alias in a count(*) is
    // free. A result without rows counts as 0.
    const int nombre = rs.Eof() ? 0 : rs.Entier(0 < rs.FieldCount() ? rs.FieldName(0) : QString(), 0);
    rs.Close();
    return nombre;
}

QList<GestionUtilisateurs::Groupe> GestionUtilisateurs::Groupes()
{
    QList<Groupe> groupes;
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Groupe"), &m_con);
    for (; !rs.Eof(); rs.MoveNext())
        groupes.append({rs.Entier("numGroupe", 0), rs.Texte("NomGroupe"), rs.OuiNon("admingroupe", false), {}});
    rs.Close();
    for (Groupe& groupe : groupes) {
        Recordset utilisateurs;
        utilisateurs.Open(QStringLiteral("Select * From Utilisateur Where NumGroupe = ?"), &m_con,
                          Recordset::LectureSeule, {groupe.numero});
        for (; !utilisateurs.Eof(); utilisateurs.MoveNext())
            groupe.utilisateurs.append({utilisateurs.Entier("numUtilisateur", 0), utilisateurs.Texte("Nomutilisateur")});
    }
    return groupes;
}

bool GestionUtilisateurs::EstAdmin(int32_t groupe)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from groupe where numgroupe = ?"), &m_con, Recordset::LectureSeule, {groupe});
    // A number that no group has gives false, so CategoriesGroupe grants nothing to it.
    return !rs.Eof() && rs.OuiNon("admingroupe", false);
}

QList<GestionUtilisateurs::Categorie> GestionUtilisateurs::CategoriesGroupe(int32_t groupe)
{
    if (EstAdmin(groupe)) {
        // The missing categories are gathered first and inserted after the recordset is closed, so
        // the loop does not read while rights are being added. With categories 1, 2 and 3 and a
        // right on 2, the list is 1 and 3, and a second call finds nothing to add.
        QList<int32_t> manquantes;
        Recordset categories;
        categories.Open(QStringLiteral("Select * from Categorie"), &m_con);
        for (; !categories.Eof(); categories.MoveNext()) {
            const int32_t numero = categories.Entier("NumCategorie", 0);
            if (aucuneLigne(m_con, QStringLiteral("select * from GroupeCateg where NumCateg = ? and NumGroupe = ?"),
                            {numero, groupe}))
                manquantes << numero;
        }
        categories.Close();
        AccorderCategories(m_con, groupe, manquantes);
    }
    QList<Categorie> liste;
    Recordset rs;
    // The join drops rights without a row in Categorie: the right on category 0 that AjouterGroupe
    // gives appears here only if a category 0 exists.
    rs.Open(QStringLiteral("Select * from Categorie, GroupeCateg where GroupeCateg.numgroupe = ? and "
                           "Groupecateg.numcateg = Categorie.numcategorie"),
            &m_con, Recordset::LectureSeule, {groupe});
    for (; !rs.Eof(); rs.MoveNext())
        liste.append({rs.Entier("NumCategorie", 0), rs.Texte("Libellecategorie")});
    return liste;
}

int32_t GestionUtilisateurs::AjouterGroupe()
{
    const QString nom = MessageService::Actif().InputBox(QStringLiteral("Nom du nouveau groupe :"),
                                                         QStringLiteral("Création de groupe"),
                                                         QStringLiteral("Nouveau groupe"));
    if (nom.isEmpty())
        return -1;
    // Groups are numbered from 1, also after rows numbered 0 or below.
    const int32_t numero = std::max(1, ProchainNumero(&m_con, QStringLiteral("groupe"), QStringLiteral("numgroupe")));
    m_con.Execute(QStringLiteral("insert into Groupe (NomGroupe, numGroupe, admingroupe) values (?, ?, False)"),
                  {nom, numero});
    m_con.Execute(QStringLiteral("insert into GroupeCateg (numCateg, numGroupe) values (0, ?)"), {numero});
    return numero;
}

bool GestionUtilisateurs::SupprimerUtilisateur(int32_t numUtilisateur, int32_t numGroupe)
{
    Recordset groupe;
    groupe.Open(QStringLiteral("Select * from groupe where numgroupe = ?"), &m_con, Recordset::LectureSeule,
                {numGroupe});
    // An unknown group ends here without a message, unlike the refusal below.
    if (groupe.Eof())
        return false;
    const bool admin = groupe.OuiNon("admingroupe", false);
    groupe.Close();
    // The count covers numGroupe while the delete goes by numUtilisateur alone, so the caller must
    // pass the user's own group. In an administrators' group of two users the count is 2 and the
    // delete goes on; the one left then gives 1 and is refused. An ordinary group may lose its
    // last user.
    if (admin && compter(QStringLiteral("Select count(*) as NbUse from utilisateur where numgroupe = ?"), {numGroupe})
                     <= 1) {
        MsgBox(QStringLiteral("Impossible de supprimer cet utilisateur (seul administrateur) !"), vbInformation,
               QStringLiteral("Suppression"));
        return false;
    }
    m_con.Execute(QStringLiteral("Delete * from utilisateur where numutilisateur = ?"), {numUtilisateur});
    return true;
}

void GestionUtilisateurs::supprimerGroupe(int32_t groupe)
{
    // Nothing is asked or checked at this point: SupprimerGroupe decides before calling. Users and
    // rights go before the group row, so that no row is left pointing to a group already deleted.
    m_con.Execute(QStringLiteral("Delete * from utilisateur where numgroupe = ?"), {groupe});
    m_con.Execute(QStringLiteral("Delete * from groupecateg where numgroupe = ?"), {groupe});
    m_con.Execute(QStringLiteral("Delete * from groupe where numgroupe = ?"), {groupe});
}

GestionUtilisateurs::Suppression GestionUtilisateurs::SupprimerGroupe(int32_t numGroupe)
{
    const auto demander = [] {
        return MsgBox(QuestionSuppressionGroupe, vbYesNo + vbQuestion, QStringLiteral("Suppression de groupe")) == vbYes;
    };
    // The only group must be tested first: if it is an administrators' group, the next test would
    // find no other one and refuse. With group 1 alone the result can be DernierSupprime; with an
    // administrators' group 1 and an ordinary group 2, deleting 1 finds 0 others and is refused,
    // while deleting 2 finds 1 and goes on to the question.
    if (compter(QStringLiteral("Select count(*) as nb from groupe")) == 1) {
        if (!demander())
            return Suppression::Annule;
        supprimerGroupe(numGroupe);
        return Suppression::DernierSupprime;
    }
    if (compter(QStringLiteral("Select count(*) as nb from groupe where admingroupe = True and numgroupe <> ?"),
                {numGroupe})
        == 0) {
        MsgBox(QStringLiteral("Impossible de supprimer ce groupe (seul groupe administrateur) !"), vbInformation,
               QStringLiteral("Suppression"));
        return Suppression::Refuse;
    }
    if (!demander())
        return Suppression::Annule;
    supprimerGroupe(numGroupe);
    return Suppression::Supprime;
}

QString GestionUtilisateurs::MotDePasseAdministrateur()
{
    return Settings::GetSetting(QStringLiteral("Utilisateurs"), QStringLiteral("MotDePasseAdministrateur"),
                                QStringLiteral("burex"));
}

bool GestionUtilisateurs::CreerGroupeAdmin()
{
    const QString nom = QString::fromLatin1(InfoProjet::UtilisateurParDefaut);
    const QString motDePasse = MotDePasseAdministrateur();
    if (MsgBox(QStringLiteral("Création automatique d'un administrateur !\r\nUtilisateur : %1\r\nMot de passe : %2")
                   .arg(nom, motDePasse),
               vbOKCancel + vbInformation, QStringLiteral("Création du groupe admin"))
        != vbOK)
        return false;
    // The group and the user both take the fixed number 1 instead of a computed one, so this
    // belongs to a project without groups, such as SupprimerGroupe leaves after DernierSupprime.
    m_con.Execute(QStringLiteral("insert into Groupe (NomGroupe, admingroupe, numGroupe) values ('Administrateur', True, 1)"));
    m_con.Execute(QStringLiteral("insert into Utilisateur (Nomutilisateur, numGroupe, numUtilisateur, CodeAcces) "
                                 "values (?, 1, 1, ?)"),
                  {nom, Secrets::HacherMotDePasse(motDePasse)});
    QList<int32_t> libres;
    Recordset categories;
    categories.Open(QStringLiteral("Select * from Categorie"), &m_con);
    for (; !categories.Eof(); categories.MoveNext()) {
        const int32_t numero = categories.Entier("NumCategorie", 0);
        // The test names no group: a category that some group holds is left out here, and
        // CategoriesGroupe adds it for group 1 when its rights are next listed.
        if (aucuneLigne(m_con, QStringLiteral("select * from GroupeCateg where numCateg = ?"), {numero}))
            libres << numero;
    }
    categories.Close();
    AccorderCategories(m_con, 1, libres);
    return true;
}

bool GestionUtilisateurs::ChangerAdmin(int32_t groupe, bool admin)
{
    if (!admin) {
        // The count takes in the administrators' group being changed, so it must be at least 2 for
        // another one to remain.
        if (compter(QStringLiteral("Select count(*) as nbGroupe from Groupe where Admingroupe = true")) > 1) {
            m_con.Execute(QStringLiteral("Update Groupe set admingroupe = false where numgroupe = ?"), {groupe});
            m_con.Execute(QStringLiteral("delete * from GroupeCateg where NumCateg>0 and numgroupe = ?"), {groupe});
            return false;
        }
        MsgBox(QStringLiteral("Impossible de modifier ce groupe (seul groupe administrateur) !"), vbInformation,
               QStringLiteral("Suppression"));
    }
    // Only the flag is set here; the rights on the categories come when CategoriesGroupe next runs
    // for the group.
    m_con.Execute(QStringLiteral("Update Groupe set admingroupe = true where numgroupe = ?"), {groupe});
    return true;
}

bool GestionUtilisateurs::SupprimerCategorie(int32_t groupe, int32_t categorie, int droits)
{
    // The caller supplies the count and it is not checked against the table, so it must be up to
    // date: 1 refuses, 2 lets one right go.
    if (droits < 2) {
        MsgBox(QStringLiteral("Vous devez posséder les droits au moins sur une catégorie !"), vbInformation,
               QStringLiteral("Impossible de supprimer"));
        return false;
    }
    m_con.Execute(QStringLiteral("Delete * from groupecateg where numcateg = ? and numgroupe = ?"), {categorie, groupe});
    return true;
}

int32_t GestionUtilisateurs::CreerUtilisateur(Connexion& con, int32_t groupe, const QString& nom,
                                             const QString& motDePasse)
{
    // Users are numbered from 1, also after rows numbered 0 or below.
    const int32_t numero =
        std::max(1, ProchainNumero(&con, QStringLiteral("utilisateur"), QStringLiteral("numutilisateur")));
    con.Execute(QStringLiteral("insert into Utilisateur (numGroupe, Nomutilisateur, CodeAcces, numUtilisateur) "
                               "values (?, ?, ?, ?)"),
                {groupe, nom, Secrets::HacherMotDePasse(motDePasse), numero});
    return numero;
}

void GestionUtilisateurs::ChangerMotDePasse(Connexion& con, int32_t numUtilisateur, const QString& motDePasse)
{
    con.Execute(QStringLiteral("update Utilisateur set CodeAcces = ? where numutilisateur = ?"),
                {Secrets::HacherMotDePasse(motDePasse), numUtilisateur});
}

QString GestionUtilisateurs::NomUtilisateur(Connexion& con, int32_t numUtilisateur)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from utilisateur where numutilisateur = ?"), &con, Recordset::LectureSeule,
            {numUtilisateur});
    return rs.Eof() ? QString() : rs.Texte("Nomutilisateur");
}

QList<GestionUtilisateurs::Categorie> GestionUtilisateurs::CategoriesDisponibles(Connexion& con, int32_t groupe)
{
    QList<Categorie> liste;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Categorie where numcategorie not in "
                           "(select numcateg from groupecateg where numgroupe = ?)"),
            &con, Recordset::LectureSeule, {groupe});
    for (; !rs.Eof(); rs.MoveNext())
        liste.append({rs.Entier("NumCategorie", 0), rs.Texte("Libellecategorie")});
    return liste;
}

void GestionUtilisateurs::AccorderCategories(Connexion& con, int32_t groupe, const QList<int32_t>& categories)
{
    // Each pair is inserted without looking for an existing one, so the list must hold only
    // categories the group lacks, once each, as CategoriesDisponibles selects them. An empty list
    // writes nothing.
    for (const int32_t categorie : categories)
        con.Execute(QStringLiteral("insert into GroupeCateg (numGroupe, numCateg) values (?, ?)"), {groupe, categorie});
}
