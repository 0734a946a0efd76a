// Rows, columns and widths of the grid, and the paste of a block of text.
#include "cells/tableau/ui/WebTableauCtr.h"

#include "cells/TexteTableau.h"
#include "cells/tableau/ui/frmChoixSep.h"
#include "cells/ui/FlechesHautBas.h"
#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/ValeurTapee.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTableWidget>
#include <QToolButton>
#include <QVector>

namespace {

const QString QuestionLigne = QStringLiteral(
    "Vous êtes sur le point de supprimer une ligne du tableau contenant des données, voulez-vous continuer ?");
const QString QuestionColonne = QStringLiteral(
    "Vous êtes sur le point de supprimer une colonne du tableau contenant des données, voulez-vous continuer ?");

} // namespace

void WebTableauCtr::UpDownLigne_Change()
{
    ChangerCompte(true);
}

void WebTableauCtr::UpDownColonne_Change()
{
    ChangerCompte(false);
}

void WebTableauCtr::CompteTape(bool lignes)
{
    QLineEdit* boite = lignes ? TextLigne : TextColonne;
    if (!chargement && !boite->isReadOnly())
        PrendreValeurTapee(boite, lignes ? UpDownLigne : UpDownColonne, webtab != nullptr);
}

void WebTableauCtr::AgrandirColonnes(int colonnes)
{
    // Each new count gives the entry past the last column the width "60": a column added later
    // takes the entry already at its index.
    for (int n = MSFlexGrid1->columnCount() + 1; n <= colonnes; ++n) {
        while (largeurs.size() < n + 1)
            largeurs << QString::fromLatin1(TexteTableau::LargeurAuto);
        largeurs[n] = QStringLiteral("60");
    }
    const int avant = MSFlexGrid1->columnCount();
    MSFlexGrid1->setColumnCount(colonnes);
    for (int c = avant; c < colonnes; ++c)
        AppliquerLargeur(c);
}

void WebTableauCtr::ChangerCompte(bool lignes)
{
    QLineEdit* boite = lignes ? TextLigne : TextColonne;
    FlechesHautBas* fleches = lignes ? UpDownLigne : UpDownColonne;
    int& precedente = lignes ? ligneprec : colonneprec;
    const auto compte = [&] { return lignes ? MSFlexGrid1->rowCount() : MSFlexGrid1->columnCount(); };
    // In the mode "Tableau" the count before the change is the grid's: the box may hold a
    // count just typed.
    const int nombre = ModeSelection() ? boite->text().toInt() : compte();
    const int valeur = fleches->value();
    if (chargement || (nombre <= 0 && valeur <= 0))
        return;
    chargement = true;
    const auto changerCompte = [&](int n) {
        if (lignes)
            MSFlexGrid1->setRowCount(n);
        else if (n > MSFlexGrid1->columnCount())
            AgrandirColonnes(n);
        else
            MSFlexGrid1->setColumnCount(n);
    };
    const auto verifier = [&](int index) { return lignes ? VerifLigne(index) : VerifColonne(index); };
    const auto confirmer = [&] {
        return MsgBox(lignes ? QuestionLigne : QuestionColonne, vbYesNo + vbQuestion) == vbYes;
    };

    if (!ModeSelection()) {
        // Every row or column that goes is looked at: a typed count may take several at once.
        bool donnees = false;
        for (int index = valeur; index < nombre && !donnees; ++index)
            donnees = verifier(index);
        if (donnees && !confirmer()) {
            fleches->setValue(nombre);
            boite->setText(QString::number(nombre));
            chargement = false;
            return;
        }
        boite->setText(QString::number(valeur));
        changerCompte(valeur);
        ModifierTableau();
    } else if (valeur != precedente) {
        const int courante = lignes ? MSFlexGrid1->currentRow() : MSFlexGrid1->currentColumn();
        if (valeur < precedente) {
            if (courante >= 0 && courante < compte()) {
                if (verifier(courante) && !confirmer()) {
                    fleches->setValue(precedente);
                    chargement = false;
                    return;
                }
                if (courante == compte() - 1)
                    boite->setText(QString::number(compte() - 1));
                DecalerCellules(lignes ? 1 : 3);
                changerCompte(compte() - 1);
                ModifierTableau();
            }
        } else {
            changerCompte(compte() + 1);
            if (lignes && MSFlexGrid1->rowCount() == 1 && MSFlexGrid1->columnCount() > 0) {
                MSFlexGrid1->setCurrentCell(0, qMax(0, MSFlexGrid1->currentColumn()));
                boite->setText(QStringLiteral("1"));
            }
            DecalerCellules(lignes ? 0 : 2);
            ModifierTableau();
        }
        const int position = (lignes ? MSFlexGrid1->currentRow() : MSFlexGrid1->currentColumn()) + 1;
        fleches->setValue(position);
        precedente = position;
    }
    ActiverGrille();
    chargement = false;
    try {
        ApercuStyle();
    } catch (const Erreur&) {
        // the row and column commands carry on past every failure
    }
}

