#include "cells/formulaire/webemail.h"

#include "cells/formulaire/ScriptEnvoiMail.h"
#include "cells/formulaire/ServiceMail.h"
#include "platform/base/Essayer.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QUrl>

namespace {

// An alert showing a message, in a script between double quotes.
QString alerte(const QString& message)
{
    QString texte = message;
    texte.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QStringLiteral("alert(\"") + texte + QStringLiteral("\");");
}

// The address test of the visitor's address: stops the sending on the first rule broken, and
// lets the later fields be checked when the address passes.
QString testAdresse()
{
    const QStringList lignes{
        QStringLiteral("var email = Form.ORVANESTUDIO_Envoyeur.value;"),
        QStringLiteral("var aroba = email.indexOf(\"@\");"),
        QStringLiteral("var ok = true;"),
        QStringLiteral("if (aroba == -1) {"),
        alerte(webemail::MessageAdresse(webemail::RegleAdresse::Arobase)),
        QStringLiteral("ok=false;"),
        QStringLiteral("}"),
        QStringLiteral("if (ok==true)"),
        QStringLiteral("{"),
        QStringLiteral("var point = email.indexOf(\".\", aroba);"),
        QStringLiteral("if ((point == -1) || (point == (aroba + 1))) {"),
        alerte(webemail::MessageAdresse(webemail::RegleAdresse::PointApresArobase)),
        QStringLiteral("ok=false;"),
        QStringLiteral("}"),
        QStringLiteral("}"),
        QStringLiteral("if (ok==true)"),
        QStringLiteral("{"),
        QStringLiteral("var point = email.lastIndexOf(\".\");"),
        QStringLiteral("if ((point + 1) == email.length) {"),
        alerte(webemail::MessageAdresse(webemail::RegleAdresse::PointFinal)),
        QStringLiteral("ok=false;"),
        QStringLiteral("}"),
        QStringLiteral("}"),
        QStringLiteral("if (ok==false) return (false);"),
    };
    QString texte;
    for (const QString& ligne : lignes)
        texte += Crlf + ligne;
    return texte;
}

// Asks the site's mail script for the session's token, then sends the form with it from its
// page; a form already holding one goes at once. The script's answer shows above the form, in
// the site's frame, and the fields are emptied once the message is gone: on a refusal the
// visitor keeps what he typed. Without the token's answer the form goes all the same, and the
// script says why it refuses; an answer that is not the script's, or none, leaves the page to
// the server's own.
const QString ScriptJeton = QStringLiteral(
    "<script>function ovxJetonMail(f) {var j = f.elements['ovx_jeton'];"
    "var quitter = function () {HTMLFormElement.prototype.submit.call(f);};"
    "var envoyer = function () {var r = new XMLHttpRequest();"
    "r.onload = function () {if (!/^text\\/plain/.test(r.getResponseHeader('Content-Type') || '')) {quitter();return;}"
    "var p = f.ovxReponse;if (!p) {p = document.createElement('p');p.setAttribute('role', 'status');"
    "f.parentNode.insertBefore(p, f);f.ovxReponse = p;}"
    "p.textContent = r.responseText;if (r.status == 200) f.reset();p.scrollIntoView();};"
    "r.onerror = quitter;r.open('POST', f.getAttribute('action'));"
    "r.setRequestHeader('X-Requested-With', 'XMLHttpRequest');r.send(new FormData(f));};"
    "if (j.value != '') {envoyer();return false;}var t = new XMLHttpRequest();"
    "t.onload = function () {if (t.status == 200) j.value = t.responseText;envoyer();};t.onerror = envoyer;"
    "t.open('GET', f.getAttribute('action').replace(/\\?.*$/, '') + '?jeton=1');t.send();return false;}</script>");

// The two text styles of the form, read afresh for each text.
struct StylesFormulaire {
    WebStyle formulaire;
    WebStyle champs;
};

} // namespace

QString webemail::MessageObligatoire(const QString& libelle)
{
    return QStringLiteral("La saisie de \"") + libelle + QStringLiteral("\" est obligatoire!");
}

