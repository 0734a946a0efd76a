// Functions of the data-table object's pages. The key under which PHP files a posted name: it
// turns blanks and dots into "_".
function ovx_nom_poste($nom)
{
    return strtr($nom, ' .', '__');
}

// A value posted by a form, read by its name; '' when not sent or not a text.
function ovx_requete($nom)
{
    $nom = ovx_nom_poste($nom);
    return ovx_recu($_POST, $nom) ?? (ovx_recu($_GET, $nom) ?? '');
}

// What a link to another page of the results carries on of the request: its texts but the
// site's own fields (the session's token, a login), with $valeurs in their place.
function ovx_criteres(array $valeurs)
{
    $criteres = [];
    foreach ([$_GET, $_POST] as $source) {
        foreach (array_keys($source) as $nom) {
            if (ovx_recu($source, $nom) !== null && strncmp((string)$nom, 'ovx_', 4) !== 0) {
                $criteres[$nom] = $source[$nom];
            }
        }
    }
    foreach ($valeurs as $nom => $valeur) {
        $criteres[$nom] = $valeur;
    }
    return $criteres;
}

// A whole number written plainly, else null: "1 or 1=1" is no number.
function ovx_entier($valeur)
{
    return is_string($valeur) && preg_match('/^-?[0-9]{1,9}$/', $valeur) ? (int)$valeur : (is_int($valeur) ? $valeur : null);
}

// A designed table's name in SQL, from its number.
function ovx_table($numTable)
{
    return '`Table' . (int)$numTable . '`';
}

// The LIKE pattern that finds the text anywhere, its own wildcards taken literally.
function ovx_contient($texte)
{
    return '%' . addcslashes($texte, '\\%_') . '%';
}

// The designer's masks: the value has the mask's length; "#" takes a digit, "?" a letter, "!"
// a letter or a digit, "*" anything, any other character itself.
function ovx_masque($valeur, $masque)
{
    if (strlen($valeur) !== strlen($masque)) {
        return false;
    }
    for ($i = 0; $i < strlen($masque); $i++) {
        $c = $valeur[$i];
        $lettre = preg_match('/^[A-Za-z\xC0-\xD6\xD8-\xF6\xF8-\xFF]$/', $c) === 1;
        $chiffre = preg_match('/^[0-9]$/', $c) === 1;
        switch ($masque[$i]) {
        case '#': $bon = $chiffre; break;
        case '?': $bon = $lettre; break;
        case '!': $bon = $lettre || $chiffre; break;
        case '*': $bon = true; break;
        default: $bon = $c === $masque[$i];
        }
        if (!$bon) {
            return false;
        }
    }
    return true;
}

// The length of a posted text as the visitor typed it: the browser sends a character that the
// page's character set lacks as one "&#...;" reference.
function ovx_longueur($valeur)
{
    return strlen(preg_replace('/&#(?:[0-9]{1,7}|[xX][0-9A-Fa-f]{1,6});/', '.', $valeur));
}

// The logged-in member and his group, or null.
function ovx_visiteur()
{
    static $visiteur = false;
    if ($visiteur === false) {
        $visiteur = null;
        if (isset($_SESSION['ovx_membre'])) {
            $ligne = ovx_base()->ligne('SELECT numUtilisateur, numGroupe FROM utilisateur WHERE numUtilisateur = ?',
                                       [(int)$_SESSION['ovx_membre']]);
            if ($ligne !== null) {
                $visiteur = ['membre' => (int)$ligne['numUtilisateur'], 'groupe' => (int)$ligne['numGroupe']];
            }
        }
    }
    return $visiteur;
}

