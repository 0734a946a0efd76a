/*
 * Hands the object manager the sitemap its editor widget currently holds, as an ObjetPage pointer,
 * null until one is set.
 */
#include "cells/plansite/ui/ControlePlanSiteEditeur.h"

#include "cells/plansite/ui/WebPlanSiteCtr.h"
#include "cells/plansite/webplansite.h"

ControlePlanSiteEditeur::ControlePlanSiteEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

ControlePlanSiteEditeur::~ControlePlanSiteEditeur() = default;

ObjetPage* ControlePlanSiteEditeur::Objet() const
{
    return m_controle->Plan();
}
