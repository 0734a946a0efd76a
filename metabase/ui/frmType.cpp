/*
 * Edits the name of one table or one grouping and, for a table, its default catalogue line and its
 * rights. Both ways of opening go through preparer, which reloads the whole state because the same
 * instance is shown again and again. The handlers share m_numero, which is -1 until the row exists
 * and which decides whether a catalogue line or rights can be attached. Names are written through
 * EnregistrementType, whose refusal keeps the dialog open, and catalogue lines through
 * LigneCatalogue. After each change to the line, afficherLigne reads it back from the database.
 */
#include "metabase/ui/frmType.h"

#include "cells/Tessera.h"
#include "metabase/EnregistrementType.h"
#include "metabase/LigneCatalogue.h"
#include "metabase/SchemaConcepteur.h"
#include "metabase/ui/CadreDroitsTable.h"
#include "platform/base/TitreNomme.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

const QString frmType::QuestionSuppression =
    QStringLiteral("Êtes-vous sûr de vouloir supprimer la ligne de catalogue par défaut de cette table ?");

frmType::frmType(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmType"));
    auto* colonne = new QVBoxLayout(this);
    // The layout holds the window at its size hint, so showing or hiding the rights frame is
    // enough to resize the dialog.
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    Nom = new QLabel(QStringLiteral("Nom"), this);
    Nom->setObjectName(QStringLiteral("Nom"));
    nomtype = OutilsFenetre::Champ("nomtype", this);
    nomtype->setMinimumWidth(260);
    Nom->setBuddy(nomtype);
    auto* rangNom = new QHBoxLayout;
    rangNom->addWidget(Nom);
    rangNom->addWidget(nomtype, 1);
    colonne->addLayout(rangNom);

    FrameCatalogue = new QGroupBox(QStringLiteral("Catalogue par défaut"), this);
    FrameCatalogue->setObjectName(QStringLiteral("FrameCatalogue"));
    TextNomLigne = OutilsFenetre::Champ("TextNomLigne", FrameCatalogue);
    TextNomLigne->setReadOnly(true);
    auto bouton = [this](const char* nom, const QString& texte) {
        auto* b = new QPushButton(texte, FrameCatalogue);
        b->setObjectName(QString::fromLatin1(nom));
        return b;
    };
    CmdAjouter = bouton("CmdAjouter", QStringLiteral("&Créer"));
    CmdModif = bouton("CmdModif", QStringLiteral("&Modifier"));
    CmdSupp = bouton("CmdSupp", QStringLiteral("&Supprimer"));
    auto* grilleCatalogue = new QVBoxLayout(FrameCatalogue);
    grilleCatalogue->addWidget(TextNomLigne);
    grilleCatalogue->addLayout(OutilsFenetre::RangeeBoutons({CmdAjouter, CmdModif, CmdSupp}));
    colonne->addWidget(FrameCatalogue);

    CheckGestAcces = new QCheckBox(QStringLiteral("Gérer les droits"), this);
    CheckGestAcces->setObjectName(QStringLiteral("CheckGestAcces"));
    colonne->addWidget(CheckGestAcces);

    FrameUtilisateurs = new CadreDroitsTable(this);
    FrameUtilisateurs->setVisible(false);
    colonne->addWidget(FrameUtilisateurs);

    // The two button pointers are null until this call fills them, so it must come before the
    // connections below.
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CmdValider, CmdAnnuler, "CmdValider", "CmdAnnuler"));

    connect(CmdValider, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { CmdValider_Click(); }); });
    connect(CmdAnnuler, &QToolButton::clicked, this, [this] { CmdAnnuler_Click(); });
    connect(CmdAjouter, &QPushButton::clicked, this, [this] { OutilsFenetre::Executer([this] { CmdAjouter_Click(); }); });
    connect(CmdModif, &QPushButton::clicked, this, [this] { OutilsFenetre::Executer([this] { CmdModif_Click(); }); });
    connect(CmdSupp, &QPushButton::clicked, this, [this] { OutilsFenetre::Executer([this] { CmdSupp_Click(); }); });
    // Connected to clicked, not toggled: setChecked emits no clicked, so preparer can set the box
    // without running the handler, which would write the table.
    connect(CheckGestAcces, &QCheckBox::clicked, this,
            [this] { OutilsFenetre::Executer([this] { CheckGestAcces_Click(); }); });
    // The rights texts name the table as it is typed, saved or not.
    connect(nomtype, &QLineEdit::textChanged, FrameUtilisateurs, &CadreDroitsTable::DefinirNomType);
}

