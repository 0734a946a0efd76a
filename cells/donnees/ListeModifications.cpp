/*
 * Writes the list of a table's records with their modify and delete links, as PHP for the site or
 * as finished HTML for the preview. Rows of Produits tie records to lines: a numligne of -1 means
 * the record is shown through the model line, and the row whose numtable is -1 names that model.
 * On the site the rights code runs first, then a paged loop puts each record in $rscfg_<object>,
 * which the included line, the links and the switch over line numbers all read. The preview opens
 * the same lines here and asks them for their HTML.
 */
#include "cells/donnees/ListeModifications.h"

#include "cells/GardePiece.h"
#include "cells/TablesDonnees.h"
#include "cells/WebLigne.h"
#include "cells/donnees/DroitsTablePhp.h"
#include "cells/donnees/webConfigObjet.h"
#include "platform/db/Recordset.h"
#include "webutils/CodePhp.h"
#include "webutils/Crlf.h"
#include "webutils/WebUtils.h"

using CodePhp::Bloc;

namespace {

// Applies to each of the two preview passes separately, so at most ten records appear. A row whose
// line is gone is skipped but still counts towards the five.
constexpr int ApercuMaximum = 5;

// The cell under a record's line that holds its links.
QString celluleLiens(int32_t nbCases)
{
    return QStringLiteral("<tr><td colspan=\"") + QString::number(nbCases)
           + QStringLiteral("\" width=\"50%\" align=\"center\">");
}

} // namespace

ListeModifications::ListeModifications(const ContexteFormulaire& contexte)
    : m_contexte(contexte), m_objet(QString::number(contexte.objet.NumConfigObjet)),
      m_table(QString::number(contexte.numtable))
{
}

QString ListeModifications::Lignes() const
{
    return m_contexte.PourExport ? site() : apercu();
}

// The condition is pasted into the SQL as it stands, so callers pass fixed text only; the table's
// name goes in as a parameter. The recordset is left open for the caller to read.
void ListeModifications::produits(Recordset& rs, const QString& condition) const
{
    rs.Open(QStringLiteral("Select * from Produits where NomTable = ? and ") + condition,
            m_contexte.objet.ConnexionConfigObjet, Recordset::LectureSeule,
            {TablesDonnees::NomTable(m_contexte.numtable)});
}

std::unique_ptr<WebLigne> ListeModifications::modele() const
{
    Recordset rangee;
    // A model row without a line is left out here, so the number read below is a real line number.
    // If several rows match, the first one is used.
    produits(rangee, QStringLiteral("numligne <> -1 and numtable = -1"));
    if (rangee.Eof())
        return nullptr;
    const int32_t numero = rangee.Entier("NumLigne", -1);
    auto ligne = std::make_unique<WebLigne>();
    // Reset before opening, so that the comparison below shows whether Ouvrir really loaded the
    // requested line.
    ligne->numligne = -1;
    const webConfigObjet& objet = m_contexte.objet;
    ligne->Ouvrir(numero, objet.ConnexionConfigObjet, objet.ConVezuzide, false, m_contexte.numtable);
    return ligne->numligne == numero ? std::move(ligne) : nullptr;
}

