/*
 * Edits which relation a relation-list field shows, with its advanced text, its description field,
 * its two permissions and its two styles, all kept in the shared DefinitionChamp. ChargerListeDe
 * copies the stored row into that definition, and Charger then lists the relations and selects the
 * matching one, so a stored list must be loaded in that order. Selecting a relation runs
 * ComboTypeListeDe_Click, which refills the two dependent combos from the pointing table. The
 * permission handlers decide which styles may be chosen and drop those no longer needed.
 * AfficheStyles redraws both samples from the definition.
 */
#include "metabase/ui/PanneauListeDe.h"

#include "metabase/ChampsTable.h"
#include "metabase/DefinitionChamp.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "style/CollectionStyle.h"
#include "style/WebStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The pointing table of each relation entry, beside its relation number.
constexpr int RoleTable = Qt::UserRole + 1;

QLabel* echantillon(const char* nom, QWidget* parent)
{
    auto* texte = new QLabel(parent);
    texte->setObjectName(QString::fromLatin1(nom));
    texte->setAlignment(Qt::AlignCenter);
    texte->setFrameShape(QFrame::Box);
    // A label does not paint its own background by default; without this the black backing that
    // peindre sets for light colours would not show.
    texte->setAutoFillBackground(true);
    texte->setMinimumWidth(160);
    return texte;
}

// A style's label in its font, flags and colour; on black when the colour is light.
void peindre(QLabel* texte, int32_t numero, Connexion* con)
{
    // The same label is repainted for one style after another, so the colours go back to black on
    // white first and nothing of the previous style remains.
    QPalette palette = texte->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    // Starts from the parent's font, not the label's own, so bold, italic or underline from the
    // style shown before does not carry over.
    QFont police = texte->parentWidget()->font();
    WebStyle style;
    if (con && numero != 0 && numero != -1)
        style.Ouvrir(numero, con);
    // No connection, the numbers 0 and -1, and a style object whose numstyle is -1 after the
    // attempt to open it all show the same "(Aucun)".
    if (!con || style.numstyle == -1 || numero == 0 || numero == -1) {
        texte->setText(QStringLiteral("(Aucun)"));
    } else {
        texte->setText(style.StyleLabel);
        police.setFamily(style.FontNameStyle);
        police.setBold(style.FontBoldStyle);
        police.setItalic(style.FontItalicStyle);
        police.setUnderline(style.FontUnderlineStyle);
        const int rouge = WebStyle::ColorToRed(style.FontColorStyle);
        const int vert = WebStyle::ColorToGreen(style.FontColorStyle);
        const int bleu = WebStyle::ColorToBlue(style.FontColorStyle);
        palette.setColor(QPalette::WindowText, QColor(rouge, vert, bleu));
        // The three components add up to 765 at most. Yellow (255, 255, 0) gives 510 and goes on
        // black; red (255, 0, 0) gives 255 and stays on white, as does a grey of exactly 450.
        if (rouge + vert + bleu > 450)
            palette.setColor(QPalette::Window, Qt::black);
    }
    texte->setFont(police);
    texte->setPalette(palette);
}

} // namespace

