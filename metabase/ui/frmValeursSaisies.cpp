/*
 * Lets the user pick one of the fields that already use a given criterion and returns its number.
 * Ouvrir builds the dialog, has Charger fill the list from the database, then runs it. Each entry
 * carries its NumChamp as user data, which a click copies into m_resultat, the value Ouvrir
 * returns.
 */
#include "metabase/ui/frmValeursSaisies.h"

#include "metabase/ValeursChamp.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/ui/OutilsFenetre.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

frmValeursSaisies::frmValeursSaisies(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmValeursSaisies"));
    setWindowTitle(QStringLiteral("Valeurs déjà existantes"));
    auto* colonne = new QVBoxLayout(this);

    Label1 = new QLabel(QStringLiteral("Choisissez un type de critère déjà défini"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Catégorie et type"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Listeval = new QListWidget(this);
    Listeval->setObjectName(QStringLiteral("Listeval"));
    // The entries are padded with spaces into columns.
    QFont fixe(QStringLiteral("Courier New"));
    fixe.setStyleHint(QFont::TypeWriter);
    fixe.setPointSizeF(9.75);
    Listeval->setFont(fixe);
    // Wide enough for 36 characters of the fixed-pitch font, so that the padded entries fit.
    Listeval->setMinimumSize(QFontMetrics(fixe).horizontalAdvance(QString(36, QLatin1Char('M'))), 160);
    colonne->addWidget(Label1);
    colonne->addWidget(Label2);
    colonne->addWidget(Listeval, 1);
    colonne->addLayout(OutilsFenetre::PiedDialogueStyle(this, CmdValider, CmdAnnuler));

    connect(Listeval, &QListWidget::itemClicked, this, [this](QListWidgetItem* entree) {
        CmdValider->setEnabled(true);
        m_resultat = entree->data(Qt::UserRole).toInt();
    });
    connect(CmdValider, &QToolButton::clicked, this, &QDialog::accept);
    connect(CmdAnnuler, &QToolButton::clicked, this, [this] {
        // Replaces the number left by an earlier click, so that Annuler does not return that
        // field.
        m_resultat = -1;
        reject();
    });
}

void frmValeursSaisies::Charger(int32_t NumCritere, Connexion& con)
{
    Recordset rs;
    // The inner joins leave out a field whose table or data type has no matching row; a criterion
    // that no field uses gives an empty list. Table is bracketed because it is a reserved word in
    // SQL.
    rs.Open(QStringLiteral("SELECT [Table].CodeTable, TypeData.CodeTypeData, Champs.NumChamp "
                           "FROM (Critere INNER JOIN ([Table] INNER JOIN Champs ON [Table].NumTable = Champs.NumTable) "
                           "ON Critere.NumCritere = Champs.NumCritere) "
                           "INNER JOIN TypeData ON Champs.NumTypeData = TypeData.NumTypeData "
                           "WHERE Critere.NumCritere = ? ORDER BY Champs.NumChamp"),
            &con, Recordset::LectureSeule, {NumCritere});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString table = rs.Texte("CodeTable");
        const QString type = rs.Texte("CodeTypeData");
        // The padding shrinks as the two codes grow: "Clients" and "Texte" take 7 + 5 characters,
        // so GenSpace is asked for 13. Passing Listeval to the constructor adds the entry to the
        // list, which then owns it.
        auto* entree = new QListWidgetItem(table + QStringLiteral(" (") + type + QStringLiteral(")") +
                                               ValeursChamp::GenSpace(25 - int(type.size() + table.size())),
                                           Listeval);
        entree->setData(Qt::UserRole, rs.Entier("NumChamp", 0));
    }
}

int32_t frmValeursSaisies::Ouvrir(int32_t NumCritere, Connexion& con, QWidget* parent)
{
    frmValeursSaisies dialogue(parent);
    dialogue.Charger(NumCritere, con);
    dialogue.exec();
    // The dialog is a local object, so its result is copied out before it is destroyed.
    return dialogue.m_resultat;
}
