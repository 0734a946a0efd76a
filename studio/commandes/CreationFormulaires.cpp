/*
 * Makes the visitor pages for one data table and reads the lists such a choice is made from. Creer
 * walks the table Sortes and, for each ticked form, saves a page, then appends two lines to it
 * through ajouterLigneObjet. That method makes the line, then the object it shows, then the cell
 * joining the two, so numbers pass from page to line to cell. The details form also changes the
 * table's Produits row and has links and pages refreshed.
 */
#include "studio/commandes/CreationFormulaires.h"

#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "cells/donnees/webConfigObjet.h"
#include "cells/texte/WebTexte.h"
#include "metabase/LigneCatalogue.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "studio/pages/PagesAGenerer.h"
#include "studio/pages/webpage.h"

namespace {

// These two names choose the branch in ajouterLigneObjet. Both branches store the cell's type as
// Texte, so TexteAvance itself is never written to a cell.
const QString Texte = QStringLiteral("Texte");
const QString TexteAvance = QStringLiteral("Texte avancé");

// What one ticked form makes: its page name prefix, the object of its second line and the
// beginning of that object's options.
struct Sorte {
    CreationFormulaires::Formulaire formulaire;
    const char* prefixe;
    // A reference, not a copy: the string it is bound to must live as long as Sortes.
    const QString& genre;
    const char* options; // null: the page shows the field list
    // True when the number of a page of the category goes into the options, between this beginning
    // and the table number.
    bool redirige;
};

// The order of the rows is the order in which Creer makes the pages and returns their numbers.
const Sorte Sortes[] = {
    {CreationFormulaires::Saisie, "Saisie de ", webConfigObjet::Saisie, "pa", true},
    {CreationFormulaires::Modification, "Modification de ", webConfigObjet::Modification, "10;-1;pa", true},
    {CreationFormulaires::Recherche, "Recherche sur ", webConfigObjet::Recherche, "10;-1;", false},
    {CreationFormulaires::Details, "Détails sur ", TexteAvance, nullptr, false},
};

} // namespace

// Both connections are kept, not owned, so they must outlive this object.
CreationFormulaires::CreationFormulaires(Connexion& con, Connexion* conVezuzIde) : m_con(con), m_conVezuzIde(conVezuzIde)
{
}

QString CreationFormulaires::Groupement(int32_t numgroupement) const
{
    Recordset rs;
    rs.Open(QStringLiteral("select * from groupement where numgroupement = ?"), &m_con, Recordset::LectureSeule,
            {numgroupement});
    return rs.Eof() ? QString() : rs.Texte("CodeGroupement");
}

QList<CreationFormulaires::Element> CreationFormulaires::Tables(int32_t numgroupement) const
{
    QList<Element> tables;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM [table] where numgroupement = ?"), &m_con, Recordset::LectureSeule,
            {numgroupement});
    for (; !rs.Eof(); rs.MoveNext())
        tables << Element{rs.Texte("CodeTable"), rs.Entier("NumTable", 0)};
    return tables;
}

QList<CreationFormulaires::Element> CreationFormulaires::Rubriques() const
{
    QList<Element> rubriques;
    Recordset rs;
    // A category with a position of 0 or less is left out, such as "Autres pages", which a new
    // project stores at -1.
    rs.Open(QStringLiteral("SELECT * FROM Categorie where PositionCategorie>0 ORDER BY Categorie.PositionCategorie"),
            &m_con);
    for (; !rs.Eof(); rs.MoveNext())
        rubriques << Element{rs.Texte("LibelleCategorie"), rs.Entier("NumCategorie", 0)};
    return rubriques;
}

