#pragma once

#include "cells/LiensObjet.h"
#include "cells/ObjetGenre.h"
#include "platform/files/FichierTexte.h"

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The text page object: one row of table Texte, its HTML body in the project's donnees folder
// (the file named by NumTexte followed by ".html") and its links, rows of table Liens (LiensObjet,
// of kind "Texte") that the body names by the placeholder "ovxlink" followed by the row's NumLien.
//
// Projects of older versions keep the body as an RTF document in the file NumTexte + ".rtf";
// OuvrirRtf turns it into the current HTML form, which the caller saves with Enregistrer.
//
// The project folder is the setting Parametres/sauvegarde; with none, no file is read or written.
// MustBeExported and Modif are the members of ObjetPage.
class WebTexte : public ObjetGenre<WebTexte>, public LienObjet
{
public:
    static const QString Type; // "Texte"

    // Stored members, each in the column of Texte of the same name (numlien in NumLienPage).
    // The link members (LienObjet) describe one link at a time: the row's own link columns, or
    // the working fields of one row of Liens for AjouterLien and SupprimerLien.
    int32_t NumTexte = 0;
    QString ContenuRTF; // the whole HTML body, held in memory (despite the name)
    QString TexteLienPage;
    QString NomTexte;
    Connexion* ConnexionTexte = nullptr; // the project database; every operation goes through it
    QString typelien;
    QString TexteBrut; // plain text of the body, for the search-word index; read with a space in front
    int32_t NumTableCritere = 0; // designed data table shown by the text, -1 for none

    // --- Record and body file ----------------------------------------------------------------

    // A new row ("Nouveau", no link, no data table) and the body "<div align=left></div>";
    // returns the new number. TypePage is not used. Errors reach the caller.
    int32_t Initialiser(Connexion* connect, int32_t TypePage = -1);
    // The same for a page template: body "Insérer votre texte ici", marked new in donnees/temp,
    // bound to data table TypePage, the object named "ModObjet_" + number.
    int32_t InitialiserModele(Connexion* connect, int32_t TypePage = -1);
    // Loads text NumTexte: its row from `connect` and its body from chemsrc/donnees (the open
    // project when chemsrc is empty). A failing query shows the database message and returns 0
    // with nothing loaded; a missing body file gives an empty body. Always 0.
    int32_t Ouvrir(int32_t NumTexte, Connexion* connect, const QString& chemsrc = QString());
    // Length of the body file in characters, or of the body in memory when the file is missing
    // or empty.
    int32_t TailleObjet() override;

    // --- Saving --------------------------------------------------------------------------------

    // Writes the row of Texte and the body file. The editor's page links in the body
    // ("http://<ovxlinknewpage_" page ">", with or without a "/" after it, "<" and ">" possibly
    // written "&lt;" and "&gt;") become rows of Liens and "ovxlink" placeholders; the text's rows
    // whose placeholder has left the body are removed with SupprimerLien. With copy_file the
    // previous body is kept as donnees/temp/copie_<NumTexte>.html, with new_file the body is
    // marked as new. Writes nothing when the text has no row. Errors reach the caller. Always false.
    bool Enregistrer(bool copy_file = false, bool new_file = false) override;
    // Adds a copy of the row, body included (ContenuRTFTexte), to table Texte of conSous, with
    // NouveauNumPage as its page link. Always false.
    bool EnregistrerSous(Connexion* conSous, int32_t NouveauNumPage);
    // Copies into donnees every linked file still outside the project, named by the link number,
    // "_" and its name with blanks as "_". "Lecteur indisponible" (Retry/Cancel) when a source
    // cannot be looked at; "Erreur de copie" ends the walk.
    void Sauvegarder() override;

    // --- Checks and clean-up -------------------------------------------------------------------

    QString ObjUsed() override;
    void supprimer(int32_t numcase = -1) override;
    bool VerifModif() override;
    // ContenuRTF without its HTML document wrapper (what comes before a style element that
    // follows a document head, the head from its first META element on, the html and body tags);
    // a fragment keeps all its content. ContenuRTF is not changed.
    QString ConvertHtml() const;
    // Unwraps every anchor of ContenuRTF that opens with `tag`, keeping its words.
    void SupprimerBalise(const QString& tag);

    // --- Links ---------------------------------------------------------------------------------

    // The text's rows of Liens of kind TypeObj.
    LiensObjet Liens(const QString& TypeObj = QStringLiteral("Texte")) const;

    // Writes the link members into the Liens row numbered numlien (the argument, a link number),
    // or into a new row when it is -1 or names no row; returns the row's number, also left in the
    // argument for a new row. The row's owner is NumTexte, of kind TypeObj.
    int32_t AjouterLien(int32_t& numlien, const QString& TypeObj = QStringLiteral("Texte"));
    // Deletes the Liens row numbered numlien; the file of a file link is first moved from donnees
    // into donnees/temp (when that copy fails, the file and the row stay). Loads the row's page,
    // address and file into the link members.
    void SupprimerLien(int32_t numlien);
    // Opens (sens 1) or closes a place at Pos among the positions of the text's links.
    void MajLien(int32_t Pos, int sens);
    // True when row liensel exists and holds exactly the link members.
    bool VerifModifLien(int32_t liensel);
    // Copies the link rows of kind TypeObj owned by NumTexte to the owner cible.NumTexte on
    // cible's connection (same or another project), the files of file links read from
    // `donneesSource` and copied into the open project's donnees under the new link numbers;
    // returns, per source link copied, its new number. With `transfert`, page and line links are
    // not copied.
    QMap<int32_t, int32_t> copierLiens(WebTexte& cible, const QString& donneesSource, bool transfert,
                                       const QString& TypeObj = QStringLiteral("Texte"));

