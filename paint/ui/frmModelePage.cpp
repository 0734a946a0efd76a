/*
 * Lets the user choose a page model from a tree of sources and a grid of thumbnails. A click on a
 * category opens its source, loads the models into m_liste and draws them into one shared image;
 * mouse moves then track the cell under the pointer, and a click makes it the selection that
 * validation needs. Loading lets Qt process events, so m_chargement holds back clicks on models
 * and parks a click on the tree until the load ends. Ouvrir resets this state, runs the dialog and
 * hands over the chosen model's number with its source's connection.
 */
#include "paint/ui/frmModelePage.h"

#include "paint/CListeModele.h"
#include "paint/DessinModele.h"
#include "paint/ListeLigne.h"
#include "paint/SourcesModeles.h"
#include "paint/cModele.h"
#include "paint/listemodele.h"
#include "paint/ui/frmNomProjet.h"
#include "paint/ui/frmPrevisuPage.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "platform/ui/Sablier.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The key tells what a node is: the root's word, the library's name, a project's folder, or the
// category prefix followed by two numbers.
constexpr int RoleCle = Qt::UserRole;
const QString CleRacine = QStringLiteral("racine");
const QString PrefixeCategorie = QStringLiteral("ty_");
// The list view: 8580 x 7755 twips.
constexpr int LargeurVue = 572;
// At 15 twips to the pixel, 8580 / 15 = 572 and 7755 / 15 = 517.
constexpr int HauteurVue = 517;

QIcon imageArbre(const QString& relatif)
{
    return QIcon(QPixmap(ProgramFolder::Fichier(relatif)));
}

QIcon imageDossierPage(const QString& nom)
{
    return imageArbre(QStringLiteral("bmp/modelespage/") + nom + QStringLiteral(".png"));
}

// Takes the folder as an argument, unlike the two helpers above, because Ouvrir receives its own.
QImage imageModeles(const QString& programme, const QString& nom)
{
    return QImage(Chemin::Resoudre(programme, QStringLiteral("bmp/modelespage/") + nom + QStringLiteral(".png")));
}

// The thumbnails' pictures of the program folder, and their font: bold 9 points.
std::unique_ptr<DessinModele> nouveauDessin(const QString& programme)
{
    // An icon's place in the list is the number in its file name, so a picture that fails to load
    // still fills its place, as a null image.
    QVector<QImage> icones;
    for (int i = 0; i < DessinModele::NombreIcones; ++i)
        icones.append(imageModeles(programme, QStringLiteral("icone_") + QString::number(i)));
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(9);
    police.setBold(true);
    return std::make_unique<DessinModele>(imageModeles(programme, QStringLiteral("cadre")), icones, police);
}

} // namespace

ListeVignettes::ListeVignettes(QWidget* parent) : QWidget(parent)
{
    // Moves must arrive with no button held, since the highlight follows the pointer.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setToolTip(QStringLiteral("Cliquez sur le modèle désiré"));
}

void ListeVignettes::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawImage(0, 0, Image);
}

void ListeVignettes::mouseMoveEvent(QMouseEvent* event)
{
    if (Survol)
        Survol(int(event->position().x()), int(event->position().y()));
}

void ListeVignettes::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Clic carries no position: it acts on the cell that Survol found last, so the cell is brought
    // up to date first.
    if (Survol)
        Survol(int(event->position().x()), int(event->position().y()));
    if (Clic)
        Clic();
}

// Qt sends a press before the double click, so Clic has already run for this cell when DoubleClic
// is called.
void ListeVignettes::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && DoubleClic)
        DoubleClic();
}

