// The layout preview of the site appearance dialog, drawn by the site's schematic.
#include "studio/ui/site/frm_WebSite.h"

#include "studio/site/WebSite.h"

#include <QCheckBox>
#include <QLabel>

void frm_WebSite::VerifPositionPicture()
{
    if (!SiteEdite)
        return;
    Schema.VerifPositionPicture(*SiteEdite);
    m_apercu->setPixmap(QPixmap::fromImage(Schema.ApercuGeneral));
}

void frm_WebSite::DessinerApercu()
{
    if (!SiteEdite)
        return;
    // The schematic's states of "Grouper les menus": 0 clear, 1 ticked, 2 grayed.
    int groupe = 0;
    if (const auto* grouper = Controle<QCheckBox>(QStringLiteral("menugroupe")))
        groupe = grouper->checkState() == Qt::Checked ? 1 : grouper->checkState() == Qt::PartiallyChecked ? 2 : 0;
    Schema.DessinerApercu(*SiteEdite, groupe);
    m_apercu->setPixmap(QPixmap::fromImage(Schema.ApercuGeneral));
}
