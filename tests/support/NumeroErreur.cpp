/*
 * Turns a thrown Erreur into its number; other exception types pass through.
 */
#include "tests/support/NumeroErreur.h"

#include "platform/base/Erreur.h"

long NumeroErreur(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Erreur& erreur) {
        return erreur.Number();
    }
    return 0;
}
