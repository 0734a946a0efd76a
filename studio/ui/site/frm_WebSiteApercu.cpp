// The layout preview of the site appearance dialog and the template thumbnails it starts from.
#include "studio/ui/site/frm_WebSite.h"

#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "studio/site/WebSite.h"
#include "style/ui/PaletteCouleur.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace {
bool menuADroite(const WebSite& site) { return site.PositionMenuCategories == 1 || site.PositionMenuPages == 1; }
} // namespace

void frm_WebSite::ComposerMiniatureModele()
{
    if (!SiteEdite)
        return;
    const QString dossier = Chemin::Resoudre(ProgramFolder::Path(), QStringLiteral("modsite/") + SiteEdite->ModeleSite);
    QImage miniature(Chemin::Resoudre(dossier, QStringLiteral("miniature.png")));
    Buffer = QImage(ApercuGeneral.size(), QImage::Format_RGB32);
    Buffer.fill(PaletteCouleur::VersQColor(SiteEdite->CouleurFondSite));
    if (!miniature.isNull()) {
        QPainter p(&Buffer);
        p.drawImage(Buffer.rect(), miniature);
    }
    Buffer2 = Buffer.mirrored(true, false);
    EtatMiniature = -1;
}

void frm_WebSite::VerifPositionPicture()
{
    if (!SiteEdite || Buffer.isNull())
        return;
    // 1: the mirrored thumbnail is shown, 2: the plain one.
    const int32_t voulu = menuADroite(*SiteEdite) ? 1 : 2;
    if (EtatMiniature != voulu) {
        ApercuGeneral = (voulu == 1 ? Buffer2 : Buffer).copy();
        EtatMiniature = voulu;
    }
    m_apercu->setPixmap(QPixmap::fromImage(ApercuGeneral));
}

// A plain sketch of the frame: the template or model picture underneath, the border and both
// menus at their places in their colours.
void frm_WebSite::DessinerApercu()
{
    if (!SiteEdite)
        return;
    const WebSite& s = *SiteEdite;
    if (!Buffer.isNull()) {
        ApercuGeneral = (menuADroite(s) ? Buffer2 : Buffer).copy();
    } else {
        ApercuGeneral = QImage(300, 206, QImage::Format_RGB32);
        ApercuGeneral.fill(PaletteCouleur::VersQColor(s.CouleurFondSite));
    }
    QPainter p(&ApercuGeneral);
    const QRect cadre = ApercuGeneral.rect().adjusted(0, 0, -1, -1);
    const int echelle = 4; // a pixel of the sketch for four of the site
    const auto dessinerMenu = [&](int32_t position, int32_t taille, int32_t couleur) {
        const int t = std::max(2, taille / echelle);
        QRect r;
        switch (position) {
        case 0:
            r = QRect(cadre.left(), cadre.top(), cadre.width(), t);
            break;
        case 1:
            r = QRect(cadre.right() - t, cadre.top(), t, cadre.height());
            break;
        case 2:
            r = QRect(cadre.left(), cadre.top(), t, cadre.height());
            break;
        default:
            return;
        }
        if (Buffer.isNull())
            p.fillRect(r, PaletteCouleur::VersQColor(couleur));
        p.setPen(Qt::darkGray);
        p.drawRect(r);
    };
    dessinerMenu(s.PositionMenuCategories, s.TailleMenuCategories, s.CouleurMenuCategories);
    dessinerMenu(s.PositionMenuPages, s.TailleMenuPages, s.CouleurMenuPages);
    if (s.BordureSite > 0) {
        p.setPen(QPen(PaletteCouleur::VersQColor(s.BordureCouleurSite), std::max(1, s.BordureSite / 2)));
        p.drawRect(cadre);
    }
    p.end();
    m_apercu->setPixmap(QPixmap::fromImage(ApercuGeneral));
}