frmModelePage::frmModelePage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmModelePage"), this);
    setWindowTitle(QStringLiteral("Modèles de page"));
    // Ouvrir makes these three anew; creating them here gives the members valid objects before it
    // first runs.
    m_liste = std::make_unique<CListeModele>();
    m_travail = std::make_shared<cModele>();
    m_dessin = nouveauDessin(ProgramFolder::Path());

    TreeViewBouton = new QTreeWidget(this);
    TreeViewBouton->setObjectName(QStringLiteral("TreeViewBouton"));
    TreeViewBouton->setHeaderHidden(true);
    TreeViewBouton->setMinimumWidth(220);

    auto* groupeProjets = new QGroupBox(QStringLiteral("Gestion de projets"), this);
    groupeProjets->setObjectName(QStringLiteral("FrameProjets"));
    cmd_new = new QPushButton(QStringLiteral("&Ajouter"), groupeProjets);
    cmd_new->setObjectName(QStringLiteral("cmd_new"));
    cmd_sup = new QPushButton(QStringLiteral("&Supprimer"), groupeProjets);
    cmd_sup->setObjectName(QStringLiteral("cmd_sup"));
    // Registrations are only ever added here.
    cmd_sup->setEnabled(false);
    auto* rangeProjets = new QHBoxLayout(groupeProjets);
    rangeProjets->addWidget(cmd_new);
    rangeProjets->addWidget(cmd_sup);

    FrameModele = new QGroupBox(QStringLiteral("Modèle sélectionné"), this);
    FrameModele->setObjectName(QStringLiteral("FrameModele"));
    NomModele = OutilsFenetre::Champ("NomModele", FrameModele);
    LabelNbLigne = new QLabel(QStringLiteral("Nombre de lignes"), FrameModele);
    LabelNbLigne->setObjectName(QStringLiteral("LabelNbLigne"));
    NbLigne = OutilsFenetre::Champ("NbLigne", FrameModele);
    NbLigne->setMaximumWidth(60);
    UpDownLigne = new QSpinBox(FrameModele);
    UpDownLigne->setObjectName(QStringLiteral("UpDownLigne"));
    UpDownLigne->setRange(0, 1000000);
    // The paging buttons start disabled; afficherPagination enables them according to the clicked
    // model's lines.
    auto paginer = [this](const char* nom, const QString& texte) {
        auto* b = new QPushButton(texte, FrameModele);
        b->setObjectName(QLatin1String(nom));
        b->setEnabled(false);
        b->setMaximumWidth(40);
        return b;
    };
    cmdprev = paginer("cmdprev", QStringLiteral("<"));
    cmdnext = paginer("cmdnext", QStringLiteral(">"));
    auto etiquette = [this](const char* nom, const QString& texte) {
        auto* l = new QLabel(texte, FrameModele);
        l->setObjectName(QLatin1String(nom));
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    labeldeb = etiquette("labeldeb", QStringLiteral("1"));
    Labelsur = etiquette("Labelsur", QStringLiteral("sur"));
    labelfin = etiquette("labelfin", QStringLiteral("1"));
    auto* grilleModele = new QGridLayout(FrameModele);
    grilleModele->addWidget(NomModele, 0, 0, 1, 3);
    grilleModele->addWidget(LabelNbLigne, 1, 0);
    grilleModele->addWidget(NbLigne, 1, 1);
    grilleModele->addWidget(UpDownLigne, 1, 2);
    auto* pagination = new QHBoxLayout;
    pagination->addWidget(cmdprev);
    pagination->addWidget(labeldeb);
    pagination->addWidget(Labelsur);
    pagination->addWidget(labelfin);
    pagination->addWidget(cmdnext);
    grilleModele->addLayout(pagination, 2, 0, 1, 3);

    auto* pied = OutilsFenetre::PiedDialogue(this, CommandValider, CmdAnnuler, "CommandValider", "CmdAnnuler");

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(TreeViewBouton, 1);
    gauche->addWidget(groupeProjets);
    gauche->addWidget(FrameModele);
    gauche->addLayout(pied);

    picScrollBox = new QScrollArea(this);
    picScrollBox->setObjectName(QStringLiteral("picScrollBox"));
    picScrollBox->setFixedSize(LargeurVue, HauteurVue);
    picScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PictureBouton = new ListeVignettes(picScrollBox);
    PictureBouton->setObjectName(QStringLiteral("PictureBouton"));
    // The height of a grid without rows, by the formula PasY * rows + 5 of chargerListe.
    PictureBouton->resize(LargeurListe, 5);
    picScrollBox->setWidget(PictureBouton);
    Shape1 = new QWidget(PictureBouton);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // The frame lies over the thumbnail under the pointer, so the mouse must pass through it;
    // otherwise PictureBouton would lose the moves and clicks there.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->setStyleSheet(QStringLiteral("#Shape1 { border: 2px solid rgb(128, 128, 255); background: transparent; }"));
    Shape1->setAttribute(Qt::WA_StyledBackground);
    Shape1->resize(PasX, PasY - 1);
    Shape1->hide();

    auto* haut = new QHBoxLayout;
    haut->addLayout(gauche);
    haut->addWidget(picScrollBox, 0, Qt::AlignTop);

    ProgressCharge = new QProgressBar(this);
    ProgressCharge->setObjectName(QStringLiteral("ProgressCharge"));
    ProgressCharge->setTextVisible(false);
    Labelindice = new QLabel(
        QStringLiteral("Cliquez sur le modèle désiré pour modifier et valider, ou double cliquez pour visualiser la page"),
        this);
    Labelindice->setObjectName(QStringLiteral("Labelindice"));
    Labelindice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* bas = new QHBoxLayout;
    bas->addWidget(ProgressCharge, 1);
    bas->addWidget(Labelindice);

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(haut, 1);
    colonne->addLayout(bas);
    ProgressCharge->hide();
    FrameModele->setEnabled(false);

    // PictureBouton_DblClick calls whatever function is held here, and does nothing if it is
    // empty.
    Previsualiser = [this](const QString& chemin) { frmPrevisuPage(this).Ouvrir(chemin); };

    connect(TreeViewBouton, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* noeud) { OutilsFenetre::Executer([&] { TreeViewBouton_NodeClick(noeud); }); });
    connect(cmd_new, &QPushButton::clicked, this, [this] { OutilsFenetre::Executer([this] { cmd_new_Click(); }); });
    connect(cmdnext, &QPushButton::clicked, this, [this] { OutilsFenetre::Executer([this] { cmdnext_Click(); }); });
    connect(cmdprev, &QPushButton::clicked, this, [this] { OutilsFenetre::Executer([this] { cmdprev_Click(); }); });
    connect(CommandValider, &QToolButton::clicked, this, [this] { CommandValider_Click(); });
    connect(CmdAnnuler, &QToolButton::clicked, this, [this] { CmdAnnuler_Click(); });
    // The guard keeps the spin box from writing a line count while the details are disabled, when
    // NbLigne must stay empty.
    connect(UpDownLigne, &QSpinBox::valueChanged, this, [this](int valeur) {
        if (FrameModele->isEnabled())
            NbLigne->setText(QString::number(valeur));
    });
    PictureBouton->Survol = [this](int x, int y) { PictureBouton_MouseMove(x, y); };
    PictureBouton->Clic = [this] { OutilsFenetre::Executer([this] { PictureBouton_Click(); }); };
    PictureBouton->DoubleClic = [this] { OutilsFenetre::Executer([this] { PictureBouton_DblClick(); }); };
}

