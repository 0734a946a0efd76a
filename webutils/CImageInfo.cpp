#include "webutils/CImageInfo.h"

#include "platform/base/Erreur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace {

constexpr long ErreurAccesFichier = 75;
constexpr qint64 TailleMaximale = std::numeric_limits<int32_t>::max();
// Up to this size a picture is read rather than mapped.
constexpr qint64 LectureDirecte = 64 * 1024;

Erreur erreurAcces(const QString& chemin)
{
    return Erreur(ErreurAccesFichier, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(chemin));
}

} // namespace

void CImageInfo::Reinitialiser()
{
    m_width = 0;
    m_height = 0;
    m_depth = 0;
    m_imageType = NonReconnu;
    m_fileSize = 0;
}

void CImageInfo::ReadImageInfo(const QString& chemin)
{
    Reinitialiser();
    QFile fichier(chemin);
    // A size that does not fit FileSize is not stored, and a file given no size is not read.
    if (!QFileInfo(chemin).isFile() || !fichier.open(QIODevice::ReadOnly) || fichier.size() > TailleMaximale)
        return;
    m_fileSize = int32_t(fichier.size());
    if (m_fileSize <= 2)
        return;
    // A small file is read whole: one read costs less than mapping it and unmapping it (which
    // flushes the processor's address cache). A larger one is seen where the system keeps it
    // rather than copied: a camera's picture is read only as far as its header lies.
    if (m_fileSize <= LectureDirecte) {
        Analyser(fichier.read(m_fileSize), false);
        return;
    }
    if (const uchar* vue = fichier.map(0, m_fileSize)) {
        Analyser(QByteArrayView(vue, m_fileSize), false);
        fichier.unmap(const_cast<uchar*>(vue));
        return;
    }
    Analyser(fichier.readAll(), false);
}

void CImageInfo::ReadImageInfoStrict(QString& chemin)
{
    Reinitialiser();
    const QFileInfo info(chemin);
    if (!info.exists())
        throw info.absoluteDir().exists() ? Erreur::Standard(Erreur::FichierIntrouvable, chemin) : Erreur::Standard(Erreur::CheminIntrouvable, chemin);
    QFile fichier(chemin);
    if (!info.isFile() || !fichier.open(QIODevice::ReadOnly))
        throw erreurAcces(chemin);
    if (fichier.size() > TailleMaximale)
        throw Erreur::Standard(Erreur::Depassement);
    m_fileSize = int32_t(fichier.size());
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError || octets.size() != m_fileSize)
        throw erreurAcces(chemin);
    if (m_fileSize == 0) {
        chemin.clear();
        return;
    }
    Analyser(octets, true);
}

void CImageInfo::Analyser(QByteArrayView octets, bool strict)
{
    m_octets = octets;
    m_strict = strict;
    // 0x100 matches no byte: a signature byte outside the file never matches.
    const auto octet = [this](qint64 position) { return Octet(position).value_or(0x100); };
    const uint32_t premier = octet(0);
    const uint32_t deuxieme = octet(1);
    const uint32_t troisieme = octet(2);

    // The signatures differ in their first byte: at most one matches.
    if (premier == 0x89 && deuxieme == 0x50 && troisieme == 0x4E)
        LirePng();
    else if (premier == 0x47 && deuxieme == 0x49 && troisieme == 0x46)
        LireGif();
    else if (premier == 0x42 && deuxieme == 0x4D)
        LireBmp();
    else if (premier == 0x0A)
        LirePcx();
    else if (premier == 0x49 && deuxieme == 0x49 && troisieme == 0x2A)
        LireTiff(false);
    else if (premier == 0x4D && deuxieme == 0x4D && octet(3) == 0x2A)
        LireTiff(true);

    // Also reached by a PNG of an unknown colour type and a TIFF without a usable directory.
    if (m_imageType == NonReconnu)
        ChercherJpeg();

    m_octets = {};
}

std::optional<uint32_t> CImageInfo::Octet(qint64 position) const
{
    if (position >= 0 && position < m_octets.size())
        return uint8_t(m_octets[position]);
    // The buffer holds one zero byte after the file.
    if (position == m_octets.size() || m_strict)
        return 0;
    return std::nullopt;
}

std::optional<uint32_t> CImageInfo::Read16LE(qint64 position) const
{
    const auto bas = Octet(position);
    const auto haut = Octet(position + 1);
    if (!bas || !haut)
        return std::nullopt;
    return *bas | (*haut << 8);
}

