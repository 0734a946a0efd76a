#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

// Tells a picture file's pixel size, colour depth, kind and byte size from its header, without
// decoding the picture. GIF, JPEG, PNG, BMP, PCX and TIFF are recognised by their first bytes.
// Depth is in bits per pixel (for a TIFF, the bits of all its samples together).
// One reader serves any number of files in turn: every reading starts from zeros.
class CImageInfo
{
public:
    enum Type : int32_t {
        NonReconnu = 0,
        Gif = 1,
        Jpeg = 2,
        Png = 3,
        Bmp = 4,
        Pcx = 5,
        Tiff = 6,
    };

    // Never fails: a missing or unreadable file gives zeros, a header cut short leaves each
    // result that its bytes did not reach as it was. Files of 2 bytes or less give only FileSize.
    void ReadImageInfo(const QString& chemin);

    // The studio's reading: a missing or unreadable file raises Erreur (53, 76, or 75; 6 past
    // 2 GiB), an empty file sets `chemin` to an empty text, and a short file reads as if padded
    // with zero bytes, so that every result is filled.
    void ReadImageInfoStrict(QString& chemin);

    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    uint8_t Depth() const { return m_depth; }
    int32_t ImageType() const { return m_imageType; }
    int32_t FileSize() const { return m_fileSize; }

private:
    void Reinitialiser();
    void Analyser(QByteArrayView octets, bool strict);

    // The readers of the header: an offset outside the file gives nothing (the step is skipped),
    // except the byte just past the end, which reads 0; the strict reading reads 0 everywhere
    // outside the file.
    std::optional<uint32_t> Octet(qint64 position) const;
    std::optional<uint32_t> Read16LE(qint64 position) const;
    std::optional<uint32_t> Read16BE(qint64 position) const;
    std::optional<int32_t> Read32LE(qint64 position) const;
    std::optional<int32_t> Read32BE(qint64 position) const;
    std::optional<uint32_t> Read16(qint64 position, bool grosBoutiste) const;
    std::optional<int32_t> Read32(qint64 position, bool grosBoutiste) const;
    std::optional<qint64> ValeurTiff(qint64 position, uint32_t typeChamp, bool grosBoutiste) const;
    std::optional<qint64> BitsParPixelTiff(qint64 entree, uint32_t typeChamp, bool grosBoutiste) const;

    void LirePng();
    void LireGif();
    void LireBmp();
    void LirePcx();
    void LireTiff(bool grosBoutiste);
    void ChercherJpeg();
    void FixerDepth(qint64 valeur);

    int32_t m_width = 0;
    int32_t m_height = 0;
    uint8_t m_depth = 0;
    int32_t m_imageType = NonReconnu;
    int32_t m_fileSize = 0;

    // Only during one reading.
    QByteArrayView m_octets;
    bool m_strict = false;
};