frmModelePage::~frmModelePage() = default;

// Runs one choice from a clean state and returns whether a model was validated; the output
// arguments are written only in that case. `con` is borrowed for the length of the call, while
// condest takes ownership of the chosen source's connection.
bool frmModelePage::Ouvrir(Connexion& con, int32_t& n, const QString& chemin, QString& chemdest, QString& nomdest,
                           std::unique_ptr<Connexion>& condest)
{
    m_source.reset();
    m_liste = std::make_unique<CListeModele>();
    m_travail = std::make_shared<cModele>();
    m_con = &con;
    m_chemin = chemin;
    m_dessin = nouveauDessin(chemin);
    m_nomSource.clear();
    m_dossierSource.clear();
    NbLigne->clear();
    m_colonne = m_rangee = -1;
    m_survol = -1;
    m_selection = -1;
    m_verrou = false;
    m_dernierNoeud = nullptr;
    m_derniereCle.clear();
    m_noeudEnAttente = nullptr;
    m_nombre = 0;
    // Starts false, so a window closed in some other way than by validation gives no choice.
    m_valide = false;
    ActiveDetailModele(false);
    cmdprev->setEnabled(false);
    cmdnext->setEnabled(false);
    Shape1->hide();
    PictureBouton->Image = QImage();
    PictureBouton->resize(LargeurListe, 5);
    ProgressCharge->hide();
    OutilsFenetre::Executer([this] { ConstruireArbre(); });

    exec();

    const bool choisi = m_valide && m_selection >= 0;
    if (choisi) {
        chemdest = m_dossierSource;
        nomdest = m_nomSource;
        // The number must be read here, because the list that holds the entry is replaced further
        // down.
        n = entreeSelectionnee()->NumModele;
        condest = std::move(m_source);
    }
    TreeViewBouton->clear();
    // clear() deletes the nodes, so the two pointers to them must be reset as well.
    m_dernierNoeud = nullptr;
    m_noeudEnAttente = nullptr;
    // Releases the source after a cancel. After a choice the pointer has been moved into condest
    // and is already null.
    m_source.reset();
    m_liste = std::make_unique<CListeModele>();
    m_travail = std::make_shared<cModele>();
    m_con = nullptr;
    return choisi;
}

