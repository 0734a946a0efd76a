#include "studio/publishing/TransfertSite.h"

#include "platform/base/Erreur.h"
#include "platform/base/NombreTexte.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/files/Chemin.h"
#include "platform/files/EmpreinteFichier.h"
#include "platform/files/FichierProvisoire.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "platform/reseau/ObjetFtp.h"
#include "platform/files/Settings.h"
#include "studio/project/InfoProjet.h"
#include "studio/publishing/AdresseSite.h"
#include "studio/publishing/AffichageTransfert.h"
#include "studio/publishing/DossierHorsSite.h"
#include "studio/publishing/EmpreintesSiteEnvoye.h"
#include "studio/publishing/GardeDossier.h"
#include "studio/publishing/HoteTransfert.h"
#include "studio/publishing/Mod_MySQL.h"
#include "studio/publishing/ModRas.h"
#include "studio/publishing/RetraitFichiers.h"
#include "studio/publishing/SauvegardeProjet.h"
#include "studio/publishing/SiteEnvoye.h"
#include "studio/publishing/TestsConnexion.h"
#include "webutils/IndexVide.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace {

const QString kTitreErreur = QStringLiteral("Erreur");

QString dossierExport()
{
    return Chemin::Normaliser(Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage")));
}

// The folder of the outbox, and of the site, that holds the records' pictures and files.
const QString kFichiers = QStringLiteral("fichiers");
// The folder of the outbox, and of the site, that holds the project's backup.
const QString kZip = QStringLiteral("zip");
// Above this size a file is no guard, which spares reading it.
constexpr qint64 kTailleGardeMax = 4096;

} // namespace

ResultatMiseEnPlace TransfertSite::MiseEnPlaceDuProjet(ObjetFtp& ftp, const InfoProjet& projet, Connexion* conProjet,
                                                       Connexion* vezuzIde,
                                                       const std::function<void(const QString&)>& etape)
{
    const QString adresse = AdresseSite::Formater(projet.AdresseSite);
    if (!vezuzIde || adresse.isEmpty()) {
        ResultatMiseEnPlace resultat;
        resultat.etat = ResultatMiseEnPlace::TestEchoue;
        resultat.cause = vezuzIde ? QStringLiteral("L'adresse du site n'est pas renseignée.")
                                  : QStringLiteral("La base des membres du projet n'est pas ouverte.");
        return resultat;
    }
    return Mod_MySQL::MiseEnPlaceMySQL(ftp, projet.MysqlServeur, projet.MysqlBase, projet.MysqlLogin,
                                       projet.MysqlPassword, adresse, *vezuzIde, conProjet, etape,
                                       RegistreEnvoisFichiers::Lire(RegistreEnvoisFichiers::Chemin(dossierExport()),
                                                                    RegistreEnvoisFichiers::Destination(ftp))
                                           .Noms());
}

TransfertSite::TransfertSite(HoteTransfert& hote, AffichageTransfert& affichage, MiseEnPlace miseEnPlace)
    : m_hote(hote), m_affichage(affichage), m_miseEnPlace(std::move(miseEnPlace)), m_progression(affichage)
{
}

// The transfer window shown and the starting window disabled while a transfer runs, through
// its restarts; both put back once, when the transfer ends or earlier by Rendre.
class TransfertSite::Fenetres
{
public:
    Fenetres(HoteTransfert& hote, AffichageTransfert& affichage) : m_hote(hote), m_affichage(affichage) {}
    ~Fenetres() { Rendre(); }
    Fenetres(const Fenetres&) = delete;
    Fenetres& operator=(const Fenetres&) = delete;

    void Prendre()
    {
        m_hote.Activer(false);
        m_affichage.Montrer();
        m_prises = true;
    }
    void Rendre()
    {
        if (!m_prises)
            return;
        m_prises = false;
        m_affichage.Masquer();
        m_hote.Activer(true);
    }

private:
    HoteTransfert& m_hote;
    AffichageTransfert& m_affichage;
    bool m_prises = false;
};

void TransfertSite::transferer(int32_t& nbexp)
{
    m_baseNonMiseAJour.reset();
    m_fichiersEnvoyes = 0;
    m_octetsEnvoyes = 0;
    m_inchanges = 0;
    m_retires = 0;
    m_nonRetires = 0;
    m_generationEnvoyee = false;
    m_sauvegarde.clear();
    m_marque.clear();
    m_sauveAuDebut = m_hote.Sauve();
    Fenetres fenetres(m_hote, m_affichage);
    while (Derouler(fenetres) == Passage::Relancer) {
        if (nbexp >= RelancesMax)
            return;
        ++nbexp;
    }
}

