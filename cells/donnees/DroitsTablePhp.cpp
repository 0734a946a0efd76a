/*
 * Writes the PHP that works out what the current visitor may do with a table and leaves the answer
 * in flags for the rest of the page. Ajout sets $BoolAffDiv, and ModificationSuppression sets a
 * general, a Pro and a Gro flag for both Mod and Supp. Both follow one path: open the base, find
 * the member's group, read the table's rows of droittable, then match group and right. A table
 * without rows there is open, even to visitors who are not logged in; once it has rows, those
 * visitors get nothing.
 */
#include "cells/donnees/DroitsTablePhp.h"

#include "cells/TablesDonnees.h"
#include "webutils/CodePhp.h"

#include <QStringList>

namespace {

// Each instruction gets its own PHP block. This works across blocks because the conditions and
// loops use the colon form, closed by endif or endforeach, so these words must stay balanced over
// the whole list.
QString lignes(const QStringList& instructions)
{
    QString texte;
    for (const QString& instruction : instructions)
        texte += QStringLiteral("\r\n") + CodePhp::Bloc(instruction);
    return texte;
}

// The member's group, -1 when the member has no row.
QStringList groupeDuMembre()
{
    // These lines need $conVerifDroit opened and the session's member already tested. They leave
    // the result in $NumGroupe and reuse $sql and $rs_droit, which later lines overwrite.
    return {
        QStringLiteral("$sql = 'SELECT `numGroupe` AS `NumGroupe` FROM `utilisateur` "
                       "WHERE `utilisateur`.`numUtilisateur` = ?';"),
        QStringLiteral("$rs_droit = $conVerifDroit->ligne($sql, [(int)$_SESSION['ovx_membre']]);"),
        QStringLiteral("if ($rs_droit !== null):"),
        QStringLiteral("$NumGroupe = (int)$rs_droit['NumGroupe'];"),
        QStringLiteral("else:"),
        QStringLiteral("$NumGroupe = -1;"),
        QStringLiteral("endif;"),
    };
}

// The table's rows of droittable into $lignes_droit.
QStringList droitsDeLaTable(int32_t numtable)
{
    // The rows of every group are read, not just the member's, because their count also tells
    // whether the table is restricted. The table's name is bound as a value of the query.
    return {
        QStringLiteral("$sql = 'SELECT `numGroupe` AS `numgroupe`, `Droits` AS `droits` FROM `droittable` "
                       "WHERE `droittable`.`NomTable` = ?';"),
        QStringLiteral("$lignes_droit = $conVerifDroit->lignes($sql, [")
            + CodePhp::Chaine(TablesDonnees::NomTable(numtable)) + QStringLiteral("]);"),
    };
}

// The character of the right at `position` (0-based) of the current row is `valeur`.
QString droit(int position, char valeur)
{
    // Opens a PHP if that the caller must close. Position 1 with '3' gives: if
    // (substr((string)$rs_droit['droits'], 1, 1) === '3'):. A stored text too short for the
    // position matches no character, so the right is not given.
    return QStringLiteral("if (substr((string)$rs_droit['droits'], %1, 1) === '%2'):")
        .arg(position)
        .arg(QLatin1Char(valeur));
}

// The three flags of one right ("Mod" or "Supp") from its character.
QStringList drapeaux(int position, const QString& nom)
{
    // The character '1' sets the general flag and leaves the Pro and Gro flags as they were, which
    // is why the caller resets them first. Otherwise the general flag is cleared, then '2' decides
    // Pro and '3' decides Gro. For "Mod" and '2', $BoolAffMod is false, $BoolAffModPro true and
    // $BoolAffModGro false. The last two endif close the Gro test and the outer one.
    const QString tous = QStringLiteral("$BoolAff") + nom;
    const QString pro = tous + QStringLiteral("Pro");
    const QString gro = tous + QStringLiteral("Gro");
    return {
        droit(position, '1'),
        tous + QStringLiteral(" = true;"),
        QStringLiteral("else:"),
        tous + QStringLiteral(" = false;"),
        droit(position, '2'),
        pro + QStringLiteral(" = true;"),
        QStringLiteral("else:"),
        pro + QStringLiteral(" = false;"),
        QStringLiteral("endif;"),
        droit(position, '3'),
        gro + QStringLiteral(" = true;"),
        QStringLiteral("else:"),
        gro + QStringLiteral(" = false;"),
        QStringLiteral("endif;"),
        QStringLiteral("endif;"),
    };
}

} // namespace

