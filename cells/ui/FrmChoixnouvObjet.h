#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class Connexion;
class QGroupBox;
class QRadioButton;
class QToolButton;

// "Création d'un nouvel objet": asks which kind of object to create in a cell, or to insert an
// existing object instead. It only answers: the kind string and the option's index.
class FrmChoixnouvObjet : public QDialog
{
    Q_OBJECT

public:
    // One option of the dialog.
    struct Option {
        QString libelle;
        QString type;   // the kind string it answers
        QString icone;  // picture key, empty for none
        bool active;    // an option whose kind has no class to make it or no editor is disabled too
        bool visible;
    };
    static const QList<Option>& Options();
    static constexpr int IndexInsererExistant = 10;

    explicit FrmChoixnouvObjet(QWidget* parent = nullptr);

    // Opens on option 0, shows the dialog modally and returns the kind string of the chosen
    // option, or "" when cancelled; `schoix` receives the index clicked last. `con` and `defaut`
    // are not used.
    QString Ouvrir(Connexion* con, int32_t& schoix, const QString& defaut = QString());

    QString TypeChoisi;
    int32_t IndexChoisi = 0;

    QGroupBox* ListeObjet = nullptr;
    QList<QRadioButton*> OptionImage;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

protected:
    void reject() override;
    void showEvent(QShowEvent* evenement) override;

private:
    void choisir(int index);
};
