// The grid: loading it from the table text and writing it back, and editing its cells.
#include "cells/tableau/ui/WebTableauCtr.h"

#include "cells/MarqueurCellule.h"
#include "cells/TexteTableau.h"
#include "cells/tableau/WebTableau.h"
#include "cells/tableau/ui/DelegueCelluleTableau.h"
#include "cells/ui/FlechesHautBas.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace {

constexpr int HauteurLigne = 20;       // pixels
constexpr int HauteurLigneObjet = 60;  // a row showing an object's icon
// A minimum, not a fixed width: AppliquerLargeur goes beyond it for longer texts.
constexpr int LargeurAutomatique = 60; // a "*" column

// Whether a cell text names an object whose kind the grid shows by icon.
bool objetAvecIcone(const QString& texte)
{
    const std::optional<MarqueurCellule> marqueur = MarqueurCellule::Lire(texte);
    return marqueur && DelegueCelluleTableau::AvecIcone(marqueur->type);
}

} // namespace

// A cell that was never written has no item in the grid, and reads as empty just like a cell
// outside it.
QString WebTableauCtr::TexteCellule(int ligne, int colonne) const
{
    const QTableWidgetItem* item = DansGrille(ligne, colonne) ? MSFlexGrid1->item(ligne, colonne) : nullptr;
    return item ? item->text() : QString();
}

// Also refuses the -1 that lignecour and colcour hold until a cell becomes current.
bool WebTableauCtr::DansGrille(int ligne, int colonne) const
{
    return ligne >= 0 && colonne >= 0 && ligne < MSFlexGrid1->rowCount() && colonne < MSFlexGrid1->columnCount();
}

// Does nothing outside the grid. An existing item is reused; a new one passes to the grid, which
// owns it. The column is then measured again, but the row's height is not adjusted here.
void WebTableauCtr::EcrireCellule(int ligne, int colonne, const QString& texte)
{
    if (!DansGrille(ligne, colonne))
        return;
    if (QTableWidgetItem* item = MSFlexGrid1->item(ligne, colonne))
        item->setText(texte);
    else
        MSFlexGrid1->setItem(ligne, colonne, new QTableWidgetItem(texte));
    AppliquerLargeur(colonne);
}

void WebTableauCtr::InitLargeurs(int colonnes)
{
    // One entry more than the columns: 3 columns give 4 automatic widths.
    largeurs = QStringList(colonnes + 1, QString::fromLatin1(TexteTableau::LargeurAuto));
}

QString WebTableauCtr::LigneLargeurs() const
{
    // Cuts off the spare entry, which must not reach the table text.
    return TexteTableau::LigneLargeurs(largeurs.mid(0, MSFlexGrid1->columnCount()));
}

// A missing entry, a text that is no number, and a number of 0 or less all lead to the automatic
// width.
void WebTableauCtr::AppliquerLargeur(int colonne)
{
    const QString largeur = colonne < largeurs.size() ? largeurs.at(colonne) : QString::fromLatin1(TexteTableau::LargeurAuto);
    bool nombre = false;
    const int pixels = largeur.toInt(&nombre);
    if (nombre && pixels > 0) {
        MSFlexGrid1->setColumnWidth(colonne, pixels);
        return;
    }
    // An automatic column shows the whole of each text; an object's marker shows as its icon.
    const QFontMetrics mesure(MSFlexGrid1->font());
    // Room around the text so that it is not cut short: a style margin of 2 gives 2 * (2 + 1) + 4
    // = 10 pixels. A text 95 pixels wide then asks for 105, while one of 40 asks for 50 and the
    // column stays at 60.
    const int marge = 2 * (MSFlexGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, MSFlexGrid1) + 1) + 4;
    int largeurTexte = 0;
    for (int r = 0; r < MSFlexGrid1->rowCount(); ++r) {
        const QString texte = TexteCellule(r, colonne);
        if (!texte.isEmpty() && !MarqueurCellule::EstObjet(texte))
            largeurTexte = qMax(largeurTexte, mesure.horizontalAdvance(texte) + marge);
    }
    MSFlexGrid1->setColumnWidth(colonne, qMax(LargeurAutomatique, largeurTexte));
}

