/*
 * Lets the user choose where a news item leads, then writes that choice as a link row. Ouvrir
 * loads the row into the fields and controls, runs the window and returns a link number; the radio
 * buttons decide which frame is shown and which values are read back. The page, line and file live
 * in member fields that callbacks and the file search update, while the address is read from its
 * box at the end. OK copies the choice into the link holder and has it save the row, so the holder
 * must stay alive while the window runs.
 */
#include "cells/news/ui/frmLienNews.h"

#include "cells/PorteurLien.h"
#include "cells/ui/ChoixPageLigne.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QRadioButton* option(const char* nom, const QString& texte, QWidget* parent)
{
    auto* o = new QRadioButton(texte, parent);
    o->setObjectName(QString::fromLatin1(nom));
    return o;
}

} // namespace

frmLienNews::frmLienNews(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLienNews"));
    setWindowTitle(QStringLiteral("Lien de la news"));
    auto* disposition = new QVBoxLayout(this);

    auto* options = new QGroupBox(QStringLiteral("Type de lien"), this);
    options->setObjectName(QStringLiteral("FrameOptions"));
    auto* grille = new QGridLayout(options);
    AucunLien = option("AucunLien", QStringLiteral("Aucun lien"), options);
    OptionPage = option("OptionPage", QStringLiteral("Une page du site"), options);
    OptionRetour = option("OptionRetour", QStringLiteral("La page précédente"), options);
    OptionAdresse = option("OptionAdresse", QStringLiteral("Une adresse internet"), options);
    OptionFichier = option("OptionFichier", QStringLiteral("Un fichier"), options);
    auto* groupe = new QButtonGroup(this);
    for (QRadioButton* o : {AucunLien, OptionPage, OptionRetour, OptionAdresse, OptionFichier})
        groupe->addButton(o);
    grille->addWidget(AucunLien, 0, 0);
    grille->addWidget(OptionPage, 0, 1);
    grille->addWidget(OptionRetour, 0, 2);
    grille->addWidget(OptionAdresse, 1, 1);
    grille->addWidget(OptionFichier, 1, 2);
    NewWindow = new QCheckBox(QStringLiteral("Ouvrir le lien dans une nouvelle fenêtre"), options);
    NewWindow->setObjectName(QStringLiteral("NewWindow"));
    grille->addWidget(NewWindow, 2, 0, 1, 3);
    disposition->addWidget(options);

    FramePage = new ChoixPageLigne(this);
    disposition->addWidget(FramePage, 1);

    FrameAdresse = new QGroupBox(QStringLiteral("Adresse internet"), this);
    FrameAdresse->setObjectName(QStringLiteral("FrameAdresse"));
    auto* adresse = new QHBoxLayout(FrameAdresse);
    TextAdresse = OutilsFenetre::Champ("TextAdresse", FrameAdresse);
    TextAdresse->setPlaceholderText(QStringLiteral("http://"));
    adresse->addWidget(TextAdresse);
    disposition->addWidget(FrameAdresse);

    FrameFichier = new QGroupBox(QStringLiteral("Fichier"), this);
    FrameFichier->setObjectName(QStringLiteral("FrameFichier"));
    auto* fichier = new QHBoxLayout(FrameFichier);
    TextFichier = OutilsFenetre::Champ("TextFichier", FrameFichier);
    TextFichier->setReadOnly(true);
    cmdFichier = new QPushButton(QStringLiteral("Parcourir..."), FrameFichier);
    cmdFichier->setObjectName(QStringLiteral("cmdFichier"));
    fichier->addWidget(TextFichier, 1);
    fichier->addWidget(cmdFichier);
    disposition->addWidget(FrameFichier);
    disposition->addStretch(0);

    auto* boutons = new QDialogButtonBox(this);
    cmdOK = boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdAnnuler = boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    cmdAnnuler->setObjectName(QStringLiteral("cmdAnnuler"));
    disposition->addWidget(boutons);

    // `clicked` comes from the user's action and not from setChecked, so code that checks a button
    // has to call ChoisirOption or MontrerCadre itself.
    for (QRadioButton* o : {AucunLien, OptionPage, OptionRetour, OptionAdresse, OptionFichier})
        connect(o, &QRadioButton::clicked, this, [this, o] { ChoisirOption(o); });
    connect(cmdFichier, &QPushButton::clicked, this, [this] { OutilsFenetre::Executer([this] { RechercherFichier(); }); });
    // The window closes only once Valider has returned true; after a refusal `ecrit` stays false
    // and the user can correct the entry.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        bool ecrit = false;
        OutilsFenetre::Executer([&] { ecrit = Valider(); });
        if (ecrit)
            accept();
    });
    connect(cmdAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    FramePage->pageChoisie = [this](int32_t page) {
        m_page = page;
        FramePage->RemplirLignes(page, -1);
    };
    // A refilled page list has no chosen page, so Valider then asks for one instead of saving the
    // page picked before.
    FramePage->pagesRemplies = [this] { m_page = -1; };
    FramePage->ligneChoisie = [this](int32_t ligne) { m_ligne = ligne; };

    AucunLien->setChecked(true);
    MontrerCadre(nullptr);
    resize(460, 420);
}