std::optional<uint32_t> CImageInfo::Read16BE(qint64 position) const
{
    const auto haut = Octet(position);
    const auto bas = Octet(position + 1);
    if (!bas || !haut)
        return std::nullopt;
    return *bas | (*haut << 8);
}

std::optional<int32_t> CImageInfo::Read32LE(qint64 position) const
{
    const auto bas = Read16LE(position);
    const auto haut = Read16LE(position + 2);
    if (!bas || !haut)
        return std::nullopt;
    return int32_t(*bas | (*haut << 16));
}

std::optional<int32_t> CImageInfo::Read32BE(qint64 position) const
{
    const auto haut = Read16BE(position);
    const auto bas = Read16BE(position + 2);
    if (!bas || !haut)
        return std::nullopt;
    return int32_t(*bas | (*haut << 16));
}

// A depth that does not fit one byte is not stored.
void CImageInfo::FixerDepth(qint64 valeur)
{
    if (valeur >= 0 && valeur <= 255)
        m_depth = uint8_t(valeur);
}

void CImageInfo::LirePng()
{
    m_imageType = Png;
    const auto bitsParCanal = Octet(24);
    switch (Octet(25).value_or(0)) { // too short for the colour type: read as grey
    case 0: // grey
        if (bitsParCanal)
            FixerDepth(*bitsParCanal);
        break;
    case 2: // RGB
        if (bitsParCanal)
            FixerDepth(3 * qint64(*bitsParCanal));
        break;
    case 3: // palette
        m_depth = 8;
        break;
    case 4: // grey and alpha
        if (bitsParCanal)
            FixerDepth(2 * qint64(*bitsParCanal));
        break;
    case 6: // RGB and alpha
        if (bitsParCanal)
            FixerDepth(4 * qint64(*bitsParCanal));
        break;
    default:
        m_imageType = NonReconnu;
        return;
    }
    // The low halves of the 32-bit sizes of the header chunk.
    if (const auto largeur = Read16BE(18))
        m_width = int32_t(*largeur);
    if (const auto hauteur = Read16BE(22))
        m_height = int32_t(*hauteur);
}

void CImageInfo::LireGif()
{
    m_imageType = Gif;
    // The logical screen size.
    if (const auto largeur = Read16LE(6))
        m_width = int32_t(*largeur);
    if (const auto hauteur = Read16LE(8))
        m_height = int32_t(*hauteur);
    // The colour-table size field of the packed byte.
    if (const auto drapeaux = Octet(10))
        m_depth = uint8_t((*drapeaux & 7) + 1);
}

void CImageInfo::LireBmp()
{
    m_imageType = Bmp;
    // Signed: a top-down picture stores a negative height.
    if (const auto largeur = Read16LE(18))
        m_width = int16_t(*largeur);
    if (const auto hauteur = Read16LE(22))
        m_height = int16_t(*hauteur);
    if (const auto bits = Octet(28))
        m_depth = uint8_t(*bits);
}

void CImageInfo::LirePcx()
{
    m_imageType = Pcx;
    const auto xMin = Read16LE(4);
    const auto yMin = Read16LE(6);
    const auto xMax = Read16LE(8);
    const auto yMax = Read16LE(10);
    if (xMin && xMax)
        m_width = int32_t(*xMax) - int32_t(*xMin) + 1;
    if (yMin && yMax)
        m_height = int32_t(*yMax) - int32_t(*yMin) + 1;
    const auto bitsParPlan = Octet(3);
    const auto plans = Octet(65);
    if (bitsParPlan && plans)
        m_depth = uint8_t((*plans * *bitsParPlan) & 0xFF);
}

std::optional<uint32_t> CImageInfo::Read16(qint64 position, bool grosBoutiste) const
{
    return grosBoutiste ? Read16BE(position) : Read16LE(position);
}

std::optional<int32_t> CImageInfo::Read32(qint64 position, bool grosBoutiste) const
{
    return grosBoutiste ? Read32BE(position) : Read32LE(position);
}

// One value of a directory entry: BYTE, SHORT or LONG; any other field type gives 0.
std::optional<qint64> CImageInfo::ValeurTiff(qint64 position, uint32_t typeChamp, bool grosBoutiste) const
{
    switch (typeChamp) {
    case 1: // BYTE
        return Octet(position);
    case 3: // SHORT
        return Read16(position, grosBoutiste);
    case 4: // LONG
        return Read32(position, grosBoutiste);
    default:
        return 0;
    }
}

