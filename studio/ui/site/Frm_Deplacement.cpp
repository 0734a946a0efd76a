/*
 * Moves a page to another category, or moves or copies a line to another page, from one modal
 * dialog. Ouvrir resets what the last use left, picks the mode, fills the lists and waits in exec;
 * OK does the database work and leaves its answer in chainereturn, which Ouvrir returns. In line
 * mode the first list holds categories and drives the page list; in page mode it is disabled and
 * the second list holds the target categories. Only a pointer to the connection is kept, so the
 * connection must outlive the opening.
 */
#include "studio/ui/site/Frm_Deplacement.h"

#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FenetreOuvrante.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/commandes/CommandesPages.h"
#include "studio/pages/webpage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Registers the factory under the dialog's name; a dialog made this way has no parent.
[[maybe_unused]] const bool Frm_DeplacementDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("Frm_Deplacement"), [] { return new Frm_Deplacement; });

QLabel* etiquette(const char* nom, const QString& texte, QWidget* parent)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QLatin1String(nom));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QComboBox* liste(const char* nom, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(nom));
    combo->setEditable(false);
    // The width follows the 12-character minimum instead of the longest entry, so a long page name
    // does not stretch the dialog.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    return combo;
}

} // namespace

Frm_Deplacement::Frm_Deplacement(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("Frm_Deplacement"), this);
    setWindowTitle(QStringLiteral("Déplacement d'objets"));
    resize(403, 118);

    Labelnomobjet = etiquette("Labelnomobjet", QStringLiteral("Nom de l'objet"), this);
    libelobj = OutilsFenetre::Champ("libelobj", this);
    libelobj->setReadOnly(true);
    libelobj->setEnabled(false);
    Labelrubrique = etiquette("Labelrubrique", QStringLiteral("Rubrique"), this);
    listrubrique = liste("listrubrique", this);
    Labelliste = etiquette("Labelliste", QStringLiteral("Page"), this);
    list = liste("list", this);
    transferer = OutilsFenetre::BoutonImage("transferer", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);
    Annuler = OutilsFenetre::BoutonImage("Annuler", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), this);

    auto* grille = new QGridLayout(this);
    grille->addWidget(Labelnomobjet, 0, 0);
    grille->addWidget(libelobj, 0, 1);
    grille->addWidget(Labelrubrique, 1, 0);
    grille->addWidget(listrubrique, 1, 1);
    grille->addWidget(Labelliste, 2, 0);
    grille->addWidget(list, 2, 1);
    grille->setColumnStretch(1, 1);
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(transferer);
    boutons->addWidget(Annuler);
    boutons->addStretch();
    // The button column starts at row 0, column 2 and spans all three rows, beside the fields.
    grille->addLayout(boutons, 0, 2, 3, 1);

    // In page mode the second list holds categories, not pages, so a change here must not refill
    // it.
    connect(listrubrique, &QComboBox::currentIndexChanged, this, [this] {
        if (m_modeLigne)
            ListerPages();
    });
    connect(transferer, &QToolButton::clicked, this, &Frm_Deplacement::transferer_Click);
    connect(Annuler, &QToolButton::clicked, this, &Frm_Deplacement::Annuler_Click);
}

QString Frm_Deplacement::Ouvrir(const QString& libelle, int32_t numero, Connexion& con, const QString& typep,
                                const QString& typEnvoi, bool copi)
{
    deplcon = &con;
    numpage = numero;
    Copier = copi;
    // The dialog can be opened again, and OK with nothing selected closes it without setting an
    // answer; an old one would then be returned.
    chainereturn.clear();
    // A long name shows its beginning; the tooltip gives it whole.
    libelobj->setText(libelle);
    libelobj->setCursorPosition(0);
    libelobj->setToolTip(libelle);
    // The comparison is exact: "ligne" would open the dialog in page mode.
    m_modeLigne = typEnvoi == QLatin1String("Ligne");
    {
        // Clearing changes the current index. Unblocked, that would run ListerPages in the middle
        // of the reset, against the new connection.
        const QSignalBlocker bloque(listrubrique);
        listrubrique->clear();
    }
    list->clear();

    listrubrique->setEnabled(m_modeLigne);
    Labelrubrique->setEnabled(m_modeLigne);
    if (m_modeLigne) {
        remplirRubriques();
        Labelnomobjet->setText(QStringLiteral("Nom de la ligne"));
        Labelliste->setText(QStringLiteral("Page"));
    } else {
        remplirCategoriesCible(typep);
        Labelnomobjet->setText(QStringLiteral("Nom de la page"));
        Labelliste->setText(QStringLiteral("Rubrique"));
    }
    CentrerSurFenetreOuvrante(*this);
    exec();
    return chainereturn;
}