// The PHP returned here works only where $rscfg_<object> holds the current record and the rights
// code has already set the $BoolAff flags and $NumGroupe. The same text is used for records with
// their own line and for those shown through the model.
QString ListeModifications::liensProteges() const
{
    const QString rscfg = QStringLiteral("$rscfg_") + m_objet;
    // The addresses stand in quoted attributes, their "&" written as entities: the page parses.
    const QString debut = QStringLiteral("<a class=\"") + m_contexte.classe + QStringLiteral("\" href=\"");
    // For object 7 and table 3 this gives ProdMod7.php?Numtable=3, then the record's number filled
    // in by PHP, then Action=, to which the links below add 0 to modify or 1 to delete.
    const QString adresse = QStringLiteral("ProdMod") + m_objet + QStringLiteral(".php?Numtable=") + m_table
                            + QStringLiteral("&amp;NumProd=<?= (int)") + rscfg + QStringLiteral("['num'] ?>&amp;Action=");
    const QString modifier = debut + QStringLiteral("javascript:openwinform('") + adresse
                             + QStringLiteral("0',400,380)\">Modifier</a>&nbsp;-&nbsp;");
    const QString supprimer = debut + adresse + QStringLiteral("1\">Supprimer</a>");

    // Every record, else the member's own, else those whose owner is in his group.
    const auto groupe = [&](const QString& droit, const QString& lien) {
        // The owner's group goes into a variable of its own, because $rscfg_ must keep the current
        // record for the rest of the loop.
        const QString rscfgMod = QStringLiteral("$rscfgMod_") + m_objet;
        // Each weaker right is tested in the else of the stronger one, so a link is printed at
        // most once per record. The isset test matters: without it an absent member would be cast
        // to 0 and match an owner numbered 0. An owner without a group gives no row, hence the
        // null test. Five ifs are opened one inside the other, and the five endif close them.
        const QStringList lignes{
            Bloc(QStringLiteral("if ($BoolAff") + droit + QStringLiteral(" == true):")) + lien,
            Bloc(QStringLiteral("else:")),
            Bloc(QStringLiteral("if ($BoolAff") + droit
                 + QStringLiteral("Pro == true && isset($_SESSION['ovx_membre']) && (int)$_SESSION['ovx_membre'] === "
                                  "(int)")
                 + rscfg + QStringLiteral("['numUtilisateur']):"))
                + lien,
            Bloc(QStringLiteral("else:")),
            Bloc(QStringLiteral("if ($BoolAff") + droit + QStringLiteral("Gro == true):")),
            Bloc(QStringLiteral("$str = 'SELECT `groupe`.`numGroupe` AS `numgroupe` FROM `utilisateur`, `groupe` "
                                "WHERE `groupe`.`numGroupe` = `utilisateur`.`numGroupe` AND "
                                "`utilisateur`.`numUtilisateur` = ?';")),
            Bloc(rscfgMod + QStringLiteral(" = $concfg_") + m_objet + QStringLiteral("->ligne($str, [(int)") + rscfg
                 + QStringLiteral("['numUtilisateur']]);")),
            Bloc(QStringLiteral("if (") + rscfgMod + QStringLiteral(" !== null):")),
            Bloc(QStringLiteral("if ((int)") + rscfgMod + QStringLiteral("['numgroupe'] === $NumGroupe):")) + lien,
            Bloc(QStringLiteral("endif;")),
            Bloc(QStringLiteral("endif;")),
            Bloc(QStringLiteral("endif;")),
            Bloc(QStringLiteral("endif;")),
            Bloc(QStringLiteral("endif;")),
        };
        return lignes.join(Crlf);
    };
    return groupe(QStringLiteral("Mod"), modifier) + Crlf + groupe(QStringLiteral("Supp"), supprimer);
}

// The text starts and ends in HTML, so the caller must have closed PHP before it and must reopen
// it after. With three pages and $Indice at 2, pages 1 and 3 are links and page 2 is plain text.
QString ListeModifications::barrePages() const
{
    // The bar is HTML, so that the class and address the page puts in stand outside PHP.
    return QStringLiteral("<tr> <td align=\"center\" colspan=3><?php for ($i = 1; $i <= $pagescfg_") + m_objet
           + QStringLiteral("; $i++): if ($i != $Indice): ?><a class=\"<STYLELIENLPAGES>\" "
                            "href=\"<FICHCOURANT>?TypeProduits=Table")
           + m_table
           + QStringLiteral("&Indice=<?= $i ?>\">[<?= $i ?>]&nbsp;</a><?php else: ?><font class=\"<STYLELIENLPAGES>\">"
                            "[<?= $i ?>]&nbsp;</font><?php endif; endfor; ?></td></tr>");
}

