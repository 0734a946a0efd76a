#pragma once

#include "studio/site/BlocPortail.h"
#include "studio/ui/site/ChoixBlocPortail.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWebEngineView;

// "Choix du modèle de bloc": the portal blocks of the program folder in a tree; a click composes
// the block at the menu width and previews it stacked as a menu, the page button repeated as
// often as the up-down says; OK (or a double click on a block) writes it into the site. The
// window is hidden, not destroyed, between openings: the number of page buttons shown carries
// over, the chosen block does not.
class frmModelePortail : public QDialog, public ChoixBlocPortail
{
    Q_OBJECT

public:
    explicit frmModelePortail(QWidget* parent = nullptr);

    bool Ouvrir(WebSite& site) override;

    // Writes the preview page for the four composed pictures (empty: no row) and shows it.
    void RenduWeb(const QString& chrub, const QString& chpage, const QString& chhaut, const QString& chbas);
    // Fills the tree from the program folder.
    void RemplirArbre();
    // The preview page: viewbloc.html in the program's private temporary folder.
    static QString CheminApercu();

    // The name of the node clicked last in this opening, and the pictures composed for it.
    const QString& BlocChoisi() const { return m_choisi; }
    const BlocPortail::Chemins& Apercu() const { return m_apercu; }

    QTreeWidget* TreeViewBouton = nullptr;
    QWebEngineView* Web = nullptr;
    QLineEdit* nbpage = nullptr;
    QScrollBar* UpDownPage = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CmdAnnuler = nullptr;
    QLabel* Labelindice = nullptr;

    static inline const QString MessageSansBloc = QStringLiteral("Veuillez sélectionner un modèle de bloc");

private:
    void cliquer(QTreeWidgetItem* noeud);
    void composer();
    void valider();
    void centrerSurProprietaire();

    WebSite* m_site = nullptr;
    BlocPortail m_bloc;
    QString m_choisi;
    BlocPortail::Chemins m_apercu;
    bool m_resultat = false;
};
