#include "cells/formulaire/webemail.h"

#include "cells/NomsObjets.h"

namespace {

// The settings, fields and values a copy takes from its source; each field gets its own list.
void copierMembres(webemail& source, webemail& copie)
{
    copie.DestinataireEmail = source.DestinataireEmail;
    copie.SujetEmail = source.SujetEmail;
    copie.CouleurChamps = source.CouleurChamps;
    copie.LargeurChamps = source.LargeurChamps;
    copie.StyleChamps = source.StyleChamps;
    copie.StyleFormulaire = source.StyleFormulaire;
    copie.SmtpOrvane = source.SmtpOrvane;
    copie.TexteBouton = source.TexteBouton;
    copie.Priority = source.Priority;
    copie.MustBeExported = true;

    ColChamp& champs = source.ColChamp();
    ColChamp& champsCopie = copie.ColChamp();
    for (int i = 1; i <= champs.Count(); ++i) {
        Champ& champ = champs.Item(i);
        Champ& nouveau = champsCopie.Add(i, champ.LibelleChamp, champ.TypeChamp, copie.NumEmail, champ.PositionChamp,
                                         nullptr, champ.ChampRequis, champ.ChampReply);
        nouveau.ValOuiNon = champ.ValOuiNon;
        ColValeur& valeurs = champ.ColValeur();
        for (int j = 1; j <= valeurs.Count(); ++j) {
            const valeur& v = valeurs.Item(j);
            nouveau.ColValeur().Add(j, v.ContenuValeur, i, v.PositionValeur);
        }
    }
}

} // namespace

void webemail::CopierContenu(webemail& copie, const DestinationCopie& vers)
{
    copierMembres(*this, copie);
    if (vers.autreProjet) {
        // The styles are rows of the source project: each comes into the other under its number there.
        copie.StyleChamps = NomsObjets::CopierStyleVers(*ConnexionEmail, StyleChamps, *vers.connexion);
        copie.StyleFormulaire = NomsObjets::CopierStyleVers(*ConnexionEmail, StyleFormulaire, *vers.connexion);
    }
    copie.Enregistrer();
}
