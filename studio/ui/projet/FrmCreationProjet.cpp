/*
 * Shows a small fixed-size window that collects a name, a parent folder and a page type, then has
 * CreationProjet make the project. The constructor builds the controls and loads the type list,
 * which decides whether the create button is usable. Ouvrir runs the window modally and returns
 * m_resultat, the one channel for the outcome: creer fills it on success, and reject empties it.
 * The folder button's hover picture is driven by an event filter.
 */
#include "studio/ui/projet/FrmCreationProjet.h"

#include "cells/ui/frmRepertoire.h"
#include "platform/base/Twips.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "platform/ui/Sablier.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/project/ListeTypesPage.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <optional>

using Twips::EnPixels;

namespace {
// The constant exists for its initialiser, which registers a factory under the window's name
// during static initialisation. The lambda delays building the dialog until it is asked for, since
// a widget cannot be created before QApplication.
[[maybe_unused]] const bool FrmCreationProjetDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("FrmCreationProjet"), [] { return new FrmCreationProjet; });

// Must match the text of the first entry in the page-type list: chargerTypes compares the two. It
// is also the type creer uses when no row is selected.
const QString Standard = QStringLiteral("Standard");

QLabel* etiquette(const char* nom, const QString& texte, QWidget* parent, const QRect& zone)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QLatin1String(nom));
    label->setGeometry(zone);
    return label;
}

} // namespace

FrmCreationProjet::FrmCreationProjet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("FrmCreationProjet"), this);
    setWindowTitle(Titre);
    setFixedSize(EnPixels(4545), EnPixels(3195));
    setMouseTracking(true);
    construire();
    chargerTypes();
}

FrmCreationProjet::~FrmCreationProjet() = default;

void FrmCreationProjet::construire()
{
    // The boxes start a little right of their drawn place, so that the captions fit before them.
    constexpr int gaucheBoites = 105;
    etiquette("Labelnomprojet", QStringLiteral("Nom du projet :"), this, {8, 8, gaucheBoites - 10, 19});
    NomProjet = new QLineEdit(this);
    NomProjet->setObjectName(QStringLiteral("NomProjet"));
    // The width is the intended right edge, 1320 + 3135 = 4455 twips, less the shifted left side,
    // so moving the box right shortens it and leaves its right edge in place.
    NomProjet->setGeometry(gaucheBoites, 8, EnPixels(1320 + 3135) - gaucheBoites, 21);
    etiquette("Labelchemin", QStringLiteral("Chemin :"), this, {8, 32, gaucheBoites - 10, 19});
    CheminCreation = new QLineEdit(this);
    CheminCreation->setObjectName(QStringLiteral("CheminCreation"));
    // The path is not typed: it comes from the folder picker in choisirDossier.
    CheminCreation->setReadOnly(true);
    CheminCreation->setGeometry(gaucheBoites, 32, EnPixels(1320 + 2295) - gaucheBoites, 21);

    m_normal = QPixmap(ProgramFolder::Fichier(QStringLiteral("\\assistant\\dossier.png")));
    m_survol = QPixmap(ProgramFolder::Fichier(QStringLiteral("\\assistant\\dossier_survol.png")));
    PictureToolBar0 = new QPushButton(this);
    PictureToolBar0->setObjectName(QStringLiteral("PictureToolBar0"));
    PictureToolBar0->setFlat(true);
    PictureToolBar0->setAutoDefault(false);
    PictureToolBar0->setCursor(Qt::PointingHandCursor);
    PictureToolBar0->setToolTip(QStringLiteral("Choisir le répertoire"));
    PictureToolBar0->setGeometry(EnPixels(3840, 480, 555, 555));
    PictureToolBar0->setIconSize(PictureToolBar0->size());
    PictureToolBar0->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    // Sends the button's Enter and Leave events to eventFilter, which swaps the pictures.
    PictureToolBar0->installEventFilter(this);
    // Sets the initial icon; it needs both pixmaps loaded and the button created, so it stays
    // after them.
    survoler(false);

    etiquette("Labeltypespages", QStringLiteral("Type de pages à créer :"), this, EnPixels(120, 840, 3000, 285));
    ListType = new QListWidget(this);
    ListType->setObjectName(QStringLiteral("ListType"));
    ListType->setSelectionMode(QAbstractItemView::SingleSelection);
    ListType->setGeometry(EnPixels(120, 1200, 4335, 1425));

    CommandCreer = OutilsFenetre::BoutonDialogue("CommandCreer", "ok.png", QStyle::SP_DialogOkButton,
                                                 QStringLiteral("Créer le projet"), this);
    CommandCreer->setGeometry(EnPixels(3000, 2700, 450, 450));
    cmdAnnuler = OutilsFenetre::BoutonDialogue("cmdAnnuler", "annuler.png", QStyle::SP_DialogCancelButton,
                                               QStringLiteral("Annuler"), this);
    cmdAnnuler->setGeometry(EnPixels(4020, 2700, 450, 450));
    // Derived from the buttons' size, so it has to follow the setGeometry calls.
    for (QToolButton* bouton : {CommandCreer, cmdAnnuler})
        bouton->setIconSize(bouton->size() - QSize(4, 4));

    connect(PictureToolBar0, &QPushButton::clicked, this, &FrmCreationProjet::choisirDossier);
    connect(CommandCreer, &QToolButton::clicked, this, &FrmCreationProjet::creer);
    connect(cmdAnnuler, &QToolButton::clicked, this, &FrmCreationProjet::reject);
}

