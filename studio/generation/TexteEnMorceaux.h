#pragma once

#include "studio/generation/Marqueurs.h"

#include <QList>
#include <QSet>
#include <QString>
#include <initializer_list>
#include <memory>

// The text of a generated page kept in pieces and filled as the whole text would be: every
// search and replacement runs over each piece in turn, which gives the same text as long as no
// marker straddles two pieces (they are cut between tags: at the frame's "<PAGES>" and around the
// category menu). A piece remembers the markers it was found not to hold for as long as it stays
// unchanged, and its copies share what it found: the category menu, the same on every page of
// its category and as long as the menu has categories, is read for a marker once a category
// instead of once a page.
class TexteEnMorceaux
{
public:
    TexteEnMorceaux() = default;
    explicit TexteEnMorceaux(const QString& texte);

    void Ajouter(const QString& texte);
    void Ajouter(const TexteEnMorceaux& autre);

    // A copy with every `marque` replaced by the pieces of `contenu`.
    TexteEnMorceaux Inserer(const QString& marque, const TexteEnMorceaux& contenu) const;

    bool Contient(const QString& texte) const;
    void Remplacer(const QString& avant, const QString& apres);
    void Retirer(const QString& texte);
    // Marqueurs::Remplacer on each piece.
    void RemplacerMarqueurs(std::initializer_list<Marqueurs::Valeur> valeurs);

    // The pieces end to end.
    QString Texte() const;

private:
    struct Morceau {
        QString texte;
        // What the text was found not to hold; shared by the copies of the piece, dropped when
        // the text changes.
        std::shared_ptr<QSet<QString>> absents = std::make_shared<QSet<QString>>();

        bool Absent(const QString& marque) const { return absents->contains(marque); }
        void Changer(QString nouveau);
    };

    // Whether the piece holds `marque`, found once for the piece and its copies.
    static bool tient(const Morceau& morceau, const QString& marque);

    QList<Morceau> m_morceaux;
};
