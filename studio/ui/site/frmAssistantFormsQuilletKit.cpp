/*
 * Runs the modal assistant that adds form pages to a site for one data table. Ouvrir borrows two
 * connections, fills the table and category lists through CreationFormulaires and blocks in exec;
 * valider turns the ticked boxes into flags, has the pages created, may offer the table's rights
 * and reports the new pages. The outcome travels through m_resultat, which starts true and is set
 * false by reject. The connections are held for one opening, so valider and proposerDroits work on
 * what Ouvrir was given.
 */
#include "studio/ui/site/frmAssistantFormsQuilletKit.h"

#include "metabase/DroitsTables.h"
#include "metabase/ui/frmType.h"
#include "platform/base/Twips.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "platform/ui/Sablier.h"
#include "studio/commandes/CreationFormulaires.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

using Twips::EnPixels;

namespace {
// The constant exists for its initialiser, which gives the window registry a factory under this
// name while static objects are initialised.
[[maybe_unused]] const bool frmAssistantFormsQuilletKitDeclaree = RegistreFenetres::Declarer(
    QStringLiteral("frmAssistantFormsQuilletKit"), [] { return new frmAssistantFormsQuilletKit; });

QLabel* etiquette(const char* nom, const QString& texte, QWidget* parent, const QRect& zone)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QLatin1String(nom));
    label->setGeometry(zone);
    return label;
}

QCheckBox* case_(const char* nom, const QString& texte, QWidget* parent, const QRect& zone)
{
    auto* boite = new QCheckBox(texte, parent);
    boite->setObjectName(QLatin1String(nom));
    boite->setGeometry(zone);
    return boite;
}

// Each number is stored as item data: Ouvrir finds a table by it and valider reads it back. An
// empty list leaves the index at -1, which valider tests for.
void remplir(QComboBox* liste, const QList<CreationFormulaires::Element>& elements)
{
    liste->clear();
    liste->setEnabled(true);
    for (const CreationFormulaires::Element& element : elements)
        liste->addItem(element.Libelle, element.Numero);
    if (liste->count() > 0)
        liste->setCurrentIndex(0);
}

} // namespace

// The window flags give a title bar without a close button, so cancelling goes through the Annuler
// button or the Escape key, both ending in reject.
frmAssistantFormsQuilletKit::frmAssistantFormsQuilletKit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmAssistantFormsQuilletKit"), this);
    setWindowTitle(Titre);
    setFixedSize(EnPixels(8070), EnPixels(4395));
    construire();
}

frmAssistantFormsQuilletKit::~frmAssistantFormsQuilletKit() = default;

