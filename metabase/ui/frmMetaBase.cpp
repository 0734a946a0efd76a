/*
 * Runs the configuration dialog where tables are arranged by grouping and criteria become the
 * fields of a table. The selected grouping decides which tables are listed, and the selected table
 * decides which used fields and possible criteria are. Handlers write through the connection and
 * then reload the lists, whose items carry their database number as data. Reloads block signals,
 * so code that changes a selection calls the matching handler itself or sets the buttons. Ouvrir
 * must run first: it supplies the connections and a session, validated or cancelled according to
 * how the dialog closes.
 */
#include "metabase/ui/frmMetaBase.h"

#include "metabase/ui/frmDetailChamp.h"

#include "cells/OccupationStudio.h"
#include "metabase/ListesConcepteur.h"
#include "metabase/MiseAJourBase.h"
#include "metabase/SchemaConcepteur.h"
#include "metabase/SessionConcepteur.h"
#include "metabase/SuppressionsConcepteur.h"
#include "metabase/ui/frmCritere.h"
#include "metabase/ui/frmType.h"
#include "platform/files/Chemin.h"
#include "platform/files/Settings.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/Sablier.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <memory>

namespace {

const QString ConfirmerSuppression = QStringLiteral("Êtes-vous sûr de vouloir supprimer cet objet ?");
const QString MessageSansGroupement = QStringLiteral(
    "Une table se range dans un groupement : créez d'abord un groupement avec le bouton «\u00a0Ajouter\u00a0» du cadre "
    "«\u00a0Groupement\u00a0».");
const QString MessageChoisirGroupement =
    QStringLiteral("Choisissez d'abord, dans le cadre «\u00a0Groupement\u00a0», le groupement de la nouvelle table.");

bool confirmer(const QString& question)
{
    return MsgBox(question, vbYesNo | vbQuestion) == vbYes;
}

// Signals are blocked so that clearing the list does not run the selection handler on half-loaded
// data. The number stored under Qt::UserRole is what cle and selectionnerCle read back. The
// earlier blocking state is restored rather than forced to false, so a caller that had already
// blocked the list stays blocked.
void remplir(QListWidget* liste, const QVector<ListesConcepteur::Entree>& entrees)
{
    const bool bloque = liste->blockSignals(true);
    liste->clear();
    for (const ListesConcepteur::Entree& entree : entrees) {
        auto* item = new QListWidgetItem(entree.Texte, liste);
        item->setData(Qt::UserRole, entree.Numero);
    }
    liste->blockSignals(bloque);
}

// As no selection signal leaves the list, the caller must bring the buttons that depend on it up
// to date.
void vider(QListWidget* liste)
{
    const bool bloque = liste->blockSignals(true);
    liste->clear();
    liste->blockSignals(bloque);
}

// The colour goes into the list's palette rather than into its items, so it holds for items added
// later as well.
void enBleu(QListWidget* liste)
{
    QPalette palette = liste->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    liste->setPalette(palette);
}

} // namespace

