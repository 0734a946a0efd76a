#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QWebEngineView;

// The project-loading window: four step pictures (to come, done), a bar of four steps and a
// one-line comment, shown without being modal while the main window opens a project. It stays
// above its owner, the main window, while visible. Each opening also preloads the text editor's
// page, written into the studio's private temporary folder; the editor itself is read where the
// program has it, nothing of it copied.
class frmChargementProjet : public QDialog
{
    Q_OBJECT

public:
    explicit frmChargementProjet(QWidget* proprietaire = nullptr);

    // Puts every step back to come and the bar to 0, shows the window and loads the editor page.
    void Ouvrir();
    // Marks steps 0 to n done, advances the bar by one and shows the step's name.
    void Affiche(int n);
    // The current step's name, a space and the detail.
    void AffichePartiel(const QString& detail);

    // The folder the editor page is written to: "fckeditor" in the private temporary folder.
    static QString DossierEditeur();

    QLabel* Picture2[4] = {}; // step k still to come
    QLabel* Picture1[4] = {}; // step k done
    QLabel* Comment = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QWebEngineView* fckEditor = nullptr; // made when the editor page is first loaded

private:
    void chargerEditeur();

    QString m_etape; // the comment right after the last Affiche
};
