/*
 * Turns byte counts into positions of a file bar and an overall bar: Initialiser comes first, then
 * DebutFichier before the Avancer calls of each file.
 */
#include "studio/publishing/ProgressionTransfert.h"

#include "studio/publishing/AffichageTransfert.h"

#include <QString>

void ProgressionTransfert::Initialiser(int64_t total)
{
    m_maximum = total < 1 ? 1 : total;
    m_valeur = 0;
    m_affichage.BarreTotale(m_maximum, m_valeur);
}

void ProgressionTransfert::DebutFichier(int64_t taille)
{
    m_tailleFichier = taille;
    m_debutFichier = m_valeur;
    m_affichage.BarreFichier(taille, 0);
}

void ProgressionTransfert::Avancer(int64_t envoye)
{
    if (envoye <= m_tailleFichier)
        m_affichage.BarreFichier(m_tailleFichier, envoye);
    // Counted from the file's start, as `envoye` is cumulative: a start of 100 and 40 sent give
    // 140, capped at the maximum.
    m_valeur = m_debutFichier + envoye > m_maximum ? m_maximum : m_debutFichier + envoye;
    m_affichage.BarreTotale(m_maximum, m_valeur);
    m_affichage.Total(QStringLiteral("État du transfert %1 %").arg((m_valeur + 1) * 100 / m_maximum));
}

void ProgressionTransfert::FinFichier()
{
    m_affichage.MasquerBarreFichier();
}

void ProgressionTransfert::Terminer()
{
    m_valeur = m_maximum;
    m_affichage.BarreTotale(m_maximum, m_valeur);
}