    // --- Export and preview --------------------------------------------------------------------

    // The body for a generated page, between two CR LF: accents as character references, each
    // link placeholder resolved for the mode, linked files copied into <stockage>/autres, popup
    // pages of enlarged pictures written into the pages folder. Changes neither Liens nor donnees.
    QString Exporter(const QString& mysql_serveur, const QString& mysql_base, const QString& mysql_login,
                     const QString& mysql_password, bool Statique, int32_t numligne, int32_t numproduit);
    QString Exporter(const ParametresExport& parametres) override;
    // The style sheet of an old RTF body.
    QString ExporterStyle(bool Statique = false, int32_t numligne = -1);
    // The body for the studio's preview: links as the preview windows read them, a bound text's
    // markers filled through RemplissageCriteres. Every step skips its own failures.
    QString Previsu(int32_t numligne, int32_t numproduit);
    QString Previsu(const ParametresPrevisu& parametres) override;

    // --- Dynamic sites ------------------------------------------------------------------------

    // Each field marker of `rtf` (coded, and numeric "&lt;cri_" number "&gt;") of data table
    // `numtab` becomes the PHP that shows that field of the page's current record $rs_<NumTexte>
    // (FragmentsChampsPhp); pictures and files only in the numeric form. `num` has no effect: the
    // record is chosen when the page is served. The objects that records name, and the templates
    // of lists, are exported with the MySQL values and Statique given. Returns `rtf`.
    QString RemplacerValeurCritereExport(int32_t& numtab, int32_t& num, QString& rtf, const QString& mysql_serveur,
                                         const QString& mysql_base, const QString& mysql_login,
                                         const QString& mysql_password, bool Statique = false);
    // The page ModListe<NumTexte>.php of a dynamic site: the template VezuzIde/ModListe.sps with
    // the forms that change or delete the records listed by the list fields of the text's data
    // table (ScriptModListe). Empty, after the message "Fichier modèle absent!", without the
    // template. NumPageCour has no effect.
    QString ExporterASP(int32_t& NumPageCour);
    QString ExporterASP(const ParametresExport& parametres) override;

    // --- Old RTF bodies -----------------------------------------------------------------------

    // Loads an old-format text: its row and the RTF body donnees/<NumTexte>.rtf, and returns the
    // body as HTML (link runs become "ovxlink" anchors). Returns an empty text and loads nothing
    // when the row or the file is missing. RtfConverti() tells whether the body was read and
    // converted. The .rtf file is left in place: the caller deletes it once the HTML body is saved.
    QString OuvrirRtf(int32_t NumTexte, Connexion* connect);
    // True after OuvrirRtf when the RTF body was read and converted (an empty file converts to
    // an empty body); false when the file could not be read, did not hold RTF, or the conversion
    // failed or gave nothing, so that the caller keeps the .rtf file.
    bool RtfConverti() const { return m_rtfConverti; }
    // The HTML form of the RTF body held in ContenuRTF, with its link runs ("<@" ... "@>") turned
    // into anchors to the text's Liens rows in PositionLien order; a row with no run left is
    // removed, unless the conversion gave nothing. ContenuRTF is not changed.
    QString PrevisuRtf(int32_t& numligne, int32_t& numproduit);

    // --- Accents and data-table field markers -------------------------------------------------

    // The fifteen accented characters as "&#nnn;" references.
    static QString ReplaceAccent(QString& str);
    // Those references as RTF escapes ("\'e9").
    static QString ReplaceAccentHtml(QString& str);
    // Those characters as RTF escapes.
    static QString ReplaceHtmlAccent(QString& str);
    // Marker swaps over the criteria of the text's data table (NumTableCritere).
    void RemplacerNumParValCritere();
    void RemplacerValParNumCritere();
    QString RemplacerNumParValCritereChaine(QString& res);
    QString RemplacerValParNumCritereChaine(QString& res);

    // --- Page-object contract ------------------------------------------------------------------

    // The members that hold what ObjetGenre answers.
    static constexpr MembresGenre<WebTexte> Membres{
        &WebTexte::NumTexte, &WebTexte::NomTexte, &WebTexte::ConnexionTexte};

    int32_t Initialiser(Connexion* con, Connexion* conweb, int32_t TypePage) override;
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb, const QString& chemsrc) override;

    // The line given to the last Exporter, Previsu or PrevisuRtf.
    int32_t LigneCourante() const { return m_ligneCourante; }

private:
    friend class ObjetGenre<WebTexte>;
    // The body and link settings. In the same project the links, linked files and placeholders
    // are renumbered. Into another project, this text having been opened on the project in
    // `cheminprojet`: address, forum and file links follow (files read from that project's
    // donnees), page and line links are unwrapped (their pages belong to the other project), and
    // the copy is bound to no data table. Then the copy is saved.
    void CopierContenu(WebTexte& copie, const DestinationCopie& vers);

    QString fichierCorps(const QString& extension) const;
    void viderChampsLien();
    QString adressePageExport(int32_t numligne, int32_t numproduit, bool statique);
    QString lienPrevisu(int32_t numligne, int32_t numproduit, int32_t lien);
    void retirerLiensSansMarque();
    // Reads the body file, which is remembered with its state for TailleObjet.
    QString lireCorps(const QString& chemin);

    int32_t m_ligneCourante = 0;
    // The body file last read, its state then and what it held: TailleObjet reads it again only
    // when it has changed since.
    QString m_cheminCorpsLu;
    FichierTexte::Etat m_etatCorpsLu;
    QString m_corpsLu;
    bool m_rtfConverti = false;
    bool m_chargementEchoue = false; // the last Ouvrir could not query its row
};
