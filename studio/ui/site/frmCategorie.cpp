/*
 * Edits one category of the site in a modal dialog: label, page type, link, specific menu pictures
 * and access settings. Ouvrir has Preparer bind the caller's record and fill the controls, then
 * runs the dialog and unbinds the record. In between, handlers write directly into the record,
 * while the label and the removal of stored pictures wait for Valider. The normal and the selected
 * picture share the same handlers, which get their controls and record field from image(). Layout,
 * Affiche and the fixed size constraint together keep the dialog exactly as large as its visible
 * frames need.
 */
#include "studio/ui/site/frmCategorie.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/ObjetPage.h"
#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/image/OutilsPaint.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "platform/ui/Sablier.h"
#include "studio/pages/ImagesPage.h"
#include "studio/pages/WebCategorie.h"
#include "studio/site/CreationGalerie.h"
#include "studio/site/WebSite.h"
#include "style/CollectionStyle.h"
#include "style/WebStyle.h"
#include "platform/ui/PaletteCouleur.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The constant exists for its initialiser, which registers the factory under the window's name
// during static initialisation; its value is not read, hence maybe_unused.
[[maybe_unused]] const bool frmCategorieDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmCategorie"), [] { return new frmCategorie; });
const QString TitreAttention = QStringLiteral("Attention");
// Sample text drawn in the chosen title style; afficheStyleTitre writes it again after "(Aucun)"
// has taken its place.
const QString TexteStyleTitre = QStringLiteral("Nom d'utilisateur");
constexpr int LargeurDialogue = 414; // 6210 twips: the narrowest the dialog gets

// The text after the last "." of a picture name, with its dot; empty without one.
QString extensionAvecPoint(const QString& nom)
{
    const int point = nom.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? QString() : nom.mid(point);
}

