// The news editor's items: the grid, the detail of the current item, its styles and the commands
// that add, move and delete items.
#include "cells/news/ui/WebNewsCtr.h"

#include "cells/news/webnews.h"
#include "cells/ui/ChampStyle.h"
#include "cells/ui/RangeesGrille.h"
#include "platform/messages/MessageService.h"
#include "style/CollectionStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

namespace {

// The grid's columns: the title first (the name the list shows), then the hidden position, whose
// two-digit text orders the rows, and the item's index.
constexpr int ColNom = 0;
// Hidden from the user but read back by SelectionnerPosition, GrilleChamps_Click and
// cmdSupprimer_Click, so its text must convert to the item's position.
constexpr int ColPosition = 1;
constexpr int ColIndice = 2;

} // namespace

ColNews* WebNewsCtr::NewsCourante() const
{
    if (!objet)
        return nullptr;
    ::ListNews& liste = objet->ListNews();
    // IdSelected can be -1 or lie beyond the end of the list; both count as no current item.
    if (liste.IdSelected < 1 || liste.IdSelected > liste.Count())
        return nullptr;
    return &liste.Item(liste.IdSelected);
}

bool WebNewsCtr::SelectionnerPosition(int p)
{
    for (int i = 0; i < GrilleChamps->topLevelItemCount(); ++i) {
        QTreeWidgetItem* rangee = GrilleChamps->topLevelItem(i);
        if (rangee->text(ColPosition).toInt() == p) {
            // The flag keeps currentItemChanged from running GrilleChamps_Click, which would
            // change IdSelected and refill the detail boxes.
            RemplissageGrille = true;
            GrilleChamps->setCurrentItem(rangee);
            RemplissageGrille = false;
            return true;
        }
    }
    return false;
}

void WebNewsCtr::RemplirGrille()
{
    RemplissageGrille = true;
    RangeesGrille::Colonnes(GrilleChamps, {{QStringLiteral("Nom"), 4800}, {QString(), 0}, {QStringLiteral("Pos"), 500}});
    GrilleChamps->setColumnHidden(ColPosition, true);
    RemplissageGrille = false;
    if (!objet)
        return;
    ::ListNews& liste = objet->ListNews();
    const int n = liste.Count();
    // Rows in position order (index order among equal positions); the last column keeps the index.
    std::vector<int> ordre(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        ordre[std::size_t(i)] = i + 1;
    // Sorting the indexes leaves the list itself untouched: items 1, 2, 3 at positions 3, 1, 2
    // give the rows 2, 3, 1.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int a, int b) { return liste.Item(a).PositionNews < liste.Item(b).PositionNews; });
    for (int i : ordre) {
        const ColNews& news = liste.Item(i);
        auto* rangee = new QTreeWidgetItem(
            {news.Libelle, RangeesGrille::PositionAffichee(news.PositionNews), QString::number(i)});
        rangee->setData(ColNom, Qt::UserRole, QString(QStringLiteral("li") + QString::number(i)));
        GrilleChamps->addTopLevelItem(rangee);
    }
    // 0 means that no row was chosen yet, and the first item's position is used. A position that
    // no row shows selects nothing and leaves both move buttons as they were.
    const int position = PositionRetenue == 0 && n > 0 ? liste.Item(1).PositionNews : PositionRetenue;
    if (SelectionnerPosition(position)) {
        cmdPosPlus->setEnabled(PositionRetenue != 1);
        cmdPosMoins->setEnabled(PositionRetenue != n);
    }
}

void WebNewsCtr::GrilleChamps_Click()
{
    QTreeWidgetItem* rangee = GrilleChamps->currentItem();
    if (!objet || !rangee || !rangee->isSelected())
        return;
    ::ListNews& liste = objet->ListNews();
    const int position = rangee->text(ColPosition).toInt();
    // Text that is not a number also converts to 0, so a row without a real place ends the current
    // selection.
    if (position <= 0) {
        for (QPushButton* b : {cmdSupprimer, cmdPosPlus, cmdPosMoins})
            b->setEnabled(false);
        ActiverDetail(false);
        liste.IdSelected = -1;
        return;
    }
    ActiverDetail(true);
    cmdSupprimer->setEnabled(true);
    // Kept apart from IdSelected so that a refill can find the row again.
    PositionRetenue = position;
    cmdPosPlus->setEnabled(position != 1);
    cmdPosMoins->setEnabled(position != liste.Count());
    // The index, not the position, names the current item, so IdSelected stays right when
    // DeplacerNews swaps positions.
    liste.IdSelected = RangeesGrille::IndiceDeCle(rangee);
    GrilleChamps->scrollToItem(rangee);
    AfficherDetail();
}

void WebNewsCtr::AfficherDetail()
{
    // Without the flag, setText would run TextLibelle_Change, which refills the grid.
    Remplissage = true;
    if (ColNews* news = NewsCourante()) {
        TextLibelle->setText(news->Libelle);
        TextComment->setPlainText(news->Commentaire);
        AfficherApercuStyles();
    } else {
        TextLibelle->clear();
        TextComment->clear();
    }
    Remplissage = false;
}

void WebNewsCtr::AfficherApercuStyles()
{
    ColNews* news = NewsCourante();
    if (!news)
        return;
    ChampStyle::Montrer(TextStyleTitre, objet->ConnexionNews, news->StyleTitre);
    ChampStyle::Montrer(TextStyleComment, objet->ConnexionNews, news->StyleTexte);
}

void WebNewsCtr::ActiverDetail(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{FrameDetailChamp, TextLibelle, LabelLibelle, LabelComment})
        w->setEnabled(on);
    FrameDetailChamp->setVisible(on);
}