// Switches the details of the selected model on or off; switching off also empties the texts, so
// callers that want to show values must set them afterwards.
void frmModelePage::ActiveDetailModele(bool actif)
{
    FrameModele->setEnabled(actif);
    // CommandValider lies outside FrameModele, so disabling the group would not reach it. cmdprev
    // and cmdnext are not in the list: their state depends on the position within the model.
    for (QWidget* controle : std::initializer_list<QWidget*>{LabelNbLigne, UpDownLigne, CommandValider, NomModele,
                                                             NbLigne, labeldeb, labelfin, Labelsur})
        controle->setEnabled(actif);
    if (!actif) {
        labeldeb->clear();
        labelfin->clear();
        NomModele->clear();
        NbLigne->clear();
    }
}

// Walks the whole tree and returns the first node with this key, or null if there is none.
QTreeWidgetItem* frmModelePage::Noeud(const QString& cle) const
{
    for (QTreeWidgetItemIterator it(TreeViewBouton); *it; ++it)
        if ((*it)->data(0, RoleCle).toString() == cle)
            return *it;
    return nullptr;
}

// Builds the root, the library and a node for each distinct registered project, with their
// categories below. It also runs after a project is added; forgetting the last node and key lets a
// click on the same category load again.
void frmModelePage::ConstruireArbre()
{
    TreeViewBouton->clear();
    m_dernierNoeud = nullptr;
    m_derniereCle.clear();
    auto noeud = [](QTreeWidgetItem* parent, const QString& cle, const QString& texte, const QIcon& image) {
        auto* item = new QTreeWidgetItem(parent, QStringList{texte});
        item->setData(0, RoleCle, cle);
        item->setIcon(0, image);
        return item;
    };
    auto* racine = new QTreeWidgetItem(TreeViewBouton, QStringList{NomRacine});
    racine->setData(0, RoleCle, CleRacine);
    racine->setIcon(0, imageArbre(QStringLiteral("bmp/arbre/site.png")));
    const QIcon projet = imageDossierPage(QStringLiteral("ovx_project"));
    auto* bibliotheque = noeud(racine, SourcesModeles::NomBibliotheque, NomBibliotheque, projet);
    racine->setExpanded(true);
    bibliotheque->setExpanded(true);
    QCoreApplication::processEvents();

    // The tree reads each source on a connection of its own: the models listed keep theirs.
    try {
        auto source = SourcesModeles::Ouvrir(SourcesModeles::DossierBibliotheque(m_chemin),
                                             SourcesModeles::NomBibliotheque);
        ajouterCategories(bibliotheque, *source, 0,
                          QStringLiteral("select * from Categorie where positionCategorie >0 order by "
                                         "Categorie.positionCategorie "));
    } catch (const Erreur&) {
        bibliotheque->setToolTip(0, QStringLiteral("Modèles introuvables"));
    }
    const QList<SourcesModeles::Projet> projets = SourcesModeles::Enregistres(*m_con);
    int numero = 0;
    for (const SourcesModeles::Projet& enregistre : projets) {
        // Counted before the duplicate test, so a skipped registration still uses up its number:
        // with the second of three skipped, the keys carry 1 and 3.
        ++numero;
        // Two registrations of one folder would be one node.
        if (Noeud(enregistre.chemin))
            continue;
        auto* noeudProjet = noeud(racine, enregistre.chemin, enregistre.nom, projet);
        noeudProjet->setExpanded(true);
        try {
            // This connection serves only to read the categories and is released with the block;
            // TreeViewBouton_NodeClick opens another for the category clicked.
            auto source = SourcesModeles::Ouvrir(enregistre.chemin, enregistre.nom);
            ajouterCategories(noeudProjet, *source, numero,
                              QStringLiteral("select * from Categorie where Categorie.positionCategorie>0 order by "
                                             "Categorie.positionCategorie"));
        } catch (const Erreur&) {
            // A project moved or deleted shows no category.
            noeudProjet->setToolTip(0, QStringLiteral("Projet introuvable"));
        }
    }
}