QLabel* etiquetteAGauche(const QString& texte, QWidget* parent)
{
    auto* label = new QLabel(texte, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

// Builds the controls, lays them out, then connects them. The window flags ask for a title bar
// without a close button, so the user leaves through the two foot buttons or Escape. No record is
// bound yet, which is why the handlers test m_categorie.
frmCategorie::frmCategorie(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmCategorie"), this);
    setObjectName(QStringLiteral("frmCategorie"));
    setWindowTitle(QStringLiteral("Propriétés de la rubrique"));

    TextCategorie = OutilsFenetre::Champ("TextCategorie", this);
    // The same limit of 40 is applied with left(40) when the label is loaded and when it is
    // stored; the three go together.
    TextCategorie->setMaxLength(40);
    ComboType = new QComboBox(this);
    ComboType->setObjectName(QStringLiteral("ComboType"));

    // Creates the four controls of one specific picture and hands them back through the pointer
    // references. The path field stays disabled: the path changes through the chooser or the
    // editor and is not typed.
    auto imageSpecifique = [this](const char* nomCase, const QString& texte, const char* nomChemin,
                                  const char* nomRecherche, const char* nomRetouche, QCheckBox*& caseACocher,
                                  QLineEdit*& chemin, QToolButton*& recherche, QToolButton*& retouche) {
        caseACocher = new QCheckBox(texte, this);
        caseACocher->setObjectName(QString::fromLatin1(nomCase));
        chemin = OutilsFenetre::Champ(nomChemin, this);
        chemin->setEnabled(false);
        recherche = OutilsFenetre::BoutonImage(nomRecherche, QStyle::SP_DirOpenIcon, QStringLiteral("Rechercher une image"), this);
        retouche = OutilsFenetre::BoutonImage(nomRetouche, QStyle::SP_FileDialogContentsView,
                                              QStringLiteral("Retoucher l'image"), this);
    };
    imageSpecifique("CheckimgSpec", QStringLiteral("Image spécifique"), "CheminAutrebouton",
                    "CommandRechercheImageFond", "CmdRetoucheimgnonsel", CheckimgSpec, CheminAutrebouton,
                    CommandRechercheImageFond, CmdRetoucheimgnonsel);
    imageSpecifique("CheckImgSel", QStringLiteral("Image sélectionnée"), "CheminAutreboutonSel",
                    "CommandRechercheImageFondsel", "CmdRetoucheimgsel", CheckImgSel, CheminAutreboutonSel,
                    CommandRechercheImageFondsel, CmdRetoucheimgsel);

    url = OutilsFenetre::Champ("url", this);
    url->setMaxLength(255);
    urltarget = new QCheckBox(QStringLiteral("Lien vers une nouvelle fenêtre"), this);
    urltarget->setObjectName(QStringLiteral("urltarget"));
    CheckGestAcces = new QCheckBox(QStringLiteral("Gérer les accès pour cette rubrique"), this);
    CheckGestAcces->setObjectName(QStringLiteral("CheckGestAcces"));

    // The access frame: the access page's look, then the members and the allowed groups.
    FrameGestAcces = new QGroupBox(this);
    FrameGestAcces->setObjectName(QStringLiteral("FrameGestAcces"));
    TextCouleurFond = OutilsFenetre::Champ("TextCouleurFond", FrameGestAcces);
    // The field only displays the colour. Being disabled, it is drawn with the palette's Disabled
    // group, which peindreCouleurFond therefore has to set as well.
    TextCouleurFond->setEnabled(false);
    TextCouleurFond->setAutoFillBackground(true);
    CommandPaletteFond = new QPushButton(QStringLiteral("&Palette"), FrameGestAcces);
    CommandPaletteFond->setObjectName(QStringLiteral("CommandPaletteFond"));
    TextStyleTitre = OutilsFenetre::Champ("TextStyleTitre", FrameGestAcces);
    TextStyleTitre->setReadOnly(true);
    TextStyleTitre->setAlignment(Qt::AlignCenter);
    TextStyleTitre->setText(TexteStyleTitre);
    CommandStyleTitre = new QPushButton(QStringLiteral("&Style"), FrameGestAcces);
    CommandStyleTitre->setObjectName(QStringLiteral("CommandStyleTitre"));
    checkobj = new QCheckBox(QStringLiteral("Insérer un objet"), FrameGestAcces);
    checkobj->setObjectName(QStringLiteral("checkobj"));
    objcourant = OutilsFenetre::Champ("objcourant", FrameGestAcces);
    objcourant->setEnabled(false);
    objcourant->setReadOnly(true);
    cmd_insert_obj = new QPushButton(QStringLiteral("&Insérer un objet"), FrameGestAcces);
    cmd_insert_obj->setObjectName(QStringLiteral("cmd_insert_obj"));
    cmd_insert_obj->setEnabled(false);

    FrameUtilisateurs = new QWidget(FrameGestAcces);
    FrameUtilisateurs->setObjectName(QStringLiteral("FrameUtilisateurs"));
    TreeView1 = new QTreeWidget(FrameUtilisateurs);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    CmdAjoute = new QPushButton(QStringLiteral("Ajouter"), FrameUtilisateurs);
    CmdAjoute->setObjectName(QStringLiteral("CmdAjoute"));
    CmdSupp = new QPushButton(QStringLiteral("Supprimer"), FrameUtilisateurs);
    CmdSupp->setObjectName(QStringLiteral("CmdSupp"));
    FrameCateg = new QWidget(FrameUtilisateurs);
    FrameCateg->setObjectName(QStringLiteral("FrameCateg"));
    QFont grasse = font();
    grasse.setPointSizeF(13.5);
    grasse.setBold(true);
    CmdAjCateg = new QPushButton(QStringLiteral(">"), FrameCateg);
    CmdAjCateg->setObjectName(QStringLiteral("CmdAjCateg"));
    CmdAjCateg->setFont(grasse);
    CmdSupCateg = new QPushButton(QStringLiteral("<"), FrameCateg);
    CmdSupCateg->setObjectName(QStringLiteral("CmdSupCateg"));
    CmdSupCateg->setFont(grasse);
    for (QPushButton* fleche : {CmdAjCateg, CmdSupCateg})
        fleche->setFixedSize(28, 28);
    ListDetail = new QTreeWidget(FrameCateg);
    ListDetail->setObjectName(QStringLiteral("ListDetail"));
    ListDetail->setRootIsDecorated(false);
    ListDetail->setHeaderLabels({QStringLiteral("Groupes autorisés")});
    // The list is at least as wide as its heading, which stays whole.
    ListDetail->setMinimumWidth(ListDetail->header()->sectionSizeHint(0) + 2 * ListDetail->frameWidth());
    FrameUser = new QWidget(FrameUtilisateurs);
    FrameUser->setObjectName(QStringLiteral("FrameUser"));
    // FrameUser and FrameCateg are the two side panels next to the tree; a freshly filled window
    // shows FrameCateg only.
    FrameUser->hide();
    Label12 = new QLabel(FrameUser);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setAlignment(Qt::AlignCenter);
    Label12->setWordWrap(true);
    QFont grande = Label12->font();
    grande.setPointSizeF(12);
    Label12->setFont(grande);
    CmdModifPass = new QPushButton(QStringLiteral("&Modifier le mot de passe"), FrameUser);
    CmdModifPass->setObjectName(QStringLiteral("CmdModifPass"));

    // Layout: the category's own settings, the access box, the access frame, the foot.
    auto* haut = new QGridLayout;
    haut->addWidget(etiquetteAGauche(QStringLiteral("Nom dans le menu"), this), 0, 0);
    haut->addWidget(TextCategorie, 0, 1, 1, 3);
    haut->addWidget(etiquetteAGauche(QStringLiteral("Type de page"), this), 1, 0);
    haut->addWidget(ComboType, 1, 1, 1, 3);
    haut->addWidget(CheckimgSpec, 2, 0);
    haut->addWidget(CheminAutrebouton, 2, 1);
    haut->addWidget(CommandRechercheImageFond, 2, 2);
    haut->addWidget(CmdRetoucheimgnonsel, 2, 3);
    haut->addWidget(CheckImgSel, 3, 0);
    haut->addWidget(CheminAutreboutonSel, 3, 1);
    haut->addWidget(CommandRechercheImageFondsel, 3, 2);
    haut->addWidget(CmdRetoucheimgsel, 3, 3);
    haut->addWidget(etiquetteAGauche(QStringLiteral("Adresse internet"), this), 4, 0);
    haut->addWidget(url, 4, 1, 1, 3);
    haut->addWidget(urltarget, 5, 1, 1, 3);
    haut->setColumnStretch(1, 1);

    auto* apparence = new QGridLayout;
    apparence->addWidget(etiquetteAGauche(QStringLiteral("Couleur de fond"), FrameGestAcces), 0, 0);
    apparence->addWidget(TextCouleurFond, 0, 1);
    apparence->addWidget(CommandPaletteFond, 0, 2);
    apparence->addWidget(TextStyleTitre, 1, 0, 1, 2);
    apparence->addWidget(CommandStyleTitre, 1, 2);
    apparence->addWidget(checkobj, 2, 0);
    apparence->addWidget(objcourant, 2, 1);
    apparence->addWidget(cmd_insert_obj, 2, 2);
    apparence->setColumnStretch(1, 1);

    auto* fleches = new QVBoxLayout;
    fleches->addStretch();
    fleches->addWidget(CmdAjCateg);
    fleches->addWidget(CmdSupCateg);
    fleches->addStretch();
    auto* categ = new QHBoxLayout(FrameCateg);
    categ->setContentsMargins(0, 0, 0, 0);
    categ->addLayout(fleches);
    categ->addWidget(ListDetail, 1);
    auto* user = new QVBoxLayout(FrameUser);
    user->setContentsMargins(0, 0, 0, 0);
    user->addWidget(Label12);
    user->addStretch();
    user->addWidget(CmdModifPass, 0, Qt::AlignCenter);
    auto* utilisateurs = new QGridLayout(FrameUtilisateurs);
    utilisateurs->setContentsMargins(0, 0, 0, 0);
    utilisateurs->addWidget(TreeView1, 0, 0, 1, 2);
    utilisateurs->addWidget(CmdAjoute, 1, 0);
    utilisateurs->addWidget(CmdSupp, 1, 1);
    utilisateurs->addWidget(FrameCateg, 0, 2, 2, 1);
    utilisateurs->addWidget(FrameUser, 0, 3, 2, 1);
    utilisateurs->setColumnStretch(2, 1);
    utilisateurs->setColumnStretch(3, 1);
    TreeView1->setMinimumHeight(135);

    auto* acces = new QVBoxLayout(FrameGestAcces);
    acces->addLayout(apparence);
    acces->addWidget(FrameUtilisateurs, 1);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(haut);
    principal->addWidget(FrameGestAcces, 1);
    // PiedDialogue creates the two foot buttons and sets the members passed to it, so it has to
    // run before the cursor loop and the connections that use them.
    auto* pied = OutilsFenetre::PiedDialogue(this, CommandValider, CommandAnnuler);
    pied->insertWidget(0, CheckGestAcces);
    principal->addLayout(pied);
    for (QToolButton* bouton : {CommandValider, CommandAnnuler})
        bouton->setCursor(Qt::PointingHandCursor);
    TextCategorie->setMinimumWidth(LargeurDialogue / 2);
    // The buttons and side frames keep one width whatever the node clicked: the dialog does not
    // change width under the user's pointer.
    int largeurBouton = 0;
    // The legends are measured on CmdSupp itself, so that its real font and style count. The
    // widest of the four becomes the minimum of both buttons, and the neutral legend is put back
    // afterwards.
    for (const char* legende : {"Ajouter un utilisateur", "Supprimer l'utilisateur", "Ajouter un groupe", "Supprimer le groupe"}) {
        CmdSupp->setText(QString::fromUtf8(legende));
        largeurBouton = qMax(largeurBouton, CmdSupp->sizeHint().width());
    }
    CmdSupp->setText(QStringLiteral("Supprimer"));
    CmdAjoute->setMinimumWidth(largeurBouton);
    CmdSupp->setMinimumWidth(largeurBouton);
    // Both side panels take the wider of their two minimum widths, so showing one in place of the
    // other asks for no other width.
    const int largeurCadre = qMax(FrameCateg->minimumSizeHint().width(), FrameUser->minimumSizeHint().width());
    FrameCateg->setMinimumWidth(largeurCadre);
    FrameUser->setMinimumWidth(largeurCadre);
    // With SetFixedSize the dialog always has its layout's size hint and the user cannot resize
    // it. Affiche relies on this to grow or shrink the window when the access frame appears or
    // goes.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    // The dialog closes only when Valider accepts the input; after a refusal it stays open with
    // the entries in place.
    connect(CommandValider, &QToolButton::clicked, this, [this] {
        if (Valider())
            accept();
    });
    // Preparer has already set m_annule, so leaving by Escape, which does not pass through here,
    // counts as a cancel too.
    connect(CommandAnnuler, &QToolButton::clicked, this, [this] {
        m_annule = true;
        reject();
    });
    // This also runs when code changes the selection, and chargerTypes counts on it. The index is
    // -1 while the list is being emptied, and the record then keeps its type.
    connect(ComboType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_categorie && index >= 0)
            m_categorie->TypeCategorie = ComboType->itemText(index);
    });
    // The boxes are connected through clicked and not toggled: setChecked from the code does not
    // emit it, so Preparer can tick a box without opening the file chooser.
    connect(CheckimgSpec, &QCheckBox::clicked, this, [this] { CheckImage_Click(false); });
    connect(CheckImgSel, &QCheckBox::clicked, this, [this] { CheckImage_Click(true); });
    connect(CommandRechercheImageFond, &QToolButton::clicked, this, [this] { RechercheImage_Click(false); });
    connect(CommandRechercheImageFondsel, &QToolButton::clicked, this, [this] { RechercheImage_Click(true); });
    connect(CmdRetoucheimgnonsel, &QToolButton::clicked, this, [this] { RetoucheImage_Click(false); });
    connect(CmdRetoucheimgsel, &QToolButton::clicked, this, [this] { RetoucheImage_Click(true); });
    // textChanged follows typing as well as setText, so the record's link and the state of the new
    // window box keep up with the field. An empty address leaves nothing to open, hence the
    // disabled box.
    connect(url, &QLineEdit::textChanged, this, [this](const QString& texte) {
        urltarget->setEnabled(!texte.isEmpty());
        if (m_categorie)
            m_categorie->url = texte;
    });
    connect(urltarget, &QCheckBox::clicked, this, [this](bool coche) {
        if (m_categorie)
            m_categorie->urltarget = coche;
    });
    connect(CommandPaletteFond, &QPushButton::clicked, this, &frmCategorie::CommandPaletteFond_Click);
    connect(CommandStyleTitre, &QPushButton::clicked, this, &frmCategorie::CommandStyleTitre_Click);
    connect(checkobj, &QCheckBox::clicked, this, &frmCategorie::checkobj_Click);
    connect(cmd_insert_obj, &QPushButton::clicked, this, &frmCategorie::cmd_insert_obj_Click);
    connect(CheckGestAcces, &QCheckBox::clicked, this, &frmCategorie::CheckGestAcces_Click);
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* noeud) { TreeView1_NodeClick(noeud); });
    connect(ListDetail, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ListDetail_ItemClick(item); });
    connect(CmdAjoute, &QPushButton::clicked, this, &frmCategorie::CmdAjoute_Click);
    connect(CmdSupp, &QPushButton::clicked, this, &frmCategorie::CmdSupp_Click);
    connect(CmdModifPass, &QPushButton::clicked, this, &frmCategorie::CmdModifPass_Click);
    connect(CmdAjCateg, &QPushButton::clicked, this, &frmCategorie::CmdAjCateg_Click);
    connect(CmdSupCateg, &QPushButton::clicked, this, &frmCategorie::CmdSupCateg_Click);
    Affiche();
}