QString webemail::MessageAdresse(RegleAdresse regle)
{
    // The rule broken, then the sample address.
    QString texte = QStringLiteral("L'adresse email n'est pas valide...\n");
    switch (regle) {
    case RegleAdresse::Arobase:
        return texte + QStringLiteral("Il n'y a pas de caractère @\nUne adresse email valide est de type \"")
               + AdresseExemple + QLatin1Char('"');
    case RegleAdresse::PointApresArobase:
        texte += QStringLiteral("Il ne peut pas y avoir un point (.) juste après @\n");
        break;
    case RegleAdresse::PointFinal:
        texte += QStringLiteral("L'adresse email ne peut pas finir par un point (.)\n");
        break;
    case RegleAdresse::Forme:
        break;
    }
    return texte + QStringLiteral("Une adresse email valide est du type \"") + AdresseExemple + QLatin1Char('"');
}

QString webemail::AdresseEnvoi() const
{
    const QString service = ServiceMail::Adresse();
    if (!service.isEmpty())
        return service;
    return QStringLiteral("../include/envoimail.php?formulaire=") + QString::number(NumEmail);
}

QString webemail::Exporter()
{
    // The form posts to the site's own script: it is written beside the site's other includes.
    if (SmtpOrvane && ServiceMail::Adresse().isEmpty())
        ScriptEnvoiMail::EcrireDansSite(*this);
    return formulaire(true);
}

QString webemail::Previsu()
{
    return formulaire(false);
}

QString webemail::GenererScriptValidation()
{
    QString script = QStringLiteral("<script language=\"javascript\">function ValidForm (Form)  {");
    bool adresseTestee = false;
    ::ColChamp& champs = ColChamp();
    for (int i = 1; i <= champs.Count(); ++i) {
        Champ& champ = champs.Item(i);
        const QString libelle = WebUtils::ChaineJs(champ.LibelleChamp);
        if (champ.ChampRequis) {
            script += Crlf;
            if (champ.TypeChamp == Champ::Email) {
                script += QStringLiteral("if (Form.ORVANESTUDIO_Envoyeur.value =='') {");
            } else if (champ.TypeChamp == Champ::CasesACocher) {
                const QString compteur = QStringLiteral("r") + QString::number(champ.numchamp);
                // A single box is no list: it is made one, so that it can be counted too.
                script += QStringLiteral("var i;var ") + compteur + QStringLiteral("=0;var field=Form['") + libelle
                          + QStringLiteral("[]'];field = !field ? [] : (field.length === undefined ? [field] : field);")
                          + Crlf
                          + QStringLiteral("for (i = 0; i < field.length; i++) {if (field[i].checked == true) ")
                          + compteur + QStringLiteral("++;}") + Crlf + QStringLiteral("if (") + compteur
                          + QStringLiteral("==0) {");
            } else {
                script += QStringLiteral("if (Form['") + libelle + QStringLiteral("'].value =='') {");
            }
            script += Crlf + QStringLiteral("alert ('")
                      + WebUtils::ChaineJs(MessageObligatoire(champ.LibelleChamp) + QStringLiteral(" \n"))
                      + QStringLiteral("');") + Crlf + QStringLiteral("return (false);") + Crlf + QStringLiteral("}");
        }
        // Every address field carries the same input name: its value is tested once.
        if (champ.TypeChamp == Champ::Email && !adresseTestee) {
            script += testAdresse();
            adresseTestee = true;
        }
    }
    script += QStringLiteral("}") + Crlf + QStringLiteral("</script>") + Crlf;
    return script;
}

