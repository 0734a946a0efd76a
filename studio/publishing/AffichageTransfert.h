#pragma once

#include <QString>
#include <cstdint>

// What a transfer shows while it runs: the item in progress, the overall caption, the overall
// bar and the bar of the file being sent. The transfer window implements it; a transfer without
// a window (a test) gives its own.
class AffichageTransfert
{
public:
    virtual ~AffichageTransfert() = default;

    virtual void Montrer() = 0;
    virtual void Masquer() = 0;
    // The item in progress; en erreur bold and red, else normal weight and black.
    virtual void Encours(const QString& texte, bool enErreur = false) = 0;
    // The overall caption, made visible when it holds a text.
    virtual void Total(const QString& texte) = 0;
    // The overall bar from 0 to `maximum`, made visible.
    virtual void BarreTotale(int64_t maximum, int64_t valeur) = 0;
    // The file's bar from 0 to `maximum`, made visible.
    virtual void BarreFichier(int64_t maximum, int64_t valeur) = 0;
    virtual void MasquerBarreFichier() = 0;
    // Called between two files and as a file's bytes go: a window repaints and answers here.
    virtual void Actualiser() {}
};