TransfertSite::Passage TransfertSite::Derouler(Fenetres& fenetres)
{
    DelaiCommande delai(m_hote.con());
    InfoProjet& projet = m_hote.InfosProjet();
    m_numerote = false;
    m_registre.reset();
    m_dossierExport = dossierExport();

    if (projet.FtpServeur.isEmpty() || projet.FtpLogin.isEmpty() || projet.FtpPassword.isEmpty()) {
        MsgBox(QStringLiteral("Aucun paramètre de transfert sélectionné !\nAllez dans Options -> Paramètres -> Transfert"),
               vbCritical, QStringLiteral("Transfert impossible"));
        return Passage::Fini;
    }
    std::unique_ptr<ObjetFtp> ftp = Connecter(projet, fenetres);
    if (!ftp)
        return Passage::Fini;

    Issue issue = Issue::Complete;
    bool relancer = false;
    try {
        issue = EnvoyerDossier(*ftp, m_dossierExport, QString());
    } catch (const Erreur&) {
        relancer = true;
    }
    // However the pass ended, what it kept is remembered with its prints.
    m_empreintesEnvoye->Ecrire();
    if (relancer) {
        // What was sent is gone from the outbox: the next pass sends the rest.
        if (m_numerote)
            Raccrocher(projet);
        return Passage::Relancer;
    }
    if (issue != Issue::Complete)
        return Passage::Fini;
    // Once the pages that named them are replaced.
    if (m_deja) {
        const RetraitFichiers::Bilan retrait =
            RetraitFichiers::Retirer(*ftp, *m_deja, m_fichiersRetires);
        m_retires += retrait.retires;
        m_nonRetires = retrait.restants;
    }
    // A file the database set-up left aside when the connection broke, the connection back since.
    ftp->RemettreAbsents();
    m_absents = TexteAbsents(*ftp, m_dossierSite);
    ftp->Deconnecter();
    ftp.reset();
    Conclure(projet, fenetres);
    return Passage::Fini;
}

std::unique_ptr<ObjetFtp> TransfertSite::Connecter(InfoProjet& projet, Fenetres& fenetres)
{
    try {
        const int64_t total = NbFichEnvoyer(m_dossierExport);
        // A static site with nothing generated nor ever sent has nothing to do; once sent, a
        // destination may still be owed removals. A dynamic one still has its database to set up.
        if (!((m_hote.ModeStatiqueCoche() && (total > 0 || EnvoisDestination::EnvoisFaits(m_dossierExport)))
              || m_hote.ModeDynamiqueCoche()))
            return nullptr;
        if (total > 0)
            m_generationEnvoyee = true;
        fenetres.Prendre();
        m_affichage.Total(QString());
        m_affichage.Actualiser();

        if (TestsConnexion::ModemChoisi() && !Numeroter(projet))
            return nullptr;

        // Said before the connection, the long part with a distant server.
        m_affichage.Encours(QStringLiteral("Connexion au serveur..."));
        m_affichage.Actualiser();
        auto ftp = std::make_unique<ObjetFtp>();
        ConfigurerFtp(*ftp, projet);
        if (ftp->Connecter() == ObjetFtp::ErreurConnexion) {
            MsgBox(QStringLiteral("Impossible de se connecter ! Vérifiez votre compte FTP\nOptions -> Paramètres -> Transfert"),
                   vbCritical, QStringLiteral("Erreur de connexion"));
            return nullptr;
        }
        // One mark for the transfer, through its restarts.
        if (m_marque.isEmpty())
            m_marque = NouvelleMarque();
        const QString connexion = ftp->RepertoireCourant();
        EntrerDossierDistant(*ftp, projet.RepDistant);
        m_dossierSite = ftp->RepertoireCourant();
        m_horsSite = DossierHorsSite::Trouver(connexion, ftp->RepertoireCourant(), projet.AdresseSite);
        m_deja = EnvoisDestination::Ouvrir(EnvoisDestination::Chemin(
            m_dossierExport, EnvoisDestination::Destination(ftp->remotehost, ftp->remoteport, ftp->username,
                                                            ftp->RepertoireCourant())));
        // Nothing the site no longer has goes anywhere; what was generated since this
        // destination's last transfer and sent to another one goes here too. What the site no
        // longer has, of the files kept or sent there, is asked once for the pass.
        const QStringList gardes = SiteEnvoye::Chemins(m_dossierExport);
        QStringList chemins = gardes + m_deja->Chemins();
        chemins.removeDuplicates();
        m_fichiersRetires = m_hote.FichiersRetires(m_dossierExport, chemins);
        m_empreintesEnvoye.emplace(m_dossierExport);
        SiteEnvoye::Rendre(m_dossierExport, SiteEnvoye::Oublier(m_dossierExport, gardes, m_fichiersRetires), *m_deja,
                           m_hote.OptionsGener(), *m_empreintesEnvoye);
        m_abri = PreparerAbri(*ftp);
        if (m_hote.OptionsGener() == QLatin1String("Dynamique")) {
            // Before the set-up, which sends the records with their files' names.
            NommerFichiersDonnees(*ftp);
            MettreEnPlaceBase(*ftp, projet);
        }

        m_progression.Initialiser(NbFichEnvoyer(m_dossierExport));
        return ftp;
    } catch (const Erreur& erreur) {
        if (erreur.Number() == Erreur::CheminIntrouvable)
            MsgBox(QStringLiteral("Chemin d'accès d'export introuvable\nVerifiez les paramètres d'export"), vbCritical,
                   kTitreErreur);
        else
            MsgBox(erreur.Description(), vbCritical, kTitreErreur);
        if (m_numerote)
            Raccrocher(projet);
        return nullptr;
    }
}

