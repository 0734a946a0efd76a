#pragma once

#include <QApplication>
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the place of the user's browser for some URL schemes, for the life of the object: the
// addresses the studio asks the desktop to open, and whether the busy pointer showed then.
class AdressesOuvertes : public QObject
{
    Q_OBJECT

public:
    explicit AdressesOuvertes(const QStringList& schemas) : m_schemas(schemas)
    {
        for (const QString& schema : m_schemas)
            QDesktopServices::setUrlHandler(schema, this, "Ouvrir");
    }
    ~AdressesOuvertes() override
    {
        for (const QString& schema : m_schemas)
            QDesktopServices::unsetUrlHandler(schema);
    }

    QStringList Adresses;
    QList<bool> SablierPendant;

public slots:
    void Ouvrir(const QUrl& adresse)
    {
        Adresses << adresse.toString();
        SablierPendant << (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    }

private:
    QStringList m_schemas;
};
