#pragma once

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
class QLineEdit;
class QPushButton;
class QString;
class QTreeWidget;
class QWidget;

// The controls of the editors whose many fields share the object manager's fixed place: as tall
// as a line of text needs, buttons as narrow as their captions, frames with a bold title and
// tight margins. Each is named for the tests (objectName).
namespace ControlesCompacts {

constexpr int HauteurLigne = 20;

QLineEdit* Boite(const char* nom, QWidget* parent);
// A read-only box, its text centred: a style's or a colour's preview.
QLineEdit* Apercu(const char* nom, QWidget* parent);
QPushButton* Bouton(const char* nom, const QString& texte, QWidget* parent);
QCheckBox* CaseACocher(const char* nom, const QString& texte, QWidget* parent);
QComboBox* Liste(const char* nom, QWidget* parent);
// A list of rows chosen one at a time, whole rows selected.
QTreeWidget* Grille(const char* nom, QWidget* parent);
// A frame whose title is bold; PoliceNormale then gives its controls the normal font.
QGroupBox* Cadre(const char* nom, const QString& titre, QWidget* parent);
void PoliceNormale(QGroupBox* cadre);
void Serrer(QLayout* disposition);
// Fills the frame with its list and, at the right, the buttons that add and remove a row with
// the two moves side by side under them.
void ListeEtBoutons(QGroupBox* cadre, QTreeWidget* liste, QPushButton* ajouter, QPushButton* supprimer,
                    QPushButton* monter, QPushButton* descendre);

} // namespace ControlesCompacts
