/*
 * Keeps a data-table object in step with its row in ConfigObjet: it creates, reads, saves,
 * compares, deletes and copies it. Initialiser or Ouvrir must come first, as they set the
 * connection that the other database methods use. NumConfigObjet ties object and row together, and
 * -1 means that there is no row, which makes Enregistrer insert one instead of updating. A copy
 * takes two steps: InitialiserCopie inserts a default row through the destination connection, then
 * CopierContenu fills it and saves again.
 */
#include "cells/donnees/webConfigObjet.h"

#include "cells/NomsObjets.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

using Basic::CBool;
using Basic::CInt;
using Basic::CLng;
using Basic::IsNull;

const QString webConfigObjet::Type = QStringLiteral("ConfigObjet");
// These four texts are stored in the typeobjet column and compared whole by the editor to choose
// its frame. Rows saved under an earlier wording would no longer match if one were changed.
const QString webConfigObjet::Catalogue = QStringLiteral("Catalogue produits");
const QString webConfigObjet::Recherche = QStringLiteral("Recherche produits");
const QString webConfigObjet::Saisie = QStringLiteral("Saisie produits");
const QString webConfigObjet::Modification = QStringLiteral("Modifs produits");

namespace {

const QString SelectObjet = QStringLiteral("Select * from ConfigObjet where NumConfigObjet = ?");

// The options column is never empty: an empty string is kept as one blank, which Ouvrir strips.
QString optionsStockees(const QString& options)
{
    return options.isEmpty() ? QStringLiteral(" ") : options;
}

// Strips leading spaces only: " " becomes empty and " 10;-1;" becomes "10;-1;", while blanks
// further on stay.
QString sansBlancsEnTete(const QString& texte)
{
    qsizetype debut = 0;
    while (debut < texte.size() && texte.at(debut) == QLatin1Char(' '))
        ++debut;
    return texte.mid(debut);
}

} // namespace

// Gives every new object the same starting values and inserts its row at once, so the number
// returned is the one of a stored row.
int32_t webConfigObjet::Initialiser(int32_t numeroObjet, Connexion* con, Connexion* conweb, const QString& typeobjet)
{
    ConnexionConfigObjet = con;
    ConVezuzide = conweb;
    NumLigneModele = -1;
    // 16777215 is 0xFFFFFF, white. As it is not negative, the editor treats the object as having a
    // colour.
    CouleurBordure = 16777215;
    CouleurFondForm = 16777215;
    // Must be -1 before Enregistrer runs: that is what makes it add a row, even when this instance
    // held another object before.
    NumConfigObjet = -1;
    TypeConfigObjet = typeobjet;
    OptionsConfigObjet = QStringLiteral(" ");
    numobjet = numeroObjet;
    StyleLienResult = -1;
    StyleTexte = -1;
    TailleBordure = 1;
    TexteAffiche.clear();
    NomConfigObjet = QStringLiteral("Nouveau");
    MustBeExported = true;
    Enregistrer();
    return NumConfigObjet;
}

int32_t webConfigObjet::Initialiser(Connexion* con, Connexion* conweb, int32_t TypePage)
{
    (void)TypePage;
    // numobjet starts at -1, and the type is the default given in the declaration. TypePage has no
    // effect.
    return Initialiser(-1, con, conweb);
}

// Returns true even when no row has this number, so the caller has to look at NumConfigObjet. In
// that case the other fields keep their former contents, and an Enregistrer would insert them as a
// new row.
bool webConfigObjet::Ouvrir(int32_t num, Connexion* con, Connexion* conweb, const QString& chemsrc)
{
    (void)chemsrc;
    ConnexionConfigObjet = con;
    ConVezuzide = conweb;
    Recordset rs;
    rs.Open(SelectObjet, ConnexionConfigObjet, Recordset::LectureSeule, {num});
    if (rs.Eof()) {
        NumConfigObjet = -1;
        return true;
    }
    // In the row's order: a column that must hold a value and holds none stops the reading
    // there, the fields already read keeping their new values.
    CouleurBordure = CLng(rs.Field("CouleurBordure"));
    CouleurFondForm = CLng(rs.Field("CouleurFondForm"));
    numobjet = rs.Entier("numobjet", -1);
    StyleLienResult = CLng(rs.Field("StyleLienResult"));
    StyleTexte = CLng(rs.Field("StyleTexte"));
    TailleBordure = CInt(rs.Field("TailleBordure"));
    TexteAffiche = Basic::CStr(rs.Field("TexteAffiche"));
    NumConfigObjet = CLng(rs.Field("NumConfigObjet"));
    OptionsConfigObjet = sansBlancsEnTete(rs.Texte("OptionsConfigObjet"));
    NumLigneModele = rs.Entier("NumLigneModele", -1);
    TypeConfigObjet = rs.Texte("typeobjet");
    NomConfigObjet = rs.Texte("NomConfigObjet", QStringLiteral("Nouveau"));
    MustBeExported = CBool(rs.Field("MustBeExported"));
    rs.Close();
    return true;
}