// Describes one of the two pictures: its controls, the record field as a pointer to member, and
// the suffixes used in file names. The suffixes differ between the two states, so files of the
// same category do not overwrite each other.
frmCategorie::ImageSpecifique frmCategorie::image(bool selectionnee)
{
    if (selectionnee)
        return {CheckImgSel,
                CheminAutreboutonSel,
                CommandRechercheImageFondsel,
                CmdRetoucheimgsel,
                &WebCategorie::AutreBoutonCategorieSel,
                QStringLiteral("_sel"),
                QStringLiteral("_s")};
    return {CheckimgSpec,
            CheminAutrebouton,
            CommandRechercheImageFond,
            CmdRetoucheimgnonsel,
            &WebCategorie::AutreBoutonCategorie,
            QString(),
            QStringLiteral("_ns")};
}

void frmCategorie::activerImage(const ImageSpecifique& i, bool actif)
{
    i.recherche->setEnabled(actif);
    // The editor belongs to the image library: without it nothing can be retouched.
    i.retouche->setEnabled(actif && OutilsPaint::Courant() != nullptr);
}

// Binds the record and fills every control from it. The record has to outlive the dialog, as the
// handlers write into it through m_categorie. m_chargement stays up to the end so that
// CheckImage_Click ignores what happens during the filling.
void frmCategorie::Preparer(WebCategorie& categorie, bool modification, Connexion* connexion)
{
    m_chargement = true;
    m_categorie = nullptr;
    // The connection given by the caller comes first, the category's own is the fallback. Both may
    // be null; the site test below is then skipped.
    m_connexion = connexion ? connexion : categorie.ConCategorie;
    // Stays false when there is no connection, when reading the site fails or when the site has no
    // button model. CheckImage_Click then refuses a specific picture.
    m_boutonSiteDefini = false;
    if (m_connexion)
        Essayer([&] {
            WebSite site;
            site.Ouvrir(*m_connexion, false);
            m_boutonSiteDefini = !site.TypBouton.isEmpty();
        });
    m_annule = true; // until a confirmation passes its checks
    m_noeud.clear();
    m_autorisation.clear();
    m_categorie = &categorie;
    // The picture names found at the opening are remembered, because the record's fields change
    // during editing. mettreDeCoteImagesRetirees compares the two to find the pictures that were
    // removed.
    m_imageStockee = categorie.AutreBoutonCategorie;
    m_imageStockeeSel = categorie.AutreBoutonCategorieSel;

    // Needs m_categorie already bound: it reads the type from the record, and the list's handler
    // writes the type back there.
    chargerTypes();

    for (bool selectionnee : {false, true}) {
        const ImageSpecifique i = image(selectionnee);
        const QString& valeur = categorie.*i.propriete;
        i.chemin->setEnabled(false);
        i.chemin->setText(valeur);
        // The box is not stored anywhere: it is ticked exactly when the record names a picture,
        // and the search and retouch buttons follow it.
        i.caseACocher->setChecked(!valeur.isEmpty());
        activerImage(i, !valeur.isEmpty());
    }

    // The access frame; the access page's object shows only for a category under access control.
    m_ignorerClicObjet = true;
    checkobj->setChecked(false);
    objcourant->clear();
    cmd_insert_obj->setEnabled(false);
    CheckGestAcces->setChecked(categorie.ControleAccesCategorie);
    FrameGestAcces->setEnabled(categorie.ControleAccesCategorie);
    // A numobjet of -1 means that the access page has no object.
    if (categorie.ControleAccesCategorie && categorie.numobjet != -1) {
        checkobj->setChecked(true);
        cmd_insert_obj->setEnabled(true);
        afficherObjet();
    }
    m_ignorerClicObjet = false;
    peindreCouleurFond(categorie.CouleurFondAccesCategorie, true);
    TextStyleTitre->setText(TexteStyleTitre);

    // A new category starts with an empty label even if the record already carries one; the type
    // list is open only in that case, as an existing category keeps its type.
    TextCategorie->setText(modification ? categorie.Libellecategorie.left(40) : QString());
    ComboType->setEnabled(!modification);

    url->setText(categorie.url);
    urltarget->setChecked(categorie.urltarget);
    urltarget->setEnabled(!categorie.url.isEmpty());

    TreeView1->clear();
    ListDetail->clear();
    FrameUser->hide();
    FrameCateg->show();
    CmdAjoute->setText(QStringLiteral("Ajouter"));
    CmdSupp->setText(QStringLiteral("Supprimer"));
    // Without a result from vezuzIde() there is nothing to read users and groups from, and both
    // trees stay empty.
    if (vezuzIde()) {
        chargeArbreGroupes();
        chargeGroupesAutorises();
    }
    // Comes after the access box is set and the frames are switched, since the size is computed
    // from what is visible.
    Affiche();
    m_chargement = false;
}

