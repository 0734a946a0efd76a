/*
 * Stores the image-library folder the user picks, and writes two matching files of the captions in
 * the program's windows. For the captions, the windows are loaded first, then a single walker goes
 * through them and their controls, growing a list of numbered texts and a list of the places where
 * those numbers belong. The walker's counter links the two lists, so a place line has to be made
 * with the number its text is about to get. The lists are written to disk only once the walk is
 * over.
 */
#include "studio/ui/principal/CommandesAide.h"

#include "cells/ui/frmRepertoire.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/ui/principal/ChargerFormulaires.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace CommandesAide {

namespace {

const QString kFinLigne = QStringLiteral("\r\n");

// The walk over the windows: the number of the next text and both files as they grow.
class Releve
{
public:
    FichiersLibelles fichiers;

    // A window's own line comes before those of its controls. The number runs on from one window
    // to the next, so it is unique within a whole walk.
    void fenetre(QWidget* fenetre)
    {
        if (fenetre->objectName() == QLatin1String("frmPrincipal")) {
            place(QStringLiteral("form;frmPrincipal;;"));
        } else {
            // The place line reads m_n before texte() moves it on. A window without a title still
            // takes a number, and its text line is then just "n;".
            place(QStringLiteral("form;") + fenetre->objectName() + QLatin1Char(';') + QString::number(m_n) + QLatin1Char(';'));
            texte(fenetre->windowTitle());
        }
        controles(fenetre);
    }

private:
    void place(const QString& ligne) { fichiers.places += ligne + kFinLigne; }
    // Writes the text under the current number and moves to the next one; this is the one spot
    // where m_n changes.
    void texte(QString libelle)
    {
        libelle.remove(QLatin1Char('&'));
        fichiers.textes += QString::number(m_n) + QLatin1Char(';') + libelle + kFinLigne;
        ++m_n;
    }

    static QString index(const QWidget* controle)
    {
        // A control without the property gives an empty string, so its place line shows two
        // semicolons in a row.
        const QVariant valeur = controle->property("index");
        return valeur.isValid() ? valeur.toString() : QString();
    }

    // A caption and its tool tip: the place lines first, then the texts.
    void legendeEtBulle(const QString& genre, const QString& nom, const QString& index, const QString& legende,
                        const QString& bulle, const QString& separateurBulle)
    {
        // For a label lblOpen with no index, caption "&Open", tool tip "Open a file" and m_n at 7,
        // the places are "label;lblOpen;;7" and "->label ToolTipText;lblOpen;;8", each after a
        // tab. The texts are "7;Open" and "8;Open a file", and m_n ends at 9.
        const QString suite = nom + QLatin1Char(';') + index + QLatin1Char(';');
        if (!legende.isEmpty())
            place(QStringLiteral("\t") + genre + QLatin1Char(';') + suite + QString::number(m_n));
        // The tool tip's number is worked out ahead, as no text has been added yet: the caption
        // takes m_n when there is one, which leaves m_n + 1 for the tip.
        if (!bulle.isEmpty())
            place(QStringLiteral("\t->") + genre + QStringLiteral(" ToolTipText;") + nom + QLatin1Char(';') + index +
                  separateurBulle + QString::number(legende.isEmpty() ? m_n : m_n + 1));
        // The same order and the same tests as for the place lines above; a change to one pair
        // without the other would shift the numbers.
        if (!legende.isEmpty())
            texte(legende);
        if (!bulle.isEmpty())
            texte(bulle);
    }

    void image(const QWidget* controle)
    {
        // A picture without a tool tip has nothing to list and uses up no number.
        if (controle->toolTip().isEmpty())
            return;
        place(QStringLiteral("\tPictureBox ToolTipText;") + controle->objectName() + QLatin1Char(';') + index(controle) +
              QStringLiteral(";; ") + QString::number(m_n));
        texte(controle->toolTip());
    }

    void onglets(const QTabBar* barre, const QString& nom)
    {
        // The tab's position, counted from 0, stands where other controls have their array index.
        for (int position = 0; position < barre->count(); ++position)
            legendeEtBulle(QStringLiteral("TabStrip"), nom, QString::number(position), barre->tabText(position),
                           barre->tabToolTip(position), QStringLiteral("; "));
    }

