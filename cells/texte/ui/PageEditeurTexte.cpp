/*
 * Keeps the editor page on local addresses and turns its navigation to temp.html into a callback.
 * Requests for resources pass through the interceptor, navigations through
 * acceptNavigationRequest, and both apply the same scheme test.
 */
#include "cells/texte/ui/PageEditeurTexte.h"

#include <QWebEngineUrlRequestInterceptor>

namespace {

bool adresseLocale(const QUrl& url)
{
    const QString schema = url.scheme();
    return schema == QLatin1String("file") || schema == QLatin1String("data") || schema == QLatin1String("blob")
           || schema == QLatin1String("about") || schema == QLatin1String("qrc");
}

// Refuses every request that would leave the computer.
class FiltreLocal : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (!adresseLocale(info.requestUrl()))
            info.block(true);
    }
};

} // namespace

// The filter is a child of the page, which frees it, since setting an interceptor does not
// transfer ownership.
PageEditeurTexte::PageEditeurTexte(QWebEngineProfile* profil, QObject* parent)
    : QWebEnginePage(profil, parent), m_filtre(new FiltreLocal(this))
{
    setUrlRequestInterceptor(m_filtre);
}

bool PageEditeurTexte::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // Tested before the scheme, so the signal works whatever address the name resolves to.
    // Refusing the navigation keeps the current document loaded, and the callback's script can
    // still read the edit from it.
    if (url.toString().contains(QLatin1String("temp.html"))) {
        if (EditionRendue)
            EditionRendue();
        return false;
    }
    if (!adresseLocale(url))
        return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}
