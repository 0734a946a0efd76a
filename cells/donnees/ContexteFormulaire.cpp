/*
 * Writes labels, texts and input names for one table's rows, with PourExport choosing between the
 * site's escaped form and the preview's stored form.
 */
#include "cells/donnees/ContexteFormulaire.h"

#include "cells/donnees/ChampFormulaire.h"
#include "cells/donnees/webConfigObjet.h"
#include "webutils/CodePhp.h"
#include "webutils/TexteHtml.h"

QString ContexteFormulaire::Etiquette(const ChampFormulaire& champ) const
{
    // The preview's labels take the class the studio gives each style by its number.
    const QString ouverture =
        PourExport ? QStringLiteral("<font class=\"") + classe + QStringLiteral("\">")
                   : QStringLiteral("<font class=\"Obj") + QString::number(objet.StyleTexte) + QStringLiteral("\">");
    // The font tag stays open here: the control written next, by ControlesChamp, starts by closing
    // it together with the cell.
    return ouverture + Texte(champ.CodeCritere);
}

QString ContexteFormulaire::Texte(const QString& texte) const
{
    return PourExport ? TexteHtml::Echapper(texte) : texte;
}

QString ContexteFormulaire::Nom(const ChampFormulaire& champ) const
{
    return Texte(champ.NomSaisie(numtable));
}
