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
        // The account's name travels in the character set the login announces: UTF-8, as
        // config_db.php holds it. Values then travel in the pages' character set, Windows-1252,
        // which MariaDB and MySQL call latin1; the server converts them to and from the columns' own.
        $this->pdo = new PDO('mysql:host=' . $hote . $port . ';dbname=' . $base . ';charset=utf8mb4', $login,
                             $motDePasse, [PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
                                           PDO::ATTR_DEFAULT_FETCH_MODE => PDO::FETCH_ASSOC,
                                           PDO::ATTR_EMULATE_PREPARES => false]);
        $this->pdo->exec('SET NAMES latin1');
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

// Files sent by visitors through the site's forms, kept in the site's "fichiers" folder.

// What a file field takes when its designer named no kinds: pictures, documents and archives,
// which browsers show or download as they are, never as a page of the site.
const OVX_ENVOIS_ORDINAIRES = ['jpg', 'jpeg', 'gif', 'png', 'pdf', 'txt', 'rtf', 'doc', 'docx', 'xls', 'xlsx', 'ppt',
                               'pptx', 'odt', 'ods', 'odp', 'zip', '7z'];

const OVX_ENVOI_IMPOSSIBLE = "Le fichier envoy\xe9 n'a pas pu \xeatre enregistr\xe9 sur le site, veuillez recommencer plus tard.";

// Kinds that a web server runs or that a browser opens as a page of the site, with its
// scripts (XML kinds among them: a browser renders them as documents that run script): refused
// even when a designer lists them. The studio reads this pattern to warn the designer.
const OVX_EXTENSIONS_REFUSEES = '/^(php[0-9]*|pht|phtm|phtml|phps|phar|pgif|inc|s?html?|stm|xht|xhtm|xhtml|xml|xsd|xsl|xslt'
    . '|rss|atom|rdf|mml|kml|gpx|dtd|ent|wsdl|xbl|xul|svgz?|js|mjs|mht|mhtml|swf|hta|cgi|fcgi|pl|py|rb|sh|asp|aspx|asa'
    . '|asax|ascx|ashx|asmx|cer|jsp|jspx|exe|dll|bat|cmd|com|vbs|wsf|htaccess|htpasswd)$/i';

function ovx_extension_dangereuse($extension)
{
    return preg_match(OVX_EXTENSIONS_REFUSEES, (string)$extension) === 1;
}

// True when a field takes files of that extension: a picture field its four kinds of picture,
// another field the kinds its designer listed, or without a list the ordinary kinds.
function ovx_extension_permise($extension, array $extensions, $image)
{
    $extension = strtolower((string)$extension);
    if ($image) {
        $permises = ['jpg', 'jpeg', 'gif', 'png'];
    } else {
        $permises = $extensions ? array_map('strtolower', $extensions) : OVX_ENVOIS_ORDINAIRES;
    }
    return preg_match('/^[a-z0-9]{1,10}$/', $extension) === 1 && in_array($extension, $permises, true)
        && !ovx_extension_dangereuse($extension);
}

// A sent file's name cut into its base and extension, or null when it has none.
function ovx_parties_nom($envoye)
{
    $envoye = basename(str_replace('\\', '/', (string)$envoye));
    $point = strrpos($envoye, '.');
    if ($point === false || $point === 0 || $point === strlen($envoye) - 1) {
        return null;
    }
    return [substr($envoye, 0, $point), substr($envoye, $point + 1)];
}

// True when an entry of $_FILES came whole and is of a kind the field takes; a picture field
// takes only what reads as a picture.
function ovx_envoi_permis(array $fichier, array $extensions, $image)
{
    if (($fichier['error'] ?? null) !== UPLOAD_ERR_OK || !is_string($fichier['tmp_name'] ?? null)
        || !is_uploaded_file($fichier['tmp_name'])) {
        return false;
    }
    $parties = ovx_parties_nom($fichier['name'] ?? '');
    return $parties !== null && ovx_extension_permise($parties[1], $extensions, $image)
        && (!$image || @getimagesize($fichier['tmp_name']) !== false);
}

function ovx_dossier_fichiers()
{
    return __DIR__ . '/../fichiers';
}

// Moves an accepted upload into the fichiers folder under the name the pages link to: the first
// 8 characters of the sent name, "_" for any but an ASCII letter, digit or "-", a point and the
// extension, all in small letters; a name already taken gets a number. Null, and nothing left
// behind, when the folder takes no file.
function ovx_ranger_envoi(array $fichier)
{
    [$base, $extension] = ovx_parties_nom($fichier['name']);
    $base = strtolower(preg_replace('/[^A-Za-z0-9_-]/', '_', substr($base, 0, 8)));
    $extension = strtolower($extension);
    $dossier = ovx_dossier_fichiers();
    if (!is_dir($dossier)) {
        @mkdir($dossier, 0755, true);
    }
    for ($i = 0; $i < 1000; $i++) {
        $nom = ($i === 0 ? $base : $base . '_' . $i) . '.' . $extension;
        $chemin = $dossier . '/' . $nom;
        $reserve = @fopen($chemin, 'x');
        if ($reserve === false) {
            if (file_exists($chemin)) {
                continue;
            }
            // Not a name taken: the folder itself refuses.
            return null;
        }
        fclose($reserve);
        if (@move_uploaded_file($fichier['tmp_name'], $chemin)) {
            return $nom;
        }
        @unlink($chemin);
        return null;
    }
    return null;
}
