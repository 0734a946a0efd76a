/*
 * Builds the site tree as a flat list of nodes, each holding the index of its parent. Charger
 * empties the previous load, adds the root and the introduction page, reads the categories to fill
 * the expanded-state table, then adds the pages under their category and the lines under their
 * page. m_cles guards against adding a keyed node twice, and m_pagesAvecLignes against reading a
 * page's lines twice. The selection is taken along the way, from the page text or the line number
 * asked for. The remaining methods count pages or form texts without touching the nodes.
 */
#include "studio/site/ChargementArbre.h"

#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "studio/project/OrvaneUser.h"
#include "studio/site/CleArbre.h"
#include "studio/site/GestionTree.h"
#include "studio/site/WebSite.h"

namespace {

// Serves as node text, as key source and as the TypePage value in the queries, so it must match
// what the database stores.
const QString AutresPages = QStringLiteral("Autres pages");

bool oui(const Recordset& rs, const char* colonne)
{
    bool valeur = false;
    Essayer([&] { valeur = rs.OuiNon(colonne, false); });
    return valeur;
}

// Builds the image name from fixed parts in a fixed order: psel, visible, not protected and nac
// gives psel_visible_nprotect_nac.
QString parties(const QString& prefixe, bool visible, bool protege, bool nac)
{
    return prefixe + (visible ? QStringLiteral("_visible") : QStringLiteral("_nvisible"))
        + (protege ? QStringLiteral("_protect") : QStringLiteral("_nprotect")) + (nac ? QStringLiteral("_nac") : QString());
}

// The page node's text: home and error pages are named by their short name and their role, a
// page waiting for generation ends with " *".
QString textePage(const Recordset& rs, bool sousAutresPages)
{
    const QString nom = rs.Texte("NomPage");
    const bool modifiee = oui(rs, "ModifPage");
    const QString marque = modifiee ? QStringLiteral(" *") : QString();
    if (!nom.startsWith(QLatin1Char('$')))
        return nom + marque;
    const QString court = nom.mid(1);
    if (sousAutresPages)
        return court + QStringLiteral(" (Page d'erreur)") + marque;
    if (modifiee && oui(rs, "VisibleMenuPage")) {
        // The label replaces the name only for a visible home page waiting for generation.
        // "$Accueil" labelled "Bienvenue" then gives "Bienvenue (Page d'accueil) *"; with a null
        // label, or one equal to the stored name, it gives "Accueil (Page d'accueil) *".
        const QVariant libelle = rs.Field("LibellePage");
        if (!libelle.isNull() && libelle.toString() != nom)
            return libelle.toString() + QStringLiteral(" (Page d'accueil) *");
    }
    return court + QStringLiteral(" (Page d'accueil)") + marque;
}

QString clePage(const Recordset& rs)
{
    const QString nom = rs.Texte("NomPage");
    return CleArbre::DePage(rs.Entier("NumPage", 0), nom.startsWith(QLatin1Char('$')));
}

} // namespace

int ChargementArbre::ajouter(QString cle, QString texte, QString image, QString imageSel, int parent)
{
    // One look-up: a key seen already leaves the table as it was.
    const qsizetype avant = m_cles.size();
    // operator[] inserts a missing key, and the grown size tells it was new. The index is written
    // through this reference before the key is moved into the node, the map holding its own copy.
    int& index = m_cles[cle];
    if (m_cles.size() == avant)
        return -1;
    index = int(Noeuds.size());
    Noeuds.append(Noeud{std::move(cle), std::move(texte), std::move(image), std::move(imageSel), parent});
    return index;
}

// Neither looks in m_cles nor records the key there, so a line node cannot be found by key later.
// The caller has to make sure of uniqueness, as ajouterLignes does through m_pagesAvecLignes.
int ChargementArbre::ajouterUnique(QString cle, QString texte, QString image, QString imageSel, int parent)
{
    Noeuds.append(Noeud{std::move(cle), std::move(texte), std::move(image), std::move(imageSel), parent});
    return int(Noeuds.size()) - 1;
}

