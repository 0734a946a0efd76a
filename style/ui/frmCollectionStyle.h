#pragma once

#include <QDialog>

class CollectionStyle;
class QListWidget;
class QPushButton;
class QToolButton;

// The style library: lists the text styles or the link styles of a collection, adds, edits,
// copies and deletes them, and leaves the style picked in the collection's numstyle (-1 when
// the user cancels or picks nothing).
class frmCollectionStyle : public QDialog
{
    Q_OBJECT

public:
    explicit frmCollectionStyle(QWidget* parent = nullptr);

    // Fills the window from the collection, runs it modally and returns when it hides.
    void Ouvrir(CollectionStyle& collection);


    // The steps of the window, callable without a modal loop.
    void Remplir(CollectionStyle& collection);
    void RemplirListe();
    void Ajouter();
    void Modifier();
    void Copier();
    void Supprimer();
    void Valider();
    void Annuler();

    // Escape and closing the window cancel, as Annuler does.
    void reject() override;

private:
    void construire();
    int positionChoisie() const; // from 1; 0 when no entry is selected
    void activerCommandes(bool actif);

    CollectionStyle* m_collection = nullptr;
    QListWidget* m_liste = nullptr;
    QPushButton* m_nouveau = nullptr;
    QPushButton* m_modifier = nullptr;
    QPushButton* m_copier = nullptr;
    QPushButton* m_supprimer = nullptr;
    QToolButton* m_valider = nullptr;
    QToolButton* m_annuler = nullptr;
};
