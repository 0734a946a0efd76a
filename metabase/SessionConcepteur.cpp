/*
 * Opens a savepoint at construction on each distinct open connection and ends it by one of two
 * paths. Valider commits down past the recorded level; Annuler rolls back to the same point, then
 * rewrites the files whose bytes AvantReecriture kept. Both set m_termine, which keeps the
 * destructor from cancelling work already settled.
 */
#include "metabase/SessionConcepteur.h"

#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"

#include <QFileInfo>

#include <optional>
#include <utility>

SessionConcepteur::SessionConcepteur(Connexion& con, Connexion* conVezuzIde) : m_projet(ouvrir(&con))
{
    // The same connection given twice gets one savepoint; m_vezuzIde then stays empty and intact()
    // refuses it.
    if (conVezuzIde != &con)
        m_vezuzIde = ouvrir(conVezuzIde);
}

SessionConcepteur::~SessionConcepteur()
{
    if (m_termine)
        return;
    // An exception leaving a destructor would end the program, so a failed cancellation goes no
    // further than here.
    try {
        Annuler();
    } catch (const Erreur&) {
    }
}

SessionConcepteur::Niveau SessionConcepteur::ouvrir(Connexion* con)
{
    Niveau n;
    if (con && con->EstOuvert()) {
        n.con = con;
        n.niveau = con->BeginTrans();
    }
    return n;
}

bool SessionConcepteur::intact(const Niveau& n)
{
    return n.con && n.niveau > 0 && n.con->EstOuvert() && n.con->NiveauTransaction() >= n.niveau;
}

void SessionConcepteur::AvantReecriture(const QString& fichier)
{
    if (!m_anciens.contains(fichier) && QFileInfo(fichier).isFile())
        m_anciens.insert(fichier, FichierTexte::LireOctets(fichier));
}

void SessionConcepteur::Valider()
{
    m_termine = true;
    m_anciens.clear();
    // Levels left open above the savepoint close with it: opened at level 2 and now at 3, two
    // commits bring the connection to 1.
    for (const Niveau& n : {m_projet, m_vezuzIde})
        if (intact(n))
            while (n.con->NiveauTransaction() >= n.niveau)
                n.con->CommitTrans();
}

void SessionConcepteur::Annuler()
{
    m_termine = true;
    const QHash<QString, QByteArray> anciens = std::exchange(m_anciens, {});
    // Every savepoint and every file is put back even when one of them fails; the first
    // failure is raised at the end.
    std::optional<Erreur> echec;
    auto essayer = [&echec](const auto& action) {
        try {
            action();
        } catch (const Erreur& erreur) {
            if (!echec)
                echec = erreur;
        }
    };
    for (const Niveau& n : {m_projet, m_vezuzIde})
        essayer([&n] {
            if (intact(n))
                while (n.con->NiveauTransaction() >= n.niveau)
                    n.con->RollbackTrans();
        });
    for (auto it = anciens.cbegin(); it != anciens.cend(); ++it)
        essayer([&it] { FichierTexte::Remplacer(it.key(), it.value()); });
    if (echec)
        throw *echec;
}
