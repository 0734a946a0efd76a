/*
 * Keeps one pointer per thread to the outermost live scope; nested scopes find it set, leave it
 * alone and do not clear it when they end.
 */
#include "cells/MemoireDossierDonnees.h"

namespace {

thread_local MemoireDossierDonnees* t_memoireDossierDonnees = nullptr;

} // namespace

MemoireDossierDonnees::MemoireDossierDonnees() : m_exterieure(t_memoireDossierDonnees == nullptr)
{
    if (m_exterieure)
        t_memoireDossierDonnees = this;
}

MemoireDossierDonnees::~MemoireDossierDonnees()
{
    if (m_exterieure)
        t_memoireDossierDonnees = nullptr;
}

MemoireDossierDonnees* MemoireDossierDonnees::Courante()
{
    return t_memoireDossierDonnees;
}
