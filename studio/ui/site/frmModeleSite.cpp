#include "studio/ui/site/frmModeleSite.h"

#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/image/ComposeursModele.h"
#include "platform/image/OperationsBoutons.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Navigateur.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "platform/ui/Sablier.h"
#include "studio/commandes/ApplicationModeleSite.h"
#include "studio/site/ApercuTheme.h"
#include "studio/site/ChargementModelesSite.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWebEngineView>

#include <utility>

namespace {

[[maybe_unused]] const bool frmModeleSiteDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmModeleSite"), [] { return new frmModeleSite; });

constexpr int RoleCle = Qt::UserRole;

QLabel* etiquette(const char* nom, const QString& texte, bool gras, QWidget* parent)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QLatin1String(nom));
    QFont police = label->font();
    police.setBold(gras);
    label->setFont(police);
    label->setStyleSheet(QStringLiteral("color: navy;"));
    return label;
}

// A colour 0x00BBGGRR as Qt draws it.
QColor couleurQt(int32_t couleur)
{
    return QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
}

void peindre(QLabel* boite, int32_t couleur)
{
    boite->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                             .arg(couleurQt(couleur).name()));
    boite->setProperty("couleur", couleur);
}

} // namespace

frmModeleSite::frmModeleSite(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmModeleSite"), this);
    setWindowTitle(QStringLiteral("Modèles de site"));
    setFixedSize(812, 517);

    Label1 = etiquette("Label1", QStringLiteral("Choisissez un modèle de site en cliquant sur celui désiré"), true, this);
    Label1->setGeometry(2, 4, 619, 20);
    PictureBouton = new QLabel(this);
    PictureBouton->setObjectName(QStringLiteral("PictureBouton"));
    PictureBouton->setGeometry(2, 26, 619, 240);
    PictureBouton->setStyleSheet(QStringLiteral("background-color: white;"));
    PictureBouton->setCursor(Qt::CrossCursor);
    PictureBouton->setToolTip(QStringLiteral("Cliquez sur le modèle désiré"));
    PictureBouton->setMouseTracking(true);
    PictureBouton->installEventFilter(this);
    Shape1 = new QFrame(PictureBouton);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(3, 14, 305, 211);
    Shape1->setStyleSheet(QStringLiteral("border: 2px solid rgb(128, 128, 255); background: transparent;"));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->hide();

    Label3 = etiquette("Label3", QStringLiteral("Parcourez les différents modèles à l'aide des flèches"), false, this);
    Label3->setGeometry(2, 270, 619, 18);
    Label3->setAlignment(Qt::AlignHCenter);
    const QString assistant = ProgramFolder::Fichier(QStringLiteral("\\assistant"));
    for (const auto& [i, nom] : {std::pair{0, "fleche_gauche.png"}, std::pair{1, "fleche_gauche_off.png"},
                                 std::pair{2, "fleche_droite.png"}, std::pair{3, "fleche_droite_off.png"}})
        m_fleches[i] = QIcon(QPixmap::fromImage(QImage(Chemin::Resoudre(assistant, QLatin1String(nom)))));
    auto fleche = [this](const char* nom, int x) {
        auto* bouton = new QToolButton(this);
        bouton->setObjectName(QLatin1String(nom));
        bouton->setAutoRaise(true);
        bouton->setGeometry(x, 290, 60, 30);
        bouton->setIconSize(QSize(56, 26));
        bouton->setCursor(Qt::PointingHandCursor);
        return bouton;
    };
    cmdleft = fleche("cmdleft", 246);
    cmdright = fleche("cmdright", 316);
    // Greyed until the models are listed.
    cmdleft->setEnabled(false);
    cmdleft->setIcon(m_fleches[1]);
    cmdright->setIcon(m_fleches[3]);
    // Without the program's arrow pictures the buttons still show which way they go.
    if (m_fleches[0].isNull() || m_fleches[2].isNull()) {
        cmdleft->setArrowType(Qt::LeftArrow);
        cmdright->setArrowType(Qt::RightArrow);
    }
    Comment = new QLabel(QStringLiteral("label1"), this);
    Comment->setObjectName(QStringLiteral("Comment"));
    Comment->setGeometry(2, 270, 619, 18);
    Comment->setStyleSheet(QStringLiteral("background-color: rgb(128, 128, 255);"));
    Comment->hide();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(2, 292, 619, 24);
    ProgressBar1->hide();
    brwWebBrowser = Navigateur::NouvelleVue(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser->setGeometry(2, 324, 621, 189);

    Label2 = etiquette("Label2", QStringLiteral("Choix du thème"), true, this);
    Label2->setGeometry(625, 4, 185, 20);
    ListeTheme = new QTreeWidget(this);
    ListeTheme->setObjectName(QStringLiteral("ListeTheme"));
    ListeTheme->setGeometry(625, 26, 185, 200);
    ListeTheme->setHeaderHidden(true);
    ListeTheme->setMouseTracking(true);
    ListeTheme->viewport()->installEventFilter(this);
    Labelchoixcouleur = etiquette("Labelchoixcouleur", QStringLiteral("Choix d'une couleur personnalisée (Optionnel)"),
                                  true, this);
    Labelchoixcouleur->setGeometry(625, 230, 185, 34);
    Labelchoixcouleur->setAlignment(Qt::AlignCenter);
    Labelchoixcouleur->setWordWrap(true);
    picPalette = new QLabel(this);
    picPalette->setObjectName(QStringLiteral("picPalette"));
    picPalette->setGeometry(625, 266, 185, 98);
    picPalette->setCursor(Qt::CrossCursor);
    picPalette->installEventFilter(this);
    Checkteinte = new QCheckBox(QStringLiteral("Utiliser la teinte du thème"), this);
    Checkteinte->setObjectName(QStringLiteral("Checkteinte"));
    Checkteinte->setGeometry(625, 368, 185, 20);
    Checkteinte->setChecked(true);
    lbCol = new QLabel(QStringLiteral("Hexa"), this);
    lbCol->setObjectName(QStringLiteral("lbCol"));
    lbCol->setGeometry(625, 392, lbCol->sizeHint().width(), 21);
    txCol = new QLineEdit(QStringLiteral("#DDDDDD"), this);
    txCol->setObjectName(QStringLiteral("txCol"));
    // Wide enough for a whole colour code in the font the desktop gives; the sample takes the rest.
    QStyleOptionFrame cadreCode;
    cadreCode.initFrom(txCol);
    const int largeurCode = txCol->style()
                                ->sizeFromContents(QStyle::CT_LineEdit, &cadreCode,
                                                   QSize(txCol->fontMetrics().horizontalAdvance(QStringLiteral("#DDDDDD")) + 6, 21), txCol)
                                .width();
    txCol->setGeometry(lbCol->geometry().right() + 3, 392, largeurCode, 21);
    ColorSelDef = new QLabel(this);
    ColorSelDef->setObjectName(QStringLiteral("ColorSelDef"));
    const int debutEchantillon = txCol->geometry().right() + 3;
    ColorSelDef->setGeometry(debutEchantillon, 392, 810 - debutEchantillon, 21);
    ColorSelDef->installEventFilter(this);
    peindre(ColorSelDef, 0xDDDDDD);
    CommandValider =
        OutilsFenetre::BoutonImage("CommandValider", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);
    CommandValider->setGeometry(740, 480, 30, 30);
    CommandValider->setEnabled(false);
    CmdAnnuler = OutilsFenetre::BoutonImage("CmdAnnuler", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), this);
    CmdAnnuler->setGeometry(776, 480, 30, 30);

    setMouseTracking(true);
    connect(cmdleft, &QToolButton::clicked, this, [this] { cmdleft_Click(); });
    connect(cmdright, &QToolButton::clicked, this, [this] { cmdright_Click(); });
    connect(ListeTheme, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* noeud) { ListeTheme_NodeClick(noeud); });
    connect(Checkteinte, &QCheckBox::clicked, this, [this] { Checkteinte_Click(); });
    connect(txCol, &QLineEdit::textChanged, this, [this] { txCol_Change(); });
    connect(txCol, &QLineEdit::textEdited, this, [this] { DessinerMiniatures(); });
    connect(CommandValider, &QToolButton::clicked, this, [this] { CommandValider_Click(); });
    connect(CmdAnnuler, &QToolButton::clicked, this, [this] { CmdAnnuler_Click(); });
}

