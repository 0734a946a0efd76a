/*
 * Paints button models from files over a menu colour, alone or as a chooser grid, and offers a
 * plain picture copy and a hue palette. Both painting entry points go through peindreFichier,
 * which hands what LireModele decoded to PeindreModele for the pixel work. LireModele reads small
 * models whole on each call, while reduced reads of larger ones go into a process-wide cache
 * guarded by one mutex. Painting comes after that cache, so a change of colour reuses the decoded
 * pixels. Reading errors of a model reach the caller, except in the grid, which skips the cell.
 */
#include "platform/image/OperationsBoutons.h"

#include "platform/base/Erreur.h"
#include "platform/image/OrvaneImageLib.h"

#include <QCache>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPainter>
#include <algorithm>

namespace OrvaneImageLib {

namespace {

// The preview area is 100 - 8 = 92 wide and 55 - 8 - 1 = 46 high.
constexpr int MargeCase = 4;
constexpr int LargeurApercu = LargeurCase - 2 * MargeCase;
constexpr int HauteurApercu = HauteurCase - 2 * MargeCase - 1;

int composante(int32_t valeur)
{
    // qRgb keeps only the low eight bits of a component, so without the clamp 300 would turn into
    // 44 instead of 255.
    return std::clamp<int32_t>(valeur, 0, 255);
}

QRgb rgb(CouleurRvb c)
{
    return qRgb(composante(c.rouge), composante(c.vert), composante(c.bleu));
}

// A grey level laid over the cell colour: 128 is the colour itself.
int teinter(int cellule, int gris)
{
    // With a cell component of 200, grey 64 gives 200 × 64 / 128 = 100.
    if (gris <= 128)
        return cellule * gris / 128;
    // The divisor is 127 so that grey 255 lands exactly on 255; with a component of 200, grey 192
    // gives 200 + 55 × 64 / 127 = 227.
    return cellule + (255 - cellule) * (gris - 128) / 127;
}

int melanger(int dessus, int dessous, int part)
{
    // Adding 127 rounds to nearest instead of down. A share of 255 gives `dessus` exactly and 0
    // gives `dessous` exactly, so solid and empty areas keep their colours.
    return (dessus * part + dessous * (255 - part) + 127) / 255;
}

// The model file read as the library reads every picture; its mask when it exists and reads.
QImage lireModele(const QString& chemin)
{
    QImage image;
    OvxLoadFileToPicture(image, chemin, TypePng, 32);
    return image;
}

QImage lireMasque(const QString& chemin)
{
    // A missing mask is an ordinary case, settled here without going through an exception.
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return {};
    try {
        return lireModele(chemin);
    } catch (const Erreur&) {
        // An unreadable mask counts as none: the model's own transparency shapes the button.
        return {};
    }
}

// The file read at `taille`, in the form the library's loader gives.
QImage lireReduit(const QString& chemin, const QSize& taille)
{
    const QImage image = LireFichierImageReduite(chemin, TypePng, taille);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// What identifies a file's content for the cache: its path, size and date.
QString empreinte(const QString& chemin)
{
    const QFileInfo fichier(chemin);
    // A missing file is keyed by its path alone, so the key changes once the file appears, and a
    // mask added later is picked up.
    if (!fichier.isFile())
        return chemin;
    return chemin + QLatin1Char('|') + QString::number(fichier.size()) + QLatin1Char('|')
           + QString::number(fichier.lastModified().toMSecsSinceEpoch());
}

// The reduced reads of large models; costs in kilobytes.
QCache<QString, ModeleLu>& modelesReduits()
{
    // 64 × 1024 kilobytes, so 64 MiB of pixels; beyond that QCache drops the least recently used
    // entries, which is also how entries of changed files leave.
    static QCache<QString, ModeleLu> cache(64 * 1024);
    return cache;
}

QMutex& verrouModelesReduits()
{
    // Lookups need this lock as well as insertions, because QCache::object updates the order of
    // use.
    static QMutex verrou;
    return verrou;
}

QImage peindreFichier(const QString& modele, const QString& masque, bool peint, CouleurRvb bouton, CouleurRvb menu,
                      const QSize& utile = {})
{
    const ModeleLu lu = LireModele(modele, masque, utile);
    return PeindreModele(lu.modele, lu.masque, peint, bouton, menu);
}

} // namespace

QImage PeindreModele(const QImage& modele, const QImage& masque, bool peint, CouleurRvb bouton, CouleurRvb menu)
{
    if (modele.isNull())
        return {};
    // Colours must not be premultiplied here: melanger applies the alpha itself, and a
    // premultiplied edge would be darkened twice.
    const QImage source = modele.convertToFormat(QImage::Format_ARGB32);
    // A mask of another size than its model is fitted to it.
    QImage forme;
    if (!masque.isNull())
        forme = masque.convertToFormat(QImage::Format_RGB32)
                    .scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRgb cellule = rgb(bouton);
    const QRgb fond = rgb(menu);
    QImage resultat(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        const QRgb* ligneMasque = forme.isNull() ? nullptr : reinterpret_cast<const QRgb*>(forme.constScanLine(y));
        QRgb* sortie = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = ligne[x];
            // A mask replaces the model's alpha entirely; the two are never combined.
            const int part = ligneMasque ? qGray(ligneMasque[x]) : qAlpha(p);
            int r = qRed(p), v = qGreen(p), b = qBlue(p);
            if (peint) {
                const int gris = qGray(p);
                r = teinter(qRed(cellule), gris);
                v = teinter(qGreen(cellule), gris);
                b = teinter(qBlue(cellule), gris);
            }
            sortie[x] = qRgb(melanger(r, qRed(fond), part), melanger(v, qGreen(fond), part),
                             melanger(b, qBlue(fond), part));
        }
    }
    return resultat;
}

ModeleLu LireModele(const QString& modele, const QString& masque, const QSize& utile)
{
    // Both the default QSize and the size of a null picture are empty, so either one leads to a
    // full-size read.
    if (utile.isEmpty())
        return {lireModele(modele), lireMasque(masque)};
    const QSize naturelle = TailleFichierImage(modele);
    const QSize travail = TailleDeTravail(naturelle, utile);
    if (travail == naturelle)
        return {lireModele(modele), lireMasque(masque)};

    const QString cle = empreinte(modele) + QLatin1Char('|') + empreinte(masque) + QLatin1Char('|')
                        + QString::number(travail.width()) + QLatin1Char('x') + QString::number(travail.height());
    {
        const QMutexLocker garde(&verrouModelesReduits());
        // The entry is copied while the lock is held, since a later insertion may delete the
        // cached object. The copy is cheap: QImage shares its pixels.
        if (const ModeleLu* deja = modelesReduits().object(cle))
            return *deja;
    }
    // Decoding runs outside the lock so that other readers don't wait for it. Two threads may then
    // decode the same model; the second insertion simply replaces the first.
    ModeleLu lu{lireReduit(modele, travail), {}};
    if (!masque.isEmpty() && QFileInfo(masque).isFile()) {
        try {
            lu.masque = lireReduit(masque, travail);
        } catch (const Erreur&) {
            // As at full size: an unreadable mask counts as none.
        }
    }
    // Two 200 × 100 pictures at 4 bytes a pixel cost 160000 / 1024 + 1 = 157; the added 1 keeps
    // tiny pictures from counting as free.
    const qsizetype cout = (lu.modele.sizeInBytes() + lu.masque.sizeInBytes()) / 1024 + 1;
    const QMutexLocker garde(&verrouModelesReduits());
    // The cache owns the new object and deletes it at once if its cost exceeds the whole limit, so
    // the local `lu` is what gets returned.
    modelesReduits().insert(cle, new ModeleLu(lu), cout);
    return lu;
}

QString CheminMasque(const QString& fichierModele)
{
    // Only the last extension is split off: "a/b.c.png" gives "a/mask/b.c_mask.png". The file's
    // existence is not checked here.
    const QFileInfo fichier(fichierModele);
    return fichier.path() + QStringLiteral("/mask/") + fichier.completeBaseName() + QStringLiteral("_mask.")
           + fichier.suffix();
}

void OvxCopyTo(QImage& destination, const QImage& source, int32_t x, int32_t y)
{
    if (destination.isNull() || source.isNull())
        return;
    // QPainter cannot draw on an Indexed8 picture, so low-depth destinations change format before
    // the painter opens.
    if (destination.depth() < 16)
        destination = destination.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&destination);
    peintre.drawImage(x, y, source);
}

