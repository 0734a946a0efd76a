#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QToolButton;

// "Redimensionner": a new width and height for the editor's picture, typed freely (optionally
// keeping the proportions) or as a percentage of the size given to SetSize. The caller makes one
// for each use, calls SetSize, shows it modally and reads Cancelled, ImageWidth and ImageHeight.
class frmResize : public QDialog
{
public:
    explicit frmResize(QWidget* parent = nullptr);

    void SetSize(int32_t largeur, int32_t hauteur);

    bool Cancelled = true;
    int32_t ImageWidth = 0;
    int32_t ImageHeight = 0;

    // What the controls do, callable without a human.
    void ChoisirMode(int mode); // 0 "&Libre", 1 "&Pourcentage"
    void Valider();
    void Annuler();

    QGroupBox* Dimension;
    QRadioButton* optStyle[2];
    QLineEdit* txtWidth;
    QLineEdit* txtHeight;
    QLabel* lblOrigWidth;
    QLabel* lblOrigHeight;
    QCheckBox* chkKeepProportion;
    QLineEdit* txtPercent;
    QSlider* SliderPourcent;
    QToolButton* BoutonValider;
    QToolButton* BoutonAnnuler;

protected:
    void reject() override;

private:
    void PourcentageChange();
    void LargeurChange();
    void HauteurChange();
    void ProportionCochee();
    void HauteurDepuisLargeur();
    void LargeurDepuisHauteur();

    int32_t m_largeur = 0;
    int32_t m_hauteur = 0;
    // Set while one box writes the other, so that the other does not write it back.
    QString m_tagLargeur;
    QString m_tagHauteur;
};