frmModeleSite::~frmModeleSite() = default;

bool frmModeleSite::Ouvrir(Connexion& con, const QString& chem, int16_t, int32_t sposcateg, int32_t spospages,
                           int32_t staillecateg, int32_t staillepages)
{
    {
        Sablier sablier;
        Charger(con, chem, sposcateg, spospages, staillecateg, staillepages);
    }
    exec();
    QApplication::processEvents();
    return m_applique;
}

void frmModeleSite::Charger(Connexion& con, const QString& chem, int32_t sposcateg, int32_t spospages,
                            int32_t staillecateg, int32_t staillepages)
{
    m_con = &con;
    m_chem = chem;
    m_sposcateg = sposcateg;
    m_spospages = spospages;
    m_staillecateg = staillecateg;
    m_staillepages = staillepages;
    m_applique = false;
    CommandValider->setEnabled(false);
    Comment->hide();
    ProgressBar1->hide();
    cmdleft->show();
    cmdright->show();

    m_site.Ouvrir(con, false);
    OutilsFenetre::Executer([&] {
        const ChargementModelesSite::Position position =
            ChargementModelesSite::ChargerModeles(con, chem, m_site.ModeleSite, Modeles);
        PositionModeleSite = position.PositionModeleSite;
        DebutPage = position.DebutPage;
        CaseSelection = position.CaseSelection;
        if (PositionModeleSite > 0)
            ModeleCourant = *Modeles.Item(PositionModeleSite);
    });
    QApplication::processEvents();
    OutilsFenetre::Executer([&] { chargerThemes(); });
    DessinerMiniatures();
    apercuTheme();
}

