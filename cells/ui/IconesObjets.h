#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

// The pictures of the object trees' nodes ("bmp/objets/<name>.png"), each read once per window;
// an empty picture for a name without a file.
class IconesObjets
{
public:
    QIcon Icone(const QString& cle);

private:
    QHash<QString, QIcon> m_icones;
};
