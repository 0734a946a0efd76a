/*
 * Moves one record between its physical table and the entry form, and checks what was typed. On
 * loading, each field's data type decides which part of its control is filled; relation lists are
 * gathered from a detail table instead of the record. On saving, VerifierMasques and
 * VerifierRequis report the first wrong field and return false; Enregistrer repeats neither check,
 * so the caller must run them first. Field descriptions, controls, texts and values are matched by
 * index, so all must follow the order of DescChamps.
 */
#include "metabase/EnregistrementSaisie.h"

#include "cells/Structure.h"
#include "cells/image/WebImage.h"
#include "cells/tableau/WebTableau.h"
#include "cells/texte/WebTexte.h"
#include "metabase/FormulaireSaisie.h"
#include "metabase/MasqueSaisie.h"
#include "metabase/SchemaConcepteur.h"
#include "metabase/TableSaisie.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "webutils/WebUtils.h"

namespace {

const QString AucunObjet = QStringLiteral("Pas d'objet selectioné");
const QString AucunFichier = QStringLiteral("Pas de fichier sélectionné");

// The first row of a list definition joined to the field it names and that field's criterion.
struct DefinitionListe
{
    bool trouvee = false;
    int32_t table = -1;
    QString colonne;
    int type = 2;
    int32_t champ = -1;
};

DefinitionListe definitionListe(Connexion& con, const QString& colonneChamp, int32_t numChamp)
{
    DefinitionListe definition;
    Recordset rs;
    // The column name is put into the text because a placeholder can only stand for a value; it
    // must therefore be a ListeDe column named by the code. The same query thus finds either the
    // link field or the shown field. A list whose column holds -1 joins no field and is reported
    // as not found.
    rs.Open(QStringLiteral("Select ListeDe.NumTableListeDe, ListeDe.%1 as ChampMontre, Critere.CodeCritereSQL, "
                           "Champs.NumTypeData from ListeDe, Critere, Champs where Champs.NumCritere = Critere.NumCritere "
                           "and Champs.NumChamp = ListeDe.%1 and ListeDe.NumChampListeDeDep = ?")
                .arg(colonneChamp),
            &con, Recordset::LectureSeule, {numChamp});
    if (!rs.Eof()) {
        definition.trouvee = true;
        definition.table = rs.Entier("NumTableListeDe", -1);
        definition.colonne = rs.Texte("CodeCritereSQL");
        definition.type = rs.Entier("NumTypeData", 2);
        definition.champ = rs.Entier("ChampMontre", -1);
    }
    rs.Close();
    return definition;
}

// What a detail record shows of a Relation field: the target's descriptive value; an empty
// text when the record points nowhere or the target describes nothing.
QStringList lignesDeRelation(Connexion& con, int32_t numChamp, const QVariant& valeur)
{
    int32_t table = -1;
    QString colonne;
    if (!EnregistrementSaisie::CibleRelation(con, numChamp, table, colonne))
        return {};
    // Three outcomes differ here: no relation defined gives no line, a Null value gives one empty
    // line, and a number whose target row is gone gives no line.
    if (valeur.isNull())
        return {QString()};
    QStringList lignes;
    Recordset cible;
    cible.Open(QStringLiteral("Select * from %1 where num = ?").arg(EnregistrementSaisie::TablePhysique(table)), &con,
               Recordset::LectureSeule, {valeur});
    for (; !cible.Eof(); cible.MoveNext())
        lignes << cible.Texte(colonne);
    return lignes;
}

} // namespace

bool EnregistrementSaisie::CibleRelation(Connexion& con, int32_t numChamp, int32_t& table, QString& colonne)
{
    Recordset relation;
    relation.Open(QStringLiteral("Select Relation.TableArrRelation, Critere.CodeCritereSQL from Relation, Critere, Champs "
                                 "where Critere.NumCritere = Champs.NumCritere and Champs.NumChamp = Relation.ChampArrRelation "
                                 "and Relation.ChampDepRelation = ?"),
                  &con, Recordset::LectureSeule, {numChamp});
    // Without a relation the two output parameters keep what they held, so callers must test the
    // result before using them.
    if (relation.Eof())
        return false;
    table = relation.Entier("TableArrRelation", -1);
    colonne = relation.Texte("CodeCritereSQL");
    return true;
}

QString EnregistrementSaisie::Identifiant(const QString& nom)
{
    // The connection reads MariaDB's quoting: the project's and the site's names are quoted alike.
    return WebUtils::IdentifiantMariaDb(nom);
}

QString EnregistrementSaisie::TablePhysique(int32_t numTable)
{
    return Identifiant(SchemaConcepteur::NomTable(numTable));
}

