// The forms of the data-table object: one block per chosen table, the first one shown, the
// others hidden until the table chooser shows them; inside, the rows of the object's interface.
#include "cells/donnees/webConfigObjet.h"

#include "cells/TablesDonnees.h"
#include "cells/donnees/ContexteFormulaire.h"
#include "cells/donnees/FormulaireRecherche.h"
#include "cells/donnees/LignesFormulaireSaisie.h"
#include "cells/donnees/ListeModifications.h"
#include "platform/db/Recordset.h"
#include "style/WebStyle.h"

// Builds the field rows that Exporter and Previsu put in place of <divIMMO>: one block per chosen
// table, filled by the row writer of the object's kind. Blocks follow the numtable order of the
// query, not the order of the options string: with "7;3;" chosen, Table3 comes first and is the
// visible one. GenereSelectType runs the same query and filter, so its first option names that
// same table.
QString webConfigObjet::GenereFormulaireChamps(bool PourExport)
{
    const QList<int32_t> choisies = LitOptionsTables();
    WebStyle style;
    if (StyleTexte == -1)
        style.StyleName = QStringLiteral("normal");
    else
        style.Ouvrir(StyleTexte, ConnexionConfigObjet);
    // One context serves the whole loop; its table number and values are set again for each table
    // before a row writer receives it.
    ContexteFormulaire contexte{*this, PourExport, 0, style.StyleName};

    QString texte = QStringLiteral("<tr><td width=\"100%\" colspan=\"2\" align=\"center\">");
    Recordset tables;
    tables.Open(QStringLiteral("Select * from [Table] where numobjet = ? order by numtable"), ConnexionConfigObjet,
                Recordset::LectureSeule, {numobjet});
    bool premiere = true;
    for (; !tables.Eof(); tables.MoveNext()) {
        const int32_t numtable = tables.Entier("numtable", 0);
        // Skipping comes before `premiere` is cleared, so an unchosen table never uses up the
        // visible place. A chosen number without a row under this data object writes no block.
        if (!EstDansCollection(numtable, &choisies))
            continue;
        const QString numero = QString::number(numtable);
        texte += QStringLiteral("<div id=\"Table") + numero + QStringLiteral("\" style=\"display:")
                 + (premiere ? QStringLiteral("block") : QStringLiteral("none")) + QStringLiteral("\">");
        premiere = false;
        texte += QStringLiteral("<table id=\"") + numero + QStringLiteral("\" width=\"100%\">");
        contexte.numtable = numtable;
        contexte.valeurs = TablesDonnees::ValeursTable(ConnexionConfigObjet, numtable);
        if (TypeConfigObjet == Recherche)
            texte += FormulaireRecherche(contexte).Lignes();
        else if (TypeConfigObjet == Saisie)
            texte += LignesFormulaireSaisie(contexte).Lignes();
        else if (TypeConfigObjet == Modification)
            texte += ListeModifications(contexte).Lignes();
        texte += QStringLiteral("</table></div>");
    }
    // With no table chosen, the result is still a complete row with an empty cell.
    return texte + QStringLiteral("</td></tr>");
}
