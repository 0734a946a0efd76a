// A save is one unit: a studio killed at any step of a save, or at a moment of it chosen at
// random, leaves a project that reopens either wholly as it was last saved or wholly as the save
// made it (the rows of Texte, the text bodies of donnees and the project file agree), with sound
// databases and nothing left in donnees/temp.
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/ObjetsTessera.h"
#include "cells/texte/WebTexte.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/project/JournalEnregistrement.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ProcessusEnfantDeTest.h"
#include "tests/support/VariableDeTest.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr int TextesEnregistres = 30;
// How the child ends its save: "0" runs it to its end, a number k kills the studio at the k-th
// step, "hasard" waits for the parent's signal to start and is killed by it.
const char* const VariableArretSauvegarde = "ORVANE_TEST_ARRET_SAUVEGARDE";
const QString EnfantSauvegarde = QStringLiteral("SauvegardeTueeEnfant.ModifieTousLesTextesEtEnregistre");

QString texteBrutSauvegarde(const char* etat, int numero)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(etat)).arg(numero);
}

QString corpsSauvegarde(const char* etat, int numero)
{
    return QStringLiteral("<p>Texte %1, %2</p>").arg(numero).arg(QString::fromLatin1(etat));
}

// The child: opens the project, changes every text and makes one through the text object (the
// bodies rewritten, their working copies in donnees/temp), then saves. Writes the save's time in
// milliseconds and its steps, one a line, when it lives to its end.
class SauvegardeTueeEnfant : public EnfantDeTest
{
protected:
    ScopedMessageRecorder messages;
};

TEST_F(SauvegardeTueeEnfant, ModifieTousLesTextesEtEnregistre)
{
    const QString arret = qEnvironmentVariable(VariableArretSauvegarde);
    // The save's pass over the objects opens each text, as in the studio.
    EnregistrerObjetsTessera();
    frmPrincipal f;
    ASSERT_TRUE(f.Form_Load(fichier));
    for (int numero = 1; numero <= TextesEnregistres; ++numero) {
        WebTexte texte;
        texte.Ouvrir(numero, f.con.get());
        ASSERT_EQ(texte.NumTexte, numero);
        texte.ContenuRTF = corpsSauvegarde("nouveau", numero);
        texte.TexteBrut = texteBrutSauvegarde("nouveau", numero);
        texte.Enregistrer(true, false);
    }
    WebTexte cree;
    const int32_t numeroCree = cree.Initialiser(f.con.get(), 0);
    cree.ContenuRTF = corpsSauvegarde("nouveau", numeroCree);
    cree.TexteBrut = texteBrutSauvegarde("nouveau", numeroCree);
    cree.Enregistrer(false, true);
    f.sauve = false;

    QStringList etapes;
    const int tuerA = arret.toInt();
    JournalEnregistrement::Temoin = [&](const char* etape) {
        etapes << QString::fromUtf8(etape);
        if (etapes.size() == tuerA)
            ::kill(::getpid(), SIGKILL);
    };
    if (arret == QLatin1String("hasard")) {
        FichierTexte::EcrireOctets(fichier + QStringLiteral(".pret"), "1");
        while (!QFile::exists(fichier + QStringLiteral(".go")))
            QThread::usleep(200);
    }
    QElapsedTimer chrono;
    chrono.start();
    f.Enregistrer_Click();
    const qint64 duree = chrono.elapsed();
    JournalEnregistrement::Temoin = nullptr;
    EXPECT_TRUE(f.sauve);
    EXPECT_EQ(messages.Textes(), QStringList());
    FichierTexte::EcrireOctets(sortie, (QString::number(duree) + QLatin1Char('\n') + etapes.join(QLatin1Char('\n'))).toUtf8());
}

class SauvegardeTueeTest : public ::testing::Test
{
protected:
    SauvegardeTueeTest()
    {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        variableRuntime.Set(runtime.path());
    }

    static QString BaseDe(const QString& fichier)
    {
        return QFileInfo(fichier).path() + QStringLiteral("/Database/") + QFileInfo(fichier).completeBaseName()
               + QStringLiteral(".mdb");
    }
    static QString DonneesDe(const QString& fichier) { return QFileInfo(fichier).path() + QStringLiteral("/donnees"); }

