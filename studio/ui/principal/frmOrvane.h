#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

// "Orvane Atelier vous propose sa gamme de produits et de services": the maker's products page,
// shown without waiting. Each activation places the window and loads the page again: the
// maker's page when a web host is set and the network is up, else the local page of the
// program folder (site/page.htm), else nothing.
class frmOrvane : public QWidget
{
    Q_OBJECT

public:
    explicit frmOrvane(QWidget* parent = nullptr);

    // The one window of the studio, made at first use and shown (modeless) over `parent`.
    static frmOrvane* Afficher(QWidget* parent);

    // The page the next activation loads; empty when there is none.
    static QUrl AdressePage();

    QWebEngineView* brwWebBrowser = nullptr;

protected:
    void changeEvent(QEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void Activer();
    void Disposer();
};