// One cell with an icon is enough to make the row tall; once the last such cell is gone, a new
// call brings the row back to its normal height.
void WebTableauCtr::AjusterHauteurLigne(int ligne)
{
    int hauteur = HauteurLigne;
    for (int c = 0; c < MSFlexGrid1->columnCount(); ++c) {
        if (objetAvecIcone(TexteCellule(ligne, c))) {
            hauteur = HauteurLigneObjet;
            break;
        }
    }
    if (MSFlexGrid1->rowHeight(ligne) != hauteur)
        MSFlexGrid1->setRowHeight(ligne, hauteur);
}

// Replaces the grid's size, widths and cells with those of the text, then shows the counts. For a
// text that is no table the counts shown are 0, although the grid keeps its content.
void WebTableauCtr::ChargerGrille(const QString& texte)
{
    const TexteTableau tableau = TexteTableau::Lire(texte);
    // A text that is no table (an empty one among them) leaves the grid as it is.
    const int colonnes = tableau.valide ? tableau.colonnes : 0;
    const int lignes = tableau.valide ? tableau.rangees : 0;
    if (tableau.valide) {
        MSFlexGrid1->setUpdatesEnabled(false);
        // Needed because the loop below creates items for non-empty cells alone: old texts would
        // otherwise remain wherever the new table is empty.
        MSFlexGrid1->clearContents();
        MSFlexGrid1->setColumnCount(colonnes);
        MSFlexGrid1->setRowCount(lignes);
        // Resets the list to automatic widths with its spare entry; the loop then replaces the
        // entries of the real columns.
        InitLargeurs(colonnes);
        for (int c = 0; c < colonnes; ++c)
            largeurs[c] = tableau.largeurs.at(c);
        {
            // Keeps the grid from announcing a change for each cell loaded. The view misses those
            // notices as well, hence the explicit viewport update further down.
            const QSignalBlocker silence(MSFlexGrid1->model());
            for (int r = 0; r < lignes; ++r)
                for (int c = 0; c < colonnes; ++c)
                    if (const QString& cellule = tableau.Cellule(r, c); !cellule.isEmpty())
                        MSFlexGrid1->setItem(r, c, new QTableWidgetItem(cellule));
        }
        // Widths and heights come after the cells, since both are worked out from the texts in
        // place.
        for (int c = 0; c < colonnes; ++c)
            AppliquerLargeur(c);
        for (int r = 0; r < lignes; ++r)
            AjusterHauteurLigne(r);
        if (lignes > 0 && colonnes > 0)
            MSFlexGrid1->setCurrentCell(lignes - 1, colonnes - 1);
        MSFlexGrid1->setUpdatesEnabled(true);
        MSFlexGrid1->viewport()->update();
    }
    TextLigne->setText(QString::number(lignes));
    TextColonne->setText(QString::number(colonnes));
    // A spin box clips its value to its maximum, so the maximum is raised first: with a maximum of
    // 50, a table of 80 rows would otherwise show 50. `chargement` is not set here, so a caller
    // that wants the up-downs' handlers quiet must set it.
    if (UpDownLigne->maximum() < lignes)
        UpDownLigne->setMaximum(lignes);
    UpDownLigne->setValue(lignes);
    if (UpDownColonne->maximum() < colonnes)
        UpDownColonne->setMaximum(colonnes);
    UpDownColonne->setValue(colonnes);
}

// Reads the grid itself, not the edit box, so a text must already be in its cell to be kept.
// Without an object it does nothing.
void WebTableauCtr::ModifierTableau()
{
    if (!webtab)
        return;
    TexteTableau tableau;
    tableau.valide = true;
    tableau.colonnes = MSFlexGrid1->columnCount();
    tableau.rangees = MSFlexGrid1->rowCount();
    // Leaves out the spare entry; the loop below fills up with automatic widths if the list is
    // shorter than the grid, so there is one width per column.
    tableau.largeurs = largeurs.mid(0, tableau.colonnes);
    while (tableau.largeurs.size() < tableau.colonnes)
        tableau.largeurs << QString::fromLatin1(TexteTableau::LargeurAuto);
    // The cast comes before the product, which is thus computed in the wider type.
    tableau.cellules.reserve(qsizetype(tableau.colonnes) * tableau.rangees);
    for (int r = 0; r < tableau.rangees; ++r)
        for (int c = 0; c < tableau.colonnes; ++c) {
            // Cells go in row after row, and one without an item adds an empty string. Skipping it
            // would shift all that follow: with 3 columns, row 1, column 2 must be entry 1 * 3 + 2
            // = 5.
            const QTableWidgetItem* item = MSFlexGrid1->item(r, c);
            tableau.cellules << (item ? item->text() : QString());
        }
    webtab->SetTabHtml(tableau.Ecrire());
}

