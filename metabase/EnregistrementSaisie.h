#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <cstdint>

class Connexion;
class FormulaireSaisie;
struct DescChamp;
struct TableSaisie;

// One record of a designed table as the record-entry window reads and writes it in the table's
// physical table Table<NumTable>, one text column per field. What each data type stores:
// Texte its text, Liste déroulante the chosen value, Oui/Non "1" or "0", Relation the target
// row's num, an object its kind, "_" and its number (Texte_12), a file its name in the project's
// data folder; a relation list stores nothing and shows the detail records pointing here.
class EnregistrementSaisie
{
public:
    // Puts the values of record `numob` of table `nobj` into the form's rows; a new record (-1)
    // or a number without row keeps the layout's defaults. Objects are opened on `con` and, for
    // table objects, on `conVezuzIde`. A failing query reaches the caller.
    static void ChargeEnregistrement(Connexion& con, Connexion* conVezuzIde, FormulaireSaisie& formulaire,
                                     const QString& nobj, int32_t numob);

    // The lines of the relation-list field `numChamp` for the record `num`: one per detail
    // record pointing at it, by the type of the detail field shown. Empty when the field has no
    // list definition.
    static QStringList ListeRelation(Connexion& con, Connexion* conVezuzIde, int32_t numChamp, int32_t num);

    // The caption of an object value such as "Texte_12": the object's name and kind, cut to 25
    // characters; a null text when the kind is none of Texte, Image and Tableau. A number part
    // that is no number raises Erreur 13.
    static QString LibelleObjet(Connexion& con, Connexion* conVezuzIde, const QString& valeur);
    // The caption of a file name: whole up to 25 characters, else its first 23 and "...".
    static QString LegendeFichier(const QString& nom);

    // Checks the texts of the masked Texte fields (`textes`: one per descriptor, in order). At
    // the first mismatch shows "Saisie de "<column>" incorrect!" with the mask and returns false.
    static bool VerifierMasques(const TableSaisie& table, const QStringList& textes);

    // A field the record is refused without: required, and of a kind that is checked (a yes/no
    // box always has a value, a relation list holds none).
    static bool Obligatoire(const DescChamp& desc);

    // Checks that every required field has a value in `valeurs` (one per descriptor, as
    // Enregistrer takes them; a check box always has one, a relation list holds none). At the
    // first one without, shows "La saisie de "<field>" est obligatoire!", as the site's input
    // page says it, and returns false.
    static bool VerifierRequis(const TableSaisie& table, const QVector<QVariant>& valeurs);

    // Writes `valeurs` (one per descriptor; an invalid variant leaves its column as it is) into
    // record `numob` of the table, or into a new record when there is none, and returns the
    // record's num. All or nothing: on a failure nothing stays written, not even the new row,
    // and the error reaches the caller.
    static int32_t Enregistrer(Connexion& con, const TableSaisie& table, int32_t numob, const QVector<QVariant>& valeurs);

    // A name as an identifier of the SQL texts the connection translates: `Nom`, inner quotes
    // doubled. The physical table of designed table `numTable` so written.
    static QString Identifiant(const QString& nom);
    static QString TablePhysique(int32_t numTable);

    // The table a Relation field points at and the column of its descriptive field; false when
    // the field has no relation or the descriptive field is gone.
    static bool CibleRelation(Connexion& con, int32_t numChamp, int32_t& table, QString& colonne);
};
