#pragma once

#include "cells/image/BibliothequeImages.h"

#include <QDialog>
#include <QString>

class QUrl;
class QWebEngineView;

// "Librairie d'images": the image library's index page in the embedded browser. A click on a
// link to a GIF, JPG, PNG or TIF picture chooses it and closes the window; any other link is
// followed, so the library's pages lead to one another.
//   frmImgLib fenetre(parent);
//   const QString image = fenetre.Display(dossier);   // empty: nothing chosen
class frmImgLib : public QDialog, public BibliothequeImages
{
    Q_OBJECT

public:
    explicit frmImgLib(QWidget* parent = nullptr);

    // Shows the folder's "index.html" modally and returns the chosen picture: the local path of
    // a file address, the address itself otherwise; empty when the window is closed.
    QString Display(const QString& dossier) override;

    // The HTML text of an index page of the folder: every file of it, sorted by name without
    // regard to case, with its picture, number, name, type, size, dimensions and colours. Each
    // link is "IMG" followed by the file's path, which Display takes as that path. A folder that
    // does not exist raises Erreur 76.
    static QString MakeHtmlPreviewSort(const QString& categorie, const QString& dossier);

    // What a navigation to the address does: false when it is a choice (kept in ImageChoisie,
    // the window then closes) or is led elsewhere, true when the browser follows it.
    bool BeforeNavigate2(const QUrl& adresse);

    QWebEngineView* WebBrowser1 = nullptr;
    QString CheminBiblio;
    QString ImageChoisie;
};