QList<int32_t> CreationFormulaires::Creer(const QString& rubrique, const Element& table, Formulaires choix)
{
    QList<int32_t> pages;
    if (!choix)
        return pages;

    // A page of the category as it was before this call: it is looked up ahead of the loop so that
    // none of the forms made below can be chosen. It stays 0 when the category has no page.
    int32_t redirection = 0;
    {
        Recordset rs;
        rs.Open(QStringLiteral("select numpage from page where typepage = ?"), &m_con, Recordset::LectureSeule,
                {rubrique});
        if (!rs.Eof())
            redirection = rs.Entier("numpage", 0);
    }

    for (const Sorte& sorte : Sortes) {
        if (!choix.testFlag(sorte.formulaire))
            continue;
        // For the table "Clients" the input page gets "Saisie de Clients". The prefixes are UTF-8
        // bytes, and "Détails sur " has an accent, hence fromUtf8.
        const QString titre = QString::fromUtf8(sorte.prefixe) + table.Libelle;
        const bool details = sorte.formulaire == Details;

        webpage page;
        page.Initialiser(rubrique, &m_con, false, -1, QStringLiteral("Standard"));
        page.NomPage = NomPageUnique(titre);
        page.VisibleMenuPage = false;
        page.SpecifiquePage = details ? QStringLiteral("Produits") : QStringLiteral("Standard");
        bool bouton = false;
        page.Enregistrer(bouton);
        // The number is taken after the save and is what the two lines below are attached to.
        pages << page.numpage;

        // The title keeps the plain name, without the number the page name may have taken.
        ajouterLigneObjet(titre, Texte, page.numpage, -1, table);
        // The second line carries the form itself. It must follow the title, since each call
        // appends its line to the page.
        ajouterLigneObjet(QString(), sorte.genre, page.numpage, sorte.redirige ? redirection : -1, table);

        if (details) {
            // The row is found by its NomTable, the word "Table" and the number: table 3 is
            // "Table3". Without such a row the statement changes nothing.
            m_con.Execute(QStringLiteral("Update Produits set numpage = ? where NomTable = ?"),
                          {page.numpage, QString(QStringLiteral("Table") + QString::number(table.Numero))});
            // Each record of the catalogue and of the search results leads to its details, and the
            // pages that show the table are generated again with those links.
            LigneCatalogue(m_con, m_conVezuzIde).LierPuces(table.Numero);
            PagesAGenerer::DonneesDesTables(m_con);
        }
    }
    return pages;
}

QString CreationFormulaires::NomPageUnique(const QString& nom) const
{
    Recordset rs;
    rs.Open(QStringLiteral("select count(numpage) as cpte from page where NomPage = ?"), &m_con,
            Recordset::LectureSeule, {nom});
    const int32_t compte = rs.Eof() ? 0 : rs.Entier("cpte", 0);
    return compte > 0 ? nom + QString::number(compte + 1) : nom;
}

// A number without a page is skipped, so the result can be shorter than `pages` and its positions
// need not match.
QStringList CreationFormulaires::NomsPages(const QList<int32_t>& pages) const
{
    QStringList noms;
    for (const int32_t numpage : pages) {
        Recordset rs;
        rs.Open(QStringLiteral("select NomPage from page where numpage = ?"), &m_con, Recordset::LectureSeule, {numpage});
        if (!rs.Eof())
            noms << rs.Texte("NomPage");
    }
    return noms;
}

// `corps` goes in as it stands, so the caller escapes the user's text with
// PoliceTexteSite::Echapper first. Escaping here would also turn the \par marks of
// creerListeChamps into plain text.
QString CreationFormulaires::TexteRtf(const QString& corps, const Apparence& apparence)
{
    return apparence.OuvertureRtf() + corps + apparence.FermetureRtf(apparence.Taille);
}

void CreationFormulaires::ajouterLigneObjet(const QString& nom, const QString& genre, int32_t numpage,
                                            int32_t redirection, const Element& table)
{
    WebLigne ligne;
    const int32_t numligne = ligne.Initialiser(numpage, &m_con, nullptr, false, table.Numero, -1, 16777215);
    ligne.SpacePrec = 10;
    ligne.Enregistrer();
    // Without a line number there is nothing to attach to, so neither object nor cell is made.
    if (numligne <= -1)
        return;

    const Apparence apparence = PoliceTexteSite::Lire(m_con);
    const int32_t styleTexte = apparence.NumStyle;

    int32_t numero = 0;
    QString type;
    // A genre that is neither of the two text names is taken as a data object's genre.
    if (genre == Texte) {
        numero = creerTexte(nom, apparence, table);
        type = Texte;
    } else if (genre == TexteAvance) {
        numero = creerListeChamps(apparence, table);
        type = Texte;
    } else {
        numero = creerObjetDonnees(genre, styleTexte, redirection, table);
        type = webConfigObjet::Type;
    }

    // The cell comes last because it needs both the line's number and the object's. The type is
    // stored with the number, as the number may be that of a text or of a data object.
    Tessera cellule;
    cellule.Initialiser(numligne, &m_con, nullptr, false, table.Numero);
    cellule.NumObjetCase = numero;
    cellule.TypeObjetCase = type;
    cellule.numligne = numligne;
    cellule.LargeurCase = 80;
    cellule.Enregistrer(true, false);
}

