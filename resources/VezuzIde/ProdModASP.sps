<?php
// Modification page of a data-table object, opened in a pop-up by the list's links: the form
// of one record, its update, or its deletion after a confirmation. It offers only what the
// list offers: a record of the object's tables, not deleted, within the visitor's rights.
require_once __DIR__ . '/../include/class_db.php';
ovx_session();
header('Content-Type: text/html; charset=windows-1252');
<FONCTIONSTABLES>
$tablesObjet = [<TABLESOBJET>];
$boolUpload = '<UPLOAD>' !== '';
$poste = $_SERVER['REQUEST_METHOD'] === 'POST';
$NumProdCourant = $poste ? (string)ovx_recu($_POST, 'NumProdcourant') : '';
$NumProd = ovx_entier(ovx_recu($_GET, 'NumProd'));
$Action = ovx_entier(ovx_recu($_GET, 'Action') ?? '0') ?? 0;
$NumTable = ovx_entier(ovx_recu($_GET, 'NumTable') ?? ovx_recu($_GET, 'Numtable'));
$nomType = '[Table' . (int)$NumTable . ']';
$NumTableSel = '';
$numprodprec = null;
$debstr = '';
$valeurs = [];
$erreurs = [];
$numtablesel = null;
$refus = '';
$supprime = false;
// A post beyond the server's limit comes without its fields nor its files.
if (ovx_post_trop_grand()) {
    $refus = ovx_message_trop_grand();
} elseif ($Action === 1) {
    $offert = in_array($NumTable, $tablesObjet, true) ? ovx_enregistrement_offert($NumTable, $NumProd, 2) : null;
    if ($offert === null) {
        $refus = 'Cet enregistrement ne peut pas être supprimé.';
    } elseif ($poste) {
        if (!ovx_jeton_valide()) {
            $refus = 'Demande expirée, veuillez recommencer.';
        } else {
            ovx_base()->executer('UPDATE ' . ovx_table($NumTable) . " SET `EtatProduit` = 'Supprimer' WHERE num = ?", [$NumProd]);
            $supprime = true;
        }
    }
} elseif ($NumProdCourant === '') {
    if (!in_array($NumTable, $tablesObjet, true) || ovx_enregistrement_offert($NumTable, $NumProd, 1) === null) {
        $refus = 'Cet enregistrement ne peut pas être modifié.';
    }
} else {
    $NumProdCourant = ovx_entier($NumProdCourant);
    $choisie = ovx_entier(ovx_requete('NumTableSel'));
    $NumTableSel = '[Table' . (int)$choisie . ']';
    $numprodprec = ovx_entier(ovx_requete('NumProdprec')) ?? $NumProdCourant;
    if ($NumProdCourant === null || !in_array($choisie, $tablesObjet, true)
        || ovx_enregistrement_offert($choisie, $NumProdCourant, 1) === null) {
        $refus = 'Cet enregistrement ne peut pas être modifié.';
    } elseif (!ovx_jeton_valide()) {
        $refus = 'Demande expirée, veuillez recommencer.';
    }
}
?>
<!DOCTYPE html>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">
<title>Modification</title>
<link href="styletxt.css" rel="stylesheet" type="text/css">
<STYLEPAGE><script type="text/javascript">
// The designer's masks: "#" a digit, "?" a letter, "!" a letter or a digit, "*" anything.
function CheckChamp(valeur, masque) {
  if (valeur.length != masque.length) return false;
  for (var i = 0; i < masque.length; i++) {
    var c = valeur.charAt(i), m = masque.charAt(i);
    var lettre = /^[A-Za-z\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u00FF]$/.test(c), chiffre = /^[0-9]$/.test(c);
    if (m == '#') { if (!chiffre) return false; }
    else if (m == '?') { if (!lettre) return false; }
    else if (m == '!') { if (!lettre && !chiffre) return false; }
    else if (m != '*' && c != m) return false;
  }
  return true;
}
function ValidForm<NUMFORM>(form) {
  switch ('Table' + form.elements['NumTableSel'].value) {
<CASEVERIFFORM>
  }
  return true;
}
</script>
</head>
<body>
<?php if ($refus !== '') { ?>
<p class="refus"><?php echo ovx_html($refus); ?></p>
<?php } elseif ($supprime) { ?>
<SCRIPT LANGUAGE=JAVASCRIPT>
self.opener.location.href="<REDIRPAGES>.php";
window.close();
</script>
<?php } elseif ($Action === 1) { ?>
<form action="ProdMod<NUMFORM>.php?Action=1&amp;NumTable=<?php echo (int)$NumTable; ?>&amp;NumProd=<?php echo (int)$NumProd; ?>" method="post">
<input name="ovx_jeton" type="hidden" value="<?php echo ovx_html(ovx_jeton()); ?>">
<p>Voulez-vous vraiment supprimer cet enregistrement ?</p>
<input type="submit" value="Supprimer"> <input type="button" value="Annuler" onclick="window.close()">
</form>
<?php } else { ?>
<CASEIMMO>
<?php } ?>
</body>
</html>
