#pragma once

#include "cells/ui/AdaptateurEditeur.h"

class WebPlanSiteCtr;
class webplansite;

// The sitemap editor as the object manager's editor control of the kind "PlanSite".
class ControlePlanSiteEditeur final : public AdaptateurEditeur<WebPlanSiteCtr, webplansite>
{
public:
    explicit ControlePlanSiteEditeur(QWidget* parent);
    ~ControlePlanSiteEditeur() override;

    ObjetPage* Objet() const override;
};
