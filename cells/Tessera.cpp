/*
 * Creates, loads, measures and stores one row of table Case, and opens the page object that the
 * row designates. Initialiser or one of the Ouvrir methods has to run first, since it sets the
 * connections the other methods use. The members then act as a working copy that Enregistrer
 * writes back, renumbering the rest of the line afterwards. Opening an object goes through
 * ouvrirObjet, which looks the kind up in RegistreObjets and returns null when the kind gives no
 * object.
 */
#include "cells/Tessera.h"

#include "platform/base/Basic.h"
#include "cells/ChoixObjet.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "cells/GestionnaireObjets.h"
#include "platform/messages/MessageService.h"
#include "platform/db/Recordset.h"
#include "platform/db/ErreurBase.h"
#include "cells/PlacesRangees.h"
#include "cells/RegistreObjets.h"

namespace {

} // namespace

QVariant Tessera::DechargeArbres()
{
    // Without a current manager there is nothing to empty; the returned value is empty either way.
    if (GestionnaireObjets* gestionnaire = GestionnaireObjets::Courant())
        gestionnaire->DechargeArbres();
    return QVariant();
}

int32_t Tessera::Initialiser(int32_t numligneCase, Connexion* connect, Connexion* conweb, bool visu,
                             int32_t typePage)
{
    ConnexionCase = connect;
    ConnexionCaseWeb = conweb;

    AlignCase = QStringLiteral("CENTER");
    AlignObjCase = QStringLiteral("CENTER");
    AlignVertCase = QStringLiteral("MIDDLE");
    CouleurFondCase = -1;
    LargeurCase = 100;
    PositionCase = 1;
    NomCase = QStringLiteral("Objet");
    numligne = numligneCase;
    NumObjetCase = -1;

    {
        Recordset autres;
        autres.Open(QStringLiteral("Select * From Case Where NumLigne = ?"), ConnexionCase, Recordset::LectureSeule,
                    {numligne});
        // The new cell goes after the k existing ones: with three cells on the line it takes
        // position 4 and the name "Objet 4".
        const int k = autres.RecordCount();
        PositionCase = Basic::CInt(double(k + 1));
        NomCase = QStringLiteral("Objet ") + QString::number(k + 1);
    }

    Recordset rs;
    // The condition is meant to match no row: the recordset is opened only to give AddNew an
    // updatable set of columns.
    rs.Open(QStringLiteral("Select * From Case Where NumCase = -1"), ConnexionCase, Recordset::MiseAJour);
    rs.AddNew();
    // Only these four columns are stored here; the position, width, alignments and colour set
    // above stay in the members until Enregistrer writes them.
    rs["NomCase"] = NomCase;
    rs["numligne"] = numligne;
    rs["NumObjetCase"] = -1;
    rs["TypeObjetCase"] = QString();
    rs.Update();
    // Read after Update, once the row exists, because the number comes from the database and not
    // from this method.
    numcase = Basic::CLng(rs["numcase"]);
    rs.Close();

    Modifie = true;

    if (visu) {
        if (GestionnaireObjets* gestionnaire = GestionnaireObjets::Courant())
            gestionnaire->Ouvrir(*this, false, typePage, -1);
    }
    // The manager receives the cell by reference before this line, so a change it makes to numcase
    // is what the caller gets.
    return numcase;
}

int32_t Tessera::Ouvrir(int32_t numcaseCase, Connexion* connect, Connexion* conweb, bool Display, int32_t typePage,
                        int32_t numpage)
{
    ConnexionCase = connect;
    ConnexionCaseWeb = conweb;
    try {
        Modifie = false;
        Recordset rs;
        rs.Open(QStringLiteral("Select * From Case where NumCase = ?"), ConnexionCase, Recordset::LectureSeule,
                {numcaseCase});
        // When no row has this number, numcase and the column members keep their former values and
        // no error is raised.
        if (!rs.Eof()) {
            numcase = numcaseCase;
            lireLigne(rs);
        }
        rs.Close();

        if (Display) {
            if (GestionnaireObjets* gestionnaire = GestionnaireObjets::Courant())
                gestionnaire->Ouvrir(*this, true, typePage, numpage);
        }
        // Modifie was set to false above and reading the row does not touch it, so a load without
        // Display returns -1 even when it succeeds; callers must not take -1 for a failure.
        return Modifie ? numcase : -1;
    } catch (const Erreur& erreur) {
        ErreurBase::AfficherErreurChargement(erreur);
        return 0;
    }
}

