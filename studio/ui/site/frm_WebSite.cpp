// The window of the site appearance dialog: its controls, placed at the original's positions
// (15 twips a pixel), and the wiring of their handlers.
#include "studio/ui/site/frm_WebSite.h"

#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "studio/site/TaillesMenus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

namespace {
// Makes the window available by name through the register; the initialiser runs before main and
// its value is never used.
[[maybe_unused]] const bool frm_WebSiteDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frm_WebSite"), [] { return new frm_WebSite; });

// Common end of the control helpers: names the control, sets its rectangle in pixels relative to
// its parent, and returns it with its own type so that calls can be chained. Where the returned
// pointer is dropped, the object name is what remains to find the control by, so a name must not
// be changed lightly. An empty name leaves the control unnamed.
template <typename T> T* place(T* controle, const QString& nom, int x, int y, int l, int h)
{
    if (!nom.isEmpty())
        controle->setObjectName(nom);
    controle->setGeometry(x, y, l, h);
    return controle;
}

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, int x, int y, int l, int h = 22)
{
    return place(new QLabel(texte, parent), nom, x, y, l, h);
}

QCheckBox* caseACocher(QWidget* parent, const QString& nom, const QString& texte, int x, int y, int l)
{
    return place(new QCheckBox(texte, parent), nom, x, y, l, 22);
}

QLineEdit* boite(QWidget* parent, const QString& nom, int x, int y, int l, int longueurMax = 0)
{
    auto* b = place(new QLineEdit(parent), nom, x, y, l, 22);
    // A limit of 0 keeps the line edit's own default length.
    if (longueurMax > 0)
        b->setMaxLength(longueurMax);
    return b;
}

QComboBox* liste(QWidget* parent, const QString& nom, int x, int y, int l)
{
    return place(new QComboBox(parent), nom, x, y, l, 22);
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, int x, int y, int l)
{
    // Two pixels taller than the 22 of the boxes and lists; callers compensate with y - 1 or a
    // resize where the row is tight.
    return place(new QPushButton(texte, parent), nom, x, y, l, 24);
}

// The small buttons of a picture row: preview, retouch, search.
QToolButton* petitBouton(QWidget* parent, const QString& nom, const QString& texte, const QString& bulle, int x, int y)
{
    auto* b = place(new QToolButton(parent), nom, x, y, 24, 22);
    b->setText(texte);
    b->setToolTip(bulle);
    // Gives screen readers the tooltip, or the button's text when there is none, as on the search
    // buttons marked "...".
    b->setAccessibleName(bulle.isEmpty() ? texte : bulle);
    return b;
}

// An up-down: a vertical arrow pair whose up arrow raises the value.
QScrollBar* hautBas(QWidget* parent, const QString& nom, int x, int y, int mini, int maxi)
{
    auto* h = place(new QScrollBar(Qt::Vertical, parent), nom, x, y, 16, 22);
    h->setRange(mini, maxi);
    // A vertical scroll bar has its minimum at the top. Inverting the appearance moves it to the
    // bottom, and inverting the controls makes wheel and keyboard follow the same direction.
    h->setInvertedAppearance(true);
    h->setInvertedControls(true);
    return h;
}

QSlider* curseur(QWidget* parent, const QString& nom, int x, int y, int l, int mini, int maxi, int pas = 1)
{
    auto* c = place(new QSlider(Qt::Horizontal, parent), nom, x, y, l, 22);
    c->setRange(mini, maxi);
    c->setSingleStep(pas);
    // The page step equals the single step, so a click in the groove moves the value no further
    // than an arrow key.
    c->setPageStep(pas);
    return c;
}

// A button size slider: steps of 5 %, a tick every 10 %.
QSlider* curseurBouton(QWidget* parent, const QString& nom, int x, int y, int l, int mini)
{
    // The lower bound is a parameter because the height slider of the page buttons has its own
    // minimum; the upper bound is shared.
    auto* c = curseur(parent, nom, x, y, l, mini, ChargementApparenceSite::BoutonMax, 5);
    c->setTickInterval(10);
    return c;
}

