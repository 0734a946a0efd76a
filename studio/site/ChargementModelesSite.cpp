/*
 * Fills the chooser's lists from two sources. Templates come from folders and are then matched by
 * name with their database rows, a missing row being inserted on the way; themes come from the
 * database alone, one load per number.
 */
#include "studio/site/ChargementModelesSite.h"

#include "platform/db/Connexion.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "studio/site/ChargeModeleSite.h"
#include "studio/site/cListeModeleSite.h"
#include "studio/site/cListeThemeSite.h"
#include "webutils/CImageInfo.h"

#include <QFileInfo>

ChargementModelesSite::Position ChargementModelesSite::ChargerModeles(Connexion& con, const QString& chem,
                                                                      const QString& modeleSite,
                                                                      cListeModeleSite& liste)
{
    Position position;
    // The list counts from 1 and may already hold entries; starting after them leaves those
    // untouched.
    const int32_t premier = liste.count() + 1;
    liste.AjouterDossiers(Chemin::Resoudre(chem, QStringLiteral("ModSite")), ChargeModeleSite);
    for (int32_t n = premier; n <= liste.count(); ++n) {
        cModeleSite& modele = *liste.Item(n);
        const QString image = Chemin::Resoudre(modele.CheminModele, QStringLiteral("modele.png"));
        // A template skipped here stays in the list, but gets no size or number and cannot become
        // the selected one.
        if (modele.CheminModele.isEmpty() || !QFileInfo(image).isFile())
            continue;
        CImageInfo info;
        info.ReadImageInfo(image);
        modele.wi = info.Width();
        modele.he = info.Height();

        Recordset ligne;
        ligne.Open(QStringLiteral("select NumModeleSite from ModeleSite where NomModeleSite = ?"), &con,
                   Recordset::LectureSeule, {modele.NomModeleSite});
        if (!ligne.Eof()) {
            modele.NumModeleSite = ligne.Entier("NumModeleSite", 0);
        } else {
            // The number is taken and its row inserted before the next template is handled, so
            // that two new names in one run do not get the same number.
            modele.NumModeleSite = ProchainNumero(&con, QStringLiteral("ModeleSite"), QStringLiteral("NumModeleSite"));
            con.Execute(QStringLiteral("insert into ModeleSite (NumModeleSite, NomModeleSite) values (?, ?)"),
                        {modele.NumModeleSite, modele.NomModeleSite});
        }

        if (modele.NomModeleSite == modeleSite) {
            // Two templates share a strip page, odd positions on the left: n = 4 gives page start
            // 3 and case 1, n = 5 gives 5 and case 0. If the name occurs twice, the last one wins.
            position.PositionModeleSite = n;
            position.DebutPage = n % 2 == 0 ? n - 1 : n;
            position.CaseSelection = n % 2 == 0 ? 1 : 0;
        }
    }
    return position;
}

void ChargementModelesSite::ChargerThemes(Connexion& con, cListeThemeSite& liste)
{
    Recordset numeros;
    numeros.Open(QStringLiteral("select NumThemeSite from ThemeSite order by NumThemeSite"), &con);
    for (; !numeros.Eof(); numeros.MoveNext()) {
        themesite theme;
        theme.Ouvrir(con, numeros.Entier("NumThemeSite", 0));
        liste.Add(theme);
    }
}
