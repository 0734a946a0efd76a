/*
 * Fills an object tree from the project's database: first the roots and the objects of the cell's
 * page, then each branch when it is expanded. A branch still to be read holds a placeholder child,
 * which its loader removes before adding the real nodes. Page, catalogue and unreferenced branches
 * describe their rules in a Niveau and pass their rows to ajouterTrouve, which filters, labels and
 * adds them; the contents of tables go through ajouterContenu. The context carries the state
 * shared between loads, such as the connection, the calling cell and the nested-table flag, while
 * the policy holds what differs from tree to tree.
 */
#include "cells/arbres/ChargeurArbre.h"

#include "cells/MarqueurCellule.h"
#include "cells/SousTableauxAvances.h"
#include "cells/arbres/ChampCleNoeud.h"
#include "cells/arbres/ContexteArbres.h"
#include "cells/arbres/GenresArbre.h"
#include "cells/arbres/LecteurObjets.h"
#include "cells/arbres/MarqueursTableau.h"
#include "cells/arbres/ModeleArbre.h"
#include "cells/arbres/ObjetsNonReferences.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/db/Recordset.h"

#include <algorithm>
#include <tuple>

namespace {

// The type names are compared with the type columns read from the database, so their spelling,
// accent included, must match the stored data.
const QString Texte = QStringLiteral("Texte");
const QString Image = QStringLiteral("Image");
const QString Tableau = QStringLiteral("Tableau");
const QString TableauAvance = QStringLiteral("Tableau avancé");
const QString Config = QStringLiteral("ConfigObjet");
const QString Attente = QStringLiteral("objet");
const QString TexteAvance = QStringLiteral("(Texte avancé) ");
const QString PageNonSelectionnee = QStringLiteral("page_nsel");
const QString PageSelectionnee = QStringLiteral("page_sel");

// The kinds that the first level lists in the cell's page, when the tree's policy lists them on
// pages; the others show once the page is expanded.
const QStringList TypesPremierNiveau{QStringLiteral("Image"),     QStringLiteral("Texte"),
                                     QStringLiteral("Tableau"),   QStringLiteral("Recherche"),
                                     QStringLiteral("Compteur"),  QStringLiteral("Flash"),
                                     QStringLiteral("Email"),     QStringLiteral("ConfigObjet"),
                                     QStringLiteral("Tableau avancé")};

void etape(const ChargeurArbre::Progression& progression, const QString& texte)
{
    if (progression.etape)
        progression.etape(texte);
}

// What a kind asks of the levels beyond the common handling, one row a kind; a kind without a row
// asks nothing, and a later kind with rules of its own adds its row.
struct RegleGenre {
    // A reference to one of the constants above, which are defined first in this file and so are
    // initialised before the table that uses them.
    const QString& type;
    // True when the object stays out of the level; `typePage`: the data table of the cell's page.
    bool (*exclu)(const InfoObjet& info, const ChargeurArbre::Niveau& niveau, int32_t typePage);
    // The prefix of its node on the level; empty for the kind's own.
    QString (*prefixe)(const InfoObjet& info, const ChargeurArbre::Niveau& niveau);
};

const RegleGenre ReglesGenres[] = {
    // A text bound to a data table shows only on pages of that table (the catalogue lists it all the same).
    {Texte,
     [](const InfoObjet& info, const ChargeurArbre::Niveau& niveau, int32_t typePage) {
         // -1 marks a text bound to no table. On a page of table 3, a text bound to 3 stays and
         // one bound to 5 is left out.
         return !niveau.catalogue && info.numTableCritere != -1 && info.numTableCritere != typePage;
     },
     nullptr},
    // The products catalogue's own object is the catalogue root, not an object of a page.
    {Config,
     [](const InfoObjet& info, const ChargeurArbre::Niveau& niveau, int32_t) {
         return !niveau.catalogue && info.typeConfig == GenresArbre::CatalogueProduits;
     },
     [](const InfoObjet& info, const ChargeurArbre::Niveau& niveau) {
         // An empty result makes etiquette keep the kind's usual prefix; otherwise a typeConfig of
         // "Menu" would show as "(Menu) " before the name.
         if (!niveau.typeConfigAffiche)
             return QString();
         return QString(QLatin1Char('(') + info.typeConfig + QStringLiteral(") "));
     }},
    // A catalogue table that holds another table is left out.
    {Tableau,
     [](const InfoObjet& info, const ChargeurArbre::Niveau& niveau, int32_t) {
         return niveau.catalogue && MarqueurCellule::Nomme(info.texteBrut, Tableau);
     },
     nullptr},
    {TableauAvance, nullptr,
     [](const InfoObjet&, const ChargeurArbre::Niveau& niveau) { return niveau.prefixeTableauAvance; }},
};

// Null for a kind without a row. A row may itself have a null exclu or prefixe, so callers test
// the row and then the function.
const RegleGenre* regleGenre(const QString& type)
{
    for (const RegleGenre& regle : ReglesGenres)
        if (regle.type == type)
            return &regle;
    return nullptr;
}

} // namespace

