/*
 * Runs an editing session on one picture held in memory, with undo kept as numbered bitmap files.
 * A change goes through AvantModification, which takes a new number, then the new ImageReelle,
 * then ApresModification, which writes that number's file; undo and redo reload such files through
 * OuvrirImage. The cut point is stored in picture pixels, while the selection stays in view pixels
 * until Decouper converts it. Commencer comes first, and PlacerLignesDepart needs the picture
 * loaded, since a right-hand menu is placed from its width.
 */
#include "paint/ModeleEditeurImage.h"

#include "platform/base/Erreur.h"
#include "platform/files/ProgramFolder.h"
#include "platform/image/EcritureBmp.h"
#include "platform/image/OrvaneImageLib.h"
#include "platform/messages/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double DistancePrise = 8; // a press nearer than this to a guide line grabs it
constexpr double DistancePointeur = 20; // the pointer shows what a press would grab
// Arm length of the cross in view pixels, so the cross keeps its size on screen at any zoom.
constexpr int DemiCroix = 8;

// The editor works on 32-bit pictures: RGB32 for an opaque one, ARGB32 (not premultiplied, so
// that colours under partial transparency come back exactly) for one with transparent pixels.
// A picture whose alpha channel is opaque everywhere is taken as opaque.
QImage imageDeTravail(const QImage& image)
{
    if (image.isNull() || image.format() == QImage::Format_RGB32)
        return image;
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (std::any_of(ligne, ligne + argb.width(), [](QRgb p) { return qAlpha(p) != 255; }))
            return argb;
    }
    return argb.convertToFormat(QImage::Format_RGB32);
}

// Converts a dragged view coordinate for the cut point, clamping before dividing. At factor 2 in a
// view 400 wide, a drag to 450 gives 400 / 2 = 200. The result may equal the picture's width,
// unlike PointImage, because a cut lies on an edge and not on a pixel.
int32_t versPixelImage(double v, int32_t limiteVue, double facteur)
{
    if (v < 0)
        return 0;
    return int32_t(std::lround(std::min(v, double(limiteVue)) / facteur));
}

bool estVerticale(int32_t position)
{
    return position == 1 || position == 2;
}

} // namespace

void ModeleEditeurImage::Commencer(const QString& nomFichier, bool decoupage, int32_t tailleCateg,
                                   int32_t taillePages, int32_t positionCateg, int32_t positionPages)
{
    *this = ModeleEditeurImage();
    nom = nomFichier;
    ModeDecoupage = decoupage;
    t_categ = tailleCateg;
    t_pages = taillePages;
    p_categ = positionCateg;
    p_pages = positionPages;
    // Until MesurerTailles runs, the measured sizes equal those passed in, so a session closed
    // without measuring reports no change of size.
    TailleCategMesuree = tailleCateg;
    TaillePagesMesuree = taillePages;
}

// --- the picture and its history ---

void ModeleEditeurImage::OuvrirImage(const QString& fichier)
{
    // In cut mode the cut point survives a load, so undo and redo, which come through here, leave
    // the guide lines where the user dragged them.
    if (!ModeDecoupage) {
        CoupeX = 0;
        CoupeY = 0;
    }
    try {
        // Read as the file holds it: the loader's premultiplied form would round the colours of
        // half-transparent pixels.
        ImageReelle = imageDeTravail(OrvaneImageLib::LireFichierImage(fichier, TypeImageDuNom(fichier)));
    } catch (const Erreur&) {
        // An unreadable file leaves the picture as it was; the window opens all the same.
    }
    SelectionEnCours = false;
    // Runs after a failed load too, and then writes the picture still held. The number is not
    // moved here, so Annuler and Retablir set it before they call OuvrirImage.
    ApresModification();
}

// Without a history step the picture goes under the current number, and ImageScannee makes
// PeutFermer ask about saving outside cut mode even if nothing else changed.
void ModeleEditeurImage::PrendreImage(const QImage& image, bool etapeHistorique)
{
    if (etapeHistorique)
        AvantModification();
    else
        ImageScannee = true;
    ImageReelle = imageDeTravail(image);
    SelectionEnCours = false;
    ApresModification();
}

