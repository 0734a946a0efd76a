<?php
// Storing of a record entered in a data-table object's input form, then the page that follows.
// The page is the body of the site's frame, which has started the session and sent the
// headers; alone, it starts them itself.
require_once __DIR__ . '/../include/class_db.php';
ovx_session();
if (!headers_sent())
    header('Content-Type: text/html; charset=windows-1252');
<FONCTIONSTABLES>
$tablesObjet = [<TABLESOBJET>];
$TypeProduits = ovx_requete('<selectNAME>');
$numtable = null;
$boolfirst = true;
$debstr = '';
$finstr = '';
$valeurs = [];
$erreurs = [];
$refus = '';
// The table and the right first: nothing is read nor saved for a refused visitor. A post beyond
// the server's limit comes without its fields nor its files: the visitor is told it was too large.
$demandee = preg_match('/^Table([0-9]{1,9})$/', $TypeProduits, $m) === 1 ? (int)$m[1] : null;
if (ovx_post_trop_grand()) {
    $refus = ovx_message_trop_grand();
} elseif ($_SERVER['REQUEST_METHOD'] !== 'POST' || $demandee === null || !in_array($demandee, $tablesObjet, true)) {
    $refus = "Aucun enregistrement n'a été envoyé.";
} elseif (!ovx_jeton_valide()) {
    $refus = OVX_JETON_PERIME;
} elseif (ovx_droit_table($demandee, 0) !== '1') {
    $refus = "Vous n'avez pas le droit d'ajouter un enregistrement dans cette table.";
}
if ($refus === '') {
    switch ($TypeProduits) {
<CASEIMMO>
    }
    if (!$erreurs && $numtable !== null) {
        // The record belongs to the member who entered it.
        $visiteur = ovx_visiteur();
        $debstr .= ($boolfirst ? '' : ',') . '`numUtilisateur`';
        $finstr .= ($boolfirst ? '' : ',') . '?';
        $valeurs[] = $visiteur === null ? -1 : $visiteur['membre'];
        ovx_base()->executer('INSERT INTO ' . ovx_table($numtable) . ' (' . $debstr . ') VALUES (' . $finstr . ')', $valeurs);
        ovx_annoncer("L'enregistrement a été ajouté.");
        header('Location: <REDIRPAGES>.php', true, 303);
        exit;
    }
}
?>
<STYLEPAGE>
<?php if ($refus !== '') { ?>
<p class="refus"><?php echo ovx_html($refus); ?></p>
<?php } else { ovx_erreurs($erreurs); } ?>
<p><a href="javascript:history.back()">Retour</a></p>