ChargeurArbre::ChargeurArbre(ModeleArbre& modele, ContexteArbres& contexte, PolitiqueArbre politique)
    : m_modele(modele), m_contexte(contexte), m_politique(std::move(politique))
{
}

// The condition keeps its "?" for bound values, while filtreTypes is appended as it stands and
// must bring its own "AND", or be empty. The order by cell matters: where a level lists an object
// once, the lowest cell number that shows it gives the node its key.
QString ChargeurArbre::requeteCellules(const QString& condition, const QString& filtreTypes)
{
    return QStringLiteral("SELECT Case.NumCase, Case.NumObjetCase, Case.TypeObjetCase FROM Ligne INNER JOIN Case "
                          "ON Ligne.NumLigne = Case.NumLigne WHERE ")
           + condition + filtreTypes + QStringLiteral(" ORDER BY Case.NumCase");
}

void ChargeurArbre::ouvrirAvecProgression(Recordset& rs, const QString& requete, const QVariantList& valeurs)
{
    rs.Open(requete, m_contexte.connexion, Recordset::LectureSeule, valeurs);
    // Counting reads the whole set: only done for a window that shows it.
    if (m_progression.maximum) {
        if (const int lignes = rs.RecordCount(); lignes > 0)
            m_progression.maximum(lignes);
    }
}

void ChargeurArbre::chargerCellules(const Niveau& niveau, const QString& requete, const QVariantList& valeurs)
{
    Recordset rs;
    ouvrirAvecProgression(rs, requete, valeurs);
    for (int rang = 0; !rs.Eof(); rs.MoveNext(), ++rang) {
        const QString type = rs.Texte("TypeObjetCase");
        const int32_t numero = rs.Entier("NumObjetCase", -1);
        // The object is read through the lambda, so a row refused by the tests on type,
        // collection, duplicates or nesting costs no read of the object.
        ajouterTrouve(niveau, type, rs.Entier("NumCase", 0), numero,
                      [&] { return LecteurObjets::Lire(*m_contexte.connexion, type, numero); });
        if (m_progression.valeur)
            m_progression.valeur(rang);
    }
}

// Puts one object through the level's tests and returns the key of the node that lists it, or an
// empty key when it is refused. The tests that need only type and number come before lire, those
// that need the record after it. With MemeGenreCle, an object already under the parent gives back
// the key of its existing node; MemeTypeStocke and DansArbre refuse it instead.
QString ChargeurArbre::ajouterTrouve(const Niveau& niveau, const QString& type, int32_t numcase, int32_t numero,
                                     const std::function<std::optional<InfoObjet>()>& lire)
{
    const GenreArbre* genre = GenresArbre::ParType(type);
    if (!genre || (niveau.types && !niveau.types->contains(type)))
        return QString();
    if (niveau.horsCollection && m_contexte.DejaDansCollection(type, numero))
        return QString();
    // This mode looks children up by the type text of the database; the other modes use the
    // genreCle found in node keys.
    if (niveau.doublons == Niveau::Doublons::MemeTypeStocke
        && m_modele.EnfantExiste(type, QString::number(numero), niveau.parent))
        return QString();
    if (niveau.doublons == Niveau::Doublons::DansArbre && m_modele.DansArbre(genre->genreCle, QString::number(numero)))
        return QString();
    // Once the calling cell's table is known to sit inside another table, a tree with this policy
    // lists no Tableau, which keeps tables from being nested deeper.
    if (type == Tableau && m_politique.tableauImbrique && m_contexte.TableauImbrique)
        return QString();
    const std::optional<InfoObjet> info = lire();
    if (!info)
        return QString();
    const RegleGenre* regle = regleGenre(type);
    if (regle && regle->exclu && regle->exclu(*info, niveau, m_contexte.TypePage))
        return QString();
    if (niveau.criteres != Niveau::Criteres::Aucun
        && !correspond(type, *info, niveau.criteres == Niveau::Criteres::NonReference))
        return QString();
    // Only MemeGenreCle looks for an existing node; in the other modes the key stays empty and the
    // object goes on to be added.
    QString cle = niveau.doublons == Niveau::Doublons::MemeGenreCle
                      ? m_modele.Enfant(genre->genreCle, QString::number(info->numero), niveau.parent)
                      : QString();
    if (cle.isEmpty()) {
        const Etiquette e = etiquette(niveau, *genre, *info);
        // Object 7 of kind Tableau in cell 12 becomes "case_12_Tableau_7". If that key is already
        // in the tree, ajouterObjet fails and the object counts as refused.
        cle = ClesNoeud::Case(numcase, genre->genreCle, info->numero);
        if (!ajouterObjet(niveau.parent, cle, texteNoeud(niveau, *genre, *info), type, QString::number(numcase),
                          e.icone, info->numero))
            return QString();
    } else if (niveau.selection != Niveau::Selection::ObjetDeLaCellule) {
        // An object met again leaves selection and expansion alone here, but its key still goes
        // back, since ChargerArbrePartiel works on the returned node.
        return cle;
    }
    // An object listed under an earlier cell that shows it too is still the calling cell's own:
    // that node is the one selected.
    if (niveau.selection == Niveau::Selection::Aucune || !m_contexte.EstObjetCourant(type, info->numero)
        || (niveau.selection == Niveau::Selection::ObjetDeLaCellule && numcase != m_contexte.numcase))
        return cle;
    // Say object 7 is shown by cells 3 and 9 and the calling cell is 9. The row of cell 3 adds the
    // node without selecting it; the row of cell 9 finds that node and selects it, so the selected
    // key carries cell 3.
    m_modele.Selectionner(cle);
    m_modele.Developper(cle);
    if (niveau.selection == Niveau::Selection::ObjetCourant && m_contexte.ChoixAutreObjSel)
        NoeudCourant = cle;
    // Where a branch is told loaded by its placeholder, expanding the node loads it at once.
    if (m_politique.brancheParAttente && type == Tableau && niveau.selection == Niveau::Selection::ObjetCourant)
        chargerTableau(cle);
    return cle;
}

