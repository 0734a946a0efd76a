// The members of the page record that the generation of the site uses.
#include "studio/pages/webpage.h"

#include "platform/db/Recordset.h"
#include "studio/generation/CorpsPage.h"
#include "studio/preview/CorpsApercu.h"

// The state is emptied first, so a second call does not add to the first. With three lines of
// which the second carries PageNext, DebutsSousPages ends as 1, 4: index 1 for the second line,
// then 3 + 1.
int32_t webpage::ChargerLignes()
{
    TabLignes.clear();
    NbLignes = 0;
    DebutsSousPages.clear();
    int32_t tableDonnees = -1;

    Recordset lignes;
    lignes.Open(QStringLiteral("Select * from Ligne where Numpage = ? ORDER BY PositionLigne"), ConnexionPage,
                Recordset::LectureSeule, {numpage});
    for (int32_t i = 0; !lignes.Eof(); lignes.MoveNext(), ++i) {
        EntreeLigne entree;
        entree.numligne = lignes.Entier("numligne", 0);
        Recordset cases;
        cases.Open(QStringLiteral("Select * from case where numligne = ?"), ConnexionPage, Recordset::LectureSeule,
                   {entree.numligne});
        // A line with several cells does not count, even when one of them is a data table.
        if (cases.RecordCount() == 1 && cases.Texte("TypeObjetCase") == QLatin1String("ConfigObjet")) {
            // Overwritten at each match, which is why the last such line is returned.
            tableDonnees = entree.numligne;
            Recordset objet;
            objet.Open(QStringLiteral("Select typeobjet from ConfigObjet where NumConfigObjet = ?"), ConnexionPage,
                       Recordset::LectureSeule, {cases.Entier("NumObjetCase", 0)});
            // When the object's row is missing, NumProd stays -1, though the line still counts as
            // a data table.
            if (!objet.Eof() && objet.Texte("typeobjet") == QLatin1String("Catalogue produits"))
                entree.NumProd = 0;
        }
        TabLignes.append(entree);
        ++NbLignes;
        if (lignes.OuiNon("PageNext", false))
            DebutsSousPages.append(i);
    }
    DebutsSousPages.append(NbLignes + 1);
    return tableDonnees;
}

QString webpage::Exporter(int32_t spage, bool statique, const InfoProjet& projet)
{
    return CorpsPage::Exporter(*this, spage, statique, projet);
}

QString webpage::Previsu(int32_t spage, int32_t NumProd, int32_t numli)
{
    Q_UNUSED(NumProd);
    return CorpsApercu::Generer(*this, spage, numli);
}
