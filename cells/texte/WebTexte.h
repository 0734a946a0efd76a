#pragma once

#include <QString>
#include <cstdint>

class Connexion;

// The text page object: one row of table Texte, its HTML body in the project's donnees folder
// (the file named by NumTexte followed by ".html") and its links, rows of table Liens that the
// body names by the placeholder "ovxlink" followed by the row's NumLien.
//
// Projects of older versions keep the body as an RTF document in the file NumTexte + ".rtf";
// OuvrirRtf turns it into the current HTML form, which the caller saves with Enregistrer.
//
// The project folder is the setting Parametres/sauvegarde; with none, no file is read or written.
class WebTexte
{
public:
    // Stored members, each in the column of Texte of the same name (numlien in NumLienPage).
    int32_t NumTexte = 0;
    QString ContenuRTF; // the whole HTML body, held in memory (despite the name)
    // The link members describe one link at a time: the row's own link columns, or the working
    // fields of one row of Liens for AjouterLien and SupprimerLien.
    int32_t numlien = 0; // target page of the current link, -1 for none
    QString TexteLienPage;
    QString NomTexte;
    Connexion* ConnexionTexte = nullptr; // the project database; every operation goes through it
    QString autrelien;
    bool Modif = false;
    QString CheminAutreLien;
    QString FileAutreLien;
    int32_t numLienLigne = 0;
    QString typelien;
    QString TexteBrut; // plain text of the body, for the search-word index
    int32_t NumTableCritere = 0; // designed data table shown by the text, -1 for none
    bool MustBeExported = false;
    bool LinkWindows = false; // the current link opens a new window

    // Loads an old-format text: its row and the RTF body donnees/<NumTexte>.rtf, and returns the
    // body as HTML (link runs become "ovxlink" anchors). Returns an empty text and loads nothing
    // when the row or the file is missing. Every part of the work is attempted in turn and a
    // failing part is skipped; RtfConverti() tells whether the body was read and converted.
    // The .rtf file is left in place: the caller deletes it once the HTML body is saved.
    QString OuvrirRtf(int32_t NumTexte, Connexion* connect);

    // True after OuvrirRtf when the RTF body was read and converted (an empty file converts to
    // an empty body); false when the file could not be read, did not hold RTF or the conversion
    // failed, so that the caller keeps the .rtf file instead of saving an empty body over it.
    bool RtfConverti() const { return m_rtfConverti; }

    // The HTML form of the RTF body held in ContenuRTF, with its link runs ("<@" ... "@>") turned
    // into anchors to the text's Liens rows in PositionLien order; a row with no run left is
    // removed, with the rows after it kept. Keeps numligne as the current line; numproduit is not
    // used. Failing steps are skipped. ContenuRTF is not changed.
    QString PrevisuRtf(int32_t& numligne, int32_t& numproduit);

    // ContenuRTF without its HTML document wrapper (what comes before a style element, the head
    // from its first META element on, the html and body tags); ContenuRTF is not changed.
    QString ConvertHtml() const;

    // Writes the row of Texte and the body file. The editor's page links in the body
    // ("http://<ovxlinknewpage_" page ">/") become rows of Liens and "ovxlink" placeholders.
    // With copy_file the previous body is kept as donnees/temp/copie_<NumTexte>.html, with
    // new_file the body is marked as new by donnees/temp/new_<NumTexte>.html. Writes nothing when
    // the text has no row. Errors reach the caller. Always false.
    bool Enregistrer(bool copy_file = false, bool new_file = false);

    // Writes the link members into the Liens row numbered numlien (the argument, a link number),
    // or into a new row when it is -1 or names no row; returns the row's number, also left in the
    // argument for a new row. The row's owner is NumTexte, of kind TypeObj.
    int32_t AjouterLien(int32_t& numlien, const QString& TypeObj = QStringLiteral("Texte"));

    // Deletes the Liens row numbered numlien; the file of a file link is first moved from donnees
    // into donnees/temp (when that copy fails, the file and the row stay). Loads the row's page,
    // address and file into the link members.
    void SupprimerLien(int32_t numlien);

private:
    QString fichierCorps(const QString& extension) const;

    int32_t LigneCourante = 0; // line number given to the last preview
    bool m_rtfConverti = false;
};