// Fills the type list and selects the record's type. Here the category's own connection goes first
// and the dialog's is the fallback; without either the list stays empty and the record's type is
// untouched.
void frmCategorie::chargerTypes()
{
    ComboType->clear();
    Connexion* con = m_categorie->ConCategorie ? m_categorie->ConCategorie : m_connexion;
    if (!con)
        return;
    QStringList types;
    OutilsFenetre::Executer([&] {
        Recordset rs;
        rs.Open(QStringLiteral("Select * from Type where ObjetType=0"), con);
        for (; !rs.Eof(); rs.MoveNext())
            types << rs.Texte("libelletype");
        rs.Close();
        // A table without page types gets its standard row back as one.
        if (types.isEmpty()) {
            con->Execute(QStringLiteral("update Type set ObjetType=0 where NumType=0"));
            types << QStringLiteral("Standard");
        }
    });
    // The type is copied before the list is filled, because adding the entries selects the first
    // one and the handler writes it into the record.
    const QString courant = m_categorie->TypeCategorie;
    ComboType->addItems(types); // selects the first entry, which the record takes
    // With the entries "Standard" and "Contact" and a record of type "Contact", addItems sets the
    // record to "Standard", findText gives 1 and the selection restores "Contact". Index 0 is
    // already selected, and for -1, an unknown type, the record keeps the first entry.
    const int index = ComboType->findText(courant, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index > 0)
        ComboType->setCurrentIndex(index);
}

