/*
 * Prepares the HTML pages used while editing a text: the editor page, filled with the text's body,
 * and the link page, filled with a tree of the site's pages. Both start from a template whose
 * markers are replaced by values written for the place they land in, as a JavaScript literal or as
 * escaped HTML. The editor page is written to the temporary folder, and the template itself is not
 * modified. The link page is just returned as a string.
 */
#include "cells/texte/PagesEditeurTexte.h"

#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "webutils/TexteHtml.h"

#include <QDir>
#include <QFileInfo>

namespace PagesEditeurTexte {

namespace {

// OVXPATH is left in the address on purpose: RemplirPageLiens replaces it once the tree is in the
// page.
const QString Icone = QStringLiteral("<img border=\"0\" align=\"absbottom\" src=\"OVXPATH/treeicons/%1\">");

// `espace` is false for an icon that another must follow without a gap, as with the tree's
// connecting lines.
QString icone(const char* nom, bool espace = true)
{
    return Icone.arg(QLatin1String(nom)) + (espace ? QStringLiteral("&nbsp;") : QString());
}

} // namespace

QString DossierEditeur()
{
    return ProgramFolder::Fichier(QStringLiteral("\\cfg\\fckeditor"));
}

QString PageEditeur()
{
    return Chemin::Joindre(ProgramFolder::TempPath(), QStringLiteral("fckeditor/fckeditor.html"));
}

QString EcrirePageEditeur(const QString& corps, int32_t hauteur, const QString& alignement)
{
    const QString editeur = DossierEditeur();
    const QString modele = Chemin::Joindre(editeur, QStringLiteral("fckeditor.html"));
    // Without the template nothing is written, and the empty path tells the caller so.
    if (!QFileInfo(modele).isFile())
        return QString();
    const QString page = PageEditeur();
    // The cell's word as a CSS value; a word of no cell leaves the editor's own, left.
    const QString css = alignement.compare(QLatin1String("CENTER"), Qt::CaseInsensitive) == 0  ? QStringLiteral("center")
                        : alignement.compare(QLatin1String("RIGHT"), Qt::CaseInsensitive) == 0 ? QStringLiteral("right")
                                                                                               : QStringLiteral("left");
    // The alignment marker is replaced before the body is inserted, so the same characters inside
    // a user's text are not touched by that step. The editor's address gets a final slash so that
    // it can serve as a folder prefix.
    const QString texte = RemplirPageEditeur(
        FichierTexte::Lire(modele).replace(QStringLiteral("$OVX_ALIGN$"), css), corps, hauteur,
        AdresseLocale(Chemin::Joindre(editeur, QStringLiteral("editor/images/valider.gif"))),
        AdresseLocale(editeur) + QLatin1Char('/'));
    // The temporary folder may lack the editor's subfolder, which has to exist before the file is
    // written.
    QDir().mkpath(QFileInfo(page).path());
    FichierTexte::Ecrire(page, texte + QStringLiteral("\r\n"));
    return page;
}

QString LitteralJavaScript(const QString& texte)
{
    QString resultat = QStringLiteral("\"");
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        if (u == u'"')
            resultat += QStringLiteral("\\\"");
        else if (u == u'\\')
            resultat += QStringLiteral("\\\\");
        else if (u < 0x20 || u >= 0x7f || u == u'<' || u == u'>' || u == u'&' || u == u'\'')
            resultat += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            resultat += c;
    }
    return resultat + QLatin1Char('"');
}

// Takes what lies between the first opening and the last closing body tag. Both are matched in
// capitals and the opening without attributes; if either is absent or they overlap, the whole text
// is returned.
QString CorpsInterieur(const QString& corps)
{
    const QString debut = QStringLiteral("<BODY>");
    const qsizetype p = corps.indexOf(debut);
    const qsizetype q = corps.lastIndexOf(QStringLiteral("</BODY>"));
    if (p < 0 || q < 0 || q < p + debut.size())
        return corps;
    // With the six-character opening tag at 0 and the closing one at 8, this takes 2 characters
    // from position 6.
    return corps.mid(p + debut.size(), q - p - debut.size());
}

