/*
 * Walks a layout text with one position that only moves forward. The constructor reads the two
 * counts and the optional size lists and leaves the cursor on the last header line it read; each
 * Suivante call then steps to the following line. The text is held by reference, so the caller's
 * string must outlive the cursor and stay unchanged.
 */
#include "cells/tableauavance/CurseurMiseEnPage.h"

#include "platform/base/Basic.h"
#include "webutils/Crlf.h"

namespace {

} // namespace

CurseurMiseEnPage::CurseurMiseEnPage(const QString& texte) : m_texte(texte)
{
    const qsizetype fin1 = m_texte.indexOf(Crlf);
    m_colonnes = Basic::CLng(Basic::Val(fin1 < 0 ? m_texte : m_texte.left(fin1)));
    m_position = fin1 < 0 ? m_texte.size() : fin1 + Crlf.size();
    const qsizetype fin2 = m_texte.indexOf(Crlf, m_position);
    m_lignes = Basic::CLng(Basic::Val(m_texte.mid(m_position, fin2 < 0 ? -1 : fin2 - m_position)));
    // The cursor stands at the start of line 2; each size line found moves it to its own end.
    m_aListeColonnes = lireListe(QStringLiteral("<colonnes>"), m_listeColonnes);
    m_aListeLignes = lireListe(QStringLiteral("<lignes>"), m_listeLignes);
}

bool CurseurMiseEnPage::lireListe(const QString& marque, QString& liste)
{
    // The search covers all the remaining text, so "<lignes>" is found only after "<colonnes>"
    // when both exist. In "2\r\n3\r\n<colonnes>50;50;\r\n" the mark is at 6, the list starts at 16
    // and the cursor stops at 22, on the CR.
    const qsizetype trouve = m_texte.indexOf(marque, m_position + 1);
    if (trouve < 0)
        return false;
    const qsizetype debut = trouve + marque.size();
    const qsizetype fin = m_texte.indexOf(Crlf, debut);
    liste = m_texte.mid(debut, fin < 0 ? -1 : fin - debut);
    m_position = fin < 0 ? m_texte.size() : fin;
    return true;
}

CurseurMiseEnPage::Ligne CurseurMiseEnPage::Suivante()
{
    Ligne ligne;
    const qsizetype finCourante = m_texte.indexOf(Crlf, m_position);
    if (finCourante < 0) {
        m_position = m_texte.size();
        ligne.debut = m_position;
        return ligne;
    }
    // The cursor was still on the line read before, so the new line begins past that line's CR LF.
    m_position = finCourante + Crlf.size();
    ligne.debut = m_position;
    const qsizetype fin = m_texte.indexOf(Crlf, m_position);
    if (fin >= 0) {
        ligne.longueur = fin - m_position;
        ligne.texte = m_texte.mid(m_position, ligne.longueur);
    } else if (m_texte.size() - m_position > 1) {
        ligne.longueur = m_texte.size() - m_position;
        ligne.texte = m_texte.mid(m_position);
    }
    return ligne;
}