int WebNewsCtr::IndiceParPosition(int p) const
{
    // `objet` must be set; DeplacerNews has checked it through NewsCourante.
    const ::ListNews& liste = objet->ListNews();
    for (int i = 1; i <= liste.Count(); ++i)
        if (liste.Item(i).PositionNews == p)
            return i;
    return 1;
}

void WebNewsCtr::cmdNouveau_Click()
{
    if (!objet)
        return;
    ActiverDetail(true);
    ::ListNews& liste = objet->ListNews();
    const int n = liste.Count();
    // With two items the new one is "nouveau 3", at index 3 and position 3. IdSelected and
    // PositionRetenue are then set by hand, because the refill selects the row without a click.
    liste.Add(-1, QStringLiteral("nouveau ") + QString::number(n + 1), QString(), -1, -1, -1, n + 1);
    liste.IdSelected = n + 1;
    PositionRetenue = n + 1;
    RemplirGrille();
    AfficherDetail();
    if (QTreeWidgetItem* rangee = GrilleChamps->currentItem()) {
        FrameDetailChamp->show();
        GrilleChamps->scrollToItem(rangee);
        cmdSupprimer->setEnabled(true);
        TextLibelle->setFocus();
        TextLibelle->selectAll();
        AfficherApercuStyles();
    }
}

void WebNewsCtr::DeplacerNews(int sens)
{
    ColNews* news = NewsCourante();
    if (!news)
        return;
    ::ListNews& liste = objet->ListNews();
    const int cible = news->PositionNews + sens;
    // Stops the first item from going up and the last from going down.
    if (cible < 1 || cible > liste.Count())
        return;
    // The neighbour is found before the current item takes its position; afterwards the search
    // could return the moved item itself. From 3 with -1, the item goes to 2 and the neighbour
    // from 2 to 3.
    ColNews& voisine = liste.Item(IndiceParPosition(cible));
    news->PositionNews = cible;
    voisine.PositionNews -= sens;
    PositionRetenue = cible;
    RemplirGrille();
    QApplication::processEvents();
    if (QTreeWidgetItem* rangee = GrilleChamps->currentItem())
        GrilleChamps->scrollToItem(rangee);
}

void WebNewsCtr::DecalerPositions()
{
    // Must run before the removal, while the current item still exists. Deleting position 2 of 1,
    // 2, 3, 4 leaves the others at 1, 2, 3.
    const int position = NewsCourante()->PositionNews;
    for (const auto& news : objet->ListNews())
        if (news->PositionNews > position)
            news->PositionNews -= 1;
}

void WebNewsCtr::cmdSupprimer_Click()
{
    if (!objet)
        return;
    ::ListNews& liste = objet->ListNews();
    QTreeWidgetItem* rangee = GrilleChamps->currentItem();
    if (!rangee || !rangee->isSelected() || rangee->text(ColPosition).toInt() <= 0 || !NewsCourante()) {
        ActiverDetail(false);
        liste.IdSelected = -1;
        return;
    }
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer cette news ?"), vbYesNo) != vbYes)
        return;
    DecalerPositions();
    liste.Remove(liste.IdSelected);
    // RemplirGrille may select a row below, yet no item is current until that row is clicked; the
    // edit and move handlers find NewsCourante null and return.
    liste.IdSelected = -1;
    cmdPosPlus->setEnabled(false);
    cmdPosMoins->setEnabled(false);
    RemplirGrille();
    ActiverDetail(false);
    Remplissage = true;
    TextLibelle->clear();
    TextComment->clear();
    Remplissage = false;
    // While rows remain the button stays usable, and the test at the top handles a selected row
    // whose item is not current.
    if (GrilleChamps->topLevelItemCount() == 0)
        cmdSupprimer->setEnabled(false);
}

void WebNewsCtr::TextLibelle_Change()
{
    ColNews* news = NewsCourante();
    if (Remplissage || !news)
        return;
    // The title is also the row's text, so each keystroke rebuilds the rows; PositionRetenue
    // brings the selection back.
    news->Libelle = TextLibelle->text();
    RemplirGrille();
    if (QTreeWidgetItem* rangee = GrilleChamps->currentItem())
        GrilleChamps->scrollToItem(rangee);
}

void WebNewsCtr::TextComment_Change()
{
    ColNews* news = NewsCourante();
    if (Remplissage || !news)
        return;
    // The grid does not show the comment, so no refill is needed.
    news->Commentaire = TextComment->toPlainText();
}

void WebNewsCtr::Style_Click(bool titre)
{
    ColNews* news = NewsCourante();
    if (!news)
        return;
    // A reference to the item's own field, so the choice below is stored directly.
    int32_t& style = titre ? news->StyleTitre : news->StyleTexte;
    CollectionStyle styles;
    // The link styles are offered; a cancel or no choice (-1) clears the style.
    style = styles.Ouvrir(objet->ConnexionNews, style, true, true);
    AfficherApercuStyles();
}
