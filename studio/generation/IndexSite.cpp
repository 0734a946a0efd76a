#include "cells/MarqueurCellule.h"
#include "cells/TexteTableau.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"
#include "studio/generation/IndexRecherche.h"
#include "studio/generation/IndexSite.h"
#include "studio/generation/SuiviGeneration.h"

#include <QHash>

namespace {

struct Objet
{
    QString nom;
    QString texte; // description of a picture, plain text of a text or table
};

// The objects of one kind, read once: number -> name and text.
QHash<int32_t, Objet> objets(Connexion& con, const QString& sql)
{
    QHash<int32_t, Objet> resultat;
    Recordset rs;
    rs.Open(sql, &con);
    for (; !rs.Eof(); rs.MoveNext())
        resultat.insert(rs.Entier("num", 0), {rs.Texte("nom"), rs.Texte("texte")});
    return resultat;
}

// A page that shows one record of a table ("Produits" or a designed table's name): opened
// alone it shows nothing, so none of its words leads there.
bool pageFiche(const QString& specifique)
{
    return !specifique.isEmpty() && specifique.compare(QLatin1String("Standard"), Qt::CaseInsensitive) != 0;
}

struct Source
{
    int32_t numPage;
    int32_t numLigne;
    QString nomPage;
    QString nomLigne;
};

class Indexeur
{
public:
    Indexeur(Connexion& con, IndexRecherche& index, bool descriptions, bool textes)
        : m_index(index)
        , m_descriptions(descriptions)
        , m_textes(textes)
        , m_images(objets(con, QStringLiteral("SELECT numimage AS num, nomimage AS nom, descriptifimage AS texte FROM Image")))
        // A text bound to a table is a record's layout: its "<Nom>" markers are filled per
        // record, none of it is a word of the site.
        , m_textesObjets(objets(con, QStringLiteral("SELECT NumTexte AS num, NomTexte AS nom, TexteBrut AS texte FROM Texte "
                                                    "WHERE NumTableCritere IS NULL OR NumTableCritere < 0")))
        , m_tableaux(objets(con, QStringLiteral("SELECT NumTableau AS num, NomTableau AS nom, TexteBrut AS texte FROM Tableau")))
    {
    }

    void objet(const QString& type, int32_t num, const Source& s)
    {
        if (type == QLatin1String("Image")) {
            const auto image = m_images.constFind(num);
            if (m_descriptions && image != m_images.constEnd() && !image->texte.isEmpty())
                IndexerTexte(image->texte, 0, s.numPage, s.numLigne, s.nomPage, s.nomLigne, m_index);
        } else if (type == QLatin1String("Texte")) {
            const auto texte = m_textesObjets.constFind(num);
            if (m_textes && texte != m_textesObjets.constEnd())
                IndexerTexte(QLatin1Char(' ') + texte->texte, 1, s.numPage, s.numLigne, s.nomPage,
                                         s.nomLigne, m_index);
        }
    }

    // A table: the objects its cells name, then the words of its other cells. Its search text is
    // its contents text without the first character, read line by line: the two count lines and
    // the widths line are no words of the table.
    void tableau(int32_t num, const Source& s)
    {
        const auto tableau = m_tableaux.constFind(num);
        if (tableau == m_tableaux.constEnd())
            return;
        const QStringList lignes = tableau->texte.split(QStringLiteral("\r\n"));
        QStringList cellules;
        for (qsizetype i = 2; i < lignes.size(); ++i) {
            const QString& ligne = lignes.at(i);
            if (i == 2 && ligne.contains(TexteTableau::BaliseLargeurs))
                continue;
            if (const std::optional<MarqueurCellule> marqueur = MarqueurCellule::Lire(ligne)) {
                if (marqueur->numeroValide)
                    objet(marqueur->type, marqueur->numero, s);
                continue;
            }
            cellules << ligne;
        }
        IndexerTexte(cellules.join(QStringLiteral("\r\n")), 3, s.numPage, s.numLigne, s.nomPage,
                                 s.nomLigne, m_index);
    }

private:
    IndexRecherche& m_index;
    bool m_descriptions;
    bool m_textes;
    QHash<int32_t, Objet> m_images;
    QHash<int32_t, Objet> m_textesObjets;
    QHash<int32_t, Objet> m_tableaux;
};

} // namespace

