/*
 * Lets the user define one field of a table: its use, size, input format, value type and the
 * values or relation behind it. Ouvrir resets the state, loads an existing field or starts one
 * from the selected criterion, and ChoixType then shows the panel that fits m_optionType and may
 * veto the opening. Presentation buttons and format controls write into the shared m_champ as the
 * user works; CmdValider_Click copies it, adds what is still held in widgets and saves through
 * ChampsTable. Filling the format list from code also reaches m_champ, so the order of loading
 * matters.
 */
#include "metabase/ui/frmDetailChamp.h"

#include "metabase/ChampsTable.h"
#include "metabase/ValeursChamp.h"
#include "metabase/ui/FenetreConcepteur.h"
#include "metabase/ui/PanneauFichiersAutres.h"
#include "metabase/ui/PanneauListeDe.h"
#include "metabase/ui/PanneauRelation.h"
#include "metabase/ui/PanneauValeurUnique.h"
#include "metabase/ui/PanneauValeurs.h"
#include "metabase/ui/frmValeursSaisies.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each value is the index of a button in optype, and the stored type number is two higher: option
// 2 is saved as 4. Options 4 and 6 have no panel and go through the default branch of ChoixType.
constexpr int16_t OptionTexte = 0;
constexpr int16_t OptionListe = 1;
constexpr int16_t OptionOuiNon = 2;
constexpr int16_t OptionRelation = 3;
constexpr int16_t OptionListeDe = 5;
constexpr int16_t OptionFichierAutre = 7;
// Not a type of its own: copierValeurs turns it into the type of the field picked, or it is saved
// as a list.
constexpr int16_t OptionDejaDefinies = 8;

} // namespace

