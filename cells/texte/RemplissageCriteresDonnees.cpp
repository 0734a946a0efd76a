/*
 * Fills a bound text's body by looking for the marker of each design field and putting in what one
 * record stores for it. RemplacerValeurCritere loads the fields of the table, reads the record and
 * walks its columns, and texteAffiche chooses the rendering by field type. Relations take their
 * own path because they must also report that nothing was found, in which case the marker stays.
 * Page objects and detail lists open further previews, so both ask ObjetsImbriques before going
 * one level deeper. Nothing is kept between calls, and the queries here only read.
 */
#include "cells/texte/RemplissageCriteresDonnees.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/RegistreObjets.h"
#include "cells/Structure.h"
#include "cells/TablesDonnees.h"
#include "cells/texte/ChampsTableTexte.h"
#include "cells/texte/FragmentsChampsPhp.h"
#include "cells/texte/ObjetsImbriques.h"
#include "cells/texte/WebTexte.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "platform/files/AdresseLocale.h"
#include "webutils/Crlf.h"

namespace {

// The body is HTML, so the marker's angle brackets are entities: field 12 is looked up as
// "&lt;cri_12&gt;". The closing "&gt;" keeps field 1 from matching inside field 12.
QString marqueur(int32_t numcritere)
{
    return QStringLiteral("&lt;cri_") + QString::number(numcritere) + QStringLiteral("&gt;");
}

// Turns a database null into an empty text, which also lets callers test null and empty in one go.
QString texteOuVide(const QVariant& valeur)
{
    return Basic::IsNull(valeur) ? QString() : Basic::CStr(valeur);
}

// A file of the project's donnees folder as the studio's browser reaches it; the folder itself
// for an empty name.
QString adresseDonnees(const QString& nom)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    return AdresseLocale(donnees + QLatin1Char('/') + nom);
}

// The table name of a designed table: the number only ever comes from the design rows.
QString tablePhysique(int32_t numtable)
{
    // A table name cannot be bound to a "?", so it goes into the SQL text itself.
    return QLatin1Char('[') + TablesDonnees::NomTable(numtable) + QLatin1Char(']');
}

} // namespace

// Works on a copy of the body and replaces every occurrence of a marker. A record that does not
// exist gives the body back with its markers untouched.
QString RemplissageCriteresDonnees::RemplacerValeurCritere(WebTexte& texte, const QString& corps, int32_t numtable,
                                                          int32_t numproduit)
{
    QString resultat = corps;
    const ChampsTableTexte champs(texte.ConnexionTexte, numtable);

    if (numproduit == -1) {
        for (const ChampTexte& champ : champs.Champs()) {
            // Without a record two spellings are recognised, the column name between entities and
            // the numeric marker. For column "Prix" with number 12, "&lt;cri_12&gt;" becomes
            // "Prix".
            QString code = champ.colonne;
            resultat.replace(QStringLiteral("&lt;") + WebTexte::ReplaceAccent(code) + QStringLiteral("&gt;"),
                             champ.colonne);
            resultat.replace(marqueur(champ.numcritere), champ.colonne);
        }
        return resultat;
    }

    Recordset rs;
    rs.Open(QStringLiteral("select * from ") + tablePhysique(numtable) + QStringLiteral(" where num = ?"),
            texte.ConnexionTexte, Recordset::LectureSeule, {numproduit});
    if (rs.Eof())
        return resultat;
    // Columns that are no field of the design (the owner, the line, the state) are not shown.
    for (int p = 1; p < rs.FieldCount(); ++p) {
        // The loop starts at 1, so the first column of the record is never looked up as a field.
        const QString colonne = rs.FieldName(p);
        if (colonne.compare(QLatin1String("numutilisateur"), Qt::CaseInsensitive) == 0)
            continue;
        const ChampTexte* champ = champs.Trouver(colonne);
        if (!champ)
            continue;
        // An empty relation clears its marker, whereas a relation that leads nowhere leaves it
        // visible; the returned text is empty in both cases, so the flag tells them apart.
        if (champ->type == TablesDonnees::Relation) {
            bool trouve = false;
            const QString affiche = relation(texte, *champ, numtable, rs.Field(p), trouve);
            if (trouve)
                resultat.replace(marqueur(champ->numcritere), affiche);
            continue;
        }
        resultat.replace(marqueur(champ->numcritere), texteAffiche(texte, *champ, numtable, rs));
    }
    return resultat;
}

QString RemplissageCriteresDonnees::texteAffiche(WebTexte& texte, const ChampTexte& champ, int32_t numtable,
                                                 const Recordset& rs)
{
    const QVariant valeur = rs.Field(champ.colonne);
    switch (champ.type) {
    case TablesDonnees::OuiNon:
        // Only a stored 1 shows "Oui"; null, empty and any other value show "Non".
        return texteOuVide(valeur) == QLatin1String("1") ? QStringLiteral("Oui") : QStringLiteral("Non");
    case TablesDonnees::ObjetStudio:
        return objetPage(texte, valeur);
    case TablesDonnees::ListeDeRelation:
        // The detail records point back at this record, so the list needs the record's own number
        // and not the value of the field.
        return listeDetail(texte, champ, numtable, rs.Field("num"));
    case TablesDonnees::FichierImage:
        // Without this test an empty name would give a picture whose address is the folder.
        return texteOuVide(valeur).isEmpty() ? QString()
                                             : QStringLiteral("<img src=\"") + adresseDonnees(texteOuVide(valeur))
                                                   + QStringLiteral("\" border=\"0\"/>");
    case TablesDonnees::FichierAutre:
        return Basic::IsNull(valeur) ? QString() : lienFichier(texte, champ, rs, valeur);
    default:
        return texteOuVide(valeur);
    }
}

