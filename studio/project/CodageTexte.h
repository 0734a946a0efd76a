#pragma once

#include <QString>
#include <cstdint>

// Our reversible line coder: a line is coded as the base64 of its UTF-8 bytes mixed with a
// stream drawn from a small integer key, so that a coded file stays one plain ASCII line per
// entry. The program's own files (the page-type list) are written with CleProgramme.
class CodageTexte
{
public:
    static constexpr int16_t CleProgramme = 17;

    void DefinirCle(int16_t cle) { m_cle = cle; }
    int16_t Cle() const { return m_cle; }

    // Codes a line, or decodes one when decoder is true. A line that is not in the coded form
    // decodes to an empty text.
    QString CoderLigne(const QString& ligne, bool decoder) const;

private:
    uint8_t octetFlux(int index) const;

    int16_t m_cle = 0;
};
