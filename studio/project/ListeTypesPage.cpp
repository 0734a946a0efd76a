/*
 * Decodes the program folder's coded list of page types and compares its leading entries with
 * fixed names. The check rereads the whole file through Lire on each call, since nothing is
 * cached, and turns an absent result or a mismatch into a warning and false.
 */
#include "studio/project/ListeTypesPage.h"

#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "studio/project/CodageTexte.h"

#include <QFile>
#include <QFileInfo>

const QString ListeTypesPage::MessageManquant = QStringLiteral(
    "Attention, un fichier de configuration du programme est manquant, veuillez réinstaller le programme pour "
    "créer de nouveaux projets.");
const QString ListeTypesPage::MessageAltere = QStringLiteral(
    "Attention, un fichier de configuration du programme est altéré, veuillez réinstaller le programme pour "
    "créer de nouveaux projets.");

QString ListeTypesPage::Fichier()
{
    return ProgramFolder::Fichier(QStringLiteral("\\cfg\\TypePage.sps"));
}

std::optional<QStringList> ListeTypesPage::Lire()
{
    const QString chemin = Fichier();
    if (!QFileInfo(chemin).isFile())
        return std::nullopt;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Latin-1 maps each byte to the character of the same value, so coded bytes above 127 reach
    // the decoder intact; reading them as UTF-8 could replace some.
    const QString texte = QString::fromLatin1(fichier.readAll());
    CodageTexte codage;
    codage.DefinirCle(CodageTexte::CleProgramme);
    QStringList lignes;
    for (const QString& ligne : FichierTexte::Lignes(texte))
        lignes << codage.CoderLigne(ligne, true);
    return lignes;
}

bool ListeTypesPage::Verifier()
{
    const std::optional<QStringList> lignes = Lire();
    if (!lignes) {
        MsgBox(MessageManquant, vbExclamation);
        return false;
    }
    const QString attendues[] = {QStringLiteral("Standard"), QStringLiteral("Produits")};
    // The comparison is exact, case included: "Standard" then "produits" passes at i = 0 and fails
    // at i = 1.
    for (int i = 0; i < 2 && i < lignes->size(); ++i) {
        if (lignes->at(i) != attendues[i]) {
            MsgBox(MessageAltere, vbExclamation);
            return false;
        }
    }
    return true;
}
