// The free-code editor: its controls, the name and code, the verification view, the caret on a
// file marker and the protocol of the object manager window.
#include "cells/codelibre/ui/WebObjetLibre.h"

#include "cells/NomsObjets.h"
#include "cells/codelibre/WebObjLibre.h"
#include "cells/codelibre/ui/ColorerBalises.h"
#include "cells/codelibre/ui/MarqueurSousCurseur.h"
#include "cells/codelibre/ui/frm_newrep.h"
#include "cells/codelibre/ui/frmaddfichier.h"
#include "cells/ui/ControlesCompacts.h"
#include "platform/base/Twips.h"
#include "webutils/ConvertisseurRtfVue.h"
#include "webutils/WebUtils.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using Twips::EnPixels;

using namespace ControlesCompacts;

QLineEdit* BoiteLecture(const char* nom, QWidget* parent)
{
    QLineEdit* boite = Boite(nom, parent);
    boite->setReadOnly(true);
    return boite;
}

} // namespace

WebObjetLibre::WebObjetLibre(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WebObjetLibre"));
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(2, 2, 2, 2);
    disposition->setSpacing(2);

    CadreDescription = Cadre("CadreDescription", QStringLiteral("Description de l'objet"), this);
    auto* ligneNom = new QHBoxLayout(CadreDescription);
    Serrer(ligneNom);
    auto* etiquetteNom = new QLabel(QStringLiteral("Nom"), CadreDescription);
    NomLibre = Boite("NomLibre", CadreDescription);
    NomLibre->setMaxLength(100);
    ligneNom->addWidget(etiquetteNom);
    ligneNom->addWidget(NomLibre, 1);
    PoliceNormale(CadreDescription);
    CadreDescription->setFixedWidth(EnPixels(6340));

    optionsonglets = new QTabWidget(this);
    optionsonglets->setObjectName(QStringLiteral("optionsonglets"));
    // The construire methods create the pages that addTab receives below, so they run after
    // optionsonglets exists and before the tabs are added.
    construireCode();
    construireVerification();
    construireFichiers();
    FrameScript = new QWidget(optionsonglets);
    FrameScript->setObjectName(QStringLiteral("FrameScript"));
    auto* script = new QVBoxLayout(FrameScript);
    script->addWidget(new QLabel(QStringLiteral("Bientôt disponible"), FrameScript), 0, Qt::AlignCenter);

    optionsonglets->addTab(FrameCodeSource, QStringLiteral("Code source"));
    // Tooltips go by index, so these numbers must follow the order of the addTab calls.
    optionsonglets->setTabToolTip(0, QStringLiteral("Édition du code source"));
    optionsonglets->addTab(FrameCodeVerifier, QStringLiteral("Vérifier"));
    optionsonglets->addTab(FrameFichiers, QStringLiteral("Fichiers attachés"));
    optionsonglets->setTabToolTip(2, QStringLiteral("Joindre les fichiers attachés"));
    optionsonglets->addTab(FrameScript, QStringLiteral("Modèles de script"));
    optionsonglets->setTabToolTip(3, QStringLiteral("Modèles de script"));

    disposition->addWidget(CadreDescription, 0, Qt::AlignLeft);
    disposition->addWidget(optionsonglets, 1, Qt::AlignLeft);
    // Runs once both widgets are in the layout, because setAlignment has no effect on a widget the
    // layout does not hold.
    Positionner(0, 0);

    // Each call builds a dialog for that call alone and destroys it once Ouvrir has returned its
    // answer.
    choisirFichier = [this](WebObjLibre& objet) { return frmaddfichier(this).Ouvrir(objet); };
    nommerRepertoire = [this](const QString& propose) { return frm_newrep(this).Ouvrir(propose); };
    // Connected last, so the signals sent while the controls are built and the first tab becomes
    // current reach no handler.
    connecter();
}

WebObjetLibre::~WebObjetLibre() = default;

void WebObjetLibre::construireCode()
{
    FrameCodeSource = new QWidget(optionsonglets);
    FrameCodeSource->setObjectName(QStringLiteral("FrameCodeSource"));
    codertf = new QTextEdit(FrameCodeSource);
    codertf->setObjectName(QStringLiteral("codertf"));
    // Pasted formatting is dropped: the code is plain text, read back with toPlainText.
    codertf->setAcceptRichText(false);
    codertf->setLineWrapMode(QTextEdit::NoWrap);
    nbfile = BoiteLecture("nbfile", FrameCodeSource);
    nbfile->setFixedWidth(40);
    addfichier = Bouton("addfichier", QStringLiteral("..."), FrameCodeSource);
    addfichier->setToolTip(QStringLiteral("Insérer un fichier"));
    file_selected = BoiteLecture("file_selected", FrameCodeSource);

    auto* pied = new QHBoxLayout;
    Serrer(pied);
    pied->addWidget(new QLabel(QStringLiteral("Fichiers disponibles"), FrameCodeSource));
    pied->addWidget(nbfile);
    pied->addSpacing(8);
    pied->addWidget(new QLabel(QStringLiteral("Insérer un fichier"), FrameCodeSource));
    pied->addWidget(addfichier);
    pied->addWidget(file_selected, 1);
    auto* page = new QVBoxLayout(FrameCodeSource);
    Serrer(page);
    page->addWidget(codertf, 1);
    page->addLayout(pied);
}

