#include "cells/arbres/ChargeurArbre.h"

#include "cells/arbres/ChampCleNoeud.h"
#include "cells/arbres/ContexteArbres.h"
#include "cells/arbres/GenresArbre.h"
#include "cells/arbres/LecteurObjets.h"
#include "cells/arbres/MarqueursTableau.h"
#include "cells/arbres/ModeleArbre.h"
#include "cells/arbres/ObjetsNonReferences.h"
#include "cells/arbres/SousTableauxAvances.h"
#include "platform/db/Connexion.h"
#include "platform/db/DelaiCommande.h"
#include "platform/db/Recordset.h"

namespace {

const QString Texte = QStringLiteral("Texte");
const QString Image = QStringLiteral("Image");
const QString Tableau = QStringLiteral("Tableau");
const QString TableauAvance = QStringLiteral("Tableau avancé");
const QString Config = QStringLiteral("ConfigObjet");
const QString Attente = QStringLiteral("objet");

} // namespace

ChargeurArbre::ChargeurArbre(ModeleArbre& modele, ContexteArbres& contexte, PolitiqueArbre politique)
    : m_modele(modele), m_contexte(contexte), m_politique(std::move(politique))
{
}

QString ChargeurArbre::requeteCellules(const QString& condition) const
{
    return QStringLiteral("SELECT Case.NumCase, Case.NumObjetCase, Case.TypeObjetCase FROM Ligne INNER JOIN Case "
                          "ON Ligne.NumLigne = Case.NumLigne WHERE ")
           + condition + m_politique.FiltreTypes() + QStringLiteral(" ORDER BY Case.NumCase");
}

bool ChargeurArbre::ajouterObjet(const QString& parent, const QString& cle, const QString& texte, const QString& type,
                                 const QString& cellule, const QString& icone, int32_t numero)
{
    if (!m_modele.Ajouter(parent, cle, texte, icone))
        return false;
    if (type == Tableau)
        m_modele.Ajouter(cle, ClesNoeud::ChTableau(numero, cellule), QString(), Attente);
    else if (type == TableauAvance)
        m_modele.Ajouter(cle, ClesNoeud::ChTableauAvance(numero, cellule), QString(), Attente);
    ++NbObjetsTrouves;
    return true;
}

ChargeurArbre::Etiquette ChargeurArbre::etiquette(const GenreArbre& genre, const InfoObjet& info,
                                                  const QString& prefixeTexteAvance)
{
    if (genre.type == Texte && info.numTableCritere != -1)
        return {prefixeTexteAvance, GenresArbre::IconeTexteAvance};
    return {genre.prefixe, genre.icone};
}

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
    m_modele.Retirer(attente);
    return numTableau;
}

void ChargeurArbre::ajouterContenu(const QString& cle, int32_t numTableau, const QString& type, const InfoObjet& info)
{
    const GenreArbre* genre = GenresArbre::ParType(type);
    if (m_modele.EnfantExiste(genre->genreCle, QString::number(info.numero), cle))
        return;
    if (type == Texte && info.numTableCritere != -1 && m_contexte.TypePage == -1)
        return;
    const QString cellule = ChampCleNoeud(cle, 2);
    const Etiquette e = etiquette(*genre, info, QStringLiteral("(Texte avancé) "));
    // A key already in the tree (a table that holds itself) is not added again.
    ajouterObjet(cle, ClesNoeud::Contenu(numTableau, cellule, genre->genreCle, info.numero), e.prefixe + info.nom,
                 type, cellule, e.icone, info.numero);
}

