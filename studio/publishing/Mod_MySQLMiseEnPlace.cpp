// The set-up of a dynamic site's database, run by the transfer before the pages are sent.
#include "studio/publishing/Mod_MySQL.h"

#include "metabase/ScriptTablesSite.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/reseau/ObjetFtp.h"
#include "studio/project/ConfigMySQL.h"
#include "studio/publishing/TestsConnexion.h"
#include "studio/publishing/TransfertSite.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kRecuperation = QStringLiteral("Récupération des informations sur le site");
const QString kTerminee = QStringLiteral("Mise à jour de la base de données terminée");
constexpr const char* kDossierInclude = "include";
constexpr const char* kConfigDb = "config_db.php";
// A large site's search index takes the server a while to write.
constexpr int kDelaiMiseAJour = 600;

// A step that stops the run, with what the transfer tells the user.
struct Arret {
    QString cause;
};

// The answer of a script as the cause of a failure, short enough for a message.
QString causeReponse(const QString& script, const QString& reponse)
{
    const QString texte = reponse.simplified();
    if (texte.isEmpty())
        return script + QStringLiteral(" n'a rien répondu");
    return script + QStringLiteral(" a répondu : ") + (texte.size() > 200 ? texte.left(200) + QStringLiteral("...") : texte);
}

class MiseEnPlace
{
public:
    MiseEnPlace(ObjetFtp& ftp, const QString& adresseSite, const std::function<void(const QString&)>& etape)
        : m_ftp(ftp), m_dossierSite(ftp.RepertoireCourant()), m_adresse(adresseSite), m_etape(etape)
    {
    }

    // Whatever happened, the run's local files and every file it sent into "mysql" go, and the
    // client stands in the site's folder again.
    ~MiseEnPlace()
    {
        for (const QString& chemin : m_locaux)
            QFile::remove(chemin);
        if (!m_envoyes.isEmpty() && m_ftp.SetDir(dossierMysql())) {
            temoin(QStringLiteral("suppression"));
            for (const QString& nom : m_envoyes)
                m_ftp.SupprimerFichier(nom);
        }
        m_ftp.SetDir(m_dossierSite);
    }

    // Once the scripts reached the database, a failure is the update's.
    bool BaseAtteinte() const { return m_baseAtteinte; }

    void Executer(const QString& serveur, const QString& base, const QString& login, const QString& motDePasse,
                  Connexion& vezuzIde, Connexion* conProjet, const QHash<QString, QString>& nomsFichiers)
    {
        m_envoi = Mod_MySQL::Envoi::Nouveau();
        m_marque = TransfertSite::NouvelleMarque();

        // What a run cut off left in "mysql" goes before anything is sent, and the folder is
        // kept from listings before anything else goes there.
        entrer(QLatin1String(Mod_MySQL::DossierDistant));
        Mod_MySQL::NettoyerDossierMysql(m_ftp);
        garder(QLatin1String(Mod_MySQL::DossierDistant));

        // The site's pages and the scripts share the one file that holds the account. What a run
        // cut off left there under its temporary names goes first.
        entrer(QLatin1String(kDossierInclude));
        TransfertSite::SupprimerTemporaires(m_ftp);
        garder(QLatin1String(kDossierInclude));
        const QString config = local(ProgramFolder::TempPath() + QLatin1Char('/') + QLatin1String(kConfigDb));
        ConfigMySQL::Ecrire(config, serveur, base, login, motDePasse);
        envoyer(config, QLatin1String(kConfigDb), false);
        envoyer(programme(QStringLiteral("\\VezuzIde\\class_db.php")), QStringLiteral("class_db.php"), false);

        entrer(QLatin1String(Mod_MySQL::DossierDistant));
        envoyerDonnees(QStringLiteral("jeton"), m_envoi.jeton.toLatin1());
        for (const char* script : {"fonctions.php", "test_connexion.php", "data_retrieve.php"})
            envoyerProgramme(QLatin1String(script));

        const QString test = lire(QStringLiteral("test_connexion.php"));
        if (test.trimmed() != QLatin1String(TestsConnexion::JetonSucces))
            throw Arret{causeReponse(QStringLiteral("test_connexion.php"), test)};
        m_baseAtteinte = true;

        dire(kRecuperation);
        const QString compteurs = lire(QStringLiteral("data_retrieve.php"));
        if (compteurs != QLatin1String("ERROR"))
            Mod_MySQL::MajCompteurs(vezuzIde, compteurs);
        const QByteArray donnees = FichierTexte::LireOctets(local(Mod_MySQL::GenereDataUpdateSql(vezuzIde)));
        // The scripts go as data files, which print nothing when requested, under the run's names.
        envoyerDonnees(QStringLiteral("create_tables"),
                       FichierTexte::LireOctets(programme(QStringLiteral("\\cfg\\create_tables.sql"))));
        envoyerProgramme(QStringLiteral("base_update.php"));
        envoyerDonnees(QStringLiteral("data_update"), donnees);
        QStringList scripts{QStringLiteral("create_tables.sql"), QLatin1String(Mod_MySQL::DataUpdateSql)};
        if (conProjet && TablesConcues(*conProjet)) {
            // Records entered by customers can be personal: private like the studio's rows.
            envoyerDonnees(QStringLiteral("tables_site"), FichierTexte::Encoder(ScriptTablesSite::Script(*conProjet, nomsFichiers)));
            scripts << QLatin1String(Mod_MySQL::TablesSiteSql);
        }
        for (const QString& script : scripts) {
            const QString reponse = lire(QStringLiteral("base_update.php?command=./") + script, kDelaiMiseAJour);
            if (reponse.trimmed() != QLatin1String("OK"))
                throw Arret{causeReponse(QStringLiteral("base_update.php"), reponse)};
        }
        dire(kTerminee);
    }

private:
    // Whether the project has data tables of its own design to publish.
    static bool TablesConcues(Connexion& con)
    {
        Recordset tables;
        tables.Open(QStringLiteral("Select count(*) as n from [Table]"), &con, Recordset::LectureSeule);
        return tables.Entier("n", 0) > 0;
    }

