#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class Connexion;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWebEngineView;

// "Création de la vignette": a reduced copy of a picture written beside it under its name with
// "_vi" before the extension, sized by a percentage (with a preview) or fitted to the size of
// another image of the page or of the site. The studio's gallery builder opens the same dialog
// to pick a size only (OuvrirTaille).
class frmReduireImage : public QDialog
{
public:
    explicit frmReduireImage(QWidget* parent = nullptr);

    // The thumbnail's path when the user validated and it was made; empty otherwise (cancelled,
    // closed by the window's frame, nothing made). The window leaves no other file: its preview
    // goes with every way out. The slider starts at `pourcentDepart` when it
    // is given (1 to 100), at 50 otherwise.
    QString Ouvrir(const QString& source, Connexion* con, int32_t numpage, int32_t numimage,
                   int32_t pourcentDepart = 0);
    // The size-picking form: opens in the fitting mode, lists every image, makes no file; the
    // chosen image's size in largeur and hauteur (0 when none).
    QString OuvrirTaille(const QString& source, Connexion* con, int32_t numpage, int32_t& largeur, int32_t& hauteur);

    // What the dialog's controls do, callable without a human.
    void Preparer(const QString& source, Connexion* con, int32_t numpage, int32_t numimage, bool choixTaille,
                  int32_t pourcentDepart = 0);
    void ReduireSource(bool premiere);
    void AfficherApercu();
    void ChoisirMode(int mode);   // 0 percentage, 1 fitting
    void ChoisirSource(int source); // 0 current page, 1 whole site
    void ChoisirImage(int index);
    void Valider();
    void Annuler();
    QString Resultat() const { return m_resultat; }
    QString CheminVignette() const { return m_vignette; }
    // The file the dialog writes its result to: beside the source, "_vi" before the extension.
    static QString CheminVignette(const QString& source);
    QString CheminApercu() const { return m_apercu; }
    static QString FichierPage(); // the preview page, in the program's private temporary folder

    QRadioButton* Opt[2];
    QGroupBox* FramePourcent;
    QLineEdit* TextLargeurTitre;
    QSlider* Pourcent;
    QGroupBox* FrameManuel;
    QComboBox* lstobj;
    QRadioButton* OptSrc[2];
    QLineEdit* w;
    QLineEdit* h;
    QWebEngineView* WebBrowser1;
    QPushButton* cmdValider;
    QPushButton* CmdAnnuler;

protected:
    void reject() override;

private:
    void RemplirListeImages();
    // Deletes the percentage preview the window wrote beside the picture, if it is still there.
    void oublierApercu();
    QString m_source;
    Connexion* m_con = nullptr;
    int32_t m_numpage = -1;
    int32_t m_numimage = -1;
    bool m_choixTaille = false;
    int32_t m_type = 0;
    QString m_extension;
    QString m_vignette;
    QString m_apercu;
    QString m_apercuPourcent;
    QString m_resultat;
};