void frmType::Ouvrir(Connexion* con, Connexion* conVezuzIde, const QString& groupement, const QString& nom,
                     int32_t numero, const QString& mode)
{
    preparer(con, conVezuzIde, groupement, nom, numero, mode);
    exec();
}

void frmType::OuvrirDroits(Connexion* con, Connexion* conVezuzIde, const QString& groupement, const QString& nom,
                           int32_t numero)
{
    preparer(con, conVezuzIde, groupement, nom, numero, QStringLiteral("Table"));
    // With rights already present, preparer has checked the box and enabled the frame, and nothing
    // needs writing. Otherwise the handler is called by hand, since setChecked does not trigger
    // it. It may clear the box again on a refusal; the dialog is shown all the same.
    if (!CheckGestAcces->isChecked()) {
        CheckGestAcces->setChecked(true);
        CheckGestAcces_Click();
    }
    exec();
}

// Sets every member and control that an earlier opening may have left changed. The connections and
// m_numero come first, because afficherLigne and the rights query read them.
void frmType::preparer(Connexion* con, Connexion* conVezuzIde, const QString& groupement, const QString& nom,
                       int32_t numero, const QString& mode)
{
    m_con = con;
    m_conVezuzIde = conVezuzIde;
    m_groupement = groupement;
    m_mode = mode;
    // An empty name means a new row whatever number is passed: ("", 12) gives -1, while
    // ("Clients", 12) gives 12.
    m_numero = nom.isEmpty() ? -1 : numero;
    nomtype->setText(nom);
    // Outside table mode afficherLigne is not run, so without this reset the model line of a
    // previous table would remain.
    m_ligneModele = -1;

    const bool table = modeTable();
    bool droits = false;
    if (table) {
        setWindowTitle(TitreNomme(QStringLiteral("Définition d'un type"), QStringLiteral("pour"), groupement));
        afficherLigne();
        // The box tells whether the table has rights rows; opening writes nothing.
        if (conVezuzIde && m_numero != -1) {
            Recordset rs;
            rs.Open(QStringLiteral("Select NomTable from DroitTable where NomTable = ?"), conVezuzIde,
                    Recordset::LectureSeule, {SchemaConcepteur::NomTable(m_numero)});
            droits = !rs.Eof();
        }
        // The name is passed here as well as through textChanged, which QLineEdit does not emit
        // when the text equals that of the previous opening.
        FrameUtilisateurs->Ouvrir(conVezuzIde, nom, m_numero);
    } else {
        setWindowTitle(TitreNomme(QStringLiteral("Définition d'un groupement"), QStringLiteral("pour"), groupement));
        TextNomLigne->clear();
    }
    CheckGestAcces->setChecked(droits);
    // The casts give both pointers one type, without which the element type of the braced list
    // cannot be deduced.
    for (QWidget* controle : {static_cast<QWidget*>(FrameCatalogue), static_cast<QWidget*>(CheckGestAcces)})
        controle->setEnabled(table);
    FrameUtilisateurs->ActiverCommandes(table);
    // The frame is usable at once only when rights rows were found; otherwise checking the box
    // enables it, after the table is written.
    FrameUtilisateurs->setEnabled(droits);
    OutilsFenetre::LargeurPourTitre(this);
    AjusteHauteur();
    nomtype->setFocus();
}

void frmType::AjusteHauteur()
{
    FrameUtilisateurs->setVisible(CheckGestAcces->isChecked());
}

// Reads the model line and the table's own line again, then sets the text and the three buttons
// from them. It needs m_con and m_numero to be set, and it also refreshes m_ligneModele, which the
// next save passes on.
void frmType::afficherLigne()
{
    const EnregistrementType::LigneModele modele = EnregistrementType::LireLigneModele(*m_con, m_numero);
    m_ligneModele = modele.Numero;
    QString nom = modele.Nom;
    const int32_t ligne = m_numero == -1 ? -1 : LigneCatalogue(*m_con, m_conVezuzIde).LigneDeTable(m_numero);
    if (modele.Numero == -1 && ligne != -1) {
        Recordset rs;
        rs.Open(QStringLiteral("select nomligne from Ligne where numligne = ?"), m_con, Recordset::LectureSeule, {ligne});
        nom = rs.Eof() ? nom : rs.Texte("nomligne");
    }
    TextNomLigne->setText(nom);
    // One catalogue line for a table written: made while it has none, else changed or removed.
    CmdAjouter->setEnabled(m_numero != -1 && ligne == -1);
    CmdModif->setEnabled(ligne != -1);
    CmdSupp->setEnabled(ligne != -1);
}

