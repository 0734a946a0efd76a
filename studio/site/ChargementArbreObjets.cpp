/*
 * Reads the project's objects, groupings and data tables into one flat vector in which a parent is
 * appended before its children. Two passes share a map from grouping number to node index: the
 * first creates the objects and groupings and fills the map, the second looks each table's parent
 * up in it. Both add through one helper that refuses a key already taken, and a refused parent
 * takes its whole branch with it.
 */
#include "studio/site/ChargementArbreObjets.h"

#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "studio/site/CleArbre.h"

#include <QHash>

// Gives the new node's index, or -1 when the caller's set or an earlier add holds the key. It
// reads m_prises without a null test, so it can run only while Charger has that pointer set.
// Callers keep the index rather than a reference, because a later append may move the nodes.
int ChargementArbreObjets::ajouter(const QString& cle, const QString& texte, const QString& image,
                                   const QString& imageSel, int parent)
{
    if (m_prises->contains(cle) || m_cles.contains(cle))
        return -1;
    m_cles.insert(cle);
    Noeuds.append(Noeud{cle, texte, image, imageSel, parent});
    return int(Noeuds.size()) - 1;
}

void ChargementArbreObjets::Charger(Connexion& con, const QSet<QString>& clesPrises)
{
    Noeuds.clear();
    m_prises = &clesPrises;
    m_cles.clear();
    con.SetCommandTimeout(15);

    // Objects and their groupings; the groupings' nodes by grouping number.
    QHash<int32_t, int> groupements;
    Essayer([&] {
        Recordset objets;
        objets.Open(QStringLiteral("Select * from Objet"), &con);
        for (; !objets.Eof(); objets.MoveNext()) {
            const QString code = objets.Texte("CodeObjet");
            const int objet = ajouter(code, code, QStringLiteral("site"), QStringLiteral("site"), -1);
            // A repeated code or a key of the tree: its groupings have no parent to go under.
            if (objet < 0)
                continue;
            Noeuds[objet].Ouvert = true;
            const int32_t numObjet = objets.Entier("NumObjet", 0);
            // Nested in its own attempt so that a failure on one object's groupings costs only the
            // rest of that object's groupings, and the outer loop goes on to the next object.
            Essayer([&] {
                Recordset rs;
                rs.Open(QStringLiteral("Select * from Groupement where NumObjet = ?"), &con, Recordset::LectureSeule,
                        {numObjet});
                for (; !rs.Eof(); rs.MoveNext()) {
                    const int32_t numero = rs.Entier("NumGroupement", 0);
                    const int noeud = ajouter(CleArbre::DeGroupement(numero), rs.Texte("CodeGroupement"),
                                              QStringLiteral("pnsel_nvisible_nprotect"),
                                              QStringLiteral("psel_nvisible_nprotect"), objet);
                    if (noeud >= 0)
                        groupements.insert(numero, noeud);
                }
            });
        }
    });

    // The data tables, by name; a row repeating the last added grouping and table adds nothing.
    Essayer([&] {
        Recordset rs;
        rs.Open(QStringLiteral("Select Groupement.NumGroupement as NumGroupement, [Table].NumTable as NumTable, "
                               "[Table].CodeTable as CodeTable from Groupement, [Table] "
                               "where [Table].NumGroupement = Groupement.NumGroupement order by [Table].CodeTable"),
                &con);
        // The pair is remembered only after a successful add, and the test catches consecutive
        // repeats only: rows (4, 9), (4, 9) add one node. Table 9 coming back later under grouping
        // 5 is refused by ajouter, since its key "sp9" is made from the table number alone.
        int32_t dernierGroupement = -1;
        int32_t derniereTable = -1;
        for (; !rs.Eof(); rs.MoveNext()) {
            const int32_t groupement = rs.Entier("NumGroupement", 0);
            const int32_t table = rs.Entier("NumTable", 0);
            if (groupement == dernierGroupement && table == derniereTable)
                continue;
            const int parent = groupements.value(groupement, -1);
            if (parent < 0)
                continue;
            if (ajouter(CleArbre::DeTable(table), rs.Texte("CodeTable"),
                        QStringLiteral("nsel_nvisible_nprotect"), QStringLiteral("sel_nvisible_nprotect"), parent)
                >= 0) {
                dernierGroupement = groupement;
                derniereTable = table;
            }
        }
    });
    // The set belongs to the caller and may be the default argument, a temporary that dies once
    // the call ends, so the pointer must not outlive it.
    m_prises = nullptr;
    con.SetCommandTimeout(30);
}