// The window flags ask for a title without a close button. Escape still rejects the dialog as in
// any QDialog, which Ouvrir treats as a cancellation. Signals are connected only once all the
// controls exist.
frmMetaBase::frmMetaBase(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmMetaBase"));
    setWindowTitle(QStringLiteral("Configuration"));
    // A new detail dialog is built for each call and destroyed on return. The number it returns
    // lets cmdPropChampCateg_Click select the field again. The handlers test that DetailChamp is
    // set before they call it.
    DetailChamp = [this](Connexion& con, FenetreConcepteur& fenetre, int32_t numChamp) {
        frmDetailChamp dialogue(this);
        return dialogue.Ouvrir(con, fenetre, numChamp);
    };
    auto bouton = [](const char* nom, const QString& texte, QWidget* parent) {
        auto* b = new QPushButton(texte, parent);
        b->setObjectName(QString::fromLatin1(nom));
        return b;
    };
    auto liste = [](const char* nom, QWidget* parent) {
        auto* l = new QListWidget(parent);
        l->setObjectName(QString::fromLatin1(nom));
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        return l;
    };

    auto* colonne = new QVBoxLayout(this);
    // With SetFixedSize the window follows the layout's size hint and the user cannot resize it,
    // so the minimum sizes given to the lists decide how large it is.
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    FrameGroupement = new QGroupBox(QStringLiteral("Groupement"), this);
    FrameGroupement->setObjectName(QStringLiteral("FrameGroupement"));
    Label1 = new QLabel(QStringLiteral("Identifiant"), FrameGroupement);
    Label1->setObjectName(QStringLiteral("Label1"));
    TypeObjet = new QComboBox(FrameGroupement);
    TypeObjet->setObjectName(QStringLiteral("TypeObjet"));
    TypeObjet->setMinimumWidth(240);
    Label1->setBuddy(TypeObjet);
    CmdAjouteGroupement = bouton("CmdAjouteGroupement", QStringLiteral("&Ajouter"), FrameGroupement);
    CmdModifGroupement = bouton("CmdModifGroupement", QStringLiteral("&Modifier"), FrameGroupement);
    CmdSuppGroupement = bouton("CmdSuppGroupement", QStringLiteral("&Supprimer"), FrameGroupement);
    auto* rangGroupement = new QHBoxLayout(FrameGroupement);
    rangGroupement->addWidget(Label1);
    rangGroupement->addWidget(TypeObjet, 1);
    rangGroupement->addWidget(CmdAjouteGroupement);
    rangGroupement->addWidget(CmdModifGroupement);
    rangGroupement->addWidget(CmdSuppGroupement);
    colonne->addWidget(FrameGroupement);

    // Left: the possible criteria; middle: the arrows; right: the tables and the used fields.
    FramePossibles = new QGroupBox(QStringLiteral("Critères possibles"), this);
    FramePossibles->setObjectName(QStringLiteral("FramePossibles"));
    ListChamps = liste("ListChamps", FramePossibles);
    // Losing the focus is not a signal of QListWidget, so eventFilter watches this list for it.
    ListChamps->installEventFilter(this);
    Addchamp = bouton("Addchamp", QStringLiteral("&Ajouter"), FramePossibles);
    Modchamp = bouton("Modchamp", QStringLiteral("&Modifier"), FramePossibles);
    SupChamp = bouton("SupChamp", QStringLiteral("&Supprimer"), FramePossibles);
    auto* colonnePossibles = new QVBoxLayout(FramePossibles);
    colonnePossibles->addWidget(ListChamps, 1);
    auto* rangPossibles = new QHBoxLayout;
    rangPossibles->addWidget(Addchamp);
    rangPossibles->addWidget(Modchamp);
    rangPossibles->addWidget(SupChamp);
    colonnePossibles->addLayout(rangPossibles);

    cmdPlus = bouton("cmdPlus", QStringLiteral("-->"), this);
    cmdMoins = bouton("cmdMoins", QStringLiteral("<--"), this);
    for (QPushButton* fleche : {cmdPlus, cmdMoins}) {
        QFont gras = fleche->font();
        gras.setBold(true);
        fleche->setFont(gras);
    }
    auto* milieu = new QVBoxLayout;
    milieu->addStretch();
    milieu->addWidget(cmdPlus);
    milieu->addWidget(cmdMoins);
    milieu->addStretch();

    Label2 = new QLabel(QStringLiteral("Tables disponibles"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ListCategs = liste("ListCategs", this);
    ListCategs->setMaximumHeight(110);
    Label2->setBuddy(ListCategs);
    addcateg = bouton("addcateg", QStringLiteral("&Ajouter"), this);
    modcateg = bouton("modcateg", QStringLiteral("&Modifier"), this);
    supcateg = bouton("supcateg", QStringLiteral("&Supprimer"), this);
    auto* grilleTables = new QGridLayout;
    grilleTables->addWidget(Label2, 0, 0);
    // The list spans rows 1 to 4 while the buttons take rows 1 to 3. The stretch on row 4 absorbs
    // the spare height and keeps the buttons together at the top.
    grilleTables->addWidget(ListCategs, 1, 0, 4, 1);
    grilleTables->addWidget(addcateg, 1, 1);
    grilleTables->addWidget(modcateg, 2, 1);
    grilleTables->addWidget(supcateg, 3, 1);
    grilleTables->setRowStretch(4, 1);

    FrameUtilises = new QGroupBox(QStringLiteral("Critères utilisés"), this);
    FrameUtilises->setObjectName(QStringLiteral("FrameUtilises"));
    ListChampsCateg = liste("ListChampsCateg", FrameUtilises);
    cmdup = OutilsFenetre::BoutonImage("cmdup", QStyle::SP_ArrowUp, QStringLiteral("Monter"), FrameUtilises);
    cmddown = OutilsFenetre::BoutonImage("cmddown", QStyle::SP_ArrowDown, QStringLiteral("Descendre"), FrameUtilises);
    cmdPropChampCateg = bouton("cmdPropChampCateg", QStringLiteral("Valeur(s)"), FrameUtilises);
    CheckTrierAlpha = new QCheckBox(QStringLiteral("Trier par ordre alphabétique"), FrameUtilises);
    CheckTrierAlpha->setObjectName(QStringLiteral("CheckTrierAlpha"));
    auto* grilleUtilises = new QGridLayout(FrameUtilises);
    grilleUtilises->addWidget(ListChampsCateg, 0, 0, 3, 1);
    grilleUtilises->addWidget(cmdup, 0, 1);
    grilleUtilises->addWidget(cmddown, 1, 1);
    grilleUtilises->setRowStretch(2, 1);
    auto* rangValeurs = new QHBoxLayout;
    rangValeurs->addWidget(cmdPropChampCateg);
    rangValeurs->addWidget(CheckTrierAlpha);
    rangValeurs->addStretch();
    grilleUtilises->addLayout(rangValeurs, 3, 0, 1, 2);

    auto* droite = new QVBoxLayout;
    droite->addLayout(grilleTables);
    droite->addWidget(FrameUtilises, 1);

    auto* corps = new QHBoxLayout;
    corps->addWidget(FramePossibles, 1);
    corps->addLayout(milieu);
    corps->addLayout(droite, 1);
    colonne->addLayout(corps);
    for (QListWidget* l : {ListChamps, ListChampsCateg})
        l->setMinimumSize(200, 220);

    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CmdValider, CmdAnnuler, "CmdValider", "CmdAnnuler"));

    // The connected lambda takes no argument, so one helper serves signals with and without
    // parameters: Qt drops the arguments a slot does not accept. Each action passes through
    // commande.
    auto relier = [this](auto* emetteur, auto signal, void (frmMetaBase::*action)()) {
        connect(emetteur, signal, this, [this, action] { commande(action); });
    };
    // QComboBox::activated is sent only for a choice made by the user. Code that changes the index
    // must call TypeObjet_Click itself.
    relier(TypeObjet, &QComboBox::activated, &frmMetaBase::TypeObjet_Click);
    relier(CmdAjouteGroupement, &QPushButton::clicked, &frmMetaBase::CmdAjouteGroupement_Click);
    relier(CmdModifGroupement, &QPushButton::clicked, &frmMetaBase::CmdModifGroupement_Click);
    relier(CmdSuppGroupement, &QPushButton::clicked, &frmMetaBase::CmdSuppGroupement_Click);
    // Unlike activated, this signal also follows selections made by code, which is why the loading
    // helpers block the list's signals.
    relier(ListCategs, &QListWidget::itemSelectionChanged, &frmMetaBase::ListCategs_Click);
    relier(ListCategs, &QListWidget::itemDoubleClicked, &frmMetaBase::ListCategs_DblClick);
    relier(addcateg, &QPushButton::clicked, &frmMetaBase::addcateg_Click);
    relier(modcateg, &QPushButton::clicked, &frmMetaBase::modcateg_Click);
    relier(supcateg, &QPushButton::clicked, &frmMetaBase::supcateg_Click);
    relier(ListChamps, &QListWidget::itemSelectionChanged, &frmMetaBase::ListChamps_Click);
    relier(ListChamps, &QListWidget::itemDoubleClicked, &frmMetaBase::Modchamp_Click);
    relier(Addchamp, &QPushButton::clicked, &frmMetaBase::Addchamp_Click);
    relier(Modchamp, &QPushButton::clicked, &frmMetaBase::Modchamp_Click);
    relier(SupChamp, &QPushButton::clicked, &frmMetaBase::SupChamp_Click);
    relier(cmdPlus, &QPushButton::clicked, &frmMetaBase::cmdPlus_Click);
    relier(cmdMoins, &QPushButton::clicked, &frmMetaBase::cmdMoins_Click);
    relier(cmdup, &QToolButton::clicked, &frmMetaBase::cmdup_Click);
    relier(cmddown, &QToolButton::clicked, &frmMetaBase::cmddown_Click);
    relier(ListChampsCateg, &QListWidget::itemSelectionChanged, &frmMetaBase::ListChampsCateg_Click);
    relier(ListChampsCateg, &QListWidget::itemDoubleClicked, &frmMetaBase::cmdPropChampCateg_Click);
    relier(cmdPropChampCateg, &QPushButton::clicked, &frmMetaBase::cmdPropChampCateg_Click);
    // QCheckBox::clicked does not follow setChecked, so the reset in EtatInitial starts no sort or
    // reload.
    relier(CheckTrierAlpha, &QCheckBox::clicked, &frmMetaBase::CheckTrierAlpha_Click);
    relier(CmdValider, &QToolButton::clicked, &frmMetaBase::CmdValider_Click);
    relier(CmdAnnuler, &QToolButton::clicked, &frmMetaBase::CmdAnnuler_Click);

    EtatInitial();
}

