<?php
// The results page of a search box. The visitor's keywords are cut and folded by the rules the
// site's index was written with: every character that is neither a letter nor a digit cuts
// them, capitals become small letters and the accented letters of French plain ones. The words
// are then looked up in the index, bound as values; each hit shows the word as it was typed.
if (!function_exists('ovx_mots_recherche')) {
    // The visitor's text in the pages' character set, Windows-1252. A form sent from a page or
    // a client that announces UTF-8 comes as UTF-8: a text that holds other bytes than ASCII and
    // reads whole as UTF-8 is taken as such (French words in Windows-1252 seldom do), and kept
    // as sent when it holds characters Windows-1252 has not.
    function ovx_texte_page($texte)
    {
        $texte = (string)$texte;
        if (!preg_match('/[\x80-\xFF]/', $texte) || !preg_match('//u', $texte)) {
            return $texte;
        }
        $converti = function_exists('iconv') ? @iconv('UTF-8', 'Windows-1252', $texte) : false;
        return $converti === false ? $texte : $converti;
    }

    // The visitor's words in the pages' character set: each folded word, as the index holds it,
    // with the word as it was first typed. The letters and digits of Windows-1252 are those the
    // studio's index keeps in its words; every other byte cuts.
    function ovx_mots_tapes($texte)
    {
        // Capitals outside ASCII and folded letters.
        static $plier = array(
            "\x8A" => "\x9A", "\x8C" => "\x9C", "\x8E" => "\x9E", "\x9F" => "\xFF", "\xC0" => "a", "\xC1" => "\xE1",
            "\xC2" => "a", "\xC3" => "\xE3", "\xC4" => "a", "\xC5" => "\xE5", "\xC6" => "\xE6", "\xC7" => "c",
            "\xC8" => "e", "\xC9" => "e", "\xCA" => "e", "\xCB" => "e", "\xCC" => "\xEC", "\xCD" => "\xED",
            "\xCE" => "i", "\xCF" => "i", "\xD0" => "\xF0", "\xD1" => "\xF1", "\xD2" => "\xF2", "\xD3" => "\xF3",
            "\xD4" => "o", "\xD5" => "\xF5", "\xD6" => "o", "\xD8" => "\xF8", "\xD9" => "u", "\xDA" => "\xFA",
            "\xDB" => "u", "\xDC" => "u", "\xDD" => "\xFD", "\xDE" => "\xFE", "\xE0" => "a", "\xE2" => "a",
            "\xE4" => "a", "\xE7" => "c", "\xE8" => "e", "\xE9" => "e", "\xEA" => "e", "\xEB" => "e",
            "\xEE" => "i", "\xEF" => "i", "\xF4" => "o", "\xF6" => "o", "\xF9" => "u", "\xFB" => "u",
            "\xFC" => "u"
        );
        $mots = array();
        foreach (preg_split('/[^0-9A-Za-z\x83\x88\x8A\x8C\x8E\x9A\x9C\x9E\x9F\xAA\xB5\xBA\xC0-\xD6\xD8-\xF6\xF8-\xFF]+/',
                            (string)$texte, -1, PREG_SPLIT_NO_EMPTY) as $tape) {
            $mot = strtr(strtolower($tape), $plier);
            if (!isset($mots[$mot])) {
                $mots[$mot] = $tape;
            }
        }
        return $mots;
    }

    // The folded words of a text, each once.
    function ovx_mots_recherche($texte)
    {
        return array_map('strval', array_keys(ovx_mots_tapes(ovx_texte_page($texte))));
    }
}

$ovxTexte = ovx_texte_page((string)ovx_recu($_POST, 'MotsCles'));
// A bounded query whatever the visitor sends.
$ovxTapes = array_slice(ovx_mots_tapes($ovxTexte), 0, 20, true);
$ovxMots = array_map('strval', array_keys($ovxTapes));
$ovxResultats = array();
if (count($ovxMots) > 0) {
    try {
        // One row per page, whatever number of its lines and of the words typed it holds: the
        // words it holds, its first line holding one, and its hits all told.
        $ovxResultats = ovx_base()->lignes(
            'SELECT GROUP_CONCAT(DISTINCT m.NomMotCle SEPARATOR \' \') AS nommotcle, c.numpage AS numpage, '
            . 'MIN(c.NomPage) AS nompage, MIN(c.numligne) AS numligne, SUM(c.cpte) AS total '
            . 'FROM motcle m INNER JOIN motclecorrespondance c ON c.NumMotCle = m.NumMotCle '
            . 'WHERE m.NomMotCle IN (' . implode(', ', array_fill(0, count($ovxMots), '?')) . ') '
            . 'GROUP BY c.numpage '
            . 'ORDER BY total DESC, c.numpage',
            $ovxMots);
    } catch (Exception $e) {
        // An index the server cannot read finds nothing; the page stays whole.
        $ovxResultats = array();
    }
    // A members-only page is found only by a visitor who may open it. The list of those pages
    // is written with the site; without it nothing is found.
    $ovxPagesMembres = @include __DIR__ . '/../include/pages_membres.php';
    $ovxResultats = !is_array($ovxPagesMembres) ? array() : array_values(array_filter($ovxResultats,
        function ($ligne) use ($ovxPagesMembres) {
            $categorie = $ovxPagesMembres[(int)$ligne['numpage']] ?? null;
            return $categorie === null || ovx_membre_autorise($categorie);
        }));
}
?>
<form name="ovxrecherche" target="_top" action="rech.asp" method=post>
<table border=0 cellpadding=4 cellspacing=4><tr><td><input type="text" name="MotsCles" size=20 value="<?php echo ovx_html($ovxTexte); ?>"></td><td><input type=submit name="Rechercher" value="Rechercher"></td></tr></table>
</form>
<table border=0 cellpadding=2 cellspacing=2 width="100%">
<?php
$num = 0;
foreach ($ovxResultats as $fields) {
    $num++;
    // The page's words as the visitor typed them, in the order typed.
    $ovxTrouves = explode(' ', (string)$fields['nommotcle']);
    $fields['nommotcle'] = implode(' ', array_values(array_intersect_key($ovxTapes, array_flip($ovxTrouves))));
?>
<RESULTRECHASP>
<?php
}
if ($num == 0) {
?>
<PASRESULTRECHASP>
<?php
}
?>
<LIENRETOUR>
</table>