// Page mode: every category of the site menu but the page's own.
void Frm_Deplacement::remplirCategoriesCible(const QString& typep)
{
    Essayer([&] { list->addItems(CommandesPages::CategoriesDestination(*deplcon, typep)); });
    if (list->count() > 0)
        list->setCurrentIndex(0);
}

// Line mode: every category, system ones too, with its number; choosing one lists its pages.
void Frm_Deplacement::remplirRubriques()
{
    {
        // Qt makes the first item added to an empty combo box current. Blocking the signal keeps
        // that from listing pages while the categories are still being read.
        const QSignalBlocker bloque(listrubrique);
        Essayer([&] {
            Recordset rs;
            rs.Open(QStringLiteral("SELECT NumCategorie, LibelleCategorie FROM Categorie ORDER BY PositionCategorie"),
                    deplcon);
            // Each label carries its category number as item data, which ListerPages reads back
            // for its query.
            for (; !rs.Eof(); rs.MoveNext())
                listrubrique->addItem(rs.Texte("LibelleCategorie"), rs.Entier("NumCategorie", 0));
        });
        if (listrubrique->count() > 0)
            listrubrique->setCurrentIndex(0);
    }
    // Called directly because the signals were blocked; with no category it still empties the page
    // list.
    ListerPages();
}

void Frm_Deplacement::ListerPages()
{
    list->clear();
    // An empty category list has index -1. Returning after the clear leaves no page to choose, so
    // OK then moves nothing.
    if (listrubrique->currentIndex() < 0 || !deplcon)
        return;
    const int32_t categorie = listrubrique->currentData().toInt();
    Essayer([&] {
        Recordset rs;
        // A page refers to its category by label, in TypePage, so the join leads from the chosen
        // number to that label. The number is bound to the question mark and not written into the
        // text.
        rs.Open(QStringLiteral("SELECT Page.NomPage, Page.NumPage FROM Page INNER JOIN Categorie ON Page.TypePage = "
                               "Categorie.LibelleCategorie WHERE Categorie.NumCategorie = ? ORDER BY Page.PositionPage"),
                deplcon, Recordset::LectureSeule, {categorie});
        for (; !rs.Eof(); rs.MoveNext()) {
            QString nom = rs.Texte("NomPage");
            // A leading "$" marks a category's home page: "$Produits" is listed as "Produits (Page
            // d'accueil)". Only the label changes, since the page number in the item data
            // identifies the target.
            if (nom.startsWith(QLatin1Char('$')))
                nom = nom.mid(1) + QStringLiteral(" (Page d'accueil)");
            list->addItem(nom, rs.Entier("NumPage", 0));
        }
    });
    if (list->count() > 0)
        list->setCurrentIndex(0);
}

void Frm_Deplacement::transferer_Click()
{
    // With nothing selected, OK closes the dialog with the empty answer that Ouvrir set, which its
    // caller cannot tell from a cancel.
    if (list->currentIndex() < 0 || !deplcon) {
        accept();
        return;
    }
    bool fait = false;
    OutilsFenetre::Executer([&] {
        if (!m_modeLigne) {
            const QString categorie = list->currentText();
            // When DeplacerPage answers false the answer stays empty, yet the dialog closes,
            // because that depends only on the block reaching its end.
            if (CommandesPages::DeplacerPage(*deplcon, numpage, categorie))
                chainereturn = categorie;
        } else {
            chainereturn = deplacerLigne(list->currentData().toInt());
        }
        // Kept as the last statement, so that it stays false when an earlier step leaves the block
        // by an exception.
        fait = true;
    });
    // A failed database step leaves the dialog open, so that the user may choose again or cancel.
    if (fait)
        accept();
}

QString Frm_Deplacement::deplacerLigne(int32_t pageCible)
{
    // In line mode numpage holds the line's number, since Ouvrir stores either kind of number in
    // it.
    if (!Copier)
        return CommandesPages::DeplacerLigne(*deplcon, numpage, pageCible);
    webpage::QuestionCopie* question = webpage::QuestionCopie::Courant();
    // With no question installed, the content choice passed on is 0.
    const int32_t contenu = question ? question->Ouvrir() : 0;
    // The second connection comes from an optional callback; without one, CopierLigneVers receives
    // null.
    Connexion* vezuzIde = ConnexionVezuzIde ? ConnexionVezuzIde() : nullptr;
    return CommandesPages::CopierLigneVers(*deplcon, vezuzIde, numpage, contenu, pageCible);
}

void Frm_Deplacement::Annuler_Click()
{
    reject();
}

void Frm_Deplacement::reject()
{
    // Escape and the cancel button both end here, so the answer is emptied in one place before
    // exec returns to Ouvrir.
    chainereturn.clear();
    QDialog::reject();
}
