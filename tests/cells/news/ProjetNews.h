#pragma once

// A real project for the news box's tests (made by the project creation, with its settings,
// donnees folder and generation folder), with helpers to build boxes and their link rows.

#include "cells/news/webnews.h"
#include "tests/cells/tableau/ProjetTableau.h"

#include <QImage>

class ProjetNews : public ProjetTableau
{
protected:
    // A saved box of `titres`, one item each (comment "c" + title), none linked or styled.
    int32_t NouvelleBoite(const QStringList& titres = {}, const QString& nom = QStringLiteral("Infos"))
    {
        webnews boite;
        boite.Ouvrir(boite.Initialiser(con()), con());
        boite.NomNews = nom;
        int32_t position = 1;
        for (const QString& titre : titres)
            boite.ListNews().Add(-1, titre, QStringLiteral("c") + titre, -1, -1, -1, position++);
        boite.Enregistrer();
        return boite.NumNews;
    }

    // A link row of news box `boite` (or of another kind); returns its number.
    int32_t LienNews(int32_t boite, int32_t page, int32_t ligne = -1, const QString& adresse = QString(),
                     const QString& fichier = QString(), const QString& chemin = QString(), QVariant fenetre = true,
                     const QString& genre = QStringLiteral("News"))
    {
        con()->Execute(QStringLiteral("INSERT INTO Liens (ObjetLien, numobjet, NumLienPage, numLienLigne, autrelien, "
                                      "FileAutreLien, CheminAutreLien, PositionLien, LinkWindows) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                       {genre, boite, page, ligne, adresse, fichier, chemin,
                        fenetre.isNull() ? QVariant() : QVariant(fenetre.toBool() ? -1 : 0)});
        return Basic::CLng(projet->Lignes(QStringLiteral("SELECT max(NumLien) FROM Liens")).value(0).toInt());
    }

    QStringList LiensDe(int32_t boite)
    {
        return projet->Lignes(QStringLiteral("SELECT NumLien, NumLienPage, numLienLigne, autrelien, FileAutreLien, "
                                             "CheminAutreLien, PositionLien, LinkWindows FROM Liens "
                                             "WHERE ObjetLien = 'News' AND numobjet = ? ORDER BY NumLien"),
                              {boite});
    }

    // A real picture of that size.
    static void Image(const QString& chemin, int largeur, int hauteur)
    {
        QDir().mkpath(QFileInfo(chemin).path());
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(chemin, "PNG"));
    }
};