// Adds an object's node and, for the two kinds of table, the placeholder that makes it expandable.
// The placeholder's key is built from numero and cellule, and retirerAttente rebuilds it from
// fields 4 and 2 of cle, so the arguments must agree with the key or the branch would never load.
bool ChargeurArbre::ajouterObjet(const QString& parent, const QString& cle, const QString& texte, const QString& type,
                                 const QString& cellule, const QString& icone, int32_t numero)
{
    // Leaving here on a refused key also keeps the node that already owns it from getting another
    // placeholder.
    if (!m_modele.Ajouter(parent, cle, texte, icone))
        return false;
    if (type == Tableau)
        m_modele.Ajouter(cle, ClesNoeud::ChTableau(numero, cellule), QString(), Attente);
    else if (type == TableauAvance)
        m_modele.Ajouter(cle, ClesNoeud::ChTableauAvance(numero, cellule), QString(), Attente);
    ++NbObjetsTrouves;
    return true;
}

// The label common to all levels: a text bound to a data table gets the advanced-text prefix and
// icon, anything else those of its kind.
ChargeurArbre::Etiquette ChargeurArbre::etiquette(const GenreArbre& genre, const InfoObjet& info,
                                                  const QString& prefixeTexteAvance)
{
    if (genre.type == Texte && info.numTableCritere != -1)
        return {prefixeTexteAvance, GenresArbre::IconeTexteAvance};
    return {genre.prefixe, genre.icone};
}

// Starts from the common label and lets the kind's rule replace the prefix; the icon is never
// changed by a rule.
ChargeurArbre::Etiquette ChargeurArbre::etiquette(const Niveau& niveau, const GenreArbre& genre, const InfoObjet& info)
{
    Etiquette e = etiquette(genre, info, niveau.prefixeTexteAvance);
    if (const RegleGenre* regle = regleGenre(genre.type); regle && regle->prefixe) {
        const QString prefixe = regle->prefixe(info, niveau);
        if (!prefixe.isEmpty())
            e.prefixe = prefixe;
    }
    return e;
}

// Kept apart from the adding of nodes because ChargerArbrePartiel needs the same text for
// TexteObjetCase, even when the node was already there.
QString ChargeurArbre::texteNoeud(const Niveau& niveau, const GenreArbre& genre, const InfoObjet& info)
{
    const QString nom = niveau.nomPremierNiveau ? GenresArbre::NomPremierNiveau(info.nom, info.numero) : info.nom;
    return etiquette(niveau, genre, info).prefixe + nom;
}

// Applies the tree's search criteria to what each kind offers: name and raw text for a text, name
// and description for an image, the name alone for the rest. nonReference changes the comparison
// for texts only. A tree without criteria accepts everything.
bool ChargeurArbre::correspond(const QString& type, const InfoObjet& info, bool nonReference) const
{
    if (!m_politique.avecCriteres)
        return true;
    const CriteresRecherche& criteres = m_politique.criteres;
    if (type == Texte)
        return nonReference ? criteres.CorrespondTexteNonReference(info.nom, info.texteBrut)
                            : criteres.Correspond(info.nom, info.texteBrut, true);
    if (type == Image)
        return criteres.Correspond(info.nom, info.descriptif, true);
    return criteres.Correspond(info.nom, QString(), false);
}