// The set-up never stops the transfer: whatever it raises is its failure, told at the end.
void TransfertSite::MettreEnPlaceBase(ObjetFtp& ftp, const InfoProjet& projet)
{
    const QString dossierSite = ftp.RepertoireCourant();
    ResultatMiseEnPlace resultat;
    if (!m_miseEnPlace) {
        resultat.etat = ResultatMiseEnPlace::TestEchoue;
        resultat.cause = QStringLiteral("La mise en place MySQL n'est pas disponible.");
    } else {
        try {
            resultat = m_miseEnPlace(ftp, projet, m_hote.con(), m_hote.ConVezuzIde(),
                                     [this](const QString& etape) { m_affichage.Encours(etape); });
        } catch (const Erreur& erreur) {
            resultat.etat = ResultatMiseEnPlace::TestEchoue;
            resultat.cause = erreur.Description();
        }
    }
    ftp.SetDir(dossierSite);
    if (resultat.Reussie())
        m_baseNonMiseAJour.reset();
    else
        m_baseNonMiseAJour = resultat;
}

void TransfertSite::NommerFichiersDonnees(ObjetFtp& ftp)
{
    const QString chemin = RegistreEnvoisFichiers::Chemin(m_dossierExport);
    RegistreEnvoisFichiers registre = RegistreEnvoisFichiers::Lire(chemin, RegistreEnvoisFichiers::Destination(ftp));
    const QString dossier = Chemin::Joindre(m_dossierExport, kFichiers);
    QSet<QString> locaux;
    for (const QFileInfo& fichier : Entrees(dossier, false))
        locaux.insert(fichier.fileName());
    if (!locaux.isEmpty()) {
        QSet<QString> distants;
        const QString dossierSite = ftp.RepertoireCourant();
        const QString dossierDistant = ftp.RepertoireCourant() + QLatin1Char('/') + kFichiers;
        // A site without the folder holds none of its files.
        const bool present = ftp.SetDir(kFichiers);
        if (present) {
            bool lu = false;
            const QStringList noms = ftp.ListerNoms(&lu);
            ftp.SetDir(dossierSite);
            if (!lu)
                throw Erreur(75, QStringLiteral("Le dossier «\u00a0fichiers\u00a0» du site n'a pas pu être lu sur le serveur."));
            distants = QSet<QString>(noms.cbegin(), noms.cend());
        }
        // A listing may leave names out (some servers cap its length): a name it does not show is
        // asked of the server itself.
        const auto distant = [&](const QString& nom) {
            return distants.contains(nom) || (present && ftp.Existe(dossierDistant + QLatin1Char('/') + nom));
        };
        QStringList noms = locaux.values();
        noms.sort();
        for (const QString& nom : noms) {
            // A file already renamed by an earlier transfer cut off keeps the name it was given.
            if (!registre.Noms().key(nom).isEmpty())
                continue;
            const QString serveur = registre.AttribuerSelon(nom, distant, locaux);
            if (serveur == nom)
                continue;
            const QString cible = Chemin::Joindre(dossier, serveur);
            QFile::remove(cible); // an older copy of the same file
            if (!QFile::rename(Chemin::Joindre(dossier, nom), cible))
                throw Erreur(75, QStringLiteral("Erreur d'accès au chemin ou au fichier : ") + cible);
            locaux.remove(nom);
            locaux.insert(serveur);
        }
    }
    registre.Ecrire(chemin);
    m_registre = registre;
}

