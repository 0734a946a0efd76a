// The advanced table's layout file: <project>/donnees/<num>.tav, read whole into TabHtml and
// parsed into the grid; written whole from the grid.
#include "cells/tableauavance/WebAdvancedTab.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/tableauavance/CurseurMiseEnPage.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "webutils/Crlf.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// A size item keeps its whole part, whichever decimal separator follows it.
int32_t partieEntiere(QString item)
{
    // Cutting at either sign gives the same result whatever locale wrote the file: "33.5" and
    // "33,5" both become 33, and an item with no separator passes through whole.
    if (const qsizetype point = item.indexOf(QLatin1Char('.')); point >= 0)
        item.truncate(point);
    if (const qsizetype virgule = item.indexOf(QLatin1Char(',')); virgule >= 0)
        item.truncate(virgule);
    return Basic::CLng(Basic::Val(item));
}

// Reads up to `nombre` items "size;" of a size list into tailles[1..]; the sizes without an
// item keep their value.
void lireTailles(const QString& liste, int32_t nombre, double* tailles)
{
    // Each item counts only once its closing ";" is found. "30;70;" fills tailles[1] and
    // tailles[2], while "30;70" fills only tailles[1]. The array is used from index 1, so it needs
    // nombre + 1 elements.
    qsizetype position = 0;
    for (int32_t i = 1; i <= nombre; ++i) {
        const qsizetype fin = liste.indexOf(QLatin1Char(';'), position);
        if (fin < 0)
            break;
        tailles[i] = partieEntiere(liste.mid(position, fin - position));
        position = fin + 1;
    }
}

} // namespace

// Returns an empty path when the project has no data folder, so a caller must test for that or
// check the folder beforehand, as ecrireFichier does.
QString WebAdvancedTab::CheminFichier(int32_t numero, const QString& cheminprojet)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees(cheminprojet);
    if (donnees.isEmpty())
        return QString();
    return Chemin::Resoudre(donnees, QString::number(numero) + QStringLiteral(".tav"));
}

