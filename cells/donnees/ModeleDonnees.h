#pragma once

#include <QString>
#include <cstdint>

// A template of the program's VezuzIde folder that the data-table object fills: read whole in
// Windows-1252, then its markers replaced one after the other, exactly and with their case, each
// value computed at its marker's turn by the caller.
//   ModeleDonnees modele(QStringLiteral("ProduitsHTML.sps"));
//   if (!modele.Trouve(QStringLiteral("Script de ... absent!")))
//       return QString();
//   modele.Lire();
//   modele.Remplacer(QStringLiteral("<NOMRECH>"), nom);
class ModeleDonnees
{
public:
    explicit ModeleDonnees(const QString& nom);

    // True when the file exists; else `messageAbsent` is shown in a warning box titled
    // "Fichier absent".
    bool Trouve(const QString& messageAbsent) const;
    // Reads the whole file; a failure reaches the caller.
    void Lire();
    // Every occurrence of `marqueur` becomes `valeur`.
    void Remplacer(const QString& marqueur, const QString& valeur);
    const QString& Texte() const { return m_texte; }

    // A colour as the templates take it: "#RRGGBB", or the empty text for -1 (none).
    static QString Couleur(int32_t couleur);

private:
    QString m_chemin;
    QString m_texte;
};