namespace {

// The body of a new text: the RTF document as the HTML the text object keeps.
void ecrireCorps(WebTexte& texte, const QString& rtf)
{
    // PrevisuRtf is handed the document only through ContenuRTF, so the field holds the RTF first
    // and is then overwritten with the result.
    texte.ContenuRTF = rtf;
    int32_t ligne = -1;
    int32_t produit = -1;
    texte.ContenuRTF = texte.PrevisuRtf(ligne, produit);
    texte.Enregistrer(false, false);
}

} // namespace

int32_t CreationFormulaires::creerTexte(const QString& nom, const Apparence& apparence, const Element& table)
{
    WebTexte texte;
    texte.Initialiser(&m_con, table.Numero);
    // The plain text keeps the name as typed; only the RTF body gets the escaped form.
    texte.TexteBrut = nom;
    texte.NomTexte = QStringLiteral("txt_catalogue_") + QString::number(table.Numero);
    texte.NumTableCritere = -1;
    ecrireCorps(texte, TexteRtf(PoliceTexteSite::Echapper(nom), apparence));
    return texte.NumTexte;
}

int32_t CreationFormulaires::creerListeChamps(const Apparence& apparence, const Element& table)
{
    WebTexte texte;
    texte.Initialiser(&m_con, table.Numero);
    QString liste;
    QString listeRtf;
    // The fields of the table's catalogue line: the details show the record's picture too.
    for (const LigneCatalogue::ChampMontre& champ : LigneCatalogue(m_con, m_conVezuzIde).ChampsMontres(table.Numero)) {
        const QString& code = champ.code;
        // The code "Nom" gives "Nom: <Nom> ", a label followed by the field's mark.
        const QString ligne = code + QStringLiteral(": <") + code + QStringLiteral("> ");
        liste += ligne + QStringLiteral("\r\n\\par ");
        // The paragraph mark is added after the escaping, so its backslash stays an RTF command
        // while one in a field code becomes text.
        listeRtf += PoliceTexteSite::Echapper(ligne) + QStringLiteral("\r\n\\par ");
    }
    texte.TexteBrut = liste;
    texte.NumTableCritere = table.Numero;
    // NumTexte is read before the save, so Initialiser must already have set it. Text 7 for table
    // 3 is named "txt_avance_7_3".
    texte.NomTexte = QStringLiteral("txt_avance_%1_%2").arg(texte.NumTexte).arg(table.Numero);
    ecrireCorps(texte, TexteRtf(listeRtf, apparence));
    return texte.NumTexte;
}

int32_t CreationFormulaires::creerObjetDonnees(const QString& genre, int32_t styleTexte, int32_t redirection,
                                               const Element& table)
{
    int32_t numobjet = 0;
    {
        Recordset rs;
        // The row 'Produits' is one that the full project creation inserts. With no such row the
        // number passed on is 0.
        rs.Open(QStringLiteral("Select * from Objet where codeObjet = 'Produits'"), &m_con);
        if (!rs.Eof())
            numobjet = rs.Entier("numobjet", 0);
    }
    webConfigObjet objet;
    const int32_t numero = objet.Initialiser(numobjet, &m_con, m_conVezuzIde, QString());
    objet.TypeConfigObjet = genre;
    objet.CouleurFondForm = -1;
    if (styleTexte > 0)
        objet.StyleTexte = styleTexte;
    objet.NomConfigObjet = genre + QLatin1Char('_') + QString::number(numero);
    // Builds the options in three parts. With page 12 and table 3, a modification gives "10;-1;pa"
    // + "12;" + "3;", while a search has no page number and gives "10;-1;3;".
    for (const Sorte& sorte : Sortes) {
        if (sorte.genre != genre || !sorte.options)
            continue;
        objet.OptionsConfigObjet = QString::fromUtf8(sorte.options);
        if (sorte.redirige)
            objet.OptionsConfigObjet += QString::number(qMax(redirection, 0)) + QLatin1Char(';');
    }
    // Added outside the loop, so the table number ends the options of every genre.
    objet.OptionsConfigObjet += QString::number(table.Numero) + QLatin1Char(';');
    objet.Enregistrer();
    return numero;
}
