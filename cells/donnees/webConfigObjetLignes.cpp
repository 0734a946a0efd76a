// Which page line shows which record of a designed table. Table Produits links each record to
// its own line, or leaves it (-1) to its table's model line; the catalogue pages through a
// table's records and includes, for each, the file that the dynamic generation wrote for that
// line (pages/lignes/<line>.php), the search results do the same for one result at a time.
#include "cells/donnees/webConfigObjet.h"

#include "cells/GardePiece.h"
#include "cells/TablesDonnees.h"
#include "cells/WebLigne.h"
#include "platform/db/Recordset.h"
#include "webutils/Crlf.h"
#include "webutils/WebUtils.h"

#include <QList>

namespace {

const int PremieresLignes = 5; // record lines that the preview shows, of each kind

QString nombre(int32_t n)
{
    return QString::number(n);
}

// The line file that a record's line is generated into, included once per record shown.
QString inclusion(int32_t numligne)
{
    return GardePiece::InclusionLigne(numligne);
}

// The row of page links over and under the records: every page a link to the page that holds
// the catalogue, but the current one, written in brackets.
QString liensPages(const QString& n, int32_t numtable)
{
    return QStringLiteral("<tr> <td align=\"center\" colspan=3><?php") + Crlf
           + QStringLiteral("for ($i = 1; $i <= $pagescfg_") + n + QStringLiteral("; $i++) {") + Crlf
           + QStringLiteral("if ($i != $Indice) { ?>") + Crlf
           + QStringLiteral("<a class=\"<STYLELIENLPAGES>\" href=\"<FICHCOURANT>?TypeProduits=")
           + TablesDonnees::NomTable(numtable)
           + QStringLiteral("&amp;Indice=<?php echo $i; ?>\">[<?php echo $i; ?>]&nbsp;</a><?php") + Crlf
           + QStringLiteral("} else { ?>") + Crlf
           + QStringLiteral("<font class=\"<STYLELIENLPAGES>\">[<?php echo $i; ?>]&nbsp;</font><?php") + Crlf
           + QStringLiteral("}") + Crlf + QStringLiteral("}") + Crlf + QStringLiteral("?></td></tr>") + Crlf;
}

// A line that a row of Produits names, opened; null when the line is gone from table Ligne.
std::unique_ptr<WebLigne> ouvrirLigne(int32_t numligne, Connexion* con, Connexion* conweb)
{
    auto ligne = std::make_unique<WebLigne>();
    ligne->numligne = -1;
    ligne->Ouvrir(numligne, con, conweb, false);
    if (ligne->numligne != numligne || numligne == -1)
        return nullptr;
    return ligne;
}

} // namespace

