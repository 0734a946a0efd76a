/*
 * Brings a project's two databases to a state the studio can work on. VezuzIde.mdb is created or
 * upgraded from its script and returned as an open connection; the project database is worked on
 * by path first, for compaction and schema, and only then through a connection, for its data. The
 * functions share no state: what links them is the files on disk and the project record, whose
 * version the schema step overwrites. That is why the data step takes the old version as an
 * argument of its own and puts it back when it fails.
 */
#include "studio/commandes/PreparationBases.h"

#include "metabase/SchemaConcepteur.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/LiaisonSqlite.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/MarquageExport.h"
#include "studio/project/CreateBase.h"
#include "studio/project/DroitsProjet.h"
#include "studio/project/InfoProjet.h"
#include "studio/project/MajDataBase.h"
#include "studio/project/MajDonnees.h"
#include "studio/project/ScriptSchema.h"
#include "studio/site/ModelesIntegres.h"
#include "studio/site/ThemesSite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

const QString ScriptVezuzIde = QStringLiteral("\\VezuzIde\\VezuzIde.dat");
const QString ScriptProjet = QStringLiteral("\\cfg\\OrvaneBase.dat");
const QString NomVezuzIde = QStringLiteral("VezuzIde");

// Adds the owner's read and write bits to those the file already has, so group and other rights
// stay as they were. Nothing is written to disk when both bits are present.
void rendreModifiable(const QString& chemin)
{
    const QFileDevice::Permissions droits = QFile::permissions(chemin);
    const QFileDevice::Permissions voulus = droits | QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (droits != voulus)
        QFile::setPermissions(chemin, voulus);
}

void libererDossier(const QString& dossier)
{
    if (!QFileInfo(dossier).isDir())
        return;
    // Hidden and system files must be asked for, as QDir leaves them out by default. Links are
    // passed over because changing permissions through a link acts on its target, which may lie
    // outside the project.
    for (const QFileInfo& fichier : QDir(dossier).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (!fichier.isSymLink())
            rendreModifiable(fichier.filePath());
}

// True when the query returns no row: a recordset that is at its end right after opening is empty.
bool aucuneLigne(Connexion& con, const QString& sql)
{
    Recordset rs;
    rs.Open(sql, &con);
    const bool vide = rs.Eof();
    rs.Close();
    return vide;
}

qint64 valeurPragma(Connexion& con, const char* pragma)
{
    InstructionSqlite lecture(con.Handle(), QString::fromLatin1(pragma));
    return lecture.Avancer() ? lecture.Entier(0) : 0;
}

// Compacting rewrites the whole file, which a large project pays for at each opening: it is worth
// it only once deletions have left a quarter of the file or more free, or after a crash, whose
// leftover journal only a write to the file clears.
bool compactageUtile(Connexion& con)
{
    if (QFileInfo::exists(con.Fichier() + QStringLiteral("-journal")))
        return true;
    const qint64 libres = valeurPragma(con, "PRAGMA freelist_count");
    // With 1000 pages, 250 free ones give 250 * 4 = 1000 and compact, while 249 give 996 and do
    // not. The test on zero keeps a database without free pages out, even one that counts no page
    // at all.
    return libres > 0 && libres * 4 >= valeurPragma(con, "PRAGMA page_count");
}

// The callback is optional, so callers of the steps need not test it.
void statuer(const PreparationBases::Statut& statut, const char* texte)
{
    if (statut)
        statut(QString::fromUtf8(texte));
}

// The steps by version, on `con` (and `conVezuzIde` for the line and cell saves). Returns the
// old text bodies to delete once the steps are committed.
QList<CorpsRtfConverti> mettreAJour(Connexion& con, Connexion* conVezuzIde, double ancienne,
                                                const PreparationBases::Statut& statut)
{
    QList<CorpsRtfConverti> convertis;
    // Each step tests the old version by itself, oldest first, so a project goes through every
    // step above its version: 2.06 gets the models, objects and themes but not the pages and
    // styles, whereas 3.1 starts at the 3.15 step. The list of converted texts stays empty from
    // 2.068 on.
    if (ancienne < 2.068) {
        statuer(statut, "mise à jour des modèles...");
        InitModelesPage(con);
        InitModelesRubrique(con);
        statuer(statut, "mise à jour des objets...");
        MarquerObjetsExport(&con, true);
        if (ancienne < 2.05) {
            statuer(statut, "mise à jour des pages...");
            MajPageNextLignes(con, conVezuzIde);
            statuer(statut, "mise à jour des styles...");
            EnregistrerToutesCases(con, conVezuzIde);
        }
        InitThemesSite(con);
        convertis = ConvertirTextesHtml(con);
    }
    if (ancienne < 2.5)
        con.Execute(QStringLiteral("update Site set genauto = True, LockPicture = True"));
    if (ancienne < 3.15) {
        con.Execute(QStringLiteral("update page set TypePage='Introduction' where TypePage='Intro'"));
        // The rename just above must come first: pages that were 'Intro' count as 'Introduction'
        // in this test. The category is added only when such a page exists and no category bears
        // that label yet.
        if (aucuneLigne(con, QStringLiteral("select NumCategorie from Categorie where LibelleCategorie = 'Introduction'"))
            && !aucuneLigne(con, QStringLiteral("select NumPage from Page where TypePage = 'Introduction'")))
            con.Execute(QStringLiteral(
                "insert into Categorie (NumCategorie, LibelleCategorie, PositionCategorie, StyleTexteAccesCategorie, "
                "CouleurFondAccesCategorie, StyleInputBoutonCategorie, NumObjet, SystemCategorie) "
                "values (-1, 'Introduction', -1, -1, '16777215', -1, -1, -1)"));
    }
    if (ancienne < 3.158) {
        // Category 0 and page 0 are each looked up by number before being inserted, so a database
        // that already has one of them receives only the other and neither is duplicated.
        if (aucuneLigne(con, QStringLiteral("select NumCategorie from Categorie where NumCategorie = 0")))
            con.Execute(QStringLiteral(
                "insert into Categorie (NumCategorie, Libellecategorie, positioncategorie, MenuSiteCategorie, "
                "SystemCategorie, TypeCategorie, StyleTexteAccesCategorie, CouleurFondAccesCategorie, "
                "StyleInputBoutonCategorie, url, numobjet) "
                "values (0, 'Accueil', 1, True, False, 'Standard', -1, 16777215, -1, '', -1)"));
        if (aucuneLigne(con, QStringLiteral("select Numpage from Page where Numpage = 0")))
            con.Execute(QStringLiteral(
                "insert into Page (numpage, NomPage, TypePage, MaxLignePage, ModifPage, aligntitrepage, "
                "CouleurFondTitrePage, CouleurFondPage, StyleTitrePage, StyleLien, PositionPage, ReferentPage, "
                "ExportBouton) values (0, '$Accueil', 'Accueil', 5, True, 'LEFT', 16777215, 16777215, 0, 0, 1, -1, True)"));
    }
    if (ancienne < 4.08) {
        SchemaConcepteur::VerifierTypesDonnees(con);
        SchemaConcepteur::SemerTypesControle(con);
    }
    return convertis;
}

} // namespace