// The visitor's right on a table, by its rank in droits (0 create, 1 modify, 2 delete): "1"
// every record, "2" his own, "3" his group's, "" none. A table without rights rows is open.
function ovx_droit_table($numTable, $rang)
{
    $nom = 'Table' . (int)$numTable;
    if (ovx_base()->ligne('SELECT 1 AS existe FROM droittable WHERE NomTable = ? LIMIT 1', [$nom]) === null) {
        return '1';
    }
    $visiteur = ovx_visiteur();
    if ($visiteur === null) {
        return '';
    }
    $ligne = ovx_base()->ligne('SELECT Droits FROM droittable WHERE NomTable = ? AND numGroupe = ?',
                               [$nom, $visiteur['groupe']]);
    $droit = $ligne === null ? '' : substr((string)$ligne['Droits'], $rang, 1);
    return in_array($droit, ['1', '2', '3'], true) ? $droit : '';
}

// The record as the lists offer it for a change (rang 1) or a deletion (rang 2), or null: a
// record of the site, not deleted, that the visitor's right reaches.
function ovx_enregistrement_offert($numTable, $num, $rang)
{
    if ($num === null || $num === -1) {
        return null;
    }
    $enreg = ovx_base()->ligne('SELECT * FROM ' . ovx_table($numTable) . ' WHERE num = ?', [$num]);
    if ($enreg === null || $enreg['EtatProduit'] === 'Supprimer') {
        return null;
    }
    $droit = ovx_droit_table($numTable, $rang);
    if ($droit === '1') {
        return $enreg;
    }
    $visiteur = ovx_visiteur();
    if ($visiteur === null) {
        return null;
    }
    $proprietaire = (int)$enreg['numUtilisateur'];
    if ($droit === '2') {
        return $proprietaire === $visiteur['membre'] ? $enreg : null;
    }
    if ($droit === '3') {
        $groupe = ovx_base()->ligne('SELECT numGroupe FROM utilisateur WHERE numUtilisateur = ?', [$proprietaire]);
        return $groupe !== null && (int)$groupe['numGroupe'] === $visiteur['groupe'] ? $enreg : null;
    }
    return null;
}

function ovx_fichier_envoye($nom)
{
    $nom = ovx_nom_poste($nom);
    return isset($_FILES[$nom]['error']) && !is_array($_FILES[$nom]['error']) && $_FILES[$nom]['error'] !== UPLOAD_ERR_NO_FILE;
}

// False, with the site's words for it in $erreurs, when the file sent for the field (its label
// $libelle) did not arrive whole: too large for the server, cut off on the way. Its kind is then
// not judged.
function ovx_fichier_entier($nom, $libelle, array &$erreurs)
{
    $incomplet = ovx_envoi_incomplet($_FILES[ovx_nom_poste($nom)] ?? null, $libelle);
    if ($incomplet === null) {
        return true;
    }
    $erreurs[] = $incomplet;
    return false;
}

// True when no file was sent for the field or when the one sent is of a kind it takes.
function ovx_fichier_accepte($nom, array $extensions, $image)
{
    return !ovx_fichier_envoye($nom) || ovx_envoi_permis($_FILES[ovx_nom_poste($nom)], $extensions, $image);
}

// Saves the field's upload into the site's "fichiers" folder and returns the name it was given;
// null when no acceptable file was sent. When the folder takes no file, the message joins
// $erreurs and the files this request saved before are taken away: nothing stays of a record
// that is not stored.
function ovx_fichier($nom, array $extensions, $image, array &$erreurs)
{
    static $ranges = [];
    if (!ovx_fichier_envoye($nom) || !ovx_fichier_accepte($nom, $extensions, $image)) {
        return null;
    }
    $fichier = ovx_ranger_envoi($_FILES[ovx_nom_poste($nom)]);
    if ($fichier === null) {
        foreach ($ranges as $range) {
            @unlink(ovx_dossier_fichiers() . '/' . $range);
        }
        $ranges = [];
        $erreurs[] = OVX_ENVOI_IMPOSSIBLE;
        return null;
    }
    $ranges[] = $fichier;
    return $fichier;
}

// The messages of the refused values.
function ovx_erreurs(array $erreurs)
{
    echo '<div class="erreurs">';
    foreach ($erreurs as $erreur) {
        echo '<p>' . ovx_html($erreur) . '</p>';
    }
    echo '</div>';
}
