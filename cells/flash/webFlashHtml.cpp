// The Flash object's mark-up for generated pages and for the studio's preview.
#include "cells/DossiersProjet.h"
#include "cells/flash/LecteurFlash.h"
#include "cells/flash/webFlash.h"

#include "platform/base/Erreur.h"
#include "platform/files/AdresseLocale.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QDir>
#include <QFileInfo>

namespace {


// The values the object and embed elements share, each escaped for its double-quoted attribute.
struct Valeurs {
    // Escaped text, where the object holds the raw identifier; the "clsid:" prefix is added by
    // debutObjet.
    QString classId;
    QString largeur;
    QString hauteur;
    QString qualite;
    QString couleur;
    QString plugin; // the pluginspage attribute with its leading space, or nothing
    // The object's cab of the player, with its leading space: named only with the player's host,
    // since the site holds no such file of its own.
    QString codebase;
};

// Gathers the values once, so that the object element and its embed twin cannot disagree. The
// colour is converted even when it is -1; parametresFin and embed test for that value and then
// leave the text unused.
Valeurs valeursDe(const webFlash& f)
{
    Valeurs v;
    v.classId = TexteHtml::Echapper(f.ClassIdFlash);
    v.largeur = QString::number(f.LargeurFlash);
    v.hauteur = QString::number(f.HauteurFlash);
    v.qualite = TexteHtml::Echapper(f.QualiteFlash);
    v.couleur = WebUtils().ColorToHexa(f.CouleurFondFlash);
    // Without a host both strings stay empty, and the builders can append them unconditionally.
    const QString page = LecteurFlash::PageTelechargement();
    if (!page.isEmpty()) {
        v.plugin = QStringLiteral(" pluginspage=\"") + TexteHtml::Echapper(page) + QLatin1Char('"');
        v.codebase = QStringLiteral(" codebase = \"swflash.cab#version=5,0,0,0\"");
    }
    return v;
}

// Opens a table, a row, a cell and the object element, which fin closes in reverse order; whatever
// a caller adds must come between the two. A new row's class identifier "-1" gives
// classid="clsid:-1".
QString debutObjet(const Valeurs& v)
{
    return QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td>")
           + QStringLiteral("<object classid=\"clsid:") + v.classId + QLatin1Char('"') + v.codebase
           + QStringLiteral(" width=\"") + v.largeur
           + QStringLiteral("\" height=\"") + v.hauteur + QStringLiteral("\">");
}

QString parametreBoucle(bool boucle)
{
    return boucle ? QStringLiteral("<param name=\"loop\" value=\"true\"/>")
                  : QStringLiteral("<param name=\"loop\" value=\"false\"/>");
}

// Exactly one background parameter is written: wmode for a transparent object, bgcolor for any
// other. embed makes the same choice and has to stay in step with it.
QString parametresFin(const webFlash& f, const Valeurs& v)
{
    QString html = QStringLiteral("<param name=\"menu\" value=\"false\"/>")
                   + QStringLiteral("<param name=\"quality\" value=\"") + v.qualite + QStringLiteral("\"/>");
    if (f.CouleurFondFlash == -1)
        html += QStringLiteral("<param name=\"wmode\" value=\"transparent\"/>");
    else
        html += QStringLiteral("<param name=bgcolor value=\"") + v.couleur + QStringLiteral("\"/>");
    return html;
}

// The embed element from its "<" to its download page, without the end of its start tag.
QString embed(const webFlash& f, const Valeurs& v, const QString& source)
{
    // The source goes in as received, so callers must escape it first. They also close the tag
    // themselves: Exporter adds ">", Previsu adds "></embed>".
    QString html = QStringLiteral("<embed src=\"") + source + QStringLiteral("\" loop=\"")
                   + (f.BoucleFlash ? QStringLiteral("true") : QStringLiteral("false"))
                   + QStringLiteral("\" menu=\"false\" quality=\"") + v.qualite + QLatin1Char('"');
    if (f.CouleurFondFlash == -1)
        html += QStringLiteral(" width=\"") + v.largeur + QStringLiteral("\" height=\"") + v.hauteur
                + QStringLiteral("\" wmode=\"transparent\"");
    else
        html += QStringLiteral(" bgcolor=\"") + v.couleur + QStringLiteral("\" width=\"") + v.largeur
                + QStringLiteral("\" height=\"") + v.hauteur + QLatin1Char('"');
    return html + QStringLiteral(" type=\"application/x-shockwave-flash\"") + v.plugin;
}

QString fin()
{
    return QStringLiteral("</object></td></tr></table>");
}

} // namespace

