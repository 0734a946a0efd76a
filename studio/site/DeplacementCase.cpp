/*
 * Lists the lines that can receive a cell and moves the cell there. Destinations finds the
 * candidates with one grouped query and labels them through Texte; Deplacer rewrites the cell's
 * line and position, has Renumeroter close the gap left behind, then flags the pages. The limit on
 * cells is applied in Destinations alone, so the number given to Deplacer should come from that
 * list.
 */
#include "studio/site/DeplacementCase.h"

#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

QVector<DeplacementCase::Destination> DeplacementCase::Destinations(Connexion& con, int32_t numpage, int32_t numligne)
{
    // Every line of the page, with or without cells, counted through the join on Ligne.
    Recordset rs;
    // Count(Case.NumCase) skips nulls, so a line without cells counts 0. The limit of 3 leaves
    // room for the moved cell as the fourth.
    rs.Open(QStringLiteral(" SELECT Ligne.NumLigne, Ligne.NomLigne, Count(Case.NumCase) AS cpte, Ligne.PositionLigne, "
                           "Ligne.NumPage FROM [Case] RIGHT JOIN Ligne ON Case.NumLigne = Ligne.NumLigne GROUP BY "
                           "Ligne.NumLigne, Ligne.NomLigne, Ligne.PositionLigne, Ligne.NumPage, Ligne.NumLigne HAVING "
                           "(((Ligne.NumPage)=?) AND ((Count(Case.NumCase))<=3) AND ((Ligne.NumLigne)<>?)) ORDER BY "
                           "Ligne.PositionLigne"),
            &con, Recordset::LectureSeule, {numpage, numligne});
    QVector<Destination> lignes;
    for (; !rs.Eof(); rs.MoveNext())
        lignes.append({rs.Entier("NumLigne", -1), Texte(rs.Texte("NomLigne"), rs.Entier("cpte", 0))});
    return lignes;
}

QString DeplacementCase::Texte(const QString& nomLigne, int32_t cases)
{
    // "$Accueil" with 2 cells gives "Accueil ( 2 objets )"; 0 and 1 both take the singular.
    const QString nom = nomLigne.startsWith(u'$') ? nomLigne.mid(1) : nomLigne;
    return nom + QStringLiteral(" ( ") + QString::number(cases)
        + (cases > 1 ? QStringLiteral(" objets )") : QStringLiteral(" objet )"));
}

bool DeplacementCase::Deplacer(Connexion& con, int32_t numcase, int32_t destination)
{
    int32_t n = 0;
    {
        // Counted before the move, so a line holding 2 cells gives the newcomer position 3.
        Recordset compte;
        compte.Open(QStringLiteral("select Count(NumCase) as cpte from Case where NumLigne = ?"), &con,
                    Recordset::LectureSeule, {destination});
        if (!compte.Eof())
            n = compte.Entier("cpte", 0);
    }

    int32_t source = -1;
    {
        Recordset rs;
        rs.Open(QStringLiteral("select * from case where NumCase = ?"), &con, Recordset::MiseAJour, {numcase});
        if (rs.Eof())
            return false;
        // The old line must be read before the field is overwritten, as the renumbering and the
        // page marking below both need it.
        source = rs.Entier("NumLigne", -1);
        rs["NumLigne"] = destination;
        rs["PositionCase"] = n + 1;
        rs.Update();
    }

    // The place the cell left is closed: a gap would give two cells one position at the next
    // insertion.
    if (source != destination)
        Renumeroter(con, source);
    con.Execute(QStringLiteral("update Page set ModifPage = True where NumPage in "
                               "(select NumPage from Ligne where NumLigne in (?, ?))"),
                {source, destination});
    return true;
}

void DeplacementCase::Renumeroter(Connexion& con, int32_t numligne)
{
    Recordset cases;
    // NumCase settles the order of cells that share a position, which keeps the result
    // predictable.
    cases.Open(QStringLiteral("select * from Case where NumLigne = ? order by PositionCase, NumCase"), &con,
               Recordset::MiseAJour, {numligne});
    int32_t position = 1;
    for (; !cases.Eof(); cases.MoveNext(), ++position) {
        // Rows already in place are not written: positions 1, 3, 4 become 1, 2, 3 with two
        // updates.
        if (cases.Entier("PositionCase", 0) != position) {
            cases["PositionCase"] = position;
            cases.Update();
        }
    }
}
