// The e-mail form editor's fields and values: the two grids, the detail of the current field and
// the commands that add, move and delete fields and values.
#include "cells/formulaire/ui/WebEmailCtr.h"

#include "cells/formulaire/webemail.h"
#include "cells/ui/RangeesGrille.h"
#include "platform/messages/MessageService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// The indexes 1..n in the order of their positions (index order among equal positions).
template<class Position>
std::vector<int> OrdreDesPositions(int n, Position position)
{
    // A negative count becomes 0 before the conversion to an unsigned size, so it gives an empty
    // order rather than a huge allocation.
    std::vector<int> ordre(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        ordre[std::size_t(i)] = i + 1;
    // The sort compares positions but moves indexes: fields 1, 2 and 3 at positions 3, 1 and 2
    // give the order 2, 3, 1. The collection itself stays as it is, so IdSelected and the row keys
    // remain valid.
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return position(a) < position(b); });
    return ordre;
}

} // namespace

// Turns the collection's IdSelected into a field. The value -1, set when nothing is selected, and
// an index beyond the end both give null, so the handlers can test the result instead of checking
// the range themselves.
Champ* WebEmailCtr::ChampCourant() const
{
    if (!objet)
        return nullptr;
    ::ColChamp& champs = objet->ColChamp();
    if (champs.IdSelected < 1 || champs.IdSelected > champs.Count())
        return nullptr;
    return &champs.Item(champs.IdSelected);
}

// Indexes start at 1, so 0 can stand for no current value, whether the field itself is missing or
// its IdSelected is out of range.
int WebEmailCtr::ValeurCourante() const
{
    Champ* champ = ChampCourant();
    if (!champ)
        return 0;
    const ::ColValeur& valeurs = champ->ColValeur();
    return valeurs.IdSelected >= 1 && valeurs.IdSelected <= valeurs.Count() ? valeurs.IdSelected : 0;
}

bool WebEmailCtr::SelectionnerPosition(QTreeWidget* grille, int p)
{
    for (int i = 0; i < grille->topLevelItemCount(); ++i) {
        QTreeWidgetItem* rangee = grille->topLevelItem(i);
        // The row is recognised by the number shown in its first column, not by its rank in the
        // grid.
        if (rangee->text(0).toInt() == p) {
            // setCurrentItem reports the new selection before it returns, so the flag has to
            // surround the call for the change not to pass for a click.
            RemplissageGrille = true;
            grille->setCurrentItem(rangee);
            RemplissageGrille = false;
            return true;
        }
    }
    return false;
}

// --- Fields grid ----------------------------------------------------------------------------------

void WebEmailCtr::RemplirGrille()
{
    // The flag covers the column setup too, since a selection lost there is not a click either.
    RemplissageGrille = true;
    RangeesGrille::Colonnes(GrilleChamps, {{QStringLiteral("Position"), 750},
                                           {QStringLiteral("Nom"), 2600},
                                           {QStringLiteral("Type de champ"), 1600}});
    RemplissageGrille = false;
    if (!objet)
        return;
    ::ColChamp& champs = objet->ColChamp();
    const QStringList& types = Champ::NomsTypes();
    for (int i : OrdreDesPositions(champs.Count(), [&](int k) { return champs.Item(k).PositionChamp; })) {
        const Champ& champ = champs.Item(i);
        auto* rangee = new QTreeWidgetItem({RangeesGrille::PositionAffichee(champ.PositionChamp), champ.LibelleChamp,
                                            types.value(champ.TypeChamp)});
        // Rows follow positions, so a row's rank does not give the field's index. The key carries
        // it: field 3 at position 1 is the first row, with the key "li3", and GrilleChamps_Click
        // reads the 3 back.
        rangee->setData(0, Qt::UserRole, QString(QStringLiteral("li") + QString::number(i)));
        GrilleChamps->addTopLevelItem(rangee);
    }
    // The selection made here is not handled as a click, so the move buttons are set on the spot.
    // They are off at the two ends, position 1 and position Count, where there is no neighbour to
    // swap with. When no row has the retained position they keep their state.
    if (SelectionnerPosition(GrilleChamps, PositionChampRetenue)) {
        cmdPosPlus->setEnabled(PositionChampRetenue != 1);
        cmdPosMoins->setEnabled(PositionChampRetenue != champs.Count());
    }
}

