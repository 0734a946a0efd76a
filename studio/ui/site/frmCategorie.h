#pragma once

#include "studio/pages/EditeurCategorie.h"

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// "Propriétés de la rubrique": the category properties dialog. Every choice goes straight into
// the caller's record, which the caller saves; the dialog writes at once only the picture files
// it converts or retouches and, in VezuzIde, the members, groups and grants of its access side
// (frmCategorieAcces.cpp). Confirmation checks the label, then the access, then copies the label.
// A specific picture that is unticked is set aside from the data folder only at confirmation,
// so that a cancelled dialog leaves the files and the stored row agreeing.
class frmCategorie : public QDialog, public EditeurCategorie
{
    Q_OBJECT

public:
    explicit frmCategorie(QWidget* parent = nullptr);

    // Returns false when confirmed, true when cancelled. Opens centred on its owner.
    bool Ouvrir(WebCategorie& categorie, bool modification, Connexion* connexion) override;
    // Ouvrir without the modal loop, for a dialog shown by other means.
    void Preparer(WebCategorie& categorie, bool modification, Connexion* connexion);
    // The confirmation: false, the dialog staying open, when the access or the label is refused.
    bool Valider();
    // The short layout, or the tall one that shows the access frame.
    void Affiche();

    // The members' database used by the access side. Null: the main window's, when a project
    // is open there.
    Connexion* ConVezuzIde = nullptr;

    static inline const QString MessageLibelleVide =
        QStringLiteral("Vous n'avez pas précisé de libellé pour cette catégorie.");
    static inline const QString MessageLibelleExistant =
        QStringLiteral("Ce nom de catégorie existe déjà, veuillez en choisir un autre.");
    static inline const QString MessageBoutonSansModele =
        QStringLiteral("Attention, vous devez définir un bouton par défaut dans l'interface de site pour activer cette option");
    static inline const QString FiltreImages = QStringLiteral("Images (*.jpeg *.jpg *.gif *.png *.bmp)");

    QLineEdit* TextCategorie = nullptr; // at most 40 characters
    QComboBox* ComboType = nullptr; // page types, only when creating
    QCheckBox* CheckimgSpec = nullptr;
    QLineEdit* CheminAutrebouton = nullptr;
    QToolButton* CommandRechercheImageFond = nullptr;
    QToolButton* CmdRetoucheimgnonsel = nullptr;
    QCheckBox* CheckImgSel = nullptr;
    QLineEdit* CheminAutreboutonSel = nullptr;
    QToolButton* CommandRechercheImageFondsel = nullptr;
    QToolButton* CmdRetoucheimgsel = nullptr;
    QLineEdit* url = nullptr; // at most 255 characters
    QCheckBox* urltarget = nullptr;
    QCheckBox* CheckGestAcces = nullptr;
    QGroupBox* FrameGestAcces = nullptr;
    QLineEdit* TextCouleurFond = nullptr;
    QPushButton* CommandPaletteFond = nullptr;
    QLineEdit* TextStyleTitre = nullptr;
    QPushButton* CommandStyleTitre = nullptr;
    QCheckBox* checkobj = nullptr;
    QLineEdit* objcourant = nullptr;
    QPushButton* cmd_insert_obj = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

    // The access side: groups and members, the groups allowed into the category.
    QWidget* FrameUtilisateurs = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QPushButton* CmdAjoute = nullptr;
    QPushButton* CmdSupp = nullptr;
    QWidget* FrameCateg = nullptr;
    QPushButton* CmdAjCateg = nullptr;
    QPushButton* CmdSupCateg = nullptr;
    QTreeWidget* ListDetail = nullptr;
    QWidget* FrameUser = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton* CmdModifPass = nullptr;

    // The handlers, as the controls run them.
    void CheckImage_Click(bool selectionnee);
    void RechercheImage_Click(bool selectionnee);
    void RetoucheImage_Click(bool selectionnee);
    void CommandPaletteFond_Click();
    void CommandStyleTitre_Click();
    void checkobj_Click();
    void cmd_insert_obj_Click();
    void CheckGestAcces_Click();
    void TreeView1_NodeClick(QTreeWidgetItem* noeud);
    void ListDetail_ItemClick(QTreeWidgetItem* item);
    void CmdAjoute_Click();
    void CmdSupp_Click();
    void CmdModifPass_Click();
    void CmdAjCateg_Click();
    void CmdSupCateg_Click();

    // The tree's nodes and the list's items carry their key ("racine", "gr" + group number,
    // "us" + member number, "ca" + group number) in this role.
    static constexpr int RoleCle = Qt::UserRole;

private:
    // One of the two specific pictures: normal state or selected state.
    struct ImageSpecifique {
        QCheckBox* caseACocher;
        QLineEdit* chemin;
        QToolButton* recherche;
        QToolButton* retouche;
        QString WebCategorie::*propriete;
        QString suffixeStocke; // "" or "_sel": categ_<n><suffix><ext>
        QString suffixeConverti; // "_ns" or "_s": tempcateg<n><suffix>.png
    };
    ImageSpecifique image(bool selectionnee);
    void activerImage(const ImageSpecifique& i, bool actif);
    void afficherObjet();
    void afficheStyleTitre();
    void peindreCouleurFond(int32_t couleur, bool fond);
    void chargerTypes();
    bool validerAcces();
    void mettreDeCoteImagesRetirees();

    void chargeArbreGroupes();
    void chargeGroupesAutorises();
    Connexion* vezuzIde() const;

    WebCategorie* m_categorie = nullptr;
    Connexion* m_connexion = nullptr;
    bool m_annule = true;
    bool m_chargement = false; // ChargementEnCours: the picture boxes do nothing
    bool m_boutonSiteDefini = false;
    bool m_ignorerClicObjet = false;
    // The stored pictures as the dialog found them: set aside at confirmation when unticked.
    QString m_imageStockee;
    QString m_imageStockeeSel;

    // Access side state: the last node and grant clicked, by key (items are rebuilt on reload).
    QString m_noeud;
    QString m_autorisation;
};