QString WebAdvancedTab::TexteTaille(double taille)
{
    // Whole sizes are written without a decimal part, and the 1e15 bound keeps the cast to qint64
    // in range. 50.0 gives "50", while 33.5 goes on to the locale form, "33,5" where the comma is
    // the decimal sign.
    if (taille == std::floor(taille) && std::fabs(taille) < 1e15)
        return QString::number(qint64(taille));
    QString texte = QString::number(taille, 'g', 15);
    return texte.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// A missing file is no error: TabHtml becomes empty, and lireGrille then returns before touching
// the grid.
void WebAdvancedTab::OuvrirTableau(const QString& cheminprojet)
{
    const QString chemin = CheminFichier(num, cheminprojet);
    TabHtml = !chemin.isEmpty() && QFileInfo(chemin).isFile() ? FichierTexte::Lire(chemin) : QString();
}

void WebAdvancedTab::construireTableau(const QString& cheminprojet)
{
    // One map serves the whole load, so a sub-table named by several cells can be shared through
    // it.
    SousTableauxLus lus;
    lireGrille(cheminprojet, &lus);
}

// Pass a null `lus` to rebuild the cells without loading sub-tables. CopierContenu does so because
// it has already attached its own copies, and loading them here would add others.
void WebAdvancedTab::lireGrille(const QString& cheminprojet, SousTableauxLus* lus)
{
    if (TabHtml.isEmpty())
        return;
    CurseurMiseEnPage curseur(TabHtml);
    // The matrix is sized before any size or cell is stored. Rows come first in this call,
    // although the file gives the column count first.
    InitMatrice(curseur.NombreLignes(), curseur.NombreColonnes());
    if (curseur.AListeColonnes())
        lireTailles(curseur.ListeColonnes(), nbcol, m_colonnes);
    if (curseur.AListeLignes())
        lireTailles(curseur.ListeLignes(), nbli, m_lignes);

    // The walk must follow the same order as texteMiseEnPage, row by row with covered cells passed
    // over, because the cursor gives lines in sequence only. In a 2 by 2 grid whose cell (1,1)
    // spans two rows, the three lines belong to (1,1), (1,2) and (2,2); reading one for (2,1)
    // would shift the rest.
    for (int32_t l = 1; l <= nbli; ++l) {
        for (int32_t c = 1; c <= nbcol; ++c) {
            // A cell of a block met earlier has no line of its own.
            if (m_matrice[l][c].contains(EntreeCellule::MarqueJoin))
                continue;
            const QString texte = curseur.Suivante().texte;
            const EntreeCellule e = EntreeCellule::Lire(texte);
            // The line is kept as read rather than rebuilt from its parsed form, so a later save
            // writes the same text back.
            m_matrice[l][c] = texte;
            if (lus && e.EstSousTableau()) {
                if (std::shared_ptr<WebAdvancedTab> sous = sousTableauLu(e.sousTableau, l, c, cheminprojet, *lus))
                    AddsousTab(sous);
            }
            if (e.EstAncre()) {
                // A block reaching past the grid is kept within it.
                const int32_t derniereLigne = std::min(nbli, l + std::max(e.lignes, 1) - 1);
                // With 4 columns, an anchor in column 3 that spans 3 would end at 5 and is cut to
                // 4. A span below 1 counts as 1.
                const int32_t derniereColonne = std::min(nbcol, c + std::max(e.colonnes, 1) - 1);
                // The marks name the anchor's position and must be set now, since the test at the
                // top of the loop relies on them when it reaches the lower rows of the block.
                for (int32_t r = l; r <= derniereLigne; ++r)
                    for (int32_t k = c; k <= derniereColonne; ++k)
                        if (r != l || k != c)
                            m_matrice[r][k] = EntreeCellule::Couverte(l, c);
                c = derniereColonne;
            }
        }
    }
}

// Writes the column count, the row count, the two size lists, then one line for each uncovered
// cell. Two columns and one row give "2", "1", "<colonnes>50;50;", "<lignes>100;" and at most two
// cell lines. lireGrille depends on this order.
QString WebAdvancedTab::texteMiseEnPage() const
{
    QString texte = QString::number(nbcol) + Crlf + QString::number(nbli) + Crlf + QStringLiteral("<colonnes>");
    for (int32_t c = 1; c <= nbcol; ++c)
        texte += TexteTaille(m_colonnes[c]) + QLatin1Char(';');
    texte += Crlf + QStringLiteral("<lignes>");
    for (int32_t l = 1; l <= nbli; ++l)
        texte += TexteTaille(m_lignes[l]) + QLatin1Char(';');
    texte += Crlf;
    for (int32_t l = 1; l <= nbli; ++l)
        for (int32_t c = 1; c <= nbcol; ++c)
            if (!m_matrice[l][c].contains(EntreeCellule::MarqueJoin))
                texte += m_matrice[l][c] + Crlf;
    return texte;
}

QString WebAdvancedTab::Empreinte() const
{
    TableauxVus vus;
    return empreinte(vus);
}

// Joins the table's attributes, its layout and those of its sub-tables into one text, so a
// difference in any of them changes the result. Each table enters `vus` before its sub-tables are
// visited, which ends the recursion even if tables refer to each other.
QString WebAdvancedTab::empreinte(TableauxVus& vus) const
{
    vus.insert(this);
    const QStringList valeurs{QString::number(num),         nom,
                              bgcolor,                      QString::number(Border),
                              bordercolor,                  QString::number(styletable),
                              QString::number(cellpadding), QString::number(cellspacing)};
    QString texte = valeurs.join(QLatin1Char('|')) + Crlf + (m_grille ? texteMiseEnPage() : QString());
    for (const std::shared_ptr<WebAdvancedTab>& sous : colsoustab)
        if (sous && !vus.contains(sous.get()))
            texte += sous->empreinte(vus);
    return texte;
}

void WebAdvancedTab::EcritureFichier(bool copy_file, bool new_file)
{
    // The set starts with this table because ecrireFichier does not add it; a sub-table that lists
    // it again will then not save it twice.
    TableauxVus vus{this};
    ecrireFichier(copy_file, new_file, vus);
}

void WebAdvancedTab::ecrireFichier(bool copy_file, bool new_file, TableauxVus& vus)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty())
        throw Erreur::Standard(Erreur::CheminIntrouvable, QStringLiteral("donnees"));
    if (!QDir().mkpath(donnees))
        throw Erreur::Standard(Erreur::CheminIntrouvable, donnees);
    // All the checks come before Proteger and the write, so a table without a grid throws while
    // its stored file is still untouched.
    if (!m_grille)
        throw Erreur::Standard(Erreur::IndiceHorsLimites);
    const QString chemin = CheminFichier(num);
    // The file as it was before this save (an earlier copy kept), or the creation mark.
    FichiersTemporairesObjet::Proteger(chemin, copy_file, new_file);

    FichierTexte::Ecrire(chemin, texteMiseEnPage());

    // A sub-table named in several cells, or under several tables, is saved once.
    for (const std::shared_ptr<WebAdvancedTab>& sous : colsoustab)
        if (sous && !vus.contains(sous.get()))
            sous->enregistrer(copy_file, new_file, vus);
}
