/*
 * Takes a user's picture as the site's model picture and keeps the site record, the dialog's
 * fields, the preview and the background slices on disk in step. Loading has a fixed order: the
 * picture is adopted or converted, the stored site pictures are copied, the slices are cut, the
 * size fields are filled, and the preview is loaded from those fields. Later, a timer tick turns
 * the cut-point fields into menu sizes and redraws the marks on the clean scaled picture held in
 * memory. Swapping the menus changes both the record and the background files.
 */
#include "studio/site/ImageModeleAssistant.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/base/NombreTexte.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/image/OperationsBoutons.h"
#include "platform/image/OrvaneImageLib.h"
#include "platform/messages/MessageService.h"
#include "studio/site/WebSite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using Champ = ControlesAssistantGraphique::Champ;

const QString FichierConverti = QStringLiteral("temp_imgmodele.png");
const QString PasDImage = QStringLiteral("Pas d'image");
constexpr int32_t Blanc = 0xFFFFFF;
constexpr int32_t W = ImageModeleAssistant::LargeurApercu;
constexpr int32_t H = ImageModeleAssistant::HauteurApercu;

// Menu positions as the site record holds them. Other values, such as -1 for a menu switched off,
// match no case in the switches below, so nothing is drawn, read or written for them.
enum Position : int32_t { Haut = 0, Droite = 1, Gauche = 2 };