frmMetaBase::~frmMetaBase() = default;

// Switches off the buttons that need a selection. It runs at construction and again at the end of
// Ouvrir, because the same window object can be opened several times.
void frmMetaBase::EtatInitial()
{
    for (QWidget* controle : std::initializer_list<QWidget*>{modcateg, supcateg, Modchamp, SupChamp, cmdPlus, cmdMoins,
                                                             cmdup, cmddown, cmdPropChampCateg})
        controle->setEnabled(false);
    CheckTrierAlpha->setChecked(false);
}

void frmMetaBase::commande(void (frmMetaBase::*action)())
{
    OutilsFenetre::Executer([this, action] { (this->*action)(); });
}

// The dialog is created at its first use and then reused. Being a child of this window, it is
// deleted by Qt along with it.
frmType& frmMetaBase::DialogueType()
{
    if (!m_type)
        m_type = new frmType(this);
    return *m_type;
}

frmCritere& frmMetaBase::DialogueCritere()
{
    if (!m_critere)
        m_critere = new frmCritere(this);
    return *m_critere;
}

// Replaces the last three characters of the file name with "mdb": "etude.abc" becomes
// "Database/etude.mdb", which is then resolved against the project folder. The name must have at
// least three characters, as QString::chopped requires, and an extension of exactly three letters:
// "etude.db" would give "etudemdb".
QString frmMetaBase::CheminBase(const QString& dossierProjet, const QString& fichier)
{
    return Chemin::Resoudre(dossierProjet, QStringLiteral("Database/") + fichier.chopped(3) + QStringLiteral("mdb"));
}

