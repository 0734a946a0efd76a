#pragma once

#include <QString>

class WebSite;

// Copies the pictures that the generated frame, menus and style sheets name from the project's
// data folder into the img folder of the generation folder ("stockage"), each under its
// lower-cased name, the one every generated reference uses (ReglesFond::NomImg). Each copy is a
// step of its own: a missing source or a destination that cannot be written is passed over and
// the next copy runs. Without a project or a generation folder nothing is copied.
class ExportImagesSite
{
public:
    explicit ExportImagesSite(const WebSite& site);

    // The img folder, made when missing; empty when there is none.
    QString DossierImg() const { return m_img; }

    // The button pictures of the menus that use buttons, and those of the categories flagged
    // for export that have no picture of their own.
    void CopierBoutons();
    // Menu backgrounds, logo and site pictures, while the site's ExportFond is set.
    void CopierFonds();
    void CopierLogo();
    void CopierImagesSite();
    // The pictures above and below the category menu, when the project has them.
    void CopierImagesMenu();
    // The studio's own logo, named by the frame under its lower-cased name.
    void CopierLogoOrvane();

    static const QString LogoOrvane; // "logoOrvane.gif"

private:
    // Copies a file of the data folder into img under its lower-cased name; `remplacer` also
    // replaces a destination that is read-only. False when nothing was copied.
    bool copier(const QString& nom, bool remplacer) const;
    bool copierFichier(const QString& source, const QString& destination, bool remplacer) const;

    const WebSite& m_site;
    QString m_donnees;
    QString m_img;
};
