#pragma once

#include <QString>
#include <cstdint>

// The key of a node of the site tree, the text the tree holds and finds its nodes by: "racine"
// the site, "ty" + label a category, "pa" + number a page ("$" after it when the page's name
// starts with "$", the pages the studio makes itself), "pi" + number the introduction page,
// "li" + number a line, "ba" + number a data grouping, "sp" + number a data table. The two first
// letters make the kind; any other key (the other data nodes') is of kind Autre.
class CleArbre
{
public:
    enum Genre { Aucun, Racine, Categorie, Page, Introduction, Ligne, Groupement, Table, Autre };

    CleArbre() = default;
    explicit CleArbre(const QString& texte);

    static CleArbre DeRacine();
    static CleArbre DeCategorie(const QString& libelle);
    static CleArbre DePage(int32_t numero, bool dollar = false);
    static CleArbre DeIntroduction(int32_t numero);
    // The introduction's key for a page of type "Introduction", a page's otherwise.
    static CleArbre DePageDeType(int32_t numero, const QString& typePage, bool dollar = false);
    static CleArbre DeLigne(int32_t numero);
    static CleArbre DeGroupement(int32_t numero);
    static CleArbre DeTable(int32_t numero);

    Genre Sorte() const { return m_genre; }
    bool Est(Genre genre) const { return m_genre == genre; }
    // A page or the introduction page.
    bool EstUnePage() const { return m_genre == Page || m_genre == Introduction; }
    // A page the studio made itself (its key ends with "$").
    bool PageDuStudio() const { return m_genre == Page && m_texte.endsWith(QLatin1Char('$')); }
    // The number after the kind's letters ("$" dropped); 0 when there is none.
    int32_t Numero() const;
    // A category's label.
    QString Libelle() const { return m_texte.mid(2); }
    // The two letters of the kind ("pa", "pi", "li", "ra" ...), as the preview takes them.
    QString Prefixe() const { return m_texte.left(2); }

    const QString& Texte() const { return m_texte; }
    operator const QString&() const { return m_texte; }

private:
    CleArbre(const char* prefixe, const QString& suite);

    QString m_texte;
    Genre m_genre = Aucun;
};
