/*
 * Holds a text as a list of pieces, so that content can be inserted many times without rebuilding
 * one long string; Texte joins them at the end. Each piece remembers the markers already searched
 * for and not found in it, which spares later searches. Searches look inside one piece at a time,
 * so a marker split between two pieces is not found.
 */
#include "studio/generation/TexteEnMorceaux.h"

TexteEnMorceaux::TexteEnMorceaux(const QString& texte)
{
    Ajouter(texte);
}

void TexteEnMorceaux::Morceau::Changer(QString nouveau)
{
    texte = std::move(nouveau);
    // A new set, not a cleared one: the old text's findings do not hold for the new text, while
    // another piece may still share the old set.
    absents = std::make_shared<QSet<QString>>();
}

void TexteEnMorceaux::Ajouter(const QString& texte)
{
    if (!texte.isEmpty())
        m_morceaux.append(Morceau{texte});
}

void TexteEnMorceaux::Ajouter(const TexteEnMorceaux& autre)
{
    m_morceaux.append(autre.m_morceaux);
}

bool TexteEnMorceaux::tient(const Morceau& morceau, const QString& marque)
{
    if (morceau.Absent(marque))
        return false;
    if (morceau.texte.contains(marque))
        return true;
    // Only absence is remembered; a marker that is present is searched for again each time.
    morceau.absents->insert(marque);
    return false;
}

// The marker must not be empty, since the loop moves on by its length. With "a<M>b<M>" the result
// is "a", the content, "b", the content; the empty rest is dropped by Ajouter. The inserted
// content is not searched for the marker.
TexteEnMorceaux TexteEnMorceaux::Inserer(const QString& marque, const TexteEnMorceaux& contenu) const
{
    TexteEnMorceaux resultat;
    resultat.m_morceaux.reserve(m_morceaux.size() + contenu.m_morceaux.size());
    for (const Morceau& morceau : m_morceaux) {
        if (!tient(morceau, marque)) {
            // An untouched piece is taken over whole, along with what it knows to be absent.
            resultat.m_morceaux.append(morceau);
            continue;
        }
        qsizetype debut = 0;
        for (qsizetype i = morceau.texte.indexOf(marque); i >= 0; i = morceau.texte.indexOf(marque, debut)) {
            resultat.Ajouter(morceau.texte.mid(debut, i - debut));
            resultat.Ajouter(contenu);
            debut = i + marque.size();
        }
        resultat.Ajouter(morceau.texte.mid(debut));
    }
    return resultat;
}

bool TexteEnMorceaux::Contient(const QString& texte) const
{
    for (const Morceau& morceau : m_morceaux)
        if (tient(morceau, texte))
            return true;
    return false;
}

void TexteEnMorceaux::Remplacer(const QString& avant, const QString& apres)
{
    for (Morceau& morceau : m_morceaux)
        if (tient(morceau, avant))
            morceau.Changer(QString(morceau.texte).replace(avant, apres));
}

void TexteEnMorceaux::Retirer(const QString& texte)
{
    Remplacer(texte, QString());
}

void TexteEnMorceaux::RemplacerMarqueurs(std::initializer_list<Marqueurs::Valeur> valeurs)
{
    for (Morceau& morceau : m_morceaux) {
        // A piece is read only if at least one marker is not yet known to be absent from it.
        bool aLire = false;
        for (const Marqueurs::Valeur& valeur : valeurs)
            aLire = aLire || (!valeur.marqueur.isEmpty() && !morceau.Absent(QString(valeur.marqueur)));
        if (!aLire)
            continue;
        QString texte = morceau.texte;
        if (Marqueurs::Remplacer(texte, valeurs)) {
            morceau.Changer(std::move(texte));
            continue;
        }
        // Nothing was replaced, so all the markers are noted as absent and the next call with them
        // skips this piece.
        for (const Marqueurs::Valeur& valeur : valeurs)
            if (!valeur.marqueur.isEmpty())
                morceau.absents->insert(QString(valeur.marqueur));
    }
}

QString TexteEnMorceaux::Texte() const
{
    // The total length is summed first so that the joined text is allocated once.
    qsizetype taille = 0;
    for (const Morceau& morceau : m_morceaux)
        taille += morceau.texte.size();
    QString texte;
    texte.reserve(taille);
    for (const Morceau& morceau : m_morceaux)
        texte += morceau.texte;
    return texte;
}
