#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

// The editor's small value dialogs: a value chosen on a horizontal slider and shown in a box
// beside it, with the Valider and Annuler pictures at the foot. The window has a fixed border and
// no minimise, maximise or close box; Escape cancels as Annuler does.
class DialogueCurseur : public QDialog
{
public:
    struct Reglage {
        QString legende; // the window's caption
        QString libelle; // the label before the slider; empty for none
        const char* nomBoite;
        const char* nomCurseur;
        int minimum;
        int maximum;
        int depart;
        int graduation; // one tick every so many units
        int petitPas; // arrow keys
        int grandPas; // page keys, clicks beside the thumb
        bool boiteModifiable;
        bool boiteActive = true;
        const char* nomValider = "Valider";
        const char* nomAnnuler = "Annuler";
    };

    DialogueCurseur(const Reglage& reglage, QWidget* parent);

    // What the buttons do, callable without a human.
    virtual void Valider() = 0;
    virtual void Annuler() = 0;

    QLabel* Libelle;
    QSlider* Curseur;
    QLineEdit* Boite;
    QToolButton* BoutonValider;
    QToolButton* BoutonAnnuler;

protected:
    void reject() override;
    // The slider's value written into the box, as each of its moves does.
    void CopierCurseur();
};
