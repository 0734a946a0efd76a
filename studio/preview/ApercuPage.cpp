/*
 * Builds one HTML text for a page from the rows of the Ligne table and saves it in a file whose
 * path goes back to the caller. Each row is opened into a WebLigne, which gives its title style to
 * one string and its preview markup to another. The two are joined only after the loop, so all the
 * styles stand ahead of the rows that use them.
 */
#include "studio/preview/ApercuPage.h"

#include "cells/WebLigne.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "studio/pages/webpage.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"

#include <memory>

namespace {

// The page's links open their targets in a small window; its features go as one string.
QString scriptOuverture()
{
    return QStringList{QStringLiteral("<script LANGUAGE=\"JavaScript\">"), QStringLiteral("function openwin(f)"),
                       QStringLiteral("{"),
                       QStringLiteral("mywin=window.open(f,\"mywin\",\"width=600, height=400, scrollbars=yes\");"),
                       QStringLiteral("}"), QStringLiteral("</script>")}
        .join(Crlf);
}

} // namespace

QString ApercuPage::GenererApercuPage(int32_t& page, Connexion& con, Connexion* conVezuzIde, webpage& pageCourante)
{
    DelaiCommande delai(&con);
    QString styles = QStringLiteral("<STYLE>");
    QString corps;
    std::unique_ptr<WebLigne> ligne;
    Recordset rs;
    rs.Open(QStringLiteral("select * from Ligne Where NumPage=? order by positionligne"), &con, Recordset::LectureSeule,
            {page});
    while (!rs.Eof()) {
        // One WebLigne serves all the rows and is made at the first of them, so a page without
        // lines creates none.
        if (!ligne)
            ligne = std::make_unique<WebLigne>();
        ligne->Ouvrir(rs.Entier("NumLigne", 0), &con, conVezuzIde, false, 0);
        // -1 means the line has no title style. Otherwise the class is named after the style's
        // number, as "Style12" for number 12, and the name must be set before GenererStyle writes
        // the rule.
        if (ligne->StyleTitre != -1) {
            WebStyle style;
            style.Ouvrir(ligne->StyleTitre, &con);
            style.StyleLabel = QStringLiteral("Style") + QString::number(style.numstyle);
            style.StyleName = style.StyleLabel;
            styles += Crlf + style.GenererStyle();
        }
        corps += ligne->Previsu(-1, 0);
        rs.MoveNext();
    }
    styles += QStringLiteral("</style>");

    pageCourante.Ouvrir(page, &con, false);
    const QString fond = pageCourante.CouleurPageUse
        ? QStringLiteral("bgcolor=\"") + WebStyle::ColorToHexa(pageCourante.CouleurFondPage) + QLatin1Char('"')
        : QString();
    // The last row, at 100% height, takes the space left over and so keeps the lines at the top.
    const QString texte = QStringLiteral("<html>") + scriptOuverture()
        + QStringLiteral("<body leftmargin=0 rightmargin=0 topmargin=0 bottommargin=0><table width=\"100%\" "
                         "cellpadding=\"0\" cellspacing=\"0\" ")
        + fond + QStringLiteral(">") + styles + corps
        + QStringLiteral("<tr><td height=\"100%\"></td></tr></table></body></html>") + Crlf;
    // The name does not depend on the page, so the previews of two pages share one file.
    const QString chemin = Chemin::Joindre(ProgramFolder::TempPath(), QStringLiteral("temp.html"));
    FichierTexte::Ecrire(chemin, texte);
    return chemin;
}
