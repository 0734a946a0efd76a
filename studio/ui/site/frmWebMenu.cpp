/*
 * Manages the categories offered in a site's menu, one checkable row per non-system category in
 * position order. Ouvrir calls Preparer, which loads the rows through the menu's connection, and
 * then runs the modal loop. Ajouter appends its new row, while Modifier and Supprimer reload the
 * list after a successful change; Deplacer touches only the rows, and Valider turns their order
 * and ticks into records. Preparer must come before the button handlers, which need m_menu. While
 * m_remplissage is set, a change of current row leaves the buttons alone.
 */
#include "studio/ui/site/frmWebMenu.h"

#include "platform/base/Twips.h"
#include "studio/pages/GenerateurBoutonsCategories.h"
#include "platform/db/Connexion.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/RegistreFenetres.h"
#include "platform/ui/Sablier.h"
#include "platform/db/Recordset.h"
#include "studio/pages/WebCategorie.h"
#include "studio/pages/WebMenu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Twips::EnPixels;

// Registers the window's factory during static initialisation; the variable is never read, hence
// maybe_unused.
[[maybe_unused]] const bool frmWebMenuDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmWebMenu"), [] { return new frmWebMenu; });
constexpr int RoleCleCategorie = Qt::UserRole; // "ca" followed by the category number

} // namespace

frmWebMenu::frmWebMenu(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmWebMenu"), this);
    setWindowTitle(QStringLiteral("Gestion des rubriques"));

    ListeType = new QListWidget(this);
    ListeType->setObjectName(QStringLiteral("ListeType"));
    ListeType->setFixedWidth(EnPixels(3825));
    // Lets eventFilter see the list's key presses before the list handles them.
    ListeType->installEventFilter(this);

    CmdAjouter = new QPushButton(QStringLiteral("Ajouter"), this);
    CmdAjouter->setObjectName(QStringLiteral("CmdAjouter"));
    CmdModifier = new QPushButton(QStringLiteral("Modifier"), this);
    CmdModifier->setObjectName(QStringLiteral("CmdModifier"));
    CmdSupprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    CmdSupprimer->setObjectName(QStringLiteral("CmdSupprimer"));
    CmdUp = new QToolButton(this);
    CmdUp->setObjectName(QStringLiteral("CmdUp"));
    CmdUp->setArrowType(Qt::UpArrow);
    CmdDown = new QToolButton(this);
    CmdDown->setObjectName(QStringLiteral("CmdDown"));
    CmdDown->setArrowType(Qt::DownArrow);
    Labeltextecocher = new QLabel(QStringLiteral("Cochez les rubriques visibles sur le site"), this);
    Labeltextecocher->setObjectName(QStringLiteral("Labeltextecocher"));
    Labeltextecocher->setAlignment(Qt::AlignCenter);
    Labeltextecocher->setWordWrap(true);
    CmdValider = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QString(), this);
    CmdValider->setObjectName(QStringLiteral("CmdValider"));
    CmdValider->setFlat(true);
    CmdValider->setToolTip(QStringLiteral("Valider"));

    auto* fleches = new QHBoxLayout;
    fleches->addWidget(CmdUp);
    fleches->addWidget(CmdDown);
    auto* droite = new QVBoxLayout;
    droite->addWidget(CmdAjouter);
    droite->addWidget(CmdModifier);
    droite->addWidget(CmdSupprimer);
    droite->addLayout(fleches);
    droite->addWidget(Labeltextecocher);
    droite->addStretch();
    droite->addWidget(CmdValider, 0, Qt::AlignRight);
    auto* principal = new QHBoxLayout(this);
    principal->addWidget(ListeType);
    principal->addLayout(droite);
    // Not resizable: its designed size, or more when its buttons and captions need it.
    setFixedSize(QSize(EnPixels(5250), EnPixels(4515)).expandedTo(principal->totalMinimumSize()));

    CmdModifier->setEnabled(false);
    CmdSupprimer->setEnabled(false);

    connect(CmdAjouter, &QPushButton::clicked, this, &frmWebMenu::Ajouter);
    connect(CmdModifier, &QPushButton::clicked, this, &frmWebMenu::Modifier);
    connect(CmdSupprimer, &QPushButton::clicked, this, &frmWebMenu::Supprimer);
    // The argument is the offset added to the row index: -1 towards the top, 1 towards the bottom.
    connect(CmdUp, &QToolButton::clicked, this, [this] { Deplacer(-1); });
    connect(CmdDown, &QToolButton::clicked, this, [this] { Deplacer(1); });
    connect(CmdValider, &QPushButton::clicked, this, &frmWebMenu::Valider);
    connect(ListeType, &QListWidget::itemDoubleClicked, this, [this] { Modifier(); });
    // Any change of row (mouse or keyboard) sets the buttons, so "Supprimer" is never offered
    // on the home category.
    connect(ListeType, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* ligne) {
        // Rebuilding or moving rows changes the current row several times; those intermediate
        // changes must not reach the buttons.
        if (!m_remplissage)
            majBoutons(ligne);
    });
}