// Sets `trouve` when the marker may be replaced: for an empty link, with an empty text, or when
// the related record exists. A missing relation definition or a number with no record behind it
// leaves it false.
QString RemplissageCriteresDonnees::relation(WebTexte& texte, const ChampTexte& champ, int32_t numtable,
                                             const QVariant& valeur, bool& trouve)
{
    trouve = false;
    Connexion* con = texte.ConnexionTexte;
    const RelationChamp relation =
        ChampsTableTexte::Relation(con, ChampsTableTexte::NumChamp(con, champ.numcritere, numtable));
    if (!relation.trouvee)
        return QString();
    if (texteOuVide(valeur).isEmpty()) {
        trouve = true;
        return QString();
    }
    Recordset lie;
    lie.Open(QStringLiteral("Select * from ") + tablePhysique(relation.table)
                 + QStringLiteral(" where num = ?"),
             con, Recordset::LectureSeule, {valeur});
    if (lie.Eof())
        return QString();
    trouve = true;
    return texteOuVide(lie.Field(relation.colonne));
}

// The value holds the kind of object in its first part and its number in the second. A null value,
// another kind or a nesting limit already reached shows nothing.
QString RemplissageCriteresDonnees::objetPage(WebTexte& texte, const QVariant& valeur)
{
    if (Basic::IsNull(valeur) || !ObjetsImbriques::Permis())
        return QString();
    const QString v = Basic::CStr(valeur);
    const QString genre = Structure::ExtraitPartie(v, 1);
    if (genre != QLatin1String("Texte") && genre != QLatin1String("Image") && genre != QLatin1String("Tableau"))
        return QString();
    const int32_t numero = Basic::CLng(Structure::ExtraitPartie(v, 2));
    // Must stay in scope until Previsu returns, so that the objects previewed inside count as
    // nested in this one.
    const ObjetsImbriques niveau;
    const std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(genre);
    if (!objet)
        return QString();
    objet->Ouvrir(numero, texte.ConnexionTexte);
    ParametresPrevisu parametres;
    parametres.numligne = texte.LigneCourante();
    return objet->Previsu(parametres);
}

QString RemplissageCriteresDonnees::listeDetail(WebTexte& texte, const ChampTexte& champ, int32_t numtable,
                                                const QVariant& numEnreg)
{
    Connexion* con = texte.ConnexionTexte;
    const ListeChamp liste = ChampsTableTexte::Liste(con, ChampsTableTexte::NumChamp(con, champ.numcritere, numtable));
    const int32_t detail = liste.table;
    const QString& retour = liste.colonneRetour;
    const int32_t modele = liste.modele;
    // A list whose definition lacks its table, its template or its return column erases the
    // marker.
    if (!liste.trouvee || detail == -1 || modele == -1 || retour.isEmpty())
        return QString();

    const QString num = texteOuVide(numEnreg);
    // The checkbox and the hidden block share this id: column "Lignes" of record 7 gives
    // "Lignes_7", so lists of other records or columns toggle separately.
    const QString id = champ.colonne + QLatin1Char('_') + num;
    QString s = Crlf + FragmentsChampsPhp::ScriptShowRelation();
    s += Crlf + QStringLiteral("<input type=\"checkbox\" onclick=\"Javascript:ShowRelation('") + id
         + QStringLiteral("',this.checked)\">");
    s += Crlf + QStringLiteral("<div id=\"") + id + QStringLiteral("\" style=\"display:none\">");
    s += Crlf + QStringLiteral("<table border=\"0\">");
    Recordset lignes;
    // The column name cannot be bound either; doubling "]" keeps it inside its brackets, "a]b"
    // becoming "[a]]b]".
    lignes.Open(QStringLiteral("Select * from ") + tablePhysique(detail) + QStringLiteral(" where [")
                    + QString(retour).replace(QLatin1Char(']'), QStringLiteral("]]")) + QStringLiteral("] = ?"),
                con, Recordset::LectureSeule, {num});
    // One template text serves the whole list; it is opened again for every record.
    WebTexte gabarit;
    for (; !lignes.Eof(); lignes.MoveNext()) {
        QString apercu;
        // When no deeper level is allowed the row is still written, with an empty preview.
        if (ObjetsImbriques::Permis()) {
            const ObjetsImbriques niveau;
            gabarit.Ouvrir(modele, con, QString());
            apercu = gabarit.Previsu(-1, lignes.Entier("num", -1));
        }
        s += Crlf + QStringLiteral("<tr><td>") + apercu;
        // The preview shows these actions as plain labels, each in a cell of its own that closes
        // the previous one.
        if (liste.modifier)
            s += Crlf + QStringLiteral("</td><td>(Modifier)");
        if (liste.supprimer)
            s += Crlf + QStringLiteral("</td><td>(Supprimer)");
        s += Crlf + QStringLiteral("</td></tr>");
    }
    s += Crlf + QStringLiteral("</table></div>");
    return s;
}

QString RemplissageCriteresDonnees::lienFichier(WebTexte& texte, const ChampTexte& champ, const Recordset& rs,
                                                const QVariant& valeur)
{
    const QString nom = Basic::CStr(valeur);
    QString libelle = nom;
    // For a file field numdatapres designates another field of the table, whose value labels the
    // link; with no such column the file name is the label.
    const QString colonne = ChampsTableTexte::ColonneDuChamp(texte.ConnexionTexte, champ.numdatapres);
    if (!colonne.isEmpty()) {
        // A presentation field whose column the record lacks labels the link with the file's name.
        try {
            libelle = texteOuVide(rs.Field(colonne));
        } catch (const Erreur&) {
        }
    }
    return QStringLiteral("<a href=\"") + adresseDonnees(nom) + QStringLiteral("\">") + libelle
           + QStringLiteral("</a>");
}