bool frmMetaBase::Ouvrir(Connexion* con, Connexion* conobjweb, const QString& fichier)
{
    m_con = con;
    m_conobjweb = conobjweb;
    m_fichier = fichier;
    // The autosave waits while the window is open: its work is not the project's yet.
    OccupationStudio::Tenue occupation;
    // The session is declared outside the lambda because it must last through exec, until it is
    // validated or cancelled below. It stays null if its construction throws, and then neither is
    // called.
    std::unique_ptr<SessionConcepteur> session;
    bool pret = false;
    OutilsFenetre::Executer([&] {
        const Sablier sablier;
        session = std::make_unique<SessionConcepteur>(*con, conobjweb);
        m_session = session.get();
        SchemaConcepteur::VerifierTypesDonnees(*con);
        ChargeGroupements();
        // Set as the very last step, so the dialog is shown only when the session, the type check
        // and the first load have all succeeded. Otherwise valide is false and a session already
        // created is cancelled.
        pret = true;
    });
    const bool valide = pret && exec() == QDialog::Accepted;
    // The raw pointer is cleared before the session is destroyed at the end of this method, so it
    // never outlives the object it points to.
    m_session = nullptr;
    OutilsFenetre::Executer([&] {
        if (session && valide)
            session->Valider();
        else if (session)
            session->Annuler();
    });
    // However it closed, the next opening starts afresh.
    EtatInitial();
    return valide;
}

// Lists -------------------------------------------------------------------------------------

int frmMetaBase::ligneSelectionnee(const QListWidget* liste)
{
    // The selection is read rather than currentRow, because Qt can keep a current row when nothing
    // is selected. The lists are in single-selection mode, so the first item is the only one.
    const QList<QListWidgetItem*> choisis = liste->selectedItems();
    return choisis.isEmpty() ? -1 : liste->row(choisis.first());
}

// Returns -1 when nothing is selected. The handlers rely on this value to stop early, so no entry
// may use -1 as its number.
int32_t frmMetaBase::cle(const QListWidget* liste)
{
    const int ligne = ligneSelectionnee(liste);
    return ligne < 0 ? -1 : liste->item(ligne)->data(Qt::UserRole).toInt();
}

QString frmMetaBase::texte(const QListWidget* liste)
{
    const int ligne = ligneSelectionnee(liste);
    return ligne < 0 ? QString() : liste->item(ligne)->text();
}

// Selects a row without running the list's handler; a caller that needs its effects calls it
// afterwards. A row outside the list, such as -1, clears both the selection and the current item.
void frmMetaBase::selectionnerLigne(QListWidget* liste, int ligne)
{
    const bool bloque = liste->blockSignals(true);
    liste->clearSelection();
    if (ligne >= 0 && ligne < liste->count())
        liste->setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
    else
        liste->setCurrentItem(nullptr, QItemSelectionModel::Clear);
    liste->blockSignals(bloque);
}

