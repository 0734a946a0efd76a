<?php
// Search results of a data-table object: the records of the chosen table that hold each filled
// field's text, a page at a time.
// The page is the body of the site's frame, which has started the session and sent the
// headers; alone, it starts them itself.
require_once __DIR__ . '/../include/class_db.php';
ovx_session();
if (!headers_sent())
    header('Content-Type: text/html; charset=windows-1252');
<FONCTIONSTABLES>
$tablesObjet = [<TABLESOBJET>];
$TypeProduits = ovx_requete('<selectNAME>');
$NomType = $TypeProduits;
$numtable = null;
$boolfirst = true;
$wherestr = '';
$wherevaleurs = [];
$erreurs = [];
switch ($TypeProduits) {
<CASEIMMO>
}
$NbLignes = <NBLIGNEPAGES>;
$Indice = ovx_entier(ovx_requete('Indice')) ?? 1;
$resultats = [];
$pages = 1;
if (!$erreurs && $numtable !== null && in_array($numtable, $tablesObjet, true)) {
    $condition = " WHERE num <> -1 AND (EtatProduit IS NULL OR EtatProduit <> 'Supprimer')"
        . ($wherestr !== '' ? ' AND (' . $wherestr . ')' : '');
    $total = (int)ovx_base()->ligne('SELECT count(*) AS total FROM ' . ovx_table($numtable) . $condition, $wherevaleurs)['total'];
    $pages = max(1, (int)ceil($total / $NbLignes));
    $Indice = min(max(1, $Indice), $pages);
    $resultats = ovx_base()->lignes('SELECT *, NumLigne AS Numligne FROM ' . ovx_table($numtable) . $condition
                                    . ' ORDER BY num LIMIT ' . (int)$NbLignes . ' OFFSET ' . (($Indice - 1) * (int)$NbLignes),
                                    $wherevaleurs);
}
?>
<STYLEPAGE>
<?php if ($erreurs) { ovx_erreurs($erreurs); } elseif (!$resultats) { ?>
<p>Aucun enregistrement ne correspond à votre recherche.</p>
<?php } ?>
<?php if ($resultats) { ?>
<table class="resultats" border="0" cellpadding="0" cellspacing="0" width="100%">
<?php foreach ($resultats as $rs_rech) { ?>
<tbody class="resultat" id="resultat<?php echo (int)$rs_rech['num']; ?>">
<RESULTIMMOASP>
</tbody>
<?php } ?>
</table>
<?php } ?>
<?php if ($pages > 1) { ?>
<p class="pages">
<?php for ($i = 1; $i <= $pages; $i++) {
    if ($i === $Indice) {
        echo '<b>' . $i . '</b> ';
    } else {
        $adresse = '<FICHCOURANT>?' . http_build_query(ovx_criteres(['Indice' => $i]));
        echo '<a class="<STYLELIENLPAGES>" href="' . ovx_html($adresse) . '">' . $i . '</a> ';
    }
} ?>
</p>
<?php } ?>
