#pragma once

#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class OrvaneBrowser;

// Answers the preview scheme: "ovxapercu://apercu/temp.html" and the other files directly inside the
// private temporary folder are read from there; any other address is a preview link, built in
// memory by the builder. Nothing is written. Each request is answered at once, on the
// user-interface thread.
class SchemaApercu : public QWebEngineUrlSchemeHandler
{
public:
    explicit SchemaApercu(OrvaneBrowser& builder, QObject* parent = nullptr);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

    // The address of a name: "ovxapercu://apercu/temp.html", "ovxapercu://apercu/self=0".
    static QUrl Adresse(const QString& nom);

    // The text of the last page built from a link, for the source view; empty after a file.
    QString DernierePage() const { return m_derniere; }
    // The temporary-folder file the last request read, empty after a built page.
    QString DernierFichier() const { return m_fichier; }

private:
    OrvaneBrowser& m_builder;
    QString m_derniere;
    QString m_fichier;
};