// Stops at the first cell with text. Spaces count as content, and a row outside the grid gives
// false.
bool WebTableauCtr::VerifLigne(int ligne) const
{
    for (int c = 0; c < MSFlexGrid1->columnCount(); ++c)
        if (!TexteCellule(ligne, c).isEmpty())
            return true;
    return false;
}

bool WebTableauCtr::VerifColonne(int colonne) const
{
    for (int r = 0; r < MSFlexGrid1->rowCount(); ++r)
        if (!TexteCellule(r, colonne).isEmpty())
            return true;
    return false;
}

// No selection counts as a single cell, so that an edit then goes to the current cell. Two
// separate cells make two ranges and count as several.
bool WebTableauCtr::UneSeuleCellule() const
{
    const QList<QTableWidgetSelectionRange> plages = MSFlexGrid1->selectedRanges();
    return plages.isEmpty() || (plages.size() == 1 && plages.first().rowCount() == 1 && plages.first().columnCount() == 1);
}

// Covers each selected range, and replaces object markers like any other text. With nothing
// selected it writes nothing.
void WebTableauCtr::RemplirSelection(const QString& texte)
{
    for (const QTableWidgetSelectionRange& plage : MSFlexGrid1->selectedRanges())
        for (int c = plage.leftColumn(); c <= plage.rightColumn(); ++c)
            for (int r = plage.topRow(); r <= plage.bottomRow(); ++r)
                EcrireCellule(r, c, texte);
}

void WebTableauCtr::CocherObjet(bool coche)
{
    if (checkobj->isChecked() == coche)
        return;
    // The check box raises its signal inside setChecked, so the flag has to surround that call. It
    // ends up false whatever it held before, which callers setting it themselves must allow for.
    ignorerchange = true;
    checkobj->setChecked(coche);
    ignorerchange = false;
}

// Makes the cell current, then brings the position, width and content controls in line with it.
// CelluleVoisine calls it too, so a move by keyboard leaves the same state as a click.
void WebTableauCtr::MSFlexGrid1_Click(int ligne, int colonne)
{
    lignecour = ligne;
    colcour = colonne;
    if (ModeSelection()) {
        // Rows and columns are counted from 1 for the user: the cell at row 2, column 0 shows as 3
        // and 1.
        TextLigne->setText(QString::number(ligne + 1));
        TextColonne->setText(QString::number(colonne + 1));
        // The up-downs take the position too, so that their next arrow, up or down, is read
        // from the cell clicked (from 0 the down arrow would not move).
        chargement = true;
        for (auto [fleches, valeur] : {std::pair{UpDownLigne, ligne + 1}, std::pair{UpDownColonne, colonne + 1}}) {
            if (fleches->maximum() < valeur)
                fleches->setMaximum(valeur);
            fleches->setValue(valeur);
        }
        chargement = false;
    }
    colclic = colcour;
    ligneclic = lignecour;
    // Taken after the block above, so that in selection mode these hold the clicked position and
    // not the previous one.
    colonneprec = UpDownColonne->value();
    ligneprec = UpDownLigne->value();
    ActiverInsertion(true);

    // A column without an entry in the list shows as automatic, the same rule as in
    // AppliquerLargeur.
    const QString largeur = colcour < largeurs.size() ? largeurs.at(colcour) : QString::fromLatin1(TexteTableau::LargeurAuto);
    TextLargeur->setText(largeur);
    bool nombre = false;
    const int pixels = largeur.toInt(&nombre);
    // A width beyond the up-down's range (a file written elsewhere) is shown, not clipped.
    if (largeur == QLatin1String(TexteTableau::LargeurAuto))
        UpDownLargeur->setValue(0);
    else if (nombre && pixels >= UpDownLargeur->minimum() && pixels <= UpDownLargeur->maximum())
        UpDownLargeur->setValue(pixels);

    const QString texte = TexteCellule(lignecour, colcour);
    if (const std::optional<MarqueurCellule> marqueur = MarqueurCellule::Lire(texte)) {
        // While this is set, contenucase_Change returns at once; otherwise the display text would
        // be written into the cell over the object's marker.
        chargement = true;
        contenucase->setText(TexteObjet);
        contenucase->setEnabled(false);
        objcourant->setEnabled(false);
        CocherObjet(true);
        chargement = false;
        objcourant->setText(marqueur->nom);
    } else {
        contenucase->setEnabled(true);
        ignorerchange = true;
        // Must come before CocherObjet, which can clear `ignorerchange` on its way out.
        contenucase->setText(texte);
        CocherObjet(false);
        ignorerchange = false;
        objcourant->clear();
    }
}