void TransfertSite::Conclure(InfoProjet& projet, Fenetres& fenetres)
{
    m_progression.Terminer();
    m_affichage.Encours(QStringLiteral("Transfert terminé... Mise à jour de la base"));
    fenetres.Rendre();
    bool modifie = projet.Transfere != QLatin1String("oui");
    projet.Transfere = QStringLiteral("oui");
    // This pass set the database up when it is dynamic and no failure stays told.
    if (m_hote.OptionsGener() == QLatin1String("Dynamique") && !m_baseNonMiseAJour) {
        modifie = modifie || !projet.DynamiqueTransfere;
        projet.DynamiqueTransfere = true;
    }
    QString fin = Bilan(m_fichiersEnvoyes, m_octetsEnvoyes, m_inchanges, m_retires, m_nonRetires);
    if (!m_sauvegarde.isEmpty())
        fin += QStringLiteral("\nLa sauvegarde du projet est sur le serveur FTP : ") + m_sauvegarde;
    fin += m_absents;
    m_affichage.Encours(fin);
    // A static transfer with nothing generated leaves the pages changed since marked: they are
    // still to be generated.
    if (m_generationEnvoyee || !m_hote.ModeStatiqueCoche()) {
        Finir();
        modifie = true;
    }
    if (modifie)
        Garder();
    MsgBox(fin, vbInformation, QStringLiteral("Transfert"));
    if (m_numerote) {
        ModRas& ras = ModRas::Actif();
        ModRas::Handle connexion = ras.ConnexionActive(projet.ConnexionRas);
        if (connexion != 0
            && MsgBox(QStringLiteral("Voulez-vous vous déconnecter maintenant ?"), vbInformation | vbYesNo,
                      QStringLiteral("Transfert terminé"))
                   == vbYes)
            ras.Raccrocher(connexion);
    }
    if (m_baseNonMiseAJour) {
        MsgBox(QStringLiteral("La base de données du site n'a pas été mise à jour.\n") + m_baseNonMiseAJour->cause,
               vbExclamation, QStringLiteral("Transfert"));
        m_baseNonMiseAJour.reset();
    }
}

void TransfertSite::Garder()
{
    if (m_sauveAuDebut && m_hote.Sauve())
        m_hote.Enregistrer();
    else
        m_hote.MarquerNonSauve();
}

// The export flags cleared, so that the next generation writes only what changes from now on;
// a step that fails does not stop the next.
void TransfertSite::Finir()
{
    if (Connexion* con = m_hote.con()) {
        // Only the rows that change: an update of a few pages of a large site rewrites no more.
        for (const char* sql : {"UPDATE PAGE set modifpage = false where modifpage=true",
                                "UPDATE PAGE set ExportBouton = False where ExportBouton <> False or ExportBouton is null",
                                "UPDATE Categorie set ExportBouton = False where ExportBouton <> False or ExportBouton is null",
                                "UPDATE Site set ExportFond = False where ExportFond <> False or ExportFond is null"}) {
            try {
                con->Execute(QString::fromLatin1(sql));
            } catch (const Erreur&) {
            }
        }
    }
    try {
        m_hote.EffacerExportObjets();
    } catch (const Erreur&) {
    }
    try {
        m_hote.RetirerMarquesArbre();
    } catch (const Erreur&) {
    }
}

QString TransfertSite::Bilan(int64_t fichiers, int64_t octets, int64_t inchanges, int64_t retires, int64_t nonRetires)
{
    if (fichiers == 0 && inchanges == 0 && retires == 0 && nonRetires == 0)
        return QStringLiteral("Transfert terminé : aucun fichier n'était à envoyer.");
    using NombreTexte::Compte;
    QString bilan =
        fichiers == 0
            ? QStringLiteral("Transfert terminé : aucun fichier envoyé")
            : QStringLiteral("Transfert terminé : %1 (%2)")
                  .arg(Compte(fichiers, QStringLiteral("fichier envoyé"), QStringLiteral("fichiers envoyés")),
                       octets < 1024 ? Compte(octets, QStringLiteral("octet"), QStringLiteral("octets"))
                                     : NombreTexte::Taille(octets));
    if (inchanges > 0)
        bilan += QStringLiteral(" ; ")
            + Compte(inchanges, QStringLiteral("fichier inchangé non renvoyé"), QStringLiteral("fichiers inchangés non renvoyés"));
    if (retires > 0)
        bilan += QStringLiteral(" ; ") + Compte(retires, QStringLiteral("fichier retiré du serveur"), QStringLiteral("fichiers retirés du serveur"));
    if (nonRetires > 0)
        bilan += QStringLiteral(" ; ")
            + Compte(nonRetires, QStringLiteral("fichier n'a pu être retiré du serveur"),
                     QStringLiteral("fichiers n'ont pu être retirés du serveur"));
    return bilan + QLatin1Char('.');
}

bool TransfertSite::Numeroter(const InfoProjet& projet)
{
    // Flags left by an earlier dial would end this one's wait at once.
    m_hote.DefinirEtatModem(false, false);
    const bool connecte =
        TestsConnexion::ConnexionModem(projet.ConnexionRas, projet.RasLogin, projet.RasPassword,
                                       QStringLiteral("Impossible de se connecter ! Transfert annulé"),
                                       QStringLiteral("Erreur de connexion"));
    m_hote.DefinirEtatModem(connecte, !connecte);
    m_numerote = connecte;
    return connecte;
}

void TransfertSite::Raccrocher(const InfoProjet& projet)
{
    ModRas& ras = ModRas::Actif();
    ModRas::Handle connexion = ras.ConnexionActive(projet.ConnexionRas);
    if (connexion != 0)
        ras.Raccrocher(connexion);
}

