#pragma once

#include <QString>

class InfoProjet;
class WebSite;

// The frame of the studio's previews: the template cfg/main_haut_preview.sps of the program folder
// filled from the site record. Pictures are the project's own files, named by their file URL in
// the data folder; the logo is the program's. Nothing is copied; the menu style sheet is written
// into the private temporary folder. The caller fills "*CORPS*", "*DETAIL_LIGNE*" (a page menu
// at the top), "*DETAIL_COLONNE*" (a page menu in a column) and "<MENUCATEGSITE>".
// A missing template is reported ("Erreur de fichier", "Fichier Absent") and gives the empty text.
class CadreApercu
{
public:
    static QString Generer(const WebSite& site, const InfoProjet& projet);

    // The metas: the standard lines, or the GENERATOR tag with the database version followed by
    // the site's own head text.
    static QString Metas(const WebSite& site, const InfoProjet& projet);

    // The file URL of a file of the project's data folder, empty without an open project.
    static QString AdresseDonnees(const QString& nom);
};