QString PreparationBases::CheminVezuzIde(const QString& chem)
{
    return Chemin::Resoudre(Chemin::Normaliser(chem), QStringLiteral("Database/VezuzIde.mdb"));
}

std::unique_ptr<Connexion> PreparationBases::PreparerVezuzIde(const QString& chem)
{
    const QString script = ProgramFolder::Fichier(ScriptVezuzIde);
    // Leaves before the project folder is touched, so a null result means that nothing was created
    // or upgraded.
    if (!QFileInfo(script).isFile())
        return nullptr;
    const QString chemin = CheminVezuzIde(chem);
    if (QFileInfo(chemin).isFile()) {
        rendreModifiable(chemin);
        // MajBase compares the script's version with the record's: give it the version last
        // applied to this database.
        InfoProjet versionVezuzIde;
        // A local record carries the version, which keeps the project's own VersionBase out of
        // this upgrade.
        versionVezuzIde.VersionBase = Settings::SchemaVersion(chemin, NomVezuzIde);
        MajBase(chemin, NomVezuzIde, ScriptVezuzIde, versionVezuzIde);
    } else {
        CreerBase(NomVezuzIde, Chemin::Dossier(chemin), ScriptVezuzIde);
        // A new database is stamped with the version of the script that made it; without this the
        // next opening would read no matching version and run the upgrade on it.
        Settings::SaveSchemaVersion(chemin, NomVezuzIde, ScriptSchema::Lire(script).Version);
    }
    std::unique_ptr<Connexion> connexion = OuvrirConnexionAccess(chemin);
    // The transaction starts only now because creation and upgrade work on the file by its path,
    // not through this connection.
    connexion->BeginTrans();
    return connexion;
}

