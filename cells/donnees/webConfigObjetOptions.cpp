// The options string of a data-table object and the table chooser of its forms.
//
// The string is a list of fields each ended by ";": lines per page and page-link style (all
// kinds but the input form), the catalogue's "tout" or "rien;table;sort", the redirect page
// "pa" + number (input and modification forms), then the chosen table numbers.
#include "cells/donnees/webConfigObjet.h"

#include "cells/TablesDonnees.h"
#include "cells/donnees/LecteurOptions.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "style/WebStyle.h"

namespace {

// Lines per page and page-link style at the start of the string, or their defaults when the
// string begins with a keyword of the short forms.
void lireLignesEtStyle(LecteurOptions& lecteur, bool formeCourte, int32_t& lignes, int32_t& style)
{
    if (formeCourte) {
        lignes = 10;
        style = -1;
        return;
    }
    lecteur.Nombre(lignes);
    lecteur.Nombre(style);
}

} // namespace

void webConfigObjet::LireOptions(QString& choix, int32_t& critere, int32_t& table)
{
    LecteurOptions lecteur(OptionsConfigObjet);
    if (TypeConfigObjet == Catalogue) {
        const QString debut = OptionsConfigObjet.left(4);
        lireLignesEtStyle(lecteur, debut == QLatin1String("tout") || debut == QLatin1String("rien"), NbLignesPages,
                          StyleLienPagesSuite);
        if (lecteur.CommencePar(QStringLiteral("tout"))) {
            choix = QStringLiteral("tout");
            return;
        }
        choix = QStringLiteral("rien");
        lecteur.Avancer(5);
        if (lecteur.Nombre(table))
            lecteur.Nombre(critere);
        return;
    }
    if (TypeConfigObjet == Recherche || TypeConfigObjet == Modification)
        lireLignesEtStyle(lecteur, lecteur.CommenceParPa(), NbLignesPages, StyleLienPagesSuite);
}

QList<int32_t> webConfigObjet::LitOptionsTables(bool avecLignes)
{
    LecteurOptions lecteur(OptionsConfigObjet);
    if (avecLignes)
        lireLignesEtStyle(lecteur, lecteur.CommenceParPa(), NbLignesPages, StyleLienPagesSuite);
    NumPageRedirection = 0;
    if (lecteur.CommencePar(QStringLiteral("pa"))) {
        QString champ;
        lecteur.Champ(champ);
        NumPageRedirection = Basic::CLng(QVariant(champ.mid(2)));
    }
    QList<int32_t> tables;
    // A last field without its ";" ends the list (no writer makes one).
    for (int32_t numero = 0; lecteur.ResteAuMoinsDeux() && lecteur.Nombre(numero);)
        tables << numero;
    return tables;
}

QString webConfigObjet::GenereSelectType(bool PourExport)
{
    WebStyle style;
    if (StyleTexte == -1)
        style.StyleName = QStringLiteral("normal");
    else
        style.Ouvrir(StyleTexte, ConnexionConfigObjet);

    QString liste = QStringLiteral("<tr><td align=\"right\"><TEXTETYPE></td><td align=\"left\">\r\n"
                                   "<select name=\"<selectNAME>\" onchange=\"Javascript:ShowTabl("
                                   "document.forms['Rech<NUMFORM>'].elements['<selectNAME>'].options["
                                   "document.forms['Rech<NUMFORM>'].elements['<selectNAME>'].selectedIndex].value)\">\r\n"
                                   "<OPTIONSELECT></select></td></tr>");
    const QString etiquette = (PourExport ? QStringLiteral("<font class=\"") + style.StyleName
                                          : QStringLiteral("<font class=\"Obj") + QString::number(StyleTexte))
                              + QStringLiteral("\"> Choisissez un type de produits:</font>");
    liste.replace(QStringLiteral("<TEXTETYPE>"), etiquette);
    const QString cache = QStringLiteral("<tr><td align=\"right\"><input type=\"Hidden\" name=\"<selectNAME>\" "
                                         "value=\"VALUETYPE\"></td><td align=\"left\">");

    // The input form's string has no lines per page nor page-link style.
    const QList<int32_t> choisies = LitOptionsTables(TypeConfigObjet != Saisie);
    if (choisies.isEmpty())
        return QString();

    Recordset tables;
    tables.Open(QStringLiteral("Select * from [Table] where numobjet = ? order by numtable"), ConnexionConfigObjet,
                Recordset::LectureSeule, {numobjet});
    QString valeurs, options;
    for (; !tables.Eof(); tables.MoveNext()) {
        const int32_t numtable = Basic::CLng(tables.Field("numtable"));
        if (!EstDansCollection(numtable, &choisies))
            continue;
        const QString nom = TablesDonnees::NomTable(numtable);
        valeurs += nom;
        options += QStringLiteral("<OPTION value=\"%1\" id=\"%1\">").arg(nom) + tables.Texte("CodeTable")
                   + QStringLiteral("</OPTION>\r\n");
    }
    if (choisies.size() == 1)
        return QString(cache).replace(QStringLiteral("VALUETYPE"), valeurs);
    return liste.replace(QStringLiteral("<OPTIONSELECT>"), options);
}
