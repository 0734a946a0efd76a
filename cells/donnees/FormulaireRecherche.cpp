/*
 * Turns the fields one table marks for searching into the rows of its search form. The type of
 * each field picks a branch, and its presentation number picks the control inside that branch.
 * ControlesChamp writes the labels' neighbours that need the field alone, while ListeRelation
 * supplies the records of a related table. Preview and site share this code, and PourExport
 * decides the few differences between them.
 */
#include "cells/donnees/FormulaireRecherche.h"

#include "cells/donnees/ChampFormulaire.h"
#include "cells/donnees/ControlesChamp.h"
#include "cells/donnees/ListeRelation.h"
#include "cells/donnees/webConfigObjet.h"

using namespace TablesDonnees;

namespace {
// The value is the text "(Tous)" itself, so it cannot be mistaken for the number of a related
// record.
const QString OptionTous = QStringLiteral("<OPTION value=\"(Tous)\">(Tous)</OPTION>");
}

QString FormulaireRecherche::Lignes() const
{
    const ControlesChamp controles(m_contexte);
    // The drop-down lists of the page end their tag without the blank the preview has.
    const QString finListe = m_contexte.PourExport ? QStringLiteral("\" >") : QStringLiteral("\" > ");
    QString lignes;
    for (const ChampFormulaire& champ :
         ChampFormulaire::Lister(m_contexte.objet.ConnexionConfigObjet, m_contexte.numtable, UsageChamp::Recherche)) {
        const QString etiquette = m_contexte.Etiquette(champ);
        const int32_t presentation = champ.numdatapres;
        QString contenu;
        switch (champ.NumTypeData) {
        case Texte:
            if (presentation == 0)
                contenu = etiquette + controles.ZoneTexte(champ);
            else if (presentation == 1)
                contenu = etiquette + controles.ZoneMultiligne(champ);
            break;
        case ListeDeroulante:
            // The closing tag has to match the opening call: select for presentations 0 and 1,
            // table for 2, whose radio buttons are table rows.
            if (presentation == 0)
                contenu = etiquette + controles.DebutListe(champ, finListe) + OptionTous
                          + controles.OptionsValeurs(champ) + QStringLiteral("</select>");
            else if (presentation == 1)
                contenu = etiquette + controles.DebutListeSimple(champ) + OptionTous + controles.OptionsValeurs(champ)
                          + QStringLiteral("</select>");
            else if (presentation == 2)
                contenu =
                    etiquette + controles.DebutRadios() + controles.RadiosValeurs(champ) + QStringLiteral("</table>");
            break;
        case OuiNon:
            contenu = etiquette + controles.CaseACocher(champ);
            break;
        case Relation: {
            // Building the object queries the relation at once. A field without a relation gives
            // no entries, so its list then offers "(Tous)" alone.
            const ListeRelation relation(m_contexte, champ);
            if (presentation == 0)
                contenu = etiquette + controles.DebutListe(champ, finListe) + OptionTous
                          + relation.Entrees(ListeRelation::Option) + QStringLiteral("</select>");
            else if (presentation == 1)
                contenu = etiquette + controles.DebutListeSimple(champ) + OptionTous
                          + relation.Entrees(ListeRelation::Option) + QStringLiteral("</select>");
            else if (presentation == 2) {
                // On the site "(Tous)" is one of the field's buttons, so that choosing it takes
                // back a record chosen before.
                const QString nomTous = m_contexte.PourExport
                                            ? QStringLiteral(" name=\"") + m_contexte.Nom(champ) + QLatin1Char('"')
                                            : QString();
                contenu = etiquette + controles.DebutRadios()
                          + QStringLiteral("<tr><td align=\"center\"><input Type=\"RADIO\"") + nomTous
                          + QStringLiteral(" value=\"(Tous)\">(Tous)</INPUT></td></tr>")
                          + relation.Entrees(ListeRelation::Radio) + QStringLiteral("</table>");
            }
            break;
        }
        default:
            break;
        }
        // The row is added even when contenu stayed empty: a Texte field with presentation 2 gives
        // an empty cell, not a missing row.
        lignes += QStringLiteral("<tr><td>") + contenu + QStringLiteral("</td></tr>");
    }
    return lignes;
}