// Tells whether a table's node is still to be loaded and, if so, removes its placeholder and
// returns the table's number. For "case_12_Tableau_7" the number is 7 and the expected first child
// "objta_7_12". A key without a number in field 4, or a first child that is something else, gives
// nothing, so a second expansion does not read the contents again.
std::optional<int32_t> ChargeurArbre::retirerAttente(const QString& cle,
                                                     QString (*attenteDe)(int32_t, const QString&))
{
    bool ok = false;
    const int32_t numTableau = ChampCleNoeud(cle, 4).toInt(&ok);
    if (!ok)
        return std::nullopt;
    const QString attente = attenteDe(numTableau, ChampCleNoeud(cle, 2));
    if (m_modele.PremierEnfant(cle) != attente)
        return std::nullopt;
    // The placeholder goes before the contents are read, so a table that holds nothing ends up
    // without children.
    m_modele.Retirer(attente);
    return numTableau;
}

// Adds one object found inside a table. Depending on the policy, it is refused when it is anywhere
// in the tree or only when it is already under this same table.
void ChargeurArbre::ajouterContenu(const QString& cle, int32_t numTableau, const QString& type, const InfoObjet& info)
{
    const GenreArbre* genre = GenresArbre::ParType(type);
    const QString numero = QString::number(info.numero);
    if (m_politique.uneFoisDansArbre ? m_modele.DansArbre(genre->genreCle, numero)
                                     : m_modele.EnfantExiste(genre->genreCle, numero, cle))
        return;
    // A bound text is left out only when TypePage is -1; which table it is bound to is not
    // compared at this level.
    if (type == Texte && info.numTableCritere != -1 && m_contexte.TypePage == -1)
        return;
    // The cell is handed down from the container's key. Table 9 inside "case_12_Tableau_7" gets
    // the key "7_12_Tableau_9", whose fields 2 to 4 let it be expanded in its turn.
    const QString cellule = ChampCleNoeud(cle, 2);
    const Etiquette e = etiquette(*genre, info, TexteAvance);
    // A key already in the tree (a table that holds itself) is not added again.
    ajouterObjet(cle, ClesNoeud::Contenu(numTableau, cellule, genre->genreCle, info.numero), e.prefixe + info.nom,
                 type, cellule, e.icone, info.numero);
}

// Loads the branch of an expanded node, choosing the loader from its key; other keys do nothing.
// The Tableau test looks at field 3 alone, so it also takes nested keys such as "7_12_Tableau_9".
// An advanced table must start with "case_", the form that chargerTableauAvance gives to nested
// ones.
void ChargeurArbre::Charger(const QString& cle)
{
    if (cle.isEmpty() || !m_contexte.connexion)
        return;
    // Lives until Charger returns, and so through the queries of whichever loader runs below.
    DelaiCommande delai(m_contexte.connexion);
    if (cle.startsWith(QLatin1String("autre")))
        chargerAutres();
    else if (cle.startsWith(QLatin1String("catal")))
        chargerCatalogue();
    else if (cle.startsWith(QLatin1String("page_")))
        chargerPage(ClesNoeud::NumeroPage(cle));
    else if (ChampCleNoeud(cle, 3) == QLatin1String("Tableau"))
        chargerTableau(cle);
    else if (cle.startsWith(QLatin1String("case_")) && ChampCleNoeud(cle, 3) == QLatin1String("TableauAvance"))
        chargerTableauAvance(cle);
}

// Lists the objects of the "autres" root, one query per kind. The policy decides when to load:
// while the placeholder is there, once per context through NoeudsCharges, or at each call.
void ChargeurArbre::chargerAutres()
{
    if (m_politique.brancheParAttente) {
        if (m_modele.PremierEnfant(ClesNoeud::Autres) != ClesNoeud::ChAutres)
            return;
    } else if (m_politique.brancheUnique) {
        if (m_contexte.DejaDansListe(QStringLiteral("autre")))
            return;
        m_contexte.NoeudsCharges.insert(QStringLiteral("autre"));
    } else {
        m_modele.Developper(ClesNoeud::Autres);
    }
    m_modele.Retirer(ClesNoeud::ChAutres);
    // Must come before the rows, since ajouterTrouve reads the flag that this call may set.
    testerTableauImbrique();

    Niveau niveau;
    niveau.parent = ClesNoeud::Autres;
    niveau.types = &m_politique.typesAutres;
    niveau.horsCollection = true;
    // Where the branch is loaded at each call, either mode keeps the objects already listed from
    // being added a second time.
    niveau.doublons = m_politique.uneFoisDansArbre ? Niveau::Doublons::DansArbre : Niveau::Doublons::MemeGenreCle;
    niveau.criteres = Niveau::Criteres::NonReference;
    niveau.prefixeTexteAvance = TexteAvance;
    niveau.typeConfigAffiche = true;
    niveau.selection = Niveau::Selection::ObjetCourant;
    for (const QString& type : m_politique.typesAutres) {
        const GenreArbre* genre = GenresArbre::ParType(type);
        if (!genre)
            continue;
        Recordset rs;
        // The value list must match the "?" of the query: the type once for RequeteSansCellule,
        // twice for Requete.
        if (m_politique.autresHorsCellulesSeules)
            rs.Open(ObjetsNonReferences::RequeteSansCellule(type), m_contexte.connexion, Recordset::LectureSeule, {type});
        else
            rs.Open(ObjetsNonReferences::Requete(type), m_contexte.connexion, Recordset::LectureSeule, {type, type});
        for (; !rs.Eof(); rs.MoveNext()) {
            const InfoObjet info = LecteurObjets::DepuisLigne(*genre, rs);
            // The row already holds the whole record, so the lambda only hands it over. Cell 0
            // gives keys such as "case_0_Tableau_7".
            ajouterTrouve(niveau, type, 0, info.numero, [&] { return info; });
        }
    }
}

