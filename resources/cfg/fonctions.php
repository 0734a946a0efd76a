<?php
// Shared by the set-up scripts that the studio sends into mysql/ for one publication: the check
// of the run's token, done as soon as this file is included, and the site's database. No
// failure prints any detail of the account or of the server, but the database server's refusal
// of the account that the options dialog's test typed (test_connexion.php).
ini_set('display_errors', '0');
header('Content-Type: text/plain; charset=utf-8');
header('Cache-Control: no-store');

// The first bytes of the files that a run of the studio sends beside the scripts: requested, such
// a file answers 404 and nothing else, PHP reading no further. Their data follows.
const OVX_ENTETE = "<?php http_response_code(404); __halt_compiler();\r\n";

// The path of the run's file `nom`, "<nom>_<run>.php", the run named by the query's envoi; ''
// when the query names none.
function ovx_fichier_envoi($nom)
{
    $envoi = isset($_GET['envoi']) && is_string($_GET['envoi']) ? $_GET['envoi'] : '';
    if (!preg_match('/^[0-9a-f]{32}$/D', $envoi)) {
        return '';
    }
    return __DIR__ . '/' . $nom . '_' . $envoi . '.php';
}

// The data of the run's file `nom` after its first bytes; false when it is missing or other.
function ovx_donnees($nom)
{
    $fichier = ovx_fichier_envoi($nom);
    $texte = $fichier !== '' && is_file($fichier) ? file_get_contents($fichier) : false;
    if ($texte === false || strncmp($texte, OVX_ENTETE, strlen(OVX_ENTETE)) !== 0) {
        return false;
    }
    return (string) substr($texte, strlen(OVX_ENTETE));
}

// Ends the request with an empty answer unless the query carries the token that the studio sent
// for this run (jeton_<run>.php), before anything else is read; the file goes when the run ends,
// and with it every answer. One left behind by a run cut off is refused after an hour.
function ovx_exiger_jeton()
{
    $attendu = '';
    $fichier = ovx_fichier_envoi('jeton');
    if ($fichier !== '' && is_file($fichier) && filemtime($fichier) > time() - 3600) {
        $lu = ovx_donnees('jeton');
        if ($lu !== false && preg_match('/^[0-9a-f]{64}$/D', $lu)) {
            $attendu = $lu;
        }
    }
    $recu = isset($_GET['jeton']) && is_string($_GET['jeton']) ? $_GET['jeton'] : '';
    if ($attendu === '' || !hash_equals($attendu, $recu)) {
        exit;
    }
}

// A PHP file the studio has just replaced, compiled afresh rather than taken from the opcode cache.
function ovx_relire($chemin)
{
    if (function_exists('opcache_invalidate')) {
        @opcache_invalidate($chemin, true);
    }
}

// The site's own connection, with the account of include/config_db.php.
function ovx_base_site()
{
    ovx_relire(__DIR__ . '/../include/class_db.php');
    ovx_relire(__DIR__ . '/../include/config_db.php');
    require_once __DIR__ . '/../include/class_db.php';
    return ovx_base();
}

// The PDO object under the site's connection, to run the set-up scripts' statements as they are
// written: their values are literals, which a prepared statement's placeholder scan would misread.
function ovx_pdo_site()
{
    $base = ovx_base_site();
    $pdo = (function () {
        return $this->pdo;
    })->call($base);
    return $pdo;
}

// The statements of an SQL script, cut at the semicolons outside quoted texts, "-- " comments
// left out. Quotes inside a text are doubled (the scripts run with NO_BACKSLASH_ESCAPES).
function ovx_instructions($texte)
{
    $instructions = [];
    $courante = '';
    $longueur = strlen($texte);
    $i = 0;
    while ($i < $longueur) {
        $saut = strcspn($texte, "';-", $i);
        $courante .= substr($texte, $i, $saut);
        $i += $saut;
        if ($i >= $longueur) {
            break;
        }
        $c = $texte[$i];
        if ($c === "'") {
            // A doubled quote closes the text and opens it again at once.
            $fin = strpos($texte, "'", $i + 1);
            $fin = $fin === false ? $longueur : $fin + 1;
            $courante .= substr($texte, $i, $fin - $i);
            $i = $fin;
        } elseif ($c === '-' && substr($texte, $i, 2) === '--'
                  && ($i + 2 >= $longueur || strpos(" \t\r\n", $texte[$i + 2]) !== false)) {
            $fin = strpos($texte, "\n", $i);
            $i = $fin === false ? $longueur : $fin + 1;
        } elseif ($c === ';') {
            if (trim($courante) !== '') {
                $instructions[] = trim($courante);
            }
            $courante = '';
            $i++;
        } else {
            $courante .= $c;
            $i++;
        }
    }
    if (trim($courante) !== '') {
        $instructions[] = trim($courante);
    }
    return $instructions;
}

ovx_exiger_jeton();