void ChargementArbre::Charger(Connexion& con, WebSite& site, GestionTree& etats, Demande& demande)
{
    Noeuds.clear();
    m_cles.clear();
    m_pagesAvecLignes.clear();
    Selection = NodeSel = -1;
    Charges = AExporter = 0;
    IntroPresente = false;
    con.SetCommandTimeout(15);

    const int racine = ajouter(CleArbre::DeRacine(), QStringLiteral("Site Démo"), QStringLiteral("site"),
                               QStringLiteral("site"), -1);
    Noeuds[racine].Ouvert = true;
    const QString ancienTitre = site.TitreSite;
    Essayer([&] {
        if (!site.Ouvrir(con, false))
            site.TitreSite = ancienTitre;
    });
    Noeuds[racine].Texte = TitreRacine(site.TitreSite);

    Essayer([&] {
        Recordset intro;
        intro.Open(QStringLiteral("Select NumPage,NomPage from Page where TypePage='Introduction'"), &con);
        if (intro.Eof())
            return;
        IntroPresente = true;
        const int32_t numero = intro.Entier("NumPage", 0);
        const int noeud = ajouter(CleArbre::DeIntroduction(numero), intro.Texte("NomPage"),
                                  QStringLiteral("psel_nvisible_nprotect"), QStringLiteral("pnsel_nvisible_nprotect"), racine);
        if (noeud >= 0)
            ajouterLignes(con, numero, noeud, demande);
    });

    // The category rows, then the expanded-state table from them.
    struct Categorie
    {
        QString libelle;
        bool visible, protege;
    };
    // Read in full first because Remplir takes the whole table at once, before any category node
    // is made.
    QVector<Categorie> categories;
    Essayer([&] {
        Recordset rs;
        rs.Open(QStringLiteral("Select * from Categorie where SystemCategorie=0 order by PositionCategorie"), &con);
        for (; !rs.Eof(); rs.MoveNext())
            categories.append({rs.Texte("LibelleCategorie"), oui(rs, "MenuSiteCategorie"), oui(rs, "ControleAccesCategorie")});
    });
    QVector<GestionTree::Entree> entrees;
    for (const Categorie& c : categories)
        entrees.append({CleArbre::DeCategorie(c.libelle), c.libelle == demande.categsel2});
    // Added last, so entrees.at(i) still belongs to categories.at(i).
    entrees.append({CleArbre::DeCategorie(AutresPages), false});
    etats.Remplir(entrees);

    // A page node, counted, and selected when its text is the one asked for.
    auto ajouterPage = [&](const Recordset& rs, int parent, bool nac, bool sousAutresPages) {
        const bool visible = oui(rs, "VisibleMenuPage");
        int32_t acces = 0;
        Essayer([&] { acces = rs.Entier("AccesPage", 0); });
        const int noeud = ajouter(clePage(rs), textePage(rs, sousAutresPages), parties(QStringLiteral("psel"), visible, acces == 1, nac),
                                  parties(QStringLiteral("pnsel"), visible, acces == 1, nac), parent);
        ++Charges;
        if (oui(rs, "ModifPage"))
            ++AExporter;
        if (noeud < 0)
            return noeud;
        // The comparison uses the displayed text, with its role and " *", not the page name. The
        // request is cleared after the first match, in the caller's Demande too, so a later page
        // with the same text does not take the selection. An error page leaves NodeSel as it was.
        if (!demande.nompagesel.isEmpty() && Noeuds[noeud].Texte == demande.nompagesel) {
            Selection = noeud;
            if (!sousAutresPages)
                NodeSel = noeud;
            demande.nompagesel.clear();
        }
        return noeud;
    };

    for (int i = 0; i < categories.size(); ++i) {
        const Categorie& c = categories.at(i);
        // Without a user no category is marked nac.
        const bool nac = demande.utilisateur && !demande.utilisateur->VerifCateg(c.libelle);
        const QString cle = CleArbre::DeCategorie(c.libelle);
        int noeud = ajouter(cle, c.libelle, parties(QStringLiteral("sel"), c.visible, c.protege, nac),
                            parties(QStringLiteral("nsel"), c.visible, c.protege, nac), racine);
        if (noeud < 0) {
            // A label listed twice: its pages hang under the first node of that label once.
            noeud = m_cles.value(cle, -1);
        } else {
            Noeuds[noeud].Ouvert = entrees.at(i).Ouvert;
        }
        Essayer([&] {
            Recordset pages;
            pages.Open(QStringLiteral("Select * from page where typepage = ? order by positionpage"), &con,
                       Recordset::LectureSeule, {c.libelle});
            for (; !pages.Eof(); pages.MoveNext()) {
                const int page = ajouterPage(pages, noeud, nac, false);
                if (page >= 0)
                    ajouterLignes(con, pages.Entier("NumPage", 0), page, demande);
            }
        });
    }

    const int autres = ajouter(CleArbre::DeCategorie(AutresPages), AutresPages, QStringLiteral("rep_sel"),
                               QStringLiteral("rep_nsel"), racine);
    // The result is -1 when a category bears this same label; its pages were then read by the loop
    // above, with the same query value.
    if (autres >= 0) {
        Noeuds[autres].Ouvert = etats.LireEtatNoeud(CleArbre::DeCategorie(AutresPages));
        Essayer([&] {
            Recordset pages;
            pages.Open(QStringLiteral("Select * from page where typepage = ?"), &con, Recordset::LectureSeule,
                       {AutresPages});
            for (; !pages.Eof(); pages.MoveNext())
                ajouterPage(pages, autres, false, true);
        });
    }
    con.SetCommandTimeout(30);
}

