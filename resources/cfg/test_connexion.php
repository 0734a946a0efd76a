<?php
// Tells the studio whether the site's database answers: prints ORVANE_CONNEXION_OK when it does,
// ORVANE_CONNEXION_ECHEC otherwise. The account is the site's (include/config_db.php), or, for
// the options dialog's test, the one of the run's config_<run>.php sent beside this file for that
// test alone.
// Only the options dialog's test, which typed the account and holds the run's token, reads why the
// database server refused it: its number and message follow on the next line. The site's own
// account fails without a word. A host that cannot be resolved comes as the client error 2005,
// as the MySQL client library numbers it; mysqlnd tells it as a failed connection (2002), which
// would not say whether the host or the port is wrong.
require __DIR__ . '/fonctions.php';

$ok = false;
$raison = '';
try {
    $config = ovx_fichier_envoi('config');
    if ($config !== '' && is_file($config)) {
        ovx_relire($config);
        require $config;
        mysqli_report(MYSQLI_REPORT_OFF);
        $lien = mysqli_init();
        // The account's name travels in UTF-8, as the config file holds it.
        if ($lien !== false && mysqli_options($lien, MYSQLI_SET_CHARSET_NAME, 'utf8mb4')
            && @mysqli_real_connect($lien, (string) $ovHost, (string) $ovLogin, (string) $ovPasswd,
                                    (string) $ovDbName, (int) $ovPort)) {
            $requete = mysqli_prepare($lien, 'SELECT ?');
            if ($requete !== false) {
                $valeur = 1;
                mysqli_stmt_bind_param($requete, 'i', $valeur);
                $ok = mysqli_stmt_execute($requete);
                mysqli_stmt_close($requete);
            }
            mysqli_close($lien);
        } elseif ($lien !== false) {
            $numero = mysqli_connect_errno();
            $hote = (string) $ovHost;
            if (in_array($numero, [2002, 2003], true) && $hote !== '' && filter_var($hote, FILTER_VALIDATE_IP) === false
                && gethostbynamel($hote) === false) {
                $numero = 2005;
            }
            $raison = $numero . ' : ' . mysqli_connect_error();
        }
    } else {
        $ok = ovx_base_site()->ligne('SELECT ? AS un', [1]) !== null;
    }
} catch (Throwable $erreur) {
    $ok = false;
}
echo $ok ? 'ORVANE_CONNEXION_OK' : 'ORVANE_CONNEXION_ECHEC' . ($raison !== '' ? "\n" . $raison : '');
