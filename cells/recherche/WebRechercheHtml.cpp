// The search box's keyword form, its preview and its results script.
#include "cells/recherche/WebRecherche.h"

#include "cells/recherche/ResultatsRecherche.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QFileInfo>

namespace {

// The table of the form and its submit button, from the border onwards; `champs` opens the
// keyword cell and the button.
QString tableFormulaire(const WebRecherche& recherche, const QString& champs)
{
    // The caption is stored text: escaped so that it stays inside its attribute.
    return QStringLiteral("<table border=") + QString::number(recherche.Epaisseur)
        + QStringLiteral(" cellpadding=4 cellspacing=4 bgcolor=") + WebStyle::ColorToHexa(recherche.CouleurFond)
        + QStringLiteral("><tr><td>") + champs + TexteHtml::Echapper(recherche.TexteBouton) + QStringLiteral("\">")
        + QStringLiteral("</td></tr></table>") + QStringLiteral("</FORM>");
}

// One value of the current hit, as the results script prints it.
QString valeur(const char* cle)
{
    return QStringLiteral("<?php echo ovx_html($fields['") + QLatin1String(cle) + QStringLiteral("']); ?>");
}

// The results' row: the hit's number, the word found and the page's name, each linking to the
// page; the name links to the line's anchor when `lienLigne`.
QString ligneResultat(int32_t style, bool lienLigne)
{
    const QString classe = QStringLiteral("<a class=\"Rech") + QString::number(style);
    const QString page = QStringLiteral("\" href=\"") + valeur("numpage") + QStringLiteral(".php");
    return QStringLiteral("<tr><td>") + classe + page + QStringLiteral("\"><b><?php echo (int)$num; ?></b></a></td><td>")
        + classe + page + QStringLiteral("\">") + valeur("nommotcle") + QStringLiteral("</a></td><td>") + classe
        + page + (lienLigne ? QStringLiteral("#") + valeur("numligne") : QString()) + QStringLiteral("\">")
        + valeur("nompage") + QStringLiteral("</a></td></tr>");
}

QString ligneSansResultat(int32_t style)
{
    return QStringLiteral("<tr><td align = center colspan=3><font class=\"Rechf") + QString::number(style)
        + QStringLiteral("\">Aucun élément correspondant à votre recherche</Font></td></tr>");
}

} // namespace

QString WebRecherche::Exporter(int32_t numpage)
{
    return QStringLiteral("<form name=\"form1\" target=\"_top\" action=\"") + ResultatsRecherche::NomPage(numpage)
        + QStringLiteral("\" method=post>")
        + tableFormulaire(*this, QStringLiteral("<input type=\"text\" name=\"MotsCles\" size=20></td><td>"
                                                "<input type=submit name=\"Rechercher\" value=\""));
}

QString WebRecherche::Previsu(const ParametresPrevisu& parametres)
{
    (void)parametres;
    return Previsu();
}

QString WebRecherche::Previsu()
{
    return QStringLiteral("<form name=\"form1\" target=\"_top\" action=\"rech.php\" method=post>")
        + tableFormulaire(*this, QStringLiteral("<input type=\"text\" name=\"nom\" size=20></td><td>"
                                                "<input type=submit name=rechercher value=\""));
}

QString WebRecherche::ExporterASP(const QString& serveur, const QString& base, const QString& login,
                                  const QString& password)
{
    const QString chemin = ProgramFolder::Fichier(QStringLiteral("\\VezuzIde\\RecherchePHP.sps"));
    if (!QFileInfo(chemin).isFile()) {
        MsgBox(QStringLiteral("Fichier de script 'Recherche' absent\r\nContactez Orvane-Atelier"), vbCritical,
               QStringLiteral("Erreur"));
        return QString();
    }
    const QString modele = FichierTexte::Lire(chemin);

    WebStyle style;
    // The result rows are links: without a style of their own they still get a link rule.
    style.IsLink = true;
    style.Ouvrir(StyleLien, ConnexionRecherche);
    style.StyleName = QStringLiteral("Rech") + QString::number(StyleLien);
    const QString liens = style.GenererStyle(false);
    style.StyleName = QStringLiteral("Rechf") + QString::number(StyleLien);
    style.IsLink = false;
    const QString texte = style.GenererStyle(false);

    QString script = QStringLiteral("<style>") + liens + Crlf + texte + Crlf + QStringLiteral("</style>") + modele;
    // -1 ("Lien sur la page contenant le mot trouvé") links the name to the page, 0 to the line.
    script.replace(QStringLiteral("<RESULTRECHASP>"), ligneResultat(StyleLien, Reference != -1));
    script.replace(QStringLiteral("<PASRESULTRECHASP>"), ligneSansResultat(StyleLien));
    // PHP literals: quotes, dollars and backslashes of the values stay text.
    script.replace(QStringLiteral("<serveur>"), WebUtils::LitteralPhp(serveur));
    script.replace(QStringLiteral("<base>"), WebUtils::LitteralPhp(base));
    script.replace(QStringLiteral("<login>"), WebUtils::LitteralPhp(login));
    script.replace(QStringLiteral("<password>"), WebUtils::LitteralPhp(password));
    return script;
}

