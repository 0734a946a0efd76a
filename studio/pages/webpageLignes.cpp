// The page's lines in display order, as the page body of the site and of the preview reads them.
#include "studio/pages/webpage.h"

#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"

#include <QHash>

int32_t webpage::ChargerLignes()
{
    TabLignes.clear();
    NbLignes = 0;
    DebutsSousPages.clear();
    int32_t tableDonnees = -1;

    // The cells of all the page's lines at once: how many each line has, and the kind and object of
    // a line's only cell when it is a data object.
    struct CasesLigne {
        int nombre = 0;
        bool donnees = false;
        QVariant objet;
    };
    QHash<int32_t, CasesLigne> parLigne;
    {
        Recordset cases;
        cases.Open(QStringLiteral("Select Case.numligne, Case.TypeObjetCase, Case.NumObjetCase from Case, Ligne "
                                  "where Case.numligne = Ligne.numligne and Ligne.Numpage = ?"),
                   ConnexionPage, Recordset::LectureSeule, {numpage});
        for (; !cases.Eof(); cases.MoveNext()) {
            CasesLigne& c = parLigne[cases.Entier("numligne", 0)];
            if (++c.nombre == 1 && cases.Texte("TypeObjetCase") == QLatin1String("ConfigObjet")) {
                c.donnees = true;
                c.objet = cases.Field("NumObjetCase");
            }
        }
    }

    Recordset lignes;
    lignes.Open(QStringLiteral("Select * from Ligne where Numpage = ? ORDER BY PositionLigne"), ConnexionPage,
                Recordset::LectureSeule, {numpage});
    for (int32_t i = 0; !lignes.Eof(); lignes.MoveNext(), ++i) {
        EntreeLigne entree;
        entree.numligne = lignes.Entier("numligne", 0);
        const CasesLigne cases = parLigne.value(entree.numligne);
        if (cases.nombre == 1 && cases.donnees) {
            tableDonnees = entree.numligne;
            Recordset objet;
            objet.Open(QStringLiteral("Select typeobjet from ConfigObjet where NumConfigObjet = ?"), ConnexionPage,
                       Recordset::LectureSeule, {Basic::IsNull(cases.objet) ? QVariant(0) : QVariant(Basic::CLng(cases.objet))});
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