void frmModeleSite::chargerThemes()
{
    ChargementModelesSite::ChargerThemes(*m_con, Themes);
    ListeTheme->clear();
    auto* racine = new QTreeWidgetItem(ListeTheme, {QStringLiteral("Thèmes de site")});
    racine->setData(0, RoleCle, QStringLiteral("Modele"));
    racine->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
    racine->setExpanded(true);
    for (int32_t i = 1; i <= Themes.count(); ++i) {
        auto* noeud = new QTreeWidgetItem(racine, {Themes.Item(i)->NomThemeSite});
        noeud->setData(0, RoleCle, QStringLiteral("th%1").arg(i));
        noeud->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    }

    // The site names its theme by number.
    MajEnCours = true;
    int32_t position = 0;
    for (int32_t i = 1; i <= Themes.count(); ++i) {
        if (Themes.Item(i)->NumThemeSite == m_site.themesite)
            position = i;
    }
    const bool propre = position > 0;
    if (!propre && m_site.themesite < 1 && Themes.count() > 0)
        position = 1;
    if (position > 0) {
        QTreeWidgetItem* noeud = racine->child(position - 1);
        ListeTheme->setCurrentItem(noeud);
        ListeTheme->scrollToItem(noeud);
        m_dernierNoeud = noeud->data(0, RoleCle).toString();
        ThemeCourant = *Themes.Item(position);
    }

    // On the site's own theme the tint starts from the site's; the box stays ticked only when
    // that is the theme's default.
    const WebUtils wu;
    const int32_t defaut = wu.HexaToLong(ThemeCourant.CouleurDefaut);
    if (propre) {
        CouleurPersoChoisie = m_site.CouleurPerso;
        Checkteinte->setChecked(m_site.CouleurPerso == defaut);
        txCol->setText(wu.ColorToHexa(CouleurPersoChoisie));
    } else {
        CouleurPersoChoisie = defaut;
        Checkteinte->setChecked(true);
        txCol->setText(ThemeCourant.CouleurDefaut);
    }
    MajEnCours = false;
    // The box's text made a colour ("#cccc99" reads "#CCCC99", an empty default "#000000").
    txCol_Change();

    m_palette = QImage(picPalette->size(), QImage::Format_RGB32);
    m_palette.fill(Qt::white);
    OrvaneImageLib::OvxCreateSmallPalette(m_palette, 0, 0.5f, -1);
    picPalette->setPixmap(QPixmap::fromImage(m_palette));
}