void WebEmailCtr::GrilleChamps_Click()
{
    QTreeWidgetItem* rangee = GrilleChamps->currentItem();
    if (!objet || !rangee || !rangee->isSelected())
        return;
    ::ColChamp& champs = objet->ColChamp();
    const int position = rangee->text(0).toInt();
    // toInt gives 0 for text that is not a number, so a row without a usable position lands here:
    // nothing is current and the detail is disabled.
    if (position <= 0) {
        for (QPushButton* b : {cmdSupprimer, cmdPosPlus, cmdPosMoins})
            b->setEnabled(false);
        ActiverDetail(false);
        champs.IdSelected = -1;
        return;
    }
    // Enables the whole detail first. AfficherDetail, called last, then narrows this down to what
    // the field's kind allows.
    ActiverDetail(true);
    cmdSupprimer->setEnabled(true);
    PositionChampRetenue = position;
    cmdPosPlus->setEnabled(position != 1);
    cmdPosMoins->setEnabled(position != champs.Count());
    // The index must be set before AfficherDetail, which finds its field through IdSelected.
    champs.IdSelected = RangeesGrille::IndiceDeCle(rangee);
    GrilleChamps->scrollToItem(rangee);
    AfficherDetail();
}

void WebEmailCtr::AfficherDetail()
{
    // Filling the controls would otherwise look like edits and write half-filled settings back
    // into the field. The flag is lowered on both ways out.
    Remplissage = true;
    Champ* champ = ChampCourant();
    if (!champ) {
        TextLibelle->clear();
        ComboTypes->setCurrentIndex(-1);
        ListValeurs->clear();
        Remplissage = false;
        return;
    }
    TextLibelle->setText(champ->LibelleChamp);
    // A stored kind the combo box does not list shows as no choice; TypeChamp itself is left
    // unchanged.
    ComboTypes->setCurrentIndex(champ->TypeChamp >= 0 && champ->TypeChamp < ComboTypes->count() ? champ->TypeChamp
                                                                                                  : -1);
    champreq->setChecked(champ->ChampRequis);
    champrep->setChecked(champ->ChampReply);
    champoui->setChecked(champ->ValOuiNon);
    // The reply mark can be set on an e-mail field and the yes/no default on a yes/no field; for
    // other kinds the boxes show the stored flags but are disabled.
    champrep->setEnabled(champ->TypeChamp == Champ::Email);
    champoui->setEnabled(champ->TypeChamp == Champ::OuiNon);
    if (champ->TypeChamp == Champ::ListeChoix || champ->TypeChamp == Champ::CasesACocher) {
        MontrerZoneValeurs(true);
        ActiverZoneValeurs(true);
        ::ColValeur& valeurs = champ->ColValeur();
        if (valeurs.Count() > 0) {
            // The first value by index becomes current, which is not necessarily the first row: if
            // value 1 was moved to position 2, the second row is selected. Its position must be
            // retained before RemplirValeurs, which uses it to choose the row.
            valeurs.IdSelected = 1;
            PositionValeurRetenue = valeurs.Item(1).PositionValeur;
        } else {
            // With no current value, MontrerValeurCourante below empties the text box and disables
            // the editing controls that ActiverZoneValeurs has just enabled.
            valeurs.IdSelected = -1;
        }
        RemplirValeurs();
        // The value box shows the current value of this field, never one of the last field.
        MontrerValeurCourante();
    } else {
        MontrerZoneValeurs(false);
        ActiverZoneValeurs(false);
    }
    Remplissage = false;
}

