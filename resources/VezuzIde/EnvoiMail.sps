<?php
// Sends the message of one e-mail form of the site: envoimail.php?formulaire=<number>, posted
// by the form as multipart/form-data. Recipient, subject and priority are those written with the
// site in formulaire_<number>.php: the posted hidden fields are never used, so the script mails
// no one but the form's own recipient. The pages and the written files are in Windows-1252; the
// message goes out in UTF-8.
// A request that could change a header (a carriage return or line feed in a header value), a
// stored recipient that is no address, or an unknown form is answered 400 and nothing is sent;
// so is a post whose required fields or visitor's address the form's page would refuse, with
// the page's own message. The message goes out from the site's address (else the recipient's),
// with the visitor's address to reply to.
// A post goes only with the session's token, which the form asks of envoimail.php?jeton=1 as it
// is sent (its page may be a plain file), only within the address's allowance, and with an
// attached file only of the kinds the site takes from visitors. A file that did not arrive whole
// (beyond the server's limits: 413, cut off on the way: 400) is said in the words of every page
// of the site that takes one (class_db.php).

require __DIR__ . '/class_db.php';

// Messages an address may send within OVX_ENVOIS_PERIODE seconds.
const OVX_ENVOIS_LIMITE = 5;
const OVX_ENVOIS_PERIODE = 3600;
const OVX_TROP_ENVOIS = "Trop de messages envoy\xe9s : r\xe9essayez plus tard.";
const OVX_PIECE_REFUSEE = "Ce type de fichier ne peut pas \xeatre joint au message.";
const OVX_ENVOI_ECHOUE = "Le message n'a pas pu \xeatre envoy\xe9.";
const OVX_ENVOI_REUSSI = "Votre message a \xe9t\xe9 envoy\xe9.";
const OVX_REQUETE_REFUSEE = "Requ\xeate refus\xe9e.";

// The answer: status and text (Windows-1252), and nothing more is done. The form's own script
// sends the message from its page and shows the bare text there, in the site's frame, where the
// visitor keeps what he typed; a post made without it gets a page of its own.
function ovx_reponse($statut, $texte)
{
    http_response_code($statut);
    header('Cache-Control: no-store');
    if (($_SERVER['HTTP_X_REQUESTED_WITH'] ?? '') === 'XMLHttpRequest') {
        header('Content-Type: text/plain; charset=windows-1252');
        echo $texte;
        exit;
    }
    header('Content-Type: text/html; charset=windows-1252');
    echo '<!DOCTYPE html><html><head><meta charset="windows-1252"><title>', ovx_html($texte), '</title></head>',
        '<body><p>', ovx_html($texte), '</p></body></html>';
    exit;
}

function ovx_refuser()
{
    ovx_reponse(400, OVX_REQUETE_REFUSEE);
}

// Counts one message for the visitor's address: false when the address already sent its
// allowance. The counts stay in the site's sessions folder, in a file that prints nothing when
// requested, else in the server's temporary folder.
function ovx_envoi_compte()
{
    $fichier = null;
    foreach ([__DIR__ . '/../sessions', sys_get_temp_dir()] as $dossier) {
        $chemin = $dossier . '/ovx_envois_' . substr(hash('sha256', __DIR__), 0, 16) . '.php';
        $fichier = @fopen($chemin, 'c+');
        if ($fichier !== false) {
            break;
        }
    }
    if ($fichier === false || !flock($fichier, LOCK_EX)) {
        return false;
    }
    $texte = stream_get_contents($fichier);
    $comptes = json_decode((string)substr((string)$texte, (int)strpos((string)$texte, "\n") + 1), true);
    $comptes = is_array($comptes) ? $comptes : [];
    $maintenant = time();
    foreach ($comptes as $cle => $compte) {
        if (!is_array($compte) || $maintenant - (int)($compte[1] ?? 0) >= OVX_ENVOIS_PERIODE) {
            unset($comptes[$cle]);
        }
    }
    $cle = hash('sha256', ovx_adresse_visiteur());
    $compte = $comptes[$cle] ?? [0, $maintenant];
    $permis = $compte[0] < OVX_ENVOIS_LIMITE;
    if ($permis) {
        $comptes[$cle] = [$compte[0] + 1, $compte[1]];
        ftruncate($fichier, 0);
        rewind($fichier);
        fwrite($fichier, "<?php exit; ?>\n" . json_encode($comptes));
        fflush($fichier);
    }
    flock($fichier, LOCK_UN);
    fclose($fichier);
    return $permis;
}

// A text in UTF-8. The browser posts in the page's character set: Windows-1252 for the site's
// pages, UTF-8 when the server announces it; a text that is already valid UTF-8 is kept.
function ovx_utf8($texte)
{
    $texte = (string) $texte;
    if (preg_match('//u', $texte)) {
        return $texte;
    }
    $converti = iconv('Windows-1252', 'UTF-8//IGNORE', $texte);
    return $converti === false ? '' : $converti;
}

