/*
 * Decides who is working on a project and which categories that person may change. Identification
 * first asks VerifUser whether the project has users; without any, TouteCateg grants everything.
 * Otherwise it reopens the dialog until numUSER leaves NonIdentifie, and the dialog reports each
 * answer through Identifier, which picks the guest, the built-in administrator or a lookup by
 * Ouvrir. numUSER carries the outcome between these methods, and VerifCateg later reads the
 * Administrateur flag and CollectionCateg that they leave behind. VerifUser has to run first,
 * because it stores the connection the others use.
 */
#include "studio/project/OrvaneUser.h"

#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/ErreurBase.h"
#include "platform/db/Recordset.h"
#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"

#include <QList>

namespace {

constexpr long ColonneInconnue = 3061;
const QString SectionUtilisateurs = QStringLiteral("Utilisateurs");

// One user gathered from several rows of the query in Ouvrir, which returns a row per granted
// category: a user with three categories gives three rows but one Candidat holding three labels.
struct Candidat {
    int32_t numero = 0;
    QString nom;
    QString code;
    // Keeps a Null code apart from an empty one, since both become an empty text in `code`. A user
    // whose code is Null is never matched.
    bool codeNull = false;
    int32_t groupe = 0;
    QStringList categories;
};

} // namespace

void OrvaneUser::TouteCateg()
{
    NomUser = QStringLiteral("Administrateur");
    // The list stays unset until the whole query has been read, so a failure midway does not leave
    // a partial set of categories.
    CollectionCateg.reset();
    QStringList categories;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from categorie"), ConnectionUser);
    for (; !rs.Eof(); rs.MoveNext())
        categories << rs.Texte("Libellecategorie");
    rs.Close();
    CollectionCateg = categories;
    Administrateur = true;
}

bool OrvaneUser::VerifUser(Connexion& con)
{
    // Stored before the query because TouteCateg and Identifier rely on it afterwards.
    ConnectionUser = &con;
    Recordset rs;
    rs.Open(QStringLiteral("Select count(*) as nbUser from Utilisateur"), &con);
    const bool present = !rs.Eof() && rs.Entier("nbuser", 0) > 0;
    rs.Close();
    return present;
}

bool OrvaneUser::VerifCateg(const QString& chaineVerif) const
{
    if (Administrateur)
        return true;
    // An unset list refuses every label, just as an empty one does.
    return CollectionCateg && CollectionCateg->contains(chaineVerif, Qt::CaseSensitive);
}

bool OrvaneUser::EstEmpreinte(const QString& codeAcces)
{
    return codeAcces.startsWith(QLatin1String("$argon2"));
}

bool OrvaneUser::VerifierCode(const QString& passe, const QString& codeAcces)
{
    // The stored code alone decides the method: one that starts with the Argon2 marker is verified
    // as a hash, and anything else is compared character by character.
    if (EstEmpreinte(codeAcces))
        return Secrets::VerifierMotDePasse(passe, codeAcces);
    return passe == codeAcces;
}