// --- Values grid ----------------------------------------------------------------------------------

void WebEmailCtr::RemplirValeurs()
{
    Champ* champ = ChampCourant();
    if (!champ)
        return;
    RemplissageGrille = true;
    RangeesGrille::Colonnes(ListValeurs, {{QStringLiteral("Position"), 750}, {QStringLiteral("Nom"), 2000}});
    RemplissageGrille = false;
    ::ColValeur& valeurs = champ->ColValeur();
    for (int i : OrdreDesPositions(valeurs.Count(), [&](int k) { return valeurs.Item(k).PositionValeur; })) {
        const valeur& v = valeurs.Item(i);
        auto* rangee = new QTreeWidgetItem({QString::number(v.PositionValeur), v.ContenuValeur});
        rangee->setData(0, Qt::UserRole, QString(QStringLiteral("va") + QString::number(i)));
        ListValeurs->addTopLevelItem(rangee);
    }
    if (SelectionnerPosition(ListValeurs, PositionValeurRetenue)) {
        cmdMonterValeur->setEnabled(PositionValeurRetenue != 1);
        cmdDescendreValeur->setEnabled(PositionValeurRetenue != valeurs.Count());
    }
}

void WebEmailCtr::MontrerValeurCourante()
{
    // AfficherDetail calls this while the flag is already raised. Restoring the earlier state,
    // rather than lowering the flag, keeps the rest of that fill from being taken for edits.
    const bool avant = Remplissage;
    Remplissage = true;
    const int courante = ValeurCourante();
    TextValeur->setText(courante ? ChampCourant()->ColValeur().Item(courante).ContenuValeur : QString());
    // This switches both move buttons together, so their end-of-list states have to be set after
    // it.
    ActiverEditionValeur(courante != 0);
    if (courante) {
        const int n = ChampCourant()->ColValeur().Count();
        cmdMonterValeur->setEnabled(PositionValeurRetenue != 1);
        cmdDescendreValeur->setEnabled(PositionValeurRetenue != n);
    }
    Remplissage = avant;
}

void WebEmailCtr::ListValeurs_Click()
{
    Champ* champ = ChampCourant();
    QTreeWidgetItem* rangee = ListValeurs->currentItem();
    if (!champ || !rangee || !rangee->isSelected())
        return;
    ::ColValeur& valeurs = champ->ColValeur();
    const int indice = RangeesGrille::IndiceDeCle(rangee);
    if (indice < 1 || indice > valeurs.Count())
        return;
    // The index changes before the text box does. If the box reports the new text as an edit,
    // TextValeur_Change then writes the row's own text to this value and not to the one that was
    // current before.
    valeurs.IdSelected = indice;
    PositionValeurRetenue = valeurs.Item(indice).PositionValeur;
    TextValeur->setText(rangee->text(1));
    TextValeur->show();
    TextValeur->selectAll();
    // Enabling comes before setFocus, because a disabled widget does not take the focus, and
    // before the move buttons, which it would otherwise switch back on at the ends of the list.
    ActiverEditionValeur(true);
    TextValeur->setFocus();
    cmdMonterValeur->setEnabled(PositionValeurRetenue != 1);
    cmdDescendreValeur->setEnabled(PositionValeurRetenue != valeurs.Count());
}

// --- Groups of controls ---------------------------------------------------------------------------

void WebEmailCtr::ActiverDetail(bool on)
{
    // The list type is spelled out because the controls are of different classes, from which no
    // common element type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{FrameDetailChamp, ComboTypes, TextLibelle, LabelType,
                                                      LabelLibelle, LabelValeurs, ListValeurs, cmdAjouterValeur,
                                                      cmdSupprimerValeur, cmdMonterValeur, cmdDescendreValeur})
        w->setEnabled(on);
}