void WebTableauCtr::MSFlexGrid1_DblClick(int ligne, int colonne)
{
    // Set before the edit box is filled, because a change of its text is written to the current
    // cell.
    lignecour = ligne;
    colcour = colonne;
    const QString texte = TexteCellule(lignecour, colcour);
    if (MarqueurCellule::EstObjet(texte)) {
        cmd_insert_obj_Click();
        return;
    }
    contenucase->setText(texte);
    contenucase->setCursorPosition(contenucase->text().size());
    contenucase->setFocus();
}

// Returns true when the key has been used. An object's cell has its edit box disabled, so typing
// cannot replace the marker.
bool WebTableauCtr::MSFlexGrid1_KeyPress(const QString& texte, int touche)
{
    if (!contenucase->isEnabled())
        return false;
    // Handled apart because Backspace is not a printable character. It shortens the text from its
    // end: "Paris" becomes "Pari".
    if (touche == Qt::Key_Backspace) {
        contenucase->setFocus();
        if (!contenucase->text().isEmpty())
            contenucase->setText(contenucase->text().chopped(1));
        contenucase->setCursorPosition(contenucase->text().size());
        return true;
    }
    // Any printable character, accented or not, starts the cell's text.
    if (texte.isEmpty() || !texte.at(0).isPrint())
        return false;
    contenucase->setFocus();
    // Replaces the whole text: typing 7 on a cell holding 120 leaves 7. The change signal then
    // carries it into the cell.
    contenucase->setText(texte);
    contenucase->setCursorPosition(contenucase->text().size());
    return true;
}

bool WebTableauCtr::CelluleVoisine(int sens)
{
    const int colonnes = MSFlexGrid1->columnCount();
    if (colonnes == 0 || !DansGrille(lignecour, colcour))
        return false;
    // Numbers the cells row after row: with 4 columns, Tab from row 1, column 3 gives 1 * 4 + 3 +
    // 1 = 8, which is row 2, column 0. Shift+Tab from the first cell gives -1, refused before the
    // division.
    const int place = lignecour * colonnes + colcour + sens;
    if (place < 0 || place >= colonnes * MSFlexGrid1->rowCount())
        return false;
    const int ligne = place / colonnes;
    const int colonne = place % colonnes;
    // What the box holds reaches the table before the next cell is shown.
    ModifierTableau();
    // Moves the grid's own current cell; the click handler is then called directly to update
    // lignecour, colcour and the controls.
    MSFlexGrid1->setCurrentCell(ligne, colonne);
    MSFlexGrid1_Click(ligne, colonne);
    MSFlexGrid1->setFocus(Qt::TabFocusReason);
    return true;
}

void WebTableauCtr::MSFlexGrid1_KeyDown()
{
    // A block of several cells is emptied directly in the grid, objects included, without going
    // through the edit box.
    if (!UneSeuleCellule()) {
        RemplirSelection(QString());
        return;
    }
    // The box is cleared directly and not through CocherObjet, so that its handler does run.
    if (checkobj->isChecked() && !contenucase->isEnabled() && DansGrille(lignecour, colcour)) {
        // The current cell holds an object: Delete takes it out, as clearing the box does.
        checkobj->setChecked(false);
        return;
    }
    if (!contenucase->isEnabled())
        return;
    // Emptying the box raises its change signal, and contenucase_Change then empties the cell.
    contenucase->setText(QString());
    contenucase->setCursorPosition(0);
    contenucase->setFocus();
}

// Carries each change of the edit box into the grid: to the current cell, or to all the selected
// cells when there are several. Before a cell is current, EcrireCellule refuses the position and
// nothing is written.
void WebTableauCtr::contenucase_Change()
{
    if (chargement || ignorerchange)
        return;
    if (UneSeuleCellule())
        EcrireCellule(lignecour, colcour, contenucase->text());
    else
        RemplirSelection(contenucase->text());
}
