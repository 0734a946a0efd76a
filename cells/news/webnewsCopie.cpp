#include "cells/news/webnews.h"

#include "cells/DossiersProjet.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/NomsObjets.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/messages/MessageService.h"

#include <QFileInfo>
#include <QMap>

void webnews::CopierContenu(webnews& copie, const DestinationCopie& vers)
{
    const bool transfert = vers.autreProjet;
    copie.bgcolor = bgcolor;
    copie.ImgBackground = ImgBackground;
    copie.TempsAffichage = TempsAffichage;
    copie.Hauteur = Hauteur;
    copie.Largeur = Largeur;
    copie.MustBeExported = true;

    // The copy's links are rows of its own, so that saving either box never removes a row the
    // other uses; page links do not follow into another project, whose pages are not these.
    QMap<int32_t, int32_t> liens;
    if (ListNews().Count() > 0) {
        liens = Liens().CopierVers(copie.Liens(), FichiersTemporairesObjet::DossierDonnees(vers.cheminprojet),
                                   transfert);
    }
    ::ListNews& items = copie.ListNews();
    int index = 1;
    for (const auto& item : ListNews()) {
        int32_t StyleTitre = item->StyleTitre;
        int32_t StyleTexte = item->StyleTexte;
        if (transfert) {
            StyleTitre = NomsObjets::CopierStyleVers(*ConnexionNews, StyleTitre, *vers.connexion);
            StyleTexte = NomsObjets::CopierStyleVers(*ConnexionNews, StyleTexte, *vers.connexion);
        }
        items.Add(index, item->Libelle, item->Commentaire, StyleTitre, StyleTexte, liens.value(item->numlien, -1),
                  item->PositionNews);
        ++index;
    }
    copie.Enregistrer(false, false);
}

void webnews::Sauvegarder()
{
    for (;;) {
        struct LienExterieur {
            int32_t numero;
            int32_t page;
            int32_t ligne;
            QString chemin;
            QString fichier;
            bool fenetre;
        };
        QList<LienExterieur> liens;
        {
            Recordset rs;
            rs.Open(QStringLiteral("select * from Liens where ObjetLien = 'News' and NumObjet = ? "
                                   "order by PositionLien"),
                    ConnexionNews, Recordset::LectureSeule, {NumNews});
            for (; !rs.Eof(); rs.MoveNext()) {
                const int32_t page = rs.Entier("NumLienPage", -1);
                const QString chemin = rs.Texte("CheminAutreLien");
                if (!rs.Texte("AutreLien").isEmpty() || page != -1 || chemin.isEmpty())
                    continue;
                liens.append({Basic::CLng(rs.Field("NumLien")), page, rs.Entier("NumLienLigne", -1), chemin,
                              rs.Texte("FileAutreLien"), rs.OuiNon("LinkWindows", true)});
            }
        }

        bool recommencer = false;
        for (const LienExterieur& lien : liens) {
            LienObjet rangee;
            rangee.numlien = lien.page;
            rangee.numLienLigne = lien.ligne;
            rangee.FileAutreLien = lien.fichier;
            // The row keeps the window choice the user made.
            rangee.LinkWindows = lien.fenetre;

            const QString source = Chemin::Normaliser(lien.chemin);
            if (QFileInfo(source).isFile()) {
                const QString nom = QString::number(lien.numero) + QLatin1Char('_')
                                    + Chemin::NomFichier(lien.chemin).replace(QLatin1Char(' '), QLatin1Char('_'));
                const QString destination = DossiersProjet::FichierDonnees(nom);
                if (destination.isEmpty()) {
                    // No project open, or a file name that cannot stand in donnees: try again later.
                    if (MsgBox(QStringLiteral("Lecteur indisponible"), vbRetryCancel | vbCritical,
                               QStringLiteral("Enregistrement"))
                        == vbRetry) {
                        recommencer = true;
                        break;
                    }
                    return;
                }
                // The file the saved project names under that name comes back if this save is
                // not committed.
                if (!FichiersTemporairesObjet::Copier(source, destination)) {
                    // The row keeps its outside path, so that the next save tries again.
                    MsgBox(QStringLiteral("Erreur de copie"), vbOKOnly | vbCritical, QStringLiteral("Erreur"));
                    return;
                }
                rangee.FileAutreLien = nom;
            }
            int32_t numero = lien.numero;
            Liens().Ecrire(numero, rangee);
        }
        if (!recommencer)
            return;
    }
}