frmDetailChamp::frmDetailChamp(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDetailChamp"));
    setWindowTitle(QStringLiteral("Caractéristiques du critère"));

    LabelCritere = new QLabel(QStringLiteral("Critère :"), this);
    LabelCritere->setObjectName(QStringLiteral("LabelCritere"));
    nomcritere = OutilsFenetre::Champ("nomcritere", this);
    nomcritere->setMaxLength(25);
    nomcritere->setEnabled(false);
    LabelCritere->setBuddy(nomcritere);

    frameAffiche = new QGroupBox(QStringLiteral("Critère utilisé"), this);
    frameAffiche->setObjectName(QStringLiteral("frameAffiche"));
    const QString affichages[] = {QStringLiteral("Recherche"), QStringLiteral("Saisie"), QStringLiteral("Les deux"),
                                  QStringLiteral("Aucun")};
    auto* rangAffiche = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        CheckAffiche[i] = new QRadioButton(affichages[i], frameAffiche);
        CheckAffiche[i]->setObjectName(QStringLiteral("CheckAffiche%1").arg(i));
        rangAffiche->addWidget(CheckAffiche[i]);
    }
    rangAffiche->addStretch();
    LabelTaille = new QLabel(QStringLiteral("Taille de la zone d'affichage :"), frameAffiche);
    LabelTaille->setObjectName(QStringLiteral("LabelTaille"));
    Taillechampx = OutilsFenetre::Champ("Taillechampx", frameAffiche);
    Taillechampx->setMaxLength(3);
    Taillechampx->setFixedWidth(Taillechampx->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    LabelTaille->setBuddy(Taillechampx);
    LabelFormat = new QLabel(QStringLiteral("Format :"), frameAffiche);
    LabelFormat->setObjectName(QStringLiteral("LabelFormat"));
    ComboTypeControle = new QComboBox(frameAffiche);
    ComboTypeControle->setObjectName(QStringLiteral("ComboTypeControle"));
    LabelFormat->setBuddy(ComboTypeControle);
    CheckObligatoire = new QCheckBox(QStringLiteral("Champ obligatoire"), frameAffiche);
    CheckObligatoire->setObjectName(QStringLiteral("CheckObligatoire"));
    auto* grilleAffiche = new QGridLayout(frameAffiche);
    grilleAffiche->addLayout(rangAffiche, 0, 0, 1, 3);
    grilleAffiche->addWidget(LabelTaille, 1, 0);
    grilleAffiche->addWidget(Taillechampx, 1, 1, Qt::AlignLeft);
    grilleAffiche->addWidget(LabelFormat, 2, 0);
    grilleAffiche->addWidget(ComboTypeControle, 2, 1, 1, 2);
    grilleAffiche->addWidget(CheckObligatoire, 3, 0, 1, 3);
    grilleAffiche->setColumnStretch(2, 1);

    frameDefinition = new QGroupBox(QStringLiteral("Définition des valeurs"), this);
    frameDefinition->setObjectName(QStringLiteral("frameDefinition"));
    // The order has to match the option constants, since the loop index is both the button's
    // position and the value given to optype_Click.
    const QString types[] = {QStringLiteral("Texte"),
                             QStringLiteral("Liste de valeurs"),
                             QStringLiteral("Oui/Non"),
                             QStringLiteral("Relation"),
                             QStringLiteral("Objet Orvane Studio"),
                             QStringLiteral("Liste de relation"),
                             QStringLiteral("Fichier image"),
                             QStringLiteral("Fichier autre"),
                             QStringLiteral("Valeurs déjà définies")};
    auto* grilleTypes = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        optype[i] = new QRadioButton(types[i], frameDefinition);
        optype[i]->setObjectName(QStringLiteral("optype%1").arg(i));
        grilleTypes->addWidget(optype[i], i / 3, i % 3);
        // Only a user's click emits clicked, so selectionnerType can tick a button without running
        // ChoixType a second time.
        connect(optype[i], &QRadioButton::clicked, this, [this, i] { optype_Click(i); });
    }

    // The type panels share one place; only the current type's shows.
    frmunique = new PanneauValeurUnique(m_champ, frameDefinition);
    // This panel and frmunique keep a reference to m_champ, so it must stay the same object across
    // openings; Ouvrir resets it by assignment.
    frmmul = new PanneauValeurs(m_champ, frameDefinition);
    frameproduit = new PanneauRelation(m_champ, frameDefinition);
    FrameListeDe = new PanneauListeDe(m_champ, frameDefinition);
    frameFichAutres = new PanneauFichiersAutres(m_champ, frameDefinition);
    auto* place = new QGridLayout;
    QSize taille;
    for (QWidget* panneau : {static_cast<QWidget*>(frmunique), static_cast<QWidget*>(frmmul),
                             static_cast<QWidget*>(frameproduit), static_cast<QWidget*>(FrameListeDe),
                             static_cast<QWidget*>(frameFichAutres)}) {
        place->addWidget(panneau, 0, 0);
        // Width and height grow independently, so the shared cell fits the widest and the tallest
        // panel even when they differ.
        taille = taille.expandedTo(panneau->sizeHint());
        panneau->hide();
    }
    // The window keeps its size whichever panel shows.
    place->setRowMinimumHeight(0, taille.height());
    place->setColumnMinimumWidth(0, taille.width());
    auto* colonneDefinition = new QVBoxLayout(frameDefinition);
    colonneDefinition->addLayout(grilleTypes);
    colonneDefinition->addLayout(place, 1);

    auto* rangCritere = new QHBoxLayout;
    rangCritere->addWidget(LabelCritere);
    rangCritere->addWidget(nomcritere, 1);
    auto* colonne = new QVBoxLayout(this);
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    colonne->addLayout(rangCritere);
    colonne->addWidget(frameAffiche);
    colonne->addWidget(frameDefinition);
    colonne->addLayout(OutilsFenetre::PiedDialogueStyle(this, CmdValider, CmdAnnuler));

    // This also fires when code changes the index, unlike the clicked signal used for the check
    // box below, so loading code must block it or put ControleChamp back afterwards.
    connect(ComboTypeControle, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_champ.ControleChamp = index < 0 ? -1 : ComboTypeControle->itemData(index).toInt();
    });
    connect(CheckObligatoire, &QCheckBox::clicked, this,
            [this](bool coche) { m_champ.RequisChamp = coche ? 1 : 0; });
    connect(CmdValider, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { CmdValider_Click(); }); });
    connect(CmdAnnuler, &QToolButton::clicked, this, &QDialog::reject);
}

void frmDetailChamp::chargerMasques()
{
    // Without the blocker, clearing and refilling the list would write into m_champ.ControleChamp.
    const QSignalBlocker bloque(ComboTypeControle);
    ComboTypeControle->clear();
    // Stays at index 0, where sansFormat and ChoixType expect the entry for no format.
    ComboTypeControle->addItem(QStringLiteral("(Aucun)"), -1);
    Recordset rs;
    rs.Open(QStringLiteral("Select * from TypeControle order by NomTypeControle"), m_con);
    for (; !rs.Eof(); rs.MoveNext()) {
        // A format without a name is left out; a Texte field that uses one keeps its number
        // through ChoixType.
        if (Basic::IsNull(rs.Field("NomTypeControle")))
            continue;
        ComboTypeControle->addItem(rs.Texte("NomTypeControle") + QStringLiteral(" (") +
                                       rs.Texte("MasqueTypeControle") + QStringLiteral(")"),
                                   rs.Entier("NumTypeControle", -1));
    }
    ComboTypeControle->setCurrentIndex(0);
}

