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

// Text of the site's pages (Windows-1252) made safe in HTML.
function ovx_html($texte)
{
    return htmlspecialchars((string)$texte, ENT_QUOTES | ENT_SUBSTITUTE, 'Windows-1252');
}
