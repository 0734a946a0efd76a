#include "metabase/ui/FenetresMetaBaseStudio.h"

#include "metabase/ui/frmListeDonnees.h"
#include "metabase/ui/frmMetaBase.h"
#include "platform/ui/FenetreOuvrante.h"

#include <QWidget>

FenetresMetaBaseStudio::FenetresMetaBaseStudio() = default;

FenetresMetaBaseStudio::~FenetresMetaBaseStudio() = default;

frmMetaBase& FenetresMetaBaseStudio::Concepteur()
{
    if (!m_concepteur)
        m_concepteur = std::make_unique<frmMetaBase>();
    return *m_concepteur;
}

bool FenetresMetaBaseStudio::OuvrirConcepteur(Connexion* con, Connexion* conobjweb, const QString& fichier)
{
    return con && Concepteur().Ouvrir(con, conobjweb, fichier);
}

void FenetresMetaBaseStudio::OuvrirListeDonnees(const QString& nobj, int32_t numob, Connexion* scon,
                                                Connexion* conobjweb)
{
    if (!m_listeDonnees)
        m_listeDonnees = std::make_unique<frmListeDonnees>();
    // Owned here, it belongs to the window that opens it only while it is open: no owner takes
    // it away with itself.
    frmListeDonnees* fenetre = m_listeDonnees.get();
    // Just closed, the window may still be the active one: it is nobody's owner.
    QWidget* proprietaire = FenetreOuvrante();
    if (proprietaire && (proprietaire == fenetre || fenetre->isAncestorOf(proprietaire)))
        proprietaire = nullptr;
    fenetre->setParent(proprietaire, fenetre->windowFlags());
    const std::unique_ptr<frmListeDonnees, void (*)(frmListeDonnees*)> rendre(
        fenetre, [](frmListeDonnees* f) { f->setParent(nullptr, f->windowFlags()); });
    fenetre->Ouvrir(nobj, numob, scon, conobjweb);
}