// Adds one child per row of `sql`, which must yield LibelleCategorie and NumCategorie. The source
// number keeps keys apart when two sources use the same category number: category 4 is ty_0_4 in
// the library and ty_1_4 in the first project.
void frmModelePage::ajouterCategories(QTreeWidgetItem* parent, Connexion& source, int numeroSource,
                                      const QString& sql)
{
    const QIcon ferme = imageArbre(QStringLiteral("bmp/arbre/rep_nsel.png"));
    const QIcon ouvert = imageArbre(QStringLiteral("bmp/arbre/rep_sel.png"));
    QIcon image;
    // With both modes in one icon, Qt itself swaps the closed folder for the open one when the
    // node is selected.
    image.addPixmap(ferme.pixmap(16), QIcon::Normal);
    image.addPixmap(ouvert.pixmap(16), QIcon::Selected);
    Recordset rs;
    rs.Open(sql, &source);
    for (; !rs.Eof(); rs.MoveNext()) {
        auto* item = new QTreeWidgetItem(parent, QStringList{rs.Texte("LibelleCategorie")});
        item->setData(0, RoleCle, QString(PrefixeCategorie + QString::number(numeroSource) + QLatin1Char('_')
                                          + QString::number(rs.Entier("NumCategorie", 0))));
        item->setIcon(0, image);
    }
}

void frmModelePage::TreeViewBouton_NodeClick(QTreeWidgetItem* noeud)
{
    if (!noeud)
        return;
    // chargerListe processes events while it loads, so a click can arrive in the middle of it. The
    // latest such click is kept and chargerListe replays it at the end.
    if (m_chargement) {
        m_noeudEnAttente = noeud;
        return;
    }
    const QString cle = noeud->data(0, RoleCle).toString();
    // A second click on the same category keeps the list and the selection. The key is compared as
    // well as the pointer because a rebuilt tree has new nodes.
    if (m_dernierNoeud && cle == m_derniereCle) {
        m_dernierNoeud = noeud;
        return;
    }
    m_dernierNoeud = noeud;
    m_derniereCle = cle;
    // Frees the highlight, which a click on a model had fixed in place.
    m_verrou = false;
    cmdprev->setEnabled(false);
    cmdnext->setEnabled(false);
    // The root, the library and the projects load nothing, and the models on view stay listed.
    if (!cle.startsWith(PrefixeCategorie) || !noeud->parent())
        return;

    m_survol = -1;
    Shape1->hide();
    m_colonne = m_rangee = -1;
    NomModele->clear();
    NbLigne->clear();
    ActiveDetailModele(false);
    QTreeWidgetItem* parent = noeud->parent();
    QString nom, dossier;
    // The library's node has its name as key, so its folder must be worked out; a project's node
    // has its folder as key and its name as text.
    if (parent->data(0, RoleCle).toString() == SourcesModeles::NomBibliotheque) {
        nom = SourcesModeles::NomBibliotheque;
        dossier = SourcesModeles::DossierBibliotheque(m_chemin);
    } else {
        nom = parent->text(0);
        dossier = parent->data(0, RoleCle).toString();
    }
    const Sablier sablier;
    // The models listed and their source change together, or not at all.
    m_source.reset();
    m_nomSource = nom;
    m_dossierSource = dossier;
    m_liste->Clear();
    m_nombre = 0;
    m_selection = -1;
    PictureBouton->Image = QImage();
    PictureBouton->resize(LargeurListe, 5);
    // Opened after the clearing: if this throws, the list, the image and the selection are already
    // empty and m_source is null, so no model of the former source can still be chosen.
    m_source = SourcesModeles::Ouvrir(dossier, nom);
    // What follows the last underscore is the category's number: ty_2_15 gives 15.
    chargerListe(cle.mid(cle.lastIndexOf(QLatin1Char('_')) + 1));
}

