<?php
// Sends the message of one e-mail form of the site: envoimail.php?formulaire=<number>, posted
// by the form as multipart/form-data. Recipient, subject and priority are those written with the
// site in formulaire_<number>.php: the posted hidden fields are never used, so the script mails
// no one but the form's own recipient. The pages and the written files are in Windows-1252; the
// message goes out in UTF-8.
// A request that could change a header (a carriage return or line feed in a header value), a
// stored recipient that is no address, or an unknown form is answered 400 and nothing is sent.

function ovx_refuser()
{
    http_response_code(400);
    header('Content-Type: text/plain; charset=utf-8');
    echo "Requete refusee\n";
    exit;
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
// check-box field joined by ", ".
function ovx_valeur_postee($libelle)
{
    $valeur = null;
    foreach ([$libelle, ovx_utf8($libelle)] as $nom) {
        $nom = ovx_nom_poste($nom);
        if (isset($_POST[$nom])) {
            $valeur = $_POST[$nom];
            break;
        }
    }
    if (is_array($valeur)) {
        $textes = [];
        foreach ($valeur as $element) {
            if (is_string($element)) {
                $textes[] = $element;
            }
        }
        return implode(', ', $textes);
    }
    return is_string($valeur) ? $valeur : '';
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

$numero = isset($_GET['formulaire']) ? $_GET['formulaire'] : '';
if (!is_string($numero) || !preg_match('/^[0-9]{1,9}$/', $numero)) {
    ovx_refuser();
}
$configuration = __DIR__ . '/formulaire_' . $numero . '.php';
if (!is_file($configuration) || $_SERVER['REQUEST_METHOD'] !== 'POST') {
    ovx_refuser();
}
$formulaire = require $configuration;

$destinataire = (string) $formulaire['destinataire'];
if (!ovx_sans_saut($destinataire) || filter_var($destinataire, FILTER_VALIDATE_EMAIL) === false) {
    ovx_refuser();
}
$sujet = ovx_utf8($formulaire['sujet']);
if (!ovx_sans_saut($sujet)) {
    ovx_refuser();
}
$priorite = (int) $formulaire['priorite'];
if (!in_array($priorite, [1, 3, 5], true)) {
    $priorite = 3;
}

$envoyeur = isset($_POST['ORVANESTUDIO_Envoyeur']) ? $_POST['ORVANESTUDIO_Envoyeur'] : '';
if (!is_string($envoyeur) || !ovx_sans_saut($envoyeur)) {
    ovx_refuser();
}
$envoyeur = trim($envoyeur);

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
            if ($piece === null && is_array($fichier) && is_string($fichier['tmp_name'])
                && $fichier['error'] === UPLOAD_ERR_OK && is_uploaded_file($fichier['tmp_name'])) {
                $piece = ['nom' => ovx_nom_simple($fichier['name']),
                          'contenu' => file_get_contents($fichier['tmp_name'])];
                $valeur = $piece['nom'];
            }
            break;
        default:
            $valeur = ovx_utf8(ovx_valeur_postee($libelle));
            break;
    }
    $lignes[] = ovx_utf8($libelle) . ': ' . $valeur;
}
$texte = implode("\r\n", $lignes) . "\r\n";

$entetes = ['MIME-Version: 1.0', 'X-Priority: ' . $priorite];
if ($envoyeur !== '' && filter_var($envoyeur, FILTER_VALIDATE_EMAIL) !== false) {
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

if (!mail($destinataire, ovx_entete_encode($sujet), $corps, implode("\r\n", $entetes))) {
    http_response_code(500);
    header('Content-Type: text/plain; charset=utf-8');
    echo "Le message n'a pas pu etre envoye\n";
    exit;
}
header('Content-Type: text/html; charset=utf-8');
echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Message envoy&eacute;</title></head>'
    . '<body><p>Votre message a &eacute;t&eacute; envoy&eacute;.</p></body></html>';