void TransfertSite::ConfigurerFtp(ObjetFtp& ftp, const InfoProjet& projet)
{
    ftp.username = projet.FtpLogin;
    ftp.password = projet.FtpPassword;
    ftp.protocol = 1;
    ftp.service = QString::fromLatin1(projet.FtpPassif == QLatin1String("TRUE") ? ObjetFtp::ServicePassif
                                                                                 : ObjetFtp::ServiceActif);
    QString hote = projet.FtpServeur;
    hote.remove(QStringLiteral("ftp://"));
    hote.remove(QStringLiteral("ftp:/"));
    hote.remove(QStringLiteral("ftp:"));
    ftp.remotehost = hote;
    // A port that is no number reaches no server.
    ftp.remoteport = projet.FtpPort.isEmpty() ? 21 : projet.FtpPort.trimmed().toInt();
    ftp.TypeTransfert = projet.FtpType == QLatin1String("ASCII") ? ObjetFtp::TypeAscii : ObjetFtp::TypeBinaire;
}

void TransfertSite::EntrerDossierDistant(ObjetFtp& ftp, const QString& dossier)
{
    for (const QString& partie : dossier.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Made only when missing: a refused creation costs the server's connection a new login.
        if (!ftp.SetDir(partie) && partie != QLatin1String(".") && partie != QLatin1String("..")) {
            ftp.CreateDir(partie);
            ftp.SetDir(partie);
        }
    }
}

bool TransfertSite::NomAccepte(const QString& nom)
{
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        return false;
    for (const QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(0), QChar(u'/'), QChar(u'\\')})
        if (nom.contains(c))
            return false;
    // A generation killed before a rename leaves the new page under a temporary name: no file of the site.
    return !FichierProvisoire::Est(nom);
}

QString TransfertSite::NouvelleMarque()
{
    return Mod_MySQL::NouveauJeton().left(32);
}

QString TransfertSite::NomTemporaire(const QString& nom, const QString& marque)
{
    // Where no guarded folder takes them, temporary names lie beside the site's files, and a cut
    // leaves them until the next transfer: a random mark, never shown, keeps a visitor from naming
    // one, and drawn for each transfer, from naming one by another.
    const QString suffixe = QLatin1Char('.') + marque + QLatin1String(SuffixeEnvoi);
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    if (point <= 0)
        return nom + suffixe;
    return nom.left(point) + suffixe + nom.mid(point);
}

bool TransfertSite::EstTemporaire(const QString& nom)
{
    const QLatin1String marque(SuffixeEnvoi);
    if (nom.size() > marque.size() && nom.endsWith(marque))
        return true;
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    return point > marque.size() && QStringView(nom).left(point).endsWith(marque);
}

void TransfertSite::SupprimerTemporaires(ObjetFtp& ftp)
{
    SupprimerTemporaires(ftp, ftp.ListerNoms());
}

void TransfertSite::SupprimerTemporaires(ObjetFtp& ftp, const QStringList& noms)
{
    for (const QString& nom : noms) {
        if (EstTemporaire(nom)) {
            ftp.SupprimerFichier(nom);
            continue;
        }
        // A file set aside by a replacement that broke off: taken back when it is the only copy.
        const QString remplace = QString(nom).replace(QLatin1String(".ovxancien"), QString());
        if (remplace == nom || ObjetFtp::NomDeCote(remplace) != nom)
            continue;
        if (noms.contains(remplace))
            ftp.SupprimerFichier(nom);
        else
            ftp.Renommer(nom, remplace);
    }
}

// The entries that a transfer sends, by name: plain files or folders with names that can be
// sent; links are not followed. A folder's .htaccess and index.html come first, so that what
// they keep from visitors is never online without them.
QFileInfoList TransfertSite::Entrees(const QString& dossier, bool dossiers)
{
    const QDir::Filters filtre = (dossiers ? QDir::Dirs | QDir::NoDotAndDotDot : QDir::Files) | QDir::Hidden | QDir::NoSymLinks;
    QFileInfoList entrees;
    for (const QFileInfo& entree : QDir(dossier).entryInfoList(filtre, QDir::Name))
        if (NomAccepte(entree.fileName()))
            entrees << entree;
    std::stable_partition(entrees.begin(), entrees.end(), [](const QFileInfo& entree) {
        return entree.fileName() == QLatin1String(".htaccess") || entree.fileName() == QLatin1String("index.html");
    });
    return entrees;
}

int64_t TransfertSite::NbFichEnvoyer(const QString& dossier)
{
    if (!QFileInfo(dossier).isDir())
        throw Erreur::Standard(Erreur::CheminIntrouvable, dossier);
    int64_t total = 0;
    for (const QFileInfo& fichier : Entrees(dossier, false))
        total += 1 + fichier.size();
    for (const QFileInfo& sousDossier : Entrees(dossier, true))
        total += NbFichEnvoyer(sousDossier.absoluteFilePath());
    return total;
}

