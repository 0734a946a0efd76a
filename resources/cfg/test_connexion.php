<?php
// Tells the studio whether the MySQL account of config.php opens its database: prints
// ORVANE_CONNEXION_OK when it does, ORVANE_CONNEXION_ECHEC otherwise. No detail of a failure
// (host, account, server message) leaves the server.
header('Content-Type: text/plain; charset=utf-8');
header('Cache-Control: no-store');

$ok = false;
try {
    require __DIR__ . '/config.php';
    mysqli_report(MYSQLI_REPORT_OFF);
    $lien = mysqli_init();
    if ($lien !== false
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
    }
} catch (Throwable $erreur) {
    $ok = false;
}
echo $ok ? 'ORVANE_CONNEXION_OK' : 'ORVANE_CONNEXION_ECHEC';