// Returns true when the dialog was cancelled and false when it was confirmed, the reverse of what
// a caller might expect. A cancel does not restore the record: fields written by the handlers keep
// their edited values, so the caller must not save it then.
bool frmCategorie::Ouvrir(WebCategorie& categorie, bool modification, Connexion* connexion)
{
    Preparer(categorie, modification, connexion);
    // Centred on its owner each time it opens.
    QWidget* proprietaire = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    // The active window may be this very dialog; centring it on itself would mean nothing, so the
    // screen is used.
    if (proprietaire == this)
        proprietaire = nullptr;
    const QRect zone = proprietaire ? proprietaire->frameGeometry()
                                    : (screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 600));
    // Preparer has already given the dialog its final size, which this needs. An owner centred at
    // (960, 540) and a dialog of 414 by 600 give the corner (753, 240).
    move(zone.center() - QPoint(width() / 2, height() / 2));
    exec();
    // The record belongs to the caller and may go away after the return; the null pointer turns
    // later handler calls into no-ops.
    m_categorie = nullptr;
    return m_annule;
}

// Shows or hides the access frame according to its box and fits the dialog to the result. The old
// geometry has to be read first: if the height grows from 300 to 700, the top edge moves up by
// about 200 and the centre stays.
void frmCategorie::Affiche()
{
    const QRect avant = geometry();
    FrameGestAcces->setVisible(CheckGestAcces->isChecked());
    layout()->activate(); // the dialog takes the size its layout asks
    // A switch made by the user keeps the dialog's centre where it was.
    if (isVisible())
        move(avant.center() - QPoint(width() / 2, height() / 2));
}