frmLienNews::~frmLienNews() = default;

int32_t frmLienNews::Ouvrir(const QString& type, int32_t numlien, const QString& texte, PorteurLien& porteur)
{
    (void)texte;
    Charger(type, numlien, porteur);
    exec();
    // The result of exec is not needed: m_numlien changes only when Valider has saved, so a cancel
    // returns the number received.
    return m_numlien;
}

void frmLienNews::Charger(const QString& type, int32_t numlien, PorteurLien& porteur)
{
    m_porteur = &porteur;
    m_type = type;
    m_numlien = numlien;
    // Clears what an earlier link may have left before the row is read; the early return below
    // relies on this.
    m_page = -1;
    m_ligne = -1;
    m_fichier.clear();
    m_cheminFichier.clear();
    FramePage->SetConnexion(porteur.ConnexionLiens);
    FramePage->RemplirCategories();
    FramePage->typelien->setCurrentIndex(-1);
    FramePage->listelien->clear();
    FramePage->numlien->clear();
    FramePage->ComboLigne->clear();
    TextAdresse->clear();
    TextFichier->clear();

    Recordset rs;
    rs.Open(QStringLiteral("select * from Liens where NumLien = ?"), porteur.ConnexionLiens, Recordset::LectureSeule,
            {numlien});
    if (rs.Eof()) {
        NewWindow->setChecked(false);
        AucunLien->setChecked(true);
        ChoisirOption(AucunLien);
        return;
    }
    const int32_t page = rs.Entier("NumLienPage", -1);
    const int32_t ligne = rs.Entier("NumLienLigne", -1);
    const QString adresse = rs.Texte("AutreLien");
    m_fichier = rs.Texte("FileAutreLien");
    m_cheminFichier = rs.Texte("CheminAutreLien");
    const bool nouvelle = Basic::CBool(Basic::Nz(rs.Field("LinkWindows"), false));
    rs.Close();

    // The category of a linked page; a page the site no longer holds shows as no link.
    bool pageExiste = false;
    QString libelle;
    // Negative values are not pages: -1 is none and -2 the previous page, so there is no row to
    // look up.
    if (page >= 0) {
        Recordset categorie;
        categorie.Open(QStringLiteral("select TypePage from Page where NumPage = ?"), porteur.ConnexionLiens,
                       Recordset::LectureSeule, {page});
        pageExiste = !categorie.Eof();
        if (pageExiste)
            libelle = categorie.Texte("TypePage");
    }

    // The kinds in the order the ticker tells them apart.
    QRadioButton* choix = AucunLien;
    // The first match wins, so a row with both an address and a page number opens as an address. A
    // page that is gone fails `pageExiste` and falls through to no link.
    if (!adresse.isEmpty())
        choix = OptionAdresse;
    else if (!m_fichier.isEmpty() || !m_cheminFichier.isEmpty())
        choix = OptionFichier;
    else if (pageExiste)
        choix = OptionPage;
    else if (page == -2)
        choix = OptionRetour;
    choix->setChecked(true);
    // setChecked does not emit `clicked`, so the frame is switched here. This must come before the
    // NewWindow line, since it enables or disables that box.
    ChoisirOption(choix);
    NewWindow->setChecked(nouvelle && NewWindow->isEnabled());
    TextAdresse->setText(adresse);
    // The full path when there is one, else the bare file name.
    TextFichier->setText(m_cheminFichier.isEmpty() ? m_fichier : m_cheminFichier);
    if (choix == OptionPage) {
        FramePage->Montrer(libelle, page, ligne);
        // Assigned after Montrer, because a refill of the page list sets m_page to -1 through
        // pagesRemplies.
        m_page = page;
        m_ligne = ligne;
    }
}