// The rows of Produits are read now, so the switch knows the lines that exist when the page is
// produced. A record whose NumLigne has no case prints neither its line nor its links.
QString ListeModifications::aiguillage(const QString& liens) const
{
    webConfigObjet& objet = m_contexte.objet;
    QString texte = Bloc(QStringLiteral("switch ((int)$rscfg_") + m_objet + QStringLiteral("['NumLigne']):"));
    Recordset lignes;
    produits(lignes, QStringLiteral("numligne <> -1"));
    for (; !lignes.Eof(); lignes.MoveNext()) {
        const int32_t numligne = lignes.Entier("NumLigne", -1);
        WebLigne ligne;
        ligne.numligne = -1;
        ligne.Ouvrir(numligne, objet.ConnexionConfigObjet, objet.ConVezuzide, false, 0);
        // A row naming a line that is gone has no file to include.
        if (ligne.numligne != numligne)
            continue;
        const QString numero = QString::number(numligne);
        // The included line is followed by the links cell, which spans as many columns as the line
        // has objects; the row opened by celluleLiens is closed here, before the break.
        texte += Crlf + Bloc(QStringLiteral("case ") + numero + QLatin1Char(':')) + Crlf
                 + Bloc(GardePiece::InclusionLigne(numligne)) + Crlf
                 + celluleLiens(ligne.NbObjetcontenu()) + Crlf + liens + QStringLiteral("</td></tr>")
                 + Bloc(QStringLiteral("break;"));
    }
    return texte + Crlf + Bloc(QStringLiteral("endswitch;"));
}

QString ListeModifications::site() const
{
    const QString droits = DroitsTablePhp::ModificationSuppression(m_contexte.numtable);
    const QString rscfg = QStringLiteral("$rscfg_") + m_objet;
    const QString liens = liensProteges();

    const std::unique_ptr<WebLigne> ligneModele = modele();
    // The rights code is returned even without a model line, so the flags it sets still exist in
    // the page.
    if (!ligneModele)
        return droits;

    const QString concfg = QStringLiteral("$concfg_") + m_objet;
    const QString lignescfg = QStringLiteral("$lignescfg_") + m_objet;
    const QString taille = QStringLiteral("$pagesizecfg_") + m_objet;
    const QString position = QStringLiteral("$positioncfg_") + m_objet;
    // COALESCE keeps records whose state is null, which a bare comparison with 'Supprimer' would
    // drop. The fixed order by num keeps the pages consistent from one request to the next.
    const QString requete = QStringLiteral("SELECT * FROM ")
                            + WebUtils::IdentifiantMariaDb(TablesDonnees::NomTable(m_contexte.numtable))
                            + QStringLiteral(" WHERE COALESCE(`EtatProduit`, '') <> 'Supprimer' ORDER BY `num`");
    // The pieces switch between PHP and HTML, so their order and their tags depend on each other.
    // With 23 records and a size of 10 there are ceil(2.3) = 3 pages; page 3 starts at position 21
    // and the loop stops after 23, reading indexes 20 to 22. A page past the last shows the bars
    // without records. The max on the size prevents a division by zero. An empty table sets
    // $boolEOF, which suppresses the bar below.
    const QStringList debut{
        QStringLiteral("<?php ") + concfg + QStringLiteral(" = ovx_base();"),
        QStringLiteral("$Indice = (string)ovx_recu($_GET, 'Indice');"),
        QStringLiteral("if ($Indice === '') {"),
        QStringLiteral("$Indice = 1;"),
        QStringLiteral("}"),
        // A page is a whole number from 1.
        QStringLiteral("$Indice = max(1, (int)$Indice);"),
        QStringLiteral("$str = ") + CodePhp::Chaine(requete) + QLatin1Char(';'),
        lignescfg + QStringLiteral(" = ") + concfg + QStringLiteral("->lignes($str);"),
        taille + QStringLiteral(" = max(1, (int)'<NBLIGNEPAGES>');"),
        QStringLiteral("$pagescfg_") + m_objet + QStringLiteral(" = (int)ceil(count(") + lignescfg
            + QStringLiteral(") / ") + taille + QStringLiteral(");"),
        QStringLiteral("$boolEOF = false;"),
        position + QStringLiteral(" = 1;"),
        QStringLiteral("if (count(") + lignescfg + QStringLiteral(") > 0) { ?>"),
        barrePages(),
        QStringLiteral("<?php ") + position + QStringLiteral(" = ($Indice - 1) * ") + taille + QStringLiteral(" + 1;"),
        QStringLiteral("} else {"),
        QStringLiteral("$boolEOF = true;"),
        QStringLiteral("}"),
        QStringLiteral("while (") + position + QStringLiteral(" <= $Indice * ") + taille + QStringLiteral(" && ")
            + position + QStringLiteral(" <= count(") + lignescfg + QStringLiteral(")) {"),
        rscfg + QStringLiteral(" = ") + lignescfg + QLatin1Char('[') + position + QStringLiteral(" - 1];"),
        QStringLiteral("$NumEnreg = (int)") + rscfg + QStringLiteral("['num']; ?>"),
        Bloc(QStringLiteral("if ((int)") + rscfg + QStringLiteral("['NumLigne'] === -1):"))
            + Bloc(GardePiece::InclusionLigne(ligneModele->numligne))
            + celluleLiens(ligneModele->NbObjetcontenu()),
        liens + QStringLiteral("</td></tr>"),
        Bloc(QStringLiteral("else:")),
        aiguillage(liens),
        Bloc(QStringLiteral("endif;")) + Bloc(position + QStringLiteral("++;")),
        Bloc(QStringLiteral("}")),
        QString(),
        QStringLiteral("<?php if (!$boolEOF): ?>"),
        barrePages(),
        Bloc(QStringLiteral("endif;")),
    };
    return droits + debut.join(Crlf) + Crlf;
}

