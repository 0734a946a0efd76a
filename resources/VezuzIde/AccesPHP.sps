<?php
// Members-only page: shown to a logged-in member whose group holds the right to this category.
ovx_session();
$ovx_message = '';
$ovx_acces = false;
try {
    if (isset($_POST['ovx_deconnexion'])) {
        $ovx_message = ovx_deconnexion();
    } elseif (is_string($_POST['ovx_login'] ?? null) && is_string($_POST['ovx_motdepasse'] ?? null)) {
        $ovx_message = ovx_connexion($_POST['ovx_login'], $_POST['ovx_motdepasse'], <NUMCATEGORIE>);
    }
    $ovx_acces = isset($_SESSION['ovx_membre']) && ovx_droit((int)$_SESSION['ovx_membre'], <NUMCATEGORIE>);
} catch (Exception $e) {
    $ovx_message = 'Service momentanément indisponible.';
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