// Leaves out ListValeurs and cmdAjouterValeur, so that a list with no current value still accepts
// a click or a new value.
void WebEmailCtr::ActiverEditionValeur(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSupprimerValeur, TextValeur, cmdMonterValeur,
                                                      cmdDescendreValeur, cmdOK})
        w->setEnabled(on);
}

// Changes visibility alone; ActiverZoneValeurs sets the enabled state of the same controls.
void WebEmailCtr::MontrerZoneValeurs(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{LabelValeurs, ListValeurs, cmdAjouterValeur, cmdSupprimerValeur,
                                                      cmdMonterValeur, cmdDescendreValeur, TextValeur, cmdOK})
        w->setVisible(on);
}

void WebEmailCtr::ActiverZoneValeurs(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{LabelValeurs, ListValeurs, cmdAjouterValeur, cmdSupprimerValeur,
                                                      cmdMonterValeur, cmdDescendreValeur, TextValeur, cmdOK})
        w->setEnabled(on);
}

// --- Field commands -------------------------------------------------------------------------------

int WebEmailCtr::IndiceParPosition(int p) const
{
    // Needs an open form. The fallback of 1 is a valid index only when the collection is not
    // empty, which holds in DeplacerChamp since it has a current field.
    const ::ColChamp& champs = objet->ColChamp();
    for (int i = 1; i <= champs.Count(); ++i)
        if (champs.Item(i).PositionChamp == p)
            return i;
    return 1;
}

int WebEmailCtr::IndiceValeurParPosition(int p) const
{
    // Needs a current field, which DeplacerValeur has checked.
    const ::ColValeur& valeurs = ChampCourant()->ColValeur();
    for (int i = 1; i <= valeurs.Count(); ++i)
        if (valeurs.Item(i).PositionValeur == p)
            return i;
    return 1;
}

void WebEmailCtr::cmdNouveau_Click()
{
    if (!objet)
        return;
    ActiverDetail(true);
    ::ColChamp& champs = objet->ColChamp();
    const int n = champs.Count();
    // The field is added at the end, so its index and its position are both n + 1: after three
    // fields comes "nouveau 4", with index 4 and position 4.
    champs.Add(-1, QStringLiteral("nouveau ") + QString::number(n + 1), Champ::Saisie, objet->NumEmail,
               int16_t(n + 1), nullptr, false, false);
    champs.IdSelected = n + 1;
    PositionChampRetenue = n + 1;
    // The refill selects the new row without running GrilleChamps_Click, so the detail has to be
    // filled by a direct call.
    AfficherDetail();
    RemplirGrille();
    if (QTreeWidgetItem* rangee = GrilleChamps->currentItem())
        GrilleChamps->scrollToItem(rangee);
    TextLibelle->setFocus();
    TextLibelle->selectAll();
    // The new field is current: it can be deleted at once.
    cmdSupprimer->setEnabled(true);
    // A first field has no neighbour above, and a field just added is last, so it has none below.
    cmdPosPlus->setEnabled(n + 1 != 1);
    cmdPosMoins->setEnabled(false);
}

void WebEmailCtr::DeplacerChamp(int sens)
{
    Champ* champ = ChampCourant();
    if (!champ)
        return;
    ::ColChamp& champs = objet->ColChamp();
    const int cible = champ->PositionChamp + sens;
    if (cible < 1 || cible > champs.Count())
        return;
    // The neighbour is looked up before the current field takes the target position; afterwards
    // two fields would share it and the search could return the moving field itself.
    Champ& voisin = champs.Item(IndiceParPosition(cible));
    champ->PositionChamp = int16_t(cible);
    // Subtracting the direction puts the neighbour where the field was: moving from 3 to 2 with
    // sens -1 gives the neighbour 2 - (-1) = 3.
    voisin.PositionChamp = int16_t(voisin.PositionChamp - sens);
    PositionChampRetenue = cible;
    RemplirGrille();
    // Pending events run here and may change the grid, so the current row is fetched after this
    // call and not before.
    QApplication::processEvents();
    if (QTreeWidgetItem* rangee = GrilleChamps->currentItem())
        GrilleChamps->scrollToItem(rangee);
}

