/*
 * Checks a value against its mask one position at a time, handing each class character to a test
 * that looks it up in a fixed list.
 */
#include "metabase/MasqueSaisie.h"

namespace MasqueSaisie {

namespace {

// The size test also protects at(0) from an empty string. Lowering comes before the search because
// the lists hold small letters only: "G" becomes "g" and is found.
bool dansListe(QString& valeur, QStringView liste)
{
    if (valeur.size() != 1)
        return false;
    valeur = valeur.toLower();
    return liste.contains(valeur.at(0));
}

} // namespace

bool EstLettre(QString& valeur)
{
    return dansListe(valeur, u"abcdefghijklmnopqrstuvwxyz");
}

bool EstChiffre(QString& valeur)
{
    return dansListe(valeur, u"1234567890");
}

bool EstLettreOuChiffre(QString& valeur)
{
    return dansListe(valeur, u"1234567890abcdefghijklmnopqrstuvwxyz");
}

bool VerifieMasque(const QString& valeur, const QString& masque)
{
    if (valeur.isEmpty() || masque.isEmpty() || valeur.size() != masque.size())
        return false;
    for (qsizetype p = 0; p < valeur.size(); ++p) {
        // The tests lower their argument, so they work on a copy. A literal mask character is
        // compared with the untouched copy, hence "a" does not match "A".
        QString c(valeur.at(p));
        const QChar m = masque.at(p);
        bool passe = false;
        if (m == u'#')
            passe = EstChiffre(c);
        else if (m == u'?')
            passe = EstLettre(c);
        else if (m == u'!')
            passe = EstLettreOuChiffre(c);
        else if (m == u'*')
            passe = true;
        else
            passe = c.at(0) == m;
        if (!passe)
            return false;
    }
    return true;
}

} // namespace MasqueSaisie
