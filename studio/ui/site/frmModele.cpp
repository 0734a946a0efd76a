#include "studio/ui/site/frmModele.h"

#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FenetreOuvrante.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/commandes/CommandesPages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
[[maybe_unused]] const bool frmModeleDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmModele"), [] { return new frmModele; });
}

frmModele::frmModele(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmModele"), this);
    setWindowTitle(QStringLiteral("Rattacher à..."));
    resize(311, 95);

    Label1 = new QLabel(QStringLiteral("Choissez un modèle de page :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    listpage = new QComboBox(this);
    listpage->setObjectName(QStringLiteral("listpage"));
    listpage->setEditable(true);
    listpage->setInsertPolicy(QComboBox::NoInsert);
    // As wide as the longest page name, so that the page chosen shows whole.
    listpage->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    listpage->setMinimumContentsLength(12);
    CmdValider = OutilsFenetre::BoutonImage("CmdValider", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);
    CmdAnnuler = OutilsFenetre::BoutonImage("CmdAnnuler", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), this);

    auto* grille = new QGridLayout(this);
    grille->addWidget(Label1, 0, 0, 1, 3);
    grille->addWidget(listpage, 1, 0);
    grille->addWidget(CmdValider, 1, 1);
    grille->addWidget(CmdAnnuler, 1, 2);
    grille->setColumnStretch(0, 1);

    connect(listpage, &QComboBox::currentIndexChanged, this, &frmModele::listpage_Click);
    connect(CmdValider, &QToolButton::clicked, this, &frmModele::cmdValider_Click);
    connect(CmdAnnuler, &QToolButton::clicked, this, &QDialog::reject);
}

bool frmModele::Ouvrir(Connexion& con, int32_t numPage)
{
    m_con = &con;
    m_numpage = numPage;
    m_rattachee = false;
    CmdValider->setEnabled(false);

    int32_t modeleActuel = -1;
    Essayer([&] {
        Recordset rs;
        rs.Open(QStringLiteral("Select referentpage From Page Where NumPage = ?"), m_con, Recordset::LectureSeule,
                {numPage});
        if (!rs.Eof())
            modeleActuel = rs.Entier("referentpage", -1);
    });

    listpage->clear();
    m_pages.clear();
    listpage->addItem(QStringLiteral("(aucun modèle)"));
    m_pages << -1;
    listpage->setCurrentIndex(0);
    listpage_Click();
    Essayer([&] {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Page.NumPage, Page.NomPage FROM Categorie INNER JOIN Page ON "
                               "Categorie.LibelleCategorie = Page.TypePage WHERE Page.ModelePage = true "
                               "ORDER BY Categorie.PositionCategorie, Page.PositionPage"),
                m_con);
        for (; !rs.Eof(); rs.MoveNext()) {
            QString nom = rs.Texte("NomPage");
            if (nom.startsWith(QLatin1Char('$')))
                nom = nom.mid(1) + QStringLiteral(" (Page d'accueil)");
            const int32_t numero = rs.Entier("NumPage", 0);
            listpage->addItem(nom);
            m_pages << numero;
            if (numero == modeleActuel)
                listpage->setCurrentIndex(listpage->count() - 1);
        }
    });

    // The window widens with the list for the longest page name.
    listpage->setMinimumWidth(listpage->sizeHint().width());
    adjustSize();
    CentrerSurFenetreOuvrante(*this);
    exec();
    return m_rattachee;
}

void frmModele::listpage_Click()
{
    CmdValider->setEnabled(listpage->currentIndex() > 0);
}

// The chosen entry; text typed into the field that no longer reads as that entry chooses none.
int32_t frmModele::entreeChoisie() const
{
    const int index = listpage->currentIndex();
    if (index < 0 || listpage->currentText() != listpage->itemText(index))
        return -1;
    return index;
}

void frmModele::cmdValider_Click()
{
    const int32_t index = entreeChoisie();
    if (index < 1 || index >= m_pages.size() || !m_con) {
        accept();
        return;
    }
    bool fait = false;
    OutilsFenetre::Executer([&] {
        m_rattachee = CommandesPages::RattacherPage(*m_con, m_numpage, m_pages.at(index));
        fait = true;
    });
    if (fait)
        accept();
}
