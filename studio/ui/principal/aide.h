#pragma once

#include <QString>
#include <QVariant>

// The help agent: every operation does nothing. Nothing in the studio creates it.
class aide
{
public:
    void Deplace(const QVariant&, const QVariant&) {}
    bool AfficheDoc(const QVariant& /*ObjetDoc*/, const QVariant& /*IndexDoc*/) { return false; }
    bool Decharge() { return false; }
    void Charge() {}
    void Parle(const QString& /*msg*/) {}
};