bool frmDetailChamp::chargerNouveau()
{
    // Without a selected table and criterion there is nothing to attach a field to, and Ouvrir
    // returns without showing the dialog.
    if (m_fenetre->NumTableSelectionnee() == -1 || m_fenetre->NumCritereSelectionne() == -1)
        return false;
    m_champ.NumTable = m_fenetre->NumTableSelectionnee();
    m_champ.NumCritere = m_fenetre->NumCritereSelectionne();
    nomcritere->setText(m_fenetre->NomCritereSelectionne());
    Taillechampx->setText(QStringLiteral("25"));
    Recordset rs;
    rs.Open(QStringLiteral("select * from Critere, TypeData where TypeCritere = NumTypeData and NumCritere = ?"), m_con,
            Recordset::LectureSeule, {m_champ.NumCritere});
    if (!rs.Eof()) {
        const int32_t type = rs.Entier("TypeCritere", 2);
        m_optionType = int16_t(type - 2);
        // A field of type FichierAutre has no presentation to choose and starts at -1; the others
        // start at their first one.
        m_champ.numdatapres = type == ChampsTable::FichierAutre ? -1 : 0;
        const int affichage = rs.Entier("CheckCritere", 2);
        if (affichage >= 0 && affichage < 4)
            CheckAffiche[affichage]->setChecked(true);
        nomcritere->setText(rs.Texte("CodeCritere"));
    }
    return true;
}

void frmDetailChamp::chargerExistant(int32_t numChamp)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Champs where NumChamp = ?"), m_con, Recordset::LectureSeule, {numChamp});
    if (rs.Eof())
        return;
    m_champ.NumTable = m_fenetre->NumTableSelectionnee();
    m_champ.NumCritere = rs.Entier("NumCritere", -1);
    const int32_t type = rs.Entier("NumTypeData", 2);
    m_champ.numdatapres = rs.Entier("numdatapres", type == ChampsTable::FichierAutre ? -1 : 0);
    nomcritere->setText(m_fenetre->NomChampSelectionne());
    const int affichage = rs.Entier("CheckChamp", 2);
    if (affichage >= 0 && affichage < 4)
        CheckAffiche[affichage]->setChecked(true);
    Taillechampx->setText(QString::number(rs.Entier("taillechamp", 25)));
    m_optionType = int16_t(type - 2);
    m_champ.ControleChamp = rs.Entier("ControleChamp", -1);
    m_champ.RequisChamp = rs.Entier("RequisChamp", 0);

    // The stored definitions of its type.
    const QStringList valeurs = ValeursChamp::Valeurs(numChamp, *m_con);
    switch (type) {
    case ChampsTable::Texte:
        if (!valeurs.isEmpty())
            frmunique->ChargerTexte(valeurs.last());
        break;
    case ChampsTable::ListeDeroulante:
        frmmul->Charger(valeurs);
        break;
    case ChampsTable::OuiNon:
        if (!valeurs.isEmpty()) {
            frmunique->ChargerOuiNon(valeurs.last());
            // Tells the next ChoixType to keep this answer instead of proposing "Oui".
            m_ouiNonGarde = true;
        }
        break;
    case ChampsTable::FichierAutre:
        frameFichAutres->ChargerExtensions(valeurs);
        break;
    case ChampsTable::Relation:
        frameproduit->ChargerRelation(numChamp, *m_con);
        break;
    case ChampsTable::ListeDeRelation:
        // Remembered for ChoixType, which looks up the possible relations from the field's own
        // table rather than the one selected in the window.
        m_tableListeDe = rs.Entier("NumTable", -1);
        FrameListeDe->ChargerListeDe(numChamp, *m_con);
        break;
    default:
        break;
    }
    // Charger leaves the buttons alone, so they are brought in line with the list's contents and
    // selection here.
    frmmul->RefreshListValue();
}

void frmDetailChamp::selectionnerType()
{
    if (m_optionType >= 0 && m_optionType < 9)
        optype[m_optionType]->setChecked(true);
}