// Opens a step and cuts off the redo range. With five steps and two undone, NumHistorique goes
// from 3 to 4 and NumHistoriqueMax drops from 5 to 4, so snapshot 5 can no longer be reached.
void ModeleEditeurImage::AvantModification()
{
    // At the top of int16_t the number stays put instead of overflowing, and further changes
    // overwrite the last snapshot.
    if (NumHistorique < std::numeric_limits<int16_t>::max())
        ++NumHistorique;
    NumHistoriqueMax = NumHistorique;
}

// Closes a step: it stores whatever ImageReelle holds under the current number, so both must be
// set before the call.
void ModeleEditeurImage::ApresModification()
{
    SauverImage(ImageReelle, CheminInstantane(NumHistorique));
    ImageInchangee = false;
}

bool ModeleEditeurImage::Modifier(const std::function<bool(QImage&)>& changement)
{
    // QImage shares its pixels until one side writes, so ImageReelle stays intact while the change
    // draws on the copy.
    QImage copie = ImageReelle;
    if (!changement(copie))
        return false;
    AvantModification();
    // The change may have added or removed transparency, so the working format is settled again.
    ImageReelle = imageDeTravail(copie);
    ApresModification();
    return true;
}

bool ModeleEditeurImage::Annuler()
{
    if (NumHistorique == 0)
        return false;
    --NumHistorique;
    const QString instantane = CheminInstantane(NumHistorique);
    if (QFileInfo::exists(instantane))
        OuvrirImage(instantane);
    // Must follow OuvrirImage, which marks the picture as changed: back at snapshot 0 the session
    // counts as unchanged.
    if (NumHistorique == 0)
        ImageInchangee = true;
    return true;
}

bool ModeleEditeurImage::Retablir()
{
    if (NumHistorique >= NumHistoriqueMax)
        return false;
    ++NumHistorique;
    const QString instantane = CheminInstantane(NumHistorique);
    if (QFileInfo::exists(instantane))
        OuvrirImage(instantane);
    return true;
}

void ModeleEditeurImage::Afficher()
{
    ImageInchangee = true;
}

bool ModeleEditeurImage::SauverImage(const QImage& image, const QString& fichier)
{
    return OrvaneImageLib::EcrireBmp(image, fichier);
}

// SupprimerInstantanes finds the files by this same prefix, so the two must change together.
QString ModeleEditeurImage::CheminInstantane(int numero)
{
    return ProgramFolder::TempPath() + QStringLiteral("/imgpaint_") + QString::number(numero) + QStringLiteral(".bmp");
}

void ModeleEditeurImage::SupprimerInstantanes()
{
    try {
        QDir dossier(ProgramFolder::TempPath());
        const QStringList fichiers = dossier.entryList({QStringLiteral("imgpaint_*")}, QDir::Files | QDir::Hidden);
        for (const QString& fichier : fichiers) {
            const QString chemin = dossier.filePath(fichier);
            // Windows refuses to remove a read-only file, so the write permission is added first.
            QFile::setPermissions(chemin, QFile::permissions(chemin) | QFile::WriteOwner);
            QFile::remove(chemin);
        }
    } catch (const Erreur&) {
        // Closing goes on whatever the removal meets.
    }
}

int32_t ModeleEditeurImage::TypeImageDuNom(const QString& nomFichier)
{
    // The dot is not looked at and case does not matter: "PHOTO.JPG" is a JPEG, while a name
    // ending in ".jpeg" gives "peg" and falls to TypeAutre.
    const QString fin = nomFichier.right(3).toLower();
    if (fin == QLatin1String("jpg"))
        return OrvaneImageLib::TypeJpeg;
    if (fin == QLatin1String("gif"))
        return OrvaneImageLib::TypeGif;
    if (fin == QLatin1String("png"))
        return OrvaneImageLib::TypePng;
    return OrvaneImageLib::TypeAutre;
}

