#pragma once

#include <QString>

class WebSite;

// The CSS rules that give the frame's cells their backgrounds from the site record: the page body
// (td.BG), the menu band at the top (td.MENUHAUT) and the menu columns (td.MENUCATEGVERT,
// td.MENUPAGESVERT). Every line ends with CRLF.
//  - Previsu: pictures named by their file address in the project's data folder;
//  - Generation: pictures named "../img/" and the lower-cased name of their copy in the
//    generated site's img folder;
//  - Popup: the td.BG rule alone, pictures as in Previsu;
//  - PopupGeneration: the td.BG rule alone, pictures as in Generation.
// A picture that is not set (empty or "Pas d'image"), or that has no data folder to be found in
// (no open project), gives no line.
class ReglesFond
{
public:
    enum class Variante { Previsu, Generation, Popup, PopupGeneration };

    // imageFondSite false leaves the site picture out of td.BG.
    static QString Generer(const WebSite& site, Variante variante, bool imageFondSite = true);

    // The text of a CSS string, whichever quote encloses it: '\\', '\'' and '"' escaped, line ends
    // written as CSS escapes.
    static QString ChaineCss(const QString& texte);

    // True when a picture property names a picture.
    static bool ImageDefinie(const QString& valeur);

    // The names under which the site's pictures stand in the generated img folder.
    static QString NomImgFondCateg(const WebSite& site);
    static QString NomImgFondPages(const WebSite& site);
    static QString NomImg(const QString& nom) { return nom.toLower(); }
};