void WebObjetLibre::construireVerification()
{
    FrameCodeVerifier = new QWidget(optionsonglets);
    FrameCodeVerifier->setObjectName(QStringLiteral("FrameCodeVerifier"));
    codeverif = new QTextEdit(FrameCodeVerifier);
    codeverif->setObjectName(QStringLiteral("codeverif"));
    codeverif->setReadOnly(true);
    QPalette palette = codeverif->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    codeverif->setPalette(palette);
    auto* page = new QVBoxLayout(FrameCodeVerifier);
    Serrer(page);
    page->addWidget(codeverif, 1);
}

// --- The object manager's protocol -------------------------------------------------------------------

void WebObjetLibre::Ouvrir(WebObjLibre* objet, ValidationTessera*)
{
    // Filling the boxes moves the caret and changes texts, which fires the connected signals; the
    // flag makes codertf_SelChange return at once until the end of the method.
    Chargement = true;
    weblibre = objet;
    // The position and the tree item belong to the object shown before, so both are forgotten
    // before the tree and the grid are filled again.
    IndexFichier = -1;
    NoeudCourant = nullptr;
    if (objet)
        objet->ListFichiers().IdSelected = -1;
    // A null object leaves an empty editor.
    codertf->setPlainText(objet ? objet->codesrc : QString());
    NomLibre->setText(objet ? objet->NomLibre : QString());
    file_selected->clear();
    // The verification view is not refreshed here: it is rebuilt when its tab is next chosen.
    optionsonglets->setCurrentWidget(FrameCodeSource);
    ChargerArbreRepertoires();
    RemplirGrilleFichiers();
    ActiverDetailFichier(false);
    // With no file selected the folders can still be chosen, for the folder commands.
    TreeFichier->setEnabled(true);
    LibelleFichier->clear();
    CheminFichier->clear();
    cmdSupprimer->setEnabled(false);
    // Counts the rows of the grid, so it must come after RemplirGrilleFichiers.
    nbfile->setText(QString::number(GrilleFichiers->topLevelItemCount()));
    Chargement = false;
}

int16_t WebObjetLibre::Valider(bool)
{
    const QString nom = NomLibre->text();
    // This test comes before the one on weblibre, so an empty name gives -2 even with no object
    // open, and nothing has been written yet.
    if (nom.isEmpty())
        return -2;
    if (!weblibre)
        return 0;
    // The typed name is bound in the namesake count, never pasted into the SQL.
    weblibre->NomLibre = weblibre->ConnexionLibre
                             ? NomsObjets::NomUnique(*weblibre->ConnexionLibre, QStringLiteral("ObjetLibre"),
                                                     QStringLiteral("NumObjLibre"), QStringLiteral("NomLibre"), nom,
                                                     weblibre->NumObjLibre)
                             : nom;
    // The code file keeps Windows line ends, as the box read them.
    weblibre->codesrc = codertf->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    weblibre->Modif = true;
    return 0;
}

void WebObjetLibre::Positionner(int16_t mode, int32_t largeur)
{
    // The cast holds because the constructor installs a QVBoxLayout.
    auto* disposition = static_cast<QVBoxLayout*>(layout());
    if (mode == 1) {
        disposition->setAlignment(CadreDescription, Qt::AlignHCenter);
        // Never wider than the control itself less its margins.
        optionsonglets->setFixedWidth(std::max(0, std::min(EnPixels(largeur - 40), EnPixels(largeur) - 4)));
    } else if (mode == 0) {
        disposition->setAlignment(CadreDescription, Qt::AlignLeft);
        optionsonglets->setFixedWidth(EnPixels(6350));
    }
}

// --- Tabs, verification view and caret -----------------------------------------------------------------

void WebObjetLibre::optionsonglets_Click(int index)
{
    // Compares the page, not the index, so moving a tab would not break it.
    if (optionsonglets->widget(index) == FrameCodeVerifier)
        ConstruireVerification();
}

void WebObjetLibre::ConstruireVerification()
{
    codeverif->clear();
    // The view shows the code as typed, not yet validated. ColorerBalises::Retouches goes in as a
    // function, because its offsets must count in the text that is written, which may differ from
    // the box's after FormateHTML.
    ConvertisseurRtfVue().Remplir(*codeverif->document(), WebUtils().FormateHTML(codertf->toPlainText()),
                                  ColorerBalises::Retouches);
    codeverif->setTextCursor(QTextCursor(codeverif->document())); // the view opens at the top
}