// Specific pictures ---------------------------------------------------------------------------

void frmCategorie::CheckImage_Click(bool selectionnee)
{
    // Nothing happens while Preparer fills the window or when no record is bound.
    if (m_chargement || !m_categorie)
        return;
    const ImageSpecifique i = image(selectionnee);
    // A specific picture takes the place of the site's button model, so without such a model the
    // tick is refused and taken back.
    if (!m_boutonSiteDefini) {
        MsgBox(MessageBoutonSansModele, vbExclamation);
        i.caseACocher->setChecked(false);
        return;
    }
    if (i.caseACocher->isChecked()) {
        activerImage(i, true);
        // Ticking leads straight to the file chooser. If no file is picked, RechercheImage_Click
        // unticks the box and calls this method again, which then goes through the clearing branch
        // below; the box being unticked, the calls end there.
        RechercheImage_Click(selectionnee);
        return;
    }
    // The stored picture is set aside at confirmation, so that a cancel keeps it in place.
    activerImage(i, false);
    i.chemin->clear();
    (m_categorie->*i.propriete).clear();
}

void frmCategorie::RechercheImage_Click(bool selectionnee)
{
    if (!m_categorie)
        return;
    const ImageSpecifique i = image(selectionnee);
    const QString choisi = MessageService::Actif().ChoisirFichierOuvrir(QStringLiteral("Ouvrir"), FiltreImages, QString());
    QString nom = choisi;
    // A bitmap is converted to PNG and the converted file is used in its place; other names pass
    // unchanged. Essayer gives false when the conversion fails, and then neither the field nor the
    // record is touched.
    const bool converti = Essayer([&] {
        if (choisi.mid(choisi.lastIndexOf(QLatin1Char('.')) + 1) != QLatin1String("bmp"))
            return;
        // The category number and the suffix go into the file name, so the two pictures of a
        // category and those of other categories get separate files.
        const QString cible = ImagesPage::ConvertirEnPng(
            choisi, QStringLiteral("tempcateg") + QString::number(m_categorie->NumCategorie) + i.suffixeConverti
                        + QStringLiteral(".png"));
        // The result is checked on the disk, so that the record never takes the name of a file the
        // conversion did not produce.
        if (!QFileInfo(cible).isFile())
            throw Erreur::Standard(Erreur::FichierIntrouvable, cible);
        nom = cible;
    });
    if (!converti)
        return;
    i.chemin->setText(nom);
    m_categorie->*i.propriete = nom;
    // No file chosen is treated like unticking the box: the path and the field are emptied and the
    // two buttons switched off.
    if (nom.isEmpty()) {
        i.caseACocher->setChecked(false);
        CheckImage_Click(selectionnee);
    }
}

// Opens the picture in the editor, by one of three routes: a bare name is a file of the data
// folder and is edited in place, a path to a missing file goes to the editor as it is, and another
// path is edited through a copy.
void frmCategorie::RetoucheImage_Click(bool selectionnee)
{
    OutilsPaint* editeur = OutilsPaint::Courant();
    if (!m_categorie || !editeur)
        return;
    const ImageSpecifique i = image(selectionnee);
    const QString nom = i.chemin->text();
    if (nom.isEmpty())
        return;
    // The wait cursor lasts as long as this object, so each return below ends it.
    const Sablier sablier;
    // The editor's call needs two variables for menu sizes. A category picture has no menus to
    // cut, so they start at 0 and are not read afterwards.
    int32_t hauteurCateg = 0;
    int32_t hauteurPages = 0;
    OutilsFenetre::Executer([&] {
        const QString donnees = FichiersTemporairesObjet::DossierDonnees();
        if (!Chemin::ContientSeparateur(nom)) {
            // A picture of the data folder: its saved content is kept before the editor writes it.
            const QString fichier = Chemin::Joindre(donnees, nom);
            ImagesPage::ProtegerAvantRetouche(fichier);
            editeur->OuvrirOrvanePaint(fichier, 1, m_categorie->ConCategorie, false, hauteurCateg, hauteurPages, -1, -1);
            return;
        }
        // The user's own file is never written: the editor works on a copy in the data folder,
        // which the category takes when the picture was saved.
        if (!QFileInfo(nom).isFile()) {
            // The editor says that the file is missing.
            editeur->OuvrirOrvanePaint(nom, 1, m_categorie->ConCategorie, false, hauteurCateg, hauteurPages, -1, -1);
            return;
        }
        // Without a data folder there is no place for the copy, and the user's file is left alone.
        if (donnees.isEmpty())
            return;
        QDir().mkpath(donnees);
        // The copy keeps the extension of the original, so its name still tells the format.
        const QString copie = Chemin::Joindre(
            donnees, CreationGalerie::NomLibre(donnees, QStringLiteral("retouche_categ") + QString::number(m_categorie->NumCategorie)
                                                            + i.suffixeConverti + extensionAvecPoint(nom)));
        if (!FichiersTemporairesObjet::Copier(nom, copie))
            throw Erreur::Standard(Erreur::FichierIntrouvable, nom);
        if (editeur->OuvrirOrvanePaint(copie, 1, m_categorie->ConCategorie, false, hauteurCateg, hauteurPages, -1, -1)) {
            // The record takes the full path of the copy, not a bare name: a second retouch
            // therefore goes through this route again and works on a further copy.
            i.chemin->setText(copie);
            m_categorie->*i.propriete = copie;
        } else {
            // The picture was not saved, so the copy goes, along with the file in the temporary
            // folder that carries its name behind PrefixeNouveau. The record still names the
            // user's own file.
            QFile::remove(Chemin::Joindre(FichiersTemporairesObjet::DossierTemp(),
                                          QLatin1String(FichiersTemporairesObjet::PrefixeNouveau) + Chemin::NomFichier(copie)));
            QFile::remove(copie);
        }
    });
}

