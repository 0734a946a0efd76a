#include "studio/ui/site/frmCategorie.h"

#include "platform/db/Connexion.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/RegistreFenetres.h"
#include "platform/db/Recordset.h"
#include "studio/pages/WebCategorie.h"
#include "studio/site/WebSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
[[maybe_unused]] const bool declaree = RegistreFenetres::Declarer(QStringLiteral("frmCategorie"), [] { return new frmCategorie; });
const QString TitreAttention = QStringLiteral("Attention");
}

frmCategorie::frmCategorie(QWidget* parent)
    : QDialog(parent)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmCategorie"), this);
    setWindowTitle(QStringLiteral("Propriétés de la rubrique"));
    TextLibelle = new QLineEdit(this);
    TextLibelle->setObjectName(QStringLiteral("TextLibelle"));
    TextLibelle->setMaxLength(40);
    ComboType = new QComboBox(this);
    ComboType->setObjectName(QStringLiteral("ComboType"));
    CheckBouton = new QCheckBox(QStringLiteral("Bouton spécifique"), this);
    TextBouton = new QLineEdit(this);
    TextBouton->setReadOnly(true);
    CheckBoutonSel = new QCheckBox(QStringLiteral("Bouton sélectionné spécifique"), this);
    TextBoutonSel = new QLineEdit(this);
    TextBoutonSel->setReadOnly(true);
    CheckAcces = new QCheckBox(QStringLiteral("Accès réservé aux membres"), this);
    TextUrl = new QLineEdit(this);
    CheckUrlTarget = new QCheckBox(QStringLiteral("Ouvrir dans une nouvelle fenêtre"), this);

    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("Nom dans le menu"), TextLibelle);
    formulaire->addRow(QStringLiteral("Type de page"), ComboType);
    formulaire->addRow(CheckBouton, TextBouton);
    formulaire->addRow(CheckBoutonSel, TextBoutonSel);
    formulaire->addRow(CheckAcces);
    formulaire->addRow(QStringLiteral("Adresse internet"), TextUrl);
    formulaire->addRow(CheckUrlTarget);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(formulaire);
    principal->addWidget(boutons);

    connect(boutons, &QDialogButtonBox::accepted, this, [this] {
        if (Valider())
            accept();
    });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(CheckBouton, &QCheckBox::clicked, this, [this] {
        if (m_categorie)
            choisirBouton(CheckBouton, TextBouton, m_categorie->AutreBoutonCategorie);
    });
    connect(CheckBoutonSel, &QCheckBox::clicked, this, [this] {
        if (m_categorie)
            choisirBouton(CheckBoutonSel, TextBoutonSel, m_categorie->AutreBoutonCategorieSel);
    });
    // The choices go into the record as they are made.
    connect(ComboType, &QComboBox::currentTextChanged, this, [this](const QString& type) {
        if (m_categorie && ComboType->isEnabled())
            m_categorie->TypeCategorie = type;
    });
    connect(CheckAcces, &QCheckBox::toggled, this, [this](bool coche) {
        if (m_categorie)
            m_categorie->ControleAccesCategorie = coche;
    });
    connect(TextUrl, &QLineEdit::textChanged, this, [this](const QString& url) {
        if (m_categorie)
            m_categorie->url = url;
    });
    connect(CheckUrlTarget, &QCheckBox::toggled, this, [this](bool coche) {
        if (m_categorie)
            m_categorie->urltarget = coche;
    });
}

