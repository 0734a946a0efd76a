#pragma once

#include <QString>
#include <cstdint>

// Reads an advanced table's layout text as every reader of it does: line 1 the column count,
// line 2 the row count, then the optional "<colonnes>" and "<lignes>" size lines, then one line
// per cell that is not covered by a merge. Lines end with CR LF only.
//   CurseurMiseEnPage curseur(texte);
//   curseur.NombreColonnes(); curseur.ListeColonnes();   // "50;50;"
//   curseur.Suivante().texte;                            // the first cell line
class CurseurMiseEnPage
{
public:
    struct Ligne {
        QString texte;
        qsizetype debut = 0;    // where the line starts in the text
        qsizetype longueur = 0; // how much of the text it takes (0 at the end of the text)
    };

    explicit CurseurMiseEnPage(const QString& texte);

    int32_t NombreColonnes() const { return m_colonnes; }
    int32_t NombreLignes() const { return m_lignes; }
    bool AListeColonnes() const { return m_aListeColonnes; }
    bool AListeLignes() const { return m_aListeLignes; }
    // The text after "<colonnes>" (after "<lignes>") up to the end of its line.
    QString ListeColonnes() const { return m_listeColonnes; }
    QString ListeLignes() const { return m_listeLignes; }

    // The next cell line. A last line without CR LF is the rest of the text, or the empty text
    // when at most one character is left; past the end, empty lines.
    Ligne Suivante();

private:
    // Finds `marque` after the cursor; the text after it up to the end of its line goes into
    // `liste` and the cursor moves to that line's CR LF.
    bool lireListe(const QString& marque, QString& liste);

    const QString& m_texte;
    qsizetype m_position = 0;
    int32_t m_colonnes = 0;
    int32_t m_lignes = 0;
    bool m_aListeColonnes = false;
    bool m_aListeLignes = false;
    QString m_listeColonnes;
    QString m_listeLignes;
};