QString webFlash::Exporter(const ParametresExport& parametres)
{
    return Exporter(parametres.Statique);
}

// The file is copied before any mark-up is built, so a failure raises and no page text is
// returned. MustBeExported is read but not cleared here.
QString webFlash::Exporter(bool Statique)
{
    (void)Statique;
    // The site folder is required even when there is nothing to copy, as for an object without a
    // file.
    const QString autres = DossiersProjet::DossierSite(QStringLiteral("autres"));
    if (autres.isEmpty())
        throw Erreur::Standard(Erreur::CheminIntrouvable, QStringLiteral("stockage"));
    // The same lower-case name serves the copied file and the address, so the link also works on a
    // server that tells case apart: "fla12.SWF" is published as "fla12.swf". The source is still
    // looked up with its stored case.
    const QString ident = IdentifFlash.toLower();
    if (!IdentifFlash.isEmpty() && MustBeExported) {
        const QString source = DossiersProjet::FichierDonnees(IdentifFlash);
        if (source.isEmpty() || !QFileInfo(source).isFile())
            throw Erreur::Standard(Erreur::FichierIntrouvable, IdentifFlash);
        if (!FichierTexte::CopierSur(source, Chemin::Joindre(autres, ident)))
            throw Erreur::Standard(Erreur::CheminIntrouvable, Chemin::Joindre(autres, ident));
    }

    const Valeurs v = valeursDe(*this);
    const QString adresse = QStringLiteral("../autres/") + TexteHtml::Echapper(ident);
    QString html = debutObjet(v);
    // An object without a file still produces the table and the object element at its size, but
    // neither the movie parameter nor the embed.
    if (!IdentifFlash.isEmpty())
        html += QStringLiteral("<param name=\"movie\" value=\"") + adresse + QStringLiteral("\"/>");
    html += parametreBoucle(BoucleFlash);
    if (!BoucleFlash)
        html += QLatin1Char(' ');
    html += parametresFin(*this, v);
    // embed is a void element: no end tag, so that the page parses.
    if (!IdentifFlash.isEmpty())
        html += embed(*this, v, adresse) + QLatin1Char('>');
    return html + fin();
}

QString webFlash::Previsu(const ParametresPrevisu& parametres)
{
    (void)parametres;
    return Previsu();
}

// Copies nothing and raises no error of its own for a missing file: the mark-up then simply names
// a path that is not there.
QString webFlash::Previsu()
{
    const QString donnees = DossiersProjet::DossierDonnees();
    // A pending choice comes first, so the preview shows the new animation before the project is
    // saved. With no data folder the bare name is used.
    const QString fichier = !ChemFichierFlash.isEmpty() ? Chemin::Normaliser(ChemFichierFlash)
                            : donnees.isEmpty()        ? IdentifFlash
                                                       : Chemin::Resoudre(donnees, IdentifFlash);
    const QString source = TexteHtml::Echapper(AdresseLocale(fichier));
    const Valeurs v = valeursDe(*this);
    // Unlike the generated page, the preview writes the movie parameter and the embed even when
    // the object names no file.
    const QString html = debutObjet(v) + QStringLiteral("<param name=\"movie\" value=\"") + source
                         + QStringLiteral("\"/>") + parametreBoucle(BoucleFlash) + parametresFin(*this, v)
                         + embed(*this, v, source) + QStringLiteral("></embed>");
    return html + fin();
}
