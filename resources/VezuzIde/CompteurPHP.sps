<?php
// Hit counter <NUMCOMPTEUR>: each visit adds one to its row of the site's compteur table, and the
// count is shown as digit pictures, zeros in front up to <NBDIGITS> digits. When the database
// cannot be reached the page goes on without the counter.
// The fragment lies in a file of the pages folder or of a folder below it; the site's root is
// the first folder above it that holds include/class_db.php.
$ovxRacineCompteur = __DIR__;
for ($ovxNiveau = 0; $ovxNiveau < 4 && !is_file($ovxRacineCompteur . '/include/class_db.php'); $ovxNiveau++) {
    $ovxRacineCompteur = dirname($ovxRacineCompteur);
}
if (!function_exists('ovx_base') && is_file($ovxRacineCompteur . '/include/class_db.php')) {
    require_once $ovxRacineCompteur . '/include/class_db.php';
}
$ovxValeurCompteur = null;
try {
    if (!function_exists('ovx_base')) {
        throw new Exception('class_db.php');
    }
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
    // The pictures lie under the type's name in lower case, in the site's img folder, reached
    // from the folder of the page asked for: "img" from the home page at the root, "../img" from
    // the pages folder.
    $ovxPageCompteur = realpath(dirname($_SERVER['SCRIPT_FILENAME']));
    $ovxSiteCompteur = realpath($ovxRacineCompteur);
    $ovxProfondeur = 1;
    if ($ovxPageCompteur !== false && $ovxSiteCompteur !== false
        && strpos($ovxPageCompteur . '/', $ovxSiteCompteur . '/') === 0) {
        $ovxProfondeur = substr_count(substr($ovxPageCompteur, strlen($ovxSiteCompteur)), '/');
    }
    $ovxDossierCompteur = str_repeat('../', $ovxProfondeur) . 'img/compteur/'
        . rawurlencode(strtolower(<TYPECOMPTEUR>)) . '/';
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