void WebTableauCtr::DecalerCellules(int mode)
{
    const int lignes = MSFlexGrid1->rowCount();
    const int colonnes = MSFlexGrid1->columnCount();
    const int ligne = qMax(0, MSFlexGrid1->currentRow());
    const int colonne = qMax(0, MSFlexGrid1->currentColumn());
    switch (mode) {
    case 0: // a row inserted at the current one
        for (int c = 0; c < colonnes; ++c) {
            for (int r = lignes - 2; r >= ligne; --r)
                EcrireCellule(r + 1, c, TexteCellule(r, c));
            EcrireCellule(ligne, c, QString());
        }
        break;
    case 1: // the current row deleted
        for (int c = 0; c < colonnes; ++c) {
            for (int r = ligne + 1; r < lignes; ++r)
                EcrireCellule(r - 1, c, TexteCellule(r, c));
            EcrireCellule(lignes - 1, c, QString());
        }
        break;
    case 2: // a column inserted at the current one
        for (int r = 0; r < lignes; ++r) {
            for (int c = colonnes - 2; c >= colonne; --c)
                EcrireCellule(r, c + 1, TexteCellule(r, c));
            EcrireCellule(r, colonne, QString());
        }
        break;
    default: // the current column deleted
        for (int r = 0; r < lignes; ++r) {
            for (int c = colonne + 1; c < colonnes; ++c)
                EcrireCellule(r, c - 1, TexteCellule(r, c));
            EcrireCellule(r, colonnes - 1, QString());
        }
        break;
    }
}

void WebTableauCtr::ActiverGrille()
{
    MSFlexGrid1->setEnabled(MSFlexGrid1->rowCount() > 0 && MSFlexGrid1->columnCount() > 0);
}

void WebTableauCtr::UpDownLargeur_Change()
{
    if (colcour < 0)
        return;
    const int valeur = UpDownLargeur->value();
    TextLargeur->setText(valeur == 0 ? QString::fromLatin1(TexteTableau::LargeurAuto) : QString::number(valeur));
    while (largeurs.size() <= colcour)
        largeurs << QString::fromLatin1(TexteTableau::LargeurAuto);
    largeurs[colcour] = TextLargeur->text();
    if (colcour < MSFlexGrid1->columnCount())
        AppliquerLargeur(colcour);
    ModifierTableau();
}

void WebTableauCtr::CmdPaste_Click()
{
    VerifierPressePapiers();
    if (!CmdPaste->isEnabled())
        return;
    QString texte = QApplication::clipboard()->text();
    // The desktop's spreadsheets end their lines with a line feed alone, where the paste cuts
    // lines at carriage returns: a text without any takes one before each line feed.
    if (!texte.contains(QLatin1Char('\r')))
        texte.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QString separateur = ChoixSeparateur()->Ouvrir();
    if (!separateur.isEmpty())
        CollerTexte(texte, separateur);
}