PanneauListeDe::PanneauListeDe(DefinitionChamp& champ, QWidget* parent)
    : QGroupBox(QStringLiteral("Liste des produits liés pour le produit suivant"), parent), m_champ(champ)
{
    setObjectName(QStringLiteral("FrameListeDe"));
    LabelTypeListeDe = new QLabel(QStringLiteral("Produit lié"), this);
    LabelTypeListeDe->setObjectName(QStringLiteral("LabelTypeListeDe"));
    ComboTypeListeDe = new QComboBox(this);
    ComboTypeListeDe->setObjectName(QStringLiteral("ComboTypeListeDe"));
    LabelChampDescript = new QLabel(QStringLiteral("Champ de description"), this);
    LabelChampDescript->setObjectName(QStringLiteral("LabelChampDescript"));
    ComboChampDescriptListede = new QComboBox(this);
    ComboChampDescriptListede->setObjectName(QStringLiteral("ComboChampDescriptListede"));

    frameTexteAvance = new QGroupBox(QStringLiteral("Texte avancé de description"), this);
    frameTexteAvance->setObjectName(QStringLiteral("frameTexteAvance"));
    comboTexteAvanceListeDe = new QComboBox(frameTexteAvance);
    comboTexteAvanceListeDe->setObjectName(QStringLiteral("comboTexteAvanceListeDe"));
    CmdAjouteTexteAvance = new QPushButton(QStringLiteral("&Ajouter"), frameTexteAvance);
    CmdAjouteTexteAvance->setObjectName(QStringLiteral("CmdAjouteTexteAvance"));
    CmdModifTexteAvance = new QPushButton(QStringLiteral("&Modifier"), frameTexteAvance);
    CmdModifTexteAvance->setObjectName(QStringLiteral("CmdModifTexteAvance"));
    auto* rangTexte = new QHBoxLayout(frameTexteAvance);
    rangTexte->addWidget(comboTexteAvanceListeDe, 1);
    rangTexte->addWidget(CmdAjouteTexteAvance);
    rangTexte->addWidget(CmdModifTexteAvance);

    ModifPossible = new QCheckBox(QStringLiteral("Autoriser les modifications"), this);
    ModifPossible->setObjectName(QStringLiteral("ModifPossible"));
    SuppPossible = new QCheckBox(QStringLiteral("Autoriser les suppressions"), this);
    SuppPossible->setObjectName(QStringLiteral("SuppPossible"));
    CommandStyleTitrePage = new QPushButton(QStringLiteral("&Style de formulaire"), this);
    CommandStyleTitrePage->setObjectName(QStringLiteral("CommandStyleTitrePage"));
    // Both style buttons start disabled and come on through the permission handlers.
    CommandStyleTitrePage->setEnabled(false);
    TextStyleTitrePage = echantillon("TextStyleTitrePage", this);
    CommandStyleLien = new QPushButton(QStringLiteral("Style &Liens"), this);
    CommandStyleLien->setObjectName(QStringLiteral("CommandStyleLien"));
    CommandStyleLien->setEnabled(false);
    TextStyleLien = echantillon("TextStyleLien", this);

    auto* formulaire = new QFormLayout;
    formulaire->addRow(LabelTypeListeDe, ComboTypeListeDe);
    formulaire->addRow(LabelChampDescript, ComboChampDescriptListede);
    auto* styles = new QGridLayout;
    styles->addWidget(ModifPossible, 0, 0);
    styles->addWidget(SuppPossible, 1, 0);
    styles->addWidget(CommandStyleTitrePage, 0, 1);
    styles->addWidget(TextStyleTitrePage, 0, 2);
    styles->addWidget(CommandStyleLien, 1, 1);
    styles->addWidget(TextStyleLien, 1, 2);
    styles->setColumnStretch(2, 1);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addWidget(frameTexteAvance);
    colonne->addLayout(styles);
    colonne->addStretch();

    // Tied to the index change, so despite its name the handler also runs when Charger selects a
    // relation from code.
    connect(ComboTypeListeDe, &QComboBox::currentIndexChanged, this, &PanneauListeDe::ComboTypeListeDe_Click);
    connect(comboTexteAvanceListeDe, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_champ.NumTexteAvance = comboTexteAvanceListeDe->itemData(index).toInt();
    });
    // An index of -1 means no choice and leaves the stored field number alone; the advanced text
    // combo follows the same rule.
    connect(ComboChampDescriptListede, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_champ.NumChampListeDeArrPres = ComboChampDescriptListede->itemData(index).toInt();
    });
    // clicked is emitted for the user's action but not by setChecked, which is why ChargerListeDe
    // calls these handlers itself.
    connect(ModifPossible, &QCheckBox::clicked, this, &PanneauListeDe::ModifPossible_Click);
    connect(SuppPossible, &QCheckBox::clicked, this, &PanneauListeDe::SuppPossible_Click);
    connect(CommandStyleTitrePage, &QPushButton::clicked, this, [this] { choisirStyle(false); });
    connect(CommandStyleLien, &QPushButton::clicked, this, [this] { choisirStyle(true); });
    // No connection is known yet, so both samples start as "(Aucun)".
    AfficheStyles();
}