QString webemail::formulaire(bool pourExport)
{
    const WebUtils outils;
    // The preview goes on past a failing step, leaving its piece out; the export stops.
    const auto etape = [pourExport](auto&& faire) {
        if (pourExport)
            faire();
        else
            Essayer(faire);
    };

    StylesFormulaire styles;
    etape([&] { styles.formulaire.Ouvrir(StyleFormulaire, ConnexionEmail); });
    etape([&] { styles.champs.Ouvrir(StyleChamps, ConnexionEmail); });
    const QString classeFormulaire = TexteHtml::Echapper(styles.formulaire.StyleName);
    const QString classeChamps = TexteHtml::Echapper(styles.champs.StyleName);

    QString texte;
    etape([&] { texte += GenererScriptValidation(); });

    etape([&] {
        const WebStyle& champ = styles.champs;
        texte += QStringLiteral("<STYLE>#input {width:") + QString::number(LargeurChamps)
                 + QStringLiteral("px;background:") + outils.ColorToHexa(CouleurChamps) + QStringLiteral(";")
                 // A bare colour, none for a style without colour: a colour between quotes, or
                 // "none" as a font style, would void the declaration.
                 + (champ.FontColorStyle == -1
                        ? QString()
                        : QStringLiteral("color:") + outils.ColorToHexa(champ.FontColorStyle) + QStringLiteral(";"))
                 + (champ.FontBoldStyle ? QStringLiteral("font-weight:bold;") : QStringLiteral("font-weight:normal;"))
                 + (champ.FontItalicStyle ? QStringLiteral("font-style:italic;")
                                          : QStringLiteral("font-style:normal;"))
                 + (champ.FontUnderlineStyle ? QStringLiteral(" text-decoration:underline;")
                                             : QStringLiteral(" text-decoration:none;"))
                 + QStringLiteral("}");
    });
    // A style without name (none chosen) has no class to write a rule for.
    for (const WebStyle* style : {&styles.formulaire, &styles.champs})
        if (!style->StyleName.isEmpty())
            etape([&] { texte += style->GenererStyle(false); });
    texte += QStringLiteral("</style>");

    texte += QStringLiteral("<a name=\"") + TexteHtml::Echapper(NomEmail) + QStringLiteral("\"></a>");
    if (SmtpOrvane) {
        // The site's own script takes a post only with the session's token, which it gives the
        // form as it is sent: the page itself may be a plain file.
        const bool scriptDuSite = ServiceMail::Adresse().isEmpty();
        if (scriptDuSite)
            texte += ScriptJeton;
        texte += QStringLiteral("<form name=\"form\" enctype=\"multipart/form-data\" method=\"post\" "
                                "onSubmit=\"return ValidForm(this)")
                 // ValidForm gives nothing when every field passes.
                 + (scriptDuSite ? QStringLiteral(" !== false &amp;&amp; ovxJetonMail(this)") : QString())
                 + QStringLiteral("\" ACTION=\"") + TexteHtml::Echapper(AdresseEnvoi()) + QStringLiteral("\">")
                 + (scriptDuSite ? QStringLiteral("<input type=\"hidden\" name=\"ovx_jeton\" value=\"\">") : QString())
                 + QStringLiteral("<input type=\"hidden\" name=\"ORVANESTUDIO_SujetEmail\" value=\"")
                 + TexteHtml::Echapper(SujetEmail)
                 + QStringLiteral("\">")
                 + QStringLiteral("<input type=\"hidden\" name=\"ORVANESTUDIO_DestinataireEmail\" value=\"")
                 + TexteHtml::Echapper(Destinataire()) + QStringLiteral("\">")
                 + QStringLiteral("<input type=\"hidden\" name=\"ORVANESTUDIO_Priority\" value=\"")
                 + QString::number(Priority) + QStringLiteral("\">");
    } else {
        // The subject is part of an address: encoded so that "&", "?" or a blank keep it whole.
        texte += QStringLiteral("<form method=\"post\" name=\"form\" enctype=\"text/plain\" "
                                "onSubmit=\"return ValidForm(this)\" ACTION=\"mailto:")
                 + TexteHtml::Echapper(Destinataire()) + QStringLiteral("?subject=")
                 + TexteHtml::Echapper(QString::fromLatin1(QUrl::toPercentEncoding(SujetEmail)))
                 + QStringLiteral("\">");
    }

    texte += pourExport ? QStringLiteral("<table border=\"0\" cellpadding=\"4\" cellspacing=\"2\">")
                        : QStringLiteral("<table border=\"0\" cellpadding=4 cellspacing=2>");

    ::ColChamp& champs = ColChamp();
    for (int i = 1; i <= champs.Count(); ++i) {
        Champ& champ = champs.Item(i);
        const QString libelle = TexteHtml::Echapper(champ.LibelleChamp);
        QString controle;
        switch (champ.TypeChamp) {
        case Champ::Saisie:
            controle = (pourExport ? QStringLiteral("<input id=\"input\" type=TEXT name=\"")
                                   : QStringLiteral("<input id=\"input\" type=\"text\" name=\""))
                       + libelle + QStringLiteral("\">");
            break;
        case Champ::Commentaires:
            controle = QStringLiteral("<textarea ROWS=\"5\" id=\"input\" name=\"") + libelle
                       + QStringLiteral("\"></textarea>");
            break;
        case Champ::ListeChoix: {
            controle = QStringLiteral("<select id=\"input\" name=\"") + libelle + QStringLiteral("\">");
            ::ColValeur& valeurs = champ.ColValeur();
            for (int j = 1; j <= valeurs.Count(); ++j)
                controle += QStringLiteral("<option>") + TexteHtml::Echapper(valeurs.Item(j).ContenuValeur)
                    + QStringLiteral("</OPTION>");
            controle += QStringLiteral("</select>");
            break;
        }
        case Champ::CasesACocher: {
            controle = QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">");
            ::ColValeur& valeurs = champ.ColValeur();
            for (int j = 1; j <= valeurs.Count(); ++j) {
                const QString contenu = TexteHtml::Echapper(valeurs.Item(j).ContenuValeur);
                controle += QStringLiteral("<tr><td><input type=\"checkbox\" name=\"") + libelle
                            + QStringLiteral("[]\" value=\"") + contenu + QStringLiteral("\"></td><td><font class=\"")
                            + classeChamps + QStringLiteral("\">") + contenu + QStringLiteral("</font></td></tr>");
            }
            controle += QStringLiteral("</table>");
            break;
        }
        case Champ::OuiNon:
            controle = QStringLiteral("<font class=\"") + classeChamps
                       + QStringLiteral("\">Oui </font><input type=RADIO Value=\"Oui\"")
                       + (champ.ValOuiNon ? QStringLiteral(" CHECKED") : QString()) + QStringLiteral(" name=\"")
                       + libelle + QStringLiteral("\"> ") + QStringLiteral("&nbsp; <font class=\"") + classeChamps
                       + QStringLiteral("\">Non </font><input type=RADIO Value=\"Non\" ")
                       + (champ.ValOuiNon ? QString() : QStringLiteral("CHECKED")) + QStringLiteral(" name=\"")
                       + libelle + QStringLiteral("\"> ");
            break;
        case Champ::Email:
            controle = QStringLiteral("<input id=\"input\" type=\"text\" name=\"ORVANESTUDIO_Envoyeur\"> ");
            break;
        case Champ::Fichier:
            if (pourExport || SmtpOrvane)
                controle = QStringLiteral("<input type=\"file\" name=\"fichier\"> ");
            break;
        default:
            break;
        }
        texte += QStringLiteral("<tr><td><font class=\"") + classeFormulaire + QStringLiteral("\">") + libelle
                 + QStringLiteral("</font></td><td>") + controle + QStringLiteral("</td></tr>");
    }

    texte += pourExport ? QStringLiteral("<tr><td colspan=\"2\" align=\"right\"><input type=\"submit\" "
                                         "value=\"Envoyer\"></td></tr>")
                        : QStringLiteral("<tr><td colspan=\"2\" align=\"right\"><input type=\"submit\" disabled "
                                         "value=\" ")
                              + TexteHtml::Echapper(TexteBouton) + QStringLiteral(" \"></td></tr>");
    texte += QStringLiteral("</table></FORM>");
    return texte;
}