void frmModeleSite::apercuTheme()
{
    if (CheminApercu.isEmpty())
        CheminApercu = Chemin::Joindre(ProgramFolder::TempPath(), QStringLiteral("temp.html"));
    const QTreeWidgetItem* noeud = ListeTheme->currentItem();
    const QString cle = noeud ? noeud->data(0, RoleCle).toString() : QString();
    const int32_t n = cle.startsWith(QLatin1String("th")) ? cle.mid(2).toInt() : 0;
    ApercuTheme::Ecrire(CheminApercu, n > 0 && n <= Themes.count() ? Themes.Item(n).get() : nullptr);
    brwWebBrowser->load(QUrl::fromLocalFile(CheminApercu));
}

void frmModeleSite::majFleches()
{
    const bool gauche = DebutPage > 2;
    const bool droite = DebutPage + 2 <= Modeles.count();
    cmdleft->setEnabled(gauche);
    cmdright->setEnabled(droite);
    cmdleft->setIcon(m_fleches[gauche ? 0 : 1]);
    cmdright->setIcon(m_fleches[droite ? 2 : 3]);
}

void frmModeleSite::DessinerMiniatures()
{
    if (Modeles.count() == 0 || !QFileInfo(m_chem).isDir())
        return;
    DerniereCase = DebutPage + 1 <= Modeles.count() ? 1 : 0;
    QString miniatures[2], masques[2];
    for (int32_t i = DebutPage; i <= DebutPage + DerniereCase; ++i) {
        const QString dossier = Modeles.Item(i)->CheminModele;
        const QString miniature = Chemin::Resoudre(dossier, QStringLiteral("miniature.png"));
        const QString masque = Chemin::Resoudre(dossier, QStringLiteral("miniature_mask.png"));
        if (QFileInfo(miniature).isFile())
            miniatures[i - DebutPage] = miniature;
        if (QFileInfo(masque).isFile())
            masques[i - DebutPage] = masque;
    }
    majFleches();

    const WebUtils wu;
    const int32_t page = wu.HexaToLong(ThemeCourant.CouleurFondPage);
    const int32_t pr = wu.ColorToRed(page), pg = wu.ColorToGreen(page), pb = wu.ColorToBlue(page);
    QImage bande(PictureBouton->size(), QImage::Format_RGB32);
    bande.fill(couleurQt(page));
    // A new rule makes Qt polish the frame again: only a new page colour sets one.
    const QString cadre = QStringLiteral("border: 2px solid %1; background: transparent;")
                              .arg(couleurQt(wu.ComposantesToRGB(255 - pr, 255 - pg, 255 - pb)).name());
    if (cadre != m_styleCadre) {
        m_styleCadre = cadre;
        Shape1->setStyleSheet(cadre);
    }
    try {
        OrvaneImageLib::OvxMiniAllInWonder(bande, miniatures[0], miniatures[1], 3, 3, masques[0], masques[1], 3, 3, 5,
                                           14, 311, 14, wu.ColorToRed(CouleurPersoChoisie),
                                           wu.ColorToGreen(CouleurPersoChoisie), wu.ColorToBlue(CouleurPersoChoisie),
                                           pr, pg, pb, DerniereCase + 1);
    } catch (const Erreur&) {
        // A thumbnail that cannot be read leaves its cell in the page colour.
    }
    PictureBouton->setPixmap(QPixmap::fromImage(std::move(bande)));

    if (CaseSelection < 0) {
        CommandValider->setEnabled(false);
        SelectionFigee = false;
    } else {
        placerCadre(CaseSelection);
        CommandValider->setEnabled(true);
        SelectionFigee = true;
        Shape1->show();
    }
}

void frmModeleSite::placerCadre(int32_t cellule)
{
    Shape1->move(cellule == 0 ? 3 : 309, 14);
}

void frmModeleSite::cacherCadre()
{
    Shape1->hide();
    CaseSurvol = ColonneSurvol = LigneSurvol = -1;
}

void frmModeleSite::PictureBouton_MouseMove(int x, int y)
{
    const int c = (x - 5) >= 0 ? (x - 5) / 305 : -1;
    const int r = y / 240;
    if (c < 0 || r < 0 || (c == ColonneSurvol && r == LigneSurvol))
        return;
    ColonneSurvol = c;
    LigneSurvol = r;
    const int k = c + 2 * r;
    if (k > DerniereCase || DebutPage + k > Modeles.count()) {
        CaseSurvol = -1;
        if (!SelectionFigee)
            Shape1->hide();
        return;
    }
    CaseSurvol = k;
    Shape1->show();
    if (!SelectionFigee)
        placerCadre(k);
}

