/*
 * Writes PHP tests that add a message to $erreurs when a posted value is refused. Lignes walks the
 * fields and picks the tests from the type, the mask and avecRequis, while erreur gives them their
 * common form. The database is read for masks and for the extensions of file fields that are not
 * pictures. The lines count on $erreurs and the ovx_ functions being there when they run.
 */
#include "cells/donnees/ControlesServeur.h"

#include "cells/TablesDonnees.h"
#include "platform/db/Recordset.h"
#include "webutils/Crlf.h"
#include "webutils/WebUtils.h"

namespace {

// `condition` is PHP code and goes in as it stands, while `message` is plain text and becomes a
// literal. The empty brackets append, so one posting can gather several messages.
QString erreur(const QString& condition, const QString& message)
{
    return QStringLiteral("if (") + condition + QStringLiteral(") { $erreurs[] = ") + WebUtils::LitteralPhp(message)
        + QStringLiteral("; }") + Crlf;
}

// An empty list gives [], which is how a file field without extensions of its own reaches the
// page.
QString tableauPhp(const QStringList& textes)
{
    QStringList litteraux;
    for (const QString& texte : textes)
        litteraux << WebUtils::LitteralPhp(texte);
    return QLatin1Char('[') + litteraux.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// An empty result covers both a missing row and an empty mask; Lignes then writes no mask test.
QString masque(int32_t controle, Connexion* con)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select MasqueTypeControle from TypeControle where NumTypeControle = ?"), con,
            Recordset::LectureSeule, {controle});
    return rs.Eof() ? QString() : rs.Texte("MasqueTypeControle");
}

} // namespace

// Pictures have a fixed list and need no query. For other types the rows stored for the field
// decide, so the caller should pass file fields.
QStringList ControlesServeur::Extensions(const ChampServeur& champ, Connexion* con)
{
    if (champ.type == TablesDonnees::FichierImage)
        return {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("png")};
    return TablesDonnees::ExtensionsChamp(con, champ.numchamp);
}

// Tests follow the order of the fields, and within a field go from required to length, mask, file
// and relation. With avecRequis false the first two are left out, but masks, files and relation
// numbers are still checked.
QString ControlesServeur::Lignes(const QList<ChampServeur>& champs, Connexion* con, bool avecRequis)
{
    QString lignes;
    for (const ChampServeur& champ : champs) {
        // Fields the page never reads are not checked either.
        if (champ.type == TablesDonnees::ObjetStudio || champ.type == TablesDonnees::ListeDeRelation)
            continue;
        // This is a PHP expression, not the value itself: it is repeated in the tests below and
        // evaluated when the page runs.
        const QString valeur = champ.RequetePhp();
        const QString libelle = QLatin1Char('"') + champ.libelle + QLatin1Char('"');
        if (avecRequis && champ.requis) {
            // A file does not arrive as posted text, so its absence needs a test of its own
            // instead of a comparison with the empty string.
            const QString absent = champ.EstFichier()
                ? QString(QStringLiteral("!ovx_fichier_envoye(") + champ.NomPhp() + QLatin1Char(')'))
                : QString(valeur + QStringLiteral(" === ''"));
            lignes += erreur(absent, QStringLiteral("La saisie de ") + libelle + QStringLiteral(" est obligatoire!"));
        }
        if (avecRequis && !champ.EstFichier()) {
            // The limit itself is accepted: 255 characters pass and 256 add the message.
            const QString longueur = QString::number(LongueurSaisie);
            lignes += erreur(QStringLiteral("ovx_longueur(") + valeur + QStringLiteral(") > ") + longueur,
                             QStringLiteral("Saisie de ") + libelle
                                 + QStringLiteral(" trop longue! Veuillez saisir au plus ") + longueur
                                 + QStringLiteral(" caractères."));
        }
        // The mask applies to a filled value only. An optional field left empty is accepted, and a
        // required one left empty gets the single message about being required.
        if (champ.controle != -1 && !champ.EstFichier()) {
            const QString leMasque = masque(champ.controle, con);
            if (!leMasque.isEmpty())
                lignes += erreur(valeur + QStringLiteral(" !== '' && !ovx_masque(") + valeur + QStringLiteral(", ")
                                     + WebUtils::LitteralPhp(leMasque) + QLatin1Char(')'),
                                 QStringLiteral("Saisie de ") + libelle
                                     + QStringLiteral(" incorrect! Veuillez saisir suivant le masque:") + leMasque);
        }
        // A file that did not arrive whole is refused with the site's words for it (class_db.php),
        // not for its kind.
        if (champ.EstFichier())
            lignes += erreur(QStringLiteral("ovx_fichier_entier(") + champ.NomPhp() + QStringLiteral(", ")
                                 + WebUtils::LitteralPhp(champ.libelle) + QStringLiteral(", $erreurs) && !ovx_fichier_accepte(")
                                 + champ.NomPhp() + QStringLiteral(", ")
                                 + tableauPhp(Extensions(champ, con))
                                 + (champ.type == TablesDonnees::FichierImage ? QStringLiteral(", true)")
                                                                               : QStringLiteral(", false)")),
                             QStringLiteral("Format de fichier incorrect pour ") + libelle + QStringLiteral(" !"));
        // An empty relation is accepted here, as requiredness is tested above. The strict
        // comparison with null keeps a record number of 0 from being taken for a refused value.
        if (champ.type == TablesDonnees::Relation)
            lignes += erreur(valeur + QStringLiteral(" !== '' && ovx_entier(") + valeur + QStringLiteral(") === null"),
                             QStringLiteral("Saisie de ") + libelle + QStringLiteral(" incorrect!"));
    }
    return lignes;
}
