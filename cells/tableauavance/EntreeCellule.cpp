/*
 * Converts between the text of one advanced-table cell and its parts. Lire first settles the form
 * (covered by a merge, anchor of a merge, or simple), then splits the part before any ";" on
 * commas, then looks for an object or a nested table in the first field. The small builders at the
 * end write the pieces that Lire takes apart, so both sides must change together.
 */
#include "cells/tableauavance/EntreeCellule.h"

#include "platform/base/Basic.h"

#include <QStringList>

// The four comma fields stand in the order Lire splits them: content, vertical alignment,
// horizontal alignment, colour.
const QString EntreeCellule::Nouvelle = QStringLiteral("rien,middle,center,#######");
const QString EntreeCellule::SansCouleur = QStringLiteral("#######");
const QString EntreeCellule::MarqueJoin = QStringLiteral("<join>");
const QString EntreeCellule::MarqueType = QStringLiteral("<type>");
const QString EntreeCellule::MarqueTableau = QStringLiteral("<tableau>");

namespace {

int32_t entier(const QString& texte)
{
    return Basic::CLng(Basic::Val(texte));
}

} // namespace

EntreeCellule EntreeCellule::Lire(const QString& texte)
{
    EntreeCellule e;
    e.texte = texte;
    if (texte.isEmpty())
        return e;

    // Tested before the ";" search because a covered cell such as "<join>2;3" holds a ";" too and
    // would otherwise be taken for an anchor.
    if (texte.contains(MarqueJoin)) {
        e.forme = Forme::Couverte;
        const QString reference = e.ReferenceAncre();
        e.ligneAncre = entier(reference.section(QLatin1Char(';'), 0, 0));
        e.colonneAncre = entier(reference.section(QLatin1Char(';'), 1, 1));
        return e;
    }

    const qsizetype pointVirgule = texte.indexOf(QLatin1Char(';'));
    e.partieSimple = pointVirgule < 0 ? texte : texte.left(pointVirgule);
    if (pointVirgule >= 0) {
        e.forme = Forme::Ancre;
        e.suffixe = texte.mid(pointVirgule);
        const qsizetype second = texte.indexOf(QLatin1Char(';'), pointVirgule + 1);
        if (second >= 0) {
            // For "rien,middle,center,#######;2;3;" this reads 2 rows, then 3 columns. The suffix
            // must end with ";" since its last character is dropped unread: ";2;13" would give 1
            // column.
            e.lignes = entier(texte.mid(pointVirgule + 1, second - pointVirgule - 1));
            // Up to the character before the last one, the closing ";".
            e.colonnes = entier(texte.mid(second + 1, texte.size() - second - 2));
        } else {
            e.lignes = entier(texte.mid(pointVirgule + 1));
        }
    } else {
        e.forme = Forme::Simple;
    }

    const QStringList champs = e.partieSimple.split(QLatin1Char(','));
    // value() gives an empty string for a field that is absent, so a short entry needs no length
    // check.
    e.premierChamp = champs.value(0);
    e.valign = champs.value(1);
    e.align = champs.value(2);
    e.couleur = champs.value(3);

    if (texte.contains(MarqueType)) {
        e.contenu = Contenu::Objet;
        // The kind runs from the 7th character to the next "<", the number from after "<num>"
        // to the first comma.
        const qsizetype chevron = texte.indexOf(QLatin1Char('<'), MarqueType.size());
        if (chevron >= 0) {
            e.objet.type = texte.mid(MarqueType.size(), chevron - MarqueType.size());
            const qsizetype virgule = e.partieSimple.indexOf(QLatin1Char(','));
            // Skips the five characters of "<num>". In "<type>Image<num>12,middle" the "<" is at
            // 11, so the number starts at 16 and ends before the comma at 18.
            const qsizetype debut = chevron + 5;
            // Without a comma the number is read from partieSimple, which keeps a merge suffix out
            // of it.
            e.objet.numero = entier(virgule < 0 ? e.partieSimple.mid(debut) : texte.mid(debut, virgule - debut));
        } else {
            e.objet.type = e.premierChamp.mid(MarqueType.size());
        }
    } else if (texte.contains(MarqueTableau)) {
        e.contenu = Contenu::SousTableau;
        e.sousTableau = entier(QString(e.premierChamp).remove(MarqueTableau));
    }
    return e;
}

QString EntreeCellule::Couverte(int32_t ligne, int32_t colonne)
{
    return MarqueJoin + QString::number(ligne) + QLatin1Char(';') + QString::number(colonne);
}

// Goes after the comma fields; the closing ";" is required by the way Lire cuts the column count.
QString EntreeCellule::Span(int32_t lignes, int32_t colonnes)
{
    return QLatin1Char(';') + QString::number(lignes) + QLatin1Char(';') + QString::number(colonnes) + QLatin1Char(';');
}

QString EntreeCellule::Objet(const QString& type, int32_t numero)
{
    return MarqueType + type + QStringLiteral("<num>") + QString::number(numero);
}

QString EntreeCellule::SousTableau(int32_t numero)
{
    return MarqueTableau + QString::number(numero);
}