QString RemplirPageEditeur(const QString& modele, const QString& corps, int32_t hauteur, const QString& image,
                           const QString& editeur)
{
    QString page = modele;
    // The literal brings its own quotes, so the template must hold the bare marker.
    page.replace(QStringLiteral("$OVX_CONTENT$"), LitteralJavaScript(corps));
    page.replace(QStringLiteral("$OVX_WIDTH$"), QString::number(hauteur));
    page.replace(QStringLiteral("$PATH_IMG$"), TexteHtml::Echapper(image));
    page.replace(QStringLiteral("$OVX_EDITEUR$"), TexteHtml::Echapper(editeur));
    return page;
}

// Draws the tree as table rows: the site's title, then each non-system category followed by its
// pages. Clicking a page calls returnDocId with its number.
QString ArbrePages(Connexion& con)
{
    QString arbre = QStringLiteral("<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr><td align=\"left\" "
                                   "nowrap valign=\"top\">")
                    + icone("folder_home.gif");
    {
        Recordset site;
        site.Open(QStringLiteral("select TitreSite from site"), &con);
        if (!site.Eof() && !Basic::IsNull(site.Field("TitreSite")))
            arbre += TexteHtml::Echapper(Basic::CStr(site.Field("TitreSite")));
    }
    arbre += QStringLiteral("</td></tr>");

    Recordset categories;
    categories.Open(QStringLiteral("select distinct * from categorie where SystemCategorie=0 order by "
                                   "categorie.PositionCategorie"),
                    &con);
    while (!categories.Eof()) {
        const QVariant libelle = categories.Field("Libellecategorie");
        const QString nom = Basic::IsNull(libelle) ? QString() : Basic::CStr(libelle);
        // Moving on before drawing tells whether this category is the last, which decides its icon
        // and whether a line or a blank precedes its pages. The label must therefore be read
        // before this call.
        categories.MoveNext();
        const bool derniere = categories.Eof();
        arbre += QStringLiteral("<tr><td>") + icone(derniere ? "minus.gif" : "minusbottom.gif") + icone("folder.gif")
                 + TexteHtml::Echapper(nom);

        Recordset pages;
        // Pages refer to their category by its label, not by a number.
        pages.Open(QStringLiteral("select distinct * from page where page.typepage = ? order by page.positionpage"), &con,
                   Recordset::LectureSeule, {nom});
        while (!pages.Eof()) {
            arbre += QStringLiteral("<tr><td>") + icone(derniere ? "empty.gif" : "line.gif", false);
            const int32_t numero = Basic::CLng(pages.Field("numpage"));
            const QVariant nomPage = pages.Field("NomPage");
            QString titre = Basic::IsNull(nomPage) ? QString() : Basic::CStr(nomPage);
            titre.remove(QLatin1Char('$'));
            // Same look-ahead as for the categories: the page's number and title are already read,
            // and Eof now picks the icon that ends the branch.
            pages.MoveNext();
            arbre += icone(pages.Eof() ? "join.gif" : "joinbottom.gif")
                     + QStringLiteral("<a href=\"#\" onclick=\"returnDocId(") + QString::number(numero)
                     + QStringLiteral(")\">") + TexteHtml::Echapper(titre) + QStringLiteral("</a></td></tr>");
        }
    }
    return arbre + QStringLiteral("</table>");
}

QString RemplirPageLiens(const QString& modele, Connexion* con, const QString& dossierProgramme)
{
    QString page = modele;
    // The tree goes in before the address is replaced below, because its icons contain OVXPATH
    // too. ArbrePages finishes before the replacement starts, so an Erreur leaves the page as it
    // was, and without a connection the tree marker is left as well.
    if (con) {
        try {
            page.replace(QStringLiteral("OVXTREELINK"), ArbrePages(*con));
        } catch (const Erreur&) {
            // The marker stays.
        }
    }
    // The address goes into attributes: its characters are escaped as HTML.
    page.replace(QStringLiteral("OVXPATH"), TexteHtml::Echapper(AdresseLocale(dossierProgramme)));
    return page;
}

} // namespace PagesEditeurTexte