// Moves the stored files of removed pictures from the data folder to the temporary one. Valider
// calls it once its checks have passed, so a refused or cancelled dialog touches no file.
void frmCategorie::mettreDeCoteImagesRetirees()
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty())
        return;
    for (bool selectionnee : {false, true}) {
        const ImageSpecifique i = image(selectionnee);
        const QString& stockee = selectionnee ? m_imageStockeeSel : m_imageStockee;
        // Only a picture that existed at the opening and whose field is now empty counts as
        // removed; one replaced by another picture is passed over.
        if (stockee.isEmpty() || !(m_categorie->*i.propriete).isEmpty())
            continue;
        // The file is looked for under the name built from the category, not under the stored
        // text: for category 12 and a stored "photo.png" it begins with "categ_12" and ends with
        // ".png".
        const QString nom = QStringLiteral("categ_") + QString::number(m_categorie->NumCategorie) + i.suffixeStocke
                            + extensionAvecPoint(stockee);
        const QString fichier = Chemin::Joindre(donnees, nom);
        if (!QFileInfo(fichier).isFile())
            continue;
        // The first copy set aside holds the picture as it was saved: a later one never replaces it.
        Essayer([&] {
            const QString temp = FichiersTemporairesObjet::DossierTemp();
            QDir().mkpath(temp);
            const QString deCote = Chemin::Joindre(temp, nom);
            // If the copy fails, the original stays where it is. If a copy was already set aside,
            // the test stops before copying and the file is just removed.
            if (!QFileInfo::exists(deCote) && !FichierTexte::CopierSur(fichier, deCote))
                return;
            // Write permission is added first because some systems, Windows among them, refuse to
            // delete a read-only file.
            QFile::setPermissions(fichier, QFile::permissions(fichier) | QFile::WriteOwner);
            QFile::remove(fichier);
        });
    }
}

// Look of the access page ---------------------------------------------------------------------

void frmCategorie::peindreCouleurFond(int32_t couleur, bool fond)
{
    // The hexadecimal text is written in every case. The background follows only when asked for
    // and when the colour is not -1, which stands for no colour; the field then keeps the
    // background it had.
    TextCouleurFond->setText(WebStyle::ColorToHexa(couleur));
    if (!fond || couleur == -1)
        return;
    QPalette palette = TextCouleurFond->palette();
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(groupe, QPalette::Base, PaletteCouleur::VersQColor(couleur));
    TextCouleurFond->setPalette(palette);
}

void frmCategorie::CommandPaletteFond_Click()
{
    if (!m_categorie)
        return;
    const int32_t couleur = PaletteCouleur::ChoixCouleur(m_categorie->CouleurFondAccesCategorie, m_categorie->ConCategorie);
    m_categorie->CouleurFondAccesCategorie = couleur;
    peindreCouleurFond(couleur, true);
}

// The chooser gets the current style number and returns the one to store. The sample is redrawn
// inside the same block, so an error in the chooser skips the redraw too.
void frmCategorie::CommandStyleTitre_Click()
{
    if (!m_categorie)
        return;
    OutilsFenetre::Executer([&] {
        CollectionStyle styles;
        m_categorie->StyleTexteAccesCategorie =
            styles.Ouvrir(m_categorie->ConCategorie, m_categorie->StyleTexteAccesCategorie, true, false);
        afficheStyleTitre();
    });
}