bool frmWebMenu::Ouvrir(WebMenu& menu)
{
    Preparer(menu);
    exec();
    return m_resultat;
}

void frmWebMenu::Preparer(WebMenu& menu)
{
    m_menu = &menu;
    // Cleared at each preparation, so that an earlier confirmation is not reported again.
    m_resultat = false;
    Sablier attente;
    ChargerListe(1);
}

// Null until Preparer has supplied a menu.
Connexion* frmWebMenu::connexion() const
{
    return m_menu ? m_menu->ConnectionMenu : nullptr;
}

// Escape and a close request both arrive here in QDialog. The empty body keeps the window open,
// which leaves the accept() in Valider as the way out.
void frmWebMenu::reject()
{
}

// Builds a row that belongs to no list yet; the caller's addItem takes ownership. The category
// number travels as a text key, for instance 12 as "ca12", which numeroLigne reads back.
QListWidgetItem* frmWebMenu::nouvelleLigne(int32_t numero, const QString& libelle, bool coche, bool image)
{
    auto* ligne = new QListWidgetItem(libelle);
    ligne->setData(RoleCleCategorie, QString(QStringLiteral("ca") + QString::number(numero)));
    ligne->setFlags(ligne->flags() | Qt::ItemIsUserCheckable);
    ligne->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
    if (image)
        ligne->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    return ligne;
}

// Skips the two-letter prefix, so "ca12" gives 12. A key without a valid number gives 0.
int32_t frmWebMenu::numeroLigne(const QListWidgetItem* ligne)
{
    return ligne->data(RoleCleCategorie).toString().mid(2).toInt();
}

void frmWebMenu::ChargerListe(int n)
{
    m_remplissage = true;
    ListeType->clear();
    Recordset rs;
    // Sorting by position makes the row order the menu order, the same order Valider numbers again
    // from 1.
    rs.Open(QStringLiteral("Select * from Categorie where SystemCategorie=0 order by PositionCategorie"), connexion());
    for (; !rs.Eof(); rs.MoveNext()) {
        // A row gets an icon only when this field holds text; null and empty both count as no
        // button.
        const QVariant bouton = rs.Field("AutreBoutonCategorie");
        ListeType->addItem(nouvelleLigne(rs.Entier("NumCategorie", 0), rs.Texte("Libellecategorie"),
                                         rs.OuiNon("MenuSiteCategorie", false),
                                         !bouton.isNull() && !bouton.toString().isEmpty()));
    }
    // n counts from 1 and rows from 0: n = 3 selects row 2. An n outside the list selects nothing,
    // which also covers an empty table.
    if (n >= 1 && n <= ListeType->count())
        ListeType->setCurrentRow(n - 1);
    m_remplissage = false;
    // The selection above was muted, so majBoutons has not run and the states are set by hand.
    // Delete stays disabled until a later row change goes through majBoutons.
    CmdModifier->setEnabled(true);
    CmdSupprimer->setEnabled(false);
}

void frmWebMenu::majBoutons(QListWidgetItem* ligne)
{
    // With no row or a blank label the buttons keep their present state.
    if (!ligne || ligne->text().isEmpty())
        return;
    // The home category is recognised by its label, here and in Supprimer, not by its number.
    const bool accueil = ligne->text() == WebCategorie::LibelleAccueil;
    CmdModifier->setEnabled(true);
    CmdSupprimer->setEnabled(!accueil);
}