// The number a field holds, blanks around it allowed; none for letters, an empty field or an
// overflow.
std::optional<double> nombreDe(const QString& texte)
{
    // The conversion follows the C locale whatever the system's language: "12.5" is a number,
    // "12,5" is not.
    bool ok = false;
    const double valeur = texte.trimmed().toDouble(&ok);
    // The conversion also accepts "inf" and "nan"; neither may reach the rounding in entier.
    if (!ok || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

// A whole number, halves to even; past the 32-bit range it stops at the range's end.
int32_t entier(double valeur)
{
    constexpr double Plus = std::numeric_limits<int32_t>::max();
    constexpr double Moins = std::numeric_limits<int32_t>::min();
    // The clamp comes before the conversion, so that a huge typed number ends at the limit instead
    // of overflowing.
    return Basic::CLng(std::clamp(valeur, Moins, Plus));
}

std::optional<int32_t> entierDe(const QString& texte)
{
    const std::optional<double> valeur = nombreDe(texte);
    if (!valeur)
        return std::nullopt;
    return entier(*valeur);
}

QString texteNombre(double valeur) { return Basic::CStr(QVariant(valeur)); }

// The low byte is red, as colours are held as 0x00BBGGRR: 0x0000FF gives pure red, not blue.
QColor couleur(int32_t valeur) { return QColor(valeur & 0xFF, (valeur >> 8) & 0xFF, (valeur >> 16) & 0xFF); }

// The preview's shapes take both corners, whichever way round they are given; what lies outside
// the preview is cut.
QRect rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Both corners belong to the rectangle, so equal coordinates still give a strip one pixel
    // thick. The cut lines of DessinerApercu rely on this.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

void remplir(QPainter& p, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t k)
{
    p.fillRect(rectangle(x1, y1, x2, y2), couleur(k));
}

void contour(QPainter& p, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t k)
{
    // Four thin strips leave the inside untouched. Sides that fall off the preview vanish: for a
    // top menu with m = 40, called with -1, -1, W + 1, 41, only the lower side on row 41 can be
    // seen.
    const QRect r = rectangle(x1, y1, x2, y2);
    const QColor c = couleur(k);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

// Without a model picture a menu is its band in the menu's colour, with the border along it.
void dessinerBande(QPainter& p, const WebSite& site, int32_t position, int32_t m, int32_t bande)
{
    const bool bordure = site.BordureSite > 0;
    const int32_t kb = site.BordureCouleurSite;
    switch (position) {
    case Haut:
        if (bordure)
            contour(p, -1, -1, W + 1, m + 1, kb);
        remplir(p, 0, 0, W, m, bande);
        break;
    case Droite:
        // The border is a block laid first and then covered by the band except for one column:
        // with m = 40 the block starts at column 259 and the band at 260. Both run down to W,
        // which is past the preview's height and is cut there.
        if (bordure)
            remplir(p, W - m - 1, -1, W + 1, W + 1, kb);
        remplir(p, W - m, 0, W, W, bande);
        break;
    case Gauche:
        if (bordure)
            remplir(p, -1, -1, m + 1, W + 1, kb);
        remplir(p, 0, 0, m, W, bande);
        break;
    default:
        break;
    }
}

// A menu's size in preview pixels: a picture whose size reads 0 leaves it 0.
int32_t tailleApercu(int32_t taille, double rapport)
{
    if (rapport == 0)
        return 0;
    try {
        // For a picture 900 pixels wide on the 300-pixel preview the ratio is 3, so a side menu of
        // 150 takes 50 columns.
        return Basic::CLng(taille / rapport);
    } catch (const Erreur&) {
        // A quotient that the conversion refuses counts as no size, so that one odd value does not
        // stop the whole drawing.
        return 0;
    }
}

// Sets the window's busy flag for the length of a piece of work and gives back what it held.
class Occupation
{
public:
    explicit Occupation(bool& occupe) : m_occupe(occupe), m_avant(occupe) { m_occupe = true; }
    // Puts back the earlier value instead of clearing the flag, so a caller that was already busy
    // stays busy; it also runs when the work throws.
    ~Occupation() { m_occupe = m_avant; }
    Occupation(const Occupation&) = delete;
    Occupation& operator=(const Occupation&) = delete;

private:
    bool& m_occupe;
    bool m_avant;
};

} // namespace

// The record, the controls and the busy flag are held by reference and must outlive this object.
ImageModeleAssistant::ImageModeleAssistant(WebSite& site, ControlesAssistantGraphique& controles, bool& occupe,
                                           const QString& donnees)
    : m_site(site), m_controles(controles), m_occupe(occupe), m_donnees(donnees)
{
}

QString ImageModeleAssistant::fichier(const QString& nom) const
{
    // An empty name must come back empty, as AfficherInfosImage tests for it before looking at the
    // disk.
    if (nom.isEmpty() || Chemin::ContientSeparateur(nom))
        return nom;
    return Chemin::Resoudre(m_donnees, nom);
}

QString ImageModeleAssistant::dossierTemp() const
{
    const QString temp = Chemin::Resoudre(m_donnees, QStringLiteral("temp"));
    QDir().mkpath(temp);
    return temp;
}

void ImageModeleAssistant::garderCopie(const QString& chemin) const
{
    // A file that does not exist is passed over, so callers may pass the path of any recorded
    // picture without testing it.
    if (!QFileInfo(chemin).isFile())
        return;
    const QString copie = Chemin::Joindre(dossierTemp(), QStringLiteral("copie_") + Chemin::NomFichier(chemin));
    // A second copy would save a file already changed by a swap or a cut, and the picture as it
    // was before would be lost.
    if (!QFileInfo::exists(copie))
        FichierTexte::CopierSur(chemin, copie);
}

void ImageModeleAssistant::ecrireChampCoupe(Champ champ, const QString& texte)
{
    const Occupation occupation(m_occupe);
    m_controles.DefinirTexte(champ, texte);
}

void ImageModeleAssistant::ChargerImagePerso(QString& nom)
{
    if (nom.isEmpty())
        return;
    // Each return below turns the hourglass off itself; a new way out must do the same.
    m_controles.Sablier(true);
    m_controles.ActiverChampImage(true);

    // The user's file keeps its name: a ".jpeg" picture is read, and its slices written, as it is.
    QString ext = Chemin::Extension(nom);

    double pourcentage = 100;
    {
        CImageInfo entete;
        entete.ReadImageInfo(nom);
        // A width of 0 stands for a file that is no readable picture: the field says so, and the
        // record keeps its former model picture.
        if (entete.Width() == 0) {
            m_controles.DefinirTexte(Champ::imgmodele, PasDImage);
            m_controles.Sablier(false);
            return;
        }
        // A picture 320 wide gives 200 percent. Wider ones than 640 keep 100, so the percentage is
        // never below 100 and nothing is shrunk here.
        if (entete.Width() < 640)
            pourcentage = 640.0 / entete.Width() * 100;
    }

    // A picture wide enough is used where it lies, without a copy. A "bmp" is converted to PNG
    // whatever its width.
    if (pourcentage <= 100 && ext != QLatin1String("bmp")) {
        m_site.imgmodele = nom;
        m_controles.DefinirTexte(Champ::imgmodele, m_site.imgmodele);
    } else {
        m_controles.DefinirTexte(Champ::imgmodele, FichierConverti);
        // The type goes by the extension as spelt, so "jpeg" is passed as TypeAutre, just like
        // "bmp".
        const int32_t type = ext == QLatin1String("jpg")   ? OrvaneImageLib::TypeJpeg
                             : ext == QLatin1String("gif") ? OrvaneImageLib::TypeGif
                             : ext == QLatin1String("png") ? OrvaneImageLib::TypePng
                                                           : OrvaneImageLib::TypeAutre;
        const QString converti = Chemin::Joindre(m_donnees, FichierConverti);
        try {
            // A converted picture saved before comes back, or a new one goes, when the work is
            // not saved.
            FichiersTemporairesObjet::Ecrire(converti, [&] {
                OrvaneImageLib::OvxRedimFromFile(nom, converti, type, OrvaneImageLib::TypePng, Basic::CLng(pourcentage));
                return QFileInfo(converti).isFile();
            });
        } catch (const Erreur&) {
            // A picture the library cannot read is not taken: an earlier conversion left in the
            // folder must not stand in for it.
            m_controles.DefinirTexte(Champ::imgmodele, PasDImage);
            m_controles.Sablier(false);
            return;
        }
        // This width is provisional: ChargerImageApercu replaces it with the measured one when
        // that is 640 or more, so a bmp 1000 wide, converted at 100 percent, ends with a site
        // width of 1000.
        m_site.TailleFixeSite = true;
        m_site.TailleSite = 640;
        m_controles.LaisserPasserEvenements();
        m_controles.MontrerAvertissement(true);
        m_controles.DefinirTexte(Champ::imgmodele, converti);
        m_site.imgmodele = converti;
        // From here on the PNG is the model picture, so the slices must take its extension and not
        // that of the user's file.
        ext = QStringLiteral("png");
    }

    // The model is set to the text "-1" rather than emptied, which matters later: EchangerMenus
    // swaps the menu colours only when ModeleSite holds some text.
    m_site.ModeleSite = QStringLiteral("-1");
    m_site.themesite = -1;
    m_site.StyleTitreLigne = -1;
    m_site.StyleTexte = -1;
    QString dossier;
    // Must come before the cut, which writes slices into the same folder. It also fills dossier,
    // which the cut needs.
    CopierImagesSite(dossier);
    for (QString* image : {&m_site.ImageFondCateg, &m_site.ImageFondPages, &m_site.ImageFondSite,
                           &m_site.ImageExtFondSite, &m_site.LogoSite})
        image->clear();
    m_controles.LaisserPasserEvenements();
    // DecouperImageModele may turn its argument into a full path, so it gets a copy and the record
    // keeps the name as it is.
    QString image = m_site.imgmodele;
    DecouperImageModele(ext, dossier, image);
    // Must come before ChargerImageApercu, which takes the width from the field filled here and
    // the size and depth from m_lecteur.
    AfficherInfosImage();
    ChargerImageApercu(ext, dossier);
    m_controles.LaisserPasserEvenements();
    m_controles.MontrerApercu(true);
    m_controles.DefinirTexte(Champ::nommodele, QString());
    m_controles.DefinirTexte(Champ::nomtheme, QString());
    DessinerApercu();
    m_controles.Sablier(false);
}

void ImageModeleAssistant::CopierImagesSite(QString& dossier)
{
    // Set before the early returns, as the caller needs the folder even when the site has no
    // connection or cannot be opened.
    dossier = m_donnees;
    if (!m_site.ConSite)
        return;
    // A second record is read from the database because the wizard's own may already name other
    // pictures than the stored ones.
    WebSite stocke;
    if (!stocke.Ouvrir(*m_site.ConSite, false))
        return;
    for (const QString& nom : {stocke.ImageFondCateg, stocke.ImageFondPages, stocke.ImageFondSite, stocke.LogoSite,
                               stocke.ImageExtFondSite}) {
        if (!nom.isEmpty())
            garderCopie(fichier(nom));
    }
}

void ImageModeleAssistant::AfficherInfosImage()
{
    const QString chemin = fichier(m_controles.Texte(Champ::imgmodele));
    // Without a file the size fields and m_lecteur keep the values of the picture measured before.
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return;
    m_lecteur.ReadImageInfo(chemin);
    m_controles.DefinirTexte(Champ::hauteur, QString::number(m_lecteur.Height()));
    m_controles.DefinirTexte(Champ::largeur, QString::number(m_lecteur.Width()));
    m_controles.DefinirTexte(Champ::Taille, NombreTexte::Taille(m_lecteur.FileSize()));
    // Comes after the width is written, since the cut point of a menu on the right is counted from
    // it.
    AfficherPointCoupe();
}

void ImageModeleAssistant::echecApercu()
{
    MsgBox(QStringLiteral("Impossible de charger cette image"), vbCritical);
    // The name goes from both the field and the record because DessinerApercu tests them
    // separately: the field decides the background, the record decides which marks are drawn.
    m_controles.DefinirTexte(Champ::imgmodele, QString());
    m_site.imgmodele.clear();
}

void ImageModeleAssistant::ChargerImageApercu(QString& ext, QString&)
{
    const std::optional<double> largeur = nombreDe(m_controles.Texte(Champ::largeur));
    if (!largeur) {
        echecApercu();
        return;
    }
    try {
        // From 640 up, the picture's own width becomes the fixed width of the site; below that the
        // record's sizes stay as they are.
        if (*largeur >= 640) {
            m_site.TailleFixeSite = true;
            m_site.TailleSite = entier(*largeur);
            m_site.LongPlusCateg = 0;
            m_site.LongPlusPages = 0;
            m_site.HautPlusCateg = 0;
            m_site.HautPlusPages = 0;
        }

        // Takes the last three letters, not the true extension: "photo.jpeg" gives "peg". That is
        // enough here, where only "png" is told apart.
        ext = m_controles.Texte(Champ::imgmodele).right(3).toLower();
        const QString chemin = fichier(m_controles.Texte(Champ::imgmodele));
        // A picture much larger than the preview is read at twice the preview's size.
        const QSize taille(m_lecteur.Width(), m_lecteur.Height());
        const QSize travail = OrvaneImageLib::TailleDeTravail(taille, QSize(W, H));
        // An empty size means that the header gave no measurements; the reduced reading is then
        // left out.
        const bool reduite = !taille.isEmpty() && travail != taille;
        QImage image;
        if (ext != QLatin1String("png")) {
            if (reduite)
                image = OrvaneImageLib::LireFichierImageReduite(chemin, OrvaneImageLib::TypeAutre, travail);
            else
                image.load(chemin);
        } else {
            // A PNG can have transparent parts, so it is drawn over a white ground instead of
            // being loaded directly.
            image = QImage(reduite ? travail : taille, QImage::Format_RGB32);
            image.fill(Qt::white);
            if (reduite)
                QPainter(&image).drawImage(0, 0, OrvaneImageLib::LireFichierImageReduite(chemin, OrvaneImageLib::TypePng,
                                                                                         travail));
            else
                OrvaneImageLib::OvxLoadFileToPicture(image, chemin, OrvaneImageLib::TypePng, m_lecteur.Depth());
        }
        if (image.isNull()) {
            echecApercu();
            return;
        }
        // The scaling goes into a local image, so if it throws, the preview drawn last is still
        // whole.
        QImage apercu(W, H, QImage::Format_RGB32);
        OrvaneImageLib::OvxRedim(apercu, image);
        m_apercu = apercu;
        // A second image is kept without marks, because DessinerApercu paints straight onto
        // m_apercu.
        m_propre = QImage(W, H, QImage::Format_RGB32);
        m_propre.fill(Qt::white);
        OrvaneImageLib::OvxCopyTo(m_propre, m_apercu, 0, 0);
        m_controles.AfficherApercu(m_apercu);
    } catch (const Erreur&) {
        echecApercu();
    }
}

void ImageModeleAssistant::DessinerApercu()
{
    if (m_controles.Texte(Champ::imgmodele).isEmpty()) {
        m_apercu = QImage(W, H, QImage::Format_RGB32);
        m_apercu.fill(Qt::white);
    } else if (!m_propre.isNull()) {
        // Starting again from the clean picture removes the marks of the previous cut point.
        m_apercu = m_propre.copy();
        m_controles.MontrerApercu(true);
    } else {
        // No picture was loaded: marks are drawn on a clean preview, never over earlier ones.
        m_apercu = QImage(W, H, QImage::Format_RGB32);
        m_apercu.fill(Qt::white);
        m_controles.MontrerApercu(true);
    }

    {
        // The painter lives only inside this block: it must have finished with the image before
        // the controls are given it.
        QPainter p(&m_apercu);
        if (m_site.BordureSite > 0)
            contour(p, -1, -1, W + 1, W + 1, m_site.BordureCouleurSite);

        if (m_site.imgmodele.isEmpty()) {
            remplir(p, 0, 0, W, W, m_site.CouleurFondSite);
            dessinerBande(p, m_site, m_site.PositionMenuPages, 0, m_site.CouleurMenuPages);
            dessinerBande(p, m_site, m_site.PositionMenuCategories, 0, m_site.CouleurMenuCategories);
        } else {
            // Measured again at each drawing, so that the ratios follow the file the record names
            // now, whichever header m_lecteur read last.
            m_lecteur.ReadImageInfo(fichier(m_site.imgmodele));
            // Both ratios are real: a picture lower than half the preview still places its marks.
            const double rx = double(m_lecteur.Width()) / W;
            const double ry = double(m_lecteur.Height()) / H;
            // A top menu's size is a height, a side menu's a width. For a picture of 600 x 824 the
            // ratios are 2 and 4, so a size of 80 takes 20 rows at the top but 40 columns at the
            // side.
            const auto taille = [&](int32_t t, int32_t position) {
                return tailleApercu(t, position == Haut ? ry : rx);
            };
            const int32_t mC = taille(m_site.TailleMenuCategories, m_site.PositionMenuCategories);
            const int32_t mP = taille(m_site.TailleMenuPages, m_site.PositionMenuPages);
            const bool bordure = m_site.BordureSite > 0;
            const int32_t kb = m_site.BordureCouleurSite;

            switch (m_site.PositionMenuPages) {
            case Haut:
                // With mC = 20 and mP = 50 the frame shows on rows 21 and 51, and the white cut
                // line lies on row 50.
                if (bordure)
                    contour(p, -1, mC + 1, W + 1, mP + 1, kb);
                remplir(p, 0, mP, W, mP, Blanc);
                break;
            case Droite:
                // As in dessinerBande, the white area covers the border block except for one
                // column: with mP = 60, column 239 keeps the border colour and white starts at
                // 240.
                if (bordure)
                    remplir(p, W - mP - 1, -1, W + 1, W + 1, kb);
                remplir(p, W - mP, 0, W, W, Blanc);
                break;
            case Gauche:
                if (bordure)
                    remplir(p, -1, -1, mP + 1, W + 1, kb);
                remplir(p, 0, 0, mP, W, Blanc);
                break;
            default:
                break;
            }
            // Drawn second, so the categories' marks lie over those of the pages where they meet.
            // The white differs too: a top categories menu is filled down to its cut and a side
            // one gets a single line, while the pages menu does the reverse.
            switch (m_site.PositionMenuCategories) {
            case Haut:
                if (bordure)
                    contour(p, -1, -1, W + 1, mC + 1, kb);
                remplir(p, 0, 0, W, mC, Blanc);
                break;
            case Droite:
                if (bordure)
                    remplir(p, W - mC - 2, -1, W + 1, W + 1, kb);
                remplir(p, W - mC, 0, W - mC, W, Blanc);
                break;
            case Gauche:
                if (bordure)
                    remplir(p, -1, W - 2, mC + 1, W + 1, kb);
                remplir(p, mC, 0, mC, W, Blanc);
                break;
            default:
                break;
            }
        }
    }
    m_controles.AfficherApercu(m_apercu);
}

void ImageModeleAssistant::AfficherPointCoupe()
{
    // Both fields start from 0, so an axis that neither menu uses shows 0 and not the value of an
    // earlier layout.
    ecrireChampCoupe(Champ::y, QStringLiteral("0"));
    ecrireChampCoupe(Champ::x, QStringLiteral("0"));
    const double largeur = Basic::Val(m_controles.Texte(Champ::largeur));
    const auto placer = [&](int32_t position, int32_t taille) {
        switch (position) {
        case Haut:
            ecrireChampCoupe(Champ::y, QString::number(taille));
            break;
        case Droite:
            // For a menu on the right, x is the column where it begins: a width of 800 and a size
            // of 200 give 600.
            ecrireChampCoupe(Champ::x, texteNombre(largeur - taille));
            break;
        case Gauche:
            ecrireChampCoupe(Champ::x, QString::number(taille));
            break;
        default:
            break;
        }
    };
    // When both menus use the same field, the categories' value stays, being written last.
    placer(m_site.PositionMenuPages, m_site.TailleMenuPages);
    placer(m_site.PositionMenuCategories, m_site.TailleMenuCategories);
    m_controles.ActiverRetouche(true);
}

void ImageModeleAssistant::lireTailleMenu(int32_t position, int32_t& taille) const
{
    std::optional<int32_t> lue;
    switch (position) {
    case Haut:
        lue = entierDe(m_controles.Texte(Champ::y));
        break;
    case Droite: {
        const std::optional<double> largeur = nombreDe(m_controles.Texte(Champ::largeur));
        const std::optional<double> x = nombreDe(m_controles.Texte(Champ::x));
        // The reverse of AfficherPointCoupe: a width of 800 and an x of 600 give a size of 200.
        // The subtraction is done on doubles and then clamped, so it cannot overflow an integer.
        if (largeur && x)
            lue = entier(*largeur - *x);
        break;
    }
    case Gauche:
        lue = entierDe(m_controles.Texte(Champ::x));
        break;
    default:
        break;
    }
    if (lue)
        taille = *lue;
}

void ImageModeleAssistant::LirePointCoupe()
{
    lireTailleMenu(m_site.PositionMenuPages, m_site.TailleMenuPages);
    lireTailleMenu(m_site.PositionMenuCategories, m_site.TailleMenuCategories);
    m_controles.ActiverRetouche(true);
}

void ImageModeleAssistant::TicPointCoupe()
{
    bool rafraichir = false;
    // While the window is busy the fields are neither corrected nor applied; only the last values
    // below are brought up to date.
    if (!m_occupe) {
        const auto verifier = [&](Champ champ, int32_t dernier) {
            const QString texte = m_controles.Texte(champ);
            const std::optional<int32_t> valeur = entierDe(texte);
            if (!valeur) {
                // An empty field is left alone, so that the user can clear it and type a new
                // number.
                if (!texte.isEmpty())
                    ecrireChampCoupe(champ, QString::number(dernier));
            } else if (*valeur > 1000) {
                // With 120 as the last value, typing 1200 brings 120 back.
                ecrireChampCoupe(champ, QString::number(dernier));
            } else if (*valeur < 0) {
                ecrireChampCoupe(champ, QStringLiteral("0"));
            } else {
                // One acceptable field is enough to refresh, as a refused entry in the other has
                // been replaced by the time both are read.
                rafraichir = true;
            }
        };
        verifier(Champ::x, m_dernierX);
        verifier(Champ::y, m_dernierY);
    }
    // Read after the checks, so a refused entry does not become the value that the next refusal
    // restores.
    if (const std::optional<int32_t> x = entierDe(m_controles.Texte(Champ::x)))
        m_dernierX = *x;
    if (const std::optional<int32_t> y = entierDe(m_controles.Texte(Champ::y)))
        m_dernierY = *y;
    if (rafraichir) {
        // The order matters: the fields go into the record first, then the record is written back
        // to the fields. The other way round would wipe out what the user has just typed.
        LirePointCoupe();
        AfficherPointCoupe();
        DessinerApercu();
    }
}

void ImageModeleAssistant::EchangerMenus()
{
    // The two position lists are changed below, and the window must not take that for a choice by
    // the user.
    const Occupation occupation(m_occupe);
    dossierTemp();

    const int32_t pc = m_site.PositionMenuCategories;
    const int32_t sc = m_site.TailleMenuCategories;
    const int32_t cc = m_site.CouleurMenuCategories;
    const int32_t pp = m_site.PositionMenuPages;

    m_site.PositionMenuCategories = pp;
    m_site.PositionMenuPages = pc;
    m_controles.DefinirPositionListePages(pc);
    m_controles.DefinirPositionListeCategories(pp);

    if (!m_site.ModeleSite.isEmpty()) {
        m_site.CouleurMenuCategories = m_site.CouleurMenuPages;
        m_site.CouleurMenuPages = cc;
    }
    m_site.TailleMenuCategories = m_site.TailleMenuPages;
    m_site.TailleMenuPages = sc;

    const auto donnees = [&](const QString& nom) { return Chemin::Joindre(m_donnees, nom); };
    // The names are copied because the record's own are replaced further down while the old files
    // are still being used.
    const QString C = m_site.ImageFondCateg;
    const QString P = m_site.ImageFondPages;
    const QString extC = Chemin::Extension(C);
    const QString extP = Chemin::Extension(P);

    if (!C.isEmpty() && P.isEmpty()) {
        garderCopie(fichier(C));
        if (QFileInfo(fichier(C)).isFile())
            FichierTexte::CopierSur(fichier(C), donnees(QStringLiteral("fond_pages.") + extC));
        m_site.ImageFondCateg.clear();
    } else if (C.isEmpty() && !P.isEmpty()) {
        garderCopie(fichier(P));
        if (QFileInfo(fichier(P)).isFile())
            FichierTexte::CopierSur(fichier(P), donnees(QStringLiteral("fond_categ.") + extP));
        m_site.ImageFondPages.clear();
    } else if (!C.isEmpty() && !P.isEmpty()) {
        garderCopie(fichier(C));
        garderCopie(fichier(P));
        // Each new file takes the extension of the picture it receives: with a.gif for the
        // categories and b.jpg for the pages, the swap writes categ_fond.jpg and pages_fond.gif.
        const QString categories = donnees(QStringLiteral("categ_fond.") + extP);
        const QString pages = donnees(QStringLiteral("pages_fond.") + extC);
        // The categories' picture is read before anything is written, as the pages' picture may
        // take its file; held in memory, no file of a passing name is left in donnees.
        std::optional<QByteArray> fondCategories;
        if (QFileInfo(fichier(C)).isFile())
            Essayer([&] { fondCategories = FichierTexte::LireOctets(fichier(C)); });
        // On a second swap of two jpg pictures, C is already categ_fond.jpg and P is
        // pages_fond.jpg. This copy writes over C, and pages_fond.jpg may be replaced only once P
        // has been copied.
        if (QFileInfo(fichier(P)).isFile())
            FichierTexte::CopierSur(fichier(P), categories);
        // If the categories' picture could not be read or written, an older file of this name must
        // not pass for it.
        if (!fondCategories || !Essayer([&] { FichierTexte::Remplacer(pages, *fondCategories); }))
            QFile::remove(pages);
        // The backgrounds traded places: with two extensions the record names the new files.
        m_site.ImageFondCateg = Chemin::NomFichier(categories);
        m_site.ImageFondPages = Chemin::NomFichier(pages);
    }
}

void ImageModeleAssistant::DecouperImageModele(QString& ext, QString& dossier, QString& image)
{
    // The slices are named from the extension: one taken from a name without a dot (a whole
    // path) must not put folders into their names.
    if (Chemin::ContientSeparateur(ext))
        ext = Chemin::Extension(ext);
    // The separator is added before the folder is used to complete a bare picture name and passed
    // on to Preparer.
    if (!dossier.isEmpty() && !Chemin::EstSeparateur(dossier.back()))
        dossier += QLatin1Char('/');
    if (!Chemin::ContientSeparateur(image))
        image = Chemin::Resoudre(dossier, image);
    // A menu switched off is cut where its list shows it; its slice is not wanted.
    m_decoupe = DecoupeImageModele::Preparer(m_site, ext, dossier, image, m_site.PositionMenuCategories != -1,
                                             m_site.PositionMenuPages != -1, m_controles.PositionListeCategories(),
                                             m_controles.PositionListePages());
    try {
        // m_decoupe is filled before the attempt, so DerniereDecoupe gives the arguments even when
        // the cut fails.
        DecoupeImageModele::Decouper(m_decoupe);
    } catch (const Erreur&) {
        // The record names the slices already; a picture that cannot be cut leaves the files as they were.
    }
}
