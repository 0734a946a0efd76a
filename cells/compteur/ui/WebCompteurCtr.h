#pragma once

#include "cells/ui/EditeurObjet.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class Connexion;
class FlechesHautBas;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWebEngineView;
class WebCompteur;

// The editor of one hit counter inside the object manager window: its name, its picture set
// (the sub-folders of Repertoire), the frame, margin and cell widths and the digit count with
// arrows, the three colours through the colour picker, and a test value drawn in the preview
// after every change. Every change goes into the edited counter at once; the object manager
// saves it after Valider.
class WebCompteurCtr : public QWidget, public EditeurObjet<WebCompteur>
{
    Q_OBJECT

public:
    static constexpr int32_t CouleurFondDefaut = 0x88BB8A;

    explicit WebCompteurCtr(QWidget* parent = nullptr);

    // --- The object manager's protocol -----------------------------------------------------------
    // Shows the counter in the controls; the list selects its type (the first entry when the
    // type is empty), which sets the type and draws the preview.
    void Ouvrir(WebCompteur* compteur, ValidationTessera* hote = nullptr) override;
    // 0 accepted (the name made unique among the other counters); -2 empty name.
    int16_t Valider(bool ModeApercu = false) override;
    // Writes the preview page into the program's private temporary folder and shows it;
    // nothing while Repertoire is empty.
    void UpdatePreview();

    // The folder of the picture sets, ending with a separator.
    QString Repertoire() const { return m_repertoire; }
    void SetRepertoire(const QString& repertoire) { m_repertoire = repertoire; }
    // The control's own background, 0x00BBGGRR.
    int32_t BackColor() const { return m_backColor; }
    void SetBackColor(int32_t couleur);
    // The preview file.
    static QString FichierApercu();

    WebCompteur* webcmpt = nullptr;

    // --- Handlers, as the user's actions run them ----------------------------------------------
    void ListeCompteurs_Click();
    void NomCompteur_LostFocus();
    // Index 1 is the up arrow, 0 the down arrow.
    void FlecheCadre_Click(int Index);
    void FlecheMarge_Click(int Index);
    void FlecheSpacing_Click(int Index);
    void FlecheDigits_Click(int Index);
    // A click on one of the three colour boxes.
    void ChoisirCouleur(QPushButton* boite);

    // --- Controls ------------------------------------------------------------------------------
    QGroupBox* Cadre = nullptr;
    QLineEdit* NomCompteur = nullptr;
    QListWidget* ListeCompteurs = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* TextCadre = nullptr;
    QLineEdit* TextMarge = nullptr;
    QLineEdit* TextSpacing = nullptr;
    QLineEdit* TextDigits = nullptr;
    FlechesHautBas* FlecheCadre = nullptr;
    FlechesHautBas* FlecheMarge = nullptr;
    FlechesHautBas* FlecheSpacing = nullptr;
    FlechesHautBas* FlecheDigits = nullptr;
    QPushButton* PictureCouleurCadre = nullptr;
    QPushButton* PictureCouleurMarge = nullptr;
    QPushButton* PictureCouleurCases = nullptr;
    QLineEdit* TextTest = nullptr;
    QWebEngineView* WebBrowser1 = nullptr;

signals:
    // Raised every time the control is hidden.
    void Hide();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void construire();
    // Lists the sub-folders of Repertoire, selecting `type` (compared exactly).
    void remplirListe(const QString& type);
    // The number box after an arrow: its text becomes the counter's value.
    // Up adds 1 to the number shown (not beyond maximumAffiche when it is not -1), down takes 1
    // from the counter's value while it is above `minimum`.
    void appliquerFleche(QLineEdit* boite, int16_t& propriete, int Index, int16_t minimum, int16_t maximumAffiche);
    static void montrerCouleur(QPushButton* boite, int32_t couleur);
    static int32_t couleurDe(const QPushButton* boite);

    QString m_repertoire;
    int32_t m_backColor = CouleurFondDefaut;
    bool m_chargement = false; // controls being filled: no handler writes the counter
};
