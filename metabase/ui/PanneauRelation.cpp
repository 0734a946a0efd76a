/*
 * Edits where a relation field points: the related table, the field of that table which describes
 * the linked record, and the display mode, all kept in the shared DefinitionChamp. ChargerRelation
 * copies a stored relation into it, then Charger lists the tables of a grouping and selects the
 * stored one, so the stored relation has to be loaded first. Selecting a table runs
 * ComboListeProduit_Click, which refills the describing fields and settles ChampArrRelation.
 */
#include "metabase/ui/PanneauRelation.h"

#include "metabase/ChampsTable.h"
#include "metabase/DefinitionChamp.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

PanneauRelation::PanneauRelation(DefinitionChamp& champ, QWidget* parent)
    : QGroupBox(QStringLiteral("Relation avec un autre produit (contient une liste de produits liés"), parent),
      m_champ(champ)
{
    setObjectName(QStringLiteral("frameproduit"));
    LabelProduit = new QLabel(QStringLiteral("Produit lié"), this);
    LabelProduit->setObjectName(QStringLiteral("LabelProduit"));
    ComboListeProduit = new QComboBox(this);
    ComboListeProduit->setObjectName(QStringLiteral("ComboListeProduit"));
    LabelReferent = new QLabel(QStringLiteral("Champ de description"), this);
    LabelReferent->setObjectName(QStringLiteral("LabelReferent"));
    ComboChampReferent = new QComboBox(this);
    ComboChampReferent->setObjectName(QStringLiteral("ComboChampReferent"));
    frameAffichage = new QGroupBox(QStringLiteral("Mode de présentation"), this);
    frameAffichage->setObjectName(QStringLiteral("frameAffichage"));
    auto* modes = new QVBoxLayout(frameAffichage);
    const QString libelles[] = {QStringLiteral("Liste standard"), QStringLiteral("Liste déroulante"),
                                QStringLiteral("Texte avec lien")};
    for (int i = 0; i < 3; ++i) {
        optionRelationAff[i] = new QRadioButton(libelles[i], frameAffichage);
        optionRelationAff[i]->setObjectName(QStringLiteral("optionRelationAff%1").arg(i));
        modes->addWidget(optionRelationAff[i]);
        // The button's index is the stored value: 0 for the standard list, 1 for the drop-down
        // list, 2 for the text with a link.
        connect(optionRelationAff[i], &QRadioButton::clicked, this, [this, i] { m_champ.AffichageRelation = i; });
    }
    // Shows a default without writing it: setChecked does not emit clicked, so AffichageRelation
    // in m_champ is not touched.
    optionRelationAff[0]->setChecked(true);

    auto* formulaire = new QFormLayout;
    formulaire->addRow(LabelProduit, ComboListeProduit);
    formulaire->addRow(LabelReferent, ComboChampReferent);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addWidget(frameAffichage);
    colonne->addStretch();

    connect(ComboListeProduit, &QComboBox::currentIndexChanged, this, &PanneauRelation::ComboListeProduit_Click);
    connect(ComboChampReferent, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_champ.ChampArrRelation = ComboChampReferent->itemData(index).toInt();
    });
}

void PanneauRelation::ChargerRelation(int32_t NumChamp, Connexion& con)
{
    Recordset rs;
    // The field number is bound twice: once to find the table the field belongs to, once to match
    // the relation that starts from that field. Without a row the definition stays as it was.
    rs.Open(QStringLiteral("Select Relation.* from Relation, Champs where Champs.NumChamp = ? "
                           "and Relation.TableDepRelation = Champs.NumTable and Relation.ChampDepRelation = ?"),
            &con, Recordset::LectureSeule, {NumChamp, NumChamp});
    if (rs.Eof())
        return;
    m_champ.TableArrRelation = rs.Entier("TableArrRelation", -1);
    m_champ.ChampArrRelation = rs.Entier("ChampArrRelation", -1);
    m_champ.AffichageRelation = rs.Entier("AffichageRelation", 0);
    // Guards the index into the three buttons; a stored 5 would stay in m_champ and leave the
    // checked button unchanged.
    if (m_champ.AffichageRelation >= 0 && m_champ.AffichageRelation < 3)
        optionRelationAff[m_champ.AffichageRelation]->setChecked(true);
}

void PanneauRelation::Charger(int32_t NumGroupement, Connexion& con)
{
    // Must be set before any table is selected, as the handler returns at once without a
    // connection.
    m_con = &con;
    {
        const QSignalBlocker bloque(ComboListeProduit);
        ComboListeProduit->clear();
        Recordset rs;
        rs.Open(QStringLiteral("Select NumTable, CodeTable from [Table] where NumGroupement = ? order by CodeTable"),
                &con, Recordset::LectureSeule, {NumGroupement});
        for (; !rs.Eof(); rs.MoveNext())
            ComboListeProduit->addItem(rs.Texte("CodeTable"), rs.Entier("NumTable", -1));
        // Clears the row the fill selected by itself, so that choosing row 0 below counts as a
        // change and runs the handler that fills the describing fields.
        ComboListeProduit->setCurrentIndex(-1);
    }
    const int index = ComboListeProduit->findData(m_champ.TableArrRelation);
    if (index >= 0)
        ComboListeProduit->setCurrentIndex(index);
    else if (ComboListeProduit->count() > 0)
        ComboListeProduit->setCurrentIndex(0);
}

// Also runs on selections made by Charger. When the table changes, the old describing field is
// normally not in the new list: with 21 stored and fields 30 and 34 listed, findData gives -1, row
// 0 is selected and 30 is stored.
void PanneauRelation::ComboListeProduit_Click()
{
    if (ComboListeProduit->currentIndex() < 0 || !m_con)
        return;
    m_champ.TableArrRelation = ComboListeProduit->currentData().toInt();
    {
        const QSignalBlocker bloque(ComboChampReferent);
        ComboChampReferent->clear();
        // Relation and relation-list fields describe nothing.
        Recordset rs;
        rs.Open(QStringLiteral("Select Champs.NumChamp, Critere.CodeCritere from Champs, Critere "
                               "where Champs.NumCritere = Critere.NumCritere and Champs.NumTypeData <> ? "
                               "and Champs.NumTypeData <> ? and Champs.NumTable = ? order by Critere.CodeCritere"),
                m_con, Recordset::LectureSeule,
                {int(ChampsTable::Relation), int(ChampsTable::ListeDeRelation), m_champ.TableArrRelation});
        for (; !rs.Eof(); rs.MoveNext())
            ComboChampReferent->addItem(rs.Texte("CodeCritere"), rs.Entier("NumChamp", -1));
        // Back to -1 while blocked, so the selection below emits its signal and the lambda writes
        // ChampArrRelation.
        ComboChampReferent->setCurrentIndex(-1);
    }
    const int index = ComboChampReferent->findData(m_champ.ChampArrRelation);
    if (index >= 0)
        ComboChampReferent->setCurrentIndex(index);
    else if (ComboChampReferent->count() > 0)
        ComboChampReferent->setCurrentIndex(0);
    else
        m_champ.ChampArrRelation = -1; // a table without a describing field gives no relation
}
