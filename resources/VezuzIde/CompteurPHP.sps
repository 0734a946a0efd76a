<?php
// Hit counter <NUMCOMPTEUR>: each visit adds one to its row of the site's compteur table, and the
// count is shown as digit pictures, zeros in front up to <NBDIGITS> digits. When the database
// cannot be reached the page goes on without the counter.
require_once __DIR__ . '/../include/class_db.php';
$ovxValeurCompteur = null;
try {
    ovx_base()->executer('INSERT INTO compteur (Numcompteur, ValCompteur) VALUES (?, 1) '
                         . 'ON DUPLICATE KEY UPDATE ValCompteur = ValCompteur + 1', [<NUMCOMPTEUR>]);
    $ovxLigneCompteur = ovx_base()->ligne('SELECT ValCompteur FROM compteur WHERE Numcompteur = ?', [<NUMCOMPTEUR>]);
    if ($ovxLigneCompteur !== null) {
        $ovxValeurCompteur = (int)$ovxLigneCompteur['ValCompteur'];
    }
} catch (Throwable $e) {
    $ovxValeurCompteur = null;
}
if ($ovxValeurCompteur !== null) {
    // The pictures lie under the type's name in lower case, in the site's img folder: "../img"
    // from the pages folder, "img" when the page asked for is the home page at the site's root.
    $ovxRacineCompteur = realpath(dirname($_SERVER['SCRIPT_FILENAME'])) === realpath(__DIR__ . '/..') ? '' : '../';
    $ovxDossierCompteur = $ovxRacineCompteur . 'img/compteur/' . rawurlencode(strtolower(<TYPECOMPTEUR>)) . '/';
    $ovxChiffresCompteur = str_pad((string)$ovxValeurCompteur, <NBDIGITS>, '0', STR_PAD_LEFT);
?>
<table border="0" bgcolor="<COULEURCADRE>" cellpadding="<LARGEURCADRE>" cellspacing="0"><tr><td><table border="0" bgcolor="<COULEURMARGE>" cellpadding="<LARGEURMARGE>" cellspacing="0"><tr><td><table border="0" bgcolor="<COULEURCASE>" cellpadding="0" cellspacing="<ESPACEMENTCASE>"><tr><?php
    foreach (str_split($ovxChiffresCompteur) as $ovxChiffre) {
        echo '<td><img src="' . ovx_html($ovxDossierCompteur . $ovxChiffre . '.gif') . '" alt="' . $ovxChiffre . '"></td>';
    }
?></tr></table></td></tr></table></td></tr></table>
<?php
}
?>