QString ListeModifications::apercu() const
{
    webConfigObjet& objet = m_contexte.objet;
    // The href value is left open: each link adds its own address, its quotes if it has them, and
    // the closing bracket.
    const QString classe =
        QStringLiteral("<a class=\"Obj") + QString::number(objet.StyleTexte) + QStringLiteral("\" href=");
    const QString adresse =
        QStringLiteral("ProdMod") + m_objet + QStringLiteral(".php?Numtable=") + m_table + QStringLiteral("&NumProd=");
    const auto modifier = [&](const QString& numero) -> QString {
        return classe + QStringLiteral("javascript:openwinform('") + adresse + numero
               + QStringLiteral("&Action=0',400,380)>Modifier</a> - ");
    };

    QString texte;
    Recordset lignes;
    produits(lignes, QStringLiteral("numligne <> -1"));
    WebLigne ligne;
    for (int n = 0; n < ApercuMaximum && !lignes.Eof(); ++n, lignes.MoveNext()) {
        const QString numero = lignes.Texte("NumTable");
        const int32_t numligne = lignes.Entier("NumLigne", -1);
        // The same WebLigne serves every turn of the loop, so its number is reset; otherwise a
        // failed opening could leave the previous number in place and pass the test below.
        ligne.numligne = -1;
        ligne.Ouvrir(numligne, objet.ConnexionConfigObjet, objet.ConVezuzide, false, 0);
        if (ligne.numligne != numligne)
            continue;
        texte += ligne.Previsu(lignes.Entier("NumTable", -1), 0) + celluleLiens(ligne.NbObjetcontenu())
                 + modifier(numero) + classe + QStringLiteral("javascript:openwinform('") + adresse + numero
                 + QStringLiteral("&Action=1',400,380)>Supprimer</a></td></tr>");
    }

    const std::unique_ptr<WebLigne> ligneModele = modele();
    if (!ligneModele)
        return texte;
    Recordset parModele;
    // The second pass takes the records without a line of their own and leaves out the model row
    // itself, whose numtable is -1.
    produits(parModele, QStringLiteral("numligne =-1 and numtable<>-1"));
    for (int n = 0; n < ApercuMaximum && !parModele.Eof(); ++n, parModele.MoveNext()) {
        const QString numero = parModele.Texte("NumTable");
        texte += ligneModele->Previsu(parModele.Entier("NumTable", -1), 0) + celluleLiens(ligneModele->NbObjetcontenu())
                 + modifier(numero) + classe + QLatin1Char('"') + adresse + numero
                 + QStringLiteral("&Action=1\">Supprimer</a></td></tr>");
    }
    return texte;
}
