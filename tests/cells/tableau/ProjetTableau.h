#pragma once

// A real project for the table object's tests (the text object's project: database made by the
// project creation, donnees folder, settings of the test), with helpers to make tables, texts,
// styles and cells in it and to read its files byte for byte.

#include "cells/tableau/WebTableau.h"
#include "tests/cells/texte/ProjetTexte.h"

#include <QFileInfo>

class ProjetTableau : public ProjetTexte
{
protected:
    // A saved table with the look of a new one, holding `contenu`; returns its number.
    int32_t NouveauTableau(const QString& contenu, const QString& nom = QStringLiteral("T"))
    {
        WebTableau tableau;
        tableau.Ouvrir(tableau.Initialiser(con()), con());
        tableau.NomTableau = nom;
        tableau.SetTabHtml(contenu);
        tableau.Enregistrer();
        return tableau.NumTableau;
    }

    // A style row of the project.
    void Style(int32_t numero, const QString& libelle, const QString& police = QStringLiteral("Verdana"),
               int taille = 9, int32_t couleur = 255)
    {
        con()->Execute(QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, "
                                      "FontColorStyle, FontBoldStyle) VALUES (?, ?, ?, ?, ?, 0)"),
                       {numero, libelle, police, taille, couleur});
    }

    // A cell of line `ligne` showing object `numero` of kind `type`.
    void Case(int32_t numcase, int32_t ligne, const QString& type, int32_t numero)
    {
        con()->Execute(QStringLiteral("INSERT INTO [Case] (NumCase, NumLigne, TypeObjetCase, NumObjetCase, PositionCase) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {numcase, ligne, type, numero, numcase});
    }

    static QByteArray Octets(const QString& chemin)
    {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("<absent>");
        return f.readAll();
    }

    QString FichierTableau(int32_t numero) const { return projet->Donnees(QString::number(numero) + ".tab"); }
};
