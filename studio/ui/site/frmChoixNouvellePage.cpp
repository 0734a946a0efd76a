/*
 * Asks for the name of a new page and refuses one that the project already has. Ouvrir clears the
 * fields and runs the dialog. The validate button, or Enter in the name field, leads to
 * VerifNomPage, the only place that stores a name and closes the window as accepted. Any refusal
 * leaves the window open for another try.
 */
#include "studio/ui/site/frmChoixNouvellePage.h"

#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
[[maybe_unused]] const bool frmChoixNouvellePageDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmChoixNouvellePage"), [] { return new frmChoixNouvellePage; });
}

frmChoixNouvellePage::frmChoixNouvellePage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmChoixNouvellePage"), this);
    setWindowTitle(QStringLiteral("Choix du nom de la page"));
    resize(Twips::EnPixels(5280), Twips::EnPixels(1395));
    auto* grille = new QGridLayout(this);
    grille->addWidget(new QLabel(QStringLiteral("Nom :"), this), 0, 0);
    nom_page = new QLineEdit(this);
    nom_page->setObjectName(QStringLiteral("nom_page"));
    grille->addWidget(nom_page, 0, 1, 1, 3);
    CheckVisible = new QCheckBox(QStringLiteral("Visible dans le menu"), this);
    CheckVisible->setObjectName(QStringLiteral("CheckVisible"));
    grille->addWidget(CheckVisible, 1, 1);
    cmdsuivant = OutilsFenetre::BoutonImage("cmdsuivant", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);
    cmdAnnuler = OutilsFenetre::BoutonImage("cmdAnnuler", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), this);
    grille->addWidget(cmdsuivant, 1, 2);
    grille->addWidget(cmdAnnuler, 1, 3);

    connect(cmdsuivant, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { VerifNomPage(); }); });
    connect(cmdAnnuler, &QToolButton::clicked, this, &frmChoixNouvellePage::reject);
    // Enter goes through the button, so it takes the same path as a click; a QToolButton is never
    // a dialog's default button.
    connect(nom_page, &QLineEdit::returnPressed, cmdsuivant, &QToolButton::click);
}

// The window is reused, so the former name and result are cleared and the menu box is ticked again
// at each opening.
QString frmChoixNouvellePage::Ouvrir(Connexion& con, const QString& categorie)
{
    m_con = &con;
    setWindowTitle(QStringLiteral("Ajout d'une page à la rubrique '") + categorie + QStringLiteral("'"));
    m_resultat.clear();
    nom_page->clear();
    CheckVisible->setChecked(true);
    exec();
    return m_resultat;
}

// Needs the connection that Ouvrir stored. The result is emptied first, so a refused name never
// stays behind as the answer.
void frmChoixNouvellePage::VerifNomPage()
{
    m_resultat.clear();
    const QString nom = nom_page->text();
    if (nom.isEmpty()) {
        MsgBox(QStringLiteral("Veuillez saisir un nom pour cette nouvelle page"), vbExclamation);
        nom_page->setFocus();
        return;
    }
    // Every page of the project, whatever its category, home pages included.
    Recordset rs;
    // The name is passed as a parameter, so an apostrophe in it, as in "L'équipe", does not break
    // the query.
    rs.Open(QStringLiteral("Select NumPage From Page WHERE NomPage = ?"), m_con, Recordset::LectureSeule, {nom});
    if (!rs.Eof()) {
        MsgBox(QStringLiteral("Ce nom de page est déjà existant, veuillez en choisir un nouveau"), vbExclamation);
        // The refused name is kept, with the cursor at its end, ready to be corrected.
        nom_page->setCursorPosition(nom.size());
        nom_page->setFocus();
        return;
    }
    m_resultat = nom;
    isvisible = CheckVisible->isChecked();
    accept();
}

// The cancel button and the Escape key both end here; the emptied result is what tells Ouvrir's
// caller of a cancel.
void frmChoixNouvellePage::reject()
{
    m_resultat.clear();
    QDialog::reject();
}

// The focus is set at each showing, since a reused window would otherwise keep it where it was
// last left.
void frmChoixNouvellePage::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    nom_page->setFocus();
}