// Looks an entry up by number, since rows change at each reload. The number -1 skips the loop and,
// like a number that is not found, leaves nothing selected and returns false.
bool frmMetaBase::selectionnerCle(QListWidget* liste, int32_t numero)
{
    for (int i = 0; numero != -1 && i < liste->count(); ++i) {
        if (liste->item(i)->data(Qt::UserRole).toInt() == numero) {
            selectionnerLigne(liste, i);
            return true;
        }
    }
    selectionnerLigne(liste, -1);
    return false;
}

bool frmMetaBase::groupementSelectionne() const
{
    return TypeObjet->currentIndex() >= 0;
}

QString frmMetaBase::texteGroupement() const
{
    return groupementSelectionne() ? TypeObjet->currentText() : QString();
}

void frmMetaBase::ChargeGroupements()
{
    SchemaConcepteur::CompleterCodesCriteres(*m_con);
    vider(ListCategs);
    vider(ListChamps);
    vider(ListChampsCateg);
    const bool bloque = TypeObjet->blockSignals(true);
    TypeObjet->clear();
    for (const ListesConcepteur::Entree& entree : ListesConcepteur::Groupements(*m_con))
        TypeObjet->addItem(entree.Texte, entree.Numero);
    // The first grouping is selected after each reload, whatever was selected before. A caller
    // that wants to stay on another one has to restore it, as CmdModifGroupement_Click does.
    TypeObjet->setCurrentIndex(TypeObjet->count() > 0 ? 0 : -1);
    TypeObjet->blockSignals(bloque);
    if (groupementSelectionne())
        TypeObjet_Click();
    ChargeTables(-1);
    ChargeCriteresPossibles(-1);
}

// Without a grouping the list is left as it is. When numTable is found, its row is selected
// silently and ListCategs_Click is then called to load the fields and criteria that go with it.
void frmMetaBase::ChargeTables(int32_t numTable)
{
    if (!groupementSelectionne())
        return;
    remplir(ListCategs, ListesConcepteur::Tables(*m_con, NumGroupementSelectionne()));
    if (selectionnerCle(ListCategs, numTable)) {
        ListCategs_Click();
    } else if (ListCategs->count() > 1) {
        selectionnerLigne(ListCategs, 0);
        ListCategs_Click();
        vider(ListChampsCateg);
    }
}

// Reloads the criteria for the selected table, or for the grouping alone by passing -1 as the
// table. With no grouping the list ends up empty. numCritere is the criterion to select again, -1
// for none.
void frmMetaBase::ChargeCriteresPossibles(int32_t numCritere)
{
    selectionnerLigne(ListChamps, -1);
    QVector<ListesConcepteur::Entree> criteres;
    if (NumTableSelectionnee() != -1)
        criteres = ListesConcepteur::CriteresPossibles(*m_con, NumGroupementSelectionne(), NumTableSelectionnee());
    else if (groupementSelectionne())
        criteres = ListesConcepteur::CriteresPossibles(*m_con, NumGroupementSelectionne(), -1);
    remplir(ListChamps, criteres);
    enBleu(ListChamps);
    const bool choisi = selectionnerCle(ListChamps, numCritere);
    if (choisi)
        ListChamps_Click();
    Addchamp->setEnabled(true);
    Modchamp->setEnabled(choisi);
    SupChamp->setEnabled(choisi);
    // The arrows are set here only when a criterion was found again; otherwise they keep the state
    // the caller gave them.
    if (choisi) {
        cmdPlus->setEnabled(NumTableSelectionnee() != -1);
        cmdMoins->setEnabled(false);
    }
}

// numChamp is the field to select again after the reload. Two values are special: -1 selects
// nothing, and -2 runs TrierChamps before the list is read and then selects nothing either, as
// long as no field bears that number.
void frmMetaBase::ChargeCriteresUtilises(int32_t numChamp)
{
    vider(ListChampsCateg);
    const int32_t numTable = NumTableSelectionnee();
    if (numTable != -1) {
        if (numChamp == -2)
            ListesConcepteur::TrierChamps(*m_con, numTable);
        remplir(ListChampsCateg, ListesConcepteur::ChampsUtilises(*m_con, numTable));
        enBleu(ListChampsCateg);
        selectionnerCle(ListChampsCateg, numChamp);
    }
    const int ligne = ligneSelectionnee(ListChampsCateg);
    cmdPlus->setEnabled(false);
    cmdMoins->setEnabled(ligne >= 0);
    cmdPropChampCateg->setEnabled(ligne >= 0);
    // The ends of the list bound the moves: with three fields, row 0 can only go down, row 2 can
    // only go up and row 1 can do both. With nothing selected, row -1 disables both buttons.
    cmdup->setEnabled(ligne > 0);
    cmddown->setEnabled(ligne >= 0 && ligne < ListChampsCateg->count() - 1);
}

