/*
 * Fills the two parameter tables from comma-separated files of the program folder. Each load
 * replaces its table with an empty one, then gives the shared loop a lambda that reads one record;
 * the loop opens the file and calls the lambda until the reader reports the end. A file that
 * cannot be opened is dealt with there, whereas an error raised while a record is read passes on
 * to the caller.
 */
#include "cells/WebParam.h"

#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/files/LecteurSequentiel.h"
#include "platform/messages/MessageService.h"
#include "platform/files/ProgramFolder.h"

#include <optional>

WebObjets& TabObjets::Add(const QString& NomObjets, const QString& TableObjets, const QString& SQLObjets,
                          const QString& ChampNomObjets, const QString& ChampNumObjets, const QString& sKey)
{
    return ajouter(WebObjets{NomObjets, TableObjets, SQLObjets, ChampNomObjets, ChampNumObjets}, sKey);
}

// Height comes first here but the struct holds width first, so the two are swapped in the braces;
// both being int16_t, the compiler would accept the wrong order.
WebFormatImage& TabWebFormatImage::Add(int16_t Hauteur, int16_t Largeur, const QString& sKey)
{
    return ajouter(WebFormatImage{Largeur, Hauteur}, sKey);
}

namespace {

// The file opened for its items, or nothing (after the message, when one is wanted) when it
// cannot be opened.
std::optional<LecteurSequentiel> ouvrirParametres(const QString& nomRelatif, bool message)
{
    try {
        return LecteurSequentiel::DepuisFichier(ProgramFolder::Fichier(nomRelatif));
    } catch (const Erreur& erreur) {
        if (message)
            MsgBox(erreur.Description(), vbOKOnly);
        return std::nullopt;
    }
}

// Reads the file's records one after the other until its end; nothing when it cannot be opened.
template <class LireEnregistrement>
void lireParametres(const QString& nomRelatif, bool message, LireEnregistrement lireEnregistrement)
{
    std::optional<LecteurSequentiel> lecteur = ouvrirParametres(nomRelatif, message);
    if (!lecteur)
        return;
    while (!lecteur->Eof())
        lireEnregistrement(*lecteur);
}

} // namespace

void WebParam::ChargeTabObjets()
{
    TabObjets = ::TabObjets();
    lireParametres(QStringLiteral("\\cfg\\WebObjets.sps"), MessageFichierAbsent, [this](LecteurSequentiel& lecteur) {
        // Each Lire takes the next item, so the reads are separate statements: as arguments of one
        // call they could run in any order.
        const QString nom = lecteur.Lire();
        const QString table = lecteur.Lire();
        const QString sql = lecteur.Lire();
        const QString champNom = lecteur.Lire();
        const QString champNum = lecteur.Lire();
        TabObjets.Add(nom, table, sql, champNom, champNum, nom);
    });
}

void WebParam::ChargeTabFormatImage()
{
    TabWebFormatImage = ::TabWebFormatImage();
    lireParametres(QStringLiteral("\\cfg\\WebFormat.sps"), MessageFichierAbsent, [this](LecteurSequentiel& lecteur) {
        const QString largeur = lecteur.Lire();
        const QString hauteur = lecteur.Lire();
        // A record 640,480 is stored as Largeur 640, Hauteur 480, under the key "480 x 640".
        TabWebFormatImage.Add(Basic::CInt(QVariant(hauteur)), Basic::CInt(QVariant(largeur)),
                              hauteur + QStringLiteral(" x ") + largeur);
    });
}
