#pragma once

#include "cells/ObjetGenre.h"
#include "cells/formulaire/ColChamp.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The e-mail form page object (kind "Email"): a contact form placed in a cell, whose fields a
// visitor fills in and sends by mail. Its settings are one row of EMAIL, its fields the rows of
// EMAIL_Champ and their choice values those of EMAIL_Valeur. The form posts either to the mail
// script that its Exporter writes into the site (or to the hosted service set in
// Parametres/ServiceMail), or, with SmtpOrvane false, to the visitor's own mail program.
class webemail : public ObjetGenre<webemail>
{
public:
    static const QString Type; // "Email"
    // The sample address ending the check script's address alerts.
    static const QString AdresseExemple;

    webemail();
    ~webemail() override;

    QString TexteBouton;                 // caption of the preview's send button
    bool SmtpOrvane = true;              // true: posts to the mail script; false: mailto form
    int32_t Priority = 3;                // 1 "Haute", 3 "Normale", 5 "Basse"
    int32_t StyleChamps = -1;            // text style of the inputs and value captions, -1 none
    int32_t LargeurChamps = 250;         // width of the inputs in pixels
    int32_t StyleFormulaire = -1;        // text style of the labels, -1 none
    int32_t CouleurChamps = 0xFFFFFF;    // background of the inputs (red in the low byte)
    QString SujetEmail = QStringLiteral("Message depuis le site");
    int32_t Modifie = 0;                 // -1 once Ouvrir has run; nothing reads it
    QString DestinataireEmail;           // empty: the messages go to the site's address
    QString NomEmail = QStringLiteral("Nouveau");
    int32_t NumEmail = 0;
    Connexion* ConnexionEmail = nullptr;

    // Where the messages go: DestinataireEmail, or the site's address (AdresseMailSite) when it
    // is left empty.
    QString Destinataire() const;

    // The form's fields; an empty list is created, kept and returned on the first read.
    ::ColChamp& ColChamp();
    void SetColChamp(std::shared_ptr<::ColChamp> champs);

    // --- ObjetPage ------------------------------------------------------------------------------
    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<webemail> Membres{
        &webemail::NumEmail, &webemail::NomEmail, &webemail::ConnexionEmail};

    // Adds the row of a new form (name "Nouveau", the site's address, button "Envoyer") and
    // returns its number. The other settings take their new-form values in memory only.
    int32_t Initialiser(Connexion* con, Connexion* conweb = nullptr, int32_t TypePage = -1) override;
    // Loads form `num` and its fields and values (positions renumbered 1, 2, 3... in stored
    // order). The field list is emptied first. A number without row keeps the settings.
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr,
                const QString& chemsrc = QString()) override;
    // Writes the settings, then replaces the form's field and value rows: every field and value
    // gets a new number, written back into it. Always false.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    // Deletes the row, the fields and values, and the cells showing the form (all but `numcase`).
    void supprimer(int32_t numcase = -1) override;
    // True while the settings, fields and values are those Ouvrir read (or Enregistrer wrote);
    // false for a form never opened, so that an accepted edit of it is always saved.
    bool VerifModif() override;
    // The length of the preview's text.
    int32_t TailleObjet() override;

    // --- HTML -----------------------------------------------------------------------------------
    QString Exporter(const ParametresExport& parametres) override;
    QString Previsu(const ParametresPrevisu& parametres) override;
    // The form of a generated page (the same in every mode). When the form posts to the site's
    // own script, writes include/envoimail.php and include/formulaire_<NumEmail>.php into the
    // site folder (setting Parametres/stockage) first.
    QString Exporter();
    // The studio's preview: the same form with a disabled button showing TexteBouton.
    QString Previsu();

    // Where the form posts with SmtpOrvane: the hosted service when Parametres/ServiceMail is
    // set, else "../include/envoimail.php?formulaire=<NumEmail>".
    QString AdresseEnvoi() const;

    // The messages of the form's checks, the same in the browser and in the site's mail script:
    // a required field left empty, and the visitor's address by the first rule it breaks (Forme:
    // the rules pass but the address is none; the mail script alone tests it).
    enum class RegleAdresse { Arobase, PointApresArobase, PointFinal, Forme };
    static QString MessageObligatoire(const QString& libelle);
    static QString MessageAdresse(RegleAdresse regle);

private:
    friend class ObjetGenre<webemail>;
    // The settings, fields and values, then the save; into another project, the styles are
    // copied there.
    void CopierContenu(webemail& copie, const DestinationCopie& vers);

    QString formulaire(bool pourExport);
    // What Enregistrer writes, but the row numbers that every save gives afresh.
    QString empreinte();
    QString GenererScriptValidation();

    std::shared_ptr<::ColChamp> m_champs;
    QString m_empreinteStockee; // empreinte() of the form as stored, empty until read or saved
};
