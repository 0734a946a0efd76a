// Generates a static site of 1,000 pages holding 5,000 text objects (5 lines of one text each,
// in 10 categories) through the "Générer" command, then copies the generated files as they are,
// and prints the generation's time (goal: under 2 s), its ratio to the plain copy (goal: 3) and
// the process's peak memory (goal: under 300 MB).
#include "bench/ProjetBench.h"
#include "cells/ObjetsTessera.h"
#include "platform/db/Connexion.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/GenerationSite.h"
#include "studio/generation/HoteGeneration.h"
#include "studio/project/InfoProjet.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int Categories = 10;
constexpr int Pages = 1000;
constexpr int LignesParPage = 5;

class Hote : public HoteGeneration
{
public:
    Connexion* projetCon = nullptr;
    InfoProjet projet;
    bool enCours = false;
    int32_t pages = 0;
    Connexion* con() override { return projetCon; }
    Connexion* ConVezuzIde() override { return nullptr; }
    InfoProjet& Projet() override { return projet; }
    QString CheminFichierProjet() const override { return QString(); }
    QString OptionsGener() const override { return QStringLiteral("Statique"); }
    void DefinirOptionsGener(const QString&) override {}
    bool sauve() const override { return true; }
    void DefinirSauve(bool) override {}
    void Enregistrer_Click() override { projetCon->CommitTrans(); }
    int32_t NbExport() const override { return Pages; }
    void Definirnbpage(int32_t n) override { pages = n; }
    int32_t nbpage() const override { return pages; }
    void BarreDefilement(bool, int32_t, int32_t) override {}
    void BarreStatut(bool) override {}
    void Sablier(bool) override {}
    void ArreterMinuterieLigne() override {}
    bool GenerationEnCours() const override { return enCours; }
    void DefinirGenerationEnCours(bool e) override { enCours = e; }
    void Transfert_Click() override {}
    void CocherModeGeneration(const QString&) override {}
    void ActiverAdministrationForum() override {}
};

// Answers No to the transfer question and counts the other messages.
class Messages : public MessageService
{
public:
    int autres = 0;
    int MsgBox(const QString& texte, int, const QString&) override
    {
        if (!texte.startsWith(QLatin1String("Voulez-vous")))
            ++autres;
        return vbNo;
    }
    QString ChoisirFichierOuvrir(const QString&, const QString&, const QString&) override { return {}; }
    QString ChoisirFichierEnregistrer(const QString&, const QString&, const QString&) override { return {}; }
    QString ChoisirDossier(const QString&, const QString&) override { return {}; }
    int32_t ChoisirCouleur(int32_t) override { return -1; }
    QString InputBox(const QString&, const QString&, const QString& defaut) override { return defaut; }
};

void projet(Connexion& con)
{
    const auto ligne = [&con](int numLigne, int p, int l) {
        con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, TexteBrut, ContenuRTFTexte, MustBeExported) "
                                   "VALUES (?, 't', ?, ?, True)"),
                    {numLigne, QStringLiteral("Texte %1").arg(numLigne),
                     QStringLiteral("<p>Texte %1 de la page %2, <b>quelques mots</b> et un "
                                    "<a href=\"%3.html\">lien</a>.</p>")
                         .arg(numLigne)
                         .arg(p)
                         .arg((p + 1) % Pages)});
        ProjetBench::Ligne(con, numLigne, p, l, QStringLiteral("Ligne"), false);
        con.Execute(QStringLiteral("INSERT INTO [Case] (numligne, NomCase, PositionCase, TypeObjetCase, NumObjetCase, "
                                   "LargeurCase, AlignCase, AlignObjCase, AlignVertCase, CouleurFondCase) "
                                   "VALUES (?, 'c', 1, 'Texte', ?, 100, 'LEFT', 'CENTER', 'MIDDLE', -1)"),
                    {numLigne, numLigne});
    };
    ProjetBench::Remplir(con, {Categories, Pages, LignesParPage, [](int) { return true; }, ligne});
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dossier;
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    EnregistrerObjetsTessera();
    QDir().mkpath(dossier.filePath(QStringLiteral("donnees")));
    QDir().mkpath(dossier.filePath(QStringLiteral("export")));
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), dossier.path());
    Connexion con;
    ProjetBench::CreerEtOuvrir(con, dossier.path());
    projet(con);
    con.BeginTrans();

    Hote hote;
    hote.projetCon = &con;
    hote.projet.RepExport = dossier.filePath(QStringLiteral("export"));
    HoteGeneration::Portee porteeHote(hote);
    Messages messages;
    MessageService::Portee porteeMessages(messages);

    QElapsedTimer chrono;
    chrono.start();
    GenerationSite::Exporter_Click();
    const double generation = chrono.nsecsElapsed() / 1e9;

    // The plain copy of the same files.
    const QString source = dossier.filePath(QStringLiteral("export/_OrvaneTrans"));
    const QString copie = dossier.filePath(QStringLiteral("copie"));
    int fichiers = 0;
    qint64 octets = 0;
    chrono.restart();
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString cible = copie + QLatin1Char('/') + QDir(source).relativeFilePath(chemin);
        QDir().mkpath(QFileInfo(cible).path());
        QFile::copy(chemin, cible);
        ++fichiers;
        octets += QFileInfo(chemin).size();
    }
    const double copieSecondes = chrono.nsecsElapsed() / 1e9;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("generation statique : %d pages, %d objets, %d fichiers, %.1f Mo\n", Pages, Pages * LignesParPage,
                fichiers, octets / 1e6);
    std::printf("temps : %.3f s (objectif < 2 s)\n", generation);
    std::printf("copie simple : %.3f s, rapport %.1f (objectif 3)\n", copieSecondes, generation / copieSecondes);
    std::printf("memoire de pointe : %.1f Mo (objectif < 300 Mo)\n", usage.ru_maxrss / 1024.0);
    std::printf("messages autres que le transfert : %d\n", messages.autres);
    return fichiers > Pages ? 0 : 1;
}
