/*
 * Lists a table's records in a tree and lets the user add, change or delete them, reloading the
 * whole list after each operation. Each row carries its record number in hidden data, and the
 * selection read through numChoisi() decides which record a command works on and which buttons are
 * enabled. Ouvrir() sets the connections and the table number that the other methods use, so they
 * may run only while it is active. It compares a fingerprint of the table taken before and after
 * the modal loop to tell the caller whether something changed.
 */
#include "metabase/ui/frmEnregistrements.h"

#include "metabase/EnregistrementsTable.h"
#include "metabase/WebMetaBase.h"
#include "platform/base/TitreNomme.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column 0 of a row keeps the record's number under this role; the visible texts are field values
// and do not identify the record.
constexpr int RoleNum = Qt::UserRole;

} // namespace

frmEnregistrements::frmEnregistrements(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmEnregistrements"));
    auto* colonne = new QVBoxLayout(this);

    ListeEnregistrements = new QTreeWidget(this);
    ListeEnregistrements->setObjectName(QStringLiteral("ListeEnregistrements"));
    ListeEnregistrements->setRootIsDecorated(false);
    ListeEnregistrements->setAlternatingRowColors(true);
    ListeEnregistrements->setUniformRowHeights(true);
    ListeEnregistrements->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeEnregistrements->header()->setStretchLastSection(true);
    ListeEnregistrements->setMinimumSize(460, 220);
    colonne->addWidget(ListeEnregistrements, 1);

    auto bouton = [this](const char* nom, const QString& texte) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QString::fromLatin1(nom));
        // A push button in a QDialog is auto-default otherwise, and Enter pressed in the list
        // would click one of them.
        b->setAutoDefault(false);
        return b;
    };
    CmdAjouter = bouton("CmdAjouter", QStringLiteral("&Ajouter"));
    CmdModifier = bouton("CmdModifier", QStringLiteral("&Modifier"));
    CmdSupprimer = bouton("CmdSupprimer", QStringLiteral("&Supprimer"));
    CmdFermer = bouton("CmdFermer", QStringLiteral("&Fermer"));
    colonne->addLayout(OutilsFenetre::RangeeBoutons({CmdAjouter, CmdModifier, CmdSupprimer, CmdFermer}));

    connect(CmdAjouter, &QPushButton::clicked, this, [this] { editer(-1); });
    connect(CmdModifier, &QPushButton::clicked, this, [this] {
        if (numChoisi() >= 0)
            editer(numChoisi());
    });
    connect(ListeEnregistrements, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (numChoisi() >= 0)
            editer(numChoisi());
    });
    connect(CmdSupprimer, &QPushButton::clicked, this, [this] { supprimer(); });
    connect(CmdFermer, &QPushButton::clicked, this, &QDialog::accept);
    // Covers changes of selection by mouse, keyboard or code.
    connect(ListeEnregistrements, &QTreeWidget::itemSelectionChanged, this, [this] { majBoutons(); });
}

frmEnregistrements::~frmEnregistrements() = default;

bool frmEnregistrements::Ouvrir(int32_t numTable, Connexion* con, Connexion* conVezuzIde)
{
    if (!con)
        return false;
    m_con = con;
    m_conVezuzIde = conVezuzIde;
    m_numTable = numTable;
    // Taken before the user can act. How the window is closed plays no part in the result: an edit
    // that is undone by a second one gives equal fingerprints, if the fingerprint depends on
    // content alone.
    QStringList avant;
    OutilsFenetre::Executer([&] {
        avant = EnregistrementsTable::Empreinte(*m_con, m_numTable);
        charger(-1);
    });
    placer();
    exec();
    bool change = false;
    OutilsFenetre::Executer([&] { change = EnregistrementsTable::Empreinte(*m_con, m_numTable) != avant; });
    // The connections belong to the caller and are not kept past the call.
    m_con = nullptr;
    m_conVezuzIde = nullptr;
    return change;
}

// Rebuilds the list from the database and chooses the row of record numChoisi; -1 leaves no row
// chosen.
void frmEnregistrements::charger(int32_t numChoisi)
{
    EnregistrementsTable table;
    table.Charger(*m_con, m_numTable);
    setWindowTitle(TitreNomme(QStringLiteral("Enregistrements"), QStringLiteral("de"), table.NomTable));
    ListeEnregistrements->clear();
    // A table without columns to show still gets one, since column 0 holds the record number.
    ListeEnregistrements->setColumnCount(qMax(1, int(table.Colonnes.size())));
    ListeEnregistrements->setHeaderLabels(table.Colonnes);
    QTreeWidgetItem* choisi = nullptr;
    for (const EnregistrementsTable::Enregistrement& e : std::as_const(table.Enregistrements)) {
        auto* item = new QTreeWidgetItem(ListeEnregistrements, e.valeurs);
        item->setData(0, RoleNum, e.num);
        if (e.num == numChoisi)
            choisi = item;
    }
    // The last column is left out because the header stretches it over the remaining width.
    for (int i = 0; i + 1 < ListeEnregistrements->columnCount(); ++i)
        ListeEnregistrements->resizeColumnToContents(i);
    // In single-selection mode the current item also becomes the selected one, which is what
    // numChoisi() reads.
    if (choisi)
        ListeEnregistrements->setCurrentItem(choisi);
    // Called directly as well: on a first load without a chosen row the selection does not change,
    // no signal comes, and the buttons would stay enabled.
    majBoutons();
}