int32_t TransfertSite::Envoyer(ObjetFtp& objftp, const QString& dossier, const QString& chem)
{
    return EnvoyerDossier(objftp, dossier, chem) == Issue::Complete ? 0 : -1;
}

TransfertSite::Issue TransfertSite::EnvoyerDossier(ObjetFtp& ftp, const QString& dossier, const QString& chem)
{
    DelaiCommande delai(m_hote.con());
    m_affichage.Total(QString());

    // One listing: what an earlier transfer left under a temporary name, which would be served
    // as it is, and the sizes, a file being taken as already there only when the server still
    // holds one of its size.
    bool lu = false;
    QStringList noms;
    QHash<QString, int64_t> tailles;
    for (const ObjetFtp::Entree& entree : ftp.ListerDossier(&lu)) {
        noms << entree.nom;
        if (!entree.dossier)
            tailles.insert(entree.nom, entree.taille);
    }
    SupprimerTemporaires(ftp, lu ? noms : ftp.ListerNoms());
    QString arret; // the message of a file that stops the folder
    for (const QFileInfo& fichier : Entrees(dossier, false)) {
        const QString element = chem + fichier.fileName();
        m_affichage.Encours(element);
        // Read whole once here: a file that cannot be read has no print.
        const QByteArray empreinte = EmpreinteFichier::Sha256(fichier.absoluteFilePath());
        if (empreinte.isEmpty()) {
            arret = QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(element);
            break;
        }
        if (m_deja && tailles.value(fichier.fileName(), -1) == fichier.size() && m_deja->DejaEnvoye(element, empreinte)) {
            ++m_inchanges;
        } else {
            // A records' file goes over no file that the studio did not send there itself.
            const bool remplacer = !m_registre || chem != kFichiers + QLatin1Char('/') || m_registre->Envoye(fichier.fileName());
            if (!EnvoyerFichier(ftp, fichier, remplacer)) {
                const QString refus = ftp.DernierRefus(); // before another request replaces it
                if (ConnexionPerdue(ftp, element))
                    return Issue::Perdue;
                arret = TexteRefus(element, refus);
                break;
            }
            ++m_fichiersEnvoyes;
            m_octetsEnvoyes += fichier.size();
            if (m_deja)
                m_deja->Noter(element, empreinte);
        }
        m_affichage.Actualiser();
        if (m_registre && chem == kFichiers + QLatin1Char('/') && m_registre->NoterEnvoi(fichier.fileName()))
            m_registre->Ecrire(RegistreEnvoisFichiers::Chemin(m_dossierExport));
        SupprimerLocal(fichier.absoluteFilePath());
        if (m_empreintesEnvoye)
            m_empreintesEnvoye->Noter(element, empreinte);
    }
    // What stays of a stopped folder waits for the next transfer; its sub-folders too.
    if (!arret.isEmpty()) {
        SupprimerTemporaires(ftp); // a file sent whole that could not take its name
        MsgBox(arret, vbCritical, kTitreErreur);
        return Issue::Arretee;
    }

    Issue issue = Issue::Complete;

    for (const QFileInfo& sousDossier : Entrees(dossier, true)) {
        const QString nom = sousDossier.fileName();
        const QString element = chem + nom;
        const bool sauvegarde = chem.isEmpty() && nom == kZip;
        if (sauvegarde) {
            const std::optional<Issue> envoi = EnvoyerSauvegarde(ftp, sousDossier.absoluteFilePath());
            if (envoi == Issue::Perdue)
                return Issue::Perdue;
            if (envoi == Issue::Arretee)
                issue = Issue::Arretee;
            if (envoi)
                continue;
        }
        // Made only when missing: a refused creation costs the server's connection a new login.
        const QString ici = ftp.RepertoireCourant();
        if (!ftp.SetDir(nom) && !(ftp.CreateDir(nom) && ftp.SetDir(nom))) {
            if (ConnexionPerdue(ftp, element))
                return Issue::Perdue;
            MsgBox(QStringLiteral("Le dossier %1 n'a pas pu être créé sur le serveur.").arg(element), vbCritical,
                   kTitreErreur);
            issue = Issue::Arretee;
            continue;
        }
        const Issue sous = EnvoyerDossier(ftp, sousDossier.absoluteFilePath(), element + QLatin1Char('/'));
        if (sous == Issue::Perdue)
            return sous;
        ftp.Revenir(ici);
        if (sous == Issue::Complete) {
            QDir(dossier).rmdir(nom); // kept when something it holds could not be sent
            if (sauvegarde && ftp.SetDir(nom)) {
                RetirerArchives(ftp, m_sauvegarde.section(QLatin1Char('/'), -1));
                ftp.SetDir(QStringLiteral(".."));
            }
        } else {
            issue = Issue::Arretee;
        }
    }
    return issue;
}