bool ModeleEditeurImage::Enregistrer()
{
    try {
        const int32_t type = TypeImageDuNom(nom);
        // PNG keeps the alpha; the other types are written opaque, over white.
        const QImage ecrite = type == OrvaneImageLib::TypePng ? ImageReelle : OrvaneImageLib::SurFondBlanc(ImageReelle);
        OrvaneImageLib::OvxSaveImage(ecrite, nom, type, -1, -1, -1, -1, -1);
    } catch (const Erreur& erreur) {
        // The picture stays unsaved, so that closing still asks about it.
        MsgBox(erreur.Texte(), vbCritical);
        return false;
    }
    // Reached only when the write raised no error.
    ImageEnregistree = true;
    ImageInchangee = true;
    return true;
}

// --- zoom ---

QStringList ModeleEditeurImage::EntreesZoom()
{
    // Indexes 0 to 9 run from 1:10 to 1:1, and 10 to 18 from 2:1 to 10:1. FacteurDeLEntree works
    // from the index alone, so it depends on this order.
    QStringList entrees;
    for (int n = 10; n >= 1; --n)
        entrees << QStringLiteral("1:%1").arg(n);
    for (int n = 2; n <= 10; ++n)
        entrees << QStringLiteral("%1:1").arg(n);
    return entrees;
}

// Entry 0 gives 1/10, entry 9 gives 1, entry 10 gives 10 - 8 = 2 and entry 18 gives 10. The clamp
// turns an index of -1 into entry 0 and keeps the factor above zero, which the divisions by
// FacteurZoom rely on.
double ModeleEditeurImage::FacteurDeLEntree(int entree)
{
    entree = std::clamp(entree, 0, 18);
    return entree < 10 ? 1.0 / (10 - entree) : double(entree - 8);
}

QSize ModeleEditeurImage::TailleVue() const
{
    if (ImageReelle.isNull())
        return QSize(0, 0);
    // A loaded picture gets a view of at least one pixel each way: 4 pixels at 1:10 would round to
    // 0.
    return QSize(std::max(1, int(std::lround(LargeurReelle() * FacteurZoom))),
                 std::max(1, int(std::lround(HauteurReelle() * FacteurZoom))));
}

// --- cut mode ---

void ModeleEditeurImage::PlacerLignesDepart()
{
    // Despite their names, the first flag belongs to the pages menu and the second to the category
    // menu, whichever way their lines run.
    m_ligneVertVisible = false;
    m_ligneHorVisible = false;
    if (!ModeDecoupage) {
        CoupeX = 0;
        CoupeY = 0;
        return;
    }
    // A menu sets only the coordinate its position bears on. On a picture 800 wide, a left menu of
    // 120 puts CoupeX at 120 and a right one at 680.
    auto placer = [this](int32_t taille, int32_t position, bool& visible) {
        if (taille < 1)
            return;
        visible = true;
        if (position == 0)
            CoupeY = taille;
        else if (position == 1)
            CoupeX = LargeurReelle() - taille;
        else if (position == 2)
            CoupeX = taille;
    };
    // There is a single cut point, so when both menus lie on the same axis the category menu,
    // placed last, decides the coordinate.
    placer(t_pages, p_pages, m_ligneVertVisible);
    placer(t_categ, p_categ, m_ligneHorVisible);
}

QList<QLine> ModeleEditeurImage::LignesGuides(QSize vue) const
{
    QList<QLine> lignes;
    if (!ModeDecoupage)
        return lignes;
    const int x = int(std::lround(CoupeX * FacteurZoom));
    const int y = int(std::lround(CoupeY * FacteurZoom));
    auto ligne = [&](bool visible, int32_t position) {
        if (!visible)
            return;
        if (position == 0)
            lignes << QLine(0, y, vue.width(), y);
        else if (estVerticale(position))
            lignes << QLine(x, 0, x, vue.height());
    };
    ligne(m_ligneVertVisible, p_pages);
    ligne(m_ligneHorVisible, p_categ);
    return lignes;
}