int32_t frmDetailChamp::Ouvrir(Connexion& con, FenetreConcepteur& fenetre, int32_t numChamp)
{
    // The state of the previous opening is replaced before anything is loaded; m_optionType starts
    // as a list until a type is read.
    m_con = &con;
    m_fenetre = &fenetre;
    m_champ = DefinitionChamp();
    m_optionType = 1;
    m_ancienNumChamp = numChamp;
    m_existant = numChamp != -1;
    m_tableListeDe = -1;
    // Returned as is on a cancel or a refused opening, so a creation that does not go through
    // gives -1.
    m_resultat = numChamp;

    setWindowTitle(QStringLiteral("Caractéristiques du critère dans ") + fenetre.NomTableSelectionnee());
    OutilsFenetre::LargeurPourTitre(this);
    chargerMasques();
    if (m_existant)
        chargerExistant(numChamp);
    else if (!chargerNouveau())
        return m_resultat;

    selectionnerType();
    if (m_optionType == OptionTexte)
        frmunique->SelectionnerPresentation(m_champ.numdatapres);
    else if (m_optionType == OptionListe)
        frmmul->SelectionnerPresentation(m_champ.numdatapres);

    // ChoixType refuses a list of relation when no matching relation is found, and the dialog is
    // then not shown.
    if (ChoixType())
        exec();
    return m_resultat;
}

void frmDetailChamp::sansFormat()
{
    // The index signal comes only if the index really changes, and setChecked raises no clicked,
    // so both fields are also set directly below. The earlier format and required flag are not
    // kept: going back to Texte shows neither.
    ComboTypeControle->setCurrentIndex(0);
    CheckObligatoire->setChecked(false);
    ComboTypeControle->setEnabled(false);
    CheckObligatoire->setEnabled(false);
    m_champ.ControleChamp = -1;
    m_champ.RequisChamp = 0;
}

bool frmDetailChamp::ChoixType()
{
    frmunique->hide();
    frmmul->hide();
    frameproduit->hide();
    FrameListeDe->hide();
    frameFichAutres->hide();

    switch (m_optionType) {
    case OptionTexte: {
        frmunique->ModeTexte();
        frmunique->show();
        // Presentation numbers are shared by the types: 2, the radio buttons of a list, is out of
        // range for a text and becomes 0.
        if (m_champ.numdatapres < 0 || m_champ.numdatapres > 1)
            m_champ.numdatapres = 0;
        frmunique->SelectionnerPresentation(m_champ.numdatapres);
        // Kept aside because a change of index writes the number of the displayed entry into
        // ControleChamp. With format 7 absent from the list, "(Aucun)" is displayed, and the
        // assignment after setCurrentIndex makes sure that ControleChamp is still 7.
        const int32_t masque = m_champ.ControleChamp;
        const int index = masque == -1 ? 0 : ComboTypeControle->findData(masque);
        ComboTypeControle->setCurrentIndex(index < 0 ? 0 : index);
        m_champ.ControleChamp = masque;
        CheckObligatoire->setChecked(m_champ.RequisChamp == 1);
        ComboTypeControle->setEnabled(true);
        CheckObligatoire->setEnabled(true);
        return true;
    }
    case OptionListe:
        frmmul->show();
        if (m_champ.numdatapres < 0 || m_champ.numdatapres > 2)
            m_champ.numdatapres = 0;
        frmmul->SelectionnerPresentation(m_champ.numdatapres);
        sansFormat();
        return true;
    case OptionOuiNon:
        frmunique->ModeOuiNon();
        frmunique->show();
        if (!m_ouiNonGarde)
            frmunique->ChoisirOui();
        // Good for one pass: a later click on Oui/Non proposes "Oui" again.
        m_ouiNonGarde = false;
        sansFormat();
        return true;
    case OptionRelation:
        frameproduit->show();
        frameproduit->Charger(m_fenetre->NumGroupementSelectionne(), *m_con);
        sansFormat();
        return true;
    case OptionListeDe:
        FrameListeDe->show();
        sansFormat();
        // A new field has no table of its own yet; an existing one that was not loaded as a list
        // of relation falls back on the selected table as well.
        if (!m_existant || m_tableListeDe == -1)
            m_tableListeDe = m_fenetre->NumTableSelectionnee();
        if (!FrameListeDe->Charger(m_tableListeDe, *m_con)) {
            MsgBox(QStringLiteral("Impossible de définir un champ de type 'liste de relation'\r\n"
                                  "car il n'existe pas de relation correspondante"),
                   vbInformation, QStringLiteral("Ajout impossible"));
            return false;
        }
        return true;
    case OptionFichierAutre:
        frameFichAutres->show();
        frameFichAutres->ChargerLibelles(*m_con);
        sansFormat();
        return true;
    case OptionDejaDefinies: {
        frmmul->show();
        sansFormat();
        // The picker runs inside this call. When it returns -1 the type falls back to Texte, and
        // the second ChoixType shows that panel in place of the list.
        const int32_t choisi = frmValeursSaisies::Ouvrir(m_champ.NumCritere, *m_con, this);
        if (choisi == -1) {
            m_optionType = OptionTexte;
            selectionnerType();
            return ChoixType();
        }
        // May change m_optionType and call ChoixType again, so the panel visible on return can be
        // another than frmmul.
        copierValeurs(choisi);
        return true;
    }
    default: // "Objet Orvane Studio" and "Fichier image" have no definitions
        sansFormat();
        return true;
    }
}