QString webConfigObjet::GenereLignesCatalogue(int32_t numtable, const QString& tri, bool PourExport)
{
    const QString nomTable = TablesDonnees::NomTable(numtable);
    const QString n = nombre(NumConfigObjet);
    QString branches;
    QString apercus;

    Recordset propres;
    propres.Open(QStringLiteral("Select * from Produits where NomTable = ? and numligne <> -1 and numtable <> -1"),
                 ConnexionConfigObjet, Recordset::LectureSeule, {nomTable});
    for (int rang = 0; !propres.Eof(); propres.MoveNext()) {
        if (!PourExport && rang >= PremieresLignes)
            break;
        // A row whose line is gone has no line file to include, nor preview.
        std::unique_ptr<WebLigne> ligne = ouvrirLigne(propres.Entier("NumLigne", -1), ConnexionConfigObjet, ConVezuzide);
        if (!ligne)
            continue;
        ++rang;
        if (PourExport)
            branches += QStringLiteral("case ") + nombre(ligne->numligne) + QStringLiteral(":") + Crlf
                        + inclusion(ligne->numligne) + QStringLiteral(" break;") + Crlf;
        else
            apercus += ligne->Previsu(-1, 0);
    }
    propres.Close();

    Recordset modeles;
    modeles.Open(QStringLiteral("Select * from Produits where NomTable = ? and numligne <> -1 and numtable = -1"),
                 ConnexionConfigObjet, Recordset::LectureSeule, {nomTable});
    std::unique_ptr<WebLigne> modele =
        modeles.Eof() ? nullptr : ouvrirLigne(modeles.Entier("NumLigne", -1), ConnexionConfigObjet, ConVezuzide);
    modeles.Close();
    // Without a model line the catalogue writes nothing of the table.
    if (!modele)
        return PourExport ? QString() : apercus;

    if (!PourExport) {
        Recordset enregistrements;
        enregistrements.Open(
            QStringLiteral("Select * from Produits where NomTable = ? and numligne = -1 and numtable <> -1"),
            ConnexionConfigObjet, Recordset::LectureSeule, {nomTable});
        for (int rang = 0; rang < PremieresLignes && !enregistrements.Eof(); ++rang, enregistrements.MoveNext())
            apercus += modele->Previsu(enregistrements.Entier("NumTable", -1), 0);
        return apercus;
    }

    // The records are read once, then cut into pages in the script: position p (from 1) is the
    // record shown p-th, page Indice starts at position (Indice - 1) * size + 1. A record whose
    // state was never set (Null) is shown; one marked 'Supprimer' is not.
    QString selection = QStringLiteral("SELECT * FROM ") + WebUtils::IdentifiantMariaDb(nomTable)
                        + QStringLiteral(" WHERE (`EtatProduit` IS NULL OR `EtatProduit` <> 'Supprimer')");
    // The record number breaks ties, so that no record shows on two pages.
    if (!tri.isEmpty())
        selection += QStringLiteral(" ORDER BY ") + WebUtils::IdentifiantMariaDb(tri) + QStringLiteral(", `num`");
    const QString rs = QStringLiteral("$rscfg_") + n;
    const QString ligneCourante = rs + QStringLiteral("[$poscfg_") + n + QStringLiteral(" - 1]");
    QString script;
    script += QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\"><?php $concfg_") + n
              + QStringLiteral(" = ovx_base();") + Crlf;
    script += QStringLiteral("$Indice = filter_var((string)ovx_recu($_GET, 'Indice'), FILTER_VALIDATE_INT);")
              + Crlf;
    script += QStringLiteral("if ($Indice === false || $Indice < 1) {") + Crlf;
    script += QStringLiteral("$Indice = 1;") + Crlf;
    script += QStringLiteral("}") + Crlf;
    script += QStringLiteral("$boolEOF = false;") + Crlf;
    script += QStringLiteral("$str = ") + WebUtils::LitteralPhp(selection) + QStringLiteral(";") + Crlf;
    script += rs + QStringLiteral(" = $concfg_") + n + QStringLiteral("->lignes($str);") + Crlf;
    script += QStringLiteral("$taillecfg_") + n + QStringLiteral(" = <NBLIGNEPAGES>;") + Crlf;
    script += QStringLiteral("$pagescfg_") + n + QStringLiteral(" = (int)ceil(count(") + rs + QStringLiteral(") / $taillecfg_") + n
              + QStringLiteral(");") + Crlf;
    script += QStringLiteral("$poscfg_") + n + QStringLiteral(" = 1;") + Crlf;
    script += QStringLiteral("if (count(") + rs + QStringLiteral(") > 0) { ?>") + Crlf;
    script += liensPages(n, numtable);
    script += QStringLiteral("<?php $poscfg_") + n + QStringLiteral(" = ($Indice - 1) * $taillecfg_") + n + QStringLiteral(" + 1;") + Crlf;
    script += QStringLiteral("} else {") + Crlf;
    script += QStringLiteral("$boolEOF = true;") + Crlf;
    script += QStringLiteral("}") + Crlf;
    script += QStringLiteral("while ($poscfg_") + n + QStringLiteral(" <= $Indice * $taillecfg_") + n + QStringLiteral(" && $poscfg_") + n
              + QStringLiteral(" <= count(") + rs + QStringLiteral(")) {") + Crlf;
    script += QStringLiteral("$NumEnreg = (int)") + ligneCourante + QStringLiteral("['num'];") + Crlf;
    script += QStringLiteral("if ((int)") + ligneCourante + QStringLiteral("['NumLigne'] === -1) { ")
              + inclusion(modele->numligne) + Crlf;
    script += QStringLiteral("} else {") + Crlf;
    script += QStringLiteral("switch ((int)") + ligneCourante + QStringLiteral("['NumLigne']) {") + Crlf;
    script += branches;
    script += QStringLiteral("}") + Crlf;
    script += QStringLiteral("} $poscfg_") + n + QStringLiteral("++;") + Crlf;
    script += QStringLiteral("} ?>") + Crlf;
    script += Crlf;
    script += QStringLiteral("<?php if (!$boolEOF) { ?>") + Crlf;
    script += liensPages(n, numtable);
    script += QStringLiteral("<?php } ") + rs + QStringLiteral(" = null;") + Crlf;
    script += QStringLiteral("$concfg_") + n + QStringLiteral(" = null; ?></table>") + Crlf;
    return script;
}

QString webConfigObjet::GenereLignesResultat()
{
    QString texte = QStringLiteral("<?php if (isset($rs_rech['NumLigne'])) {") + Crlf;
    texte += QStringLiteral("$NumEnreg = (int)$rs_rech['num'];") + Crlf;
    texte += QStringLiteral("switch ((int)$rs_rech['NumLigne']) {") + Crlf;

    Recordset propres;
    propres.Open(QStringLiteral("Select * from Produits where numligne <> -1 and numtable <> -1"), ConnexionConfigObjet);
    for (; !propres.Eof(); propres.MoveNext()) {
        const int32_t numligne = propres.Entier("NumLigne", -1);
        texte += QStringLiteral("case ") + nombre(numligne) + QStringLiteral(":") + Crlf;
        texte += inclusion(numligne) + QStringLiteral(" break;") + Crlf;
    }
    propres.Close();

    texte += QStringLiteral("default:") + Crlf;
    texte += QStringLiteral("switch ($NomType) {") + Crlf;
    Recordset modeles;
    modeles.Open(QStringLiteral("Select * from Produits where numtable = -1"), ConnexionConfigObjet);
    for (; !modeles.Eof(); modeles.MoveNext()) {
        const int32_t numligne = modeles.Entier("NumLigne", -1);
        if (numligne == -1)
            continue;
        texte += QStringLiteral("case ") + WebUtils::LitteralPhp(modeles.Texte("NomTable")) + QStringLiteral(":") + Crlf;
        texte += inclusion(numligne) + QStringLiteral(" break;") + Crlf;
    }
    modeles.Close();

    texte += QStringLiteral("}") + Crlf;
    texte += QStringLiteral("}") + Crlf;
    texte += QStringLiteral("} ?>") + Crlf;
    return texte;
}