QString EnregistrementSaisie::LibelleObjet(Connexion& con, Connexion* conVezuzIde, const QString& valeur)
{
    // The value holds the object's kind in part 1 and its number in part 2.
    const QString type = Structure::ExtraitPartie(valeur, 1);
    QString libelle;
    if (type == QLatin1String("Texte")) {
        WebTexte texte;
        texte.Ouvrir(Basic::CLng(QVariant(Structure::ExtraitPartie(valeur, 2))), &con);
        libelle = texte.NomTexte + QStringLiteral(" (Texte)");
    } else if (type == QLatin1String("Image")) {
        WebImage image;
        image.Ouvrir(Basic::CLng(QVariant(Structure::ExtraitPartie(valeur, 2))), &con);
        libelle = image.identifiantimage + QStringLiteral(" (Image)");
    } else if (type == QLatin1String("Tableau")) {
        WebTableau tableau;
        tableau.Ouvrir(Basic::CLng(QVariant(Structure::ExtraitPartie(valeur, 2))), &con, conVezuzIde);
        libelle = tableau.NomTableau + QStringLiteral(" (Tableau)");
    } else {
        // A null text marks an unknown kind. Callers test isNull, not isEmpty, to tell it from a
        // label.
        return QString();
    }
    // A label has at most 25 characters, dots included, and the kind is cut with the rest: a name
    // of 20 characters plus " (Texte)" makes 28, and keeps the name, " (" and the dots.
    return libelle.size() > 25 ? libelle.left(22) + QStringLiteral("...") : libelle;
}

QString EnregistrementSaisie::LegendeFichier(const QString& nom)
{
    // Here 23 characters are kept, so a name of 30 shows as 26 with its dots.
    return nom.size() > 25 ? nom.left(23) + QStringLiteral("...") : nom;
}

void EnregistrementSaisie::ChargeEnregistrement(Connexion& con, Connexion* conVezuzIde, FormulaireSaisie& formulaire,
                                                const QString& nobj, int32_t numob)
{
    // -1 is a record not yet created: the form keeps what the layout put in it.
    if (numob == -1)
        return;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from %1 where num = ?").arg(TablePhysique(nobj.trimmed().toInt())), &con,
            Recordset::LectureSeule, {numob});
    if (rs.Eof())
        return;
    for (int i = 0; i < formulaire.Table.NbChamps; ++i) {
        const DescChamp& desc = formulaire.Table.DescChamps.at(i);
        ControleSaisie& controle = formulaire.Controles[i];
        if (desc.TypeChamp < 2 || desc.TypeChamp > 9)
            continue;
        // Handled before the column is read, because a relation list has no column of its own in
        // the record: its lines are the detail rows that point at `numob`.
        if (desc.TypeChamp == 7) {
            controle.Elements = ListeRelation(con, conVezuzIde, desc.NumChamp, numob);
            continue;
        }
        const QVariant v = rs.Field(desc.CodeSQL);
        const QString texte = v.toString();
        switch (desc.TypeChamp) {
        case 2:
            controle.Texte = texte;
            break;
        case 3:
            // The last equal item wins; no equal item leaves the selection as it was.
            for (int k = 0; k < controle.Elements.size(); ++k)
                if (!v.isNull() && controle.Elements.at(k) == texte)
                    controle.Selection = k;
            break;
        case 4:
            controle.Coche = texte == QLatin1String("1");
            break;
        case 5: {
            // A Null or non-numeric text converts to 0; without this flag it would select an item
            // whose target is numbered 0.
            bool nombre = false;
            const int32_t num = texte.trimmed().toInt(&nombre);
            for (int k = 0; nombre && k < controle.Donnees.size(); ++k)
                if (controle.Donnees.at(k) == num)
                    controle.Selection = k;
            break;
        }
        case 6:
            if (v.isNull()) {
                controle.Texte = AucunObjet;
            } else {
                // The Tag keeps the full stored value, since the label shown is shortened and
                // cannot be turned back into it.
                controle.Tag = texte;
                const QString libelle = LibelleObjet(con, conVezuzIde, texte);
                // For an unknown kind the control keeps its earlier text, although its Tag already
                // holds the value.
                if (!libelle.isNull())
                    controle.Texte = libelle;
            }
            break;
        default: // 8 and 9
            if (v.isNull()) {
                controle.Texte = AucunFichier;
            } else if (texte.isEmpty()) {
                // An empty text counts as no file, like Null, and also empties the Tag.
                controle.Texte = AucunFichier;
                controle.Tag.clear();
            } else {
                controle.Tag = texte;
                controle.Texte = LegendeFichier(texte);
            }
            break;
        }
    }
    rs.Close();
}