QString DroitsTablePhp::Ajout(int32_t numtable)
{
    QStringList instructions{
        QStringLiteral("$conVerifDroit = ovx_base();"),
        QStringLiteral("if (isset($_SESSION['ovx_membre'])):"),
    };
    // The group must come before the rights, as the loop below compares $NumGroupe with the rows.
    instructions << groupeDuMembre() << droitsDeLaTable(numtable);
    // With rows present the flag starts false, so a member whose group has no row is refused. A
    // matching row gives the right when its first character is '1': "100" allows adding, "011"
    // does not. Should a group have several rows, the last one read decides. The final else opens
    // the branch of visitors who are not logged in.
    instructions << QStringList{
        QStringLiteral("if (count($lignes_droit) > 0):"),
        QStringLiteral("$BoolAffDiv=false;"),
        QStringLiteral("foreach ($lignes_droit as $rs_droit):"),
        QStringLiteral("if ((int)$rs_droit['numgroupe'] === $NumGroupe):"),
        QStringLiteral("if ($rs_droit['droits'] !== null):"),
        droit(0, '1'),
        QStringLiteral("$BoolAffDiv = true;"),
        QStringLiteral("else:"),
        QStringLiteral("$BoolAffDiv = false;"),
        QStringLiteral("endif;"),
        QStringLiteral("else:"),
        QStringLiteral("$BoolAffDiv = false;"),
        QStringLiteral("endif;"),
        QStringLiteral("endif;"),
        QStringLiteral("endforeach;"),
        QStringLiteral("else:"),
        QStringLiteral("$BoolAffDiv = true;"),
        QStringLiteral("endif;"),
        QStringLiteral("else:"),
    };
    // The rights are read again because the first reading sits in the member's branch and does not
    // run for this visitor.
    instructions << droitsDeLaTable(numtable);
    // Without a group to compare, the count alone decides. The last endif closes the session test
    // opened at the top.
    instructions << QStringList{
        QStringLiteral("if (count($lignes_droit) > 0):"),
        QStringLiteral("$BoolAffDiv = false;"),
        QStringLiteral("else:"),
        QStringLiteral("$BoolAffDiv = true;"),
        QStringLiteral("endif;"),
        QStringLiteral("endif;"),
    };
    return lignes(instructions);
}

QString DroitsTablePhp::ModificationSuppression(int32_t numtable)
{
    const QStringList aucunDroit{
        QStringLiteral("$BoolAffMod = false;"),     QStringLiteral("$BoolAffSupp = false;"),
        QStringLiteral("$BoolAffSuppPro = false;"), QStringLiteral("$BoolAffModPro = false;"),
        QStringLiteral("$BoolAffSuppGro = false;"), QStringLiteral("$BoolAffModGro = false;"),
    };
    // A visitor who is not logged in gets no right of his own nor of his group.
    QStringList instructions{QStringLiteral("$conVerifDroit = ovx_base();"), QStringLiteral("$NumGroupe = -1;")};
    // The six flags are cleared before the session test, so they are defined whichever branch
    // runs.
    instructions << aucunDroit << QStringLiteral("if (isset($_SESSION['ovx_membre'])):");
    instructions << groupeDuMembre() << droitsDeLaTable(numtable);
    // A restricted table starts again from no right; a group without a row, or one whose rights
    // are Null, stays there.
    instructions << QStringLiteral("if (count($lignes_droit) > 0):") << aucunDroit;
    instructions << QStringList{
        QStringLiteral("foreach ($lignes_droit as $rs_droit):"),
        QStringLiteral("if ((int)$rs_droit['numgroupe'] === $NumGroupe):"),
        QStringLiteral("if ($rs_droit['droits'] !== null):"),
    };
    // Position 0 belongs to Ajout, so modification reads the second character and deletion the
    // third. Rights "123" give $BoolAffModPro and $BoolAffSuppGro.
    instructions << drapeaux(1, QStringLiteral("Mod")) << drapeaux(2, QStringLiteral("Supp"));
    // The first two endif close the Null test and the group test. The else belongs to the count:
    // an unrestricted table gives the general rights, which makes the Pro and Gro flags
    // unnecessary.
    instructions << QStringList{
        QStringLiteral("endif;"),
        QStringLiteral("endif;"),
        QStringLiteral("endforeach;"),
        QStringLiteral("else:"),
        QStringLiteral("$BoolAffMod = true;"),
        QStringLiteral("$BoolAffSupp = true;"),
        QStringLiteral("$BoolAffSuppPro = false;"),
        QStringLiteral("$BoolAffModPro = false;"),
        QStringLiteral("$BoolAffSuppGro = false;"),
        QStringLiteral("$BoolAffModGro = false;"),
        QStringLiteral("endif;"),
        QStringLiteral("else:"),
    };
    instructions << droitsDeLaTable(numtable);
    // Just the two general flags are set here; the Pro and Gro ones keep the false given before
    // the session test.
    instructions << QStringList{
        QStringLiteral("if (count($lignes_droit) > 0):"),
        QStringLiteral("$BoolAffMod = false;"),
        QStringLiteral("$BoolAffSupp = false;"),
        QStringLiteral("else:"),
        QStringLiteral("$BoolAffMod = true;"),
        QStringLiteral("$BoolAffSupp = true;"),
        QStringLiteral("endif;"),
        QStringLiteral("endif;"),
    };
    return lignes(instructions);
}
