#pragma once

#include <QWebEnginePage>
#include <functional>

class QWebEngineUrlRequestInterceptor;

// The page of the text editor's view. It reaches local files only: every request to another
// scheme (a remote picture or script of a body, a link) is blocked. A navigation whose address
// holds "temp.html" is how the editor page hands over an edit: it is refused and reported.
class PageEditeurTexte : public QWebEnginePage
{
    Q_OBJECT

public:
    PageEditeurTexte(QWebEngineProfile* profil, QObject* parent);

    // Called for each refused "temp.html" navigation.
    std::function<void()> EditionRendue;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QWebEngineUrlRequestInterceptor* m_filtre;
};