// The two arrows exclude each other: a criterion the table does not use can be added, one it uses
// can be removed. If the table or the criterion is missing both are off, and the database is not
// queried.
void frmMetaBase::SelectionneChampUtilise()
{
    const bool possible = NumTableSelectionnee() != -1 && NumCritereSelectionne() != -1;
    const bool utilise =
        possible && ListesConcepteur::CritereUtilise(*m_con, NumTableSelectionnee(), NumCritereSelectionne());
    cmdPlus->setEnabled(possible && !utilise);
    cmdMoins->setEnabled(possible ? utilise : false);
}

// Commands ----------------------------------------------------------------------------------

void frmMetaBase::TypeObjet_Click()
{
    if (!groupementSelectionne())
        return;
    // The tables are loaded first because the other two loads depend on which table is then
    // selected.
    ChargeTables(-1);
    ChargeCriteresPossibles(-1);
    ChargeCriteresUtilises(-1);
}

void frmMetaBase::CmdAjouteGroupement_Click()
{
    // An empty name and the number 0 ask for a new entry; CmdModifGroupement_Click passes the name
    // and number of an existing one.
    DialogueType().Ouvrir(m_con, m_conobjweb, texteGroupement(), QString(), 0, QStringLiteral("Groupement"));
    ChargeGroupements();
}

void frmMetaBase::CmdModifGroupement_Click()
{
    if (!groupementSelectionne())
        return;
    // The number is kept before the dialog opens because ChargeGroupements goes back to the first
    // grouping. It is a number and not an index, so it still finds the entry if the order changes.
    const int32_t numero = NumGroupementSelectionne();
    DialogueType().Ouvrir(m_con, m_conobjweb, texteGroupement(), texteGroupement(), numero,
                          QStringLiteral("Groupement"));
    ChargeGroupements();
    const int index = TypeObjet->findData(numero);
    // Nothing more is needed when the grouping is already the current one, since the reload has
    // loaded its lists. findData gives -1 if it is no longer there.
    if (index >= 0 && index != TypeObjet->currentIndex()) {
        const bool bloque = TypeObjet->blockSignals(true);
        TypeObjet->setCurrentIndex(index);
        TypeObjet->blockSignals(bloque);
        TypeObjet_Click();
    }
}

void frmMetaBase::CmdSuppGroupement_Click()
{
    if (!groupementSelectionne())
        return;
    if (!confirmer(QStringLiteral("Êtes-vous sûr de vouloir supprimer ce groupement ?\r\n"
                                  "Cela entraînera la suppression de toutes les tables reliées à ce groupement !")))
        return;
    SuppressionsConcepteur::SupprimeGroupement(*m_con, m_conobjweb, NumGroupementSelectionne());
    ChargeGroupements();
    ChargeTables(-1);
    ChargeCriteresUtilises(-1);
    ChargeCriteresPossibles(-1);
}

void frmMetaBase::ListCategs_Click()
{
    if (NumTableSelectionnee() == -1) {
        ListChamps->setEnabled(false);
        return;
    }
    ListChamps->setEnabled(true);
    modcateg->setEnabled(true);
    supcateg->setEnabled(true);
    for (QWidget* controle : std::initializer_list<QWidget*>{cmdPlus, cmdMoins, cmddown, cmdup, cmdPropChampCateg})
        controle->setEnabled(false);
    // This load ends by switching cmdPlus off, so it must come before the criteria steps, which
    // may switch it on again.
    ChargeCriteresUtilises(-1);
    // The criterion selected stays so while the new table does not use it.
    ChargeCriteresPossibles(NumCritereSelectionne());
    // ChargeCriteresPossibles enables cmdPlus for a criterion found again without asking whether
    // the table uses it. This call makes that check and sets both arrows accordingly.
    if (NumCritereSelectionne() != -1)
        SelectionneChampUtilise();
}

void frmMetaBase::ListCategs_DblClick()
{
    if (NumTableSelectionnee() == -1)
        return;
    DialogueType().Ouvrir(m_con, m_conobjweb, texteGroupement(), NomTableSelectionnee(), NumTableSelectionnee(),
                          QStringLiteral("Table"));
    ChargeTables(-1);
}