// The bits of all samples of a pixel. An RGB picture gives one count per sample (8, 8, 8);
// when they do not fit the entry's four value bytes, those bytes hold where they are.
std::optional<qint64> CImageInfo::BitsParPixelTiff(qint64 entree, uint32_t typeChamp, bool grosBoutiste) const
{
    const auto nombre = Read32(entree + 4, grosBoutiste);
    if (!nombre)
        return std::nullopt;
    if (*nombre <= 1)
        return ValeurTiff(entree + 8, typeChamp, grosBoutiste);
    // More samples than that cannot make a depth of one byte.
    if (*nombre > 255)
        return *nombre;
    const int taille = typeChamp == 1 ? 1 : typeChamp == 3 ? 2 : typeChamp == 4 ? 4 : 0;
    if (taille == 0)
        return 0;
    qint64 position = entree + 8;
    if (*nombre * taille > 4) {
        const auto decalage = Read32(entree + 8, grosBoutiste);
        if (!decalage)
            return std::nullopt;
        position = uint32_t(*decalage);
    }
    qint64 somme = 0;
    for (qint64 i = 0; i < *nombre; ++i) {
        const auto bits = ValeurTiff(position + i * taille, typeChamp, grosBoutiste);
        if (!bits)
            return std::nullopt;
        somme += *bits;
    }
    return somme;
}

void CImageInfo::LireTiff(bool grosBoutiste)
{
    const auto repertoire = Read32(4, grosBoutiste);
    const auto entrees = repertoire ? Read16(*repertoire, grosBoutiste) : std::nullopt;
    for (qint64 i = 0; i < qint64(entrees.value_or(0)); ++i) {
        const qint64 entree = qint64(*repertoire) + 2 + 12 * i;
        const auto etiquette = Read16(entree, grosBoutiste);
        const auto typeChamp = Read16(entree + 2, grosBoutiste);
        if (!etiquette || !typeChamp)
            continue;
        // A later entry with the same tag replaces what an earlier one set; an entry whose
        // value lies outside the file changes nothing.
        if (*etiquette == 256 || *etiquette == 257) {
            const auto valeur = ValeurTiff(entree + 8, *typeChamp, grosBoutiste);
            if (valeur)
                (*etiquette == 256 ? m_width : m_height) = int32_t(*valeur);
        } else if (*etiquette == 258) {
            if (const auto bits = BitsParPixelTiff(entree, *typeChamp, grosBoutiste))
                FixerDepth(*bits);
        }
    }

    if (m_depth != 0 && m_width > 0 && m_height > 0) {
        m_imageType = Tiff;
    } else {
        m_imageType = NonReconnu;
        m_width = 0;
        m_height = 0;
        m_depth = 0;
    }
}

// The start-of-image mark may stand anywhere in the file; from it, segments are walked over by
// their length up to the first frame header of a Huffman-coded picture (C0 to C3). Every pass
// moves forward or stops ten bytes before the end, so the walk always ends.
void CImageInfo::ChercherJpeg()
{
    const qint64 limite = qint64(m_fileSize) - 10;
    const auto octet = [this](qint64 position) { return Octet(position).value_or(0); };

    qint64 p = 0;
    while (p < limite && !(octet(p) == 0xFF && octet(p + 1) == 0xD8 && octet(p + 2) == 0xFF))
        ++p;
    p += 2;
    if (p >= limite)
        return;

    for (;;) {
        while (octet(p) != 0xFF || octet(p + 1) == 0xFF) { // fill bytes
            ++p;
            if (p >= limite)
                return;
        }
        ++p;
        const uint32_t marqueur = octet(p);
        if (marqueur >= 0xC0 && marqueur <= 0xC3)
            break;
        // The length counts its own two bytes: p lands on the segment's last byte.
        p += Read16BE(p + 1).value_or(0);
        if (p >= limite)
            return;
    }

    m_imageType = Jpeg;
    if (const auto hauteur = Read16BE(p + 4))
        m_height = int32_t(*hauteur);
    if (const auto largeur = Read16BE(p + 6))
        m_width = int32_t(*largeur);
    if (const auto composantes = Octet(p + 8))
        FixerDepth(8 * qint64(*composantes));
}