    static QStringList LignesSauvegarde(const QString& base, const QString& sql)
    {
        Connexion c;
        c.Open(base);
        QStringList lignes;
        Recordset rs;
        rs.Open(sql, &c);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList champs;
            for (int i = 0; i < rs.FieldCount(); ++i)
                champs << rs.Field(i).toString();
            lignes << champs.join(QLatin1Char('|'));
        }
        return lignes;
    }

    // The project as it was last saved: thirty texts, their rows and their bodies.
    QString CreerProjetSauve()
    {
        CreationProjet creation;
        QString nom = QStringLiteral("Textes");
        EXPECT_TRUE(creation.CreerProjet(nom, projets.filePath(QStringLiteral("modele"))));
        const QString fichier = creation.Terminer();
        Connexion con;
        con.Open(BaseDe(fichier));
        for (int numero = 1; numero <= TextesEnregistres; ++numero) {
            con.Execute(QStringLiteral("INSERT INTO Texte (NumTexte, NomTexte, TexteBrut, NumLienPage, numLienLigne, "
                                       "MustBeExported) VALUES (?, ?, ?, -1, -1, True)"),
                        {numero, QStringLiteral("Texte %1").arg(numero), texteBrutSauvegarde("ancien", numero)});
            FichierTexte::Ecrire(DonneesDe(fichier) + QStringLiteral("/%1.html").arg(numero),
                                 corpsSauvegarde("ancien", numero) + QStringLiteral("\r\n"));
        }
        return fichier;
    }

    // The saved project copied into a folder of its own, to kill a studio in.
    QString Copie(const QString& fichier, const QString& nom)
    {
        const QString source = QFileInfo(fichier).path();
        const QString cible = projets.filePath(nom);
        QDirIterator entrees(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        EXPECT_TRUE(QDir().mkpath(cible));
        while (entrees.hasNext()) {
            const QString chemin = entrees.next();
            const QString copie = cible + chemin.mid(source.size());
            if (entrees.fileInfo().isDir())
                EXPECT_TRUE(QDir().mkpath(copie));
            else
                EXPECT_TRUE(QFile::copy(chemin, copie)) << chemin.toStdString();
        }
        return cible + QLatin1Char('/') + QFileInfo(fichier).fileName();
    }

    // The rows of Texte and the text bodies of donnees, as committed and on disk.
    static QStringList Etat(const QString& fichier)
    {
        QStringList etat = LignesSauvegarde(BaseDe(fichier), QStringLiteral("SELECT NumTexte, TexteBrut FROM Texte ORDER BY NumTexte"));
        const QDir donnees(DonneesDe(fichier));
        for (const QString& nom : donnees.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
            etat << nom + QLatin1Char('=') + FichierTexte::Lire(donnees.filePath(nom));
        return etat;
    }

    static QStringList EtatAttendu(const char* etat, int textes)
    {
        QStringList lignes;
        QStringList corps;
        for (int numero = 1; numero <= textes; ++numero) {
            lignes << QStringLiteral("%1|%2").arg(numero).arg(texteBrutSauvegarde(etat, numero));
            corps << QStringLiteral("%1.html=%2\r\n").arg(numero).arg(corpsSauvegarde(etat, numero));
        }
        corps.sort();
        return lignes + corps;
    }

    // The project file but its lock, which each opening writes.
    static QStringList FichierSansVerrou(const QString& fichier)
    {
        QStringList lignes = FichierTexte::LireLignes(fichier);
        if (lignes.size() > 11)
            lignes.removeAt(11);
        return lignes;
    }

    // Runs the child on the project; with "hasard", starts its save and kills it after `delai` ms.
    void Lancer(const QString& fichier, const QString& arret, int delai = 0)
    {
        VariableDeTest variable(VariableArretSauvegarde, arret);
        ProcessusEnfant enfant(EnfantSauvegarde, fichier, sortie());
        ASSERT_TRUE(enfant.processus.waitForStarted(30000));
        if (arret == QLatin1String("hasard")) {
            ASSERT_TRUE(enfant.Attendre(fichier + QStringLiteral(".pret"))) << enfant.processus.readAll().toStdString();
            FichierTexte::EcrireOctets(fichier + QStringLiteral(".go"), "1");
            QThread::msleep(delai);
            ::kill(pid_t(enfant.processus.processId()), SIGKILL);
        }
        ASSERT_TRUE(enfant.processus.waitForFinished(120000));
        if (arret == QLatin1String("0"))
            EXPECT_EQ(enfant.processus.exitStatus(), QProcess::NormalExit) << enfant.processus.readAll().toStdString();
        else if (arret != QLatin1String("hasard"))
            EXPECT_EQ(enfant.processus.exitStatus(), QProcess::CrashExit) << enfant.processus.readAll().toStdString();
    }

    // After a kill: sound databases, then the project reopened by the studio's opening is in one
    // of the two states, whole. Returns the state found.
    QStringList Rouvrir(const QString& fichier)
    {
        const QString vezuzIde = QFileInfo(fichier).path() + QStringLiteral("/Database/VezuzIde.mdb");
        for (const QString& base : {BaseDe(fichier), vezuzIde})
            EXPECT_EQ(LignesSauvegarde(base, QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
        messages.Effacer();
        frmPrincipal f;
        EXPECT_TRUE(f.Form_Load(fichier));
        EXPECT_EQ(messages.Textes(), QStringList());
        const QStringList etat = Etat(fichier);
        EXPECT_TRUE(etat == ancien || etat == nouveau) << etat.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(QDir(DonneesDe(fichier) + QStringLiteral("/temp")).entryList(QDir::Files | QDir::Hidden), QStringList());
        EXPECT_EQ(QDir(QFileInfo(fichier).path() + QStringLiteral("/Database"))
                      .entryList({QStringLiteral("*.jnl"), QStringLiteral("*-journal")}, QDir::Files | QDir::Hidden),
                  QStringList());
        EXPECT_EQ(FichierSansVerrou(fichier), fichierSauve);
        return etat;
    }

    QString sortie() const { return projets.filePath(QStringLiteral("sortie.txt")); }

    DossierDeTest config{DossierDeTest::Config};
    QTemporaryDir runtime;
    VariableDeTest variableRuntime{"XDG_RUNTIME_DIR"};
    QTemporaryDir projets;
    ScopedMessageRecorder messages;
    const QStringList ancien = EtatAttendu("ancien", TextesEnregistres);
    const QStringList nouveau = EtatAttendu("nouveau", TextesEnregistres + 1);
    QStringList fichierSauve;
};

TEST_F(SauvegardeTueeTest, AStudioKilledWhileSavingReopensWithTheLastSaveOrTheNewOneWhole)
{
    const QString modele = CreerProjetSauve();
    fichierSauve = FichierSansVerrou(modele);
    ASSERT_EQ(Etat(modele), ancien);

    // A save run to its end: the new state, the save's steps and its time.
    const QString complet = Copie(modele, QStringLiteral("complet"));
    Lancer(complet, QStringLiteral("0"));
    const QStringList rapport = QString::fromUtf8(FichierTexte::LireOctets(sortie())).split(QLatin1Char('\n'));
    ASSERT_GT(rapport.size(), 1);
    const int duree = rapport.first().toInt();
    const QStringList etapes = rapport.mid(1);
    EXPECT_EQ(Rouvrir(complet), nouveau);

    // Killed at each step: the first and the last of each run of a step (one file emptied after
    // another, one object after another), and the middle of the run.
    QList<int> points;
    for (int i = 0; i < etapes.size(); ++i) {
        int fin = i;
        while (fin + 1 < etapes.size() && etapes[fin + 1] == etapes[i])
            ++fin;
        for (int k : {i, (i + fin) / 2, fin})
            if (!points.contains(k + 1))
                points << k + 1;
        i = fin;
    }
    bool ancienVu = false;
    bool nouveauVu = false;
    for (int k : points) {
        SCOPED_TRACE(QStringLiteral("tué à l'étape %1 (%2)").arg(k).arg(etapes[k - 1]).toStdString());
        const QString fichier = Copie(modele, QStringLiteral("etape%1").arg(k));
        Lancer(fichier, QString::number(k));
        const QStringList etat = Rouvrir(fichier);
        ancienVu = ancienVu || etat == ancien;
        nouveauVu = nouveauVu || etat == nouveau;
    }
    EXPECT_TRUE(ancienVu && nouveauVu);

    // Killed at moments drawn at random within the save's time.
    for (int essai = 0; essai < 4; ++essai) {
        const int delai = QRandomGenerator::global()->bounded(duree + 1);
        SCOPED_TRACE(QStringLiteral("tué après %1 ms").arg(delai).toStdString());
        const QString fichier = Copie(modele, QStringLiteral("hasard%1").arg(essai));
        Lancer(fichier, QStringLiteral("hasard"), delai);
        Rouvrir(fichier);
    }
}

} // namespace
