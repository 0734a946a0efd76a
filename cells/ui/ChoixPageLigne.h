#pragma once

#include <QGroupBox>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>

class Connexion;
class QComboBox;
class QLineEdit;
class QListWidget;

// The choice of a page of the site and of one of its lines as a link's target: the menu
// category, the pages of that category (a home page named "$..." shown by its label and marked),
// the page chosen and the line ("(Aucune)" for the page itself). The owner keeps the chosen
// numbers in its own object through the callbacks.
class ChoixPageLigne : public QGroupBox
{
public:
    explicit ChoixPageLigne(QWidget* parent = nullptr);

    void SetConnexion(Connexion* con) { m_con = con; }

    // The project's categories in menu order, none chosen; the pages list is left as it is.
    void RemplirCategories();
    // The pages of `categorie` in menu order (pages of record lists left out), none chosen.
    void RemplirPages(const QString& categorie);
    // The lines of page `page`, `ligne` chosen when the page has it, "(Aucune)" otherwise.
    void RemplirLignes(int32_t page, int32_t ligne);
    // The number of the page at `index` of the list, -1 outside it.
    int32_t PageA(int index) const;
    // Shows a stored target: its category, page (when listed there) and line.
    void Montrer(const QString& categorie, int32_t page, int32_t ligne);

    // Called after the pages of a newly chosen category are listed (no page chosen then).
    std::function<void()> pagesRemplies;
    // Called with the number of the page the user chose, before its lines are listed.
    std::function<void(int32_t)> pageChoisie;
    // Called with the line chosen (-1 for the page itself).
    std::function<void(int32_t)> ligneChoisie;

    QComboBox* typelien;
    QListWidget* listelien;
    QLineEdit* numlien;
    QComboBox* ComboLigne;

private:
    Connexion* m_con = nullptr;
    QVector<int32_t> TabNumPage;
};