QList<QLine> ModeleEditeurImage::TraitsCroix() const
{
    QList<QLine> traits;
    if (!ModeDecoupage)
        return traits;
    const int x = int(std::lround(CoupeX * FacteurZoom));
    const int y = int(std::lround(CoupeY * FacteurZoom));
    // The cross asks only for a position other than -1: a menu of size 0 has no guide line but
    // still gets its stroke.
    if (p_pages != -1)
        traits << QLine(x, y - DemiCroix, x, y + DemiCroix);
    if (p_categ != -1)
        traits << QLine(x - DemiCroix, y, x + DemiCroix, y);
    return traits;
}

// Reverses the placing done by PlacerLignesDepart: a right menu with CoupeX at 680 on a picture
// 800 wide measures 120 again.
int32_t ModeleEditeurImage::TailleMesuree(int32_t position, int32_t actuelle) const
{
    switch (position) {
    case 0:
        return CoupeY;
    case 1:
        return LargeurReelle() - CoupeX;
    case 2:
        return CoupeX;
    default:
        return actuelle;
    }
}

void ModeleEditeurImage::MesurerTailles()
{
    TailleCategMesuree = TailleMesuree(p_categ, t_categ);
    TaillePagesMesuree = TailleMesuree(p_pages, t_pages);
    TailleMenusAcceptee = true;
}

// --- the mouse on the view ---

ModeleEditeurImage::Pointeur ModeleEditeurImage::pointeurSur(double x, double y) const
{
    // Only shown lines can be grabbed: outside cut mode every press is the tool's.
    const bool verticale = (m_ligneVertVisible && estVerticale(p_pages)) || (m_ligneHorVisible && estVerticale(p_categ));
    const bool horizontale = (m_ligneVertVisible && p_pages == 0) || (m_ligneHorVisible && p_categ == 0);
    if (!ModeDecoupage || (!verticale && !horizontale))
        return Pointeur::Normal;
    // Distances are compared in view pixels, so the grab zone is equally wide on screen at any
    // zoom.
    const double dx = std::abs(x - CoupeX * FacteurZoom);
    const double dy = std::abs(y - CoupeY * FacteurZoom);
    // Tested first, because near the crossing the single-direction tests would also match. One
    // shown line is enough for it.
    if (dx < DistancePointeur && dy < DistancePointeur)
        return Pointeur::QuatreDirections;
    if (dx < DistancePointeur && verticale)
        return Pointeur::OuestEst;
    if (dy < DistancePointeur && horizontale)
        return Pointeur::NordSud;
    return Pointeur::Normal;
}

ModeleEditeurImage::Appui ModeleEditeurImage::Appuyer(double x, double y)
{
    // One gesture at a time: a press during a drag changes nothing until Relacher ends it.
    if (SelectionEnCours || LignesEnDeplacement)
        return Appui::Ignore;
    if (OutilCourant == 1)
        return Appui::Remplissage;
    const double dx = std::abs(x - CoupeX * FacteurZoom);
    const double dy = std::abs(y - CoupeY * FacteurZoom);
    const Pointeur prise = pointeurSur(x, y);
    // The pointer reacts within 20 pixels but a grab needs one distance under 8, so a press 12
    // pixels from a lone line starts a selection. The Normal test keeps hidden lines from being
    // grabbed.
    if ((dx < DistancePrise || dy < DistancePrise) && prise != Pointeur::Normal) {
        LignesEnDeplacement = true;
        m_prise = prise;
        return Appui::Lignes;
    }
    SelectionEnCours = true;
    SelectionVisible = true;
    SelX = x;
    SelY = y;
    SelLargeur = 1;
    SelHauteur = 1;
    return Appui::Selection;
}