// Goes by the placeholder whatever the policy says of the other branches, so the catalogue is read
// once for each time its root is added.
void ChargeurArbre::chargerCatalogue()
{
    if (m_modele.PremierEnfant(ClesNoeud::Catal) != ClesNoeud::ChCatal)
        return;
    m_modele.Retirer(ClesNoeud::ChCatal);
    Niveau niveau;
    niveau.parent = ClesNoeud::Catal;
    niveau.types = &m_politique.typesCatalogue;
    niveau.catalogue = true;
    niveau.horsCollection = true;
    // uneFoisDansArbre wins over doublonsCatalogue. With Admis, an object shown by cells 3 and 9
    // gets two nodes, because their keys carry different cells.
    niveau.doublons = m_politique.uneFoisDansArbre    ? Niveau::Doublons::DansArbre
                      : m_politique.doublonsCatalogue ? Niveau::Doublons::MemeTypeStocke
                                                      : Niveau::Doublons::Admis;
    niveau.prefixeTexteAvance = TexteAvance;
    // The catalogue's cells are those on lines whose NumPage is -1, which no page owns.
    chargerCellules(niveau, requeteCellules(QStringLiteral("Ligne.NumPage = -1"), m_politique.FiltreTypes()), {});
}

// Loads the objects of one page under its root; a page whose root is not in the tree is ignored.
void ChargeurArbre::chargerPage(int32_t numpage)
{
    const QString clePage = ClesNoeud::Page(numpage);
    if (!m_modele.Contient(clePage))
        return;
    // Run at every expansion of a page, loaded or not.
    testerTableauImbrique();
    if (m_politique.brancheParAttente) {
        // ChargerArbreInitial gives the cell's own page no placeholder, so in this mode that page
        // keeps the objects listed by the first level.
        if (m_modele.PremierEnfant(clePage) != ClesNoeud::ChPage(numpage))
            return;
    } else if (m_politique.brancheUnique) {
        if (m_contexte.DejaDansListe(clePage)) {
            // An already loaded page is only opened again; its rows are not read a second time.
            m_modele.Developper(clePage);
            return;
        }
        m_contexte.NoeudsCharges.insert(clePage);
    }
    // Done before the page is looked up, so a page not yet loaded whose record is gone is left as
    // a node without children.
    m_modele.Retirer(ClesNoeud::ChPage(numpage));

    // Confirms that the page still exists. The root "page_-1" of a line on no page stops here when
    // no such page is stored.
    Recordset page;
    page.Open(QStringLiteral("SELECT NumPage FROM Page WHERE NumPage = ?"), m_contexte.connexion,
              Recordset::LectureSeule, {numpage});
    if (page.Eof())
        return;
    Niveau niveau;
    niveau.parent = clePage;
    niveau.types = &m_politique.typesPage;
    niveau.doublons = m_politique.uneFoisDansArbre ? Niveau::Doublons::DansArbre : Niveau::Doublons::MemeTypeStocke;
    niveau.criteres = Niveau::Criteres::Cellule;
    niveau.prefixeTexteAvance = m_politique.prefixeTexteAvancePage;
    niveau.prefixeTableauAvance = m_politique.prefixeTableauAvancePage;
    niveau.typeConfigAffiche = true;
    chargerCellules(niveau, requeteCellules(QStringLiteral("Ligne.NumPage = ?"), m_politique.FiltreTypes()), {numpage});
}

