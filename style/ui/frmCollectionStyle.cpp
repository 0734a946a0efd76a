/*
 * Shows the styles of a collection as a list and runs the commands on the selected entry. Remplir
 * must come first, since it stores the collection that the other steps use without owning it.
 * Commands act on the collection and then call RemplirListe, which rebuilds the rows and selects
 * the one whose number is in the collection's numstyle. That field is also the window's result:
 * Valider puts the chosen number there and Annuler puts -1.
 */
#include "style/ui/frmCollectionStyle.h"

#include "style/CollectionStyle.h"
#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "style/ui/frmStyle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton* commande(const QString& texte, const char* nom, QWidget* parent)
{
    auto* bouton = new QPushButton(texte, parent);
    bouton->setObjectName(QString::fromLatin1(nom));
    // Qt makes push buttons in a dialog auto-default, so Enter could set one off; this turns that
    // off.
    bouton->setAutoDefault(false);
    return bouton;
}

} // namespace

// The window flags ask for a title bar without the usual close button, which leaves the two
// picture buttons and Escape as the ways out.
frmCollectionStyle::frmCollectionStyle(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    construire();
}

void frmCollectionStyle::construire()
{
    setObjectName(QStringLiteral("frmCollectionStyle"));

    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("ListStyles"));
    m_liste->setMinimumSize(185, 199);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);

    m_nouveau = commande(QStringLiteral("&Ajouter"), "CommandNouveau", this);
    m_modifier = commande(QStringLiteral("&Modifier"), "CommandModifier", this);
    m_copier = commande(QStringLiteral("&Copier"), "CommandDuppliquer", this);
    m_supprimer = commande(QStringLiteral("&Supprimer"), "CommandSupprimer", this);
    m_valider = OutilsFenetre::BoutonImage("CommandValider", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);
    m_annuler = OutilsFenetre::BoutonImage("CommandAnnuler", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), this);
    // Needs the three buttons created above. They stay off until an entry is selected.
    activerCommandes(false);

    auto* validation = new QHBoxLayout;
    validation->addWidget(m_valider);
    validation->addStretch();
    validation->addWidget(m_annuler);

    auto* commandes = new QVBoxLayout;
    commandes->addWidget(m_nouveau);
    commandes->addWidget(m_modifier);
    commandes->addWidget(m_copier);
    commandes->addWidget(m_supprimer);
    commandes->addStretch();
    commandes->addLayout(validation);

    auto* page = new QHBoxLayout(this);
    page->addWidget(m_liste, 1);
    page->addLayout(commandes);
    // The dialog keeps the size its layout asks for and cannot be resized by the user.
    page->setSizeConstraint(QLayout::SetFixedSize);

    // Choosing an entry, with the mouse or the keys, allows the commands on it.
    connect(m_liste, &QListWidget::itemSelectionChanged, this, [this] {
        // An emptied selection is ignored here, so this handler never turns the commands off;
        // RemplirListe does that.
        if (positionChoisie() > 0)
            activerCommandes(true);
    });
    // The first click of the pair has already selected the row, so Valider picks the entry under
    // the mouse.
    connect(m_liste, &QListWidget::itemDoubleClicked, this, [this] { OutilsFenetre::Executer([this] { Valider(); }); });
    connect(m_nouveau, &QPushButton::clicked, this, [this] { OutilsFenetre::Executer([this] { Ajouter(); }); });
    connect(m_modifier, &QPushButton::clicked, this, [this] { OutilsFenetre::Executer([this] { Modifier(); }); });
    connect(m_copier, &QPushButton::clicked, this, [this] { OutilsFenetre::Executer([this] { Copier(); }); });
    connect(m_supprimer, &QPushButton::clicked, this, [this] { OutilsFenetre::Executer([this] { Supprimer(); }); });
    connect(m_valider, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { Valider(); }); });
    connect(m_annuler, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { Annuler(); }); });
}