// Reads the category's pages into m_liste and draws them one by one, letting Qt repaint in between
// so that the grid fills visibly. m_nombre holds the expected count during the load and the number
// really listed after it.
void frmModelePage::chargerListe(const QString& categorie)
{
    m_liste->Clear();
    m_travail = std::make_shared<cModele>();
    PictureBouton->Image = QImage();
    PictureBouton->update();
    const int32_t numero = categorie.toInt();
    int compte = 0;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("select count(NumPage) as cpte from Page,Categorie where TypePage=LibelleCategorie "
                               "and NumCategorie = ?"),
                m_source.get(), Recordset::LectureSeule, {numero});
        compte = rs.Eof() ? 0 : rs.Entier("cpte", 0);
    } catch (const Erreur&) {
        // A category whose count cannot be read is shown as empty.
        compte = 0;
    }
    if (compte > 0) {
        m_chargement = true;
        // The destructor clears the flag even if an exception leaves the block; a flag left on
        // would make the tree and the thumbnails ignore later clicks.
        struct FinChargement {
            frmModelePage* f;
            ~FinChargement() { f->m_chargement = false; }
        } fin{this};
        ProgressCharge->setRange(0, compte);
        ProgressCharge->setValue(0);
        ProgressCharge->show();
        m_nombre = compte;
        // Rounds up to whole rows: with 3 columns, say, 7 pages give (7 + 2) / 3 = 3 rows.
        const int rangees = (compte + ColonnesGrille - 1) / ColonnesGrille;
        // One image serves the whole grid and is sized from the count, so pages left out later
        // leave blank space at its end.
        QImage image(LargeurListe, PasY * rangees + 5, QImage::Format_RGB32);
        image.fill(palette().window().color());
        PictureBouton->Image = image;
        PictureBouton->resize(image.size());
        picScrollBox->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        try {
            Recordset pages;
            pages.Open(QStringLiteral("select * from Page,Categorie where TypePage=LibelleCategorie and "
                                      "NumCategorie = ? order by PositionPage "),
                       m_source.get(), Recordset::LectureSeule, {numero});
            int k = 0;
            for (; !pages.Eof(); pages.MoveNext()) {
                ++k;
                // Keeps the bar within its range if this query returns more rows than the count
                // announced.
                ProgressCharge->setValue(qMin(k, compte));
                // A page that cannot be read is left out; the next one takes its place.
                try {
                    m_travail->OuvrirPage(*m_source, pages.Entier("NumPage", -1));
                    if (m_travail->NumModele == -1)
                        continue;
                    m_liste->listemodele()->Add(m_travail->NumModele, m_travail->NomModele, m_travail->FichierImage,
                                                m_travail->ConnexionModele, m_travail->ListeLigne());
                } catch (const Erreur&) {
                    continue;
                }
                // The cell follows from the list's size, not from k, so a page left out makes no
                // gap. With 3 columns, say, index 4 falls in column 1 of row 1, at (PasX + 5, PasY
                // + 5).
                const int indice = m_liste->listemodele()->Count() - 1;
                const int x = PasX * (indice % ColonnesGrille) + 5;
                const int y = PasY * (indice / ColonnesGrille) + 5;
                // Aims at the bottom of the new cell, so the view scrolls along with the loading.
                picScrollBox->ensureVisible(x, y + PasY, 0, 0);
                // The model is already in the list, so one whose drawing fails stays listed and
                // can still be chosen.
                try {
                    CreateGraphicModele(int16_t(x), int16_t(y), 1);
                } catch (const Erreur&) {
                }
                PictureBouton->update();
                // Shows the new cell at once. Mouse events come in here too, which is why the
                // click handlers test m_chargement.
                QCoreApplication::processEvents();
            }
        } catch (const Erreur&) {
        }
        ProgressCharge->hide();
    }
    // Hovering is now limited to the models really listed, so blank cells at the end are not
    // highlighted.
    m_nombre = m_liste->listemodele()->Count();
    PictureBouton->update();
    if (m_noeudEnAttente) {
        QTreeWidgetItem* suivant = m_noeudEnAttente;
        m_noeudEnAttente = nullptr;
        // Queued rather than called, because TreeViewBouton_NodeClick may still be on the stack;
        // the next load then starts after this one has returned instead of nesting in it.
        QMetaObject::invokeMethod(
            this, [this, suivant] { OutilsFenetre::Executer([&] { TreeViewBouton_NodeClick(suivant); }); },
            Qt::QueuedConnection);
    }
}