// Run before Charger: the table read here decides which relation gets selected, and the text and
// description numbers decide what the dependent combos select. A field without a stored row leaves
// the definition as it was.
void PanneauListeDe::ChargerListeDe(int32_t NumChamp, Connexion& con)
{
    m_con = &con;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from ListeDe where NumChampListeDeDep = ?"), &con, Recordset::LectureSeule,
            {NumChamp});
    if (rs.Eof())
        return;
    m_champ.NumTableListeDe = rs.Entier("NumTableListeDe", m_champ.NumTableListeDe);
    m_champ.NumTexteAvance = rs.Entier("NumTexteAvance", m_champ.NumTexteAvance);
    m_champ.NumChampListeDeArrPres = rs.Entier("NumChampListeDeArrPres", m_champ.NumChampListeDeArrPres);
    // Holds only until a relation is selected; ComboTypeListeDe_Click then replaces it with the
    // ChampDepRelation of that relation.
    m_champ.NumChampListeDeArr = rs.Entier("NumChampListeDeArr", m_champ.NumChampListeDeArr);
    if (rs.Entier("ModifPossibleListeDe", 0) == 1) {
        // setChecked emits no clicked signal, so the handler is called by hand to set the flag in
        // m_champ and enable the style buttons.
        ModifPossible->setChecked(true);
        ModifPossible_Click();
    }
    if (rs.Entier("SuppPossibleListeDe", 0) == 1) {
        SuppPossible->setChecked(true);
        SuppPossible_Click();
    }
    m_champ.StyleFormListeDe = rs.Entier("StyleFormListeDe", -1);
    m_champ.StylelienListeDe = rs.Entier("StyleLienListeDe", -1);
    AfficheStyles();
}

// Selects the relation whose pointing table is m_champ.NumTableListeDe, else the first one, and
// that selection overwrites the table in m_champ. For entries of tables 4, 7 and 7 with 7 stored,
// trouve goes to 1 and then 2, so the third entry is chosen. Without any relation the handler does
// not run and the definition keeps its values.
bool PanneauListeDe::Charger(int32_t table, Connexion& con)
{
    m_con = &con;
    int trouve = -1;
    {
        // Blocked so that the first added item, which becomes current by itself, does not run the
        // handler and change NumTableListeDe while the loop still compares against it.
        const QSignalBlocker bloque(ComboTypeListeDe);
        ComboTypeListeDe->clear();
        Recordset rs;
        rs.Open(QStringLiteral("Select [Table].NumTable, [Table].CodeTable, Critere.CodeCritere, Relation.NumRelation "
                               "from [Table], Relation, Champs, Critere where Champs.NumChamp = Relation.ChampDepRelation "
                               "and Champs.NumCritere = Critere.NumCritere and [Table].NumTable = Relation.TableDepRelation "
                               "and Relation.TableArrRelation = ? order by [Table].CodeTable"),
                &con, Recordset::LectureSeule, {table});
        for (; !rs.Eof(); rs.MoveNext()) {
            const int32_t pointant = rs.Entier("NumTable", -1);
            ComboTypeListeDe->addItem(rs.Texte("CodeTable") + QStringLiteral(" (") + rs.Texte("CodeCritere") +
                                          QStringLiteral(")"),
                                      rs.Entier("NumRelation", -1));
            ComboTypeListeDe->setItemData(ComboTypeListeDe->count() - 1, pointant, RoleTable);
            // The last relation of the listed table when it points twice.
            if (pointant == m_champ.NumTableListeDe)
                trouve = ComboTypeListeDe->count() - 1;
        }
        // Undoes the automatic selection of row 0 while signals are still blocked. Otherwise
        // selecting row 0 below would be no change, no signal would come, and the dependent combos
        // would not be filled.
        ComboTypeListeDe->setCurrentIndex(-1);
    }
    const bool relations = ComboTypeListeDe->count() > 0;
    if (trouve >= 0)
        ComboTypeListeDe->setCurrentIndex(trouve);
    else if (relations)
        ComboTypeListeDe->setCurrentIndex(0);
    AfficheStyles();
    return relations;
}