QString TransfertSite::PreparerAbri(ObjetFtp& ftp)
{
    if (m_horsSite.isEmpty())
        return QString();
    const QString dossierSite = ftp.RepertoireCourant();
    // What transfers of earlier versions, which left their temporary names loose there, cut off.
    if (ftp.SetDir(m_horsSite))
        SupprimerTemporaires(ftp);
    const QString abri = Chemin::Joindre(m_horsSite, QLatin1String(DossierHorsSite::Abri));
    bool garde = false;
    // Made only when missing: a refused creation costs the server's connection a new login.
    if (ftp.SetDir(abri) || (ftp.CreateDir(abri) && ftp.SetDir(abri))) {
        bool lu = false;
        const QStringList noms = ftp.ListerNoms(&lu);
        // What a transfer cut off left there.
        SupprimerTemporaires(ftp, noms);
        const QStringList gardes = GardeDossier::Noms();
        garde = lu && std::all_of(gardes.cbegin(), gardes.cend(), [&](const QString& nom) { return noms.contains(nom); });
        if (!garde) {
            // Sent before anything waits there.
            QTemporaryDir local(QDir(ProgramFolder::TempPath()).filePath(QStringLiteral("gardes-XXXXXX")));
            garde = local.isValid();
            if (garde)
                GardeDossier::Ecrire(local.path());
            for (const QString& nom : gardes)
                garde = garde && EnvoyerEntier(ftp, Chemin::Joindre(local.path(), nom), nom, m_marque);
        }
    }
    ftp.SetDir(dossierSite);
    return garde ? abri : QString();
}

std::optional<TransfertSite::Issue> TransfertSite::EnvoyerSauvegarde(ObjetFtp& ftp, const QString& dossier)
{
    QFileInfoList archives;
    for (const QFileInfo& fichier : Entrees(dossier, false))
        if (fichier.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0)
            archives << fichier;
    if (archives.isEmpty())
        return std::nullopt;
    // Wherever it goes, a name never given before: no earlier one, nor the site, gives it away.
    QStringList noms;
    for (const QFileInfo& archive : archives) {
        const QString nom = SauvegardeProjet::NomImprevisible(archive.fileName());
        const QString neuf = Chemin::Joindre(dossier, nom);
        if (!QFile::rename(archive.absoluteFilePath(), neuf))
            throw Erreur(75, QStringLiteral("Erreur d'accès au chemin ou au fichier : ") + neuf);
        noms << nom;
    }
    const QString dossierSite = ftp.RepertoireCourant();
    if (m_abri.isEmpty()) {
        m_sauvegarde = Chemin::Joindre(Chemin::Joindre(dossierSite, kZip), noms.last());
        return std::nullopt;
    }
    if (!ftp.SetDir(m_abri)) {
        if (ConnexionPerdue(ftp, m_abri))
            return Issue::Perdue;
        MsgBox(QStringLiteral("Le dossier %1 n'a pas pu être ouvert sur le serveur.").arg(m_abri), vbCritical,
               kTitreErreur);
        return Issue::Arretee;
    }
    for (const QString& nom : noms) {
        const QFileInfo archive(Chemin::Joindre(dossier, nom));
        const QString element = Chemin::Joindre(m_abri, nom);
        m_affichage.Encours(element);
        if (!EnvoyerFichier(ftp, archive)) {
            const bool perdue = !DireEchec(ftp, element);
            if (!perdue)
                ftp.SetDir(dossierSite);
            return perdue ? Issue::Perdue : Issue::Arretee;
        }
        ++m_fichiersEnvoyes;
        m_octetsEnvoyes += archive.size();
        m_affichage.Actualiser();
        m_sauvegarde = element;
        SupprimerLocal(archive.absoluteFilePath());
    }
    // The project's earlier backups go: those of the abri, which other sites' may share, the one
    // earlier versions left loose above the site, and those sent into the site's folder.
    const QString garder = m_sauvegarde.section(QLatin1Char('/'), -1);
    RetirerArchives(ftp, garder);
    if (ftp.SetDir(m_horsSite))
        ftp.SupprimerFichier(SauvegardeProjet::ProjetDe(garder) + QStringLiteral(".zip"));
    if (!ftp.SetDir(dossierSite)) {
        ConnexionPerdue(ftp, m_abri);
        return Issue::Perdue;
    }
    if (ftp.SetDir(kZip)) {
        RetirerArchives(ftp, garder);
        ftp.SetDir(dossierSite);
    }
    QDir(dossier).removeRecursively(); // its guards, the abri has its own
    return Issue::Complete;
}

