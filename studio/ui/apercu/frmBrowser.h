#pragma once

#include "platform/base/Raccord.h"
#include "studio/preview/OrvaneBrowser.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <memory>

class QLabel;
class QPrinter;
class VueApercu;

// "Visualisation des pages": the modal window that shows a preview and the pages its links
// name, with six picture buttons: back, home, forward, print, view source and close. Each
// button shows its hover picture while the pointer is on it.
class frmBrowser : public QDialog
{
    Q_OBJECT

public:
    explicit frmBrowser(QWidget* parent = nullptr);
    ~frmBrowser() override;

    // Shows the file (the builder's "temp.html") maximised and modally, its links built by
    // the builder; returns when the window closes.
    void Ouvrir(const QString& chemin, OrvaneBrowser& builder);
    // Ouvrir without the modal loop, for a window shown by other means.
    void Preparer(const QString& chemin, OrvaneBrowser& builder);

    // The window behind the builder's seam: a new window for every preview.
    static OrvaneBrowser::Fenetre* Raccordement();

    // How the printer is chosen: the printer dialog, unless a test puts its own choice here.
    class ChoixImprimante : public Raccord<ChoixImprimante>
    {
    public:
        virtual ~ChoixImprimante() = default;
        // False when the user cancels.
        virtual bool Choisir(QPrinter& imprimante, QWidget* parent) = 0;
    };

    // The picture buttons' commands.
    void Precedent();
    void Accueil();
    void Suivant();
    void Imprimer();
    void VoirSource();

    // The button drawn in its hover picture, -1 for none.
    int Survole() const { return m_survole; }
    // The picture of button i: hover or normal.
    QPixmap Image(int bouton, bool survol) const;

    static constexpr int Boutons = 6;
    QLabel* PictureAssistant[Boutons] = {};
    VueApercu* brwWebBrowser = nullptr;

    static inline const QString MessageErreurImpression = QStringLiteral("Erreur d'impression ");
    static inline const QString MessageImpressionIndisponible =
        QStringLiteral("La commande Imprimer est actuellement indisponible.");
    static inline const QString MessageSansSource =
        QStringLiteral("Aucune visualisation du code ne peut être effectué pour cette page");

signals:
    // A print asked through the picture button has finished.
    void ImpressionTerminee(bool reussie);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void survoler(int bouton);
    void cliquer(int bouton);
    void disposer();

    QList<QPixmap> m_images; // ImageListFrame: button i's hover picture at 2i, its normal one at 2i + 1
    int m_survole = -1;
    std::unique_ptr<QPrinter> m_imprimante;
};
