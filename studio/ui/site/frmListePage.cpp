#include "studio/ui/site/frmListePage.h"

#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"

#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QToolButton>

namespace {
[[maybe_unused]] const bool frmListePageDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmListePage"), [] { return new frmListePage; });
}

frmListePage::frmListePage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmListePage"), this);
    setWindowTitle(QStringLiteral("Selection de pages"));
    resize(Twips::EnPixels(3225), Twips::EnPixels(3450));
    auto* grille = new QGridLayout(this);
    ComboCateg = new QComboBox(this);
    ComboCateg->setObjectName(QStringLiteral("ComboCateg"));
    grille->addWidget(ComboCateg, 0, 0, 1, 3);
    ListePages = new QListWidget(this);
    ListePages->setObjectName(QStringLiteral("ListePages"));
    grille->addWidget(ListePages, 1, 0, 1, 3);
    CmdValider = OutilsFenetre::BoutonImage("CmdValider", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);
    CmdAnnuler = OutilsFenetre::BoutonImage("CmdAnnuler", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), this);
    grille->addWidget(CmdValider, 2, 1);
    grille->addWidget(CmdAnnuler, 2, 2);
    OutilsFenetre::LargeurPourTitre(this);

    connect(ComboCateg, &QComboBox::currentIndexChanged, this, [this] { ListerPages(); });
    connect(CmdValider, &QToolButton::clicked, this, [this] {
        QListWidgetItem* page = ListePages->currentItem();
        m_resultat = page ? page->data(Qt::UserRole).toInt() : -1;
        accept();
    });
    connect(CmdAnnuler, &QToolButton::clicked, this, &QDialog::reject);
}

int32_t frmListePage::Ouvrir(Connexion& con)
{
    m_con = &con;
    m_resultat = -1;
    {
        const QSignalBlocker bloque(ComboCateg);
        ComboCateg->clear();
        OutilsFenetre::Executer([&] {
            Recordset rs;
            rs.Open(QStringLiteral("Select NumCategorie, LibelleCategorie from categorie"), m_con);
            for (; !rs.Eof(); rs.MoveNext())
                ComboCateg->addItem(rs.Texte("LibelleCategorie"), rs.Entier("NumCategorie", 0));
        });
    }
    ComboCateg->setCurrentIndex(ComboCateg->count() > 0 ? 0 : -1);
    ListerPages();
    exec();
    return m_resultat;
}

void frmListePage::ListerPages()
{
    ListePages->clear();
    if (ComboCateg->currentIndex() < 0 || !m_con)
        return;
    OutilsFenetre::Executer([&] {
        // The category's pages that no catalogue product is attached to.
        Recordset rs;
        rs.Open(QStringLiteral("Select NumPage, NomPage from page where Page.NumPage Not In (Select numpage from produits "
                               "where numpage is not null) and typepage = ? order by PositionPage"),
                m_con, Recordset::LectureSeule, {ComboCateg->currentText()});
        for (; !rs.Eof(); rs.MoveNext()) {
            QString nom = rs.Texte("NomPage");
            if (nom.startsWith(QLatin1Char('$')))
                nom = nom.mid(1) + QStringLiteral(" (Page d'accueil)");
            auto* item = new QListWidgetItem(nom, ListePages);
            item->setData(Qt::UserRole, rs.Entier("NumPage", -1));
        }
    });
    if (ListePages->count() > 0)
        ListePages->setCurrentRow(0);
}
