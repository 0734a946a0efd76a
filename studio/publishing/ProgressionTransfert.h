#pragma once

#include <cstdint>

class AffichageTransfert;

// The progress of a transfer on its two bars and its caption. The overall bar counts the bytes
// sent of a total that also counts one for each file (TransfertSite::NbFichEnvoyer); the
// caption reads "État du transfert N %", N the whole part of (value + 1) × 100 ÷ maximum.
class ProgressionTransfert
{
public:
    explicit ProgressionTransfert(AffichageTransfert& affichage) : m_affichage(affichage) {}

    // The overall bar from 0 to the total (1 when the total is below 1), at 0.
    void Initialiser(int64_t total);
    // A file of `taille` bytes starts: its bar from 0 to its size, at 0.
    void DebutFichier(int64_t taille);
    // `envoye` bytes of the file are sent.
    void Avancer(int64_t envoye);
    void FinFichier();
    // The overall bar full.
    void Terminer();

    int64_t Valeur() const { return m_valeur; }
    int64_t Maximum() const { return m_maximum; }

private:
    AffichageTransfert& m_affichage;
    int64_t m_maximum = 1;
    int64_t m_valeur = 0;
    int64_t m_debutFichier = 0; // the overall value when the file started
    int64_t m_tailleFichier = 0;
};
