// Copies of an advanced table with everything its cells hold, in the same project or from
// another project into the open one.
#include "cells/tableauavance/WebAdvancedTab.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/tableauavance/CurseurMiseEnPage.h"
#include "cells/tableauavance/GenresCellule.h"
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"

#include <QDir>

#include <algorithm>

namespace {

// A line whose first field is replaced, the rest kept.
struct Remplacement {
    qsizetype debut;
    qsizetype longueur;
    QString ligne;
};

QString autrePremierChamp(const QString& ligne, const QString& champ)
{
    const qsizetype virgule = ligne.indexOf(QLatin1Char(','));
    return champ + (virgule < 0 ? QString() : ligne.mid(virgule));
}

} // namespace

int32_t WebAdvancedTab::InitialiserCopie(WebAdvancedTab& copie, const DestinationCopie& vers)
{
    // The VezuzIde connection stays behind in another project; no size dialog for a copy.
    if (!vers.autreProjet)
        copie.ConnexionAdvancedTabWeb = vers.connexionWeb;
    return copie.Initialiser(vers.connexion, false);
}

QString WebAdvancedTab::NomDeCopie(const DestinationCopie& vers, int32_t numero) const
{
    (void)vers;
    (void)numero;
    return QStringLiteral("Copie_de_") + nom;
}

// The sub-tables are read again from storage, each once for the whole copy, and copied once.
void WebAdvancedTab::CopierContenu(WebAdvancedTab& copie, const DestinationCopie& vers)
{
    SousTableauxCopies propres;
    SousTableauxCopies& enCours = m_copieEnCours ? *m_copieEnCours : propres;
    const QString cheminSource = vers.autreProjet ? vers.cheminprojet : QString();
    copie.colsoustab.clear();
    copie.TabHtml = TabHtml;
    copie.cellpadding = cellpadding;
    copie.cellspacing = cellspacing;
    copie.bgcolor = bgcolor;
    copie.Border = Border;
    copie.bordercolor = bordercolor;
    copie.Hauteur = Hauteur;
    copie.Largeur = Largeur;
    copie.styletable = styletable;
    copie.nbcol = nbcol;
    copie.nbli = nbli;
    copie.Enregistrer(false, false);

    // Each cell naming an object or a sub-table has its line re-pointed at a copy of its own.
    QList<Remplacement> remplacements;
    if (m_grille && !TabHtml.isEmpty()) {
        ObjetsCellule objets(ConnexionAdvancedTab, ConnexionAdvancedTabWeb);
        CurseurMiseEnPage curseur(TabHtml);
        for (int32_t l = 1; l <= nbli; ++l) {
            for (int32_t c = 1; c <= nbcol; ++c) {
                const EntreeCellule e = Entree(l, c);
                if (e.EstCouverte())
                    continue;
                const CurseurMiseEnPage::Ligne ligne = curseur.Suivante();
                if (e.EstObjet()) {
                    ObjetPage* objet = objets.Ouvrir(e.objet.type, e.objet.numero, cheminSource);
                    if (!objet)
                        continue;
                    const std::unique_ptr<ObjetPage> copieObjet =
                        vers.autreProjet ? objet->CopieTo(vers.connexion, vers.cheminprojet) : objet->Copie(QString());
                    if (copieObjet)
                        remplacements.append({ligne.debut, ligne.longueur,
                                              autrePremierChamp(ligne.texte, EntreeCellule::Objet(e.objet.type,
                                                                                                  copieObjet->Numero()))});
                } else if (e.EstSousTableau()) {
                    std::shared_ptr<WebAdvancedTab> copieSous = enCours.copies.value(e.sousTableau);
                    if (!copieSous) {
                        const std::shared_ptr<WebAdvancedTab> sous =
                            sousTableauLu(e.sousTableau, l, c, cheminSource, enCours.lus);
                        if (!sous)
                            continue;
                        sous->m_copieEnCours = &enCours;
                        copieSous = vers.autreProjet ? sous->CopierVers(vers.connexion, vers.cheminprojet)
                                                     : sous->Copier();
                        sous->m_copieEnCours = nullptr;
                        enCours.copies.insert(e.sousTableau, copieSous);
                    }
                    copie.AddsousTab(copieSous);
                    remplacements.append({ligne.debut, ligne.longueur,
                                          autrePremierChamp(ligne.texte, EntreeCellule::SousTableau(copieSous->num))});
                }
            }
        }
    }
    QString texte = TabHtml;
    std::sort(remplacements.begin(), remplacements.end(),
              [](const Remplacement& a, const Remplacement& b) { return a.debut > b.debut; });
    for (const Remplacement& r : remplacements)
        texte.replace(r.debut, r.longueur, r.ligne);

    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty() || !QDir().mkpath(donnees))
        throw Erreur::Standard(Erreur::CheminIntrouvable, donnees.isEmpty() ? QStringLiteral("donnees") : donnees);
    const QString chemin = CheminFichier(copie.num);
    // Created since the last save (donnees/temp is made when missing).
    FichiersTemporairesObjet::Ecrire(chemin, [&] {
        FichierTexte::Ecrire(chemin, texte);
        return true;
    });

    // The copy's grid and contents list at once, so that its objects count as referenced.
    copie.TabHtml = texte;
    copie.m_grille = false;
    copie.lireGrille(QString(), nullptr);
    copie.RemplirListObjetsTabAv();
}
