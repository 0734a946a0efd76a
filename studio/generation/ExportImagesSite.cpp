/*
 * The constructor works out the data folder and the img folder once, and the public methods then
 * read the site's settings to decide which names to copy. Nearly all go through copier, which
 * turns a name into two paths, and then copierFichier, which does the writing. An empty m_img is
 * the one sign that there is no destination. The public methods change no member, so they can run
 * in any order.
 */
#include "studio/generation/ExportImagesSite.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Essayer.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "studio/generation/ReglesFond.h"
#include "studio/site/WebSite.h"

#include <QDir>
#include <QFileInfo>

const QString ExportImagesSite::LogoOrvane = QStringLiteral("logoOrvane.gif");

// The site is kept by reference and read at each call: it must outlive this object, and a setting
// changed in between counts for the next copy.
ExportImagesSite::ExportImagesSite(const WebSite& site)
    : m_site(site)
    , m_donnees(FichiersTemporairesObjet::DossierDonnees())
{
    const QString stockage = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
    // The generation folder itself must already exist, since only its img subfolder is made here.
    // Returning early leaves m_img empty, which turns every later copy into a refusal.
    if (m_donnees.isEmpty() || stockage.isEmpty() || !QFileInfo(Chemin::Normaliser(stockage)).isDir())
        return;
    const QString img = Chemin::Resoudre(stockage, QStringLiteral("img"));
    if (QDir().mkpath(img))
        m_img = img;
}

bool ExportImagesSite::copierFichier(const QString& source, const QString& destination, bool remplacer) const
{
    if (m_img.isEmpty() || !Chemin::FichierExiste(source))
        return false;
    const QFileInfo cible(destination);
    // With `remplacer` false a destination that exists is still overwritten when it is writable;
    // only a read-only one is kept.
    if (cible.exists() && !cible.isWritable() && !remplacer)
        return false;
    return Essayer([&] { FichierTexte::Remplacer(destination, FichierTexte::LireOctets(source)); });
}

bool ExportImagesSite::copier(const QString& nom, bool remplacer) const
{
    // A name with a separator is refused, so the source is looked for directly in the data folder
    // and the copy lands directly in img.
    if (nom.isEmpty() || Chemin::ContientSeparateur(nom))
        return false;
    return copierFichier(Chemin::Resoudre(m_donnees, nom), Chemin::Joindre(m_img, ReglesFond::NomImg(nom)), remplacer);
}

void ExportImagesSite::CopierBoutons()
{
    // Spares the query below when no copy could succeed.
    if (m_img.isEmpty())
        return;
    const QString extCateg = m_site.CompCateg != 0 ? QStringLiteral(".png") : QStringLiteral(".jpg");
    if (!m_site.TypBouton.isEmpty()) {
        copier(QStringLiteral("categ") + extCateg, true);
        copier(QStringLiteral("categ_sel") + extCateg, true);
        // A failing query ends the categories' loop only; the page buttons below are still copied.
        Essayer([&] {
            Recordset rs;
            rs.Open(QStringLiteral("Select * from categorie WHERE MenuSiteCategorie=-1 and ExportBouton=True"),
                    m_site.ConSite);
            for (; !rs.Eof(); rs.MoveNext()) {
                // A category with a picture of its own (even an empty name) has no generated button.
                if (!rs.Field("AutreBoutonCategorie").isNull())
                    continue;
                // Category 7 with CompCateg at 1 gives categ_7.png and categ_7_sel.png.
                const QString radical = QStringLiteral("categ_") + QString::number(rs.Entier("NumCategorie", 0));
                copier(radical + extCateg, true);
                copier(radical + QStringLiteral("_sel") + extCateg, true);
            }
        });
    }
    if (!m_site.TypBoutonDetail.isEmpty()) {
        const QString extPages = m_site.CompPages != 0 ? QStringLiteral(".png") : QStringLiteral(".jpg");
        copier(QStringLiteral("page") + extPages, true);
        copier(QStringLiteral("page_sel") + extPages, true);
    }
}

void ExportImagesSite::CopierFonds()
{
    if (!m_site.ExportFond)
        return;
    // The setting supplies only the extension: with "bleu.gif" the file copied is categ_fond.gif,
    // not bleu.gif.
    if (ReglesFond::ImageDefinie(m_site.ImageFondCateg))
        copier(QStringLiteral("categ_fond") + Chemin::ExtensionAvecPoint(m_site.ImageFondCateg), true);
    if (ReglesFond::ImageDefinie(m_site.ImageFondPages))
        copier(QStringLiteral("pages_fond") + Chemin::ExtensionAvecPoint(m_site.ImageFondPages), true);
}

void ExportImagesSite::CopierLogo()
{
    // The logo goes with a horizontal menu of either kind (position 0) or a category column at
    // position 2; with both menus at position 1 it is not copied.
    const bool logoAffiche = m_site.PositionMenuCategories == 0 || m_site.PositionMenuCategories == 2
        || m_site.PositionMenuPages == 0;
    if (m_site.ExportFond && logoAffiche && ReglesFond::ImageDefinie(m_site.LogoSite))
        copier(m_site.LogoSite, true);
}

void ExportImagesSite::CopierImagesSite()
{
    if (!m_site.ExportFond)
        return;
    for (const QString& image : {m_site.ImageFondSite, m_site.ImageExtFondSite, m_site.imgprec, m_site.imgsuiv})
        if (ReglesFond::ImageDefinie(image))
            copier(image, false);
}

void ExportImagesSite::CopierImagesMenu()
{
    // Not subject to ExportFond, unlike the site's pictures. Extension gives no dot, so the fixed
    // name ends with one.
    if (ReglesFond::ImageDefinie(m_site.imghautmenu))
        copier(QStringLiteral("imghm_site_gen.") + Chemin::Extension(m_site.imghautmenu), false);
    if (ReglesFond::ImageDefinie(m_site.imgbasmenu))
        copier(QStringLiteral("imgbm_site_gen.") + Chemin::Extension(m_site.imgbasmenu), false);
}

void ExportImagesSite::CopierLogoOrvane()
{
    // The source is in the program folder, so copier, which looks in the data folder, cannot
    // serve. Without an img folder copierFichier refuses before the destination is used.
    copierFichier(ProgramFolder::Fichier(QStringLiteral("\\data\\") + LogoOrvane),
                  Chemin::Joindre(m_img, ReglesFond::NomImg(LogoOrvane)), true);
}
