<?php
// Members-only page: shown to a logged-in member whose group holds the right to this category.
ovx_session();
$ovx_message = '';
$ovx_acces = false;
try {
    $ovx_message = ovx_identification(<NUMCATEGORIE>);
    $ovx_acces = isset($_SESSION['ovx_membre']) && ovx_droit((int)$_SESSION['ovx_membre'], <NUMCATEGORIE>);
} catch (Exception $e) {
    $ovx_message = OVX_INDISPONIBLE;
}
if ($ovx_acces) { ?>
<PAGES>
<form method="post" action="<ACTION>">
<input type="hidden" name="ovx_jeton" value="<?php echo ovx_html(ovx_jeton()); ?>">
<input type="submit" name="ovx_deconnexion" value="Se déconnecter">
</form>
<?php } else { ?>
<ACCES>
<?php } ?>
