/*
 * Edits a rights code of three parts, creation, modification and deletion, through check boxes and
 * two lists. charger() turns the incoming code into control states and into three strings, one for
 * each part; the click handlers then keep those strings in step with the controls, so that Code()
 * only has to join them. Ouvrir() loads, runs the modal loop and reads the result, in that order.
 * Cancelling overwrites the three strings, so the caller learns the outcome from the returned text
 * and not from a dialog result.
 */
#include "metabase/ui/frmDroitTable.h"

#include "platform/ui/OutilsFenetre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The digit of a part whose box is unchecked.
const QString Aucun = QStringLiteral("0");

// A modification or deletion box: checking it offers the list from "Tous" ("1").
void cocherPortee(QCheckBox* case_, QComboBox* liste, QString& partie)
{
    liste->setEnabled(case_->isChecked());
    // Done on unchecking too, so a box checked again starts from the first entry whatever was
    // chosen before. setCurrentIndex() does not emit activated, hence the part is set by hand
    // below.
    liste->setCurrentIndex(0);
    partie = case_->isChecked() ? QStringLiteral("1") : Aucun;
}

// The list's entry as the code's digit: "Tous" 1, "Utilisateur" 2, "Groupe" 3.
void choisirPortee(QCheckBox* case_, QComboBox* liste, QString& partie)
{
    // Index 1, "Utilisateur", gives "2". Without the index test an empty selection (-1) would
    // store "0" for a checked box.
    if (case_->isChecked() && liste->currentIndex() >= 0)
        partie = QString::number(liste->currentIndex() + 1);
}

// Shows the digit of a stored code: "1" to "3" check the box and pick the entry; anything else
// leaves the part "0".
void afficherPortee(QChar c, QCheckBox* case_, QComboBox* liste, QString& partie)
{
    // The null character that caractere() gives for a short code sorts below '1' and stops here
    // too: the code "1" loads as "100".
    if (c < QLatin1Char('1') || c > QLatin1Char('3'))
        return;
    case_->setChecked(true);
    liste->setEnabled(true);
    liste->setCurrentIndex(c.digitValue() - 1);
    partie = c;
}

// The character at i, a null one past the end of a short code.
QChar caractere(const QString& code, int i)
{
    return i < code.size() ? code.at(i) : QChar();
}

// The order of the entries is part of the code, since index + 1 is the digit stored: moving an
// entry changes what existing codes mean.
QComboBox* listePortee(const char* nom, QWidget* parent)
{
    auto* liste = new QComboBox(parent);
    liste->setObjectName(QLatin1String(nom));
    liste->addItems({QStringLiteral("Tous"), QStringLiteral("Utilisateur"), QStringLiteral("Groupe")});
    return liste;
}

} // namespace

