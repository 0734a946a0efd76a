/*
 * Builds the table rows of a record input form from the fields marked for input. Lignes walks the
 * fields and ligne turns each into a label and a control, chosen by type and then by presentation.
 * For the site the rows are enclosed in a PHP condition, with a refusal message in its else
 * branch; the preview gets the bare rows. Building them has a side effect: a file field sets
 * UploadFichier on the object, so the flag can be relied on only after Lignes has run.
 */
#include "cells/donnees/LignesFormulaireSaisie.h"

#include "cells/donnees/ChampFormulaire.h"
#include "cells/donnees/ControlesChamp.h"
#include "cells/donnees/DroitsTablePhp.h"
#include "cells/donnees/ListeRelation.h"
#include "cells/donnees/webConfigObjet.h"
#include "webutils/CodePhp.h"
#include "webutils/Crlf.h"

using namespace TablesDonnees;

QString LignesFormulaireSaisie::Lignes() const
{
    const bool site = m_contexte.PourExport;
    QString lignes;
    // The rights code comes before the test because it sets the $BoolAffDiv that the test reads.
    // The if opened here is closed by the last endif of the second site block, so the two blocks
    // must change together.
    if (site)
        lignes = DroitsTablePhp::Ajout(m_contexte.numtable) + Crlf
                 + CodePhp::Bloc(QStringLiteral("if ($BoolAffDiv == true):"));
    for (const ChampFormulaire& champ :
         ChampFormulaire::Lister(m_contexte.objet.ConnexionConfigObjet, m_contexte.numtable, UsageChamp::Saisie))
        lignes += QStringLiteral("<tr><td>") + ligne(champ) + QStringLiteral("</td></tr>");
    // A visitor who is not logged in is sent to the login form that the page writes below the
    // input form; a member without the right is told whom to ask.
    if (site)
        lignes += Crlf + CodePhp::Bloc(QStringLiteral("else:")) + Crlf
                  + QStringLiteral("<tr><td colspan=\"2\" width=\"100%\" align=\"center\"><font class=\"")
                  + m_contexte.classe
                  + QStringLiteral("\" size=\"+2\">Vous ne disposez pas des droits pour ajouter!<BR>")
                  + CodePhp::Bloc(QStringLiteral("if (isset($_SESSION['ovx_membre'])):"))
                  + QStringLiteral("Contactez le Webmaster") + CodePhp::Bloc(QStringLiteral("else:"))
                  + QStringLiteral("<a class=\"") + m_contexte.classe + QStringLiteral("\" href=\"#ovx_connexion")
                  + QString::number(m_contexte.objet.NumConfigObjet)
                  + QStringLiteral("\">Identifiez-vous pour ajouter un enregistrement</a>")
                  + CodePhp::Bloc(QStringLiteral("endif;")) + QStringLiteral("</Font></td></tr>") + Crlf
                  + CodePhp::Bloc(QStringLiteral("$boolboutonvalid = false;")) + Crlf
                  + CodePhp::Bloc(QStringLiteral("endif;"));
    return lignes;
}

// A type or presentation without a branch gives an empty string, label included; Lignes still
// wraps it in a row.
QString LignesFormulaireSaisie::ligne(const ChampFormulaire& champ) const
{
    const ControlesChamp controles(m_contexte);
    const bool site = m_contexte.PourExport;
    const QString etiquette = m_contexte.Etiquette(champ);
    const int32_t presentation = champ.numdatapres;
    switch (champ.NumTypeData) {
    case Texte:
        if (presentation == 0)
            return etiquette + controles.ZoneTexte(champ);
        if (presentation == 1)
            return etiquette + controles.ZoneMultiligne(champ);
        return QString();
    case ListeDeroulante:
        if (presentation == 0)
            return etiquette + controles.DebutListe(champ, site ? QStringLiteral("\">") : QStringLiteral("\"> "))
                   + controles.OptionsValeurs(champ) + QStringLiteral("</select>");
        if (presentation == 1)
            return etiquette + controles.DebutListeSimple(champ) + controles.OptionsValeurs(champ)
                   + QStringLiteral("</select>");
        if (presentation == 2)
            return etiquette + controles.DebutRadios() + controles.RadiosValeurs(champ) + QStringLiteral("</table>");
        return QString();
    case OuiNon:
        return etiquette + controles.CaseACocher(champ);
    case Relation: {
        // Tested before the relation is built, so that a field which will show nothing costs no
        // query.
        if (presentation < 0 || presentation > 2)
            return QString();
        const ListeRelation relation(m_contexte, champ);
        // Only the drop-down list asks for the preselected entries; the simple list and the radio
        // buttons do not look at the session.
        if (presentation == 0)
            return etiquette + controles.DebutListe(champ, site ? QStringLiteral("\" >") : QStringLiteral("\" > "))
                   + relation.Entrees(ListeRelation::OptionPreselection) + QStringLiteral("</select>");
        if (presentation == 1)
            return etiquette + controles.DebutListeSimple(champ) + relation.Entrees(ListeRelation::Option)
                   + QStringLiteral("</select>");
        return etiquette + controles.DebutRadios() + relation.Entrees(ListeRelation::Radio)
               + QStringLiteral("</table>");
    }
    case FichierImage:
    case FichierAutre:
        // The method is const, yet it writes through the context to the shared object. The preview
        // leaves the flag as it was.
        if (site)
            m_contexte.objet.UploadFichier = true;
        return etiquette + controles.Fichier(champ);
    default:
        return QString();
    }
}