void ChargeurArbre::Charger(const QString& cle)
{
    if (cle.isEmpty() || !m_contexte.connexion)
        return;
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

void ChargeurArbre::chargerAutres()
{
    if (m_politique.brancheUnique) {
        if (m_contexte.DejaDansListe(QStringLiteral("autre")))
            return;
        m_contexte.NoeudsCharges.insert(QStringLiteral("autre"));
    } else {
        m_modele.Developper(ClesNoeud::Autres);
    }
    m_modele.Retirer(ClesNoeud::ChAutres);

    for (const QString& type : m_politique.typesAutres) {
        const GenreArbre* genre = GenresArbre::ParType(type);
        if (!genre)
            continue;
        Recordset rs;
        rs.Open(ObjetsNonReferences::Requete(type), m_contexte.connexion, Recordset::LectureSeule, {type, type});
        for (; !rs.Eof(); rs.MoveNext()) {
            const InfoObjet info = LecteurObjets::DepuisLigne(*genre, rs);
            if (type == Config && info.typeConfig == GenresArbre::CatalogueProduits)
                continue;
            if (m_contexte.DejaDansCollection(type, info.numero))
                continue;
            if (type == Texte && info.numTableCritere != -1
                && (m_contexte.TypePage == -1 || m_contexte.TypePage != info.numTableCritere))
                continue;
            Etiquette e = etiquette(*genre, info, QStringLiteral("(Texte avancé) "));
            if (type == Config)
                e.prefixe = QLatin1Char('(') + info.typeConfig + QStringLiteral(") ");
            if (!correspond(type, info, true))
                continue;
            const QString numero = QString::number(info.numero);
            if (m_modele.EnfantExiste(genre->genreCle, numero, ClesNoeud::Autres))
                continue;
            const QString cle = ClesNoeud::Case(0, genre->genreCle, info.numero);
            if (!ajouterObjet(ClesNoeud::Autres, cle, e.prefixe + info.nom, type, QStringLiteral("0"), e.icone,
                              info.numero))
                continue;
            if (m_contexte.EstObjetCourant(type, info.numero)) {
                m_modele.Selectionner(cle);
                m_modele.Developper(cle);
                if (m_contexte.ChoixAutreObjSel)
                    NoeudCourant = cle;
            }
        }
    }
}

void ChargeurArbre::chargerCatalogue()
{
    if (m_modele.PremierEnfant(ClesNoeud::Catal) != ClesNoeud::ChCatal)
        return;
    m_modele.Retirer(ClesNoeud::ChCatal);
    Recordset rs;
    rs.Open(requeteCellules(QStringLiteral("Ligne.NumPage = -1")), m_contexte.connexion, Recordset::LectureSeule);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString type = rs.Texte("TypeObjetCase");
        const int32_t numero = rs.Entier("NumObjetCase", -1);
        const int32_t numcase = rs.Entier("NumCase", 0);
        if (!m_politique.typesCatalogue.contains(type) || m_contexte.DejaDansCollection(type, numero))
            continue;
        if (m_politique.doublonsCatalogue && m_modele.EnfantExiste(type, QString::number(numero), ClesNoeud::Catal))
            continue;
        const std::optional<InfoObjet> info = LecteurObjets::Lire(*m_contexte.connexion, type, numero);
        if (!info)
            continue;
        const GenreArbre* genre = GenresArbre::ParType(type);
        const Etiquette e = etiquette(*genre, *info, QStringLiteral("(Texte avancé) "));
        // A catalogue table that holds another table is left out.
        if (type == Tableau && info->texteBrut.contains(QLatin1String("<type>=Tableau")))
            continue;
        ajouterObjet(ClesNoeud::Catal, ClesNoeud::Case(numcase, genre->genreCle, info->numero), e.prefixe + info->nom,
                     type, QString::number(numcase), e.icone, info->numero);
    }
}

void ChargeurArbre::chargerPage(int32_t numpage)
{
    const QString clePage = ClesNoeud::Page(numpage);
    if (!m_modele.Contient(clePage))
        return;
    if (m_politique.brancheUnique) {
        if (m_contexte.DejaDansListe(clePage)) {
            m_modele.Developper(clePage);
            return;
        }
        m_contexte.NoeudsCharges.insert(clePage);
    }
    m_modele.Retirer(ClesNoeud::ChPage(numpage));

    Recordset page;
    page.Open(QStringLiteral("SELECT NumPage FROM Page WHERE NumPage = ?"), m_contexte.connexion,
              Recordset::LectureSeule, {numpage});
    if (page.Eof())
        return;
    Recordset rs;
    rs.Open(requeteCellules(QStringLiteral("Ligne.NumPage = ?")), m_contexte.connexion, Recordset::LectureSeule,
            {numpage});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString type = rs.Texte("TypeObjetCase");
        const int32_t numero = rs.Entier("NumObjetCase", -1);
        const int32_t numcase = rs.Entier("NumCase", 0);
        if (!m_politique.typesPage.contains(type))
            continue;
        // The stored kind is compared with the key kind: an advanced table, whose key kind differs,
        // is listed once per cell.
        if (m_modele.EnfantExiste(type, QString::number(numero), clePage))
            continue;
        const std::optional<InfoObjet> info = LecteurObjets::Lire(*m_contexte.connexion, type, numero);
        if (!info)
            continue;
        const GenreArbre* genre = GenresArbre::ParType(type);
        if (type == Texte && info->numTableCritere != -1 && info->numTableCritere != m_contexte.TypePage)
            continue;
        if (type == Config && info->typeConfig == GenresArbre::CatalogueProduits)
            continue;
        Etiquette e = etiquette(*genre, *info, m_politique.prefixeTexteAvancePage);
        if (type == TableauAvance)
            e.prefixe = m_politique.prefixeTableauAvancePage;
        else if (type == Config)
            e.prefixe = QLatin1Char('(') + info->typeConfig + QStringLiteral(") ");
        if (!correspond(type, *info, false))
            continue;
        ajouterObjet(clePage, ClesNoeud::Case(numcase, genre->genreCle, info->numero), e.prefixe + info->nom, type,
                     QString::number(numcase), e.icone, info->numero);
    }
}