bool frmWebMenu::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == ListeType && evenement->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Delete) {
        // The key takes the button's road, refusals included.
        if (CmdSupprimer->isEnabled())
            Supprimer();
        // The key is consumed even when the button is disabled, so the list never handles Delete
        // itself.
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

void frmWebMenu::Ajouter()
{
    WebCategorie categorie;
    const int32_t numero = categorie.Initialiser(connexion(), true);
    if (numero <= 0) {
        // Only the new row goes: by number, never by a label another category could bear.
        categorie.AnnulerCreation();
    } else {
        // An empty text means success. On refusal the new record is withdrawn before the message
        // appears, and the list has not been touched yet.
        const QString refus = categorie.Enregistrer();
        if (!refus.isEmpty()) {
            categorie.AnnulerCreation();
            MsgBox(refus, vbCritical, TitreErreur);
            return;
        }
        // Appended without a reload, so the ticks and order not yet confirmed on the other rows
        // survive an addition.
        ListeType->addItem(nouvelleLigne(categorie.NumCategorie, categorie.Libellecategorie,
                                         categorie.MenuSiteCategorie, !categorie.AutreBoutonCategorie.isEmpty()));
        ListeType->setCurrentRow(ListeType->count() - 1);
    }
    CmdModifier->setEnabled(true);
    CmdSupprimer->setEnabled(true);
    // Runs after both buttons were enabled, to disable Delete again when the current row is the
    // home category.
    majBoutons(ListeType->currentItem());
    ListeType->setFocus();
}

void frmWebMenu::Modifier()
{
    QListWidgetItem* ligne = ListeType->currentItem();
    if (!ligne) {
        MsgBox(MessageModifierSansSelection, vbInformation, TitreAttention);
        return;
    }
    // Converted to the 1-based rank ChargerListe expects: row 2 becomes 3, and the reload selects
    // row 2 again.
    const int rang = ListeType->row(ligne) + 1;
    WebCategorie categorie;
    categorie.Ouvrir(numeroLigne(ligne), connexion(), true);
    const QString refus = categorie.Enregistrer();
    // A refusal ends here without a reload, so the list keeps its rows and selection.
    if (!refus.isEmpty()) {
        MsgBox(refus, vbCritical, TitreErreur);
        return;
    }
    ChargerListe(rang);
}

void frmWebMenu::Supprimer()
{
    QListWidgetItem* ligne = ListeType->currentItem();
    if (!ligne) {
        MsgBox(MessageSupprimerSansSelection, vbInformation, TitreAttention);
        ChargerListe(1);
        return;
    }
    // Second guard besides the disabled button, so the home category is refused whatever the
    // button's state.
    if (ligne->text() == WebCategorie::LibelleAccueil) {
        MsgBox(WebCategorie::MessageAccueilIndelebile, vbInformation, TitreAttention);
        return;
    }
    if (MsgBox(QuestionSuppression, vbExclamation | vbYesNo, TitreSuppression) != vbYes)
        return;
    WebCategorie categorie;
    categorie.Ouvrir(numeroLigne(ligne), connexion(), false);
    const QString refus = categorie.Supprimer();
    if (!refus.isEmpty()) {
        MsgBox(refus, vbInformation, TitreAttention);
        return;
    }
    // Has no WHERE clause: every page is flagged as modified, and only once the deletion has
    // succeeded.
    connexion()->Execute(QStringLiteral("Update Page set Modifpage = true"));
    ChargerListe(1);
}

void frmWebMenu::Deplacer(int sens)
{
    QListWidgetItem* ligne = ListeType->currentItem();
    if (!ligne) {
        MsgBox(sens < 0 ? MessageMonterSansSelection : MessageDescendreSansSelection, vbInformation, TitreAttention);
        return;
    }
    const int rang = ListeType->row(ligne);
    const int cible = rang + sens;
    // Stops at both ends: from row 0 upwards the target is -1, and from the last row downwards it
    // equals count().
    if (cible < 0 || cible >= ListeType->count())
        return;
    // The row moves whole: label, key, tick and icon stay together.
    m_remplissage = true;
    // takeItem hands the row over without deleting it and insertItem gives it back to the list.
    // The target needs no correction after the removal: taking row 2 and inserting at 3 puts it
    // just behind the former row 3.
    ListeType->takeItem(rang);
    ListeType->insertItem(cible, ligne);
    ListeType->setCurrentItem(ligne);
    m_remplissage = false;
    ListeType->setFocus();
}

// Writes the order and ticks, regenerates the buttons, then completes the rights of the
// administrator groups. The inner block ends before accept(), so the wait object is destroyed by
// then.
void frmWebMenu::Valider()
{
    {
        Sablier attente;
        for (int i = 0; i < ListeType->count(); ++i) {
            const QListWidgetItem* ligne = ListeType->item(i);
            // Positions start at 1, so the top row is stored as 1. The menu is given the label,
            // not the number kept in the row.
            m_menu->Enregistrer(ligne->text(), i + 1, ligne->checkState() == Qt::Checked);
        }
        // Without a current generator this step is skipped and the rest of the confirmation goes
        // on.
        if (GenerateurBoutonsCategories* generateur = GenerateurBoutonsCategories::Courant())
            generateur->Generer(connexion());
        hide();
        // Handles the pending events so that the window can disappear before the rights loop,
        // which runs one query per group and category.
        QApplication::processEvents();

        // Administrators see every category, system ones included.
        QList<int32_t> groupes;
        {
            Recordset rs;
            rs.Open(QStringLiteral("Select * from Groupe where AdminGroupe=True"), connexion());
            for (; !rs.Eof(); rs.MoveNext())
                groupes.append(rs.Entier("NumGroupe", 0));
        }
        QList<int32_t> categories;
        {
            Recordset rs;
            rs.Open(QStringLiteral("Select NumCategorie from Categorie"), connexion());
            for (; !rs.Eof(); rs.MoveNext())
                categories.append(rs.Entier("NumCategorie", 0));
        }
        // Visits every pair and inserts only the missing ones: 2 groups and 5 categories make 10
        // lookups, and a second confirmation with nothing new inserts nothing.
        for (int32_t groupe : groupes) {
            for (int32_t categorie : categories) {
                Recordset droit;
                droit.Open(QStringLiteral("select * from GroupeCateg where NumCateg = ? and NumGroupe = ?"),
                           connexion(), Recordset::LectureSeule, {categorie, groupe});
                const bool present = !droit.Eof();
                // The lookup is closed before the insert into the same table.
                droit.Close();
                if (!present)
                    connexion()->Execute(QStringLiteral("INSERT INTO GroupeCateg (numCateg, numGroupe) VALUES (?, ?)"),
                                         {categorie, groupe});
            }
        }
        // Set after the last write, so Ouvrir returns true only when the whole sequence was
        // completed.
        m_resultat = true;
    }
    accept();
}