void frmMetaBase::addcateg_Click()
{
    // A table belongs to a grouping: without one the user is told where to make or choose it.
    if (!groupementSelectionne()) {
        MsgBox(TypeObjet->count() == 0 ? MessageSansGroupement : MessageChoisirGroupement, vbExclamation,
               QStringLiteral("Ajouter une table"));
        return;
    }
    // The dialog object survives its closing, so Numero can still be read from it once Ouvrir has
    // returned.
    frmType& dialogue = DialogueType();
    dialogue.Ouvrir(m_con, m_conobjweb, texteGroupement(), QString(), 0, QStringLiteral("Table"));
    // The new table, when one was written, is the selected one.
    ChargeTables(dialogue.Numero());
}

void frmMetaBase::modcateg_Click()
{
    // Kept in a variable because the reload rebuilds the list, after which the table is selected
    // again by its number.
    const int32_t numero = NumTableSelectionnee();
    if (numero == -1)
        return;
    DialogueType().Ouvrir(m_con, m_conobjweb, texteGroupement(), NomTableSelectionnee(), numero,
                          QStringLiteral("Table"));
    ChargeTables(numero);
}

void frmMetaBase::supcateg_Click()
{
    if (NumTableSelectionnee() == -1)
        return;
    if (!confirmer(ConfirmerSuppression))
        return;
    SuppressionsConcepteur::SupprimeTable(*m_con, m_conobjweb, NumTableSelectionnee());
    ChargeTables(-1);
    ChargeCriteresUtilises(-1);
    ChargeCriteresPossibles(-1);
    supcateg->setEnabled(false);
    modcateg->setEnabled(false);
}

void frmMetaBase::ListChamps_Click()
{
    Modchamp->setEnabled(true);
    SupChamp->setEnabled(true);
    SelectionneChampUtilise();
    if (NumTableSelectionnee() == -1) {
        cmdPlus->setEnabled(false);
        cmdMoins->setEnabled(false);
    }
}

void frmMetaBase::Modchamp_Click()
{
    if (NumCritereSelectionne() == -1)
        return;
    // The number returned by the dialog is the one selected after the reload; -1 would leave no
    // criterion selected.
    const int32_t numero =
        DialogueCritere().Ouvrir(*m_con, texteGroupement(), NomCritereSelectionne(), NumCritereSelectionne());
    ChargeCriteresPossibles(numero);
}

void frmMetaBase::Addchamp_Click()
{
    if (!groupementSelectionne())
        return;
    // The empty name and the number -1 mark a new criterion, where Modchamp_Click passes the
    // selected one.
    const int32_t numero = DialogueCritere().Ouvrir(*m_con, texteGroupement(), QString(), -1);
    ChargeCriteresPossibles(numero);
}

void frmMetaBase::SupChamp_Click()
{
    if (NumCritereSelectionne() == -1)
        return;
    if (!confirmer(ConfirmerSuppression))
        return;
    // The session handed over is the one Ouvrir created, which is validated or cancelled when the
    // window closes.
    SuppressionsConcepteur::SupprimeCritere(*m_con, NumCritereSelectionne(), m_session);
    ChargeCriteresPossibles(-1);
    // The used fields are read again as well, since the deleted criterion may have been among
    // those of the selected table.
    ChargeCriteresUtilises(-1);
    for (QWidget* controle : std::initializer_list<QWidget*>{cmddown, cmdup, supcateg, modcateg})
        controle->setEnabled(false);
}

void frmMetaBase::cmdPlus_Click()
{
    if (!DetailChamp || NumTableSelectionnee() == -1 || NumCritereSelectionne() == -1)
        return;
    // The number -1 stands for a field that does not exist yet. The dialog receives this window as
    // a FenetreConcepteur, through which it can ask for the selected table and criterion, so both
    // are checked beforehand.
    DetailChamp(*m_con, *this, -1);
    ChargeCriteresUtilises(-1);
    ChargeCriteresPossibles(-1);
}

void frmMetaBase::cmdMoins_Click()
{
    const int32_t numChamp = cle(ListChampsCateg);
    if (numChamp == -1)
        return;
    ListesConcepteur::RetireChamp(*m_con, numChamp);
    selectionnerLigne(ListChamps, -1);
    ChargeCriteresUtilises(-1);
    ChargeCriteresPossibles(-1);
}