ModeleEditeurImage::Pointeur ModeleEditeurImage::Deplacer(double x, double y, QSize vue)
{
    if (SelectionEnCours) {
        // During the drag the size runs two past the distance, and the text shows it less one:
        // from 10 to 30 it holds 22 and reads 21, the size Relacher then settles on.
        SelLargeur = int32_t(std::lround(x - SelX + 2));
        SelHauteur = int32_t(std::lround(y - SelY + 2));
        TextePosition = TexteCoupe + QStringLiteral(" -> ") + QString::number(int(std::floor(x))) + QLatin1Char(',')
            + QString::number(int(std::floor(y))) + QStringLiteral(" = ") + QString::number(SelLargeur - 1)
            + QLatin1Char(',') + QString::number(SelHauteur - 1);
        return Pointeur::Normal;
    }
    Pointeur pointeur = pointeurSur(x, y);
    if (LignesEnDeplacement) {
        // The grab decides what moves, so that a quick drag keeps its line.
        pointeur = m_prise;
        if (pointeur == Pointeur::QuatreDirections || pointeur == Pointeur::OuestEst)
            CoupeX = versPixelImage(x, vue.width(), FacteurZoom);
        if (pointeur == Pointeur::QuatreDirections || pointeur == Pointeur::NordSud)
            CoupeY = versPixelImage(y, vue.height(), FacteurZoom);
        // With a right-hand menu the readout gives the distance to the right edge: at factor 2, a
        // view 800 wide and CoupeX 300 show 400 - 300 = 100.
        const int32_t a = (p_categ == 1 || p_pages == 1) ? int32_t(std::floor(vue.width() / FacteurZoom - CoupeX))
                                                         : CoupeX;
        TexteCoupe = QLatin1Char(' ') + QString::number(a) + QLatin1Char(',') + QString::number(CoupeY);
    } else {
        TexteCoupe = QLatin1Char(' ') + QString::number(CoupeX) + QLatin1Char(',') + QString::number(CoupeY);
        // The readout follows the mouse: the colour under it.
        if (!ImageReelle.isNull())
            CouleurLue = ImageReelle.pixel(PointImage(x, y)) & 0xFFFFFF;
    }
    TextePosition = TexteCoupe;
    return pointeur;
}

std::optional<QRgb> ModeleEditeurImage::Relacher(bool boutonDroit, double x, double y)
{
    std::optional<QRgb> couleur;
    // The right button drops the selection, which also skips the resizing below. The left one
    // picks a colour only while no selection is shown, so ending a selection picks none.
    if (boutonDroit)
        AbandonnerSelection();
    else if (!SelectionVisible && !ImageReelle.isNull())
        couleur = ImageReelle.pixel(PointImage(x, y)) & 0xFFFFFF;
    if (SelectionEnCours) {
        SelectionEnCours = false;
        SelLargeur = int32_t(std::lround(x - SelX + 1));
        SelHauteur = int32_t(std::lround(y - SelY + 1));
    }
    LignesEnDeplacement = false;
    return couleur;
}

void ModeleEditeurImage::QuitterVue()
{
    TexteCoupe.clear();
    TextePosition.clear();
    CouleurLue.reset();
}

QRect ModeleEditeurImage::RectangleSelection(QSize vue) const
{
    if (!SelectionVisible)
        return QRect();
    const int x = int(std::floor(SelX));
    const int y = int(std::floor(SelY));
    // Dragging left or up leaves a negative size, so the origin moves by it: SelX 100 with
    // SelLargeur -30 covers 70 to 100.
    const int gauche = SelLargeur < 0 ? x + SelLargeur : x;
    const int largeur = std::abs(SelLargeur);
    const int haut = SelHauteur < 0 ? y + SelHauteur : y;
    const int hauteur = std::abs(SelHauteur);
    return QRect(gauche, haut, largeur, hauteur).intersected(QRect(QPoint(0, 0), vue));
}

void ModeleEditeurImage::AbandonnerSelection()
{
    SelectionEnCours = false;
    SelectionVisible = false;
    SelLargeur = 1;
    SelHauteur = 1;
}