void TransfertSite::RetirerArchives(ObjetFtp& ftp, const QString& garder)
{
    const QString projet = SauvegardeProjet::ProjetDe(garder);
    for (const QString& nom : ftp.ListerNoms())
        if (nom != garder && SauvegardeProjet::EstSauvegardeDe(nom, projet))
            ftp.SupprimerFichier(nom);
}

bool TransfertSite::DireEchec(ObjetFtp& ftp, const QString& element)
{
    const QString refus = ftp.DernierRefus(); // before another request replaces it
    if (ConnexionPerdue(ftp, element))
        return false;
    MsgBox(TexteRefus(element, refus), vbCritical, kTitreErreur);
    return true;
}

QString TransfertSite::TexteRefus(const QString& element, const QString& refus)
{
    QString texte = QStringLiteral("Le fichier %1 n'a pas pu être envoyé au serveur.").arg(element);
    if (!refus.isEmpty())
        texte += QLatin1Char('\n') + refus;
    return texte;
}

bool TransfertSite::EnvoyerFichier(ObjetFtp& ftp, const QFileInfo& fichier, bool remplacer)
{
    const auto progression = [this](int64_t octets, int64_t) {
        m_progression.Avancer(octets);
        m_affichage.Actualiser();
    };
    m_progression.DebutFichier(fichier.size());
    bool envoye = EnvoyerEntier(ftp, fichier.absoluteFilePath(), fichier.fileName(), m_marque, progression, m_abri, remplacer);
    if (!envoye && remplacer && !m_abri.isEmpty() && ftp.SetDir(ftp.RepertoireCourant())) {
        // A server that does not move files between folders: the temporary names stay beside.
        ftp.SupprimerFichier(Chemin::Joindre(m_abri, NomTemporaire(fichier.fileName(), m_marque)));
        m_abri.clear();
        envoye = EnvoyerEntier(ftp, fichier.absoluteFilePath(), fichier.fileName(), m_marque, progression, QString(),
                               remplacer);
    }
    m_progression.FinFichier();
    return envoye;
}

bool TransfertSite::EnvoyerEntier(ObjetFtp& ftp, const QString& local, const QString& nom, const QString& marque,
                                  const std::function<void(int64_t envoye, int64_t total)>& progression,
                                  const QString& abri, bool remplacer)
{
    if (GardeEnPlace(ftp, local, nom))
        return true;
    const QString temporaire = NomTemporaire(nom, marque);
    return ftp.EnvoyerFichier(local, abri.isEmpty() ? temporaire : Chemin::Joindre(abri, temporaire), progression, nom,
                              remplacer);
}

bool TransfertSite::GardeEnPlace(ObjetFtp& ftp, const QString& local, const QString& nom)
{
    if (!GardeDossier::Noms().contains(nom) || QFileInfo(local).size() > kTailleGardeMax)
        return false;
    const QByteArray octets = FichierTexte::LireOctets(local);
    if (!GardeDossier::EstGarde(nom, octets))
        return false;
    const QTemporaryDir lu(QDir(ProgramFolder::TempPath()).filePath(QStringLiteral("garde-XXXXXX")));
    const QString copie = lu.isValid() ? ftp.TelechargerFichier(nom, octets.size(), lu.path()) : QString();
    return !copie.isEmpty() && FichierTexte::LireOctets(copie) == octets;
}

bool TransfertSite::EnvoyerIndexVide(ObjetFtp& ftp, const QString& marque)
{
    const QTemporaryDir local(QDir(ProgramFolder::TempPath()).filePath(QStringLiteral("index-XXXXXX")));
    if (!local.isValid())
        return false;
    try {
        IndexVide::Ecrire(local.path());
    } catch (const Erreur&) {
        return false;
    }
    return EnvoyerEntier(ftp, Chemin::Joindre(local.path(), QStringLiteral("index.html")), QStringLiteral("index.html"),
                         marque);
}

bool TransfertSite::ConnexionPerdue(ObjetFtp& ftp, const QString& element)
{
    if (ftp.SetDir(ftp.RepertoireCourant())) {
        ftp.RemettreAbsents(); // what a break left aside, now that the server answers
        return false;
    }
    MsgBox(QStringLiteral("La connexion au serveur a été perdue pendant l'envoi de %1.").arg(element)
               + TexteAbsents(ftp, m_dossierSite),
           vbCritical, kTitreErreur);
    return true;
}

QString TransfertSite::TexteAbsents(const ObjetFtp& ftp, const QString& dossierSite)
{
    QString texte;
    const QString site = dossierSite.endsWith(QLatin1Char('/')) ? dossierSite : dossierSite + QLatin1Char('/');
    for (QString absent : ftp.Absents()) {
        if (absent.startsWith(site))
            absent.remove(0, site.size());
        texte += QStringLiteral("\nFichier absent du serveur après la coupure : ") + absent;
    }
    return texte;
}

void TransfertSite::SupprimerLocal(const QString& chemin)
{
    SiteEnvoye::Ranger(m_dossierExport, chemin);
}