void OrvaneUser::Ouvrir(const QString& nom, const QString& CodeAcces, Connexion* con)
{
    ConnectionUser = con;
    try {
        // The users of that name with their granted categories; the password is checked here,
        // against the stored hash, never in the query.
        Recordset rs;
        rs.Open(QStringLiteral(
                    "SELECT Categorie.LibelleCategorie, Groupe.numgroupe, Utilisateur.numutilisateur, "
                    "Utilisateur.NomUtilisateur, Utilisateur.CodeAcces "
                    "FROM (Categorie INNER JOIN (Groupe INNER JOIN GroupeCateg ON Groupe.NumGroupe = "
                    "GroupeCateg.NumGroupe) ON Categorie.NumCategorie = GroupeCateg.NumCateg) INNER JOIN Utilisateur "
                    "ON Groupe.NumGroupe = Utilisateur.NumGroupe WHERE Utilisateur.NomUtilisateur = ?"),
                con, Recordset::LectureSeule, {nom});
        QList<Candidat> candidats;
        for (; !rs.Eof(); rs.MoveNext()) {
            const int32_t numero = rs.Entier("numutilisateur", 0);
            // Points into the list and is used only within this row. Appending can move the
            // elements, so the pointer is taken again after the append.
            Candidat* candidat = nullptr;
            for (Candidat& c : candidats)
                if (c.numero == numero)
                    candidat = &c;
            if (!candidat) {
                Candidat nouveau;
                nouveau.numero = numero;
                nouveau.nom = rs.Texte("NomUtilisateur");
                const QVariant code = rs.Field("CodeAcces");
                nouveau.codeNull = !code.isValid();
                nouveau.code = code.toString();
                nouveau.groupe = rs.Entier("numgroupe", 0);
                candidats.append(nouveau);
                candidat = &candidats.last();
            }
            candidat->categories << rs.Texte("LibelleCategorie");
        }
        rs.Close();

        const Candidat* trouve = nullptr;
        for (const Candidat& candidat : candidats) {
            // Several users may share a name, so each one's code is tried in the order the rows
            // came, and the first match wins.
            if (!candidat.codeNull && VerifierCode(CodeAcces, candidat.code)) {
                trouve = &candidat;
                break;
            }
        }
        // Only numUSER changes here; the name, the categories and the administrator flag keep
        // their earlier values.
        if (!trouve) {
            numUSER = NonIdentifie;
            return;
        }
        // Runs once per user: after this update the stored code is a hash and the test is false.
        // It comes before numUSER is set, so if the update raises an Erreur the user is not
        // identified.
        if (!EstEmpreinte(trouve->code))
            con->Execute(QStringLiteral("UPDATE Utilisateur SET CodeAcces = ? WHERE numUtilisateur = ?"),
                         {Secrets::HacherMotDePasse(CodeAcces), trouve->numero});
        numUSER = trouve->numero;
        NomUser = trouve->nom;
        CollectionCateg = trouve->categories;

        Recordset groupe;
        groupe.Open(QStringLiteral("Select AdminGroupe from groupe where numgroupe = ?"), con, Recordset::LectureSeule,
                    {trouve->groupe});
        // When the group row is not found, the flag keeps its earlier value.
        if (!groupe.Eof())
            Administrateur = groupe.OuiNon("admingroupe", false);
        groupe.Close();
    } catch (const Erreur& erreur) {
        // A column missing from the user tables, whether the query or a field read finds it.
        if (erreur.Number() == Erreur::ElementIntrouvable || erreur.Number() == ColonneInconnue)
            MsgBox(ErreurBase::MessageFormatIncorrect, vbCritical, QStringLiteral("Erreur"));
    }
}

bool OrvaneUser::EstConnexionIntegree(const QString& nom, const QString& passe)
{
    const QString nomIntegre = Settings::GetSetting(SectionUtilisateurs, QStringLiteral("NomIntegre"),
                                                    QStringLiteral("orvane"));
    const QString passeIntegre = Settings::GetSetting(SectionUtilisateurs, QStringLiteral("MotDePasseIntegre"),
                                                      QStringLiteral("vigor71"));
    // An empty name in the settings turns the built-in login off, even for an empty typed name.
    // The name is compared with case.
    if (nomIntegre.isEmpty() || nom != nomIntegre)
        return false;
    return VerifierCode(passe, passeIntegre);
}

void OrvaneUser::Identifier(bool invite, const QString& nom, const QString& passe)
{
    // The order of the tests matters: the guest choice wins even over a cancelled dialog, and the
    // built-in login is tried before the project's users.
    if (invite) {
        NomUser = QStringLiteral("INVITE");
        numUSER = Invite;
    } else if (EstConnexionIntegree(nom, passe)) {
        numUSER = AdministrateurIntegre;
        NomUser = QStringLiteral("Admin");
        Administrateur = true;
    } else if (numUSER != Annule) {
        Ouvrir(nom, passe, ConnectionUser);
    }
}

bool OrvaneUser::Identification(Connexion& con)
{
    if (!VerifUser(con)) {
        TouteCateg();
        return true;
    }
    DialogueIdentification* dialogue = DialogueIdentification::Courant();
    if (!dialogue) {
        numUSER = Annule;
        return false;
    }
    // Needed before the loop: numUSER starts at 0, which is also the Invite number, and would end
    // the loop before the dialog was shown.
    numUSER = NonIdentifie;
    int32_t erreur = 0;
    while (numUSER == NonIdentifie) {
        dialogue->Ouvrir(*this, erreur);
        // The first pass gives the dialog 0. After a refused password numUSER is -1, so the next
        // pass gets -1 and the dialog knows the last attempt failed; a cancel sets -2 and ends the
        // loop.
        erreur = numUSER;
    }
    return numUSER != Annule;
}