void frmModeleSite::choisirCellule()
{
    CaseSelection = CaseSurvol;
    ModeleCourant = *Modeles.Item(DebutPage + CaseSelection);
    SelectionFigee = true;
    CommandValider->setEnabled(true);
    Shape1->move(ColonneSurvol * 305 + 4 - (CaseSelection == 0 ? 1 : 0), LigneSurvol * 240 + 14);
}

void frmModeleSite::PictureBouton_Click()
{
    if (CaseSurvol == -1 || CaseSurvol == CaseSelection)
        return;
    choisirCellule();
}

void frmModeleSite::PictureBouton_DblClick()
{
    if (CaseSurvol == -1)
        return;
    choisirCellule();
    CommandValider_Click();
}

void frmModeleSite::cmdleft_Click()
{
    if (DebutPage <= 2)
        return;
    DebutPage -= 2;
    SelectionFigee = false;
    CaseSelection = -1;
    cacherCadre();
    Sablier sablier;
    DessinerMiniatures();
}

void frmModeleSite::cmdright_Click()
{
    if (DebutPage + 2 > Modeles.count())
        return;
    DebutPage += 2;
    SelectionFigee = false;
    CaseSelection = -1;
    cacherCadre();
    Sablier sablier;
    DessinerMiniatures();
}

void frmModeleSite::majCouleur(int32_t couleur)
{
    CouleurPersoChoisie = couleur;
    peindre(ColorSelDef, couleur);
}

void frmModeleSite::txCol_Change()
{
    if (MajEnCours)
        return;
    MajEnCours = true;
    const int curseur = txCol->cursorPosition();
    txCol->setText(WebUtils::CodeCouleurSaisi(txCol->text()));
    txCol->setCursorPosition(curseur == 0 ? 1 : std::min<int>(curseur, txCol->text().size()));
    majCouleur(WebUtils().HexaToLong(txCol->text()));
    MajEnCours = false;
}

void frmModeleSite::teinteDuTheme()
{
    MajEnCours = true;
    const WebUtils wu;
    CouleurPersoChoisie = wu.HexaToLong(ThemeCourant.CouleurDefaut);
    txCol->setText(ThemeCourant.CouleurDefaut);
    peindre(ColorSelDef, wu.HexaToLong(txCol->text()));
    MajEnCours = false;
}

void frmModeleSite::Checkteinte_Click()
{
    if (!Checkteinte->isChecked())
        return;
    teinteDuTheme();
    DessinerMiniatures();
}

void frmModeleSite::picPalette_Souris(int x, int y, bool relache)
{
    if (x <= 0 || y <= 0 || x >= m_palette.width() || y >= m_palette.height())
        return;
    const QColor pixel = m_palette.pixelColor(x, y);
    if (pixel.alpha() == 0)
        return;
    txCol->setText(WebUtils().ColorToHexa(WebUtils().ComposantesToRGB(pixel.red(), pixel.green(), pixel.blue())));
    if (relache) {
        Checkteinte->setChecked(false);
        DessinerMiniatures();
    }
}

void frmModeleSite::ColorSelDef_DblClick()
{
    const int32_t couleur = MessageService::Actif().ChoisirCouleur(ColorSelDef->property("couleur").toInt());
    if (couleur == -1)
        return;
    MajEnCours = true;
    peindre(ColorSelDef, couleur);
    txCol->setText(WebUtils().ColorToHexa(couleur));
    CouleurPersoChoisie = couleur;
    Checkteinte->setChecked(false);
    MajEnCours = false;
    DessinerMiniatures();
}

void frmModeleSite::ListeTheme_NodeClick(QTreeWidgetItem* noeud)
{
    if (!noeud)
        return;
    ListeTheme->setCurrentItem(noeud);
    const QString cle = noeud->data(0, RoleCle).toString();
    if (cle == m_dernierNoeud)
        return;
    m_dernierNoeud = cle;
    if (!cle.startsWith(QLatin1String("th")))
        return;
    const int32_t n = cle.mid(2).toInt();
    if (n < 1 || n > Themes.count())
        return;
    MajEnCours = true;
    ThemeCourant = *Themes.Item(n);
    Sablier sablier;
    PictureBouton->setEnabled(false);
    apercuTheme();
    if (Checkteinte->isChecked())
        teinteDuTheme();
    MajEnCours = true;
    ColonneSurvol = LigneSurvol = -1;
    DessinerMiniatures();
    PictureBouton->setEnabled(true);
    if (CaseSelection != -1)
        CommandValider->setEnabled(true);
    MajEnCours = false;
}

