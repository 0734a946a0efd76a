#pragma once

#include "cells/ContenuTableau.h"
#include "cells/ObjetGenre.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The table page object: a grid of text cells with an optional header row and header column.
// Its look is one row of table Tableau; its cells are the contents file <number>.tab of the
// project's donnees folder (TexteTableau), held whole in TabHtml. A cell may name another page
// object (MarqueurCellule), which the table's HTML renders in its place.
class WebTableau : public ObjetGenre<WebTableau>, public ContenuTableau
{
public:
    static const QString Type; // "Tableau"

    int32_t NumTableau = 0;
    QString NomTableau;
    int32_t CouleurMenuH = 0;   // header row background (red in the low byte)
    int32_t StyleMenuH = 0;     // header row style, -1 none
    QString PositionMenuH;      // "LEFT", "CENTER" or "RIGHT"
    int32_t CouleurMenuV = 0;
    int32_t StyleMenuV = 0;
    QString PositionMenuV;
    int32_t CouleurContenu = 0; // table background, -1 transparent
    int32_t StyleContenu = 0;
    int16_t Epaisseur = 0;      // border width
    QString PositionContenu;
    int32_t NumLienPage = 0;    // neither loaded nor saved here; copies carry it
    bool MenuH = false;         // the first row is a header row
    bool Menuv = false;         // the first column is a header column
    QString TexteBrut;          // the search text stored beside the file
    Connexion* ConnexionTableau = nullptr;
    Connexion* ConnexionTableauWeb = nullptr;

    // --- ContenuTableau -------------------------------------------------------------------------
    QString TabHtml() const override { return m_tabHtml; }
    void SetTabHtml(const QString& texte) override { m_tabHtml = texte; }

    // --- ObjetPage ------------------------------------------------------------------------------
    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<WebTableau> Membres{
        &WebTableau::NumTableau, &WebTableau::NomTableau,
        &WebTableau::ConnexionTableau, &WebTableau::ConnexionTableauWeb};

    // Adds a row named "Nouveau" with the default look, writes the default contents file and
    // returns the new number.
    int32_t Initialiser(Connexion* connect, Connexion* conweb = nullptr, int32_t TypePage = -1) override;
    // The same for a page template: the file is marked "new_" in donnees/temp and the object is
    // named "ModObjet_<n>" (the row keeps "Nouveau" until saved).
    int32_t InitialiserModele(Connexion* connect, Connexion* conweb = nullptr);
    // Loads table `NumTableau`; `cheminprojet`: another project whose donnees holds the file.
    bool Ouvrir(int32_t NumTableau, Connexion* connect, Connexion* conweb = nullptr,
                const QString& cheminprojet = QString()) override;
    // Writes the row and the contents file, after the requested working copies.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    bool VerifModif() override;
    void supprimer(int32_t numcase = -1) override;
    int32_t TailleObjet() override;

    // The contents text of the table's file, in the open project or in `cheminprojet`; a missing
    // file is created with the default contents.
    QString OuvrirTableau(const QString& cheminprojet = QString());

    // --- HTML -----------------------------------------------------------------------------------
    QString Exporter(const ParametresExport& parametres) override;
    QString Previsu(const ParametresPrevisu& parametres) override { return Previsu(parametres.numligne); }
    QString Exporter(const QString& mysql_serveur, const QString& mysql_base, const QString& mysql_login,
                     const QString& mysql_password, bool Statique, int32_t numligne, int32_t numpage);
    QString Previsu(int32_t numligne);

private:
    friend class ObjetGenre<WebTableau>;
    // The look and the contents; into another project, the styles and the objects the cells
    // mark are copied there, each once for the whole transfer.
    void CopierContenu(WebTableau& copie, const DestinationCopie& vers);

    // The contents file of the table in the open project's donnees, or in `cheminprojet`'s.
    QString fichier(const QString& cheminprojet = QString()) const;

    QString m_tabHtml;
};