// Shows the sample text in the stored style's font and colours. A number without a row in the
// Style table shows "(Aucun)" and leaves font and colours as they were.
void frmCategorie::afficheStyleTitre()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Style Where NumStyle = ?"), m_categorie->ConCategorie, Recordset::LectureSeule,
            {m_categorie->StyleTexteAccesCategorie});
    if (rs.Eof()) {
        TextStyleTitre->setText(QStringLiteral("(Aucun)"));
        return;
    }
    QFont police = TextStyleTitre->font();
    // A style without a font family keeps the family the field has now.
    police.setFamily(rs.Texte("FontNameStyle", police.family()));
    police.setBold(rs.OuiNon("FontBoldStyle", false));
    police.setItalic(rs.OuiNon("FontItalicStyle", false));
    police.setUnderline(rs.OuiNon("FontUnderlineStyle", false));
    const int32_t couleur = rs.Entier("FontColorStyle", 0);
    TextStyleTitre->setText(TexteStyleTitre);
    TextStyleTitre->setFont(police);
    QPalette palette = TextStyleTitre->palette();
    // The sum runs from 0 to 765 and stands for lightness. Yellow (255, 255, 0) gives 510 and goes
    // on black; red gives 255 and goes on white, as does a grey of three times 150, since exactly
    // 450 is not above the limit.
    const int somme = WebStyle::ColorToRed(couleur) + WebStyle::ColorToGreen(couleur) + WebStyle::ColorToBlue(couleur);
    // A light style is shown on black so that it can be read.
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(groupe, QPalette::Text, PaletteCouleur::VersQColor(couleur));
        palette.setColor(groupe, QPalette::Base, somme > 450 ? Qt::black : Qt::white);
    }
    TextStyleTitre->setPalette(palette);
}

void frmCategorie::checkobj_Click()
{
    if (m_ignorerClicObjet) {
        m_ignorerClicObjet = false;
        return;
    }
    // Unticking keeps the object: only another choice replaces it.
    if (checkobj->isChecked()) {
        // Ticking the box opens the object chooser at once; the button stays available to pick
        // another object later.
        cmd_insert_obj->setEnabled(true);
        cmd_insert_obj_Click();
    }
}

void frmCategorie::cmd_insert_obj_Click()
{
    if (!m_categorie)
        return;
    // These values mean no choice; the chooser overwrites them when the user picks an object.
    int32_t numero = -1;
    QString genre;
    {
        // The inner block destroys the temporary cell as soon as the choice is made, before the
        // record is changed.
        Tessera cellule;
        cellule.ConnexionCase = m_categorie->ConCategorie;
        cellule.numligne = -1;
        cellule.OuvrirChoixObjet(numero, genre);
    }
    if (genre.isEmpty() || numero == -1) {
        // When nothing was picked, the tick is removed only if no object is shown; an object
        // chosen earlier keeps its tick and stays in the record.
        if (objcourant->text().isEmpty())
            checkobj->setChecked(false);
        return;
    }
    checkobj->setChecked(true);
    // Number and kind are stored together, as afficherObjet needs both to open the object and find
    // its name.
    m_categorie->numobjet = numero;
    m_categorie->TypeObjet = genre;
    afficherObjet();
}

void frmCategorie::afficherObjet()
{
    const QString& genre = m_categorie->TypeObjet;
    // The access page shows these kinds only; another kind keeps the name shown.
    if (genre != QLatin1String("Texte") && genre != QLatin1String("Image") && genre != QLatin1String("Tableau")
        && genre != QLatin1String("Recherche"))
        return;
    OutilsFenetre::Executer([&] {
        // If the registry makes no object for this kind, the name already shown stays.
        std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(genre);
        if (!objet)
            return;
        // Only a "Tableau" is given the result of vezuzIde(); the other kinds get a null pointer
        // in that place.
        objet->Ouvrir(m_categorie->numobjet, m_categorie->ConCategorie,
                      genre == QLatin1String("Tableau") ? vezuzIde() : nullptr, QString());
        objcourant->setText(objet->Nom());
    });
}

// Confirmation ---------------------------------------------------------------------------------

bool frmCategorie::Valider()
{
    if (!m_categorie)
        return false;
    // The label is checked before the access steps, which write the grants and the pages' flags
    // at once: a refused label then leaves nothing written that a Cancel could not take back.
    const QString libelle = TextCategorie->text().trimmed();
    // An unchanged label needs no check, so reopening a category and confirming it does not query
    // the table for its name.
    if (libelle != m_categorie->Libellecategorie) {
        if (libelle.isEmpty()) {
            MsgBox(MessageLibelleVide, vbExclamation);
            TextCategorie->setFocus();
            return false;
        }
        // Stays 0 without a connection, and the label is then accepted without the search for
        // duplicates.
        int autres = 0;
        if (m_connexion)
            OutilsFenetre::Executer([&] {
                Recordset rs;
                // The category's own number is left out of the count, so that it does not clash
                // with itself. The label is bound as a parameter, so an apostrophe in it does not
                // break the query.
                rs.Open(QStringLiteral("Select count(*) as Cpte from Categorie where libellecategorie = ? and NumCategorie <> ?"),
                        m_connexion, Recordset::LectureSeule, {libelle, m_categorie->NumCategorie});
                autres = rs.Eof() ? 0 : rs.Entier("Cpte", 0);
            });
        if (autres > 0) {
            MsgBox(MessageLibelleExistant, vbExclamation);
            TextCategorie->setFocus();
            return false;
        }
    }
    // A refusal from the access checks keeps the dialog open, before any picture file is moved.
    if (!validerAcces())
        return false;
    m_categorie->url = url->text();
    mettreDeCoteImagesRetirees();
    // The access steps above used the label the category had when the dialog opened.
    m_categorie->Libellecategorie = libelle.left(40);
    // The only place that marks the dialog as confirmed, reached once every check has passed;
    // Ouvrir returns this value.
    m_annule = false;
    return true;
}
