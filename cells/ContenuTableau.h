#pragma once

#include <QString>

// The content text of a table object (its .tab file), which the table class offers beside the
// page-object interface: the object manager cuts the markers of a deleted object out of it.
class ContenuTableau
{
public:
    virtual ~ContenuTableau() = default;
    virtual QString TabHtml() const = 0;
    virtual void SetTabHtml(const QString& texte) = 0;
};
