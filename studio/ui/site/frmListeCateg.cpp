#include "studio/ui/site/frmListeCateg.h"

#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "studio/project/GestionUtilisateurs.h"
#include "studio/project/ServicesPrincipal.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmListeCateg::frmListeCateg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Choix des catégories"));
    m_listCateg = new QListWidget(this);
    m_listCateg->setObjectName(QStringLiteral("ListCateg"));
    m_listCateg->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* tout = new QRadioButton(QStringLiteral("Tout sélectionner"), this);
    tout->setObjectName(QStringLiteral("selection0"));
    auto* rien = new QRadioButton(QStringLiteral("Tout désélectionner"), this);
    rien->setObjectName(QStringLiteral("selection1"));
    QToolButton* valider = nullptr;
    QToolButton* annuler = nullptr;
    QHBoxLayout* pied = OutilsFenetre::PiedDialogueStyle(this, valider, annuler);

    auto* options = new QHBoxLayout;
    options->addWidget(tout);
    options->addWidget(rien);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(m_listCateg);
    disposition->addLayout(options);
    disposition->addLayout(pied);

    connect(tout, &QRadioButton::clicked, m_listCateg, &QListWidget::selectAll);
    connect(rien, &QRadioButton::clicked, m_listCateg, &QListWidget::clearSelection);
    connect(valider, &QToolButton::clicked, this, &frmListeCateg::CmdValider_Click);
    connect(annuler, &QToolButton::clicked, this, &QDialog::reject);
}

void frmListeCateg::Ouvrir(Connexion& con, int32_t numGroupe, Connexion* conDep)
{
    ServicesPrincipal::Occupation occupation;
    m_con = &con;
    m_conDep = conDep;
    m_numGroupe = numGroupe;
    m_listCateg->clear();
    QList<GestionUtilisateurs::Categorie> categories;
    try {
        categories = GestionUtilisateurs::CategoriesDisponibles(con, numGroupe);
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        return;
    }
    if (categories.isEmpty()) {
        MsgBox(QStringLiteral("Vous avez déjà accès à toutes les catégories !"), vbInformation,
               QStringLiteral("Plus de catégories disponibles"));
        return;
    }
    for (const GestionUtilisateurs::Categorie& categorie : categories) {
        auto* item = new QListWidgetItem(categorie.libelle, m_listCateg);
        item->setData(Qt::UserRole, categorie.numero);
    }
    exec();
    m_listCateg->clear();
}

void frmListeCateg::CmdValider_Click()
{
    QList<int32_t> choisies;
    for (int i = 0; i < m_listCateg->count(); ++i)
        if (m_listCateg->item(i)->isSelected())
            choisies << m_listCateg->item(i)->data(Qt::UserRole).toInt();
    try {
        GestionUtilisateurs::AccorderCategories(m_conDep ? *m_conDep : *m_con, m_numGroupe, choisies);
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        return;
    }
    accept();
}