frmDroitTable::frmDroitTable(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDroitTable"));
    setWindowTitle(QStringLiteral("Droits Type-Groupe utilisateurs"));
    m_explication = new QLabel(this);
    m_explication->setObjectName(QStringLiteral("ExplicDroits"));
    m_explication->setWordWrap(true);

    auto* cadre = new QGroupBox(QStringLiteral("Autorisations"), this);
    cadre->setObjectName(QStringLiteral("FrameAutorisations"));
    m_checkCreation = new QCheckBox(QStringLiteral("Création"), cadre);
    m_checkCreation->setObjectName(QStringLiteral("CheckCreation"));
    m_checkModif = new QCheckBox(QStringLiteral("Modification"), cadre);
    m_checkModif->setObjectName(QStringLiteral("CheckModif"));
    m_checkSupp = new QCheckBox(QStringLiteral("Suppression"), cadre);
    m_checkSupp->setObjectName(QStringLiteral("CheckSupp"));
    m_comboModif = listePortee("ComboModif", cadre);
    m_comboSupp = listePortee("ComboSupp", cadre);
    auto* grille = new QGridLayout(cadre);
    grille->addWidget(m_checkCreation, 0, 0);
    grille->addWidget(m_checkModif, 1, 0);
    grille->addWidget(m_comboModif, 1, 1);
    grille->addWidget(m_checkSupp, 2, 0);
    grille->addWidget(m_comboSupp, 2, 1);
    grille->setColumnStretch(1, 1);

    QToolButton* valider = nullptr;
    QToolButton* annuler = nullptr;
    QHBoxLayout* pied = OutilsFenetre::PiedDialogueStyle(this, valider, annuler);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(m_explication);
    disposition->addWidget(cadre);
    disposition->addLayout(pied);
    OutilsFenetre::LargeurPourTitre(this);

    // clicked and activated do not come from setChecked() or setCurrentIndex(), so charger() can
    // set the controls without running these handlers, which would reset the part being loaded.
    connect(m_checkCreation, &QCheckBox::clicked, this, &frmDroitTable::CheckCreation_Click);
    connect(m_checkModif, &QCheckBox::clicked, this, &frmDroitTable::CheckModif_Click);
    connect(m_checkSupp, &QCheckBox::clicked, this, &frmDroitTable::CheckSupp_Click);
    connect(m_comboModif, &QComboBox::activated, this, &frmDroitTable::ComboModif_Click);
    connect(m_comboSupp, &QComboBox::activated, this, &frmDroitTable::ComboSupp_Click);
    connect(valider, &QToolButton::clicked, this, &frmDroitTable::CmdValider_Click);
    connect(annuler, &QToolButton::clicked, this, &frmDroitTable::CmdAnnuler_Click);
}

QString frmDroitTable::Ouvrir(const QString& nomType, const QString& nomGroupe, const QString& code)
{
    charger(nomType, nomGroupe, code);
    exec();
    return Code();
}

void frmDroitTable::charger(const QString& nomType, const QString& nomGroupe, const QString& code)
{
    m_explication->setText(QStringLiteral("Définissez les droits du groupe ") + nomGroupe
                           + QStringLiteral("\n pour le type ") + nomType + QLatin1Char(':'));
    // Clears what an earlier opening left: afficherPortee() only switches controls on and leaves a
    // part it refuses as it finds it.
    for (QCheckBox* case_ : {m_checkCreation, m_checkModif, m_checkSupp})
        case_->setChecked(false);
    m_comboModif->setEnabled(false);
    m_comboSupp->setEnabled(false);
    m_creation = m_modif = m_supp = Aucun;
    if (code == QStringLiteral("000"))
        return;
    // "120" checks creation, sets modification to "Utilisateur" and leaves deletion unchecked. A
    // first character other than '1' counts as no right.
    if (caractere(code, 0) == QLatin1Char('1')) {
        m_checkCreation->setChecked(true);
        m_creation = QStringLiteral("1");
    }
    afficherPortee(caractere(code, 1), m_checkModif, m_comboModif, m_modif);
    afficherPortee(caractere(code, 2), m_checkSupp, m_comboSupp, m_supp);
}

void frmDroitTable::CheckCreation_Click()
{
    m_creation = m_checkCreation->isChecked() ? QStringLiteral("1") : Aucun;
}

void frmDroitTable::CheckModif_Click()
{
    cocherPortee(m_checkModif, m_comboModif, m_modif);
}

void frmDroitTable::CheckSupp_Click()
{
    cocherPortee(m_checkSupp, m_comboSupp, m_supp);
}

void frmDroitTable::ComboModif_Click()
{
    choisirPortee(m_checkModif, m_comboModif, m_modif);
}

void frmDroitTable::ComboSupp_Click()
{
    choisirPortee(m_checkSupp, m_comboSupp, m_supp);
}

void frmDroitTable::CmdValider_Click()
{
    accept();
}

void frmDroitTable::CmdAnnuler_Click()
{
    // Joined, these give "-1-1-1", which no state of the boxes can produce.
    m_creation = m_modif = m_supp = QStringLiteral("-1");
    // Named with its class because the override below calls this method; a plain reject() would
    // recurse without end.
    QDialog::reject();
}

void frmDroitTable::reject()
{
    CmdAnnuler_Click();
}
