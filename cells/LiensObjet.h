#pragma once

#include "cells/LienObjet.h"

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>

class Connexion;
class Recordset;

// The links of one page object: the rows of Liens of its kind (ObjetLien) that it owns
// (NumObjet), on the project database. Texts and news boxes keep their links there; a text's
// body names a row by the placeholder "ovxlink" + NumLien, a news item by its NumLien.
// Linked files live in the project's donnees folder.
class LiensObjet
{
public:
    LiensObjet(Connexion* connexion, QString genre, int32_t numObjet);

    Connexion* ConnexionLiens() const { return m_connexion; }
    const QString& Genre() const { return m_genre; }
    int32_t NumObjet() const { return m_numObjet; }

    // Writes `lien` into the row numbered `numero`, or into a new row when it is -1 or names no
    // row; returns the row's number, also left in `numero` for a new row. Position 0.
    int32_t Ecrire(int32_t& numero, const LienObjet& lien) const;
    // Deletes row `numero`; the file of a file link is first moved from donnees into
    // donnees/temp (when that copy fails, the file and the row stay). The row's page, address and
    // file are loaded into `lien`.
    void Supprimer(int32_t numero, LienObjet& lien) const;
    // Opens (sens 1) or closes a place at `position` among the positions of the rows.
    void Decaler(int32_t position, int sens) const;
    // True when row `numero` exists and holds exactly `lien`.
    bool Identique(int32_t numero, const LienObjet& lien) const;
    // Appends the numbers of the rows, in the order of their numbers or of their places, one by
    // one: a read that fails keeps those read before.
    void LireNumeros(bool parPosition, QList<int32_t>& numeros) const;
    // Copies the rows to the owner `cible` (same or another project), the files of file links
    // read from `donneesSource` and copied into the open project's donnees under the new link
    // numbers; returns, per row copied, its new number. With `transfert`, page and line links are
    // not copied: the pages of another project are not those of the open one.
    QMap<int32_t, int32_t> CopierVers(const LiensObjet& cible, const QString& donneesSource, bool transfert) const;

    // The link a row of Liens holds.
    static void Lire(const Recordset& rs, LienObjet& lien);

private:
    Connexion* m_connexion;
    QString m_genre;
    int32_t m_numObjet;
};