void frmType::CmdAjouter_Click()
{
    if (!modeTable() || m_numero == -1)
        return;
    LigneCatalogue(*m_con, m_conVezuzIde).Creer(m_numero);
    afficherLigne();
}

void frmType::CmdModif_Click()
{
    if (!modeTable() || m_numero == -1)
        return;
    LigneCatalogue lignes(*m_con, m_conVezuzIde);
    const int32_t ligne = lignes.LigneDeTable(m_numero);
    // -1 stands for no line or no cell for the fields, and in both cases there is nothing to open.
    const int32_t numCase = ligne == -1 ? -1 : lignes.CaseDesChamps(ligne, m_numero);
    if (numCase == -1)
        return;
    Tessera cellule;
    cellule.Ouvrir(numCase, m_con, m_conVezuzIde, true, -1, -1);
    // Read again so that the name and the buttons follow what the database now holds.
    afficherLigne();
}

void frmType::CmdSupp_Click()
{
    if (!modeTable() || m_numero == -1)
        return;
    LigneCatalogue lignes(*m_con, m_conVezuzIde);
    // Tested before the question, so the user is not asked to confirm the removal of a line that
    // does not exist.
    if (lignes.LigneDeTable(m_numero) == -1)
        return;
    if (MsgBox(QuestionSuppression, vbYesNo | vbQuestion) != vbYes)
        return;
    lignes.Supprimer(m_numero);
    afficherLigne();
}

// Writes the row according to the mode. On a refusal it shows the reason, leaves m_numero as it
// was and keeps the dialog open for another try.
void frmType::CmdValider_Click()
{
    const QString nom = nomtype->text();
    EnregistrementType::Resultat fait;
    if (modeTable()) {
        fait = EnregistrementType::EnregistreTable(*m_con, m_groupement, nom, m_numero, m_ligneModele, true);
    } else if (m_mode == QLatin1String("Groupement")) {
        fait = EnregistrementType::EnregistreGroupement(*m_con, nom, m_numero);
    } else {
        fait.Numero = m_numero; // a mode of neither kind writes nothing
    }
    if (fait.refus != EnregistrementType::Refus::Aucun) {
        EnregistrementType::MontrerRefus(fait.refus, !modeTable());
        if (fait.refus == EnregistrementType::Refus::NomPris)
            nomtype->setFocus();
        return;
    }
    // Stored before closing, so that the caller can read the number of a new row from Numero()
    // once Ouvrir returns.
    m_numero = fait.Numero;
    hide();
    accept();
}

// Closes without undoing anything: a table already written by checking the rights box keeps its
// number in m_numero.
void frmType::CmdAnnuler_Click()
{
    hide();
    reject();
}

// Checking the box saves the table first, because the rights need its number; clearing it only
// disables and hides the frame.
void frmType::CheckGestAcces_Click()
{
    if (!CheckGestAcces->isChecked()) {
        FrameUtilisateurs->setEnabled(false);
        AjusteHauteur();
        return;
    }
    const QString nom = nomtype->text();
    const EnregistrementType::Resultat fait =
        EnregistrementType::EnregistreTable(*m_con, m_groupement, nom, m_numero, m_ligneModele, false);
    // A refusal does not always stop here. For table 12 with a refused but non-empty name, the
    // message is shown and the rights still open on 12; for a new table (-1) the box is cleared
    // and the handler ends.
    if (fait.refus != EnregistrementType::Refus::Aucun) {
        EnregistrementType::MontrerRefus(fait.refus, false);
        // Rights need a table to refer to: a name refused for a table not yet written, or an
        // empty one, leaves the box clear.
        if (fait.refus == EnregistrementType::Refus::NomVide || m_numero == -1) {
            CheckGestAcces->setChecked(false);
            return;
        }
    } else {
        // The dialog goes on as the modification of the table just written.
        m_numero = fait.Numero;
        afficherLigne();
    }
    // For a table just created, the frame was opened with -1, so it must receive the real number
    // before it is enabled.
    FrameUtilisateurs->DefinirNumTable(m_numero);
    FrameUtilisateurs->setEnabled(true);
    AjusteHauteur();
}