void frmAssistantFormsQuilletKit::construire()
{
    // The captions' column reaches from near the edge to the boxes: "Choix de la rubrique" fits.
    etiquette("Label2", QStringLiteral("Groupement"), this, EnPixels(360, 90, 2160, 285));
    nomgroupement = etiquette("nomgroupement", QString(), this, EnPixels(2610, 90, 4740, 285));
    QPalette palette = nomgroupement->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    nomgroupement->setPalette(palette);

    etiquette("LabelListCategs", QStringLiteral("Choix du module"), this, EnPixels(360, 495, 2160, 285));
    ListCategs = new QComboBox(this);
    ListCategs->setObjectName(QStringLiteral("ListCategs"));
    ListCategs->setGeometry(EnPixels(2610, 450, 4740, 375));
    etiquette("Labelrubrique", QStringLiteral("Choix de la rubrique"), this, EnPixels(360, 1035, 2160, 285));
    listrubrique = new QComboBox(this);
    listrubrique->setObjectName(QStringLiteral("listrubrique"));
    listrubrique->setGeometry(EnPixels(2610, 990, 4740, 375));

    Frame1 = new QGroupBox(QStringLiteral("Choix des formulaires"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(EnPixels(90, 1620, 7890, 2085));
    // One box a row across the frame: the captions are too long for two columns.
    const int largeurCase = Frame1->width() - 30;
    // These rectangles are in pixels, unlike the twips around them. Rows are 28 pixels apart (24,
    // 52, 80, 108), and a box starting at 21 with the frame's width less 30 ends 9 pixels before
    // the right edge.
    frmSaisie = case_("frmSaisie", QStringLiteral("Formulaire de saisie de données"), Frame1, {21, 24, largeurCase, 24});
    frmModif = case_("frmModif", QStringLiteral("Formulaire de modification et de suppression de données"), Frame1,
                     {21, 52, largeurCase, 24});
    frmRecherche = case_("frmRecherche", QStringLiteral("Formulaire de recherche de données"), Frame1,
                         {21, 80, largeurCase, 24});
    frmPagedetail = case_("frmPagedetail", QStringLiteral("Formulaire \"Page de détails\" de données"), Frame1,
                          {21, 108, largeurCase, 24});

    CommandValider = OutilsFenetre::BoutonDialogue("CommandValider", "ok.png", QStyle::SP_DialogOkButton,
                                                   QStringLiteral("Valider"), this);
    CommandValider->setGeometry(EnPixels(6450, 3840, 450, 450));
    CommandAnnuler = OutilsFenetre::BoutonDialogue("CommandAnnuler", "annuler.png", QStyle::SP_DialogCancelButton,
                                                   QStringLiteral("Annuler"), this);
    CommandAnnuler->setGeometry(EnPixels(7470, 3840, 450, 450));
    for (QToolButton* bouton : {CommandValider, CommandAnnuler})
        bouton->setIconSize(bouton->size() - QSize(4, 4));

    connect(CommandValider, &QToolButton::clicked, this, &frmAssistantFormsQuilletKit::valider);
    connect(CommandAnnuler, &QToolButton::clicked, this, &frmAssistantFormsQuilletKit::reject);
}

// `con` must be a real connection, since it is dereferenced to fill the lists; `conVezuzIde` may
// be null, and then no rights are offered.
bool frmAssistantFormsQuilletKit::Ouvrir(int32_t numgroupement, Connexion* con, Connexion* conVezuzIde,
                                         int32_t numTable)
{
    m_con = con;
    m_conVezuzIde = conVezuzIde;
    // Reset at each opening because the window can be reused; reject is what turns it false.
    m_resultat = true;
    for (QCheckBox* boite : {frmSaisie, frmModif, frmRecherche, frmPagedetail})
        boite->setChecked(false);

    OutilsFenetre::Executer([&] {
        const CreationFormulaires creation(*m_con, m_conVezuzIde);
        nomgroupement->setText(creation.Groupement(numgroupement));
        remplir(ListCategs, creation.Tables(numgroupement));
        // Runs after remplir has selected the first table, so a number that is not listed, such as
        // the default -1, simply leaves that first choice in place.
        if (const int table = ListCategs->findData(numTable); table >= 0)
            ListCategs->setCurrentIndex(table);
        remplir(listrubrique, creation.Rubriques());
    });

    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    exec();
    // The connections belong to the caller, so no pointer to them outlives the modal run.
    m_con = nullptr;
    m_conVezuzIde = nullptr;
    return m_resultat;
}

// Both names go into one arg call, which replaces %1 and %2 in a single pass: a page name that
// itself contains "%2" stays as written. Two pages A and B are listed as « A », « B » with the
// plural text.
QString frmAssistantFormsQuilletKit::MessagePagesCreees(const QString& rubrique, const QStringList& pages)
{
    QStringList noms;
    for (const QString& page : pages)
        noms << QStringLiteral("«\u00a0") + page + QStringLiteral("\u00a0»");
    const QString texte = pages.size() == 1
        ? QStringLiteral("La page %1 a été ajoutée à la catégorie «\u00a0%2\u00a0». Elle n'est pas affichée dans les menus du "
                         "site : vous la trouverez dans l'arbre du site, sous sa catégorie.")
        : QStringLiteral("Les pages %1 ont été ajoutées à la catégorie «\u00a0%2\u00a0». Elles ne sont pas affichées dans les "
                         "menus du site : vous les trouverez dans l'arbre du site, sous leur catégorie.");
    return texte.arg(noms.join(QStringLiteral(", ")), rubrique)
        + QStringLiteral("\nPour montrer une page dans le menu, sélectionnez-la et cochez «\u00a0Affichée dans le menu\u00a0».");
}

// With no box ticked this is a plain OK: nothing is checked or created and the window closes with
// true. A ticked box without a table or category keeps the window open after the message.
void frmAssistantFormsQuilletKit::valider()
{
    CreationFormulaires::Formulaires choix;
    choix.setFlag(CreationFormulaires::Saisie, frmSaisie->isChecked());
    choix.setFlag(CreationFormulaires::Modification, frmModif->isChecked());
    choix.setFlag(CreationFormulaires::Recherche, frmRecherche->isChecked());
    choix.setFlag(CreationFormulaires::Details, frmPagedetail->isChecked());
    if (choix && (ListCategs->currentIndex() < 0 || listrubrique->currentIndex() < 0)) {
        MsgBox(MessageChoixManquant, vbInformation, QStringLiteral("Attention"));
        return;
    }
    if (choix && m_con) {
        // Becomes true as the last step of the creation, so if Creer or NomsPages does not
        // complete, neither the rights question nor the final message follows.
        bool creees = false;
        QStringList pages;
        {
            // The enclosing block ends the hourglass before a message box can open.
            const Sablier sablier;
            OutilsFenetre::Executer([&] {
                CreationFormulaires creation(*m_con, m_conVezuzIde);
                pages = creation.NomsPages(creation.Creer(
                    listrubrique->currentText(), {ListCategs->currentText(), ListCategs->currentData().toInt()}, choix));
                creees = true;
            });
        }
        if (creees && choix.testFlag(CreationFormulaires::Modification))
            OutilsFenetre::Executer([this] { proposerDroits(); });
        if (creees && !pages.isEmpty())
            MsgBox(MessagePagesCreees(listrubrique->currentText(), pages), vbInformation, Titre);
    }
    m_resultat = true;
    // Closes through done and not through reject, so m_resultat keeps the true just set.
    hide();
    done(QDialog::Accepted);
}

// Reads the table from the list's current item, so it must run while the choice used for the
// creation is still selected. It stops quietly without the VezuzIde connection or when the table
// already has rights.
void frmAssistantFormsQuilletKit::proposerDroits()
{
    const int32_t numTable = ListCategs->currentData().toInt();
    if (!m_conVezuzIde || !DroitsTables::SansDroits(*m_conVezuzIde, numTable))
        return;
    if (MsgBox(MessageSansDroits.arg(ListCategs->currentText()), vbExclamation | vbYesNo, Titre) != vbYes)
        return;
    frmType droits(this);
    droits.OuvrirDroits(m_con, m_conVezuzIde, nomgroupement->text(), ListCategs->currentText(), numTable);
}

// The flag is set before the base call ends exec, because Ouvrir returns it right after.
void frmAssistantFormsQuilletKit::reject()
{
    m_resultat = false;
    QDialog::reject();
}