function ovx_sans_saut($valeur)
{
    return strpbrk($valeur, "\r\n") === false;
}

// The name under which PHP files a posted field: leading blanks dropped, blanks and dots
// turned into underscores, an unclosed bracket too.
function ovx_nom_poste($libelle)
{
    $nom = strtr(ltrim($libelle, ' '), ' .', '__');
    $crochet = strpos($nom, '[');
    if ($crochet !== false && strpos($nom, ']', $crochet) === false) {
        $nom[$crochet] = '_';
    }
    return $nom;
}

// The posted text of a field, under its name in Windows-1252 or in UTF-8; the boxes of a
// check-box field ($cases), which come as a list, joined by ", ".
function ovx_valeur_postee($libelle, $cases)
{
    foreach ([$libelle, ovx_utf8($libelle)] as $nom) {
        $nom = ovx_nom_poste($nom);
        if (!$cases && ovx_recu($_POST, $nom) !== null) {
            return $_POST[$nom];
        }
        if ($cases && is_array($_POST[$nom] ?? null)) {
            return implode(', ', array_filter($_POST[$nom], 'is_string'));
        }
    }
    return '';
}

// The message of the form's page for the first field it would refuse, in the fields' order: a
// required field left empty, the visitor's address (tested at the first address field) that
// breaks a rule; null when every field passes.
function ovx_champ_refuse(array $formulaire, $envoyeur)
{
    $adresseTestee = false;
    foreach ($formulaire['champs'] as $champ) {
        $type = (int)$champ['type'];
        if (isset($champ['obligatoire'])) {
            if ($type === 5) {
                $vide = $envoyeur === '';
            } elseif ($type === 6) {
                $vide = ($_FILES['fichier']['error'] ?? UPLOAD_ERR_NO_FILE) === UPLOAD_ERR_NO_FILE;
            } else {
                $vide = ovx_valeur_postee((string)$champ['libelle'], $type === 3) === '';
            }
            if ($vide) {
                return (string)$champ['obligatoire'];
            }
        }
        if ($type === 5 && !$adresseTestee) {
            $adresseTestee = true;
            $messages = $formulaire['adresse_refusee'];
            $arobase = strpos($envoyeur, '@');
            if ($arobase === false) {
                return $messages['arobase'];
            }
            $point = strpos($envoyeur, '.', $arobase);
            if ($point === false || $point === $arobase + 1) {
                return $messages['point'];
            }
            if (substr($envoyeur, -1) === '.') {
                return $messages['fin'];
            }
            if (filter_var($envoyeur, FILTER_VALIDATE_EMAIL) === false) {
                return $messages['forme'];
            }
        }
    }
    return null;
}

// A header text as RFC 2047 encoded words when it is not plain ASCII, folded between words.
function ovx_entete_encode($texte)
{
    if (!preg_match('/[^\x20-\x7E]/', $texte)) {
        return $texte;
    }
    $mots = [];
    $morceau = '';
    foreach (preg_split('//u', $texte, -1, PREG_SPLIT_NO_EMPTY) as $caractere) {
        if (strlen($morceau) + strlen($caractere) > 45) {
            $mots[] = '=?UTF-8?B?' . base64_encode($morceau) . '?=';
            $morceau = '';
        }
        $morceau .= $caractere;
    }
    if ($morceau !== '') {
        $mots[] = '=?UTF-8?B?' . base64_encode($morceau) . '?=';
    }
    return implode("\r\n ", $mots);
}

// The uploaded file's name reduced to plain letters, digits, dots, dashes and underscores.
function ovx_nom_simple($nom)
{
    $nom = basename(str_replace('\\', '/', ovx_utf8($nom)));
    $nom = preg_replace('/[^A-Za-z0-9._-]+/', '_', $nom);
    $nom = ltrim($nom, '.');
    if (strlen($nom) > 100) {
        $nom = substr($nom, -100);
    }
    return $nom === '' ? 'fichier' : $nom;
}

ovx_session();
if (($_SERVER['REQUEST_METHOD'] ?? '') === 'GET' && ovx_recu($_GET, 'jeton') !== null) {
    header('Content-Type: text/plain; charset=us-ascii');
    header('Cache-Control: no-store');
    echo ovx_jeton();
    exit;
}

$numero = (string)ovx_recu($_GET, 'formulaire');
if (!preg_match('/^[0-9]{1,9}$/', $numero)) {
    ovx_refuser();
}
$configuration = __DIR__ . '/formulaire_' . $numero . '.php';
if (!is_file($configuration) || $_SERVER['REQUEST_METHOD'] !== 'POST') {
    ovx_refuser();
}
$formulaire = require $configuration;
// A post beyond the server's limit reaches the script emptied of its fields, its file and its
// token: the visitor is told that the file is too large rather than that the request expired.
if (ovx_post_trop_grand()) {
    ovx_reponse(413, ovx_message_trop_grand());
}
if (!ovx_jeton_valide()) {
    ovx_reponse(403, OVX_JETON_PERIME);
}