// Fills the list and checks it. An absent list, or one whose first entry is not Standard, shows a
// message and disables creation; an empty list returns early and leaves the button as it was.
void FrmCreationProjet::chargerTypes()
{
    ListType->clear();
    const std::optional<QStringList> types = ListeTypesPage::Lire();
    if (!types) {
        MsgBox(MessageListeManquante, vbExclamation);
        CommandCreer->setEnabled(false);
        return;
    }
    ListType->addItems(*types);
    if (ListType->count() == 0)
        return;
    // The first row is preselected, so a user who touches nothing gets Standard at position 0.
    ListType->setCurrentRow(0);
    if (ListType->item(0)->text() == Standard) {
        CommandCreer->setEnabled(true);
    } else {
        MsgBox(MessageListeAlteree, vbExclamation);
        ListType->clear();
        CommandCreer->setEnabled(false);
    }
}

QString FrmCreationProjet::Ouvrir()
{
    // Clears the answer of an earlier run, as the same window can be opened again.
    m_resultat.clear();
    survoler(false);
    // Subtracting the window's own centre from the screen's gives the top-left corner that centres
    // it.
    if (const QScreen* ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
    // The dialog code is ignored; m_resultat alone tells success from cancel.
    exec();
    return m_resultat;
}

void FrmCreationProjet::choisirDossier()
{
    CheminCreation->setText(frmRepertoire::Ouvrir(QString()));
}

void FrmCreationProjet::creer()
{
    const Sablier sablier;
    QString nom = NomProjet->text();
    const QListWidgetItem* choisi = ListType->currentItem();
    // The current item can be unselected, so both are checked. Selecting the first row gives
    // position 0 and its text; no selection gives -1 with Standard as the type.
    const int position = choisi && choisi->isSelected() ? ListType->row(choisi) : -1;
    const QString type = position >= 0 ? choisi->text() : Standard;
    CreationProjet creation;
    const bool cree = creation.CreerProjetRapide(nom, CheminCreation->text(), type, position);
    // Shows the name as the creation left it in nom, even when it failed. A box that was empty
    // stays empty.
    if (!NomProjet->text().isEmpty())
        NomProjet->setText(nom);
    // On failure the window stays open with its entries, so the user can correct them and try
    // again.
    if (!cree)
        return;
    m_resultat = creation.CheminResultat();
    MsgBox(MessageTermine, vbInformation, QStringLiteral("Fin du processus"));
    hide();
    done(QDialog::Accepted);
}

// Reached from the cancel button and from Escape, so both ways out return an empty path.
void FrmCreationProjet::reject()
{
    m_resultat.clear();
    QDialog::reject();
}

bool FrmCreationProjet::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == PictureToolBar0) {
        if (evenement->type() == QEvent::Enter)
            survoler(true);
        else if (evenement->type() == QEvent::Leave)
            survoler(false);
    }
    // The hover events are observed, not consumed: the button still receives them.
    return QDialog::eventFilter(objet, evenement);
}

void FrmCreationProjet::survoler(bool survole)
{
    m_survole = survole;
    const QPixmap& dessin = survole ? m_survol : m_normal;
    // A pixmap whose file could not be loaded is null; the style's folder icon then stands in for
    // it.
    PictureToolBar0->setIcon(dessin.isNull() ? style()->standardIcon(QStyle::SP_DirOpenIcon) : QIcon(dessin));
    PictureToolBar0->setEnabled(true);
}