void PanneauListeDe::ComboTypeListeDe_Click()
{
    if (ComboTypeListeDe->currentIndex() < 0 || !m_con)
        return;
    // Reset first, so a relation number with no row leaves -1 in both and not the values of the
    // previous choice.
    m_champ.NumTableListeDe = -1;
    m_champ.NumChampListeDeArr = -1;
    {
        Recordset relation;
        relation.Open(QStringLiteral("Select TableDepRelation, ChampDepRelation from Relation where NumRelation = ?"),
                      m_con, Recordset::LectureSeule, {ComboTypeListeDe->currentData().toInt()});
        if (!relation.Eof()) {
            m_champ.NumTableListeDe = relation.Entier("TableDepRelation", -1);
            m_champ.NumChampListeDeArr = relation.Entier("ChampDepRelation", -1);
        }
    }
    {
        // Filling an empty combo makes its first row current; unblocked, that would overwrite
        // NumTexteAvance before findData can search for it.
        const QSignalBlocker bloque(comboTexteAvanceListeDe);
        comboTexteAvanceListeDe->clear();
        Recordset textes;
        textes.Open(QStringLiteral("Select NumTexte, NomTexte from Texte where NumTableCritere = ?"), m_con,
                    Recordset::LectureSeule, {m_champ.NumTableListeDe});
        for (; !textes.Eof(); textes.MoveNext())
            comboTexteAvanceListeDe->addItem(textes.Texte("NomTexte"), textes.Entier("NumTexte", -1));
        comboTexteAvanceListeDe->setCurrentIndex(comboTexteAvanceListeDe->findData(m_champ.NumTexteAvance));
    }
    {
        const QSignalBlocker bloque(ComboChampDescriptListede);
        ComboChampDescriptListede->clear();
        Recordset champs;
        // Other relation-list fields are left out of the descriptions. The order by Position also
        // settles the default, since the first row is taken when the stored field is absent.
        champs.Open(QStringLiteral("Select Critere.CodeCritere, Champs.NumChamp from Critere, Champs "
                                   "where Champs.NumCritere = Critere.NumCritere and Champs.NumTypeData <> ? "
                                   "and Champs.NumTable = ? order by Champs.Position"),
                    m_con, Recordset::LectureSeule, {int(ChampsTable::ListeDeRelation), m_champ.NumTableListeDe});
        for (; !champs.Eof(); champs.MoveNext())
            ComboChampDescriptListede->addItem(champs.Texte("CodeCritere"), champs.Entier("NumChamp", -1));
        ComboChampDescriptListede->setCurrentIndex(
            ComboChampDescriptListede->findData(m_champ.NumChampListeDeArrPres));
    }
    // Runs after the blockers are gone, so taking the first row also stores it through the
    // connected lambdas. With texts 3 and 8 and a stored 5, findData gives -1, row 0 is selected
    // and NumTexteAvance becomes 3. An empty combo stays without a selection.
    for (QComboBox* liste : {comboTexteAvanceListeDe, ComboChampDescriptListede})
        if (liste->count() > 0 && liste->currentIndex() < 0)
            liste->setCurrentIndex(0);
}

// A table without advanced texts leaves that combo at -1, so the result is -1 even with a relation
// selected.
int32_t PanneauListeDe::RelationChoisie() const
{
    if (ComboTypeListeDe->currentIndex() < 0 || comboTexteAvanceListeDe->currentIndex() < 0)
        return -1;
    return ComboTypeListeDe->currentData().toInt();
}

// The form style belongs to modification alone, while the link style serves both permissions and
// is dropped only when neither is left. With both boxes checked, unchecking this one sets
// StyleFormListeDe to -1 and keeps StylelienListeDe; unchecking the other afterwards clears the
// link style too.
void PanneauListeDe::ModifPossible_Click()
{
    if (ModifPossible->isChecked()) {
        m_champ.Modifpossiblelistede = 1;
        CommandStyleTitrePage->setEnabled(true);
        CommandStyleLien->setEnabled(true);
        return;
    }
    if (!SuppPossible->isChecked()) {
        m_champ.StylelienListeDe = -1;
        CommandStyleLien->setEnabled(false);
    }
    m_champ.Modifpossiblelistede = 0;
    CommandStyleTitrePage->setEnabled(false);
    m_champ.StyleFormListeDe = -1;
    AfficheStyles();
}

// Mirrors ModifPossible_Click for the link style but leaves the form style and its button alone,
// as they do not depend on deletion.
void PanneauListeDe::SuppPossible_Click()
{
    if (SuppPossible->isChecked()) {
        m_champ.supppossiblelistede = 1;
        CommandStyleLien->setEnabled(true);
        return;
    }
    if (!ModifPossible->isChecked()) {
        m_champ.StylelienListeDe = -1;
        CommandStyleLien->setEnabled(false);
        AfficheStyles();
    }
    m_champ.supppossiblelistede = 0;
}

void PanneauListeDe::choisirStyle(bool lien)
{
    CollectionStyle styles;
    // A reference into the definition, so the number the style collection returns is stored
    // directly in the field it was opened with.
    int32_t& style = lien ? m_champ.StylelienListeDe : m_champ.StyleFormListeDe;
    style = styles.Ouvrir(m_con, style, true, lien);
    AfficheStyles();
}

void PanneauListeDe::AfficheStyles()
{
    peindre(TextStyleTitrePage, m_champ.StyleFormListeDe, m_con);
    peindre(TextStyleLien, m_champ.StylelienListeDe, m_con);
}
