#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One kind box of the search panel.
struct CaseGenreRecherche {
    QString nom;      // control name: "ObjTexte"
    QString libelle;  // caption: "Texte"
    bool active;      // the user may clear it
    QString type;     // kind searched; empty for the box that searches nothing
};

// The search panel's criteria: the ticked kind boxes, the name fragment and the text fragment.
class CriteresRecherche
{
public:
    // The boxes in the panel's order (three rows).
    static const QList<CaseGenreRecherche>& Cases();
    // Every box ticked, both fragments empty: the panel as the window opens.
    static CriteresRecherche AOuverture();

    void Cocher(const QString& nomCase, bool coche);
    bool EstCoche(const QString& nomCase) const { return m_coches.contains(nomCase); }
    // True when the kind's box is ticked.
    bool Cherche(const QString& type) const;

    QString ContenuNom;
    QString ContenuTexte;

    // The SQL fragment that restricts the searched cells to the ticked kinds, to follow a "where"
    // condition: " and ( TypeObjetCase = 'Texte' or ...) ", or "" when no box is ticked. Made of
    // the fixed kind strings only.
    QString FiltreTypesRecherche() const;

    // Matching: with a name typed only the name counts; else with a text typed only a text's plain
    // text or an image's description counts (texteObjet empty for the other kinds, which never
    // match); with neither everything matches. Lower-cased substring comparisons.
    bool Correspond(const QString& nom, const QString& texteObjet, bool avecTexte) const;
    // Among the objects in no cell a text also matches a name found in its plain text.
    bool CorrespondTexteNonReference(const QString& nom, const QString& texteBrut) const;

    // "0 trouvé", "1 trouvé", "2 trouvés".
    static QString TexteResultat(int nombre);

private:
    QSet<QString> m_coches;
};