int32_t Tessera::Ouvrir(const Recordset& rs, Connexion* connect, Connexion* conweb)
{
    ConnexionCase = connect;
    ConnexionCaseWeb = conweb;
    try {
        Modifie = false;
        // The caller keeps control of the recordset: this neither moves nor closes it, so a loop
        // over a line's cells can call it for one row after another.
        if (!rs.Eof()) {
            numcase = Basic::CLng(rs["numcase"]);
            lireLigne(rs);
        }
        return -1;
    } catch (const Erreur& erreur) {
        ErreurBase::AfficherErreurChargement(erreur);
        return 0;
    }
}

void Tessera::lireLigne(const Recordset& rs)
{
    // Each column is read in turn: after a failing one the cell keeps what was read.
    AlignCase = rs.Texte("AlignCase", AlignCase);
    const QVariant alignObj = rs["AlignObjCase"];
    // An empty alignment falls back to CENTER, whereas the other alignments fall back to the value
    // the member already holds.
    AlignObjCase = Basic::CStr(alignObj).isEmpty() ? QStringLiteral("CENTER") : Basic::CStr(alignObj);
    AlignVertCase = rs.Texte("AlignVertCase", AlignVertCase);
    CouleurFondCase = rs.Entier("CouleurFondCase", CouleurFondCase);
    // A null width or position leaves the member unchanged, so a reused cell keeps the value from
    // its previous load.
    if (const QVariant v = rs["LargeurCase"]; !Basic::IsNull(v))
        LargeurCase = Basic::CInt(Basic::CDbl(v));
    NomCase = rs.Texte("NomCase", NomCase);
    numligne = Basic::CLng(rs["numligne"]);
    NumObjetCase = Basic::CLng(rs["NumObjetCase"]);
    if (const QVariant v = rs["PositionCase"]; !Basic::IsNull(v))
        PositionCase = Basic::CInt(v);
    TypeObjetCase = rs.Texte("TypeObjetCase", TypeObjetCase);
    TailleObj = rs.Entier("TailleObj", 0);
}

// How the size is found depends on the kind's mesure, from a constant up to opening the object and
// measuring its preview. An unknown kind, or an object that cannot be made, counts as 0.
int32_t Tessera::TailleObjet()
{
    if (NumObjetCase == 0)
        return 0;
    const DescriptionType* description = RegistreObjets::Description(TypeObjetCase);
    if (!description)
        return 0;
    switch (description->mesure) {
    case DescriptionType::Mesure::Zero:
        return 0;
    case DescriptionType::Mesure::Fixe:
        return description->tailleFixe;
    case DescriptionType::Mesure::ObjetNonOuvert: {
        std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(TypeObjetCase);
        if (!objet)
            return 0;
        // For these kinds the number alone is enough: the object is not opened, so it is given no
        // connection here.
        objet->SetNumero(NumObjetCase);
        return objet->TailleObjet();
    }
    case DescriptionType::Mesure::Objet: {
        std::unique_ptr<ObjetPage> objet = ouvrirObjet();
        return objet ? objet->TailleObjet() : 0;
    }
    case DescriptionType::Mesure::LongueurPrevisu: {
        std::unique_ptr<ObjetPage> objet = ouvrirObjet();
        // The size is the number of characters in the preview text made with default parameters.
        return objet ? int32_t(objet->Previsu(ParametresPrevisu{}).size()) : 0;
    }
    }
    return 0;
}