void frmDetailChamp::copierValeurs(int32_t numChamp)
{
    {
        Recordset rs;
        rs.Open(QStringLiteral("select NumTypeData from Champs where NumChamp = ?"), m_con, Recordset::LectureSeule,
                {numChamp});
        // m_optionType still holds OptionDejaDefinies on entry and keeps it if the field has no
        // row.
        if (!rs.Eof())
            m_optionType = int16_t(rs.Entier("NumTypeData", 2) - 2);
    }
    // Emptied first so that values of an earlier choice do not remain when the copied field is not
    // a list.
    frmmul->Charger({});
    const QStringList valeurs = ValeursChamp::Valeurs(numChamp, *m_con);
    // Relations and files take over the type alone; their definitions are not copied.
    if (m_optionType == OptionTexte && !valeurs.isEmpty()) {
        frmunique->ChargerTexte(valeurs.last());
    } else if (m_optionType == OptionListe || m_optionType == OptionDejaDefinies) {
        frmmul->Charger(valeurs);
    } else if (m_optionType == OptionOuiNon && !valeurs.isEmpty()) {
        frmunique->ChargerOuiNon(valeurs.last());
        m_ouiNonGarde = true;
    }
    // Nothing found: the list panel stays, the field saved as a list.
    if (m_optionType != OptionDejaDefinies) {
        selectionnerType();
        // This nested call cannot ask for a field again, since OptionDejaDefinies has just been
        // excluded.
        ChoixType();
    }
    frmmul->RefreshListValue();
}

void frmDetailChamp::optype_Click(int index)
{
    m_optionType = int16_t(index);
    ChoixType();
}

void frmDetailChamp::CmdValider_Click()
{
    int16_t taille = 0;
    // An unreadable size keeps the dialog open with nothing saved.
    if (!ChampsTable::LireTaille(Taillechampx->text(), taille)) {
        MsgBox(QStringLiteral("Vous devez saisir une valeur numérique pour la taille"), vbExclamation,
               QStringLiteral("Erreur"));
        Taillechampx->setFocus();
        return;
    }
    // The copy already holds what the signals wrote (presentation, format, required flag); the
    // use, size and values are read from the widgets now.
    DefinitionChamp champ = m_champ;
    // Option 5 is saved as type 7; OptionDejaDefinies would give 10 and is saved as a list
    // instead.
    champ.NumTypeData = m_optionType == OptionDejaDefinies ? int16_t(ChampsTable::ListeDeroulante)
                                                           : int16_t(m_optionType + 2);
    champ.CheckChamp = 0;
    for (int i = 0; i < 4; ++i)
        if (CheckAffiche[i]->isChecked())
            champ.CheckChamp = int16_t(i);
    champ.taillechamp = taille;
    switch (champ.NumTypeData) {
    case ChampsTable::Texte:
        champ.Valeurs = frmunique->ValeursTexte();
        break;
    case ChampsTable::ListeDeroulante:
        champ.Valeurs = frmmul->Valeurs();
        break;
    case ChampsTable::OuiNon:
        champ.Valeurs = frmunique->ValeursOuiNon();
        break;
    case ChampsTable::FichierAutre:
        champ.Valeurs = frameFichAutres->Extensions();
        // A list of an earlier version may name them: kept, the site ignoring them.
        frameFichAutres->AvertirRefusees(champ.Valeurs);
        break;
    case ChampsTable::ListeDeRelation:
        champ.NumRelationListeDe = FrameListeDe->RelationChoisie();
        break;
    default:
        break;
    }
    // -1 stands for a field not stored yet; the number that comes back becomes the result of
    // Ouvrir.
    const int32_t nouveau = ChampsTable::EnregistreChamp(m_existant ? m_ancienNumChamp : -1, champ, *m_con);
    m_fenetre->EffacerSelectionChamp();
    m_resultat = nouveau;
    accept();
}