bool ChargeMotsVides(IndexRecherche::MotsVides& mots)
{
    return IndexRecherche::ChargeMotsVides(ProgramFolder::Fichier(QStringLiteral("\\cfg\\nmotscles.sps")), mots);
}

void IndexerTexte(const QString& texte, int32_t type, int32_t numPage, int32_t numLigne,
                              const QString& nomPage, const QString& nomLigne, IndexRecherche& index)
{
    index.AjouterTexte(texte, type, numPage, numLigne, nomPage, nomLigne);
}

void IndexerSite(Connexion& con, Connexion& conVezuzIde)
{
    Recordset boites;
    boites.Open(QStringLiteral("SELECT * From Recherche WHERE numrecherche In (Select numobjetcase from [case] where "
                               "typeobjetcase = 'Recherche') order by NomRecherche"),
                &con);
    if (boites.Eof())
        return;
    bool descriptions = false;
    bool textes = false;
    bool tableaux = false;
    for (; !boites.Eof(); boites.MoveNext()) {
        descriptions = descriptions || boites.Entier("OptDescripttxt", 0) == 1;
        textes = textes || boites.Entier("OptContenutxt", 0) == 1;
        tableaux = tableaux || boites.Entier("OptTableau", 0) == 1;
    }

    IndexRecherche::MotsVides mots;
    ChargeMotsVides(mots);
    IndexRecherche index(mots);
    Indexeur indexeur(con, index, descriptions, textes);

    // The cells of every line, in the database's order.
    QHash<int32_t, QList<QPair<QString, int32_t>>> cases;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT numligne, NumObjetCase, TypeObjetCase FROM [Case]"), &con);
    for (; !rs.Eof(); rs.MoveNext())
        cases[rs.Entier("numligne", 0)].append({rs.Texte("TypeObjetCase"), rs.Entier("NumObjetCase", 0)});

    Recordset lignes;
    lignes.Open(QStringLiteral("select NumLigne, NomLigne, Ligne.Numpage AS NumPage, NomPage, SpecifiquePage from ligne, "
                               "Page Where Page.NumPage = Ligne.NumPage"),
                &con);
    SuiviGeneration* suivi = SuiviGeneration::Courant();
    const int total = lignes.RecordCount();
    if (suivi && total > 0)
        suivi->Barre(true, total + 1, 1);
    int valeur = 1;
    for (lignes.MoveFirst(); !lignes.Eof(); lignes.MoveNext()) {
        Source s{lignes.Entier("NumPage", 0), lignes.Entier("NumLigne", 0), lignes.Texte("NomPage"),
                 lignes.Texte("NomLigne")};
        // The name as the menus show it.
        if (s.nomPage.startsWith(QLatin1Char('$')))
            s.nomPage = s.nomPage.mid(1);
        if (suivi) {
            suivi->AfficheGeneration(6, QStringLiteral("Indexation du moteur de recherche en cours..."),
                                     QStringLiteral("Ligne courante -> ") + s.nomLigne);
            suivi->Barre(true, total + 1, ++valeur);
        }
        if (pageFiche(lignes.Texte("SpecifiquePage")))
            continue;
        for (const auto& [type, num] : cases.value(s.numLigne)) {
            if (type == QLatin1String("Tableau")) {
                if (tableaux)
                    indexeur.tableau(num, s);
            } else {
                indexeur.objet(type, num, s);
            }
        }
    }
    if (suivi)
        suivi->Barre(false, total + 1, 1);
    index.Ecrire(conVezuzIde);
}