// Draws m_travail, not an entry of the list, so m_travail must hold the model that belongs at (x,
// y): the page just read during a load, the clicked one afterwards.
void frmModelePage::CreateGraphicModele(int16_t x, int16_t y, int16_t premiereLigne)
{
    m_dessin->CreateGraphicModele(PictureBouton->Image, *m_travail, x, y, premiereLigne);
}

// Thumbnails are drawn from 5 pixels inside the cell, so the frame starts one pixel to the left of
// them and two above.
void frmModelePage::placerSurligne(int colonne, int rangee)
{
    Shape1->move(PasX * colonne + 4, PasY * rangee + 3);
}

void frmModelePage::PictureBouton_MouseMove(int x, int y)
{
    // floor gives -1 in the left margin, where a division cut towards zero would give column 0.
    const int colonne = int(std::floor((x - 5) / double(PasX)));
    const int rangee = int(std::floor(y / double(PasY)));
    // Nothing changes within one cell, and a point in the left margin leaves the last cell in
    // force.
    if (colonne < 0 || rangee < 0 || (colonne == m_colonne && rangee == m_rangee))
        return;
    m_colonne = colonne;
    m_rangee = rangee;
    // Cells are counted row by row from 0: with 3 columns, say, column 1 of row 2 is 1 + 3 * 2 =
    // 7.
    m_survol = colonne + ColonnesGrille * rangee;
    if (m_survol < m_nombre && colonne < ColonnesGrille) {
        Shape1->show();
    } else {
        m_survol = -1;
        if (!m_verrou)
            Shape1->hide();
    }
    // Once a click has locked the frame it stays on that model, while m_survol goes on following
    // the mouse.
    if (!m_verrou)
        placerSurligne(colonne, rangee);
}

// The selection counts from 0 and the list from 1, so selection 0 is Item(1). Returns null when
// nothing is selected or the index is past the end of the list.
std::shared_ptr<cModele> frmModelePage::entreeSelectionnee() const
{
    if (m_selection < 0 || m_selection >= m_liste->listemodele()->Count())
        return nullptr;
    return m_liste->listemodele()->Item(m_selection + 1);
}

void frmModelePage::PictureBouton_Click()
{
    // During a load m_travail holds the page being read, and selecting a model would overwrite it.
    if (m_chargement)
        return;
    if (m_survol == -1 || m_survol >= m_liste->listemodele()->Count()) {
        NomModele->clear();
        NbLigne->clear();
        cmdprev->setEnabled(false);
        cmdnext->setEnabled(false);
        ActiveDetailModele(false);
        // Validation waits for another model to be clicked.
        m_selection = -1;
        return;
    }
    m_selection = m_survol;
    std::shared_ptr<cModele> entree = entreeSelectionnee();
    const int lignes = entree->ListeLigne()->Count();
    NomModele->setText(entree->NomModele);
    NbLigne->setText(QString::number(lignes));
    m_verrou = true;
    Shape1->show();
    // Placed here directly, because PictureBouton_MouseMove no longer moves the frame once it is
    // locked.
    placerSurligne(m_colonne, m_rangee);
    // Loads the clicked page into m_travail, which redessinerSelection draws when the user pages
    // through its lines.
    m_travail->OuvrirPage(*m_source, entree->NumModele);
    afficherPagination(*entree);
    UpDownLigne->setValue(lignes);
    ActiveDetailModele(true);
    NbLigne->setText(QString::number(lignes));
}