// Looks at the caret after each move and turns a file marker under it into a selection. In
// "a<fi5>b" with the caret at 4, Trouver gives debut 1 and longueur 5, so characters 1 to 5 are
// selected and the name of file 5 is shown.
void WebObjetLibre::codertf_SelChange()
{
    if (Chargement)
        return;
    QTextCursor curseur = codertf->textCursor();
    if (curseur.hasSelection())
        return; // a selection made by the user or by the marker itself
    const qsizetype avant = curseur.position();
    bool trouve = false;
    if (const auto m = MarqueurSousCurseur::Trouver(codertf->toPlainText(), avant); m && m->estMarqueur) {
        // setTextCursor sends cursorPositionChanged again; the flag stops that nested call from
        // running this handler a second time.
        Chargement = true;
        if (m->numero) {
            curseur.setPosition(int(m->debut));
            // KeepAnchor leaves the anchor at "<" and carries the caret past ">", which makes the
            // selection.
            curseur.setPosition(int(m->debut + m->longueur), QTextCursor::KeepAnchor);
            codertf->setTextCursor(curseur);
            if (weblibre) {
                for (const Fichiers& f : weblibre->ListFichiers()) {
                    // The marker holds the file's number, not its position in the list, so the
                    // list is searched.
                    if (f.Numfichier == *m->numero) {
                        file_selected->setText(f.nomfichier);
                        trouve = true;
                        break;
                    }
                }
            }
        }
        Chargement = false;
    }
    // Clears the name when the caret is outside a marker, when the marker holds no number and when
    // no file has that number.
    if (!trouve)
        file_selected->clear();
}

void WebObjetLibre::addfichier_Click()
{
    if (!weblibre)
        return;
    const int position = choisirFichier(*weblibre);
    // The list counts from 1, and this also turns away the -1 of a cancelled choice.
    if (position < 1 || position > weblibre->ListFichiers().Count())
        return;
    const Fichiers& fichier = weblibre->ListFichiers().Item(position);
    const QString marqueur = fichier.Marqueur();
    // Keeps codertf_SelChange out while the text and the selection change; the file's name is set
    // directly below.
    Chargement = true;
    QTextCursor curseur = codertf->textCursor();
    // insertText replaces a selection, so the marker starts at its lower end, whichever way it was
    // made: with the caret at 4 and the anchor at 10, "<fi12>" lands at 4 and is then selected
    // from 4 to 10.
    const int debut = std::min(curseur.position(), curseur.anchor());
    curseur.insertText(marqueur);
    curseur.setPosition(debut);
    curseur.setPosition(debut + int(marqueur.size()), QTextCursor::KeepAnchor);
    codertf->setTextCursor(curseur);
    Chargement = false;
    file_selected->setText(fichier.nomfichier);
    codertf->setFocus();
}

void WebObjetLibre::connecter()
{
    connect(optionsonglets, &QTabWidget::currentChanged, this, &WebObjetLibre::optionsonglets_Click);
    connect(codertf, &QTextEdit::cursorPositionChanged, this, &WebObjetLibre::codertf_SelChange);
    connect(addfichier, &QPushButton::clicked, this, &WebObjetLibre::addfichier_Click);
    // The lambda drops the item and column of the signal; the handler takes neither.
    connect(GrilleFichiers, &QTreeWidget::itemClicked, this, [this] { GrilleFichiers_Click(); });
    connect(cmdNouveau, &QPushButton::clicked, this, &WebObjetLibre::cmdNouveau_Click);
    connect(cmdSupprimer, &QPushButton::clicked, this, &WebObjetLibre::cmdSupprimer_Click);
    connect(CommandRech, &QToolButton::clicked, this, &WebObjetLibre::CommandRech_Click);
    // textChanged also fires when code calls setText, as Ouvrir does under Chargement.
    connect(LibelleFichier, &QLineEdit::textChanged, this, &WebObjetLibre::LibelleFichier_Change);
    // activated fires only on a choice by the user, so filling the list by code does not call the
    // handler.
    connect(listrepfichier, &QComboBox::activated, this, &WebObjetLibre::listrepfichier_Click);
    connect(TreeFichier, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { TreeFichier_Click(n); });
    connect(cmd_add_rep, &QPushButton::clicked, this, &WebObjetLibre::cmd_add_rep_Click);
    connect(cmd_mod_rep, &QPushButton::clicked, this, &WebObjetLibre::cmd_mod_rep_Click);
    connect(cmd_sup_rep, &QPushButton::clicked, this, &WebObjetLibre::cmd_sup_rep_Click);
}
