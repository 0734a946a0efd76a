/*
 * Edits the search-engine settings of a site in one of two modes, separate fields or a
 * hand-written header. Referencer obtains the registered window and calls Ouvrir, which copies the
 * site and project values into the controls, runs the modal loop and reports whether valider ran.
 * The two records are changed in valider alone, so cancelling leaves them untouched. They are held
 * by pointer while the dialog runs, so both must outlive the call to Ouvrir.
 */
#include "studio/ui/site/frmReferencement.h"

#include "platform/base/Twips.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/pages/PagesAGenerer.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/WebSite.h"
#include "studio/ui/projet/ChampsSite.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Registers a factory under the window's name during static initialisation. Referencer asks for
// the window by this same string, so the two must stay identical.
[[maybe_unused]] const bool frmReferencementDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmReferencement"), [] { return new frmReferencement; });

QPlainTextEdit* boiteMultiligne(const char* nom, QWidget* parent)
{
    auto* boite = new QPlainTextEdit(parent);
    boite->setObjectName(QLatin1String(nom));
    boite->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    boite->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return boite;
}

// A multi-line box holds its lines ending with "\r\n", as the site's texts store them.
void remplir(QPlainTextEdit* boite, const QString& texte)
{
    QString lignes = texte;
    boite->setPlainText(lignes.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Inverse of remplir. Existing "\r\n" pairs are first brought down to "\n", so the second
// replacement cannot turn one into "\r\r\n"; "a\nb" comes back as "a\r\nb".
QString lire(const QPlainTextEdit* boite)
{
    return boite->toPlainText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

frmReferencement::frmReferencement(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmReferencement"), this);
    setWindowTitle(QStringLiteral("Référencement"));
    setFixedSize(Twips::EnPixels(6990), Twips::EnPixels(5730));

    auto* colonne = new QVBoxLayout(this);
    auto* modes = new QHBoxLayout;
    modref[0] = new QRadioButton(QStringLiteral("Référencement standard"), this);
    modref[0]->setObjectName(QStringLiteral("modref0"));
    modref[1] = new QRadioButton(QStringLiteral("Référencement manuel"), this);
    modref[1]->setObjectName(QStringLiteral("modref1"));
    modref[0]->setChecked(true);
    modes->addWidget(modref[0]);
    modes->addWidget(modref[1]);
    colonne->addLayout(modes);

    frminfogen = new QFrame(this);
    frminfogen->setObjectName(QStringLiteral("frminfogen"));
    auto* standard = new QVBoxLayout(frminfogen);
    standard->setContentsMargins(0, 0, 0, 0);
    standard->addWidget(new QLabel(QStringLiteral("Mots clés du site (séparés par une virgule):"), frminfogen));
    TextMotcles = boiteMultiligne("TextMotcles", frminfogen);
    standard->addWidget(TextMotcles);
    standard->addWidget(new QLabel(QStringLiteral("Description :"), frminfogen));
    TextDescription = boiteMultiligne("TextDescription", frminfogen);
    standard->addWidget(TextDescription);
    // The three line-edit members start null and are passed here to be set; Ouvrir writes to them
    // without a check.
    standard->addLayout(ChampsSite(frminfogen, site, Email, copyright));
    colonne->addWidget(frminfogen, 1);

    framePerso = new QFrame(this);
    framePerso->setObjectName(QStringLiteral("framePerso"));
    auto* perso = new QVBoxLayout(framePerso);
    perso->setContentsMargins(0, 0, 0, 0);
    perso->addWidget(new QLabel(QStringLiteral("Entête personnalisé"), framePerso));
    header = boiteMultiligne("header", framePerso);
    // Overrides the wrapping set by boiteMultiligne, so that each line of the header stays on one
    // visible line.
    header->setLineWrapMode(QPlainTextEdit::NoWrap);
    perso->addWidget(header, 1);
    auto* note = new QLabel(QStringLiteral("Vous devez saisir l'ensemble des informations META, seule la balise "
                                           "GENERATOR sera créée automatiquement"),
                            framePerso);
    note->setWordWrap(true);
    perso->addWidget(note);
    colonne->addWidget(framePerso, 1);
    framePerso->hide();

    // Must precede the connections below, which need both button pointers set.
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CommandValider, CommandAnnuler));

    // clicked, unlike toggled, is not emitted by setChecked, so the mode chosen by code in Ouvrir
    // never generates a header.
    connect(modref[0], &QRadioButton::clicked, this, [this] { choisirMode(false); });
    connect(modref[1], &QRadioButton::clicked, this, [this] { choisirMode(true); });
    connect(CommandValider, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { valider(); }); });
    connect(CommandAnnuler, &QToolButton::clicked, this, &frmReferencement::reject);
}

