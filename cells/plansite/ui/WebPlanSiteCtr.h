#pragma once

#include "cells/ui/EditeurObjet.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class Connexion;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSlider;
class webplansite;

// The editor of one sitemap inside the object manager window: its name, whether the pages of
// each category are listed and indented (and by how much), and for the categories and the pages
// a link style and a background colour. Every control but the name writes into the edited
// sitemap at once; Valider takes the name; the window saves the sitemap.
class WebPlanSiteCtr : public QWidget, public EditeurObjet<webplansite>
{
    Q_OBJECT

public:
    explicit WebPlanSiteCtr(QWidget* parent = nullptr);

    // --- The object manager's protocol -----------------------------------------------------------
    // Nothing to prepare: the editor works through the sitemap's own connection.
    // Keeps the sitemap (loaded by the window) and shows it; nothing is written into it.
    void Ouvrir(webplansite* plan, ValidationTessera* hote = nullptr) override;
    // -2 for an empty name, nothing written; else 0, the name made unique among the other
    // sitemaps. The name box keeps what was typed.
    int16_t Valider(bool ModeApercu = false) override;
    // A sitemap uses no file of the project.
    QString ObjUsed() const { return QString(); }

    // Owned by the object manager: 1 for a sitemap it has just created, 0 otherwise.
    void setModifie(int16_t valeur) override;
    webplansite* Plan() const { return m_plan; }
    void setPlan(webplansite* plan);

    // --- Handlers, as the user's actions run them ----------------------------------------------
    // Index 0 lists the pages, index 1 indents them.
    void optplansite_Click(int Index);
    void Pourcentage_Change();
    void CheckCouleurRubrique_Click();
    void CheckCouleurPage_Click();
    void CommandCouleurFondRub_Click();
    void CommandCouleurFondPage_Click();
    void CommandStyleLienRub_Click();
    void CommandStyleLienPage_Click();

    // --- Controls ------------------------------------------------------------------------------
    QGroupBox* FrameDescription = nullptr;
    QLineEdit* nomPlansite = nullptr;
    QGroupBox* FrameOptions = nullptr;
    QCheckBox* optplansite[2] = {nullptr, nullptr};
    QSlider* Pourcentage = nullptr;
    QLineEdit* ValPourcent = nullptr;
    QGroupBox* FrameRubriques = nullptr;
    QPushButton* CommandStyleLienRub = nullptr;
    QLineEdit* TextStyleLienRub = nullptr;
    QCheckBox* CheckCouleurRubrique = nullptr;
    QPushButton* CommandCouleurFondRub = nullptr;
    QLineEdit* TextCouleurFondRub = nullptr;
    QGroupBox* FramePages = nullptr;
    QPushButton* CommandStyleLienPage = nullptr;
    QLineEdit* TextStyleLienPage = nullptr;
    QCheckBox* CheckCouleurPage = nullptr;
    QPushButton* CommandCouleurFondPage = nullptr;
    QLineEdit* TextCouleurFondPage = nullptr;

signals:
    // "Modifié" or "webplansite", when the window writes it.
    void ProprieteChangee(const QString& nom);

private:
    // The controls of one kind of entry (categories or pages) and the settings they edit.
    struct Entree {
        QCheckBox* check;
        QLineEdit* boite;
        int32_t webplansite::*couleur;
        int32_t webplansite::*style;
        int32_t fond; // the colour box's background, 0x00BBGGRR
    };

    void construire();
    QGroupBox* construireEntree(const char* nomCadre, const QString& titre, const char* suffixe,
                                QPushButton*& style, QLineEdit*& apercu, QCheckBox*& check, QPushButton*& couleur,
                                QLineEdit*& boite);
    void connecter();
    // The slider and its box as the indent option shows them.
    void montrerDecalage(bool actif, int32_t valeur);
    // A colour box showing `couleur`, or "#FFFFFF" on white for none (-1).
    void montrerCouleur(Entree& entree, int32_t couleur);
    void cocherParProgramme(QCheckBox* check, bool coche);
    void checkCouleur(Entree& entree);
    void choisirCouleur(Entree& entree);
    void choisirStyle(Entree& entree);
    void AfficherApercuStyles();

    webplansite* m_plan = nullptr;
    // Set while the controls are filled by program: the colour check boxes ignore their clicks.
    bool m_chargement = false;
    Entree m_rubriques{};
    Entree m_pages{};
};
