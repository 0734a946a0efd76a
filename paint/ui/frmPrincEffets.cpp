// The editor's effect commands: the value asked first, where the command has one, then the
// change as one history step. A cancel mark, or a value on which the effect changes nothing,
// leaves the picture and its history alone.
#include "paint/ui/frmPrinc.h"

#include "paint/EffetsImage.h"
#include "paint/ui/frmAddNoise.h"
#include "paint/ui/frmAntiYeuxRouges.h"
#include "paint/ui/frmCadre.h"
#include "paint/ui/frmColoriser.h"
#include "paint/ui/frmMosaique.h"
#include "paint/ui/frmResize.h"
#include "paint/ui/frmRotation.h"
#include "paint/ui/frmTolerance.h"
#include "platform/image/OperationsImage.h"
#include "platform/ui/Sablier.h"

#include <QLabel>

// Built on the first call with this window as Qt parent, then reused, so whatever the dialog keeps
// in its members lasts between commands.
frmCadre& frmPrinc::dialogueCadre()
{
    if (!m_cadre)
        m_cadre = new frmCadre(this);
    return *m_cadre;
}

// Built once like the frame dialog; later calls return the same object, never a new one.
frmColoriser& frmPrinc::dialogueTeinte()
{
    if (!m_teinte)
        m_teinte = new frmColoriser(this);
    return *m_teinte;
}

// --- without a value ---

void frmPrinc::niveau_gris_Click()
{
    // The function is passed, not called here. It takes the picture by reference like the lambdas
    // further down, which also bind a value asked beforehand.
    AppliquerEffet(EffetsImage::NiveauGris);
}

void frmPrinc::negatif_Click()
{
    AppliquerEffet(EffetsImage::Negatif);
}

void frmPrinc::ombre_Click()
{
    AppliquerEffet(EffetsImage::Assombrir);
}

void frmPrinc::ombre_more_Click()
{
    AppliquerEffet(EffetsImage::AssombrirDavantage);
}

void frmPrinc::Brightness_Click()
{
    AppliquerEffet(EffetsImage::Eclaircir);
}

void frmPrinc::Brightness_more_Click()
{
    AppliquerEffet(EffetsImage::EclaircirDavantage);
}

void frmPrinc::contrast_Click()
{
    AppliquerEffet(EffetsImage::Contraster);
}

void frmPrinc::contrast_more_Click()
{
    AppliquerEffet(EffetsImage::ContrasterDavantage);
}

void frmPrinc::lisser_Click()
{
    AppliquerEffet(EffetsImage::Lisser);
}

void frmPrinc::lisser_more_Click()
{
    AppliquerEffet(EffetsImage::LisserDavantage);
}

void frmPrinc::flou_Click()
{
    AppliquerEffet(EffetsImage::Flou);
}

void frmPrinc::flou_more_Click()
{
    AppliquerEffet(EffetsImage::FlouDavantage);
}

void frmPrinc::contour_Click()
{
    AppliquerEffet(EffetsImage::Contours);
}

void frmPrinc::cmdemboss_Click()
{
    AppliquerEffet(EffetsImage::Emboss);
}

void frmPrinc::Renverser_Click()
{
    AppliquerEffet(EffetsImage::Renverser);
}

void frmPrinc::Retourner_Click()
{
    AppliquerEffet(EffetsImage::Retourner);
}

void frmPrinc::inverser_Click()
{
    AppliquerEffet(EffetsImage::Inverser);
}

// --- with a value ---

void frmPrinc::coloriser_Click()
{
    float teinte = 0;
    float saturation = 0;
    float luminosite = 0;
    // The three floats are filled through references, while the returned number serves twice: zero
    // or less stops the command, and a positive one is handed on to Coloriser.
    const int32_t resultat = dialogueTeinte().Ouvrir(teinte, saturation, luminosite);
    if (resultat <= 0)
        return;
    // The locals are captured by reference, so the lambda must have run before this method
    // returns; storing it for later would leave dangling references.
    AppliquerEffet([&](QImage& image) { return EffetsImage::Coloriser(image, resultat, teinte, saturation, luminosite); });
}

