// data_update.sql: the site tables of VezuzIde.mdb as the statements that bring the server's
// tables up to date without losing what visitors entered there.
#include "studio/publishing/Mod_MySQL.h"

#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"

#include <vector>

namespace {

struct Champ {
    const char* nom;
    bool texte;
};

// One table: its query, and its assignments as the literal pieces around the fields
// (pieces[i], field i, pieces[i + 1]...), the quotes of a text field inside the pieces.
struct TableSite {
    const char* table;
    const char* requete;
    std::vector<const char*> morceaux;
    std::vector<Champ> champs;
    // Rows the studio publishes and may later withdraw; a counter belongs to the visitors.
    bool marquee;
};

const std::vector<TableSite>& tablesSite()
{
    static const std::vector<TableSite> tables{
        {"compteur", "Select * from compteur ", {"numcompteur=", ", valcompteur =", ""},
         {{"Numcompteur", false}, {"ValCompteur", false}}, false},
        {"motcle", "select * from motcle ", {"nummotcle=", ", nommotcle ='", "'"},
         {{"NumMotCle", false}, {"NomMotCle", true}}, true},
        {"motclecorrespondance", "select * from motclecorrespondance ",
         {"nummotcle=", ", type=", ", NumPage=", ", NumLigne=", ", Cpte=", ", NomPage ='", "', NomLigne='", "'"},
         {{"NumMotCle", false},
          {"Type", false},
          {"numpage", false},
          {"numligne", false},
          {"cpte", false},
          {"NomPage", true},
          {"nomligne", true}},
         true},
        {"droittable", "select * from droittable ", {"numgroupe=", ", nomtable='", "', droits='", "'"},
         {{"numGroupe", false}, {"NomTable", true}, {"Droits", true}}, true},
        {"groupe", "select * from groupe ", {"numgroupe=", ", nomgroupe='", "'"},
         {{"numGroupe", false}, {"NomGroupe", true}}, true},
        {"groupecateg", "select * from groupecateg", {"numgroupe=", ", numcateg=", ""},
         {{"numGroupe", false}, {"numCateg", false}}, true},
        {"utilisateur", "select * from utilisateur",
         {"numutilisateur=", ", nomutilisateur='", "',codeacces='", "', numgroupe=", ""},
         {{"numUtilisateur", false}, {"Nomutilisateur", true}, {"CodeAcces", true}, {"numGroupe", false}}, true},
    };
    return tables;
}

// A text between the quotes of its piece: the server runs the script with NO_BACKSLASH_ESCAPES,
// so doubling the quotes is the whole escaping. A Null text is empty.
QString valeurTexte(const QVariant& valeur)
{
    QString texte = valeur.isNull() ? QString() : valeur.toString();
    return texte.replace(QLatin1Char('\''), QStringLiteral("''"));
}

// A number as plain decimal digits; a Null, or anything that is not a whole number, gives 0
// rather than a hole in the statement.
QString valeurNombre(const QVariant& valeur)
{
    bool ok = false;
    const qlonglong nombre = valeur.isNull() ? 0 : valeur.toLongLong(&ok);
    return QString::number(ok ? nombre : 0);
}

QString affectations(const TableSite& table, const Recordset& rs)
{
    QString texte = QLatin1String(table.morceaux[0]);
    for (size_t i = 0; i < table.champs.size(); ++i) {
        const QVariant valeur = rs.Field(QLatin1String(table.champs[i].nom));
        texte += table.champs[i].texte ? valeurTexte(valeur) : valeurNombre(valeur);
        texte += QLatin1String(table.morceaux[i + 1]);
    }
    return texte;
}

} // namespace

QString Mod_MySQL::DataUpdateSqlTexte(Connexion& vezuzIde, int64_t marque)
{
    const QString fin = QStringLiteral("\r\n");
    const QString colonne = QLatin1String(ColonneMarque);
    const QString marqueTexte = QString::number(marque);
    QString script;
    for (const TableSite& table : tablesSite()) {
        const QString nom = QLatin1String(table.table);
        if (!vezuzIde.EstTable(nom))
            continue;
        Recordset rs;
        rs.Open(QLatin1String(table.requete), &vezuzIde);
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString valeurs = affectations(table, rs);
            if (table.marquee) {
                const QString marquees = valeurs + QStringLiteral(", ") + colonne + QLatin1Char('=') + marqueTexte;
                script += QStringLiteral("insert into ") + nom + QStringLiteral(" set ") + marquees
                    + QStringLiteral(" on duplicate key update ") + marquees + QLatin1Char(';') + fin;
            } else {
                // A counter already on the server keeps the visits it counted.
                script += QStringLiteral("insert into ") + nom + QStringLiteral(" set ") + valeurs
                    + QStringLiteral(" on duplicate key update numcompteur=numcompteur;") + fin;
            }
        }
        if (table.marquee)
            script += QStringLiteral("delete from %1 where %2 <> 0 and %2 <> %3;").arg(nom, colonne, marqueTexte) + fin;
    }
    return script;
}

QString Mod_MySQL::GenereDataUpdateSql(Connexion& vezuzIde, int64_t marque)
{
    const QByteArray octets = FichierTexte::Encoder(DataUpdateSqlTexte(vezuzIde, marque));
    const QString chemin = ProgramFolder::TempPath() + QLatin1Char('/') + QLatin1String(DataUpdateSql);
    FichierTexte::EcrireOctets(chemin, octets, FichierTexte::Acces::Prive);
    return chemin;
}

QString Mod_MySQL::GenereDataUpdateSql(Connexion& vezuzIde)
{
    // 60 random bits: a mark that no earlier run used.
    const int64_t marque = NouveauJeton().left(15).toLongLong(nullptr, 16);
    return GenereDataUpdateSql(vezuzIde, marque > 0 ? marque : 1);
}