QStringList EnregistrementSaisie::ListeRelation(Connexion& con, Connexion* conVezuzIde, int32_t numChamp, int32_t num)
{
    // The detail table and its link column, then the detail field shown on each line.
    const DefinitionListe lien = definitionListe(con, QStringLiteral("NumChampListeDeArr"), numChamp);
    // Both lookups are needed: the first gives the table and the column to filter on, the second
    // the column to show and its type. The shown field must belong to the detail table, since its
    // column is read from the same row.
    const DefinitionListe montre = definitionListe(con, QStringLiteral("NumChampListeDeArrPres"), numChamp);
    if (!lien.trouvee || !montre.trouvee)
        return {};
    QStringList lignes;
    Recordset details;
    details.Open(QStringLiteral("Select * from %1 where %2 = ?")
                     .arg(TablePhysique(lien.table), Identifiant(lien.colonne)),
                 &con, Recordset::LectureSeule, {QString::number(num)});
    for (; !details.Eof(); details.MoveNext()) {
        const QVariant w = details.Field(montre.colonne);
        switch (montre.type) {
        case 2:
            lignes << w.toString();
            break;
        case 4:
            lignes << (w.toString() == QLatin1String("1") ? QStringLiteral("Oui") : QStringLiteral("Non"));
            break;
        case 5:
            // Appends a whole list, which may be empty. Together with the types that add nothing,
            // this means the number of lines can differ from the number of detail records.
            lignes << lignesDeRelation(con, montre.champ, w);
            break;
        case 6:
            if (w.isNull()) {
                lignes << AucunObjet;
            } else {
                const QString libelle = LibelleObjet(con, conVezuzIde, w.toString());
                if (!libelle.isNull())
                    lignes << libelle;
            }
            break;
        default:
            break;
        }
    }
    return lignes;
}

bool EnregistrementSaisie::VerifierMasques(const TableSaisie& table, const QStringList& textes)
{
    for (int i = 0; i < table.NbChamps; ++i) {
        const DescChamp& desc = table.DescChamps.at(i);
        // A field beyond the end of `textes` reads as empty and is skipped. Empty texts pass the
        // mask check; refusing them is left to VerifierRequis.
        const QString texte = textes.value(i);
        if (desc.TypeChamp != 2 || desc.Masque.isEmpty() || texte.isEmpty())
            continue;
        if (!MasqueSaisie::VerifieMasque(texte, desc.Masque)) {
            MsgBox(QStringLiteral("Saisie de \"") + desc.CodeSQL + QStringLiteral("\" incorrect !\r\nVeuillez saisir suivant le masque : ")
                       + desc.Masque,
                   vbOKOnly | vbExclamation, QStringLiteral("Erreur de saisie"));
            return false;
        }
    }
    return true;
}

bool EnregistrementSaisie::Obligatoire(const DescChamp& desc)
{
    // A check box (4) has a value either way, and a relation list (7) stores nothing in the
    // record, so neither can be missing.
    return desc.Requis && desc.TypeChamp >= 2 && desc.TypeChamp <= 9 && desc.TypeChamp != 4 && desc.TypeChamp != 7;
}

bool EnregistrementSaisie::VerifierRequis(const TableSaisie& table, const QVector<QVariant>& valeurs)
{
    for (int i = 0; i < table.NbChamps; ++i) {
        const DescChamp& desc = table.DescChamps.at(i);
        if (!Obligatoire(desc))
            continue;
        const QVariant valeur = valeurs.value(i);
        // A value that is absent, Null or an empty text counts as missing, while the number 0
        // reads as "0" and is accepted.
        if (valeur.isValid() && !valeur.toString().isEmpty())
            continue;
        MsgBox(QStringLiteral("La saisie de \"") + desc.Libelle + QStringLiteral("\" est obligatoire !"),
               vbOKOnly | vbExclamation, QStringLiteral("Erreur de saisie"));
        return false;
    }
    return true;
}

int32_t EnregistrementSaisie::Enregistrer(Connexion& con, const TableSaisie& table, int32_t numob,
                                          const QVector<QVariant>& valeurs)
{
    // A new record is stored empty before its fields are filled; the transaction keeps that empty
    // row from remaining if a later step fails.
    con.BeginTrans();
    try {
        // Declared inside the try, so the recordset is destroyed before the handler rolls back.
        Recordset rs;
        rs.Open(QStringLiteral("Select * from %1 where num = ?").arg(TablePhysique(table.NumTable)), &con,
                Recordset::MiseAJour, {numob});
        // True for a new record, and also when the record asked for has been deleted meanwhile: it
        // is then written as a new one, and the number returned can differ from `numob`.
        if (rs.Eof()) {
            // Stored at once, so that the counter gives the new record its num.
            rs.AddNew();
            rs.Update();
        }
        for (int i = 0; i < table.NbChamps; ++i) {
            const DescChamp& desc = table.DescChamps.at(i);
            const QVariant valeur = valeurs.value(i);
            // An invalid value means "leave this column alone", whereas a valid but Null one is
            // written and clears it. Relation lists are skipped because the record has no column
            // for them.
            if (desc.TypeChamp < 2 || desc.TypeChamp > 9 || desc.TypeChamp == 7 || !valeur.isValid())
                continue;
            rs.SetField(desc.CodeSQL, valeur);
        }
        rs.Update();
        // Taken from the stored row, so the caller learns the number of a record it has just
        // created.
        const int32_t num = rs.Entier("num", -1);
        rs.Close();
        con.CommitTrans();
        return num;
    } catch (...) {
        con.RollbackTrans();
        throw;
    }
}