bool frmReferencement::Ouvrir(WebSite& siteWeb, InfoProjet& projet, const QString& fichierProjet)
{
    m_site = &siteWeb;
    m_projet = &projet;
    m_fichierProjet = fichierProjet;
    // The window is kept between uses, so the answer of an earlier opening has to be cleared.
    m_resultat = false;
    // Snapshot for GenererEntete: a header generated later reflects these values, not what has
    // been typed in the boxes since the opening.
    m_stockees = {siteWeb.MotsCles, siteWeb.Description, projet.EmailReponse, projet.Copyright, projet.AdresseSite};

    // The mode follows the header only the first time; afterwards the window shows the mode it
    // was left in.
    if (!m_charge) {
        m_charge = true;
        const bool manuel = !siteWeb.header.isEmpty();
        // setChecked does not run choisirMode, hence the two explicit visibility calls. A site
        // with a non-empty header opens in manual mode.
        modref[manuel ? 1 : 0]->setChecked(true);
        frminfogen->setVisible(!manuel);
        framePerso->setVisible(manuel);
    }

    remplir(TextDescription, siteWeb.Description);
    remplir(TextMotcles, siteWeb.MotsCles);
    site->setText(projet.AdresseSite);
    Email->setText(projet.EmailReponse);
    copyright->setText(projet.Copyright);
    remplir(header, siteWeb.header);

    exec();
    return m_resultat;
}

bool frmReferencement::Referencer(WebSite& siteWeb, InfoProjet& projet, const QString& fichierProjet)
{
    auto* fenetre = qobject_cast<frmReferencement*>(RegistreFenetres::Charger(QStringLiteral("frmReferencement")));
    // The cast gives null when there is no window or it has another type; the result is then false
    // and no dialog is shown.
    return fenetre && fenetre->Ouvrir(siteWeb, projet, fichierProjet);
}

void frmReferencement::GenererEntete()
{
    remplir(header, EnteteReferencement::Generer(m_stockees));
}

// Switches the visible frame. The standard header is proposed only when the box is empty, so going
// back and forth between modes never overwrites a header already there.
void frmReferencement::choisirMode(bool manuel)
{
    frminfogen->setVisible(!manuel);
    framePerso->setVisible(manuel);
    if (manuel && header->document()->isEmpty())
        GenererEntete();
}

void frmReferencement::valider()
{
    m_site->Description = lire(TextDescription);
    m_site->MotsCles = lire(TextMotcles);
    m_site->header = lire(header);
    // The copy must be taken before the assignments below, because ProjetModifie receives the old
    // and the new settings together.
    const InfoProjet avant = *m_projet;
    m_projet->AdresseSite = site->text();
    m_projet->EmailReponse = Email->text();
    m_projet->Copyright = copyright->text();
    // Without a project path the new values stay in the record in memory and no file is written.
    if (!m_fichierProjet.isEmpty())
        EcrireFichierProjet(m_fichierProjet, *m_projet);
    // The pages that show a changed setting are generated again.
    if (m_site->ConSite)
        PagesAGenerer::ProjetModifie(*m_site->ConSite, avant, *m_projet);
    m_resultat = true;
    accept();
}

// Reached from the cancel button and from Escape, which QDialog routes through reject().
void frmReferencement::reject()
{
    m_resultat = false;
    QDialog::reject();
}