void OvxCreateSmallPalette(QImage& picture, int32_t premiereTeinte, float luminositeCentre, int32_t cadre)
{
    if (picture.isNull())
        return;
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    const int largeur = picture.width();
    const int hauteur = picture.height();
    const double centre = std::clamp<double>(luminositeCentre, 0.0, 1.0);
    // With 5 rows and a centre of 0.5, `milieu` is 2 and the lightness runs 1, 0.75, 0.5, 0.25, 0.
    // With an even height no row falls exactly on the centre.
    const double milieu = (hauteur - 1) / 2.0;
    for (int y = 0; y < hauteur; ++y) {
        // White at the top, the centre lightness on the middle row, black at the bottom.
        double luminosite = centre;
        // A single row has `milieu` at 0 and would divide by it; it keeps the centre lightness.
        if (hauteur > 1)
            luminosite = y <= milieu ? 1.0 - (1.0 - centre) * (y / milieu) : centre * (hauteur - 1 - y) / milieu;
        QRgb* ligne = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < largeur; ++x) {
            // The second modulo brings negative starts into 0-359: -30 at the left edge gives 330.
            const int teinte = ((premiereTeinte + 360 * x / largeur) % 360 + 360) % 360;
            ligne[x] = QColor::fromHslF(teinte / 360.0, 1.0, luminosite).rgb();
        }
    }
    if (cadre != -1) {
        QPainter peintre(&picture);
        peintre.setPen(QColor(cadre & 0xFF, (cadre >> 8) & 0xFF, (cadre >> 16) & 0xFF));
        // drawRect's outline reaches one pixel past the given width and height, hence the - 1.
        peintre.drawRect(0, 0, largeur - 1, hauteur - 1);
    }
}

