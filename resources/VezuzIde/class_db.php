<?php
// Database access of the generated dynamic site: one PDO connection to MariaDB/MySQL. Values
// always travel as bound parameters, never inside the SQL text.
class OvxBase
{
    private $pdo;

    // $serveur is "host" or "host:port".
    public function __construct($serveur, $base, $login, $motDePasse)
    {
        $hote = $serveur;
        $port = '';
        if (preg_match('/^(.*):(\d+)$/', $serveur, $m)) {
            $hote = $m[1];
            $port = ';port=' . $m[2];
        }
        // Values travel in the pages' character set, Windows-1252, which MariaDB and MySQL call
        // latin1; the server converts them to and from the columns' own.
        $this->pdo = new PDO('mysql:host=' . $hote . $port . ';dbname=' . $base . ';charset=latin1', $login,
                             $motDePasse, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
                                           PDO::ATTR_DEFAULT_FETCH_MODE => PDO::FETCH_ASSOC,
                                           PDO::ATTR_EMULATE_PREPARES => false]);
    }

    // Every row of a query.
    public function lignes($sql, array $valeurs = [])
    {
        $requete = $this->pdo->prepare($sql);
        $requete->execute($valeurs);
        return $requete->fetchAll();
    }

    // The first row of a query, or null.
    public function ligne($sql, array $valeurs = [])
    {
        $requete = $this->pdo->prepare($sql);
        $requete->execute($valeurs);
        $ligne = $requete->fetch();
        return $ligne === false ? null : $ligne;
    }

    // Runs a statement; the number of rows it touched.
    public function executer($sql, array $valeurs = [])
    {
        $requete = $this->pdo->prepare($sql);
        $requete->execute($valeurs);
        return $requete->rowCount();
    }
}

// The site's connection, opened once a request with the account of config_db.php: the one
// file that holds it, next to this one and never sent as text.
function ovx_base()
{
    static $base = null;
    if ($base === null) {
        require __DIR__ . '/config_db.php';
        $base = new OvxBase($ovHost . ':' . $ovPort, $ovDbName, $ovLogin, $ovPasswd);
    }
    return $base;
}

// True when member $numUtilisateur's group holds the right to category $numCategorie; asked
// once a request for each pair, as a page includes many files that each check it.
function ovx_droit($numUtilisateur, $numCategorie)
{
    static $droits = [];
    $cle = (int)$numUtilisateur . ':' . (int)$numCategorie;
    if (!isset($droits[$cle])) {
        $droits[$cle] = ovx_base()->ligne('SELECT 1 AS droit FROM utilisateur u INNER JOIN groupecateg g '
                                          . 'ON g.numGroupe = u.numGroupe WHERE u.numUtilisateur = ? AND g.numCateg = ?',
                                          [(int)$numUtilisateur, (int)$numCategorie]) !== null;
    }
    return $droits[$cle];
}

// True when the visitor's session holds a member with the right to category $numCategorie. A
// visitor without a session cookie gets no session made for him.
function ovx_membre_autorise($numCategorie)
{
    if (session_status() !== PHP_SESSION_ACTIVE) {
        if (!isset($_COOKIE[session_name()]) || headers_sent()) {
            return false;
        }
        session_start();
    }
    if (!isset($_SESSION['ovx_membre'])) {
        return false;
    }
    try {
        return ovx_droit((int)$_SESSION['ovx_membre'], $numCategorie);
    } catch (Exception $e) {
        return false;
    }
}

// First statement of every file that holds a members-only category's content besides its
// frame: included by the frame once the member is let in, it lets the page go on; asked for
// directly by anyone else, it answers 403 with an empty body.
function ovx_garde($numCategorie)
{
    if (ovx_membre_autorise($numCategorie)) {
        return;
    }
    while (ob_get_level() > 0) {
        ob_end_clean();
    }
    http_response_code(403);
    exit;
}

// Text of the site's pages (Windows-1252) made safe in HTML.
function ovx_html($texte)
{
    return htmlspecialchars((string)$texte, ENT_QUOTES | ENT_SUBSTITUTE, 'Windows-1252');
}
