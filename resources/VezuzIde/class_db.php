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
        // Where the server cannot rename over a file, the earlier account stands aside while the
        // new one takes the name: either is whole. A file just moved may still run from the
        // opcode cache, without the bytes it reads its values from: the next one is read then.
        $ovDbName = '';
        foreach (['/config_db.php', '/config_db.ovxancien.php'] as $config) {
            if ($ovDbName === '' && is_file(__DIR__ . $config)) {
                require __DIR__ . $config;
            }
        }
        $base = new OvxBase($ovHost . ':' . $ovPort, $ovDbName, $ovLogin, $ovPasswd);
    }
    return $base;
}

// A value of the request ($_GET, $_POST or $_COOKIE) as the pages read it: its text, or null
// when it was not sent as one. A name sent with brackets ("Indice[]=2") arrives as a list, which
// no page takes: the page answers as if the value were absent.
function ovx_recu(array $valeurs, $nom)
{
    $valeur = $valeurs[$nom] ?? null;
    return is_string($valeur) ? $valeur : null;
}

// The visitor's address as the site's limits count it: an IPv6 client by its /64 network, which
// one line or host holds whole and changes within at will; any other by its address (an IPv4
// address written as IPv6 as itself).
function ovx_adresse_visiteur()
{
    $adresse = (string)($_SERVER['REMOTE_ADDR'] ?? '');
    $octets = @inet_pton($adresse);
    if ($octets === false || strlen($octets) !== 16) {
        return $adresse;
    }
    if (substr($octets, 0, 12) === str_repeat("\0", 10) . "\xff\xff") {
        return inet_ntop(substr($octets, 12));
    }
    return inet_ntop(substr($octets, 0, 8) . str_repeat("\0", 8)) . '/64';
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
        if (ovx_recu($_COOKIE, session_name()) === null || !ovx_session()) {
            return false;
        }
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

// Headers of every page of the site: a browser takes a file for the kind the server names (a
// text named .gif is no picture), and no other site shows the pages inside a frame.
function ovx_entetes()
{
    if (headers_sent()) {
        return;
    }
    header('X-Content-Type-Options: nosniff');
    header('X-Frame-Options: SAMEORIGIN');
    header("Content-Security-Policy: frame-ancestors 'self'");
}

// Starts the visitor's session, as every page of the site does: its cookie is kept from the
// pages' scripts, not sent with another site's posts, and over HTTPS sent only over HTTPS.
// False when the headers are already gone.
function ovx_session()
{
    if (session_status() === PHP_SESSION_ACTIVE) {
        return true;
    }
    if (headers_sent()) {
        return false;
    }
    // A session id the site did not make itself is refused and replaced.
    ini_set('session.use_strict_mode', '1');
    $https = !empty($_SERVER['HTTPS']) && strtolower((string)$_SERVER['HTTPS']) !== 'off';
    session_set_cookie_params(array_merge(session_get_cookie_params(),
                                          ['httponly' => true, 'samesite' => 'Lax', 'secure' => $https]));
    return session_start();
}

// The session's token, sent back by every form that logs in or changes records: a post without
// it was not made from the site's own pages.
function ovx_jeton()
{
    if (empty($_SESSION['ovx_jeton'])) {
        $_SESSION['ovx_jeton'] = bin2hex(random_bytes(16));
    }
    return $_SESSION['ovx_jeton'];
}

function ovx_jeton_valide()
{
    return ($_SERVER['REQUEST_METHOD'] ?? '') === 'POST' && !empty($_SESSION['ovx_jeton'])
        && ovx_recu($_POST, 'ovx_jeton') !== null && hash_equals($_SESSION['ovx_jeton'], $_POST['ovx_jeton']);
}

const OVX_JETON_PERIME = "Demande expir\xe9e, veuillez recommencer.";

// A word for the visitor on the next page the site shows him (after a redirect, such as the
// one that follows a record's entry), said there once. It stays in his session.
function ovx_annoncer($texte)
{
    if (session_status() === PHP_SESSION_ACTIVE) {
        $_SESSION['ovx_annonce'] = (string)$texte;
    }
}

// The row that says the word waiting in the session, at the top of a page's content table, and
// the word forgotten; nothing when none waits.
function ovx_annonce()
{
    if (session_status() !== PHP_SESSION_ACTIVE || !isset($_SESSION['ovx_annonce'])) {
        return '';
    }
    $texte = (string)$_SESSION['ovx_annonce'];
    unset($_SESSION['ovx_annonce']);
    return '<tr><td><p class="annonce" role="status">' . ovx_html($texte) . '</p></td></tr>';
}

// Members' logins. The hashes' cost is the studio's (19 MiB, two passes): a burst of logins
// stays within a small host's memory.
const OVX_COUT_MOT_DE_PASSE = ['memory_cost' => 19456, 'time_cost' => 2, 'threads' => 1];
// Checked in place of a member's hash when no member bears the name: an unknown name costs as
// much as a known one, so the answer's time does not tell which names exist.
const OVX_EMPREINTE_FACTICE = '$argon2id$v=19$m=19456,t=2,p=1$UFdCbFMycmpoUlYzelB0Sw$'
    . 'S94GsPtgmaOejrm+2IjLq+PLZkRa/1EkRrGWs1aCZKk';
// After that many failures for one name, or from one address, logins wait OVX_ESSAIS_ATTENTE
// seconds from the last attempt counted.
const OVX_ESSAIS_COMPTE = 5;
const OVX_ESSAIS_ADRESSE = 20;
const OVX_ESSAIS_ATTENTE = 300;
const OVX_TROP_ESSAIS = "Trop d'essais : r\xe9essayez dans quelques minutes.";
const OVX_IDENTIFICATION_REFUSEE = 'Identifiant ou mot de passe incorrect.';

// The member's number and hash for a name: no number and the stand-in hash when no member
// bears it (or his hash is unreadable), so that a hash is checked all the same.
function ovx_empreinte_membre($nom)
{
    $membre = ovx_base()->ligne('SELECT numUtilisateur, CodeAcces FROM utilisateur WHERE Nomutilisateur = ?',
                                [(string)$nom]);
    if ($membre === null || password_get_info((string)$membre['CodeAcces'])['algo'] === null) {
        return [null, OVX_EMPREINTE_FACTICE];
    }
    return [(int)$membre['numUtilisateur'], (string)$membre['CodeAcces']];
}

// The name as the members' lookup compares it: its weight in the collation of
// utilisateur.Nomutilisateur, which folds case, accents and trailing spaces. Every spelling that
// finds the same member, or the same absent one, gives the same text.
function ovx_nom_replie($nom)
{
    static $collation = null;
    if ($collation === null) {
        $ligne = ovx_base()->ligne('SELECT COLLATION_NAME AS c FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = '
                                   . "DATABASE() AND TABLE_NAME = 'utilisateur' AND COLUMN_NAME = 'Nomutilisateur'");
        $collation = $ligne !== null && preg_match('/^[A-Za-z0-9_]+$/', (string)$ligne['c']) === 1 ? $ligne['c'] : '';
    }
    // The comparison ignores trailing blanks but in NO PAD collations; the weight would keep them.
    if (stripos($collation, '_nopad_') === false) {
        $nom = rtrim((string)$nom, ' ');
    }
    if ($collation === '') {
        return strtolower((string)$nom);
    }
    $ligne = ovx_base()->ligne('SELECT HEX(WEIGHT_STRING(CONVERT(? USING utf8mb4) COLLATE ' . $collation . ')) AS p',
                               [(string)$nom]);
    return (string)$ligne['p'];
}

// The keys under which failures are counted, with their limits: the member the name finds (the
// name as the lookup folds it when it finds none), the address.
function ovx_essais_cles($numero, $nom)
{
    $compte = $numero !== null ? 'membre:' . (int)$numero : 'nom:' . ovx_nom_replie($nom);
    return [[hash('sha256', 'compte:' . $compte), OVX_ESSAIS_COMPTE],
            [hash('sha256', 'adresse:' . ovx_adresse_visiteur()), OVX_ESSAIS_ADRESSE]];
}

// Runs $faire(ovx_base()) holding the site's lock on the login counts, so that the requests the
// server runs at once read and write them one after the other. The lock is the database
// server's, named after the site's database; it goes with the request's connection.
function ovx_essais_verrou(callable $faire)
{
    $base = ovx_base();
    $nom = 'ovx_essais_' . sha1((string)$base->ligne('SELECT DATABASE() AS b')['b']);
    if ((int)$base->ligne('SELECT GET_LOCK(?, 30) AS v', [$nom])['v'] !== 1) {
        throw new Exception('ovx_essais');
    }
    try {
        return $faire($base);
    } finally {
        $base->ligne('SELECT RELEASE_LOCK(?) AS v', [$nom]);
    }
}

// Counts an attempt under each key before its password is checked, so that no attempt sent
// together with others is checked beyond the limits: false, and nothing counted, when a key has
// reached its limit within the wait. A count begins again once the last attempt counted is
// older than the wait.
function ovx_essai_compte(array $cles)
{
    return ovx_essais_verrou(function (OvxBase $base) use ($cles) {
        $maintenant = time();
        $base->executer('DELETE FROM ovx_essais WHERE Dernier < ?', [$maintenant - 86400]);
        $lignes = [];
        foreach ($cles as [$cle, $limite]) {
            $ligne = $base->ligne('SELECT Echecs, Dernier FROM ovx_essais WHERE Cle = ?', [$cle]);
            $echecs = $ligne === null || $maintenant - (int)$ligne['Dernier'] >= OVX_ESSAIS_ATTENTE ? 0 : (int)$ligne['Echecs'];
            if ($echecs >= $limite) {
                return false;
            }
            $lignes[] = [$cle, $echecs + 1, $ligne !== null];
        }
        foreach ($lignes as [$cle, $echecs, $existe]) {
            $base->executer($existe ? 'UPDATE ovx_essais SET Echecs = ?, Dernier = ? WHERE Cle = ?'
                                    : 'INSERT INTO ovx_essais (Echecs, Dernier, Cle) VALUES (?, ?, ?)',
                            [$echecs, $maintenant, $cle]);
        }
        return true;
    });
}

// A login let in was no failure: the member's count is cleared, the address's attempt given back.
function ovx_essai_reussi(array $cles)
{
    ovx_essais_verrou(function (OvxBase $base) use ($cles) {
        $base->executer('DELETE FROM ovx_essais WHERE Cle = ?', [$cles[0][0]]);
        $base->executer('UPDATE ovx_essais SET Echecs = Echecs - 1 WHERE Cle = ? AND Echecs > 0', [$cles[1][0]]);
    });
}

// Logs the visitor in as member $nom, to category $numCategorie when one is given (else as any
// member, whose group's rights the page then reads): '' when he is let in, else the message to
// show him.
function ovx_connexion($nom, $motDePasse, $numCategorie = null)
{
    if (!ovx_jeton_valide()) {
        return OVX_JETON_PERIME;
    }
    [$numero, $empreinte] = ovx_empreinte_membre($nom);
    $cles = ovx_essais_cles($numero, $nom);
    if (!ovx_essai_compte($cles)) {
        return OVX_TROP_ESSAIS;
    }
    // The pages send their forms in Windows-1252; the studio hashed the password in UTF-8.
    $utf8 = function_exists('iconv') ? @iconv('Windows-1252', 'UTF-8', (string)$motDePasse) : false;
    $motDePasse = $utf8 !== false ? $utf8 : (string)$motDePasse;
    if (!password_verify($motDePasse, $empreinte) || $numero === null) {
        return OVX_IDENTIFICATION_REFUSEE;
    }
    ovx_essai_reussi($cles);
    if (defined('PASSWORD_ARGON2ID') && password_needs_rehash($empreinte, PASSWORD_ARGON2ID, OVX_COUT_MOT_DE_PASSE)) {
        ovx_base()->executer('UPDATE utilisateur SET CodeAcces = ? WHERE numUtilisateur = ?',
                             [password_hash($motDePasse, PASSWORD_ARGON2ID, OVX_COUT_MOT_DE_PASSE), $numero]);
    }
    if ($numCategorie !== null && !ovx_droit($numero, $numCategorie)) {
        return "Vous n'avez pas acc\xe8s \xe0 cette rubrique.";
    }
    session_regenerate_id(true);
    $_SESSION['ovx_membre'] = $numero;
    return '';
}

// Ends the member's session on his own post from the site's pages: the session is emptied
// and its id replaced, so that its former cookie opens nothing. '' when done, else the message
// to show him.
function ovx_deconnexion()
{
    if (!ovx_jeton_valide()) {
        return OVX_JETON_PERIME;
    }
    $_SESSION = [];
    session_regenerate_id(true);
    return '';
}

// The login or logout posted from the site's pages, handled once a request however many parts of
// the page ask (a members' page may hold an input form that offers the login too): the message
// to show, '' when none. $numCategorie as for ovx_connexion.
function ovx_identification($numCategorie = null)
{
    static $message = null;
    if ($message === null) {
        $message = '';
        try {
            $login = ovx_recu($_POST, 'ovx_login');
            $motDePasse = ovx_recu($_POST, 'ovx_motdepasse');
            if (ovx_recu($_POST, 'ovx_deconnexion') !== null) {
                $message = ovx_deconnexion();
            } elseif ($login !== null && $motDePasse !== null) {
                $message = ovx_connexion($login, $motDePasse, $numCategorie);
            }
        } catch (Exception $e) {
            $message = OVX_INDISPONIBLE;
        }
    }
    return $message;
}

const OVX_INDISPONIBLE = "Service momentan\xe9ment indisponible.";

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

// What a visitor is told of a file that did not arrive whole, on every page that takes one: %s
// stands for ' pour "<the field's label>"' when the page knows the field, for nothing otherwise.
const OVX_ENVOI_TROP_GRAND = "Le fichier envoy\xe9%s est trop volumineux\xa0: la taille maximale accept\xe9e est de %s.";
const OVX_ENVOI_TROP_GRAND_SANS_LIMITE = "Le fichier envoy\xe9%s est trop volumineux.";
const OVX_ENVOI_INTERROMPU = "Le fichier envoy\xe9%s n'est pas arriv\xe9 en entier, veuillez recommencer.";

// A size as php.ini writes it ("8M", "512K", "1G" or bytes), in bytes.
function ovx_octets_ini($valeur)
{
    $valeur = trim((string)$valeur);
    $multiple = ['K' => 1024, 'M' => 1048576, 'G' => 1073741824][strtoupper(substr($valeur, -1))] ?? 1;
    return (int)((float)$valeur * $multiple);
}

// The largest file a visitor may send: the smaller of the server's limits on an uploaded file
// and on a whole post (0 when the server sets neither).
function ovx_taille_permise()
{
    $limites = array_filter([ovx_octets_ini(ini_get('upload_max_filesize')), ovx_octets_ini(ini_get('post_max_size'))]);
    return $limites ? min($limites) : 0;
}

// "8 Mo", "512 Ko", "1,5 Go", figure and unit held on one line.
function ovx_taille_lisible($octets)
{
    foreach ([[1073741824, 'Go'], [1048576, 'Mo'], [1024, 'Ko']] as [$unite, $nom]) {
        if ($octets >= $unite) {
            return str_replace('.', ',', (string)round($octets / $unite, 1)) . "\xa0" . $nom;
        }
    }
    return $octets . "\xa0octets";
}

// The field in the messages above (' pour "Photo"'), or nothing when the page does not know it.
function ovx_pour_champ($libelle)
{
    return $libelle === null || $libelle === '' ? '' : ' pour "' . $libelle . '"';
}

// The words for a file too large for the server, with the server's limit, or the form's own
// ($limiteFormulaire bytes) when it is smaller; $libelle names the field it was sent for, when
// the page knows it.
function ovx_message_trop_grand($libelle = null, $limiteFormulaire = 0)
{
    $permise = ovx_taille_permise();
    if ($limiteFormulaire > 0 && ($permise === 0 || $limiteFormulaire < $permise)) {
        $permise = (int)$limiteFormulaire;
    }
    return $permise > 0 ? sprintf(OVX_ENVOI_TROP_GRAND, ovx_pour_champ($libelle), ovx_taille_lisible($permise))
                        : sprintf(OVX_ENVOI_TROP_GRAND_SANS_LIMITE, ovx_pour_champ($libelle));
}

// True when the request is a post beyond the server's limit on a whole post: PHP hands the page
// neither its fields nor its files (the session's token with them), so that the page says so
// rather than that nothing was sent or that the request expired.
function ovx_post_trop_grand()
{
    $limite = ovx_octets_ini(ini_get('post_max_size'));
    return ($_SERVER['REQUEST_METHOD'] ?? '') === 'POST' && !$_POST && !$_FILES && $limite > 0
        && (int)($_SERVER['CONTENT_LENGTH'] ?? 0) > $limite;
}

// True when an entry of $_FILES holds a file beyond the server's limit on a file, or beyond the
// form's own.
function ovx_envoi_trop_grand($fichier)
{
    $erreur = is_array($fichier) ? ($fichier['error'] ?? null) : null;
    return $erreur === UPLOAD_ERR_INI_SIZE || $erreur === UPLOAD_ERR_FORM_SIZE;
}

// The words for an entry of $_FILES whose file did not arrive whole: too large, cut off on the
// way, or not kept by the server; null when it came whole or when no file was sent.
function ovx_envoi_incomplet($fichier, $libelle = null)
{
    $erreur = is_array($fichier) ? ($fichier['error'] ?? null) : null;
    if ($erreur === UPLOAD_ERR_FORM_SIZE) {
        // The limit the form posted before its file, as PHP read it.
        return ovx_message_trop_grand($libelle, (int)ovx_recu($_POST, 'MAX_FILE_SIZE'));
    }
    if ($erreur === UPLOAD_ERR_INI_SIZE) {
        return ovx_message_trop_grand($libelle);
    }
    if ($erreur === UPLOAD_ERR_PARTIAL) {
        return sprintf(OVX_ENVOI_INTERROMPU, ovx_pour_champ($libelle));
    }
    if (in_array($erreur, [UPLOAD_ERR_NO_TMP_DIR, UPLOAD_ERR_CANT_WRITE, UPLOAD_ERR_EXTENSION], true)) {
        return OVX_ENVOI_IMPOSSIBLE;
    }
    return null;
}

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
// 8 characters of the sent name, "_" for any but an ASCII letter, digit or "-", then "_" and 16
// random hexadecimal digits, a point and the extension, all in small letters. The studio never
// sends a file of a name of that form, so that neither side ever takes the other's file, whatever
// the timing; the file is made with 'x', so that no upload takes another's. Null, and nothing left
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
    for ($i = 0; $i < 8; $i++) {
        $nom = $base . '_' . bin2hex(random_bytes(8)) . '.' . $extension;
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

// Every page and script of the site includes this file first.
ovx_entetes();
