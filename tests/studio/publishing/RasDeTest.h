#pragma once

#include "studio/publishing/ModRas.h"
#include "studio/publishing/SuiviNumerotation.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// A dial-up service for tests: one entry dialled with the handle 7, whose statuses come from a
// script, one a read; the dial is connected once the script has given "connected".
class RasDeTest : public ModRas
{
public:
    QStringList entrees;
    bool numerotationPossible = true;
    QQueue<Statut> statuts; // read in turn; when empty, the last one stays
    Handle actif = 0; // a connection found before the dial
    QStringList appels; // what was asked, in order

    QStringList Entrees() override { return entrees; }
    std::optional<ParametresEntree> LireParametresEntree(const QString& entree) override
    {
        if (!entrees.contains(entree))
            return std::nullopt;
        return ParametresEntree{QStringLiteral("user-") + entree, QString()};
    }
    Handle ConnexionActive(const QString& entree) override
    {
        appels << QStringLiteral("active ") + entree;
        return actif;
    }
    Handle Numeroter(const QString& entree, const QString& utilisateur, const QString& motDePasse) override
    {
        appels << QStringLiteral("numeroter %1 %2 %3").arg(entree, utilisateur, motDePasse);
        return numerotationPossible ? 7 : 0;
    }
    Statut StatutConnexion(Handle handle) override
    {
        if (handle != 7 || m_raccroche)
            return Statut{false, 0, 0};
        if (!statuts.isEmpty())
            m_dernier = statuts.dequeue();
        if (m_dernier.erreur == 0 && m_dernier.etat == EtatConnecte)
            actif = 7;
        return m_dernier;
    }

protected:
    bool Deconnecter(Handle handle) override
    {
        appels << QStringLiteral("raccrocher %1").arg(handle);
        if (handle == 7)
            m_raccroche = true;
        actif = 0;
        return true;
    }

private:
    Statut m_dernier;
    bool m_raccroche = false;
};

// Keeps what the dial tells the transfer window.
class SuiviDeTest : public SuiviNumerotation
{
public:
    QStringList lignes; // the texts, "!" in front of those shown as errors, and "normal", "masquer"

    void Afficher(const QString& texte, bool enErreur) override
    {
        lignes << (enErreur ? QStringLiteral("!") : QString()) + texte;
    }
    void Normal() override { lignes << QStringLiteral("normal"); }
    void Masquer() override { lignes << QStringLiteral("masquer"); }
};