// The contents come from the markers in the table's text, in the order MarqueursTableau gives
// them, and not from a query on cells.
void ChargeurArbre::chargerTableau(const QString& cle)
{
    const std::optional<int32_t> numTableau = retirerAttente(cle, ClesNoeud::ChTableau);
    if (!numTableau)
        return;
    const QString texte = LecteurObjets::TexteTableau(m_contexte.dossierDonnees, *numTableau);
    for (const MarqueurObjet& marqueur : MarqueursTableau(texte)) {
        // An empty typesContenus means no restriction, not that every kind is refused.
        if (!m_politique.typesContenus.isEmpty() && !m_politique.typesContenus.contains(marqueur.type))
            continue;
        const std::optional<InfoObjet> info = LecteurObjets::Lire(*m_contexte.connexion, marqueur.type, marqueur.numero);
        // A marker whose object cannot be read adds nothing, and the remaining markers are still
        // handled.
        if (info)
            ajouterContenu(cle, *numTableau, marqueur.type, *info);
    }
}

// Works in two passes: the objects recorded for the table in ListObjetsTabAv, then the advanced
// tables nested in it, which come from SousTableauxAvances.
void ChargeurArbre::chargerTableauAvance(const QString& cle)
{
    const std::optional<int32_t> numTableau = retirerAttente(cle, ClesNoeud::ChTableauAvance);
    if (!numTableau)
        return;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT TypeObjet, NumObjet FROM ListObjetsTabAv WHERE NumTabAv = ?"), m_contexte.connexion,
            Recordset::LectureSeule, {*numTableau});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString type = rs.Texte("TypeObjet");
        if (!GenresArbre::TypesContenus().contains(type))
            continue;
        const std::optional<InfoObjet> info =
            LecteurObjets::Lire(*m_contexte.connexion, type, rs.Entier("NumObjet", 0));
        if (info)
            ajouterContenu(cle, *numTableau, type, *info);
    }

    SousTableauxAvances* sousTableaux = SousTableauxAvances::Courant();
    // Without a current SousTableauxAvances the branch shows only the objects of the first pass.
    if (!sousTableaux)
        return;
    const GenreArbre* avance = GenresArbre::ParType(TableauAvance);
    const QString cellule = ChampCleNoeud(cle, 2);
    for (int32_t sous : sousTableaux->SousTableaux(*m_contexte.connexion, *numTableau)) {
        const std::optional<InfoObjet> info = LecteurObjets::Lire(*m_contexte.connexion, TableauAvance, sous);
        if (!info || m_modele.EnfantExiste(avance->genreCle, QString::number(info->numero), cle))
            continue;
        // Nested advanced tables take the key of an advanced table of the outer cell; one that
        // holds itself finds its key taken and stops there.
        const QString cleSous =
            QStringLiteral("case_") + cellule + QStringLiteral("_TableauAvance_") + QString::number(info->numero);
        // ajouterObjet also gives the nested table a placeholder, so it is read only when it is
        // expanded and self-reference cannot cause endless loading.
        ajouterObjet(cle, cleSous, QStringLiteral("(Tableau avancé) ") + info->nom, TableauAvance, cellule,
                     avance->icone, info->numero);
    }
}

// Sets the context's flag when the calling cell holds a table that another table names. For table
// 7, the texts of all other tables are searched for a marker of table 7, stopping at the first.
// Nothing here resets the flag: once true it spares later searches, while a false one is checked
// again at each call.
void ChargeurArbre::testerTableauImbrique()
{
    if (!m_politique.tableauImbrique || m_contexte.TableauImbrique || m_contexte.TypeObjetCase != Tableau)
        return;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT TexteBrut FROM Tableau WHERE NumTableau <> ?"), m_contexte.connexion,
            Recordset::LectureSeule, {m_contexte.NumObjetCase});
    for (; !rs.Eof() && !m_contexte.TableauImbrique; rs.MoveNext())
        if (MarqueurCellule::Nomme(rs.Texte("TexteBrut"), Tableau, m_contexte.NumObjetCase))
            m_contexte.TableauImbrique = true;
}

// Adds the catalogue root and its placeholder, but only when the cell's line exists and is on a
// page, and TypePage is not negative. Lines of the catalogue itself, with NumPage -1, therefore
// get no such root.
void ChargeurArbre::ajouterCatalogue()
{
    Recordset ligne;
    ligne.Open(QStringLiteral("SELECT NumPage FROM Ligne WHERE NumLigne = ?"), m_contexte.connexion,
               Recordset::LectureSeule, {m_contexte.numligne});
    if (ligne.Eof() || ligne.Entier("NumPage", -1) == -1 || m_contexte.TypePage < 0)
        return;
    m_modele.Ajouter(QString(), ClesNoeud::Catal, QStringLiteral("Catalogue"), PageNonSelectionnee, PageSelectionnee);
    m_modele.Ajouter(ClesNoeud::Catal, ClesNoeud::ChCatal, QString(), Attente);
    etape(m_progression, QStringLiteral("Objets du catalogue"));
}

