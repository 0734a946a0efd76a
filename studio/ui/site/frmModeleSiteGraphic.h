#pragma once

#include "studio/site/FichierOvg.h"

#include <QDialog>

class QLabel;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class WebSite;

// "Modèles graphiques de site": the graphic models of the program's ModSiteGraphics folder and
// of the user's (downloaded ones), one node per category; a click shows a model's thumbnail, OK
// or a double click on the preview takes it.
class frmModeleSiteGraphic : public QDialog
{
    Q_OBJECT

public:
    explicit frmModeleSiteGraphic(QWidget* parent = nullptr);

    // True when a model was taken: the site's colours follow it and `fovg` holds it. False leaves
    // both as they were.
    bool Ouvrir(WebSite& site, FichierOvg& fovg);

    // Fills the tree from both folders.
    void ChargerArbre();
    // Shows the model of the file (the thumbnail centred, when it fits the preview).
    void AfficherModele(const QString& chemin);
    // Whether a model is shown, which OK takes.
    bool ModeleAffiche() const { return m_affiche; }
    const FichierOvg& Modele() const { return m_fovg; }

    static constexpr int TaillePreview = 513;

    QTreeWidget* TreeViewBouton = nullptr;
    QLabel* PictureBouton = nullptr;
    QLabel* Labelindice = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void cliquer(QTreeWidgetItem* noeud);
    void valider();

    FichierOvg m_fovg;
    QString m_dernier; // key of the last clicked node
    bool m_affiche = false;
    bool m_accepte = false;
};
