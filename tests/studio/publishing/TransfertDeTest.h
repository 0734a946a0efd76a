#pragma once

#include "platform/base/Erreur.h"

#include "studio/generation/FichiersDesPages.h"
#include "studio/generation/MarquageExport.h"
#include "studio/project/InfoProjet.h"
#include "studio/publishing/AffichageTransfert.h"
#include "studio/publishing/HoteTransfert.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <functional>

// The window that starts a transfer: what it was asked, in order ("désactivée", "activée",
// "marques retirées", "modem connecté échec").
class HoteTransfertDeTest : public HoteTransfert
{
public:
    Connexion* projetCon = nullptr;
    Connexion* vezuzide = nullptr;
    InfoProjet projet;
    QString option = QStringLiteral("Statique");
    bool estSauve = true;
    int enregistrements = 0; // saves asked
    QStringList journal;

    // The project's base and VezuzIde's, as the main window holds them.
    void Relier(Connexion& projet, Connexion& vezuzIde)
    {
        projetCon = &projet;
        vezuzide = &vezuzIde;
    }

    Connexion* con() override { return projetCon; }
    Connexion* ConVezuzIde() override { return vezuzide; }
    InfoProjet& InfosProjet() override { return projet; }
    QString OptionsGener() const override { return option; }
    bool ModeStatiqueCoche() const override { return option != QLatin1String("Dynamique"); }
    bool ModeDynamiqueCoche() const override { return option == QLatin1String("Dynamique"); }
    bool Sauve() override { return estSauve; }
    void MarquerNonSauve() override { estSauve = false; }
    void Enregistrer() override
    {
        ++enregistrements;
        estSauve = true;
    }
    void Activer(bool actif) override
    {
        if (journal.isEmpty() || journal.last() != (actif ? "activée" : "désactivée"))
            journal << (actif ? QStringLiteral("activée") : QStringLiteral("désactivée"));
    }
    void EffacerExportObjets() override { MarquerObjetsExport(projetCon, false); }
    void RetirerMarquesArbre() override { journal << QStringLiteral("marques retirées"); }
    void DefinirEtatModem(bool connecte, bool echec) override
    {
        journal << QStringLiteral("modem %1 %2").arg(connecte ? "connecté" : "-", echec ? "échec" : "-");
    }
    QStringList FichiersRetires(const QString& dossierGeneration, const QStringList& envoyes) override
    {
        return FichiersDesPages::Retires(dossierGeneration, envoyes);
    }
};

// The transfer window: its texts, its bars as last set, and whether it shows.
class AffichageDeTest : public AffichageTransfert
{
public:
    bool visible = false;
    QStringList encours; // "!" in front of those shown as errors
    QStringList totaux; // the overall captions, the empty ones left out
    int64_t maximum = -1;
    int64_t valeur = -1;
    QList<int64_t> maximaFichiers;
    bool barreFichier = false;
    QString echecSur; // a step caption on which the window raises an error, as a failing step would
    std::function<void(const QString&)> surEncours; // called with each caption, as it shows


    void Montrer() override { visible = true; }
    void Masquer() override { visible = false; }
    void Encours(const QString& texte, bool enErreur) override
    {
        encours << (enErreur ? QStringLiteral("!") : QString()) + texte;
        if (surEncours)
            surEncours(texte);
        if (!echecSur.isEmpty() && texte == echecSur)
            throw Erreur(7, QStringLiteral("Mémoire insuffisante"));
    }
    void Total(const QString& texte) override
    {
        if (!texte.isEmpty() && (totaux.isEmpty() || totaux.last() != texte))
            totaux << texte;
    }
    void BarreTotale(int64_t m, int64_t v) override
    {
        maximum = m;
        valeur = v;
    }
    void BarreFichier(int64_t m, int64_t) override
    {
        if (!barreFichier)
            maximaFichiers << m;
        barreFichier = true;
    }
    void MasquerBarreFichier() override { barreFichier = false; }
};

// Every file below a folder, relative, sorted, with its bytes.
inline QMap<QString, QByteArray> contenuDossier(const QString& dossier)
{
    QMap<QString, QByteArray> contenu;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile fichier(chemin);
        fichier.open(QIODevice::ReadOnly);
        contenu.insert(QDir(dossier).relativeFilePath(chemin), fichier.readAll());
    }
    return contenu;
}

// The files an FTP server stored, by their remote names, in the order of its log (lines
// "... <- STOR chemin").
inline QStringList EnvoisDuJournal(const QString& journal)
{
    QStringList noms;
    for (const QString& ligne : journal.split(QLatin1Char('\n')))
        if (ligne.contains(QStringLiteral("<- STOR ")))
            noms << ligne.section(QStringLiteral("<- STOR "), 1).trimmed().section(QLatin1Char('/'), -1);
    return noms;
}

// The messages but the one that tells a transfer's end with what it sent.
inline QStringList SansBilan(QStringList textes)
{
    textes.removeIf([](const QString& texte) { return texte.startsWith(QStringLiteral("Transfert terminé : ")); });
    return textes;
}

// The first run of three bytes of `secret` that `corps` holds; empty when it holds none.
inline QByteArray MorceauDe(const QByteArray& corps, const QByteArray& secret)
{
    for (qsizetype i = 0; i + 3 <= secret.size(); ++i)
        if (corps.contains(secret.mid(i, 3)))
            return secret.mid(i, 3);
    return {};
}
