#pragma once

// A real project for the news editor's tests (made by the project creation), with helpers to store
// news boxes and to open them in a fresh editor as the object manager does.

#include "cells/news/ui/WebNewsCtr.h"
#include "cells/news/webnews.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <memory>

class EditeurNewsDeTest : public ProjetNeufDeTest
{
protected:
    // The grid's hidden column: each row's position, two digits at least.
    static constexpr int Position = 1;

    // A stored box named `nom` holding items titled `titres` in that order, then changed by
    // `regler` and saved.
    int32_t boite(const QString& nom, const QStringList& titres = {}, const std::function<void(webnews&)>& regler = {})
    {
        webnews n;
        const int32_t numero = n.Initialiser(&con());
        n.Ouvrir(numero, &con());
        n.NomNews = nom;
        int32_t position = 0;
        for (const QString& titre : titres)
            n.ListNews().Add(-1, titre, QString(), -1, -1, -1, ++position);
        if (regler)
            regler(n);
        n.Enregistrer();
        return numero;
    }

    // The box loaded as the object manager loads it and opened in the editor, made once per test
    // as the window makes it once.
    WebNewsCtr& ouvrir(int32_t numero)
    {
        objet = std::make_unique<webnews>();
        objet->Ouvrir(numero, &con());
        if (!editeur)
            editeur = std::make_unique<WebNewsCtr>();
        editeur->Initialize(&con());
        editeur->Ouvrir(objet.get());
        return *editeur;
    }

    // Chooses the row of `e` showing position p, as a click does.
    static void cliquer(WebNewsCtr& e, int position)
    {
        QTreeWidget* grille = e.GrilleChamps;
        for (int i = 0; i < grille->topLevelItemCount(); ++i)
            if (grille->topLevelItem(i)->text(Position).toInt() == position) {
                grille->setCurrentItem(grille->topLevelItem(i));
                return;
            }
        ADD_FAILURE() << "no row at position " << position;
    }

    // The grid's rows as "position|title|index", top to bottom.
    QStringList rangees() const
    {
        QStringList r;
        const QTreeWidget* grille = editeur->GrilleChamps;
        for (int i = 0; i < grille->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* rangee = grille->topLevelItem(i);
            r << rangee->text(Position) + QLatin1Char('|') + rangee->text(0) + QLatin1Char('|') + rangee->text(2);
        }
        return r;
    }

    // The position of the selected row, 0 when none is.
    int selection() const
    {
        const QList<QTreeWidgetItem*> choisies = editeur->GrilleChamps->selectedItems();
        return choisies.isEmpty() ? 0 : choisies.first()->text(Position).toInt();
    }

    // The items in index order as "position title".
    QStringList items() const
    {
        QStringList r;
        for (const auto& n : objet->ListNews())
            r << QString::number(n->PositionNews) + QLatin1Char(' ') + n->Libelle;
        return r;
    }

    std::unique_ptr<webnews> objet;
    std::unique_ptr<WebNewsCtr> editeur;
};