void frmCollectionStyle::Ouvrir(CollectionStyle& collection)
{
    Remplir(collection);
    // Blocks until the window hides. The dialog's return code is dropped, and the caller reads the
    // outcome in the collection's numstyle.
    exec();
}

void frmCollectionStyle::Remplir(CollectionStyle& collection)
{
    m_collection = &collection;
    RemplirListe();
    setWindowTitle(collection.IsLink ? QStringLiteral("Styles de liens") : QStringLiteral("Styles de texte"));
}

// Rows follow the order of the collection, which lets a row number stand for a position in it.
// Whoever wants a given entry selected afterwards sets numstyle before calling this.
void frmCollectionStyle::RemplirListe()
{
    m_liste->clear();
    for (const CollectionStyle::Style& style : *m_collection)
        m_liste->addItem(style->StyleLabel);
    const int position = m_collection->Position(m_collection->numstyle);
    // Positions count from 1 and rows from 0: position 3 selects row 2. A position of 0 leaves the
    // list without a selection.
    if (position > 0)
        m_liste->setCurrentRow(position - 1);
    // Comes last because the selection handler can only switch the commands on; after a rebuild
    // with nothing selected they must go off.
    activerCommandes(position > 0);
}

void frmCollectionStyle::Ajouter()
{
    if (!m_collection->AjouterStyle())
        return; // cancelled in the editor: no new row
    RemplirListe();
    // Overrides the row RemplirListe chose from numstyle and selects the last one.
    m_liste->setCurrentRow(m_liste->count() - 1);
}

void frmCollectionStyle::Modifier()
{
    const int position = positionChoisie();
    if (position == 0)
        return;
    const CollectionStyle::Style style = m_collection->Item(position);
    style->AfficheFenetre(true);
    // Makes RemplirListe select the edited entry again, since the rebuild loses the selection.
    m_collection->numstyle = style->numstyle;
    RemplirListe();
}

void frmCollectionStyle::Copier()
{
    const int position = positionChoisie();
    if (position == 0)
        return;
    m_collection->CopierStyle(position);
    // The selection after a copy depends on the number CopierStyle leaves in numstyle, as nothing
    // here sets it.
    RemplirListe();
}

void frmCollectionStyle::Supprimer()
{
    const int position = positionChoisie();
    if (position == 0)
        return;
    // A refusal leaves the list as it was, with the same entry still selected.
    if (!m_collection->SupprimerStyle(position)) {
        MsgBox(QStringLiteral("Ce style est utilisé par une page ou une ligne, il ne peut pas être supprimé."),
               vbExclamation, QStringLiteral("Suppression impossible"));
        return;
    }
    RemplirListe();
}

void frmCollectionStyle::Valider()
{
    const int position = positionChoisie();
    // Confirming with no entry selected gives the same -1 as a cancel, though the dialog closes as
    // accepted.
    m_collection->numstyle = position > 0 ? m_collection->Item(position)->numstyle : int16_t(-1);
    accept();
}

void frmCollectionStyle::Annuler()
{
    // The window can be cancelled before Remplir has given it a collection.
    if (m_collection)
        m_collection->numstyle = -1;
    // The base class is named on purpose: this class's own reject calls Annuler, and a plain call
    // would loop without end.
    QDialog::reject();
}

void frmCollectionStyle::reject()
{
    Annuler();
}

int frmCollectionStyle::positionChoisie() const
{
    // Asks for the selection and not the current row, because a list can have a current row that
    // is not selected.
    const QList<QListWidgetItem*> choisis = m_liste->selectedItems();
    return choisis.isEmpty() ? 0 : m_liste->row(choisis.first()) + 1;
}

void frmCollectionStyle::activerCommandes(bool actif)
{
    // These three need an entry to work on; adding, confirming and cancelling do not, so they stay
    // enabled.
    m_modifier->setEnabled(actif);
    m_copier->setEnabled(actif);
    m_supprimer->setEnabled(actif);
}
