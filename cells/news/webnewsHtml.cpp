/*
 * Builds the text of a news box as one block of style rules, script and frame, in which the items
 * scroll upward in turn. Previsu and Exporter both go through bloc and differ only in how it has
 * the title links written. The block fills a script array with the items, then moves two layers
 * that take turns as the item shown and the one coming next. Its start function does not run by
 * itself: the page has to execute the statement from OnLoad after the block. Script names carry
 * NumNews, which keeps several boxes on one page apart.
 */
#include "cells/news/webnews.h"

#include "cells/news/TexteTicker.h"
#include "platform/db/Recordset.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/TexteHtml.h"

#include <QList>
#include <QStringList>

namespace {

// A class attribute inside the ticker's script string.
QString attributClasse(const QString& classe)
{
    // The order follows how the browser reads the text back: it undoes the script string first and
    // the HTML escaping second, so HTML escaping has to be applied first.
    return QStringLiteral("class=\"") + TexteTicker::Chaine(TexteHtml::Echapper(classe)) + QLatin1Char('"');
}

} // namespace

QString webnews::Previsu()
{
    // The second argument has no effect here, since bloc passes it on for exported links only.
    return bloc(false, false);
}

QString webnews::Exporter(bool Statique)
{
    return bloc(true, Statique);
}

int32_t webnews::TailleObjet()
{
    // Counts the characters of the QString, not the bytes of an encoded file, and builds the whole
    // preview at each call.
    return int32_t(Previsu().size());
}

QString webnews::OnLoad()
{
    // An empty box has nothing to scroll and defines no start function.
    if (ListNews().Count() == 0)
        return QString();
    // Must match the function name written by bloc: box 12 gives objscroll12_start();
    return QStringLiteral("objscroll%1_start();").arg(NumNews);
}