bool Tessera::Enregistrer(bool settaille, bool setlarg)
{
    int32_t k = 0;
    {
        Recordset compte;
        // The cell itself is left out of the count, so k + 1 is the number of cells on the line
        // whether or not its row is already attached to it.
        compte.Open(QStringLiteral("Select count(numCase) as cpte from Case where NumLigne = ? And NumCase <> ?"),
                    ConnexionCase, Recordset::LectureSeule, {numligne, numcase});
        if (!compte.Eof())
            k = compte.Entier("cpte", 0);
    }

    {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From Case where NumCase = ?"), ConnexionCase, Recordset::MiseAJour,
                {numcase});
        // A row that has disappeared is not recreated, yet the other cells of the line are still
        // renumbered below.
        if (!rs.Eof()) {
            rs["AlignCase"] = AlignCase;
            rs["CouleurFondCase"] = CouleurFondCase;
            // An equal share of a line of k + 1 cells; the column keeps the whole percent.
            rs["LargeurCase"] = setlarg ? QVariant(100.0 / double(k + 1)) : QVariant(LargeurCase);
            rs["NomCase"] = NomCase;
            rs["numligne"] = numligne;
            rs["NumObjetCase"] = NumObjetCase;
            rs["PositionCase"] = PositionCase;
            rs["TypeObjetCase"] = TypeObjetCase;
            rs["AlignVertCase"] = AlignVertCase;
            rs["AlignObjCase"] = AlignObjCase;
            // Without settaille the column is reset to 0 while the member keeps its value;
            // likewise setlarg changes the stored width but not LargeurCase. With three other
            // cells, setlarg stores 100 / 4 = 25.
            rs["TailleObj"] = settaille ? TailleObj : 0;
            rs.Update();
        }
    }

    Recordset autres;
    // Runs after the row is written and its recordset has gone out of scope. The cell is excluded
    // because its own place, PositionCase, is the one the others are arranged around.
    autres.Open(QStringLiteral("Select * from Case where NumLigne = ? And NumCase <> ? Order By PositionCase"),
                ConnexionCase, Recordset::MiseAJour, {numligne, numcase});
    PlacesRangees::Renumeroter(autres, QStringLiteral("PositionCase"), PositionCase);
    return false;
}

bool Tessera::EnregistrerSous(Connexion* conSous, int32_t NouveauNumLigne)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Case Where NumCase = -1"), conSous, Recordset::MiseAJour);
    rs.AddNew();
    rs["AlignCase"] = AlignCase;
    rs["CouleurFondCase"] = CouleurFondCase;
    rs["LargeurCase"] = LargeurCase;
    rs["NomCase"] = NomCase;
    rs["numligne"] = NouveauNumLigne;
    // The object's number is written as it stands: no object is copied here, so it has to be valid
    // in the target database. This cell keeps its own numcase, numligne and connection.
    rs["NumObjetCase"] = NumObjetCase;
    rs["PositionCase"] = PositionCase;
    rs["TypeObjetCase"] = TypeObjetCase;
    rs.Update();
    return false;
}

QVariant Tessera::OuvrirChoixObjet(int32_t& num, QString& str)
{
    ChoixObjet* choix = ChoixObjet::Courant();
    if (choix)
        choix->Ouvrir(*this, false);
    // The boxes are read as soon as Ouvrir returns, so the result depends on the choice being
    // finished by then. With no current chooser, or an empty number box, num becomes -1.
    const QString boiteNum = choix ? choix->BoiteNum() : QString();
    num = boiteNum.isEmpty() ? -1 : Basic::CLng(Basic::Val(boiteNum));
    str = choix ? choix->BoiteType() : QString();
    return QVariant();
}

std::unique_ptr<ObjetPage> Tessera::ouvrirObjet(const QString& cheminprojet) const
{
    const DescriptionType* description = RegistreObjets::Description(TypeObjetCase);
    if (!description)
        return nullptr;
    std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(TypeObjetCase);
    if (!objet)
        return nullptr;
    // The web connection is passed only to kinds that declare it; the others get null. The caller
    // owns the returned object and has to test it for null first.
    objet->Ouvrir(NumObjetCase, ConnexionCase, description->avecConnexionWeb ? ConnexionCaseWeb : nullptr,
                  cheminprojet);
    return objet;
}