QStringList ModelesDuDossier(const QString& dossier)
{
    QStringList modeles;
    const QDir repertoire(dossier);
    // An empty path has to be refused explicitly, because QDir would take it as the current
    // directory.
    if (dossier.isEmpty() || !repertoire.exists())
        return modeles;
    for (const QString& nom : repertoire.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted))
        if (nom.endsWith(QLatin1String("png"), Qt::CaseSensitive))
            modeles << dossier + QLatin1Char('/') + nom;
    std::sort(modeles.begin(), modeles.end());
    return modeles;
}

void OvxCreateListBouton(QImage& picture, const QString& dossier, int32_t /*typeModele*/, int32_t /*typeMasque*/,
                         int32_t /*typeImage*/, int32_t rouge, int32_t vert, int32_t bleu, int32_t rougeFond,
                         int32_t vertFond, int32_t bleuFond, int32_t peint)
{
    const QStringList modeles = ModelesDuDossier(dossier);
    // Rounds up: 7 models give (7 + 2) / 3 = 3 rows. An empty folder gives 0 rows, and a 305 × 5
    // strip of menu colour.
    const int lignes = int((modeles.size() + ColonnesGrille - 1) / ColonnesGrille);
    const CouleurRvb menu{rougeFond, vertFond, bleuFond};
    picture = QImage(ColonnesGrille * LargeurCase + 5, lignes * HauteurCase + 5, QImage::Format_RGB32);
    picture.fill(rgb(menu));
    QPainter peintre(&picture);
    for (int k = 0; k < modeles.size(); ++k) {
        const QString masque = CheminMasque(modeles[k]);
        QImage apercu;
        QSize taille;
        try {
            // A large model is read at the size of its cell, not decoded whole.
            taille = TailleFichierImage(modeles[k]).scaled(LargeurApercu, HauteurApercu, Qt::KeepAspectRatio);
            // A very flat model, such as 1000 × 4, scales to 92 × 0; at least one pixel each way
            // keeps it visible and its size from counting as empty in LireModele.
            taille = taille.expandedTo(QSize(1, 1));
            apercu = peindreFichier(modeles[k], masque, peint != 0, {rouge, vert, bleu}, menu, taille);
        } catch (const Erreur&) {
            // A file that is no picture leaves its cell empty; the others are still shown.
            continue;
        }
        // The read may come back larger than `taille`, so the exact fit is made here.
        const QImage reduit = apercu.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Model 4 with a 46 × 46 preview goes to column 1, row 1: x = 100 + 4 + 23 = 127 and y =
        // 55 + 4 + 0 = 59. A skipped model still uses up its index, so later ones keep their
        // cells.
        const int x = (k % ColonnesGrille) * LargeurCase + MargeCase + (LargeurApercu - reduit.width()) / 2;
        const int y = (k / ColonnesGrille) * HauteurCase + MargeCase + (HauteurApercu - reduit.height()) / 2;
        peintre.drawImage(x, y, reduit);
    }
}

void OvxFilePeintMaskCopyTo(QImage& picture, const QString& modele, const QString& masque, int32_t /*typeModele*/,
                            int32_t /*typeMasque*/, int32_t rouge, int32_t vert, int32_t bleu, int32_t rougeFond,
                            int32_t vertFond, int32_t bleuFond, int32_t peint)
{
    const QImage peinte = peindreFichier(modele, masque, peint != 0, {rouge, vert, bleu},
                                         {rougeFond, vertFond, bleuFond}, picture.size());
    // An equal size skips the smoothing pass.
    if (picture.isNull() || picture.size() == peinte.size())
        picture = peinte;
    else
        picture = peinte.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace OrvaneImageLib
