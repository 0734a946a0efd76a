<?php
// Members-only page: shown to a logged-in member whose group holds the right to this category.
if (session_status() !== PHP_SESSION_ACTIVE) {
    session_start();
}
$ovx_message = '';
$ovx_acces = false;
try {
    if (isset($_POST['ovx_login'], $_POST['ovx_motdepasse'])) {
        $ovx_membre = ovx_base()->ligne('SELECT numUtilisateur, CodeAcces FROM utilisateur WHERE Nomutilisateur = ?',
                                        [(string)$_POST['ovx_login']]);
        // The pages send their forms in Windows-1252; the studio hashed the password in UTF-8.
        $ovx_motdepasse = (string)$_POST['ovx_motdepasse'];
        $ovx_utf8 = function_exists('iconv') ? @iconv('Windows-1252', 'UTF-8', $ovx_motdepasse) : false;
        if ($ovx_utf8 !== false) {
            $ovx_motdepasse = $ovx_utf8;
        }
        if ($ovx_membre === null || !password_verify($ovx_motdepasse, $ovx_membre['CodeAcces'])) {
            $ovx_message = 'Identifiant ou mot de passe incorrect.';
        } elseif (!ovx_droit((int)$ovx_membre['numUtilisateur'], <NUMCATEGORIE>)) {
            $ovx_message = "Vous n'avez pas accès à cette rubrique.";
        } else {
            session_regenerate_id(true);
            $_SESSION['ovx_membre'] = (int)$ovx_membre['numUtilisateur'];
        }
    }
    $ovx_acces = isset($_SESSION['ovx_membre']) && ovx_droit((int)$_SESSION['ovx_membre'], <NUMCATEGORIE>);
} catch (Exception $e) {
    $ovx_message = 'Service momentanément indisponible.';
}
if ($ovx_acces) { ?>
<PAGES>
<?php } else { ?>
<ACCES>
<?php } ?>