// A line that is on no existing page gives -1 and an empty name; the callers then build the root
// "page_-1" from it.
std::pair<int32_t, QString> ChargeurArbre::pageDeLaLigne() const
{
    Recordset page;
    page.Open(QStringLiteral("SELECT Page.NumPage, Page.NomPage FROM Ligne, Page WHERE Ligne.NumPage = Page.NumPage "
                             "AND Ligne.NumLigne = ?"),
              m_contexte.connexion, Recordset::LectureSeule, {m_contexte.numligne});
    if (page.Eof())
        return {-1, QString()};
    return {page.Entier("NumPage", -1), page.Texte("NomPage")};
}

// Describes the first level under the cell's page. The Niveau keeps a pointer to the caller's
// types list, so that list must outlive it, and a later change to the list changes the filter too.
// MemeGenreCle gives an object shown by several cells a single node.
ChargeurArbre::Niveau ChargeurArbre::niveauPageCourante(const QString& clePage, QStringList& types) const
{
    types.clear();
    for (const QString& type : TypesPremierNiveau)
        if (m_politique.typesPage.contains(type))
            types << type;
    Niveau niveau;
    niveau.parent = clePage;
    niveau.types = &types;
    niveau.doublons = Niveau::Doublons::MemeGenreCle;
    niveau.prefixeTexteAvance = QStringLiteral("(Texte Avancé) ");
    niveau.typeConfigAffiche = true;
    niveau.nomPremierNiveau = true;
    return niveau;
}

// Reads NumPage and NomPage from an open set. The placeholder is added only when the root is new,
// so a page that is already in the tree, perhaps loaded, is left as it is.
void ChargeurArbre::ajouterPages(Recordset& pages, int32_t pageCourante)
{
    // Each page but the cell's own, with a placeholder for its objects, the bar following.
    for (int rang = 0; !pages.Eof(); pages.MoveNext(), ++rang) {
        const int32_t numpage = pages.Entier("NumPage", -1);
        if (numpage != pageCourante) {
            const QString clePage = ClesNoeud::Page(numpage);
            if (m_modele.Ajouter(QString(), clePage, GenresArbre::TextePage(pages.Texte("NomPage")),
                                 PageNonSelectionnee, PageSelectionnee))
                m_modele.Ajouter(clePage, ClesNoeud::ChPage(numpage), QString(), Attente);
        }
        if (m_progression.valeur)
            m_progression.valeur(rang);
    }
}

// Rebuilds the tree from nothing, with its roots in this order: unreferenced objects, catalogue,
// the cell's page, the other pages. Only the cell's page gets its objects now; the other roots
// wait behind placeholders. Without a connection the tree is left empty.
void ChargeurArbre::ChargerArbreInitial()
{
    m_modele.Vider();
    if (!m_contexte.connexion)
        return;
    DelaiCommande delai(m_contexte.connexion);
    m_modele.Ajouter(QString(), ClesNoeud::Autres, QStringLiteral("Non référencé"), PageNonSelectionnee,
                     PageSelectionnee);
    etape(m_progression, QStringLiteral("Objets non référencés"));
    if (m_contexte.numligne != -1)
        ajouterCatalogue();
    m_modele.Ajouter(ClesNoeud::Autres, ClesNoeud::ChAutres, QString(), Attente);
    etape(m_progression, QStringLiteral("Page courante"));

    int32_t pageCourante = -1;
    // A numligne of -1 means there is no line to start from: no catalogue, no current page, and
    // ajouterPages then lists the pages without singling one out.
    if (m_contexte.numligne != -1) {
        QString nom;
        std::tie(pageCourante, nom) = pageDeLaLigne();
        const QString clePage = ClesNoeud::Page(pageCourante);
        m_modele.Ajouter(QString(), clePage, GenresArbre::TextePage(nom), PageNonSelectionnee, PageSelectionnee);
        QStringList types;
        Niveau niveau = niveauPageCourante(clePage, types);
        niveau.selection = Niveau::Selection::ObjetDeLaCellule;
        // No type filter goes into the query because niveau.types already limits the kinds. For a
        // line on no page the value is -1, so the cells listed are those of the lines with NumPage
        // -1.
        chargerCellules(niveau, requeteCellules(QStringLiteral("Ligne.NumPage = ?"), QString()), {pageCourante});
        m_modele.Developper(clePage);
    }

    etape(m_progression, QStringLiteral("Objets contenus dans les pages"));
    Recordset pages;
    // The inner join orders pages by category and then by position, and leaves out a page whose
    // TypePage matches no category.
    ouvrirAvecProgression(pages,
                          QStringLiteral("SELECT Page.NumPage, Page.NomPage FROM Categorie INNER JOIN Page ON "
                                         "Categorie.LibelleCategorie = Page.TypePage ORDER BY "
                                         "Categorie.PositionCategorie, Page.PositionPage"),
                          {});
    ajouterPages(pages, pageCourante);
    // The objects of the first level do not count; the total starts with the branches loaded
    // afterwards.
    NbObjetsTrouves = 0;
}

