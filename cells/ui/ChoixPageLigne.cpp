/*
 * Builds the link frame and fills its lists from the project database, one level at a time:
 * categories, then the pages of a category, then the lines of a page. Row i of the pages list and
 * entry i of TabNumPage describe the same page, which is how a clicked row becomes a page number.
 * User choices leave through the three callbacks, each of which may be unset. SetConnexion must
 * come before the methods that query.
 */
#include "cells/ui/ChoixPageLigne.h"

#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

const QString Aucune = QStringLiteral("(Aucune)");

} // namespace

ChoixPageLigne::ChoixPageLigne(QWidget* parent) : QGroupBox(QStringLiteral("Lien vers une page"), parent)
{
    setObjectName(QStringLiteral("FrameObjet"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Lien vers un (une)"), this), 0, 0);
    typelien = new QComboBox(this);
    typelien->setObjectName(QStringLiteral("typelien"));
    g->addWidget(typelien, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Rubrique"), this), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Liste des pages"), this), 1, 0);
    listelien = new QListWidget(this);
    listelien->setObjectName(QStringLiteral("listelien"));
    g->addWidget(listelien, 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Lien sélectionné"), this), 2, 0);
    numlien = new QLineEdit(this);
    numlien->setObjectName(QStringLiteral("numlien"));
    numlien->setReadOnly(true);
    g->addWidget(numlien, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Lien vers une ligne"), this), 3, 0);
    ComboLigne = new QComboBox(this);
    ComboLigne->setObjectName(QStringLiteral("ComboLigne"));
    g->addWidget(ComboLigne, 3, 1, 1, 2);

    // The activated signal is raised by the user's choice only, so setting the category from code,
    // as Montrer does, neither lists the pages a second time nor calls pagesRemplies.
    connect(typelien, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || !m_con)
            return;
        RemplirPages(typelien->itemText(index));
        if (pagesRemplies)
            pagesRemplies();
    });
    // A click reports the page but leaves ComboLigne as it is; the lines change when RemplirLignes
    // is called.
    connect(listelien, &QListWidget::itemClicked, this, [this] {
        const int index = listelien->currentRow();
        if (index < 0 || index >= TabNumPage.size())
            return;
        const int32_t page = TabNumPage.at(index);
        numlien->setText(listelien->item(index)->text());
        if (pageChoisie)
            pageChoisie(page);
    });
    // Unlike the two signals above, this one is also raised when code changes the index, which is
    // why RemplirLignes blocks it while it fills the box.
    connect(ComboLigne, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && ligneChoisie)
            ligneChoisie(ComboLigne->itemData(index).toInt());
    });
}

void ChoixPageLigne::RemplirCategories()
{
    typelien->clear();
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Categorie order by PositionCategorie"), m_con);
    while (!rs.Eof()) {
        typelien->addItem(rs.Field("LibelleCategorie").toString());
        rs.MoveNext();
    }
}

void ChoixPageLigne::RemplirPages(const QString& categorie)
{
    // Both are emptied together and then grow by one entry per record, which keeps their indexes
    // equal.
    TabNumPage.clear();
    listelien->clear();
    Recordset rs;
    rs.Open(QStringLiteral("Select * from page where typepage = ? and numpage not in "
                           "(Select numpage from produits where numtable = -1) order by PositionPage"),
            m_con, Recordset::LectureSeule, {categorie});
    while (!rs.Eof()) {
        TabNumPage.append(Basic::CLng(rs.Field("NumPage")));
        const QString nom = rs.Field("NomPage").toString();
        QString entree = nom;
        // A page named "$Accueil" with the label "Bienvenue" is listed as "Bienvenue (Page
        // d'accueil) *" when it is visible in the menu, and as "Accueil (Page d'accueil) *" when
        // it is not.
        if (nom.startsWith(QLatin1Char('$'))) {
            const QString libelle = rs.Field("LibellePage").toString();
            const bool visible = Basic::CBool(Basic::Nz(rs.Field("VisibleMenuPage"), false));
            entree = (visible && libelle != nom ? libelle : nom.mid(1)) + QStringLiteral(" (Page d'accueil) *");
        }
        listelien->addItem(entree);
        rs.MoveNext();
    }
    numlien->clear();
}

void ChoixPageLigne::RemplirLignes(int32_t page, int32_t ligne)
{
    {
        // Without the blocker, the first entry added would become current and report -1 before the
        // stored line is selected. The block ends before the single report below, which is made
        // even when the index has not changed.
        const QSignalBlocker bloque(ComboLigne);
        ComboLigne->clear();
        ComboLigne->addItem(Aucune, -1);
        Recordset rs;
        rs.Open(QStringLiteral("Select * from Ligne where numpage = ? order by PositionLigne"), m_con,
                Recordset::LectureSeule, {page});
        while (!rs.Eof()) {
            ComboLigne->addItem(rs.Field("nomligne").toString(), Basic::CLng(rs.Field("numligne")));
            rs.MoveNext();
        }
        // A line the page no longer has gives -1 here and falls back to entry 0, so the owner is
        // then told -1.
        const int position = ComboLigne->findData(ligne);
        ComboLigne->setCurrentIndex(position < 0 ? 0 : position);
    }
    if (ligneChoisie)
        ligneChoisie(ComboLigne->currentData().toInt());
}

int32_t ChoixPageLigne::PageA(int index) const
{
    return index >= 0 && index < TabNumPage.size() ? TabNumPage.at(index) : -1;
}

// RemplirPages clears numlien, so the page's text is written after it. Selecting the row from code
// raises no itemClicked, hence no pageChoisie, but RemplirLignes still calls ligneChoisie. A page
// absent from the category leaves no row selected and numlien empty.
void ChoixPageLigne::Montrer(const QString& categorie, int32_t page, int32_t ligne)
{
    typelien->setCurrentIndex(typelien->findText(categorie));
    RemplirPages(categorie);
    const int position = int(TabNumPage.indexOf(page));
    listelien->setCurrentRow(position);
    numlien->setText(position >= 0 ? listelien->item(position)->text() : QString());
    RemplirLignes(page, ligne);
}