void frmPrinc::anti_yeux_rouges_Click()
{
    frmAntiYeuxRouges dialogue(this);
    const int32_t coefficient = dialogue.Ouvrir();
    // Only a negative number stops here: 0 is a coefficient like another, unlike the frame, noise
    // and mosaic commands, which stop below 1.
    if (coefficient < 0)
        return;
    AppliquerEffet([&](QImage& image) { return EffetsImage::AntiYeuxRouges(image, coefficient); });
}

void frmPrinc::cadre_Click()
{
    // The limit is worked out from the current picture at each opening, because the dialog is kept
    // from one call to the next while the picture may change.
    const int32_t largeur = dialogueCadre().Ouvrir(int16_t(EffetsImage::LimiteCadre(m_modele.ImageReelle)));
    if (largeur < 1)
        return;
    AppliquerEffet([&](QImage& image) { return EffetsImage::Cadre(image, largeur); });
}

void frmPrinc::Bruit_Click()
{
    frmAddNoise dialogue(this);
    const int32_t pourcentage = dialogue.Ouvrir();
    if (pourcentage < 1)
        return;
    AppliquerEffet([&](QImage& image) { return EffetsImage::Bruit(image, pourcentage); });
}

void frmPrinc::Mosaique_Click()
{
    frmMosaique dialogue(this);
    const int32_t taille = dialogue.Ouvrir();
    if (taille < 1)
        return;
    AppliquerEffet([&](QImage& image) { return EffetsImage::Mosaique(image, taille); });
}

void frmPrinc::rotation_Click()
{
    int32_t angle = 0;
    {
        frmRotation dialogue(this);
        // The inner block destroys the dialog before the rotation starts; only the angle outlives
        // it.
        angle = dialogue.Ouvrir();
    }
    // 0 stands both for Annuler and for a rotation that would turn nothing, so one test covers the
    // two.
    if (angle == 0)
        return;
    const int32_t fond = CouleurRemplissage();
    AppliquerEffet([&](QImage& image) { return EffetsImage::Rotation(image, angle, fond); });
}

void frmPrinc::redimensionner_Click()
{
    frmResize dialogue(this);
    // Must come before exec: it gives the dialog the size its percentages and proportions start
    // from, and sets Cancelled, which only Valider clears.
    dialogue.SetSize(m_modele.LargeurReelle(), m_modele.HauteurReelle());
    dialogue.exec();
    if (dialogue.Cancelled)
        return;
    const int32_t largeur = dialogue.ImageWidth;
    const int32_t hauteur = dialogue.ImageHeight;
    AppliquerEffet([&](QImage& image) { return EffetsImage::Redimensionner(image, largeur, hauteur); });
}

// --- the fill tool ---

void frmPrinc::cmdtolerance_Click()
{
    frmTolerance dialogue(this);
    const int32_t tolerance = dialogue.Ouvrir();
    // The test is against -1 and not 0, since 0 is a tolerance the user can choose.
    if (tolerance != -1)
        m_tolerance->setText(QString::number(tolerance));
}

void frmPrinc::Remplir(QPointF point)
{
    const QPoint pixel = m_modele.PointImage(point.x(), point.y());
    // The colour under the click is read before the fill changes the picture. A null picture has
    // no pixel to read, hence the 0, and the lambda then reports no change.
    const QRgb reference = m_modele.ImageReelle.isNull() ? 0 : m_modele.ImageReelle.pixel(pixel);
    const int32_t couleur = CouleurRemplissage();
    const int32_t tolerance = Tolerance();
    AppliquerEffet([&](QImage& image) {
        if (image.isNull())
            return false;
        // QImage shares its pixels until one copy is written, so this keeps the old picture for
        // the comparison below.
        const QImage avant = image;
        // The fill colour is split from the low byte up, in the same order as the reference:
        // 0xFF8040 gives 64, 128, 255.
        OrvaneImageLib::OvxRemplirZoneFinal(image, pixel.x(), pixel.y(), qRed(reference), qGreen(reference),
                                            qBlue(reference), couleur & 0xFF, (couleur >> 8) & 0xFF,
                                            (couleur >> 16) & 0xFF, tolerance, qAlpha(reference));
        // Filling an area with the colour it already has returns false, the same answer as for a
        // null picture.
        return image != avant;
    });
}
