/*
 * Turns the field definitions of a designed table into the rows of an entry form, without creating
 * any window control. OuvrirFrame first fills the table entries from a table number; Affiche then
 * reads the fields of Table.NumTable and fills, at the same index, a control description and a
 * field descriptor. Small queries supply each row's default, list items or mask, and a running top
 * gives its place. The frame and window sizes come last, because they depend on where that running
 * top ends.
 */
#include "metabase/FormulaireSaisie.h"

#include "cells/TablesDonnees.h"
#include "metabase/EnregistrementSaisie.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"

namespace {

// The values of a field, in the order of NumValeur.
QStringList valeursDuChamp(Connexion& con, int32_t numChamp)
{
    QStringList valeurs;
    Recordset rs;
    rs.Open(QStringLiteral("Select CodeValeur from Valeur where NumChamp = ? order by NumValeur"), &con,
            Recordset::LectureSeule, {numChamp});
    for (; !rs.Eof(); rs.MoveNext())
        valeurs << rs.Texte("CodeValeur");
    rs.Close();
    return valeurs;
}

// The mask of input check `numControle`, empty for none.
QString masqueDuControle(Connexion& con, const QVariant& numControle)
{
    // Null and -1 both mean that the field has no input check, so no query is made for them.
    if (numControle.isNull() || numControle.toInt() == -1)
        return QString();
    Recordset rs;
    rs.Open(QStringLiteral("Select MasqueTypeControle from TypeControle where NumTypeControle = ?"), &con,
            Recordset::LectureSeule, {numControle.toInt()});
    const QString masque = rs.Eof() ? QString() : rs.Texte("MasqueTypeControle");
    rs.Close();
    return masque;
}

// The items of a relation field: the value of the target's descriptive column in each target
// row where it is not Null, with the row's num.
void elementsDeRelation(Connexion& con, int32_t numChamp, ControleSaisie& controle)
{
    int32_t tableArrivee = -1;
    QString colonne;
    // Without a target table and column the control keeps empty lists, and the drop-down has
    // nothing to offer.
    if (!EnregistrementSaisie::CibleRelation(con, numChamp, tableArrivee, colonne))
        return;
    Recordset cibles;
    cibles.Open(QStringLiteral("Select * from ") + EnregistrementSaisie::TablePhysique(tableArrivee), &con);
    for (; !cibles.Eof(); cibles.MoveNext()) {
        // The column is known only by name at run time, hence the select of whole rows and the
        // reading by that name.
        const QVariant valeur = cibles.Field(colonne);
        if (valeur.isNull())
            continue;
        // Elements and Donnees grow together: the item at index i belongs to the row whose num is
        // at index i. A Null value must therefore skip both.
        controle.Elements << valeur.toString();
        controle.Donnees << cibles.Entier("num", 0);
    }
}

// The control groups, by data type: Liste déroulante and Relation share the drop-down lists; the
// text areas are a group of their own.
constexpr int GroupeZones = 10;
// A multi-line text gives 10, one above the highest data type, so it never shares a counter with
// another type. Type 5 gives 3, and any other type gives its own number.
int groupe(int type, bool plusieursLignes)
{
    return plusieursLignes ? GroupeZones : (type == 5 ? 3 : type);
}

} // namespace

bool FormulaireSaisie::OuvrirFrame(Connexion& con, const QString& nobj, QVector<TableSaisie>& tables)
{
    bool nombre = false;
    // The whole trimmed text must be a number: " 12 " gives 12, while "12a" or an empty text
    // leaves `nombre` false and no query is opened.
    const int32_t numTable = nobj.trimmed().toInt(&nombre);
    Recordset rs;
    if (nombre)
        rs.Open(QStringLiteral("Select [Table].NumTable, [Table].CodeTable from [Table], Objet "
                               "where Objet.NumObjet = [Table].NumObjet and [Table].NumTable = ?"),
                &con, Recordset::LectureSeule, {numTable});
    // The order of the test matters: with no number the recordset was never opened, and its count
    // is not asked for.
    if (!nombre || rs.RecordCount() <= 0) {
        MsgBox(QStringLiteral("Vous n'avez pas défini de découpage pour vos pages !"), vbOKOnly | vbInformation,
               QStringLiteral("Impossible d'afficher la selection"));
        return false;
    }
    // Two entries more than the rows read, so one row gives three entries, of which the last two
    // keep their default values.
    tables = QVector<TableSaisie>(rs.RecordCount() + 2);
    for (int16_t i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
        tables[i].NumTable = rs.Entier("NumTable", 0);
        tables[i].Rang = i;
        tables[i].CodeTable = rs.Texte("CodeTable");
    }
    rs.Close();
    return true;
}