void WebEmailCtr::DecalerPositions()
{
    // Reads the position through the current field, so it must run before that field is removed.
    // Deleting position 2 of 4 turns 3 into 2 and 4 into 3, which keeps the positions at 1..Count
    // as the move commands expect.
    const int position = ChampCourant()->PositionChamp;
    for (const auto& champ : objet->ColChamp())
        if (champ->PositionChamp > position)
            champ->PositionChamp = int16_t(champ->PositionChamp - 1);
}

void WebEmailCtr::cmdSupprimer_Click()
{
    QTreeWidgetItem* rangee = GrilleChamps->currentItem();
    if (!objet || !rangee || !rangee->isSelected())
        return;
    ::ColChamp& champs = objet->ColChamp();
    if (rangee->text(0).toInt() <= 0) {
        ActiverDetail(false);
        champs.IdSelected = -1;
        return;
    }
    if (!ChampCourant())
        return;
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer ce champ ?"), vbYesNo) != vbYes)
        return;
    DecalerPositions();
    champs.Remove(champs.IdSelected);
    // After the removal the old index may designate another field, so the selection is dropped
    // before anything reads it.
    champs.IdSelected = -1;
    cmdPosPlus->setEnabled(false);
    cmdPosMoins->setEnabled(false);
    // No field is current: no row stays selected after the refill.
    PositionChampRetenue = 0;
    RemplirGrille();
    // Disables the detail after the refill, since no field is left for it to edit.
    ActiverDetail(false);
    ActiverZoneValeurs(false);
    MontrerZoneValeurs(false);
    Remplissage = true;
    ComboTypes->setCurrentIndex(-1);
    TextLibelle->clear();
    champreq->setChecked(false);
    champrep->setChecked(false);
    Remplissage = false;
    cmdSupprimer->setEnabled(false);
}

void WebEmailCtr::TextLibelle_Change()
{
    // Runs for every change of the text. The grid is rebuilt each time, and the retained position
    // brings the selection back to the edited field.
    Champ* champ = ChampCourant();
    if (Remplissage || !champ)
        return;
    champ->LibelleChamp = TextLibelle->text();
    RemplirGrille();
    if (QTreeWidgetItem* rangee = GrilleChamps->currentItem())
        GrilleChamps->scrollToItem(rangee);
}

void WebEmailCtr::ComboTypes_Click()
{
    Champ* champ = ChampCourant();
    const int type = ComboTypes->currentIndex();
    if (Remplissage || !champ || type < 0)
        return;
    // The combo box index is the kind itself. The field's values are not removed when it stops
    // being a list, so choosing a list kind again shows them, and Enregistrer writes them in the
    // meantime.
    champ->TypeChamp = type;
    AfficherDetail();
    // The grid shows the field's kind.
    RemplirGrille();
    if (type != Champ::ListeChoix && type != Champ::CasesACocher) {
        // Only the field whose kind changed loses its reply mark: another field keeps its own.
        champrep->setChecked(false);
        champ->ChampReply = false;
        champrep->setEnabled(type == Champ::Email);
        MontrerZoneValeurs(false);
    } else {
        MontrerZoneValeurs(true);
    }
}

void WebEmailCtr::champreq_Click()
{
    if (Champ* champ = ChampCourant(); champ && !Remplissage)
        champ->ChampRequis = champreq->isChecked();
}

void WebEmailCtr::champrep_Click()
{
    Champ* champ = ChampCourant();
    if (!champ || Remplissage)
        return;
    // One reply address at most.
    for (const auto& autre : objet->ColChamp())
        autre->ChampReply = false;
    // Clearing has covered the current field as well, so unticking the box leaves the form without
    // a reply field.
    champ->ChampReply = champrep->isChecked();
}