void ChargeurArbre::chargerTableau(const QString& cle)
{
    const std::optional<int32_t> numTableau = retirerAttente(cle, ClesNoeud::ChTableau);
    if (!numTableau)
        return;
    const QString texte = LecteurObjets::TexteTableau(m_contexte.dossierDonnees, *numTableau);
    for (const MarqueurObjet& marqueur : MarqueursTableau(texte)) {
        const std::optional<InfoObjet> info = LecteurObjets::Lire(*m_contexte.connexion, marqueur.type, marqueur.numero);
        if (info)
            ajouterContenu(cle, *numTableau, marqueur.type, *info);
    }
}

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
        ajouterObjet(cle, cleSous, QStringLiteral("(Tableau avancé) ") + info->nom, TableauAvance, cellule,
                     avance->icone, info->numero);
    }
}

void ChargeurArbre::ChargerArbreInitial()
{
    m_modele.Vider();
    if (!m_contexte.connexion)
        return;
    DelaiCommande delai(m_contexte.connexion);
    const QString nsel = QStringLiteral("page_nsel");
    const QString sel = QStringLiteral("page_sel");
    m_modele.Ajouter(QString(), ClesNoeud::Autres, QStringLiteral("Non référencé"), nsel, sel);
    m_modele.Ajouter(ClesNoeud::Autres, ClesNoeud::ChAutres, QString(), Attente);

    int32_t pageCourante = -1;
    if (m_contexte.numligne != -1) {
        Recordset ligne;
        ligne.Open(QStringLiteral("SELECT NumPage FROM Ligne WHERE NumLigne = ?"), m_contexte.connexion,
                   Recordset::LectureSeule, {m_contexte.numligne});
        if (!ligne.Eof())
            pageCourante = ligne.Entier("NumPage", -1);
    }
    if (pageCourante != -1 && m_contexte.TypePage >= 0) {
        m_modele.Ajouter(QString(), ClesNoeud::Catal, QStringLiteral("Catalogue"), nsel, sel);
        m_modele.Ajouter(ClesNoeud::Catal, ClesNoeud::ChCatal, QString(), Attente);
    }

    Recordset pages;
    pages.Open(QStringLiteral("SELECT Page.NumPage, Page.NomPage FROM Categorie INNER JOIN Page ON "
                              "Categorie.LibelleCategorie = Page.TypePage ORDER BY Categorie.PositionCategorie, "
                              "Page.PositionPage"),
               m_contexte.connexion, Recordset::LectureSeule);
    if (pageCourante != -1) {
        Recordset page;
        page.Open(QStringLiteral("SELECT NomPage FROM Page WHERE NumPage = ?"), m_contexte.connexion,
                  Recordset::LectureSeule, {pageCourante});
        if (!page.Eof()) {
            const QString clePage = ClesNoeud::Page(pageCourante);
            m_modele.Ajouter(QString(), clePage, GenresArbre::TextePage(page.Texte("NomPage")), nsel, sel);
            Recordset cellules;
            cellules.Open(QStringLiteral("SELECT Case.NumCase, Case.NumObjetCase, Case.TypeObjetCase FROM Ligne INNER "
                                         "JOIN Case ON Ligne.NumLigne = Case.NumLigne WHERE Ligne.NumPage = ? ORDER BY Case.NumCase"),
                          m_contexte.connexion, Recordset::LectureSeule, {pageCourante});
            for (; !cellules.Eof(); cellules.MoveNext()) {
                const QString type = cellules.Texte("TypeObjetCase");
                const int32_t numcase = cellules.Entier("NumCase", 0);
                const GenreArbre* genre = GenresArbre::ParType(type);
                if (!genre)
                    continue;
                const std::optional<InfoObjet> info =
                    LecteurObjets::Lire(*m_contexte.connexion, type, cellules.Entier("NumObjetCase", -1));
                if (!info || m_modele.EnfantExiste(genre->genreCle, QString::number(info->numero), clePage))
                    continue;
                if (type == Texte && info->numTableCritere != -1 && info->numTableCritere != m_contexte.TypePage)
                    continue;
                const Etiquette e = etiquette(*genre, *info, QStringLiteral("(Texte Avancé) "));
                if (type == Config && info->typeConfig == GenresArbre::CatalogueProduits)
                    continue;
                const QString cle = ClesNoeud::Case(numcase, genre->genreCle, info->numero);
                if (!ajouterObjet(clePage, cle, e.prefixe + GenresArbre::NomPremierNiveau(info->nom, info->numero),
                                  type, QString::number(numcase), e.icone, info->numero))
                    continue;
                if (numcase == m_contexte.numcase && m_contexte.EstObjetCourant(type, info->numero)) {
                    m_modele.Selectionner(cle);
                    m_modele.Developper(cle);
                }
            }
            m_modele.Developper(clePage);
        }
    }
    for (; !pages.Eof(); pages.MoveNext()) {
        const int32_t numpage = pages.Entier("NumPage", -1);
        if (numpage == pageCourante)
            continue;
        const QString clePage = ClesNoeud::Page(numpage);
        if (m_modele.Ajouter(QString(), clePage, GenresArbre::TextePage(pages.Texte("NomPage")), nsel, sel))
            m_modele.Ajouter(clePage, ClesNoeud::ChPage(numpage), QString(), Attente);
    }
    NbObjetsTrouves = 0;
}
