#pragma once

#include <QDialog>
#include <QString>

class QWebEngineView;

// Shows a page of the page-model library in the embedded browser, maximised, until the user
// closes the window.
class frmPrevisuPage : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrevisuPage(QWidget* parent = nullptr);

    void Ouvrir(const QString& chemin);

    QWebEngineView* Web = nullptr;
};