void frmEnregistrements::placer()
{
    // Every column shown whole, as wide as its heading or its widest value; the last one then
    // takes what is left again.
    QHeaderView* entete = ListeEnregistrements->header();
    // While the last section stretches, its width is the space left over and not the width its
    // content needs, which would falsify the sum below.
    entete->setStretchLastSection(false);
    int colonnes = 0;
    for (int i = 0; i < ListeEnregistrements->columnCount(); ++i) {
        ListeEnregistrements->resizeColumnToContents(i);
        colonnes += ListeEnregistrements->columnWidth(i);
    }
    entete->setStretchLastSection(true);
    const QMargins marges = layout()->contentsMargins();
    // The vertical bar's width is counted even when no bar shows, so that its appearance does not
    // cover part of the last column.
    const int voulue = colonnes + 2 * ListeEnregistrements->frameWidth()
        + ListeEnregistrements->verticalScrollBar()->sizeHint().width() + marges.left() + marges.right();
    QScreen* ecran = parentWidget() ? parentWidget()->screen() : screen();
    const QRect libre = ecran ? ecran->availableGeometry() : QRect();
    // The window manager's frame around the window, as it draws it here or around the main
    // window, which it frames alike.
    winId();
    // winId() creates the native window; before that windowHandle() is null and has no margins to
    // give.
    QMargins cadre = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr) {
        // The difference between the outer and inner rectangles is the frame: outer left 100 and
        // inner left 108 give a left margin of 8. The larger of both sources is kept for each
        // side.
        const QRect dehors = principale->frameGeometry();
        const QRect dedans = principale->geometry();
        cadre = QMargins(qMax(cadre.left(), dedans.left() - dehors.left()), qMax(cadre.top(), dedans.top() - dehors.top()),
                         qMax(cadre.right(), dehors.right() - dedans.right()),
                         qMax(cadre.bottom(), dehors.bottom() - dedans.bottom()));
    }
    // Size of the content without the frame. On a free area 1920 wide with margins of 8 on both
    // sides it is cut to 1904, and the list then scrolls.
    QSize taille(qMax(sizeHint().width(), voulue), qMax(sizeHint().height(), height()));
    if (libre.isValid())
        taille = taille.boundedTo(libre.size().shrunkBy(cadre));
    // Centred on the main window, the frame within the screen's free area.
    QRect place = QRect(QPoint(0, 0), taille).marginsAdded(cadre);
    // From here the rectangle includes the frame: 600 x 400 with margins 8, 31, 8 and 8 becomes
    // 616 x 439.
    place.moveCenter(parentWidget() ? parentWidget()->geometry().center() : libre.center());
    if (libre.isValid()) {
        // Right before left and bottom before top: if the rectangle does not fit, the last
        // correction wins and the top left corner, with the title bar, stays on the screen.
        place.moveRight(qMin(place.right(), libre.right()));
        place.moveLeft(qMax(place.left(), libre.left()));
        place.moveBottom(qMin(place.bottom(), libre.bottom()));
        place.moveTop(qMax(place.top(), libre.top()));
    }
    resize(taille);
    // move() places a window by its frame's corner while resize() takes the size inside it, hence
    // the two different values.
    move(place.topLeft());
}

int32_t frmEnregistrements::numChoisi() const
{
    // -1 stands for no selection, and callers test for a negative number before they use the
    // result.
    const QList<QTreeWidgetItem*> choix = ListeEnregistrements->selectedItems();
    return choix.isEmpty() ? -1 : choix.first()->data(0, RoleNum).toInt();
}

void frmEnregistrements::majBoutons()
{
    const bool choix = numChoisi() >= 0;
    CmdModifier->setEnabled(choix);
    CmdSupprimer->setEnabled(choix);
}

// The record-entry window on record `num` (-1: a new one); a new record is then tied as the
// catalogue lists its records, and shown chosen.
void frmEnregistrements::editer(int32_t num)
{
    OutilsFenetre::Executer([&] {
        // The numbers listed before the entry window opens, needed to recognise a record it adds.
        const QList<int32_t> avant = [&] {
            QList<int32_t> nums;
            for (int i = 0; i < ListeEnregistrements->topLevelItemCount(); ++i)
                nums << ListeEnregistrements->topLevelItem(i)->data(0, RoleNum).toInt();
            return nums;
        }();
        WebMetaBase metaBase;
        metaBase.OuvrirListeDonnees(QString::number(m_numTable), num, m_con, m_conVezuzIde);
        EnregistrementsTable::Lier(*m_con, m_numTable);
        // A corrected record is chosen again under its own number. For a new one, the reloaded
        // table is searched for a number not listed before: 3 and 5 before, then 3, 5 and 8, gives
        // 8. If nothing was added, -1 remains and no row is chosen; if several were, the last one
        // listed wins.
        int32_t montre = num;
        if (num < 0) {
            EnregistrementsTable table;
            table.Charger(*m_con, m_numTable);
            for (const EnregistrementsTable::Enregistrement& e : std::as_const(table.Enregistrements))
                if (!avant.contains(e.num))
                    montre = e.num;
        }
        charger(montre);
    });
}

void frmEnregistrements::supprimer()
{
    const int32_t num = numChoisi();
    if (num < 0)
        return;
    if (MsgBox(QuestionSuppression, vbYesNo | vbQuestion, TitreSuppression) != vbYes)
        return;
    OutilsFenetre::Executer([&] {
        EnregistrementsTable::Supprimer(*m_con, m_numTable, num);
        // The deleted record's number is gone, so the list comes back with no row chosen and both
        // record buttons disabled.
        charger(-1);
    });
}