// Everything a former call left is replaced here: rows, descriptors, counters and sizes.
// Table.NumTable must be set beforehand, since it selects the fields.
void FormulaireSaisie::Affiche(Connexion& con)
{
    Recordset champs;
    champs.Open(QStringLiteral("SELECT Champs.*, Critere.CodeCritere, Critere.CodeCritereSQL FROM Champs, Critere "
                               "where Champs.NumCritere = Critere.NumCritere and Champs.NumTable = ? "
                               "order by Champs.Position, Champs.NumChamp"),
                &con, Recordset::LectureSeule, {Table.NumTable});
    const int nombre = champs.RecordCount();
    Table.NbChamps = int16_t(nombre);
    // One descriptor more than there are fields, so the last one stays empty; Controles has no
    // such extra entry.
    Table.DescChamps = QVector<DescChamp>(nombre + 1);
    Controles = QVector<ControleSaisie>(nombre);
    NbLabelTexte = 0;
    NbLabelCombo = 0;
    ChampsDefinis = false;

    // The running top: a field that gets no control still takes its band.
    int32_t y = HautPremiereLigne;
    if (nombre == 0) {
        MsgBox(QStringLiteral("Pas de champs définis pour ce type de produit !"), vbOKOnly | vbInformation,
               QStringLiteral("Erreur"));
    } else {
        // Indexed by the result of groupe, which reaches 10 at most for the types admitted below,
        // hence eleven counters, all starting at zero.
        int16_t elements[GroupeZones + 1] = {};
        for (int k = 0; !champs.Eof(); champs.MoveNext(), ++k) {
            // A Null type becomes 0, which falls outside 2 to 9: the field then keeps a default
            // control that has only its top set, and k still advances so that both arrays stay
            // aligned.
            const QVariant typeLu = champs.Field("NumTypeData");
            const int type = typeLu.isNull() ? 0 : typeLu.toInt();
            ControleSaisie& controle = Controles[k];
            controle.Haut = y;
            if (type >= 2 && type <= 9) {
                const int32_t numChamp = champs.Entier("NumChamp", 0);
                DescChamp& desc = Table.DescChamps[k];
                controle.TypeChamp = int16_t(type);
                // NumDataPres 1 of a Texte field: "Zone de texte (plusieurs lignes)".
                controle.PlusieursLignes = type == 2 && champs.Entier("NumDataPres", 0) == 1;
                // Numbers start at 1 within each group. A type 3 field followed by a type 5 field
                // gets 1 then 2, because both count in group 3, whereas a multi-line text starts
                // its own series.
                controle.IndexControle = ++elements[groupe(type, controle.PlusieursLignes)];
                controle.Legende = champs.Texte("CodeCritere");
                desc.IndexControle = controle.IndexControle;
                desc.TypeChamp = int16_t(type);
                desc.CodeSQL = champs.Texte("CodeCritereSQL");
                desc.NumChamp = int16_t(numChamp);
                desc.Libelle = controle.Legende;
                desc.Requis = champs.Entier("RequisChamp", 0) == 1;
                desc.PlusieursLignes = controle.PlusieursLignes;
                // Captions are counted apart from the controls: types 3 and 5 take the combo
                // captions, type 4 takes no caption index, and the rest take the text captions.
                if (type == 3 || type == 5) {
                    controle.Tag = QString::number(numChamp) + QLatin1Char('c');
                    controle.IndexLegende = ++NbLabelCombo;
                } else if (type != 4) {
                    controle.IndexLegende = ++NbLabelTexte;
                }
                switch (type) {
                case 2:
                    desc.Masque = masqueDuControle(con, champs.Field("ControleChamp"));
                    // The first value, by NumValeur, is the default text; value(0) gives an empty
                    // string when the field has none.
                    controle.Texte = valeursDuChamp(con, numChamp).value(0);
                    // A text area is as tall as a list: the next row starts below it.
                    if (controle.PlusieursLignes)
                        y += HauteurListe - HauteurControle;
                    break;
                case 3:
                    controle.Elements = valeursDuChamp(con, numChamp);
                    break;
                case 4: {
                    const QStringList valeurs = valeursDuChamp(con, numChamp);
                    // The box is ticked only when the first value is exactly "Oui"; no value at
                    // all leaves it clear.
                    controle.Coche = !valeurs.isEmpty() && valeurs.first() == QLatin1String("Oui");
                    break;
                }
                case 5:
                    elementsDeRelation(con, numChamp, controle);
                    break;
                case 6:
                    controle.Texte = QStringLiteral("Pas d'objet sélectionné");
                    break;
                case 7:
                    // The list is taller than a row: the next row starts below it.
                    y += HauteurListe - HauteurControle;
                    break;
                case 9: {
                    QStringList motifs;
                    // Extensions pdf and doc give the mask "*.pdf;*.doc", the semicolon form that
                    // FichiersSaisie::FiltreAutre takes. No extension gives an empty mask.
                    for (const QString& extension : TablesDonnees::ExtensionsChamp(&con, numChamp))
                        motifs << QStringLiteral("*.") + extension;
                    desc.Masque = motifs.join(QLatin1Char(';'));
                    controle.Texte = QStringLiteral("Pas de fichier sélectionné");
                    break;
                }
                default: // 8
                    controle.Texte = QStringLiteral("Pas de fichier sélectionné");
                    break;
                }
            }
            // Outside the type test on purpose: a row without a control moves the top down as
            // well.
            y += HauteurControle + Ecart;
        }
        ChampsDefinis = true;
    }
    champs.Close();

    // One plain field ends at y = 200 + 375 = 575, so the frame is 635 high, the buttons start at
    // 835 and the window is 2 * 450 + 835 + 100 = 1835 high. The width is always 3120 + 40 + 2595
    // + 40 = 5795.
    HauteurCadre = y + Ecart;
    LargeurCadre = LargeurLegende + 40 + LargeurTexte + 40;
    HautBoutons = HauteurCadre + 100 + 100;
    HauteurFenetre = 2 * CoteImage + HautBoutons + 100;
}

double FormulaireSaisie::GaucheCadre(int32_t largeurFenetre) const
{
    // Halves are taken in floating point: a window 8000 wide gives 4000 - 2897.5 = 1102.5. One
    // narrower than the frame gives a negative edge. Affiche must have set LargeurCadre before.
    return largeurFenetre / 2.0 - LargeurCadre / 2.0;
}
