/*
 * Builds the HTML of the form controls, one string per piece, from a field and the shared context.
 * The context escapes texts and names according to the mode, so the same code serves the site's
 * page and the preview. A list is assembled by the caller: an opening piece, then the options or
 * radio rows, then the closing tags. The context is held by reference and must outlive this
 * object.
 */
#include "cells/donnees/ControlesChamp.h"

#include "cells/donnees/ChampFormulaire.h"
#include "cells/donnees/webConfigObjet.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace {

// Ends the font that ContexteFormulaire::Etiquette leaves open, then moves to a second cell. That
// cell is still open after the control, so the caller closes it and the row.
const QString FinEtiquette = QStringLiteral("</font></td><td>");


} // namespace

QString ControlesChamp::ZoneTexte(const ChampFormulaire& champ) const
{
    return FinEtiquette + QStringLiteral("<input type=Text size=\"") + m_contexte.Texte(champ.taillechamp)
           + QStringLiteral("\" maxlength=255 name=\"") + m_contexte.Nom(champ) + QStringLiteral("\">");
}

QString ControlesChamp::ZoneMultiligne(const ChampFormulaire& champ) const
{
    // The stored size is used twice, and cols is what sets the width of a textarea.
    const QString taille = m_contexte.Texte(champ.taillechamp);
    return FinEtiquette + QStringLiteral("<textarea size=\"") + taille + QStringLiteral("\" rows=5 cols=\"") + taille
           + QStringLiteral("\" maxlength=255 name=\"") + m_contexte.Nom(champ) + QStringLiteral("\"></textarea>");
}

QString ControlesChamp::CaseACocher(const ChampFormulaire& champ) const
{
    // A browser posts nothing for a box left unticked, so the page receives either "1" or no value
    // under this name.
    return FinEtiquette + QStringLiteral("<input type=checkbox value=\"1\" name=\"") + m_contexte.Nom(champ)
           + QStringLiteral("\">");
}

QString ControlesChamp::Fichier(const ChampFormulaire& champ) const
{
    return FinEtiquette + QStringLiteral("<input type=FILE id=INPUTFORM name=\"") + m_contexte.Nom(champ)
           + QStringLiteral("\" SIZE=\"") + m_contexte.Texte(champ.taillechamp) + QStringLiteral("\">");
}

QString ControlesChamp::DebutListe(const ChampFormulaire& champ, const QString& fin) const
{
    // The name's quote is still open at this point: `fin` must begin by closing it and must end
    // the tag, as "> does in the simplest case.
    return FinEtiquette + QStringLiteral("<select name=\"") + m_contexte.Nom(champ) + fin;
}

QString ControlesChamp::DebutListeSimple(const ChampFormulaire& champ) const
{
    return FinEtiquette + QStringLiteral("<select name=\"") + m_contexte.Nom(champ) + QStringLiteral("\" size=\"")
           + m_contexte.Texte(champ.taillechamp) + QStringLiteral("\">");
}

QString ControlesChamp::DebutRadios() const
{
    return FinEtiquette + QStringLiteral("<table border=\"0\">");
}

QString ControlesChamp::OptionsValeurs(const ChampFormulaire& champ) const
{
    QString options;
    // A field number absent from the hash gives an empty list, hence no options and no error. The
    // context's values must therefore be read before this call.
    for (const QString& valeur : m_contexte.valeurs.value(champ.numchamp)) {
        const QString texte = m_contexte.Texte(valeur);
        options +=
            QStringLiteral("<OPTION value=\"") + texte + QStringLiteral("\">") + texte + QStringLiteral("</OPTION>");
    }
    return options;
}

QString ControlesChamp::RadiosValeurs(const ChampFormulaire& champ) const
{
    // The rows share one name, which makes the browser treat them as a single choice. They are
    // table rows and belong inside the table that DebutRadios opens.
    const QString nom = m_contexte.Nom(champ);
    QString radios;
    for (const QString& valeur : m_contexte.valeurs.value(champ.numchamp)) {
        const QString texte = m_contexte.Texte(valeur);
        radios += QStringLiteral("<tr><td align=\"left\"><input Type=\"RADIO\" name=\"") + nom
                  + QStringLiteral("\" value=\"") + texte + QStringLiteral("\">") + texte
                  + QStringLiteral("</IMPUT></td></tr>");
    }
    return radios;
}