void frmMetaBase::cmdup_Click()
{
    const int ligne = ligneSelectionnee(ListChampsCateg);
    // Covers both no selection (-1) and the first row (0), so the row above always exists when it
    // is read below.
    if (ligne < 1)
        return;
    const int32_t numChamp = cle(ListChampsCateg);
    // The field is passed with the number of its upper neighbour. With fields 4, 7 and 9 in that
    // order and 9 selected, the call receives 9 and 7. Selecting the same field after the reload
    // lets repeated clicks keep moving it.
    ListesConcepteur::MonteChamp(*m_con, numChamp, ListChampsCateg->item(ligne - 1)->data(Qt::UserRole).toInt());
    ChargeCriteresUtilises(numChamp);
}

void frmMetaBase::cmddown_Click()
{
    const int ligne = ligneSelectionnee(ListChampsCateg);
    // The last row is refused because it has no lower neighbour: with three fields, row 2 stops
    // here and row 1 goes on with row 2.
    if (ligne < 0 || ligne >= ListChampsCateg->count() - 1)
        return;
    const int32_t numChamp = cle(ListChampsCateg);
    ListesConcepteur::DescendChamp(*m_con, numChamp, ListChampsCateg->item(ligne + 1)->data(Qt::UserRole).toInt());
    ChargeCriteresUtilises(numChamp);
}

// Repeats the button rules found at the end of ChargeCriteresUtilises, which selects its row with
// signals blocked and so never comes through here. A change to one set of rules has to be made in
// the other.
void frmMetaBase::ListChampsCateg_Click()
{
    const int ligne = ligneSelectionnee(ListChampsCateg);
    cmdup->setEnabled(ligne > 0);
    cmddown->setEnabled(ligne >= 0 && ligne < ListChampsCateg->count() - 1);
    cmdMoins->setEnabled(ligne >= 0);
    if (ligne >= 0)
        cmdPropChampCateg->setEnabled(true);
    cmdPlus->setEnabled(false);
}

void frmMetaBase::cmdPropChampCateg_Click()
{
    const int32_t numChamp = cle(ListChampsCateg);
    if (!DetailChamp || numChamp == -1)
        return;
    // The list is reloaded after the dialog has closed, and the number it returned decides which
    // field is selected.
    ChargeCriteresUtilises(DetailChamp(*m_con, *this, numChamp));
}

// The sort happens once, when the box is checked. Fields added afterwards are not sorted, since
// the other reloads do not pass -2.
void frmMetaBase::CheckTrierAlpha_Click()
{
    // Unchecking keeps the order the fields have.
    if (CheckTrierAlpha->isChecked())
        ChargeCriteresUtilises(-2);
}

void frmMetaBase::CmdValider_Click()
{
    const QString chemin = CheminBase(Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"),
                                                           QStringLiteral("/")),
                                      m_fichier);
    const Sablier sablier;
    // The update comes before the window closes: if it throws, hide and accept are skipped and
    // Ouvrir does not see an accepted dialog.
    MiseAJourBase(*m_con, m_conobjweb, chemin);
    hide();
    accept();
}

void frmMetaBase::CmdAnnuler_Click()
{
    // A rejected dialog makes Ouvrir call Annuler on the session, so nothing has to be undone
    // here.
    hide();
    reject();
}

bool frmMetaBase::eventFilter(QObject* objet, QEvent* evenement)
{
    // Leaving the criteria list with nothing selected switches both arrows off. With a criterion
    // selected they keep their state, without which clicking an arrow, which takes the focus,
    // would disable it before it acts. The event is only observed and goes on to QDialog.
    if (objet == ListChamps && evenement->type() == QEvent::FocusOut && NumCritereSelectionne() == -1) {
        cmdPlus->setEnabled(false);
        cmdMoins->setEnabled(false);
    }
    return QDialog::eventFilter(objet, evenement);
}

// FenetreConcepteur --------------------------------------------------------------------------

int32_t frmMetaBase::NumGroupementSelectionne() const
{
    // Returns -1 without a current grouping, the same convention as cle for the lists.
    return groupementSelectionne() ? TypeObjet->currentData().toInt() : -1;
}

int32_t frmMetaBase::NumTableSelectionnee() const
{
    return cle(ListCategs);
}

QString frmMetaBase::NomTableSelectionnee() const
{
    return texte(ListCategs);
}

int32_t frmMetaBase::NumCritereSelectionne() const
{
    return cle(ListChamps);
}

QString frmMetaBase::NomCritereSelectionne() const
{
    return texte(ListChamps);
}

QString frmMetaBase::NomChampSelectionne() const
{
    return texte(ListChampsCateg);
}

// The selection is cleared with signals blocked, so ListChampsCateg_Click does not run and
// cmdMoins has to be switched off here.
void frmMetaBase::EffacerSelectionChamp()
{
    selectionnerLigne(ListChampsCateg, -1);
    cmdMoins->setEnabled(false);
}