void ChargementArbre::ajouterLignes(Connexion& con, int32_t numPage, int parent, const Demande& demande)
{
    // A page shown twice (the intro page under a category of its type's name) has its lines once.
    if (m_pagesAvecLignes.contains(numPage))
        return;
    // Recorded before the query, so a page is tried once even if its lines cannot be read.
    m_pagesAvecLignes.insert(numPage);
    Essayer([&] {
        Recordset lignes;
        lignes.Open(QStringLiteral("Select * from ligne where numpage = ? order by positionligne"), &con,
                    Recordset::LectureSeule, {numPage});
        for (; !lignes.Eof(); lignes.MoveNext()) {
            const int32_t numero = lignes.Entier("NumLigne", 0);
            QString nom = lignes.Texte("NomLigne");
            if (nom.startsWith(QLatin1Char('$')))
                nom = nom.mid(1);
            const bool saut = oui(lignes, "PageNext");
            const int noeud = ajouterUnique(CleArbre::DeLigne(numero), nom,
                                            saut ? QStringLiteral("bt_ligne_cochee_nsel") : QStringLiteral("bt_ligne_nsel"),
                                            saut ? QStringLiteral("bt_ligne_cochee_sel") : QStringLiteral("bt_ligne_sel"), parent);
            // A line asked for takes the selection over from its page, since the lines are added
            // after the page node.
            if (numero == demande.numligne) {
                Selection = NodeSel = noeud;
                Noeuds[noeud].Ouvert = true;
            }
        }
    });
}

QString ChargementArbre::TexteComptes() const
{
    return TexteComptes(Charges, AExporter);
}

QString ChargementArbre::TexteComptes(int charges, int aExporter)
{
    return QString::number(charges) + QStringLiteral(" pages chargées (") + QString::number(aExporter)
        + QStringLiteral(" à exporter)");
}

// Counts with one query instead of building the tree: pages under "Autres pages" or under a
// category that is not a system one. A sum over no row is Null in SQL, hence the default of 0
// given to Entier. The query runs outside Essayer, unlike those of Charger.
void ChargementArbre::Compter(Connexion& con, int& charges, int& aExporter)
{
    Recordset rs;
    rs.Open(QStringLiteral("select count(*) as Pages, sum(iif(ModifPage, 1, 0)) as Marquees from Page "
                           "where TypePage = ? or TypePage in "
                           "(select LibelleCategorie from Categorie where SystemCategorie = 0)"),
            &con, Recordset::LectureSeule, {AutresPages});
    charges = rs.Eof() ? 0 : rs.Entier("Pages", 0);
    aExporter = rs.Eof() ? 0 : rs.Entier("Marquees", 0);
}

QString ChargementArbre::TexteSauvegarde(int intervalle, bool actif, int minutesRestantes, bool singulier)
{
    if (intervalle < 1 || !actif)
        return QString();
    // The singular needs both the flag and exactly 1: with the flag off, 1 still gives "1
    // minutes".
    const QString unite = singulier && minutesRestantes == 1 ? QStringLiteral("minute") : QStringLiteral("minutes");
    return QStringLiteral(" - %1 %2 avant la sauvegarde automatique").arg(minutesRestantes).arg(unite);
}

QString ChargementArbre::TitreRacine(const QString& titre)
{
    // 45 characters pass unchanged; 46 are cut to 45 plus three dots, 48 in all.
    return titre.size() > 45 ? titre.left(45) + QStringLiteral("...") : titre;
}
