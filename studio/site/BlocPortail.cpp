/*
 * Turns a folder of menu pictures into a menu 140 pixels wide, for a preview and for use in a
 * site. RoleDe maps the beginning of a file name to a role, and that role indexes the path arrays.
 * Composer scales the pictures into a temporary folder and remembers the originals; PageApercu
 * shows the scaled files, while Appliquer works from the originals. Composer must therefore run
 * before Appliquer, which otherwise finds no sources and writes nothing.
 */
#include "studio/site/BlocPortail.h"

#include "paint/CheminModele.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/image/OrvaneImageLib.h"
#include "studio/site/WebSite.h"
#include "webutils/CImageInfo.h"
#include "webutils/TexteHtml.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

struct DefinitionRole {
    const char* debut; // how the block's file name begins
    const char* compose; // the composed file's name, before its extension
};

// Indexed by BlocPortail::Role, so the rows must stay in the enum's order: Haut, Bas, Rubrique,
// Page.
constexpr DefinitionRole kRoles[BlocPortail::NombreRoles] = {
    {"imghm", "imghm_site_gen"},
    {"imgbm", "imgbm_site_gen"},
    {"imgrub", "imgrub_site_gen"},
    {"imgpag", "imgpage_site_gen"},
};

QStringList fichiers(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::Files, QDir::Name);
}

QString ligne(const QString& chemin)
{
    // Percent-encoding leaves characters such as & in a path, so the address is HTML-escaped as
    // well before it goes into the attribute.
    const QString adresse = QUrl::fromLocalFile(chemin).toString(QUrl::FullyEncoded);
    return QStringLiteral("<tr><td><img alt=\"\" src=\"") + TexteHtml::Echapper(adresse)
        + QStringLiteral("\"/></td></tr>\r\n");
}

} // namespace

QString BlocPortail::Dossier()
{
    return Chemin::Resoudre(ProgramFolder::Path(), QStringLiteral("BlocsPortail"));
}

QStringList BlocPortail::Blocs()
{
    QStringList blocs;
    const QDir racine(Dossier());
    for (const QString& nom : racine.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        bool rubrique = false;
        bool page = false;
        for (const QString& fichier : fichiers(racine.filePath(nom))) {
            // The || keeps a role as found once it has been seen, whatever files follow.
            rubrique = rubrique || RoleDe(fichier) == Rubrique;
            page = page || RoleDe(fichier) == Page;
        }
        if (rubrique && page)
            blocs << nom;
    }
    return blocs;
}

int BlocPortail::RoleDe(const QString& nomFichier)
{
    for (int role = 0; role < NombreRoles; ++role)
        if (nomFichier.startsWith(QLatin1String(kRoles[role].debut), Qt::CaseSensitive))
            return role;
    return -1;
}

int32_t BlocPortail::CodeType(const QString& nomFichier)
{
    const QString fin = nomFichier.right(3);
    if (fin == QLatin1String("gif"))
        return OrvaneImageLib::TypeGif;
    if (fin == QLatin1String("png"))
        return OrvaneImageLib::TypePng;
    return OrvaneImageLib::TypeJpeg;
}

int32_t BlocPortail::Hauteur(int32_t largeur, int32_t hauteur, bool bouton)
{
    // The product is taken as a double, so a large height cannot overflow it. A 200 x 50 picture
    // gives 50 * 140 / 200 = 35; a 200 x 30 one gives 21, which a button raises to 30. largeur
    // must not be 0, which Composer checks before calling.
    const int32_t h = Basic::CLng(static_cast<double>(hauteur) * LargeurMenu / largeur);
    return bouton && h < HauteurMinBouton ? HauteurMinBouton : h;
}