void frmModelePage::afficherPagination(cModele& entree)
{
    const int p = entree.PosLigneCourant;
    const int lignes = entree.ListeLigne()->Count();
    const int fin = (lignes + 2) / 3;
    labeldeb->setText(QString::number((p + 2) / 3));
    labelfin->setText(QString::number(fin));
    if (p == 1) {
        labeldeb->setText(QStringLiteral("1"));
        cmdnext->setEnabled(fin > 1);
        cmdprev->setEnabled(false);
    } else if (p > 1) {
        cmdprev->setEnabled(p > 3);
        // With 7 lines, fin is 3: at position 4, 9 > 7 leaves a further step, and at position 7, 9
        // > 10 is false.
        cmdnext->setEnabled(3 * fin > p + 3);
    } else {
        // A position below 1 is put back to the first line in the entry itself, so that later
        // steps count from there.
        entree.PosLigneCourant = 1;
        cmdprev->setEnabled(false);
    }
}

void frmModelePage::cmdnext_Click()
{
    std::shared_ptr<cModele> entree = entreeSelectionnee();
    if (!entree)
        return;
    entree->PosLigneCourant += 3;
    // True when no further step begins within the lines: with 7 lines, position 7 gives 10 > 7,
    // while position 4 gives 7 > 7, which is false.
    const bool dernier = entree->PosLigneCourant + 3 > entree->ListeLigne()->Count();
    cmdnext->setEnabled(!dernier);
    cmdprev->setEnabled(dernier);
    labeldeb->setText(QString::number(labeldeb->text().toInt() + 1));
    redessinerSelection();
}

void frmModelePage::cmdprev_Click()
{
    std::shared_ptr<cModele> entree = entreeSelectionnee();
    if (!entree)
        return;
    entree->PosLigneCourant -= 3;
    const bool premier = entree->PosLigneCourant <= 1;
    if (premier)
        entree->PosLigneCourant = 1;
    cmdnext->setEnabled(premier);
    cmdprev->setEnabled(!premier);
    labeldeb->setText(QString::number(labeldeb->text().toInt() - 1));
    redessinerSelection();
}

// Redraws only the selected cell, finding its column and row again from the index. The position is
// copied to m_travail because that is the model drawn. An entry must be selected: the callers test
// this, not this method.
void frmModelePage::redessinerSelection()
{
    std::shared_ptr<cModele> entree = entreeSelectionnee();
    m_travail->PosLigneCourant = entree->PosLigneCourant;
    CreateGraphicModele(int16_t(PasX * (m_selection % ColonnesGrille) + 5),
                        int16_t(PasY * (m_selection / ColonnesGrille) + 5), int16_t(m_travail->PosLigneCourant));
    ProgressCharge->hide();
    PictureBouton->update();
}

void frmModelePage::PictureBouton_DblClick()
{
    std::shared_ptr<cModele> entree = entreeSelectionnee();
    // Only the library ships its pages generated.
    if (m_survol == -1 || !entree || m_nomSource != SourcesModeles::NomBibliotheque ||
        m_dossierSource != SourcesModeles::DossierBibliotheque(m_chemin))
        return;
    // The file is named after the model's number: model 12 opens 12.html.
    const QString page = Chemin::Resoudre(m_dossierSource, QStringLiteral("Site Export/_OrvaneTrans/pages/") +
                                                                QString::number(entree->NumModele) +
                                                                QStringLiteral(".html"));
    if (Chemin::FichierExiste(page) && Previsualiser)
        Previsualiser(page);
}

void frmModelePage::cmd_new_Click()
{
    if (!m_nomProjet)
        m_nomProjet = new frmNomProjet(this);
    const QString fichier = m_nomProjet->Ouvrir();
    if (fichier.isEmpty())
        return;
    if (!SourcesModeles::Enregistrer(*m_con, SourcesModeles::DepuisFichier(fichier))) {
        MsgBox(SourcesModeles::MessageDejaAjoute, vbInformation, SourcesModeles::TitreAjout);
        return;
    }
    // Rebuilding shows the new project in the tree; the models listed and their source are left as
    // they are.
    ConstruireArbre();
}

void frmModelePage::CommandValider_Click()
{
    // Ouvrir reads the selected entry's number without testing for null, so validation must not go
    // through without an entry.
    if (m_selection < 0 || !entreeSelectionnee())
        return;
    m_valide = true;
    accept();
}

void frmModelePage::CmdAnnuler_Click()
{
    // Both are reset before reject() ends exec(), so Ouvrir finds no choice and leaves its output
    // arguments alone.
    m_selection = -1;
    m_valide = false;
    reject();
}
