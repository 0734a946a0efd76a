/*
 * Pure functions that turn a drag's travel into a new alignment, a swap or a thumbnail position,
 * with no state kept between calls. The object steps share one helper that walks three ordered
 * values, while the cell steps have their own rules because a cell can also trade places or be
 * unjustified.
 */
#include "studio/pages/AlignementsCase.h"

#include "platform/base/Basic.h"

#include <cstdlib>

namespace {
const QString Left = QStringLiteral("LEFT");
const QString Center = QStringLiteral("CENTER");
const QString Right = QStringLiteral("RIGHT");
const QString Top = QStringLiteral("TOP");
const QString Middle = QStringLiteral("MIDDLE");
const QString Bottom = QStringLiteral("BOTTOM");
const QString NoJustify = QStringLiteral("NOJUSTIFY");

// One step of an alignment along its three values: towards the first for a gap above the
// threshold, towards the last for one below minus the threshold; a value at the end stays.
QString pas(const QString& align, int32_t ecart, int32_t seuil, const QString& premier, const QString& milieu,
            const QString& dernier)
{
    // The threshold itself does not count: with 35, a travel of 35 changes nothing, 36 turns
    // CENTER into LEFT and -36 turns it into RIGHT. A value outside the three comes back as it is.
    if (std::abs(ecart) <= seuil)
        return align;
    if (ecart > 0)
        return align == milieu ? premier : align == dernier ? milieu : align;
    return align == premier ? milieu : align == milieu ? dernier : align;
}
} // namespace

QString AlignementsCase::PasObjetHorizontal(const QString& align, int32_t ecartX)
{
    return pas(align, ecartX, SeuilObjetX, Left, Center, Right);
}

QString AlignementsCase::PasObjetVertical(const QString& align, int32_t ecartY)
{
    return pas(align, ecartY, SeuilObjetY, Top, Middle, Bottom);
}

int32_t AlignementsCase::GaucheVignette(const QString& align, int32_t gaucheCase, int32_t largeurCase,
                                        int32_t largeurVignette)
{
    // Centring takes off a fixed 360 rather than using largeurVignette: a cell at 100, 2000 wide,
    // gives 740.
    if (align == Center)
        return Basic::CLng(gaucheCase + double(largeurCase) / 2 - 360);
    if (align == Right)
        return gaucheCase + largeurCase - largeurVignette;
    return gaucheCase;
}

int32_t AlignementsCase::HautVignette(const QString& alignVertical, int32_t hauteurCase, int32_t hauteurVignette)
{
    if (alignVertical == Middle)
        return Basic::CLng(double(hauteurCase) / 2 - double(hauteurVignette) / 2);
    if (alignVertical == Bottom)
        return hauteurCase - hauteurVignette;
    // TOP and any value not tested above share this fixed top.
    return 60;
}

AlignementsCase::PasCase AlignementsCase::PasCaseHorizontal(const QString& alignCase, int32_t ecartX,
                                                            int32_t largeurTotale, int32_t nbObj, int32_t position,
                                                            bool majuscule)
{
    PasCase pas;
    pas.AlignCase = alignCase;
    if (std::abs(ecartX) <= SeuilCaseX)
        return pas;
    const bool versGauche = ecartX > 0;
    const QString& bout = versGauche ? Left : Right;
    // Alignment is tried first. At a total of 80, a LEFT cell dragged right becomes CENTER, then
    // RIGHT on the next step; NOJUSTIFY also goes to CENTER first. At a total of 95 the 5 left is
    // not enough, so the swap is considered.
    if (alignCase != bout && 100 - largeurTotale > LibreMinimum && (nbObj == 1 || !majuscule)) {
        pas.action = PasCase::Alignement;
        pas.AlignCase = alignCase == Center ? bout : Center;
        return pas;
    }
    // The first cell has no neighbour on the left and the last none on the right, so the action
    // stays Rien there.
    if (versGauche ? position > 1 : position < nbObj) {
        pas.action = PasCase::Echange;
        pas.PositionVoisin = versGauche ? position - 1 : position + 1;
    }
    return pas;
}

QString AlignementsCase::PasCaseVertical(const QString& alignCase, int32_t ecartY)
{
    if (std::abs(ecartY) <= SeuilCaseY)
        return alignCase;
    if (ecartY > 0)
        return alignCase != NoJustify ? NoJustify : alignCase;
    return alignCase == NoJustify ? Center : alignCase;
}

QString AlignementsCase::TexteAlignObjet(const QString& align)
{
    const QString a = align.toUpper();
    if (a == Left)
        return QStringLiteral("Gauche");
    if (a == Center)
        return QStringLiteral("Centre");
    if (a == Right)
        return QStringLiteral("Droite");
    return QString();
}

QString AlignementsCase::TexteAlignCase(const QString& align)
{
    // Tested here because the object captions have no entry for NOJUSTIFY.
    if (align.toUpper() == NoJustify)
        return QStringLiteral("Non justifie");
    return TexteAlignObjet(align);
}