void frmLienNews::ChoisirOption(QRadioButton* option)
{
    if (option == OptionPage)
        MontrerCadre(FramePage);
    else if (option == OptionAdresse)
        MontrerCadre(FrameAdresse);
    else if (option == OptionFichier)
        MontrerCadre(FrameFichier);
    else
        MontrerCadre(nullptr);
    // Going back, or nowhere, opens no window.
    const bool fenetre = option == OptionPage || option == OptionAdresse || option == OptionFichier;
    NewWindow->setEnabled(fenetre);
    // A disabled box must not stay ticked, or it would announce a new window for a link that opens
    // none.
    if (!fenetre)
        NewWindow->setChecked(false);
}

void frmLienNews::MontrerCadre(QWidget* cadre)
{
    // With a null `cadre` no comparison matches and the three frames are hidden.
    for (QWidget* c : std::initializer_list<QWidget*>{FramePage, FrameAdresse, FrameFichier}) {
        c->setVisible(c == cadre);
        c->setEnabled(c == cadre);
    }
}

void frmLienNews::RechercherFichier()
{
    const QString chemin = MessageService::Actif().ChoisirFichierOuvrir(QStringLiteral("Fichier du lien"),
                                                                         QStringLiteral("Tous les fichiers (*)"), QString());
    // A cancel keeps the file.
    if (chemin.isEmpty())
        return;
    m_cheminFichier = chemin;
    // Taken from the path just chosen, so both fields describe the same file when Valider copies
    // them.
    m_fichier = Chemin::NomFichier(m_cheminFichier);
    TextFichier->setText(m_cheminFichier);
    TextFichier->setCursorPosition(0);
}

bool frmLienNews::Valider()
{
    PorteurLien& porteur = *m_porteur;
    // The holder may carry values from an earlier attempt, so the targets are reset first and just
    // the chosen kind is filled. With AucunLien the reset values are what gets saved: page and
    // line -1, no address, no file.
    porteur.numlien = -1;
    porteur.numLienLigne = -1;
    porteur.autrelien.clear();
    porteur.FileAutreLien.clear();
    porteur.CheminAutreLien.clear();
    porteur.LinkWindows = NewWindow->isEnabled() && NewWindow->isChecked();
    if (OptionPage->isChecked()) {
        // m_page is -1 until a page is chosen.
        if (m_page < 0) {
            MsgBox(QStringLiteral("Choisissez la page du lien."), vbExclamation);
            return false;
        }
        porteur.numlien = m_page;
        porteur.numLienLigne = m_ligne;
    } else if (OptionRetour->isChecked()) {
        // -2 is the page number that Charger reads back as the previous page.
        porteur.numlien = -2;
    } else if (OptionAdresse->isChecked()) {
        const QString adresse = TextAdresse->text().trimmed();
        // Spaces alone count as empty after the trim. A refusal saves nothing and keeps m_numlien;
        // the next OK starts again from the reset.
        if (adresse.isEmpty()) {
            MsgBox(QStringLiteral("Saisissez l'adresse du lien."), vbExclamation);
            return false;
        }
        porteur.autrelien = adresse;
    } else if (OptionFichier->isChecked()) {
        if (m_fichier.isEmpty()) {
            MsgBox(QStringLiteral("Choisissez le fichier du lien."), vbExclamation);
            return false;
        }
        porteur.FileAutreLien = m_fichier;
        porteur.CheminAutreLien = m_cheminFichier;
    }
    // Reached only when the checks above have passed. The number returned replaces the old one and
    // is what Ouvrir gives back.
    m_numlien = porteur.AjouterLien(m_numlien, m_type);
    return true;
}