// Brings an existing tree up to date without emptying it: roots are renamed or removed, the
// catalogue and the cell's page put back, missing objects of that page added, then further pages
// appended. TexteObjetCase is cleared first, so it stays empty when the cell's own object is not
// met.
void ChargeurArbre::ChargerArbrePartiel()
{
    TexteObjetCase.clear();
    if (!m_contexte.connexion)
        return;
    DelaiCommande delai(m_contexte.connexion);

    // A page root is found by the number in its key: a renamed page keeps its root and takes its
    // new name. Roots of no page (the catalogue, a line on no page) go; the steps below put them
    // back when they still apply.
    int32_t dernierePage = 0;
    for (const QString& racine : m_modele.Racines()) {
        m_modele.Developper(racine, false);
        if (racine == ClesNoeud::Autres)
            continue;
        const int32_t numpage = ClesNoeud::NumeroPage(racine);
        Recordset page;
        if (numpage != -1)
            page.Open(QStringLiteral("SELECT NomPage FROM Page WHERE NumPage = ?"), m_contexte.connexion,
                      Recordset::LectureSeule, {numpage});
        // The set was never opened when numpage is -1; testing the number first keeps Eof from
        // being asked of it.
        if (numpage == -1 || page.Eof()) {
            // NumeroPage gives -1 for "catal" and for "page_-1", so both are removed along with
            // the pages that no longer exist.
            m_modele.Retirer(racine);
            continue;
        }
        m_modele.ChangerTexte(racine, GenresArbre::TextePage(page.Texte("NomPage")));
        dernierePage = numpage;
    }

    etape(m_progression, QStringLiteral("Objets non référencés"));
    if (m_contexte.numligne != -1)
        ajouterCatalogue();
    etape(m_progression, QStringLiteral("Page courante"));

    int32_t pageCourante = -1;
    if (m_contexte.numligne != -1) {
        QString nom;
        std::tie(pageCourante, nom) = pageDeLaLigne();
        const QString clePage = ClesNoeud::Page(pageCourante);
        // Only a root that is new is opened here; one that was already there stays collapsed by
        // the loop above.
        if (m_modele.Ajouter(QString(), clePage, GenresArbre::TextePage(nom), PageNonSelectionnee, PageSelectionnee))
            m_modele.Developper(clePage);
        QStringList types;
        Niveau niveau = niveauPageCourante(clePage, types);
        // niveau points to this list, so removing the kind here makes ajouterTrouve skip advanced
        // tables during a refresh.
        types.removeAll(TableauAvance);
        Recordset rs;
        ouvrirAvecProgression(rs, requeteCellules(QStringLiteral("Ligne.NumPage = ?"), QString()), {pageCourante});
        for (int rang = 0; !rs.Eof(); rs.MoveNext(), ++rang) {
            const QString type = rs.Texte("TypeObjetCase");
            const int32_t numero = rs.Entier("NumObjetCase", -1);
            // Kept outside the lambda because the label is needed after the call. A non-empty key
            // comes back only once lire has returned a record, so info is filled wherever it is
            // dereferenced below.
            std::optional<InfoObjet> info;
            const QString cle = ajouterTrouve(niveau, type, rs.Entier("NumCase", 0), numero, [&] {
                info = LecteurObjets::Lire(*m_contexte.connexion, type, numero);
                return info;
            });
            // The node that lists the object, new or already there, serves the cell's own object.
            if (!cle.isEmpty()) {
                if (m_contexte.NumObjetCase != -1 && m_contexte.EstObjetCourant(type, numero)) {
                    m_modele.Selectionner(cle);
                    TexteObjetCase = texteNoeud(niveau, *GenresArbre::ParType(type), *info);
                }
                // Closes each node that lists a row's object, the selected one included, in
                // keeping with the roots collapsed at the start.
                m_modele.Developper(cle, false);
            }
            if (m_progression.valeur)
                m_progression.valeur(rang);
        }
    }

    etape(m_progression, QStringLiteral("Vérification du contenu des pages"));
    Recordset pages;
    // dernierePage is the number of the last page root met in the loop, 0 if there was none. A
    // page returned here that already has a root is refused by its key in ajouterPages.
    pages.Open(QStringLiteral("SELECT NumPage, NomPage FROM Page WHERE NumPage > ? ORDER BY NumPage"),
               m_contexte.connexion, Recordset::LectureSeule, {dernierePage});
    // An empty set still gives the bar a maximum of 1, never 0.
    if (m_progression.maximum)
        m_progression.maximum(std::max(pages.RecordCount(), 1));
    ajouterPages(pages, pageCourante);
}
