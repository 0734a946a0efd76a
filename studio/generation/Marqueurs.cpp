/*
 * Fills markers in a text with a single left-to-right scan. The stretches between markers and the
 * replacement texts are gathered in a second string, which takes the place of the original only
 * when at least one marker was found.
 */
#include "studio/generation/Marqueurs.h"

#include <QStringView>

namespace Marqueurs {

bool Remplacer(QString& texte, std::initializer_list<Valeur> valeurs)
{
    // The view reads the text's own buffer, so the text must stay unchanged until the last append.
    const QStringView vue(texte);
    QString sortie;
    bool remplace = false;
    qsizetype copie = 0; // the start of what is still to be copied
    for (qsizetype i = vue.indexOf(u'<'); i >= 0; i = vue.indexOf(u'<', i)) {
        const QStringView suite = vue.mid(i);
        const Valeur* trouvee = nullptr;
        for (const Valeur& valeur : valeurs) {
            // Most '<' open a tag of the page: its second letter already tells.
            if (suite.size() < 2 || valeur.marqueur.size() < 2 || suite[1] != QLatin1Char(valeur.marqueur[1]))
                continue;
            if (suite.startsWith(valeur.marqueur)) {
                trouvee = &valeur;
                break;
            }
        }
        if (!trouvee) {
            ++i;
            continue;
        }
        if (!remplace) {
            sortie.reserve(texte.size() + 256);
            remplace = true;
        }
        sortie.append(vue.mid(copie, i - copie)).append(trouvee->texte);
        // With "a<X>b" and "<X>" giving "1", i goes from 1 to 4 and "b" is left to copy.
        i += trouvee->marqueur.size();
        copie = i;
    }
    if (!remplace)
        return false;
    sortie.append(vue.mid(copie));
    texte = std::move(sortie);
    return true;
}

} // namespace Marqueurs