void WebEmailCtr::champoui_Click()
{
    if (Champ* champ = ChampCourant(); champ && !Remplissage)
        champ->ValOuiNon = champoui->isChecked();
}

// --- Value commands -------------------------------------------------------------------------------

void WebEmailCtr::cmdAjouterValeur_Click()
{
    Champ* champ = ChampCourant();
    if (!champ)
        return;
    ::ColValeur& valeurs = champ->ColValeur();
    const int n = valeurs.Count();
    // The owner passed here is the field's index, not its stored number. That suffices until the
    // save, which writes the field's new number instead.
    valeurs.Add(-1, QStringLiteral("Nouvelle valeur"), objet->ColChamp().IdSelected, int16_t(n + 1));
    valeurs.IdSelected = n + 1;
    PositionValeurRetenue = n + 1;
    RemplirValeurs();
    // Enables both move buttons, hence their own states at the end: for a first value both are
    // off, for a third only the upward move is on.
    ActiverEditionValeur(true);
    Remplissage = true;
    TextValeur->setText(QStringLiteral("Nouvelle valeur"));
    Remplissage = false;
    TextValeur->selectAll();
    TextValeur->setFocus();
    cmdMonterValeur->setEnabled(n + 1 != 1);
    cmdDescendreValeur->setEnabled(false);
}

void WebEmailCtr::DeplacerValeur(int sens)
{
    const int courante = ValeurCourante();
    if (!courante)
        return;
    ::ColValeur& valeurs = ChampCourant()->ColValeur();
    valeur& v = valeurs.Item(courante);
    const int cible = v.PositionValeur + sens;
    if (cible < 1 || cible > valeurs.Count())
        return;
    // As with fields, the neighbour is found before the positions change. Moving a value from 1 to
    // 2 with sens +1 brings the neighbour to 2 - 1 = 1.
    valeur& voisine = valeurs.Item(IndiceValeurParPosition(cible));
    v.PositionValeur = int16_t(cible);
    voisine.PositionValeur = int16_t(voisine.PositionValeur - sens);
    PositionValeurRetenue = cible;
    RemplirValeurs();
    QApplication::processEvents();
    if (QTreeWidgetItem* rangee = ListValeurs->currentItem())
        ListValeurs->scrollToItem(rangee);
}

void WebEmailCtr::DecalerValeurs()
{
    ::ColValeur& valeurs = ChampCourant()->ColValeur();
    // Needs a current value, since Item would otherwise be asked for index 0. The position is
    // copied before the loop, which passes over the value being deleted because it is not greater
    // than itself.
    const int position = valeurs.Item(ValeurCourante()).PositionValeur;
    for (const auto& v : valeurs)
        if (v->PositionValeur > position)
            v->PositionValeur = int16_t(v->PositionValeur - 1);
}

void WebEmailCtr::cmdSupprimerValeur_Click()
{
    const int courante = ValeurCourante();
    if (!courante)
        return;
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer cette valeur ?"), vbYesNo) != vbYes)
        return;
    // The gap is closed while the value is still current; after Remove its position could no
    // longer be read.
    DecalerValeurs();
    ::ColValeur& valeurs = ChampCourant()->ColValeur();
    valeurs.Remove(courante);
    valeurs.IdSelected = -1;
    // No value is current: no row stays selected after the refill.
    PositionValeurRetenue = 0;
    RemplirValeurs();
    ActiverEditionValeur(false);
    Remplissage = true;
    TextValeur->clear();
    Remplissage = false;
}

void WebEmailCtr::TextValeur_Change()
{
    const int courante = ValeurCourante();
    if (Remplissage || !courante)
        return;
    // The text does not affect the order of the rows, so the current row is updated in place
    // instead of refilling the grid.
    if (QTreeWidgetItem* rangee = ListValeurs->currentItem())
        rangee->setText(1, TextValeur->text());
    ChampCourant()->ColValeur().Item(courante).ContenuValeur = TextValeur->text();
}
