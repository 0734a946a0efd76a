/*
 * Lists the lines of a page that can take a cell and moves the cell once the user confirms. Ouvrir
 * resets the state, fills the list and blocks in exec(), while the selection handler keeps
 * m_resultat equal to the line chosen. valider makes the move and lets that number stand; a failed
 * move or a cancel puts -1 back, so the returned value alone tells the caller whether the cell
 * moved.
 */
#include "studio/ui/principal/frmChoixLigne.h"

#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/site/DeplacementCase.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
[[maybe_unused]] const bool frmChoixLigneDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmChoixLigne"), [] { return new frmChoixLigne; });
} // namespace

frmChoixLigne::frmChoixLigne(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmChoixLigne"), this);
    setWindowTitle(QStringLiteral("Déplacement de l'objet"));

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(new QLabel(QStringLiteral("Ligne de destination"), this));
    ListeLigne = new QComboBox(this);
    ListeLigne->setObjectName(QStringLiteral("ListeLigne"));
    ListeLigne->setEditable(false);
    ListeLigne->setMinimumWidth(240);
    colonne->addWidget(ListeLigne);

    colonne->addLayout(OutilsFenetre::PiedDialogue(this, cmdValider, cmdAnnuler, "cmdValider", "cmdAnnuler"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Filling an empty combo box selects its first item, so this also runs while Ouvrir fills the
    // list, setting m_resultat and enabling the button before the dialog shows. Clearing the list
    // reports index -1, which has no line number to read.
    connect(ListeLigne, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        m_resultat = ListeLigne->itemData(index).toInt();
        cmdValider->setEnabled(true);
    });
    connect(cmdValider, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { valider(); }); });
    connect(cmdAnnuler, &QToolButton::clicked, this, &frmChoixLigne::reject);
}

// `con` must not be null: it is dereferenced here, and again in valider through m_con.
int32_t frmChoixLigne::Ouvrir(Connexion* con, int32_t numpage, int32_t numligne, int32_t numcase)
{
    m_con = con;
    m_numcase = numcase;
    m_resultat = -1;
    ListeLigne->clear();
    for (const DeplacementCase::Destination& ligne : DeplacementCase::Destinations(*con, numpage, numligne))
        ListeLigne->addItem(ligne.texte, ligne.numligne);
    if (ListeLigne->count() == 0)
        cmdValider->setEnabled(false);
    else
        ListeLigne->setCurrentIndex(0);
    exec();
    return m_resultat;
}

int32_t frmChoixLigne::Choisir(Connexion* con, int32_t numpage, int32_t numligne, int32_t numcase)
{
    auto* fenetre = qobject_cast<frmChoixLigne*>(RegistreFenetres::Charger(QStringLiteral("frmChoixLigne")));
    return fenetre ? fenetre->Ouvrir(con, numpage, numligne, numcase) : -1;
}

void frmChoixLigne::valider()
{
    const int index = ListeLigne->currentIndex();
    if (index < 0) {
        MsgBox(QStringLiteral("Veuillez sélectionner une ligne de destination"), vbExclamation);
        return;
    }
    // Without its row the cell moves nowhere: nothing was moved.
    if (!DeplacementCase::Deplacer(*m_con, m_numcase, ListeLigne->itemData(index).toInt()))
        m_resultat = -1;
    done(Accepted);
}

// Escape arrives here too. The selection has already put a line number in m_resultat, so it must
// be dropped before exec() returns.
void frmChoixLigne::reject()
{
    m_resultat = -1;
    QDialog::reject();
}