void frmCategorie::Preparer(WebCategorie& categorie, bool modification, Connexion* connexion)
{
    m_categorie = nullptr; // no write into the record while the fields are filled
    m_connexion = connexion;
    m_annule = true;
    TextLibelle->setText(categorie.Libellecategorie.left(40));
    ComboType->clear();
    if (connexion && connexion->EstTable(QStringLiteral("Type"))) {
        Recordset rs;
        rs.Open(QStringLiteral("Select libelletype from Type"), connexion);
        for (; !rs.Eof(); rs.MoveNext())
            ComboType->addItem(rs.Texte("libelletype"));
    }
    ComboType->setCurrentText(categorie.TypeCategorie);
    ComboType->setEnabled(!modification);
    CheckBouton->setChecked(!categorie.AutreBoutonCategorie.isEmpty());
    TextBouton->setText(categorie.AutreBoutonCategorie);
    CheckBoutonSel->setChecked(!categorie.AutreBoutonCategorieSel.isEmpty());
    TextBoutonSel->setText(categorie.AutreBoutonCategorieSel);
    CheckAcces->setChecked(categorie.ControleAccesCategorie);
    TextUrl->setText(categorie.url);
    CheckUrlTarget->setChecked(categorie.urltarget);
    m_categorie = &categorie;
}

bool frmCategorie::Ouvrir(WebCategorie& categorie, bool modification, Connexion* connexion)
{
    Preparer(categorie, modification, connexion);
    exec();
    m_categorie = nullptr;
    return m_annule;
}

void frmCategorie::choisirBouton(QCheckBox* case_, QLineEdit* chemin, QString& membre)
{
    if (!case_->isChecked()) {
        membre.clear();
        chemin->clear();
        return;
    }
    WebSite site;
    if (m_connexion)
        site.Ouvrir(*m_connexion, false);
    if (site.TypBouton.isEmpty()) {
        MsgBox(MessageBoutonSansModele, vbExclamation, TitreAttention);
        case_->setChecked(false);
        return;
    }
    const QString fichier = MessageService::Actif().ChoisirFichierOuvrir(
        QStringLiteral("Bouton de la rubrique"), QStringLiteral("Images (*.gif *.jpg *.jpeg *.png)"), QString());
    if (fichier.isEmpty()) {
        case_->setChecked(!membre.isEmpty());
        return;
    }
    membre = fichier;
    chemin->setText(fichier);
}

bool frmCategorie::Valider()
{
    const QString libelle = TextLibelle->text().trimmed();
    if (libelle.isEmpty()) {
        MsgBox(MessageLibelleVide, vbExclamation, TitreAttention);
        return false;
    }
    if (m_connexion && m_categorie) {
        Recordset rs;
        rs.Open(QStringLiteral("Select NumCategorie from Categorie where LibelleCategorie = ? and NumCategorie <> ?"),
                m_connexion, Recordset::LectureSeule, {libelle, m_categorie->NumCategorie});
        if (!rs.Eof()) {
            MsgBox(MessageLibelleExistant, vbExclamation, TitreAttention);
            return false;
        }
        rs.Close();
        // Pages of a members-only category go through its access page.
        Recordset stocke;
        stocke.Open(QStringLiteral("Select ControleAccesCategorie from Categorie where NumCategorie = ?"), m_connexion,
                    Recordset::LectureSeule, {m_categorie->NumCategorie});
        const bool avant = !stocke.Eof() && stocke.OuiNon("ControleAccesCategorie", false);
        stocke.Close();
        if (m_categorie->ControleAccesCategorie && !avant)
            m_connexion->Execute(QStringLiteral("Update Page set AccesPage = 1 where TypePage = ?"),
                                 {m_categorie->Libellecategorie});
        else if (!m_categorie->ControleAccesCategorie)
            m_connexion->Execute(QStringLiteral("Update Page set AccesPage = 0 where TypePage = ?"),
                                 {m_categorie->Libellecategorie});
        // The generated pages go behind the access page or out of it at the next generation,
        // which writes only the pages marked.
        if (m_categorie->ControleAccesCategorie != avant)
            m_connexion->Execute(QStringLiteral("Update Page set ModifPage = True where TypePage = ?"),
                                 {m_categorie->Libellecategorie});
        m_categorie->Libellecategorie = libelle.left(40);
    }
    m_annule = false;
    return true;
}
