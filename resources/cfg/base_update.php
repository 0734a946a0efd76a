<?php
// Runs one of the set-up scripts sent beside it for the run, named by the query's command: the
// tables' definitions (create_tables.sql), the studio's rows (data_update.sql, in Windows-1252,
// run whole or not at all) or the designed data tables with their records (tables_site.sql, whose
// texts escape backslashes). Each came as the run's <name>_<run>.php, which prints nothing when
// requested. Answers OK, or ERREUR and the statement that failed; any other command is answered
// with nothing.
require __DIR__ . '/fonctions.php';

$scripts = ['./create_tables.sql' => 'create_tables', './data_update.sql' => 'data_update',
            './tables_site.sql' => 'tables_site'];
$commande = isset($_GET['command']) && is_string($_GET['command']) ? $_GET['command'] : '';
if (!isset($scripts[$commande])) {
    exit;
}
$nom = substr($commande, 2);
// A large site's search index may take longer than a page is given.
@set_time_limit(0);
$texte = ovx_donnees($scripts[$commande]);
if ($texte === false) {
    echo 'ERREUR : ' . $nom . ' absent du serveur';
    exit;
}

try {
    $pdo = ovx_pdo_site();
} catch (Throwable $erreur) {
    echo 'ERREUR : connexion à la base impossible';
    exit;
}

$numero = 0;
try {
    $pdo->exec("SET NAMES latin1");
    if ($nom !== 'tables_site.sql') {
        $pdo->exec("SET SESSION sql_mode = TRIM(BOTH ',' FROM CONCAT(@@SESSION.sql_mode, ',NO_BACKSLASH_ESCAPES'))");
    }
    $donnees = $nom === 'data_update.sql';
    if ($donnees) {
        $pdo->beginTransaction();
    }
    foreach (ovx_instructions($texte) as $instruction) {
        $numero++;
        $pdo->exec($instruction);
    }
    if ($donnees) {
        $pdo->commit();
    }
    echo 'OK';
} catch (Throwable $erreur) {
    if ($pdo->inTransaction()) {
        $pdo->rollBack();
    }
    $code = $erreur instanceof PDOException && isset($erreur->errorInfo[1]) ? ' (erreur ' . (int) $erreur->errorInfo[1] . ')' : '';
    echo 'ERREUR : instruction ' . $numero . ' de ' . $nom . ' refusée par la base' . $code;
}