bool BlocPortail::Composer(const QString& nom, const QString& temp, Chemins& composes)
{
    // Emptied before any check, so a false return leaves no paths of an earlier block with the
    // caller.
    composes = {};
    if (nom.isEmpty())
        return false;
    QDir().mkpath(temp);
    const QString dossier = Chemin::Joindre(Dossier(), nom);
    if (!QFileInfo(dossier).isDir())
        return false;

    // From here the earlier block is forgotten, even if no picture of the new one can be composed.
    m_bloc = nom;
    m_sources = {};
    CImageInfo entete;
    for (const QString& fichier : fichiers(dossier)) {
        const int role = RoleDe(fichier);
        if (role < 0)
            continue;
        const QString source = Chemin::Joindre(dossier, fichier);
        entete.ReadImageInfo(source);
        if (entete.Width() <= 0 || entete.Height() <= 0)
            continue;
        const int32_t type = CodeType(fichier);
        const int32_t h = Hauteur(entete.Width(), entete.Height(), role == Rubrique || role == Page);
        const QString compose =
            Chemin::Joindre(temp, QLatin1String(kRoles[role].compose) + QLatin1Char('.') + fichier.right(3));
        try {
            OrvaneImageLib::OvxAllInWonderPlus(source, type, compose, type, LargeurMenu, h);
        } catch (const Erreur&) {
            continue;
        }
        // Set together, and after the library call has succeeded, so both arrays speak of the same
        // picture. When several files share a role, the last one in name order that composes wins.
        composes[role] = compose;
        m_sources[role] = source;
    }
    return true;
}

void BlocPortail::Oublier()
{
    m_bloc.clear();
    m_sources = {};
}

bool BlocPortail::Appliquer(WebSite& site) const
{
    // Every block names its buttons alike: the block's name keeps one block's model from
    // replacing another's that a site may still use.
    QString modeles[NombreRoles];
    // Both copies are made before the first write to site, so a throw leaves it unchanged; a
    // button copied before the throw stays on disk.
    for (const Role role : {Rubrique, Page}) {
        if (m_sources[role].isEmpty())
            continue;
        const QString nom = m_bloc + QLatin1Char('_') + Chemin::NomFichier(m_sources[role]);
        const QString dossier = CheminModele::DossierPersonnalises();
        const QString copie = Chemin::Joindre(dossier, nom);
        if (!QDir().mkpath(dossier) || !FichierTexte::CopierSur(m_sources[role], copie))
            throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(copie));
        // For a block Bleu and a source imgrub.gif the model is
        // \modeles\Personnalises\Bleu_imgrub.gif, not the full path of the copy.
        modeles[role] = QStringLiteral("\\modeles\\Personnalises\\") + nom;
    }

    bool ecrit = false;
    if (!m_sources[Haut].isEmpty()) {
        site.imghautmenu = m_sources[Haut];
        ecrit = true;
    }
    if (!m_sources[Bas].isEmpty()) {
        site.imgbasmenu = m_sources[Bas];
        ecrit = true;
    }
    for (const Role role : {Rubrique, Page}) {
        if (modeles[role].isEmpty())
            continue;
        (role == Rubrique ? site.TypBouton : site.TypBoutonDetail) = modeles[role];
        // The ending is compared in exact case; with another ending the menu's setting keeps the
        // value it had.
        if (modeles[role].endsWith(QLatin1String("gif")) || modeles[role].endsWith(QLatin1String("png")))
            (role == Rubrique ? site.CompCateg : site.CompPages) = 1;
        ecrit = true;
    }
    if (ecrit)
        site.allvisible = true;
    return ecrit;
}

QString BlocPortail::PageApercu(const Chemins& composes, int32_t pages)
{
    QString page = QStringLiteral("<html><table height=\"10\" cellpadding=\"0\" cellspacing=\"0\" align=\"center\">");
    if (!composes[Haut].isEmpty())
        page += ligne(composes[Haut]);
    if (!composes[Rubrique].isEmpty())
        page += ligne(composes[Rubrique]);
    // With pages at 0 or less the loop adds no row, even when the page button was composed.
    if (!composes[Page].isEmpty())
        for (int32_t i = 0; i < pages; ++i)
            page += ligne(composes[Page]);
    if (!composes[Bas].isEmpty())
        page += ligne(composes[Bas]);
    return page + QStringLiteral("</table></html>");
}