void frmModeleSite::CommandValider_Click()
{
    m_site.imgmodele.clear();
    const WebUtils wu;
    const bool different = ModeleCourant.NomModeleSite != m_site.ModeleSite || m_site.CouleurPerso != CouleurPersoChoisie
                           || m_site.CouleurBody != wu.HexaToLong(ThemeCourant.CouleurBody)
                           || m_site.themesite != ThemeCourant.NumThemeSite;
    if (different) {
        ApplicationModeleSite::Choix choix;
        choix.Modele = ModeleCourant;
        choix.Theme = ThemeCourant;
        choix.CouleurPerso = CouleurPersoChoisie;
        choix.PositionModeleSite = PositionModeleSite;
        choix.sposcateg = m_sposcateg;
        choix.spospages = m_spospages;
        choix.staillecateg = m_staillecateg;
        choix.staillepages = m_staillepages;
        Sablier sablier;
        ApplicationModeleSite application(*m_con, m_site, Modeles, Themes, this);
        m_applique = application.AppliquerModele(choix) != ApplicationModeleSite::Resultat::Echec;
    }
    QApplication::processEvents();
    accept();
}

void frmModeleSite::CmdAnnuler_Click()
{
    reject();
}

void frmModeleSite::OuvrirProgress(const QString& titre, int32_t max)
{
    cmdleft->hide();
    cmdright->hide();
    Comment->setText(titre);
    ProgressBar1->setRange(0, max);
    ProgressBar1->setValue(0);
    Comment->show();
    ProgressBar1->show();
    QApplication::processEvents();
}

void frmModeleSite::AfficheProgress(const QString& titre)
{
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    if (!titre.isEmpty())
        Comment->setText(titre);
    QApplication::processEvents();
}

void frmModeleSite::FermerProgress()
{
    Comment->hide();
    ProgressBar1->hide();
    cmdleft->show();
    cmdright->show();
    QApplication::processEvents();
}

bool frmModeleSite::eventFilter(QObject* objet, QEvent* evenement)
{
    const auto* souris = dynamic_cast<QMouseEvent*>(evenement);
    if (objet == PictureBouton && souris) {
        const QPoint p = souris->position().toPoint();
        if (evenement->type() == QEvent::MouseMove)
            PictureBouton_MouseMove(p.x(), p.y());
        else if (evenement->type() == QEvent::MouseButtonPress && souris->button() == Qt::LeftButton) {
            PictureBouton_MouseMove(p.x(), p.y());
            PictureBouton_Click();
        } else if (evenement->type() == QEvent::MouseButtonDblClick && souris->button() == Qt::LeftButton)
            PictureBouton_DblClick();
    } else if (objet == picPalette && souris) {
        const QPoint p = souris->position().toPoint();
        const bool gauche = (souris->buttons() & Qt::LeftButton) || souris->button() == Qt::LeftButton;
        if (evenement->type() == QEvent::MouseButtonDblClick)
            ColorSelDef_DblClick();
        else if (gauche && evenement->type() == QEvent::MouseButtonRelease)
            picPalette_Souris(p.x(), p.y(), true);
        else if (gauche && (evenement->type() == QEvent::MouseButtonPress || evenement->type() == QEvent::MouseMove))
            picPalette_Souris(p.x(), p.y(), false);
    } else if (objet == ColorSelDef && evenement->type() == QEvent::MouseButtonDblClick) {
        ColorSelDef_DblClick();
    } else if (evenement->type() == QEvent::MouseMove && ListeTheme && objet == ListeTheme->viewport()) {
        if (CaseSelection < 0 && Shape1 && Shape1->isVisible())
            cacherCadre();
    }
    return QDialog::eventFilter(objet, evenement);
}

void frmModeleSite::mouseMoveEvent(QMouseEvent* evenement)
{
    if (CaseSelection < 0 && Shape1->isVisible())
        cacherCadre();
    QDialog::mouseMoveEvent(evenement);
}
