#include "cells/texte/WebTexte.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/texte/OutilsTexte.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"

#include <QFileInfo>

using namespace OutilsTexte;

namespace {

// The members a copy takes from its source.
void copierMembres(const WebTexte& source, WebTexte& copie)
{
    copie.autrelien = source.autrelien;
    copie.CheminAutreLien = source.CheminAutreLien;
    copie.ContenuRTF = source.ContenuRTF;
    copie.FileAutreLien = source.FileAutreLien;
    copie.numlien = source.numlien;
    copie.TexteLienPage = source.TexteLienPage;
    copie.NumTableCritere = source.NumTableCritere;
    copie.TexteBrut = source.TexteBrut;
    copie.MustBeExported = true;
    copie.LinkWindows = source.LinkWindows;
}

} // namespace

QMap<int32_t, int32_t> WebTexte::copierLiens(WebTexte& cible, const QString& donneesSource, bool transfert,
                                             const QString& TypeObj)
{
    QMap<int32_t, int32_t> nouveaux;
    Recordset source;
    source.Open(QStringLiteral("select * from Liens where ObjetLien = ? and NumObjet = ?"), ConnexionTexte,
                Recordset::LectureSeule, {TypeObj, NumTexte});
    for (; !source.Eof(); source.MoveNext()) {
        const int32_t ancien = Basic::CLng(source.Field("NumLien"));
        const int32_t page = source.Entier("NumLienPage", -1);
        const QString adresse = source.Texte("autrelien");
        const QString fichier = source.Texte("FileAutreLien");
        const QString chemin = source.Texte("CheminAutreLien");
        // The pages of another project are not those of the open one.
        if (transfert && adresse.isEmpty() && fichier.isEmpty() && chemin.isEmpty() && page >= 0)
            continue;

        Recordset rs;
        rs.Open(QStringLiteral("select * from Liens where NumLien = ?"), cible.ConnexionTexte, Recordset::MiseAJour, {-1});
        rs.AddNew();
        rs["ObjetLien"] = TypeObj;
        rs["numobjet"] = cible.NumTexte;
        rs["NumLienPage"] = page;
        rs["numLienLigne"] = source.Entier("numLienLigne", -1);
        rs["autrelien"] = adresse;
        rs["CheminAutreLien"] = chemin;
        rs["FileAutreLien"] = fichier;
        rs["PositionLien"] = source.Field("PositionLien");
        rs["LinkWindows"] = source.OuiNon("LinkWindows", true);
        rs.Update();
        const int32_t nouveau = Basic::CLng(rs.Field("NumLien"));
        nouveaux.insert(ancien, nouveau);

        if (!fichier.isEmpty() && !Chemin::ContientSeparateur(fichier)) {
            const QString original = Chemin::Resoudre(donneesSource, fichier);
            if (QFileInfo(original).isFile()) {
                const qsizetype souligne = fichier.indexOf(QLatin1Char('_'));
                const QString nom =
                    QString::number(nouveau) + QLatin1Char('_') + (souligne >= 0 ? fichier.mid(souligne + 1) : fichier);
                const QString donnees = dossierDonnees();
                const QString temp = Chemin::Resoudre(donnees, QStringLiteral("temp"));
                creerDossier(temp);
                copierFichier(original, Chemin::Joindre(donnees, nom));
                copierFichier(original, Chemin::Joindre(temp, QStringLiteral("new_") + nom));
                rs["FileAutreLien"] = nom;
                rs.Update();
            }
        }
    }
    return nouveaux;
}

void WebTexte::CopierContenu(WebTexte& copie, const DestinationCopie& vers)
{
    copierMembres(*this, copie);
    copie.Modif = vers.autreProjet || Modif;
    if (!vers.autreProjet) {
        // All placeholders at once, so that link 3 becoming 31 is not then taken for link 31.
        copie.ContenuRTF = renumeroterLiens(ContenuRTF, copierLiens(copie, dossierDonnees(), false));
    } else {
        // The data tables of the other project are not those of the open one.
        copie.NumTableCritere = -1;
        const QMap<int32_t, int32_t> nouveaux = copierLiens(copie, dossierDonnees(vers.cheminprojet), true);
        // Links that did not follow (page and line links, rows missing) keep their words only.
        QString corps = ContenuRTF;
        for (const int32_t lien : liensDuCorps(corps))
            if (!nouveaux.contains(lien))
                corps = deballerLien(corps, lien);
        copie.ContenuRTF = renumeroterLiens(corps, nouveaux);
    }
    copie.Enregistrer(false, false);
}
