/*
 * Runs a modal dialog that creates or changes one criterion and hands its number back. Ouvrir
 * stores the connection, grouping and number, fills the controls and blocks in exec.
 * CmdValider_Click passes the input to EnregistrementCritere and replaces m_numero only when the
 * save succeeds, so a cancel returns the number received. The instance can be reopened, with the
 * type list rebuilt at each opening and the use buttons left as they were until a stored use is
 * read.
 */
#include "metabase/ui/frmCritere.h"

#include "metabase/EnregistrementCritere.h"
#include "platform/ui/OutilsFenetre.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

frmCritere::frmCritere(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCritere"));
    setWindowTitle(QStringLiteral("Critère"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    auto* formulaire = new QFormLayout;
    nomcritere = OutilsFenetre::Champ("nomcritere", this);
    nomcritere->setMaxLength(25);
    nomcritere->setMinimumWidth(220);
    formulaire->addRow(QStringLiteral("Nom"), nomcritere);
    ListeType = new QComboBox(this);
    ListeType->setObjectName(QStringLiteral("ListeType"));
    ListeType->setEditable(true);
    // Typed text never becomes an entry of its own, which would have no type number attached.
    ListeType->setInsertPolicy(QComboBox::NoInsert);
    formulaire->addRow(QStringLiteral("Type"), ListeType);
    colonne->addLayout(formulaire);

    frameAffiche = new QGroupBox(QStringLiteral("Critère utilisé"), this);
    frameAffiche->setObjectName(QStringLiteral("frameAffiche"));
    auto* grille = new QGridLayout(frameAffiche);
    auto* groupe = new QButtonGroup(this);
    const QString usages[4] = {QStringLiteral("Recherche"), QStringLiteral("Saisie"), QStringLiteral("Les deux"),
                               QStringLiteral("Aucun")};
    for (int i = 0; i < 4; ++i) {
        CheckAffiche[i] = new QRadioButton(usages[i], frameAffiche);
        CheckAffiche[i]->setObjectName(QStringLiteral("CheckAffiche%1").arg(i));
        groupe->addButton(CheckAffiche[i], i);
        grille->addWidget(CheckAffiche[i], i / 2, i % 2);
    }
    colonne->addWidget(frameAffiche);

    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CmdValider, CmdAnnuler, "CmdValider", "CmdAnnuler"));
    connect(CmdValider, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { CmdValider_Click(); }); });
    connect(CmdAnnuler, &QToolButton::clicked, this, [this] { CmdAnnuler_Click(); });
}

bool frmCritere::event(QEvent* evenement)
{
    // Each activation of the window, not just the first, puts the focus on the name.
    if (evenement->type() == QEvent::WindowActivate)
        nomcritere->setFocus();
    return QDialog::event(evenement);
}

int32_t frmCritere::Ouvrir(Connexion& con, const QString& groupement, const QString& nom, int32_t numero)
{
    m_con = &con;
    m_groupement = groupement;
    m_numero = numero;
    m_nouveau = nom.isEmpty();
    nomcritere->setText(nom);

    // A new criterion proposes no type and the use chosen last.
    int32_t type = -1;
    if (!nom.isEmpty()) {
        const EnregistrementCritere::Proposition lu = EnregistrementCritere::LireCritere(con, numero);
        // With no row found, or a use outside 0 to 3, the button ticked at the last opening stays.
        if (lu.Trouve) {
            type = lu.Type;
            if (lu.Usage >= 0 && lu.Usage < 4)
                CheckAffiche[lu.Usage]->setChecked(true);
        }
    }
    ListeType->clear();
    for (const ListesConcepteur::Entree& entree : EnregistrementCritere::Types(con))
        ListeType->addItem(entree.Texte, entree.Numero);
    // findData gives -1 for a type the list lacks, and the first entry is then chosen; on an empty
    // list the index stays at -1.
    const int choisi = ListeType->findData(type);
    ListeType->setCurrentIndex(choisi >= 0 ? choisi : 0);

    exec();
    return m_numero;
}

void frmCritere::CmdValider_Click()
{
    // Use 0 is saved when no button is ticked.
    int usage = 0;
    for (int i = 0; i < 4; ++i) {
        if (CheckAffiche[i]->isChecked()) {
            usage = i;
            break;
        }
    }
    const int32_t type = ListeType->currentIndex() >= 0 ? ListeType->currentData().toInt() : -1;
    // A creation passes -1 whatever number Ouvrir was given; a change to criterion 12 passes 12.
    const int32_t numero = EnregistrementCritere::EnregistreCritere(*m_con, m_groupement, nomcritere->text(),
                                                                    m_nouveau ? -1 : m_numero, type, usage);
    // -1 is taken as a refused save: the dialog stays open with the input intact and m_numero
    // unchanged.
    if (numero == -1) {
        nomcritere->setFocus();
        return;
    }
    m_numero = numero;
    hide();
    accept();
}

void frmCritere::CmdAnnuler_Click()
{
    hide();
    reject();
}