$destinataire = (string) $formulaire['destinataire'];
if (!ovx_sans_saut($destinataire) || filter_var($destinataire, FILTER_VALIDATE_EMAIL) === false) {
    ovx_refuser();
}
$sujet = ovx_utf8($formulaire['sujet']);
if (!ovx_sans_saut($sujet)) {
    ovx_refuser();
}
// A file written by an earlier version names no sender: the recipient stands for the site.
$expediteur = (string)($formulaire['expediteur'] ?? '');
if (!ovx_sans_saut($expediteur) || filter_var($expediteur, FILTER_VALIDATE_EMAIL) === false) {
    $expediteur = $destinataire;
}
$priorite = (int) $formulaire['priorite'];
if (!in_array($priorite, [1, 3, 5], true)) {
    $priorite = 3;
}

$envoyeur = (string)ovx_recu($_POST, 'ORVANESTUDIO_Envoyeur');
if (!ovx_sans_saut($envoyeur)) {
    ovx_refuser();
}
$envoyeur = trim($envoyeur);
$refus = ovx_champ_refuse($formulaire, $envoyeur);
if ($refus !== null) {
    ovx_reponse(400, $refus);
}

$lignes = [];
$piece = null;
foreach ($formulaire['champs'] as $champ) {
    $libelle = (string) $champ['libelle'];
    switch ((int) $champ['type']) {
        case 5:
            $valeur = ovx_utf8($envoyeur);
            break;
        case 6:
            $valeur = '';
            $fichier = isset($_FILES['fichier']) ? $_FILES['fichier'] : null;
            if ($piece !== null || !is_array($fichier) || ($fichier['error'] ?? null) === UPLOAD_ERR_NO_FILE) {
                break;
            }
            $incomplet = ovx_envoi_incomplet($fichier, $libelle);
            if ($incomplet !== null) {
                $statut = $incomplet === OVX_ENVOI_IMPOSSIBLE ? 500 : (ovx_envoi_trop_grand($fichier) ? 413 : 400);
                ovx_reponse($statut, $incomplet);
            }
            if (!ovx_envoi_permis($fichier, [], false)) {
                ovx_reponse(400, OVX_PIECE_REFUSEE);
            }
            $piece = ['nom' => ovx_nom_simple($fichier['name']),
                      'contenu' => file_get_contents($fichier['tmp_name'])];
            $valeur = $piece['nom'];
            break;
        default:
            $valeur = ovx_utf8(ovx_valeur_postee($libelle, (int) $champ['type'] === 3));
            break;
    }
    $lignes[] = ovx_utf8($libelle) . ': ' . $valeur;
}
$texte = implode("\r\n", $lignes) . "\r\n";

$entetes = ['MIME-Version: 1.0', 'X-Priority: ' . $priorite, 'From: ' . $expediteur];
// The address checked above, when the form asks for one.
if (in_array(5, array_map('intval', array_column($formulaire['champs'], 'type')), true)) {
    $entetes[] = 'Reply-To: ' . $envoyeur;
}
if ($piece === null) {
    $entetes[] = 'Content-Type: text/plain; charset=UTF-8';
    $entetes[] = 'Content-Transfer-Encoding: quoted-printable';
    $corps = quoted_printable_encode($texte);
} else {
    $limite = 'ovx-' . bin2hex(random_bytes(12));
    $entetes[] = 'Content-Type: multipart/mixed; boundary="' . $limite . '"';
    $corps = '--' . $limite . "\r\n"
        . "Content-Type: text/plain; charset=UTF-8\r\n"
        . "Content-Transfer-Encoding: quoted-printable\r\n\r\n"
        . quoted_printable_encode($texte) . "\r\n"
        . '--' . $limite . "\r\n"
        . 'Content-Type: application/octet-stream; name="' . $piece['nom'] . "\"\r\n"
        . "Content-Transfer-Encoding: base64\r\n"
        . 'Content-Disposition: attachment; filename="' . $piece['nom'] . "\"\r\n\r\n"
        . chunk_split(base64_encode($piece['contenu']), 76, "\r\n")
        . '--' . $limite . "--\r\n";
}

if (!ovx_envoi_compte()) {
    ovx_reponse(429, OVX_TROP_ENVOIS);
}
if (!mail($destinataire, ovx_entete_encode($sujet), $corps, implode("\r\n", $entetes))) {
    ovx_reponse(500, OVX_ENVOI_ECHOUE);
}
ovx_reponse(200, OVX_ENVOI_REUSSI);