QString webnews::bloc(bool pourExport, bool Statique)
{
    const ::ListNews& items = ListNews();
    // The number goes into the script variables, the element ids and the class of the layers;
    // changing the prefix here means changing it in OnLoad as well.
    const QString n = QString::number(NumNews);
    const QString o = QStringLiteral("objscroll") + n;

    // Each style is written once, in the order the items first use it.
    QList<int32_t> stylesTexte;
    QList<int32_t> stylesTitre;
    // The value -1 means no style of its own and is left out, as the default rules cover it: text
    // styles 3, -1, 3, 8 give the list 3, 8.
    for (const auto& item : items) {
        if (item->StyleTexte != -1 && !stylesTexte.contains(item->StyleTexte))
            stylesTexte.append(item->StyleTexte);
        if (item->StyleTitre != -1 && !stylesTitre.contains(item->StyleTitre))
            stylesTitre.append(item->StyleTitre);
    }
    WebStyle style;
    QString regles;
    // The link flag and the replacement name are set between Ouvrir and GenererStyle, so that they
    // apply to the style just loaded and are in place when its rule is written.
    const auto ajouterRegle = [&](int32_t numero, bool lien, const QString& nomDefaut) {
        style.Ouvrir(numero, ConnexionNews);
        style.IsLink = lien;
        if (!nomDefaut.isEmpty())
            style.StyleName = nomDefaut;
        regles += style.GenererStyle(false) + Crlf;
    };
    for (const int32_t s : stylesTexte)
        ajouterRegle(s, false, QString());
    // Both default rules are written even when no item needs them. Their names must stay equal to
    // those the item loop gives to items whose style is -1.
    ajouterRegle(-1, false, QStringLiteral("textedefaut"));
    for (const int32_t s : stylesTitre)
        ajouterRegle(s, true, QString());
    ajouterRegle(-1, true, QStringLiteral("liendefaut"));

    QStringList l;
    l << QStringLiteral("<STYLE type=\"text/css\">")
      << QStringLiteral(".") + o + QStringLiteral(" {font-size:14px;font-family:Verdana;color:#000000;}")
      << regles + Crlf + QStringLiteral("</style>")
      << QStringLiteral("<script language=\"JavaScript1.2\">")
      << o + QStringLiteral("_largeur = ") + QString::number(Largeur) + QLatin1Char(';')
      << o + QStringLiteral("_hauteur = ") + QString::number(Hauteur) + QLatin1Char(';')
      << o + QStringLiteral("_bgcolor = '';")
      << o + QStringLiteral("_background = \"\";")
      << o + QStringLiteral("_pause_seconde = ") + QString::number(TempsAffichage) + QLatin1Char(';')
      << o + QStringLiteral("_message = new Array;");

    // Counts the array's index from 0 without gaps, in list order and whatever PositionNews says;
    // the script finds the last item from the array's length.
    int k = 0;
    for (const auto& item : items) {
        // One style object serves both lookups, so the text's class name is copied out before the
        // second Ouvrir loads the title's style.
        style.Ouvrir(item->StyleTexte, ConnexionNews);
        style.IsLink = false;
        const QString classeTexte = item->StyleTexte == -1 ? QStringLiteral("textedefaut") : style.StyleName;
        style.Ouvrir(item->StyleTitre, ConnexionNews);
        style.IsLink = true;
        const QString classeTitre = item->StyleTitre == -1 ? QStringLiteral("liendefaut") : style.StyleName;

        // Stays empty when the item has no link or its row is gone; the title is then still
        // written, in an anchor without link attributes.
        QString lien;
        if (item->numlien >= 0) {
            Recordset rs;
            rs.Open(QStringLiteral("Select * from Liens where NumLien = ?"), ConnexionNews, Recordset::LectureSeule,
                    {item->numlien});
            if (!rs.Eof()) {
                const int32_t numero = rs.Entier("NumLien", item->numlien);
                const int32_t page = rs.Entier("NumLienPage", -1);
                const bool fenetre = rs.OuiNon("LinkWindows", true);
                const QString adresse = rs.Texte("AutreLien");
                const QString fichier = rs.Texte("FileAutreLien");
                const QString chemin = rs.Texte("CheminAutreLien");
                const int32_t ligne = rs.Entier("NumLienLigne", -1);
                // All values are copied out and the set closed before the link is generated, so
                // nothing below may read rs.
                rs.Close();
                lien = pourExport
                           ? GenererLienExport(numero, page, fenetre, adresse, fichier, chemin, ligne, Statique)
                           : GenererLienPrevisu(numero, page, fenetre, adresse, fichier, chemin, ligne);
            }
        }
        // The link attributes go in as they are, because they come already written for a
        // single-quoted script string; the title and the text pass through Chaine here. For box 12
        // the first item fills objscroll12_message[0].
        l << o + QStringLiteral("_message[") + QString::number(k) + QStringLiteral("]='<span><a ")
                 + attributClasse(classeTitre) + lien + QLatin1Char('>') + TexteTicker::Chaine(item->Libelle)
                 + QStringLiteral("</font></a></SPAN><Br><span><font ") + attributClasse(classeTexte)
                 + QLatin1Char('>') + TexteTicker::Chaine(item->Commentaire)
                 + QStringLiteral("</font></span>';");
        ++k;
    }

    // Standards mode ignores lengths without a unit: every length is written in pixels.
    const QString d = QStringLiteral("d") + n;
    // The helper writes while the page is being parsed, so the frame lands where the block stands.
    // The inner frame is 8 pixels smaller each way and set 4 pixels in, which leaves an even
    // margin: a box of 100 by 100 shows items in 92 by 92, and the clip hides whatever lies
    // beyond.
    l << QStringLiteral("function d") + n + QStringLiteral("(texte)") << QStringLiteral("{")
      << QStringLiteral("document.write(texte);") << QStringLiteral("}")
      << d + QStringLiteral("('<div id=") + o + QStringLiteral("_relativ STYLE=\"position:relative;width:'+") + o
             + QStringLiteral("_largeur+'px;height:'+") + o + QStringLiteral("_hauteur+'px;background-color:'+") + o
             + QStringLiteral("_bgcolor+';background-image:url('+") + o + QStringLiteral("_background+')\">');")
      << d + QStringLiteral("('<div id=") + o + QStringLiteral("_cadre STYLE=\"position:absolute;width:'+(") + o
             + QStringLiteral("_largeur-8)+'px;height:'+(") + o
             + QStringLiteral("_hauteur-8)+'px;top:4px;left:4px;clip:rect(0px '+(") + o
             + QStringLiteral("_largeur-8)+'px '+(") + o + QStringLiteral("_hauteur-8)+'px 0px)\">');");
    // A box without items stays an empty frame of its size: no layers and nothing to scroll.
    if (items.Count() == 0) {
        // Closes the two frames opened above and then the script, so the early return still gives
        // a complete block.
        l << d + QStringLiteral("('</div></div>');") << QStringLiteral("</script>");
        return l.join(Crlf);
    }
    // A single item leaves the second layer empty until the first start writes it there.
    const QString suivant =
        items.Count() > 1 ? QStringLiteral("'+") + o + QStringLiteral("_message[1]+'") : QString();
    // The first layer shows item 0 at the top and the second waits below the frame with item 1.
    // The starting values of _mode and _actuel describe this layout: the first start takes er_1 as
    // the upper layer, so they must change together with it.
    l << d + QStringLiteral("('<div id=") + o + QStringLiteral("er_1 style=\"position:absolute;width:'+(") + o
             + QStringLiteral("_largeur-8)+'px;left:0px;top:0px;\" CLASS=") + o + QStringLiteral(">'+") + o
             + QStringLiteral("_message[0]+'</div>');")
      << d + QStringLiteral("('<div id=") + o + QStringLiteral("er_2 style=\"position:absolute;width:'+(") + o
             + QStringLiteral("_largeur-8)+'px;left:0px;top:'+") + o + QStringLiteral("_hauteur+'px;\" CLASS=") + o
             + QLatin1Char('>') + suivant + QStringLiteral("</div>');")
      << d + QStringLiteral("('</div></div>');")
      << o + QStringLiteral("_mode =1;")
      << o + QStringLiteral("_actuel = 0;");

    // Each start swaps the layers' roles, puts the next item into the lower one and waits out the
    // pause. With three items the index runs 0, 1, 2, 0; with one it stays 0, and the item follows
    // itself. Then _action moves both layers up one pixel every 10 milliseconds until the lower
    // reaches the top: 100 steps for a height of 100, or 140 if the item shown is 140 tall.
    // Finally _stop makes the next item the current one and starts again, with the layer now at
    // the top as the upper one.
    l << QStringLiteral("function ") + o + QStringLiteral("_start()") << QStringLiteral("{")
      << QStringLiteral("if(") + o + QStringLiteral("_mode == 1)") << QStringLiteral("{")
      << o + QStringLiteral("er_haut = \"") + o + QStringLiteral("er_1\";")
      << o + QStringLiteral("er_bas = \"") + o + QStringLiteral("er_2\";")
      << o + QStringLiteral("_mode = 0;") << QStringLiteral("}") << QStringLiteral("else") << QStringLiteral("{")
      << o + QStringLiteral("er_bas = \"") + o + QStringLiteral("er_1\";")
      << o + QStringLiteral("er_haut = \"") + o + QStringLiteral("er_2\";")
      << o + QStringLiteral("_mode = 1;") << QStringLiteral("}")
      << o + QStringLiteral("_nb_message = ") + o + QStringLiteral("_message.length-1;")
      << QStringLiteral("if(") + o + QStringLiteral("_actuel == ") + o + QStringLiteral("_nb_message)")
      << o + QStringLiteral("_suivant = 0;") << QStringLiteral("else")
      << o + QStringLiteral("_suivant = ") + o + QStringLiteral("_actuel+1;")
      << QStringLiteral("if(document.getElementById)")
      << QStringLiteral("document.getElementById(") + o + QStringLiteral("er_bas).innerHTML = ") + o
             + QStringLiteral("_message[") + o + QStringLiteral("_suivant];")
      << o + QStringLiteral("_top = 0;")
      << QStringLiteral("if(document.getElementById)") << QStringLiteral("{")
      << QStringLiteral("document.getElementById(") + o + QStringLiteral("er_bas).style.top = ") + o
             + QStringLiteral("_ecart()+'px';")
      << QStringLiteral("setTimeout(\"") + o + QStringLiteral("_action()\",") + o
             + QStringLiteral("_pause_seconde*1000)")
      << QStringLiteral("}")
      << QStringLiteral("}")
      // The next item starts under the whole of the one shown, which may be taller than the box.
      << QStringLiteral("function ") + o + QStringLiteral("_ecart()") << QStringLiteral("{")
      << QStringLiteral("return Math.max(") + o + QStringLiteral("_hauteur, document.getElementById(") + o
             + QStringLiteral("er_haut).offsetHeight);")
      << QStringLiteral("}")
      << QStringLiteral("function ") + o + QStringLiteral("_action()") << QStringLiteral("{")
      << o + QStringLiteral("_top -= 1;")
      << QStringLiteral("document.getElementById(") + o + QStringLiteral("er_haut).style.top = ") + o
             + QStringLiteral("_top+'px';")
      << QStringLiteral("document.getElementById(") + o + QStringLiteral("er_bas).style.top = (") + o
             + QStringLiteral("_top+") + o + QStringLiteral("_ecart())+'px';")
      << QStringLiteral("if((") + o + QStringLiteral("_top+") + o + QStringLiteral("_ecart()) > 0)")
      << QStringLiteral("setTimeout(\"") + o + QStringLiteral("_action()\",10);") << QStringLiteral("else")
      << o + QStringLiteral("_stop();") << QStringLiteral("}")
      << QStringLiteral("function ") + o + QStringLiteral("_stop()") << QStringLiteral("{")
      << o + QStringLiteral("_actuel = ") + o + QStringLiteral("_suivant;")
      << o + QStringLiteral("_start();") << QStringLiteral("}") << QStringLiteral("</script>");
    // The order of the pieces is part of the script: an if without braces governs just the piece
    // after it, so a line added in between would change what it controls.
    return l.join(Crlf);
}