const QString Retoucher = QStringLiteral("Retoucher l'image");

// A picture row: check box, name box (disabled, at most 150 characters), preview, retouch
// (when named) and search buttons.
void rangeeImage(QWidget* parent, int x, int y, int largeurCase, int largeurNom, const QString& caseImage,
                 const QString& legende, const QString& nom, const QString& previsu, const QString& retouche,
                 const QString& recherche)
{
    caseACocher(parent, caseImage, legende, x, y, largeurCase);
    // The row is laid out from left to right from a running x. With x = 8, a check box of 160 and
    // a name of 158, the name box starts at 170, preview at 332, retouch at 358 and search at 384,
    // ending at 408.
    int xb = x + largeurCase + 2;
    boite(parent, nom, xb, y, largeurNom, 150)->setEnabled(false);
    xb += largeurNom + 4;
    petitBouton(parent, previsu, QStringLiteral("V"), Retoucher, xb, y);
    xb += 26;
    // Without a retouch name the button is not created and the search button takes its place, 26
    // pixels further left.
    if (!retouche.isEmpty()) {
        petitBouton(parent, retouche, QStringLiteral("R"), Retoucher, xb, y);
        xb += 26;
    }
    petitBouton(parent, recherche, QStringLiteral("..."), QString(), xb, y);
}

// A colour row: caption, read-only colour box (disabled) and its "&Palette" button.
void rangeeCouleur(QWidget* parent, const QString& nomEtiquette, const QString& legende, const QString& nomBoite,
                   const QString& nomPalette, int x, int y, int largeurLegende)
{
    // Everything follows the caption's width: with x = 8 and a caption of 150, the box covers 160
    // to 234 and the button 238 to 308.
    etiquette(parent, nomEtiquette, legende, x, y, largeurLegende);
    auto* b = boite(parent, nomBoite, x + largeurLegende + 2, y, 74);
    b->setReadOnly(true);
    b->setEnabled(false);
    // One pixel higher than the row, since the button is 24 high and the box 22; this centres them
    // on each other.
    bouton(parent, nomPalette, QStringLiteral("&Palette"), x + largeurLegende + 80, y - 1, 70);
}

// The 3 x 3 grid of the page-background position, drawn once.
QPixmap dessinGrille(int cote)
{
    QPixmap grille(cote, cote);
    grille.fill(Qt::white);
    QPainter p(&grille);
    p.setPen(Qt::gray);
    // Integer division: a side of 67 gives cells of 22 and lines at 0, 22, 44 and 66, the last one
    // falling exactly on the final pixel. A side that is not a multiple of 3 plus 1 would leave
    // the last line off the edge.
    const int cellule = cote / 3;
    // Four lines in each direction bound three cells, hence the inclusive limit.
    for (int i = 0; i <= 3; ++i) {
        p.drawLine(i * cellule, 0, i * cellule, cote - 1);
        p.drawLine(0, i * cellule, cote - 1, i * cellule);
    }
    return grille;
}

} // namespace

