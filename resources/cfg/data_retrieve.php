<?php
// The site's counters as the visitors left them, for the studio to read back before it updates
// the tables: "number=value;" for each counter, or ERROR when they cannot be read.
require __DIR__ . '/fonctions.php';

try {
    $reponse = '';
    foreach (ovx_base_site()->lignes('SELECT Numcompteur, ValCompteur FROM compteur ORDER BY Numcompteur') as $ligne) {
        $reponse .= (int) $ligne['Numcompteur'] . '=' . (int) $ligne['ValCompteur'] . ';';
    }
    echo $reponse;
} catch (Throwable $erreur) {
    echo 'ERROR';
}