    // The controls of a window in their order, depth first.
    void controles(QWidget* parent)
    {
        for (QObject* objet : parent->children()) {
            auto* controle = qobject_cast<QWidget*>(objet);
            // A child that is a window of its own is left out here; it is listed only if the
            // caller passes it.
            if (!controle || controle->isWindow())
                continue;
            // A tab widget is a tab strip over its pages.
            if (auto* classeur = qobject_cast<QTabWidget*>(controle)) {
                // All the tabs are listed first, then the controls of page 0, page 1 and so on.
                // This has to come before the "qt_" test: Qt gives the tab bar and the page stack
                // inside a tab widget such names, so walking the children would miss the pages.
                onglets(classeur->tabBar(), classeur->objectName());
                for (int i = 0; i < classeur->count(); ++i)
                    controles(classeur->widget(i));
                continue;
            }
            if (controle->objectName().startsWith(QLatin1String("qt_")))
                continue; // the inner parts of Qt's own widgets
            if (auto* label = qobject_cast<QLabel*>(controle)) {
                // A label counts as a picture only when it has no text; an empty label without a
                // picture goes on to legendeEtBulle, which still lists its tool tip.
                if (label->text().isEmpty() && !label->pixmap().isNull())
                    image(label);
                else
                    legendeEtBulle(QStringLiteral("label"), label->objectName(), index(label), label->text(),
                                   label->toolTip(), QStringLiteral(";"));
            } else if (auto* cadre = qobject_cast<QGroupBox*>(controle)) {
                legendeEtBulle(QStringLiteral("frame"), cadre->objectName(), index(cadre), cadre->title(), cadre->toolTip(),
                               QStringLiteral("; "));
            } else if (auto* bouton = qobject_cast<QPushButton*>(controle)) {
                legendeEtBulle(QStringLiteral("CommandButton"), bouton->objectName(), index(bouton), bouton->text(),
                               bouton->toolTip(), QStringLiteral("; "));
            } else if (qobject_cast<QToolButton*>(controle)) {
                image(controle);
            } else if (auto* barre = qobject_cast<QTabBar*>(controle)) {
                onglets(barre, barre->objectName());
            }
            // Lists, text boxes and other composite controls hold no captions of their own.
            if (qobject_cast<QAbstractScrollArea*>(controle) || qobject_cast<QComboBox*>(controle) ||
                qobject_cast<QAbstractSpinBox*>(controle) || qobject_cast<QAbstractButton*>(controle) ||
                qobject_cast<QTabBar*>(controle))
                continue;
            // Group boxes, plain containers and labels are walked into, so nested controls follow
            // their parent's line.
            controles(controle);
        }
    }

    int m_n = 1;
};

void ecrire(const QString& chemin, const QString& contenu)
{
    QFile fichier(chemin);
    // Truncating drops the former file, so a shorter list leaves no old lines at its end. The
    // contents are written as UTF-8.
    if (fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fichier.write((contenu + kFinLigne).toUtf8());
}

} // namespace

QString SiteWeb()
{
    return Settings::GetSetting(QStringLiteral("Produit"), QStringLiteral("SiteWeb"));
}

QString Email()
{
    return Settings::GetSetting(QStringLiteral("Produit"), QStringLiteral("Email"));
}

void biblio_Click()
{
    QString depart;
    // A setting that cannot be read counts as no stored folder, and the dialog still opens.
    try {
        depart = Settings::GetRegistre(QStringLiteral("repbiblio"));
    } catch (const Erreur&) {
    }
    // The normalised form serves only for the test; the dialog receives the path as it was stored.
    if (depart.isEmpty() || !QFileInfo(Chemin::Normaliser(depart)).isDir())
        depart.clear();
    QString choisi = frmRepertoire::Ouvrir(depart);
    if (choisi.isEmpty())
        return; // cancelled: the stored folder stays
    // "D:/Images" becomes "D:/Images/", while a path that already ends with a separator is kept as
    // it is. The return above ensures there is a last character to look at.
    if (!Chemin::EstSeparateur(choisi.back()))
        choisi += QLatin1Char('/');
    try {
        Settings::SaveRegistre(QStringLiteral("repbiblio"), choisi);
    } catch (const Erreur&) {
    }
}

FichiersLibelles Libelles(const QList<QWidget*>& fenetres)
{
    // One walker for all the windows keeps the numbering continuous; null entries are skipped and
    // take no number.
    Releve releve;
    for (QWidget* fenetre : fenetres)
        if (fenetre)
            releve.fenetre(fenetre);
    return releve.fichiers;
}

void indexnom_Click(const QList<QWidget*>& fenetres)
{
    const FichiersLibelles fichiers = Libelles(fenetres);
    const QString dossier = Chemin::Joindre(ProgramFolder::UserDataPath(), QStringLiteral("lang"));
    // The folder must exist before the files are opened, since QFile does not create missing
    // folders.
    QDir().mkpath(dossier);
    ecrire(Chemin::Joindre(dossier, QStringLiteral("ov_equi.txt")), fichiers.places);
    ecrire(Chemin::Joindre(dossier, QStringLiteral("ov.txt")), fichiers.textes);
}

void indexnom_Click(QWidget& principale)
{
    ChargerFormulaires();
    // The program's windows as they were loaded; menus and other pop-ups are no windows here.
    QList<QWidget*> fenetres{&principale};
    // Read after the loading, so that the windows just brought in are part of the list.
    fenetres << RegistreFenetres::Fenetres();
    indexnom_Click(fenetres);
}

} // namespace CommandesAide
