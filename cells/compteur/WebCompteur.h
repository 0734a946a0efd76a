#pragma once

#include "cells/ObjetGenre.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The hit counter: a row of digit pictures in three nested coloured tables, one row of table
// Compteur. The pictures come from a set of the program folder (Compteurs/<type>/0.gif ...
// 9.gif); the count itself lives on the site's server, the VezuzIde database keeping a row per
// counter exported at least once so that publishing carries its value.
// Colours are 0x00BBGGRR.
class WebCompteur : public ObjetGenre<WebCompteur>
{
public:
    static const QString Type;       // "Compteur"
    static const QString TypeDefaut; // "Classic"

    // The words the editor shows for a set of digit pictures, kept under its folder's name
    // (TypeCompteur): "Classique" for "Classic", "LCD" for "Lcd", any other set by its name.
    static QString LibelleType(const QString& dossier);

    QString NomCompteur;
    int16_t NbDigits = 0;
    int16_t LargeurMarge = 0;
    int32_t CouleurMarge = 0;
    QString TypeCompteur;
    int32_t NumCompteur = 0;
    int32_t CouleurCases = 0;
    int32_t CouleurCadre = 0;
    int16_t EspacementCases = 0;
    int16_t LargeurCadre = 0;
    Connexion* ConnexionCompteur = nullptr;
    Connexion* ConnexionCompteurWeb = nullptr;

    // --- ObjetPage ------------------------------------------------------------------------------
    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<WebCompteur> Membres{
        &WebCompteur::NumCompteur, &WebCompteur::NomCompteur,
        &WebCompteur::ConnexionCompteur, &WebCompteur::ConnexionCompteurWeb};

    // Adds a row with the default look ("Nouveau", "Classic", white cases and margin, black
    // frame, 2 pixels everywhere, 5 digits) and reads it back; -1 after a failure, which is shown.
    int32_t Initialiser(Connexion* cone, Connexion* conweb = nullptr, int32_t TypePage = -1) override;
    // Loads row `num`; a missing column or a Null in any column is shown and gives false, the
    // columns read before it keeping their new values. A number with no row changes nothing.
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr, const QString& chemsrc = QString()) override;
    // Writes the look and the name into row NumCompteur, with MustBeExported set; nothing when
    // the row is gone. Always false.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    bool VerifModif() override;
    void supprimer(int32_t numcase = -1) override;
    int32_t TailleObjet() override { return 700; }
    QString ObjUsed() override { return QString(); }

    // --- HTML -----------------------------------------------------------------------------------
    // The editor's preview page: `val` drawn with the pictures of `chemin`/<type>/, zeros in
    // front up to NbDigits; pictures as file addresses.
    QString Apercu(const QString& chemin, const QString& val) const;
    // The studio's preview: the sample 1, 2, ... 9, 0, 0 ... on NbDigits digits.
    QString Previsu(const ParametresPrevisu& parametres) override;
    QString Previsu() const;
    // The cell's content in a dynamic page: the template CompteurPHP.sps filled. Puts the
    // picture set into the site's img/compteur/<type in lower case> (while MustBeExported) and
    // the counter's row into the VezuzIde database. A folder or picture that cannot be written
    // raises; a missing template is shown and gives an empty text.
    QString Exporter(const ParametresExport& parametres) override
    {
        return Exporter(parametres.mysql_serveur, parametres.mysql_base, parametres.mysql_login,
                        parametres.mysql_password);
    }
    QString Exporter(const QString& serveur, const QString& base, const QString& login, const QString& password);

    // The program folder's set of pictures of a type, and the site's folder name for it.
    static QString DossierJeu(const QString& type);
    static QString DossierSite(const QString& type);

private:
    friend class ObjetGenre<WebCompteur>;
    // The look, the export flag and the change flag, then the save.
    void CopierContenu(WebCompteur& copie, const DestinationCopie& vers);

    void lireLigne(int32_t num);
    void copierImages() const;
    void ajouterLigneVezuzIde() const;
};