bool webConfigObjet::Enregistrer(bool copy_file, bool new_file)
{
    (void)copy_file;
    (void)new_file;
    // Any number but -1 updates its own row. If that row is gone, the method returns true without
    // having written anything, so true does not prove a write.
    const bool nouveau = NumConfigObjet == -1;
    Recordset rs;
    // A new object: the number -1 selects no row, an empty set to add to.
    rs.Open(SelectObjet, ConnexionConfigObjet, Recordset::MiseAJour, {NumConfigObjet});
    if (nouveau)
        rs.AddNew();
    else if (rs.Eof())
        return true;
    rs["CouleurBordure"] = CouleurBordure;
    rs["CouleurFondForm"] = CouleurFondForm;
    rs["StyleLienResult"] = StyleLienResult;
    rs["StyleTexte"] = StyleTexte;
    rs["TailleBordure"] = TailleBordure;
    rs["TexteAffiche"] = TexteAffiche;
    rs["NomConfigObjet"] = NomConfigObjet;
    rs["typeobjet"] = TypeConfigObjet;
    rs["numobjet"] = numobjet;
    rs["NumLigneModele"] = NumLigneModele;
    // A new row is always generated at the next export.
    rs["MustBeExported"] = nouveau ? true : MustBeExported;
    rs["OptionsConfigObjet"] = optionsStockees(OptionsConfigObjet);
    rs.Update();
    // The number of a new row is known only after Update. From here on, further saves update this
    // row instead of adding another.
    if (nouveau)
        NumConfigObjet = CLng(rs.Field("NumConfigObjet"));
    rs.Close();
    return true;
}

// True means that the row still equals the object in the seven fields compared below. A missing
// row or a null column gives false. The type, numobjet, NumLigneModele, TexteAffiche and
// MustBeExported are not compared.
bool webConfigObjet::VerifModif()
{
    Recordset rs;
    rs.Open(SelectObjet, ConnexionConfigObjet, Recordset::LectureSeule, {NumConfigObjet});
    if (rs.Eof())
        return false;
    const auto egal = [&](const char* colonne, const QVariant& valeur) {
        const QVariant stocke = rs.Field(colonne);
        if (IsNull(stocke))
            return false;
        // Texts are compared as texts, everything else as whole numbers.
        if (valeur.typeId() == QMetaType::QString)
            return stocke.toString() == valeur.toString();
        return CLng(stocke) == valeur.toInt();
    };
    return egal("OptionsConfigObjet", OptionsConfigObjet) && egal("CouleurFondForm", CouleurFondForm)
           && egal("NomConfigObjet", NomConfigObjet) && egal("StyleTexte", StyleTexte)
           && egal("StyleLienResult", StyleLienResult) && egal("CouleurBordure", CouleurBordure)
           && egal("TailleBordure", int(TailleBordure));
}

void webConfigObjet::supprimer(int32_t numcase)
{
    // The object in memory keeps its number after the deletion, which the clearing of its cells
    // below needs. A later Enregistrer finds no row and writes nothing.
    if (NumConfigObjet != -1)
        ConnexionConfigObjet->Execute(QStringLiteral("Delete * from ConfigObjet where numconfigObjet = ?"),
                                      {NumConfigObjet});
    // An object without row shows in no cell: -1 is also the number of the cells without object.
    if (NumConfigObjet != -1)
        NomsObjets::SupprimerCasesObjet(*ConnexionConfigObjet, Type, NumConfigObjet, numcase);
}

// The copy keeps the numobjet and type of the source, and its row exists on return, still with
// default contents.
int32_t webConfigObjet::InitialiserCopie(webConfigObjet& copie, const DestinationCopie& vers)
{
    return copie.Initialiser(numobjet, vers.connexion, vers.connexionWeb, TypeConfigObjet);
}

QString webConfigObjet::NomDeCopie(const DestinationCopie& vers, int32_t numero) const
{
    (void)vers;
    // A source called "Liste" with number 2 gives "Copie Liste_2".
    return QStringLiteral("Copie ") + NomConfigObjet + QLatin1Char('_') + QString::number(numero);
}

// Expects a copy that InitialiserCopie has prepared: its type and numobjet are already set, and
// its number makes the final Enregistrer update that row rather than add a second one. The name is
// not set here.
void webConfigObjet::CopierContenu(webConfigObjet& copie, const DestinationCopie& vers)
{
    (void)vers;
    copie.CouleurBordure = CouleurBordure;
    copie.CouleurFondForm = CouleurFondForm;
    copie.StyleLienResult = StyleLienResult;
    // Copied as text, so the table and page numbers inside it stay those of the source.
    copie.OptionsConfigObjet = OptionsConfigObjet;
    copie.StyleTexte = StyleTexte;
    copie.TailleBordure = TailleBordure;
    copie.NumLigneModele = NumLigneModele;
    copie.MustBeExported = true;
    copie.Enregistrer();
}

bool webConfigObjet::EstDansCollection(int32_t valeur, const QList<int32_t>* collection)
{
    // A null collection counts as empty.
    return collection && collection->contains(valeur);
}

// This overload and the two below ignore their parameters and pass on to the version without any,
// so a change in the output belongs there.
QString webConfigObjet::Exporter(const ParametresExport& parametres)
{
    (void)parametres;
    return Exporter();
}

QString webConfigObjet::Previsu(const ParametresPrevisu& parametres)
{
    (void)parametres;
    return Previsu();
}

QString webConfigObjet::ExporterASP(const ParametresExport& parametres)
{
    (void)parametres;
    return ExporterASP();
}