bool ModeleEditeurImage::Decouper(QSize vue, const Recadrage& recadrer)
{
    const QRect rectangle = RectangleSelection(vue);
    if (rectangle.width() <= 0 || rectangle.height() <= 0 || ImageReelle.isNull())
        return false;
    const double f = FacteurZoom;
    // Zoomed in, a thin selection can round to nothing, hence the minimum of 1: at factor 10, a
    // width of 3 gives 0.3, rounds to 0 and becomes 1.
    const QRect dansImage = QRect(int(std::lround(rectangle.x() / f)), int(std::lround(rectangle.y() / f)),
                                  std::max(1, int(std::lround(rectangle.width() / f))),
                                  std::max(1, int(std::lround(rectangle.height() / f))))
                                .intersected(ImageReelle.rect());
    // Close to the right or bottom edge the start can round past the last pixel: at factor 10 on a
    // picture 100 wide, 997 gives 100, and nothing is left to crop.
    if (dansImage.isEmpty())
        return false;
    Modifier([&](QImage& image) {
        // A picture with transparency keeps it in the cropped region.
        const bool alpha = image.hasAlphaChannel();
        QImage recadree(dansImage.size(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        recadree.fill(alpha ? Qt::transparent : Qt::white);
        if (recadrer) {
            recadrer(recadree, image, dansImage.x(), dansImage.y());
        } else {
            QPainter peintre(&recadree);
            // Source mode replaces the pixels, alpha included, instead of blending them over the
            // fill.
            peintre.setCompositionMode(QPainter::CompositionMode_Source);
            peintre.drawImage(QPoint(0, 0), image, dansImage);
        }
        image = recadree;
        return true;
    });
    // The selection was measured on the view of the old picture, so it means nothing on the
    // cropped one.
    AbandonnerSelection();
    return true;
}

// Rounds down to the pixel that covers the point: at factor 4, x = 7.9 is pixel 1. The clamp keeps
// drags outside the view in range, but a null picture still yields (0, 0), so callers test isNull
// before reading a pixel.
QPoint ModeleEditeurImage::PointImage(double x, double y) const
{
    const int px = std::clamp(int(std::floor(x / FacteurZoom)), 0, std::max(0, LargeurReelle() - 1));
    const int py = std::clamp(int(std::floor(y / FacteurZoom)), 0, std::max(0, HauteurReelle() - 1));
    return QPoint(px, py);
}

// --- closing ---

void ModeleEditeurImage::Valider()
{
    // Measured before saving, so the sizes are accepted even when the write then fails.
    if (ModeDecoupage)
        MesurerTailles();
    // A picture that could not be written keeps the window open, with the error shown.
    if (Enregistrer())
        FermetureConfirmee = true;
}

// Answers whether closing may go on: Cancel stops it, Yes depends on the save succeeding, and No
// goes on without saving.
bool ModeleEditeurImage::questionImage()
{
    const int reponse = MsgBox(QStringLiteral("Souhaitez-vous enregistrer les modifications apportées à cette image ?"),
                               vbYesNoCancel | vbQuestion);
    if (reponse == vbCancel)
        return false;
    if (reponse == vbYes)
        return Enregistrer();
    return true;
}

bool ModeleEditeurImage::PeutFermer()
{
    // Valider or AnnulerFenetre has already settled the matter, so no question is asked.
    if (FermetureConfirmee)
        return true;
    if (ModeDecoupage) {
        const int reponse = MsgBox(QStringLiteral("Souhaitez-vous enregistrer les modifications apportées aux menus ?"),
                                   vbYesNoCancel | vbQuestion);
        if (reponse == vbCancel)
            return false;
        if (reponse == vbYes)
            MesurerTailles();
        // Answering No about the menus only leaves them unmeasured; a changed picture still gets
        // its own question, which can stop the closing.
        return ImageInchangee || questionImage();
    }
    bool ferme;
    if (ImageScannee || !ImageInchangee)
        ferme = questionImage();
    else
        ferme = MsgBox(QStringLiteral("Souhaitez-vous quitter Orvane Paint ?"), vbYesNo | vbQuestion) == vbYes;
    // Only once closing is certain: after a refusal the session goes on, and undo still needs
    // these files.
    if (ferme)
        SupprimerInstantanes();
    return ferme;
}