void PreparationBases::CompacterBaseProjet(const QString& cheminBase)
{
    if (!QFileInfo(cheminBase).isFile())
        return;
    // VACUUM cannot run inside a transaction, hence a connection opened for this alone and closed
    // at once.
    Essayer([&] {
        Connexion connexion;
        connexion.Open(cheminBase);
        if (compactageUtile(connexion))
            connexion.Execute(QStringLiteral("VACUUM"));
        connexion.Close();
    });
    // Outside the guarded block, so the file is made writable even when compaction failed.
    rendreModifiable(cheminBase);
}

bool PreparationBases::MettreAJourStructure(const QString& cheminBase, const QString& nom, InfoProjet& projet)
{
    // MajBase answers the opposite of what this method returns, hence the negation.
    return !MajBase(cheminBase, nom, ScriptProjet, projet);
}

void PreparationBases::LibererFichiersProjet(const QString& chem)
{
    const QString projet = Chemin::Normaliser(chem);
    libererDossier(Chemin::Resoudre(projet, QStringLiteral("Database")));
    // The data files are many. Their folder is private from the project's making, or from the
    // opening that mended them: only a folder that is not yet (a project of an older studio, or
    // copied in from elsewhere) has its files visited.
    const QString donnees = Chemin::Resoudre(projet, QStringLiteral("donnees"));
    // This must be read before RestreindreProjet below: once that has made the folder private, the
    // test would hold and the files of an older project would never be visited.
    if (!DroitsProjet::EstPrive(donnees))
        libererDossier(donnees);
    // A project made by an older studio, or copied in, becomes the user's alone.
    DroitsProjet::RestreindreProjet(projet);
}

std::unique_ptr<Connexion> PreparationBases::OuvrirConnexionAccess(const QString& chemin)
{
    auto connexion = std::make_unique<Connexion>();
    connexion->Open(chemin);
    return connexion;
}

bool PreparationBases::MettreAJourDonneesProjet(Connexion& con, Connexion* conVezuzIde, const QString& ancienneVersion,
                                                InfoProjet& projet, const QString& fichierProjet, const Statut& statut)
{
    // The levels on entry mark how far a failure may roll back. VezuzIde.mdb arrives with a
    // transaction already begun, at level 1: the step raises it to 2 and a rollback stops at 1,
    // leaving the caller's transaction open.
    const int niveauCon = con.NiveauTransaction();
    const int niveauVezuzIde = conVezuzIde ? conVezuzIde->NiveauTransaction() : 0;
    QList<CorpsRtfConverti> convertis;
    try {
        con.BeginTrans();
        if (conVezuzIde)
            conVezuzIde->BeginTrans();
        // A version that is empty or not a number reads as 0, which makes every step run.
        convertis = mettreAJour(con, conVezuzIde, VersionNumerique(ancienneVersion), statut);
        con.CommitTrans();
        if (conVezuzIde)
            conVezuzIde->CommitTrans();
    } catch (const Erreur& erreur) {
        // The two rollbacks are guarded separately, so trouble in one neither prevents the other
        // nor hides the error reported below. The loops also undo deeper levels that a failed step
        // left open.
        Essayer([&] {
            while (con.NiveauTransaction() > niveauCon)
                con.RollbackTrans();
        });
        if (conVezuzIde)
            Essayer([&] {
                while (conVezuzIde->NiveauTransaction() > niveauVezuzIde)
                    conVezuzIde->RollbackTrans();
            });
        projet.VersionBase = ancienneVersion;
        MsgBox(QStringLiteral("La mise à jour des données du projet a échoué :\r\n%1\r\n"
                              "Rien n'a été modifié ; elle sera reprise à la prochaine ouverture du projet.")
                   .arg(erreur.Texte()),
               vbCritical, QStringLiteral("Erreur"));
        return false;
    }
    // The converted texts are committed: their old bodies may go. Within a transaction of the
    // caller they stay, rather than outlive its rollback.
    if (con.NiveauTransaction() == 0)
        SupprimerCorpsRtf(convertis);
    // The project file carries the new version, so it is written after the commit: written
    // earlier, it would make a rolled back upgrade look done at the next opening.
    EcrireFichierProjet(fichierProjet, projet);
    return true;
}

// The C locale makes "3.15" read the same on a French system. Versions compare as decimals, not
// part by part: 3.158 lies between 3.15 and 3.2, and "4.0.8" is no number, so it gives 0.
double PreparationBases::VersionNumerique(const QString& version)
{
    bool ok = false;
    const double valeur = QLocale::c().toDouble(version.trimmed(), &ok);
    return ok ? valeur : 0.0;
}