frm_WebSite::frm_WebSite(QWidget* parent)
    : QDialog(parent)
{
    RegistreFenetres::Ajouter(QStringLiteral("frm_WebSite"), this);
    setWindowTitle(QStringLiteral("Paramètres avancés du site"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Must contain the frames placed by construire: the right-hand ones end at x = 858 and the
    // lowest at y = 606.
    setFixedSize(864, 610);
    // The controls have to exist before relier connects their handlers.
    construire();
    relier();
}

// Creates the site frame on the left, the two menu frames at the upper right and the preview with
// its buttons below them. Coordinates are relative to the direct parent: a control at y = 18 in
// the width group, itself at 44, lies at 62 in the site frame. Each control has a parent in the
// dialog, so Qt deletes them with it. Resizing one row means checking the rows beneath it, as no
// layout adjusts them.
void frm_WebSite::construire()
{
    // --- Site frame ------------------------------------------------------------------------
    auto* site = place(new QGroupBox(QStringLiteral("Site"), this), QStringLiteral("FrameSite"), 6, 4, 424, 600);
    // The site frame's rows come every 24 pixels, so that the options and the referencing button
    // find room under the block frame and the preview keeps its own size at the right.
    etiquette(site, QStringLiteral("LabelTitre"), QStringLiteral("Titre"), 8, 18, 50);
    boite(site, QStringLiteral("TitreSite"), 60, 18, 356);

    // The two fixed widths share the second line, each with its box beside its option.
    auto* largeur = place(new QGroupBox(QStringLiteral("Largeur du site"), site), QStringLiteral("FrametailleSite"),
                          8, 44, 408, 66);
    // Gives the three radio buttons the ids 0 to 2, the same numbers that go into their object
    // names.
    auto* groupeLargeur = new QButtonGroup(this);
    struct Largeur {
        const char* legende;
        int x, y, l;
    };
    // The order of the entries is significant, since the index becomes both the group id and the
    // name's index: 0 is the free width, 1 the fixed one, 2 the predefined one. The list placed at
    // x = 324 starts where option 1 ends (234 + 90).
    const Largeur largeurs[] = {{"Taille libre (tout l'écran)", 8, 18, 220},
                                {"Taille fixe", 234, 18, 90},
                                {"Taille fixe prédéfinie", 8, 40, 160}};
    for (int i = 0; i < 3; ++i) {
        const Largeur& l = largeurs[i];
        auto* option = place(new QRadioButton(QString::fromUtf8(l.legende), largeur),
                             ChargementApparenceSite::Indice(QStringLiteral("Option1"), i), l.x, l.y, l.l, 22);
        groupeLargeur->addButton(option, i);
    }
    liste(largeur, QStringLiteral("ComboTaille"), 324, 18, 80);
    boite(largeur, QStringLiteral("txt_fixe_predef"), 172, 40, 80);

    // The helpers return the control, which lets caption and list be disabled in the statement
    // that creates them. Both pairs on this line start that way.
    etiquette(site, QStringLiteral("LabelRepeat"), QStringLiteral("Image répétée"), 8, 114, 96)->setEnabled(false);
    liste(site, QStringLiteral("BackgroundRepeat"), 106, 114, 64)->setEnabled(false);
    etiquette(site, QStringLiteral("Labelimagefixee"), QStringLiteral("Image fixée"), 176, 114, 80)->setEnabled(false);
    liste(site, QStringLiteral("BackgroundFixed"), 258, 114, 64)->setEnabled(false);

    etiquette(site, QStringLiteral("Labelepaisseur"), QStringLiteral("Épaisseur bordure (0 si pas de bordure)"), 8, 138,
              250);
    // Agrees with the arrows beside it, whose range starts at 0 and whose initial value is 0.
    boite(site, QStringLiteral("TailleBordureSite"), 260, 138, 44)->setText(QStringLiteral("0"));
    hautBas(site, QStringLiteral("PlusMoins"), 306, 138, 0, ChargementApparenceSite::BordureMax);
    etiquette(site, QStringLiteral("LabelSeparateur"), QStringLiteral("Séparateur de pages"), 8, 162, 150);
    // The last argument limits the page separator to five characters.
    boite(site, QStringLiteral("Separateur"), 160, 162, 60, 5);

    // The position grid: 1005 twips, its thumbnail 330.
    auto* grille = place(new QLabel(site), QStringLiteral("PosImg"), 340, 114, 67, 67);
    const QPixmap dessin = OutilsFenetre::ImageFenetre(QStringLiteral("grille_position.png"));
    // When the picture file cannot be loaded, an equivalent grid of the same 67 pixels is drawn
    // instead.
    grille->setPixmap(dessin.isNull() ? dessinGrille(67) : dessin);
    // A child of the grid, not of the frame: its position is measured from the grid's corner, and
    // 0, 0 is the top left cell.
    m_miniatureFond = place(new QLabel(grille), QStringLiteral("PicImgFond"), 0, 0, ChargementApparenceSite::CoteMiniature,
                            ChargementApparenceSite::CoteMiniature);
    // Any picture is stretched to the label's square, whatever its own size.
    m_miniatureFond->setScaledContents(true);

    // One line of the table per picture row. Apart from the caption, the fields are object names
    // handed to rangeeImage, in the left-to-right order of the controls.
    struct Rangee {
        const char* caseImage;
        const char* legende;
        const char* nom;
        const char* previsu;
        const char* retouche;
        const char* recherche;
    };
    const Rangee rangees[] = {
        {"CheckLogo", "Image en angle", "LogoSite", "CommandPrevisuLogo", "CmdRetoucheLogo", "CommandLogoRech"},
        {"CheckImageFond", "Fond de pages", "ImageFondSite", "CommandPrevisuimgfond", "CmdRetoucheimgfond",
         "CommandRechercheImageFond"},
        {"CheckImageExtFondsite", "Fond de site", "ImageExtFondSite", "CommandPrevisuimgextfondsite",
         "CmdRetoucheimgextfondsite", "CommandRechercheImageExtFondSite"},
        {"CheckLienPrec", "Image lien précédent", "imgprec", "CommandPrevisuimgprec", "CmdRetoucheimgprec",
         "CommandRechercheimgprec"},
        {"CheckLienSuiv", "Image lien suivant", "imgsuiv", "CommandPrevisuimgsuiv", "CmdRetoucheimgsuiv",
         "CommandRechercheimgsuiv"},
    };
    int y = 186;
    // Five rows at 186, 210, 234, 258 and 282; the next free line is 306, just above the first
    // colour row at 308. A sixth entry would run into the colour rows.
    for (const Rangee& r : rangees) {
        // The caption is converted from UTF-8 because captions may carry accents, while the object
        // names are plain Latin-1 text.
        rangeeImage(site, 8, y, 160, 158, QLatin1String(r.caseImage), QString::fromUtf8(r.legende),
                    QLatin1String(r.nom), QLatin1String(r.previsu), QLatin1String(r.retouche),
                    QLatin1String(r.recherche));
        y += 24;
    }
    rangeeCouleur(site, QStringLiteral("LabelCouleurFondSite"), QStringLiteral("Couleur Fond de site"),
                  QStringLiteral("TextCouleurFondSite"), QStringLiteral("CommandPaletteFondSite"), 8, 308, 150);
    rangeeCouleur(site, QStringLiteral("LabelCouleurFond"), QStringLiteral("Couleur Fond de page"),
                  QStringLiteral("TextCouleurFond"), QStringLiteral("CommandPaletteFond"), 8, 332, 150);
    rangeeCouleur(site, QStringLiteral("LabelCouleurBordure"), QStringLiteral("Couleur Bordure"),
                  QStringLiteral("TextCouleurBordure"), QStringLiteral("CommandPaletteBordure"), 8, 356, 150);
    caseACocher(site, QStringLiteral("CheckAllvisible"), QStringLiteral("Affichage permanent des menus"), 8, 380, 260);
    caseACocher(site, QStringLiteral("Checklockpicture"), QStringLiteral("Verrouiller les images de site"), 8, 404, 260);
    caseACocher(site, QStringLiteral("CheckGenAuto"), QStringLiteral("Génération automatique des images"), 8, 428, 260);
    caseACocher(site, QStringLiteral("CheckIconSite"), QStringLiteral("Icône de site et de navigateur"), 8, 452, 214);
    // Laid out by hand, because this box is read-only as well as disabled and the row has no
    // retouch button. It ends at 356, followed by preview at 360 and search at 386.
    auto* icone = boite(site, QStringLiteral("imgiconsite"), 224, 452, 132, 150);
    icone->setReadOnly(true);
    icone->setEnabled(false);
    petitBouton(site, QStringLiteral("CommandPrevisuiconsite"), QStringLiteral("V"), Retoucher, 360, 452);
    petitBouton(site, QStringLiteral("CommandRechercheimgiconsite"), QStringLiteral("..."), QString(), 386, 452);

    // Ends at 478 + 90 = 568, which leaves room for the referencing button from 572 to 596 inside
    // a frame 600 high.
    auto* bloc = place(new QGroupBox(QStringLiteral("Bloc graphique"), site), QStringLiteral("FrameBloc"), 8, 478, 408,
                       90);
    etiquette(bloc, QStringLiteral("LabelBloc"), QStringLiteral("Définir un bloc"), 8, 18, 140);
    bouton(bloc, QStringLiteral("CommandBloc"), QStringLiteral("Bloc..."), 150, 17, 80);
    // These two rows are 23 pixels apart instead of 24, so that the second one ends at 87 within
    // the frame's height of 90.
    rangeeImage(bloc, 8, 42, 152, 150, QStringLiteral("CheckImgHautMenu"), QStringLiteral("Image haut de bloc"),
                QStringLiteral("imghautmenu"), QStringLiteral("CommandPrevisuimghautmenu"),
                QStringLiteral("CmdRetoucheimghautmenu"), QStringLiteral("CommandRechercheimghautmenu"));
    rangeeImage(bloc, 8, 65, 152, 150, QStringLiteral("CheckImgBasMenu"), QStringLiteral("Image bas de bloc"),
                QStringLiteral("imgbasmenu"), QStringLiteral("CommandPrevisuimgbasmenu"),
                QStringLiteral("CmdRetoucheimgbasmenu"), QStringLiteral("CommandRechercheimgbasmenu"));
    bouton(site, QStringLiteral("CmdReferencement"), QStringLiteral("Paramètres de ré&férencement"), 8, 572, 254);

    // --- Menus tabs -------------------------------------------------------------------------
    auto* onglets = place(new QTabBar(this), QStringLiteral("TabStrip"), 436, 4, 200, 26);
    onglets->addTab(QStringLiteral("Rubriques"));
    onglets->addTab(QStringLiteral("Pages"));
    caseACocher(this, QStringLiteral("CheckMenuCateg"), QStringLiteral("Activer"), 660, 6, 90);
    // Occupies the same spot as the categories' check box, so only one of the two may be visible
    // at a time. It starts hidden, in step with the pages' frame.
    caseACocher(this, QStringLiteral("CheckMenuPages"), QStringLiteral("Activer"), 660, 6, 90)->hide();

    // Describes one menu frame: captions and object names, plus a flag for the few points where
    // the two menus differ. The tables below fill it by position and nearly every field is a const
    // char*, so two swapped entries would still compile; a new field must be inserted at the same
    // place in both.
    struct Menu {
        bool categories;
        const char* cadre;
        const char* titre;
        const char* sousCadre;
        const char* titreSousCadre;
        const char* position;
        const char* taille;
        const char* plusMoins;
        const char* caseStyle;
        const char* legendeStyle;
        const char* texteStyle;
        const char* commandeStyle;
        const char* etiquetteCouleur;
        const char* couleurMenu;
        const char* paletteMenu;
        const char* couleurCase;
        const char* paletteCase;
        const char* couleurCaseSel;
        const char* paletteCaseSel;
        const char* labh;
        const char* slh;
        const char* labcal;
        const char* sldec;
        const char* etiquetteFond;
        const char* caseFond;
        const char* nomFond;
        const char* repetition;
        const char* previsuFond;
        const char* retoucheFond;
        const char* rechercheFond;
        const char* cadreBoutons;
        const char* typBouton;
        const char* selection;
        const char* etiquettePosition;
        const char* positionBouton;
        const char* comp;
        const char* etiquetteLargeur;
        const char* largeur;
        const char* texteLargeur;
        const char* etiquetteHauteur;
        const char* hauteur;
        const char* texteHauteur;
        const char* navigateur;
    };
    const Menu menus[] = {
        {true, "Frame_Categories", "Menu des rubriques", "FrameMenuCateg", "Paramètres du menu des rubriques",
         "ComboPositionCategories", "TailleMenuCateg", "PlusMoinsCateg", "CheckStyleRubrique", "Style du texte",
         "TextStyleCategorie", "CommandStyleCategorie", "Labelcouleurfondcateg", "TextCouleurCateg", "CommandPaletteCateg",
         "CouleurCaseMenuCategories", "CommandPaletteCaseCateg", "CouleurCaseMenuCategoriessel",
         "CommandPaletteCaseCategSel", "labh1", "Slh_rubrique", "labcal1", "Sldec_rubrique", "Labelimagefondcateg",
         "CheckImgFondRubrique", "ImageFondCateg", "ImageFondCategRepeat", "CommandPrevisuImageFondCateg",
         "CmdRetoucheImageFondCateg", "CmdRechFondCateg", "FrameBoutonCateg", "TypBouton", "CmdBoutonCateg",
         "LabelPosBoutonCateg", "ComboPositionBoutonCateg", "CompCateg", "LabellongplusCateg", "LongPlusCateg",
         "TextLargeurCateg", "LabelhauteurplusCateg", "HautPlusCateg", "TextHauteurCateg", "BrowserRubrique"},
        {false, "Frame_Pages", "Menu des pages", "FrameMenuPages", "Paramètres du menu des pages", "ComboPositionPages",
         "TailleMenuDetail", "PlusMoinsDetail", "CheckStylePage", "Style de page", "TextStyleMenu", "CommandStyleMenu",
         "Labelcouleurfondpages", "TextCouleurDetail", "CommandPaletteDetail", "CouleurCaseMenuPages",
         "CommandPaletteCasePages", "CouleurCaseMenuPagessel", "CommandPaletteCasePagesSel", "labh2", "Slh_page",
         "labcal2", "Sldec_page", "Labelimagefondpage", "CheckImgFondPage", "ImageFondPages", "ImageFondPagesRepeat",
         "CommandPrevisuImageFondPage", "CmdRetoucheImageFondPage", "CmdRechFondPages", "FrameBoutonPages",
         "TypBoutonDetail", "CmdBoutondetail", "LabelPosBoutonPages", "ComboPositionBoutonPages", "CompPages",
         "LabellongplusPages", "LongPlusPages", "TextLargeurPages", "LabelhauteurplusPages", "HautPlusPages",
         "TextHauteurPages", "BrowserPage"},
    };
    const auto n = [](const char* nom) { return QString::fromUtf8(nom); };
    // Builds the same frame twice, once per menu, from the names in the table. Both copies get
    // identical coordinates, since only one is shown at a time.
    for (const Menu& m : menus) {
        // Rows every 23 pixels, so that the preview under the menus keeps its own size.
        auto* cadre = place(new QGroupBox(n(m.titre), this), n(m.cadre), 436, 30, 422, 360);
        // The settings end at 18 + 204 = 222 and the button group starts at 224, ending at 358 in
        // a frame 360 high.
        auto* reglages = place(new QGroupBox(n(m.titreSousCadre), cadre), n(m.sousCadre), 6, 18, 410, 204);
        etiquette(reglages, QString(), QStringLiteral("Position"), 6, 18, 70);
        liste(reglages, n(m.position), 80, 18, 112);
        etiquette(reglages, QString(), QStringLiteral("Taille"), 6, 41, 70);
        boite(reglages, n(m.taille), 80, 41, 50);
        hautBas(reglages, n(m.plusMoins), 132, 41, ChargementApparenceSite::TailleMenuMin, TaillesMenus::TailleMax);
        caseACocher(reglages, n(m.caseStyle), n(m.legendeStyle), 6, 64, 120);
        // bouton makes it 24 high; at 23 it ends at y = 87, exactly where the style label below
        // begins.
        bouton(reglages, n(m.commandeStyle), QStringLiteral("&Style"), 128, 64, 64)->resize(64, 23);
        auto* style = place(new QLabel(QStringLiteral("(Aucun)"), reglages), n(m.texteStyle), 6, 87, 186, 22);
        // A label does not fill its background by default, so a background colour set in its
        // palette would not show without this.
        style->setAutoFillBackground(true);
        // Both menus share one base name, told apart by the index: 0 for the categories, 1 for the
        // pages.
        caseACocher(reglages, ChargementApparenceSite::Indice(QStringLiteral("OptionPos"), m.categories ? 0 : 1),
                    QStringLiteral("Centrer le menu"), 6, 110, 186);
        etiquette(reglages, n(m.labh), QStringLiteral("Intervalle"), 6, 133, 70);
        curseur(reglages, n(m.slh), 80, 133, 112, ChargementApparenceSite::EspacementMin,
                ChargementApparenceSite::EspacementMax);
        etiquette(reglages, n(m.labcal), QStringLiteral("Décalage"), 6, 156, 70);
        curseur(reglages, n(m.sldec), 80, 156, 112, ChargementApparenceSite::EspacementMin,
                ChargementApparenceSite::EspacementMax);
        // Exists for the pages only; in the categories' frame the line at y = 179 stays empty, so
        // code looking for this box must not expect one per menu.
        if (!m.categories)
            caseACocher(reglages, QStringLiteral("menugroupe"), QStringLiteral("Grouper les menus"), 6, 179, 186);

        // Left edge of the second column; the first one ends at 192.
        const int xc = 200;
        // Differs from rangeeCouleur in putting the caption above the box. A block takes 17 pixels
        // of caption and 24 of button, 41 in all, which gives the starts 18, 59 and 100 and leaves
        // the background picture to begin at 142.
        const auto rangeeCouleurMenu = [&](const char* nomEtiquette, const QString& legende, const char* nomBoite,
                                           const char* nomPalette, int yc) {
            etiquette(reglages, n(nomEtiquette), legende, xc, yc, 204, 17);
            auto* b = boite(reglages, n(nomBoite), xc, yc + 17, 74);
            b->setReadOnly(true);
            b->setEnabled(false);
            bouton(reglages, n(nomPalette), QStringLiteral("&Palette"), xc + 80, yc + 17, 70);
        };
        rangeeCouleurMenu(m.etiquetteCouleur, QStringLiteral("Couleur fond"), m.couleurMenu, m.paletteMenu, 18);
        // The captions' names are not in the table, so the flag selects them here and in the next
        // block.
        rangeeCouleurMenu(m.categories ? "LabelCaseCateg" : "LabelCasePages",
                          QStringLiteral("Couleur case non sélectionnée"), m.couleurCase, m.paletteCase, 59);
        rangeeCouleurMenu(m.categories ? "LabelCaseSelCateg" : "LabelCaseSelPages",
                          QStringLiteral("Couleur case sélectionnée"), m.couleurCaseSel, m.paletteCaseSel, 100);
        // The repetition list as wide as "Non répétée".
        etiquette(reglages, n(m.etiquetteFond), QStringLiteral("Image de fond"), xc, 142, 88);
        // Has no text of its own: the label to its left is the caption and can be styled or
        // disabled separately.
        caseACocher(reglages, n(m.caseFond), QString(), xc + 88, 142, 18);
        liste(reglages, n(m.repetition), xc + 106, 142, 102)->setEnabled(false);
        auto* nomFond = boite(reglages, n(m.nomFond), xc, 166, 122);
        // Read-only but still enabled, unlike the colour boxes: its text can be selected and
        // copied, not typed.
        nomFond->setReadOnly(true);
        petitBouton(reglages, n(m.previsuFond), QStringLiteral("V"), Retoucher, xc + 126, 166);
        petitBouton(reglages, n(m.retoucheFond), QStringLiteral("R"), Retoucher, xc + 152, 166);
        petitBouton(reglages, n(m.rechercheFond), QStringLiteral("..."), QString(), xc + 178, 166);

        auto* boutons = place(new QGroupBox(QStringLiteral("Paramètres des boutons"), cadre), n(m.cadreBoutons), 6, 224,
                              410, 134);
        caseACocher(boutons, n(m.typBouton), QStringLiteral("Boutons images"), 6, 18, 124);
        auto* selection = bouton(boutons, n(m.selection), QStringLiteral("Sélectionner"), 132, 18, 96);
        selection->resize(96, 23);
        selection->setEnabled(false);
        etiquette(boutons, n(m.etiquettePosition), QStringLiteral("Position"), 6, 41, 60);
        liste(boutons, n(m.positionBouton), 70, 41, 96);
        // A new group for each menu keeps the two format choices independent of each other. The
        // ids 0 and 1 match the indices in the buttons' names.
        auto* groupeComp = new QButtonGroup(this);
        auto* jpeg = place(new QRadioButton(QStringLiteral("JPEG"), boutons), ChargementApparenceSite::Indice(n(m.comp), 0),
                           6, 64, 60, 22);
        auto* png = place(new QRadioButton(QStringLiteral("PNG avec transparence"), boutons),
                          ChargementApparenceSite::Indice(n(m.comp), 1), 70, 64, 166, 22);
        groupeComp->addButton(jpeg, 0);
        groupeComp->addButton(png, 1);
        (m.categories ? png : jpeg)->setChecked(true);
        // Disabling only blocks the user: the default set just above remains checked, PNG for the
        // categories and JPEG for the pages.
        jpeg->setEnabled(false);
        png->setEnabled(false);
        etiquette(boutons, n(m.etiquetteLargeur), QStringLiteral("Largeur"), 6, 87, 60);
        // The slider ends at 180 and its value box covers 184 to 228, short of the button model,
        // which starts at 240.
        curseurBouton(boutons, n(m.largeur), 70, 87, 110, ChargementApparenceSite::BoutonMin);
        auto* texteLargeur = boite(boutons, n(m.texteLargeur), 184, 87, 44);
        // The box only displays a value; being read-only and disabled, it cannot be a second way
        // of entering the width.
        texteLargeur->setReadOnly(true);
        texteLargeur->setEnabled(false);
        etiquette(boutons, n(m.etiquetteHauteur), QStringLiteral("Hauteur"), 6, 110, 60);
        // The width sliders share one minimum, whereas the pages' height slider takes its own.
        curseurBouton(boutons, n(m.hauteur), 70, 110, 110,
                      m.categories ? ChargementApparenceSite::BoutonMin : ChargementApparenceSite::HautPlusPagesMin);
        auto* texteHauteur = boite(boutons, n(m.texteHauteur), 184, 110, 44);
        texteHauteur->setReadOnly(true);
        texteHauteur->setEnabled(false);
        // The button model, shown as a picture.
        auto* modele = place(new QLabel(boutons), n(m.navigateur), 240, 18, 162, 112);
        modele->setAlignment(Qt::AlignCenter);
        // Stands in until a picture is set, as setting a pixmap on a label replaces its text.
        modele->setText(QStringLiteral("Modèle"));
        // Shows the categories first, in agreement with the initial tab and the visible "Activer"
        // box.
        cadre->setVisible(m.categories);
    }

    // --- Preview and confirmation -------------------------------------------------------------
    // The layout preview at the size it is drawn (4500 x 3090 twips), pixel for pixel.
    auto* apercu = place(new QGroupBox(this), QStringLiteral("FrameApercu"), 436, 392, 422, 214);
    // At 15 twips a pixel the drawing measures 300 by 206, so with its margin of 4 it ends at x =
    // 304 and y = 210, inside a frame 214 high and left of the buttons at 312.
    m_apercu = place(new QLabel(apercu), QStringLiteral("ApercuGeneral"), 4, 4, SchemaSite::Largeur, SchemaSite::Hauteur);
    // The label holds a pixmap made from the image at this moment; redrawing the image later does
    // not change what is displayed until a new pixmap is set.
    m_apercu->setPixmap(QPixmap::fromImage(Schema.ApercuGeneral));
    auto* valider = OutilsFenetre::BoutonDialogue("CommandValider", "ok.png", QStyle::SP_DialogOkButton,
                                                  QStringLiteral("Valider"), apercu);
    // Both buttons are squares of 48 on the same line: this one ends at 360 and the cancel button
    // runs from 366 to 414, within the frame's width of 422.
    valider->setGeometry(312, 158, 48, 48);
    auto* annuler = OutilsFenetre::BoutonDialogue("CommandAnnuler", "annuler.png", QStyle::SP_DialogCancelButton,
                                                  QStringLiteral("Annuler"), apercu);
    annuler->setGeometry(366, 158, 48, 48);
}