    QString dossierSite(const QString& dossier) const
    {
        return m_dossierSite.endsWith(QLatin1Char('/')) ? QString(m_dossierSite + dossier)
                                                        : QString(m_dossierSite + QLatin1Char('/') + dossier);
    }
    QString dossierMysql() const { return dossierSite(QLatin1String(Mod_MySQL::DossierDistant)); }

    // Enters a folder of the site's, made when missing.
    void entrer(const QString& dossier)
    {
        m_ftp.CreateDir(dossierSite(dossier)); // already there after an earlier run
        if (!m_ftp.SetDir(dossierSite(dossier)))
            throw Arret{QStringLiteral("Le dossier «\u00a0%1\u00a0» du site n'a pas pu être ouvert sur le serveur FTP").arg(dossier)};
    }

    // The current folder, `dossier`, listed by no server from then on.
    void garder(const QString& dossier)
    {
        temoin(QStringLiteral("envoi %1/index.html").arg(dossier));
        if (!TransfertSite::EnvoyerIndexVide(m_ftp, m_marque))
            throw Arret{QStringLiteral("Le fichier «\u00a0%1/index.html\u00a0» n'a pas pu être envoyé sur le serveur FTP").arg(dossier)};
    }

    // Sends a file into the current remote folder; `temporaire`: deleted at the end of the run.
    // It takes its name only once it arrived whole, as the site's transfer sends its files: cut
    // off, the set-up leaves the site as it was and no script cut short.
    void envoyer(const QString& chemin, const QString& nom, bool temporaire)
    {
        if (temporaire)
            m_envoyes << nom;
        temoin(QStringLiteral("envoi ") + nom);
        if (!TransfertSite::EnvoyerEntier(m_ftp, chemin, nom, m_marque)) {
            m_ftp.SupprimerFichier(TransfertSite::NomTemporaire(nom, m_marque));
            throw Arret{QStringLiteral("Le fichier «\u00a0%1\u00a0» n'a pas pu être envoyé sur le serveur FTP").arg(nom)};
        }
    }

    void envoyerProgramme(const QString& nom) { envoyer(programme(QStringLiteral("\\cfg\\") + nom), nom, true); }

    // The run's data file `base` of "mysql", under its name of the run.
    void envoyerDonnees(const QString& base, const QByteArray& octets)
    {
        const QString nom = m_envoi.Nom(base);
        envoyer(local(Mod_MySQL::EcrireDonnees(nom, octets)), nom, true);
    }

    static QString programme(const QString& relatif)
    {
        const QString chemin = ProgramFolder::Fichier(relatif);
        if (!QFileInfo(chemin).isFile())
            throw Arret{QStringLiteral("Le fichier «\u00a0%1\u00a0» manque dans le dossier du programme").arg(relatif)};
        return chemin;
    }

    QString local(const QString& chemin)
    {
        m_locaux << chemin;
        return chemin;
    }

    // A script of "mysql" run over HTTP, the query naming the run and carrying its token.
    QString lire(const QString& script, int delaiSecondes = 30) const
    {
        temoin(QStringLiteral("requête ") + script);
        const QChar separateur = script.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
        return Mod_MySQL::LireURL(m_adresse + QLatin1String(Mod_MySQL::DossierDistant) + QLatin1Char('/') + script
                                      + separateur + m_envoi.Requete(),
                                  delaiSecondes);
    }

    static void temoin(const QString& etape)
    {
        if (Mod_MySQL::Temoin)
            Mod_MySQL::Temoin(etape);
    }

    void dire(const QString& texte) const
    {
        if (m_etape)
            m_etape(texte);
    }

    ObjetFtp& m_ftp;
    const QString m_dossierSite;
    const QString m_adresse;
    const std::function<void(const QString&)>& m_etape;
    Mod_MySQL::Envoi m_envoi;
    QString m_marque; // of the temporary names of the files the site keeps, drawn for the run
    QStringList m_locaux;
    QStringList m_envoyes;
    bool m_baseAtteinte = false;
};

} // namespace

ResultatMiseEnPlace Mod_MySQL::MiseEnPlaceMySQL(ObjetFtp& ftp, const QString& serveur, const QString& base,
                                                const QString& login, const QString& motDePasse,
                                                const QString& adresseSite, Connexion& vezuzIde,
                                                Connexion* conProjet,
                                                const std::function<void(const QString&)>& etape,
                                                const QHash<QString, QString>& nomsFichiers)
{
    MiseEnPlace miseEnPlace(ftp, adresseSite, etape);
    ResultatMiseEnPlace resultat;
    try {
        miseEnPlace.Executer(serveur, base, login, motDePasse, vezuzIde, conProjet, nomsFichiers);
        return resultat;
    } catch (const Arret& arret) {
        resultat.cause = arret.cause;
    } catch (const Erreur& erreur) {
        // Files that cannot be written, counters that cannot be updated.
        resultat.cause = erreur.Description();
    }
    resultat.etat = miseEnPlace.BaseAtteinte() ? ResultatMiseEnPlace::MiseAJourEchouee : ResultatMiseEnPlace::TestEchoue;
    return resultat;
}
