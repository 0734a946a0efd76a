<?php
// Change or delete one record that a text lists under a record of the site. The studio writes
// the forms and statements in place of its marker; this frame reads the request, the member's
// rights and the session's token, which every change posted must carry back.
ob_start();
include_once '../include/class_db.php';
ovx_session();
header('Content-Type: text/html; charset=iso-8859-1');
$con = ovx_base();

// The links and the forms spell some names in two ways.
function ovx_parametre(array $noms, $defaut)
{
    foreach ($noms as $nom) {
        if (ovx_recu($_GET, $nom) !== null) {
            return $_GET[$nom];
        }
    }
    return $defaut;
}

$NumTableSel = (int)ovx_parametre(['NumTableSel'], -1);
$Action = (string)ovx_parametre(['Action'], '');
$NumProd = (int)ovx_parametre(['NumProd'], 0);
$NumProdcourant = (string)ovx_parametre(['NumProdcourant', 'NumProdCourant'], '');
if ($NumProdcourant !== '' && !preg_match('/^[0-9]+$/', $NumProdcourant)) {
    $NumProdcourant = '';
}
$NumProdPrec = (int)ovx_parametre(['NumProdPrec', 'NumProdprec'], 0);
// The page to come back to is a page of this folder, by its name only.
$NumPageprec = preg_replace('/[^A-Za-z0-9_-]/', '', (string)ovx_parametre(['NumPagePrec', 'NumPageprec'], ''));
$NumPagePrec = $NumPageprec;
$debstr = '';
$debval = [];

function ovx_refus()
{
    while (ob_get_level() > 0) {
        ob_end_clean();
    }
    http_response_code(403);
    echo '<html><body>Acc&egrave;s refus&eacute;</body></html>';
    exit;
}

// The right of the visitor on record $num of data table $numTable: character $indice of his
// group's rights (1 to modify, 2 to delete): '1' every record, '2' his own, '3' those of his
// group. A table without rights is open to every visitor.
function ovx_droit_liste($numTable, $num, $indice)
{
    $base = ovx_base();
    $droits = $base->lignes('SELECT numGroupe, Droits FROM droittable WHERE NomTable = ?', ['Table' . (int)$numTable]);
    if (count($droits) === 0) {
        return true;
    }
    if (!isset($_SESSION['ovx_membre'])) {
        return false;
    }
    $membre = (int)$_SESSION['ovx_membre'];
    $utilisateur = $base->ligne('SELECT numGroupe FROM utilisateur WHERE numUtilisateur = ?', [$membre]);
    $groupe = $utilisateur === null ? -1 : (int)$utilisateur['numGroupe'];
    $code = '';
    foreach ($droits as $droit) {
        if ((int)$droit['numGroupe'] === $groupe) {
            $code = substr((string)$droit['Droits'], $indice, 1);
        }
    }
    if ($code === '1') {
        return true;
    }
    if ($code !== '2' && $code !== '3') {
        return false;
    }
    $enregistrement = $base->ligne('SELECT numUtilisateur FROM `Table' . (int)$numTable . '` WHERE num = ?', [(int)$num]);
    if ($enregistrement === null) {
        return false;
    }
    if ($code === '2') {
        return (int)$enregistrement['numUtilisateur'] === $membre;
    }
    $proprietaire = $base->ligne('SELECT numGroupe FROM utilisateur WHERE numUtilisateur = ?',
                                 [(int)$enregistrement['numUtilisateur']]);
    return $proprietaire !== null && (int)$proprietaire['numGroupe'] === $groupe;
}

// The question asked before a record is marked deleted: the mark is made when it comes back.
function ovx_confirmer_suppression()
{
    echo '<form method="post" action="' . ovx_html($_SERVER['REQUEST_URI']) . '">'
        . '<input type="hidden" name="ovx_jeton" value="' . ovx_jeton() . '">'
        . '<p>Voulez-vous vraiment supprimer cet enregistrement ?</p>'
        . '<input type="submit" value="Supprimer"> '
        . '<input type="button" value="Annuler" onclick="javascript:history.back();">'
        . '</form>';
}

function ovx_retour($adresse)
{
    while (ob_get_level() > 0) {
        ob_end_clean();
    }
    header('Location: ' . $adresse);
    exit;
}

// The page ends with the message alone, before anything is changed; the visitor goes back to the
// form he filled.
function ovx_fin_envoi($texte)
{
    while (ob_get_level() > 0) {
        ob_end_clean();
    }
    echo '<html><body><p>' . ovx_html($texte) . '</p><p><a href="javascript:history.back()">Retour</a></p></body></html>';
    exit;
}

// The picture or file sent in field $nom (its label $libelle) saved in the site's fichiers folder,
// under the rule of every form of the site (class_db.php); null when nothing was sent or the kind
// is not taken. When the file did not arrive whole or the folder takes no file, the page ends
// with the message.
function ovx_fichier_envoye($nom, $libelle, $image, array $extensions = [])
{
    $incomplet = ovx_envoi_incomplet($_FILES[$nom] ?? null, $libelle);
    if ($incomplet !== null) {
        ovx_fin_envoi($incomplet);
    }
    if (!isset($_FILES[$nom]) || !is_array($_FILES[$nom]) || !ovx_envoi_permis($_FILES[$nom], $extensions, $image)) {
        return null;
    }
    $fichier = ovx_ranger_envoi($_FILES[$nom]);
    if ($fichier === null) {
        ovx_fin_envoi(OVX_ENVOI_IMPOSSIBLE);
    }
    return $fichier;
}

// A post beyond the server's limit comes without its fields, its files and its token: the
// visitor is told that his file was too large rather than refused.
if (ovx_post_trop_grand()) {
    ovx_fin_envoi(ovx_message_trop_grand());
}
?><!DOCTYPE html>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">
<title>Modification</title>
<link rel="stylesheet" type="text/css" href="styletxt.css">
</head>
<body class="<selectNAME>">
<CASEIMMO>
</body>
</html>