void WebTableauCtr::CollerTexte(const QString& source, const QString& separateur)
{
    if (separateur.isEmpty())
        return; // the dialog gives none when cancelled
    chargement = true;
    const int k0 = qMax(0, ligneclic);
    const int j0 = qMax(0, colclic);
    lignecour = MSFlexGrid1->rowCount();
    colcour = MSFlexGrid1->columnCount();

    // A final line end adds no row; a text without one keeps its last character.
    QStringView texte(source);
    if (texte.endsWith(QLatin1Char('\n')))
        texte.chop(1);
    if (texte.endsWith(QLatin1Char('\r')))
        texte.chop(1);

    // The fields are read first and the grid grows once: the paste then costs what its cells do.
    struct Champ {
        int ligne;
        int colonne;
        QString texte;
    };
    QVector<Champ> champs;
    int lignes = MSFlexGrid1->rowCount();
    int colonnes = MSFlexGrid1->columnCount();
    int k = k0;
    int j = j0;
    QString champ;
    const auto finirChamp = [&](bool finDeLigne) {
        colonnes = qMax(colonnes, j + 1);
        if (!(champ.isEmpty() && finDeLigne)) {
            lignes = qMax(lignes, k + 1);
            champs.append({k, j, std::move(champ)});
            ++j;
        }
        champ.clear();
    };
    // A field runs from `debut` to the separator or the carriage return that ends it; the line
    // feeds inside it are dropped.
    qsizetype debut = 0;
    const auto prendreChamp = [&](qsizetype fin) {
        champ = texte.sliced(debut, fin - debut).toString();
        if (champ.contains(QLatin1Char('\n')))
            champ.remove(QLatin1Char('\n'));
    };
    const QChar premier = separateur.at(0);
    for (qsizetype i = 0; i < texte.size();) {
        const QChar c = texte.at(i);
        if (c == premier && texte.sliced(i).startsWith(separateur)) {
            prendreChamp(i);
            finirChamp(false);
            i += separateur.size();
            debut = i;
        } else if (c == QLatin1Char('\r')) {
            prendreChamp(i);
            finirChamp(true);
            ++k;
            j = j0;
            lignes = qMax(lignes, k + 1);
            debut = ++i;
        } else {
            ++i;
        }
    }
    prendreChamp(texte.size());
    if (!champ.isEmpty())
        finirChamp(false);

    // The grid's real counts grow; in the mode "Tableau" the boxes and up-downs show them.
    if (colonnes > MSFlexGrid1->columnCount())
        AgrandirColonnes(colonnes);
    if (lignes > MSFlexGrid1->rowCount())
        MSFlexGrid1->setRowCount(lignes);
    if (!ModeSelection()) {
        if (UpDownColonne->maximum() < colonnes)
            UpDownColonne->setMaximum(colonnes);
        UpDownColonne->setValue(colonnes);
        TextColonne->setText(QString::number(colonnes));
        if (UpDownLigne->maximum() < lignes)
            UpDownLigne->setMaximum(lignes);
        UpDownLigne->setValue(lignes);
        TextLigne->setText(QString::number(lignes));
    }
    MSFlexGrid1->setUpdatesEnabled(false);
    {
        const QSignalBlocker silence(MSFlexGrid1->model());
        for (const Champ& c : std::as_const(champs)) {
            if (QTableWidgetItem* item = MSFlexGrid1->item(c.ligne, c.colonne))
                item->setText(c.texte);
            else
                MSFlexGrid1->setItem(c.ligne, c.colonne, new QTableWidgetItem(c.texte));
        }
    }
    if (!champs.isEmpty())
        MSFlexGrid1->setCurrentCell(champs.last().ligne, champs.last().colonne);
    MSFlexGrid1->setUpdatesEnabled(true);
    MSFlexGrid1->viewport()->update();
    ActiverGrille();
    // The current cell lies past the grid until the next click: nothing may be inserted there.
    ActiverInsertion(false);
    contenucase->setEnabled(false);
    ModifierTableau();
    chargement = false;
}
