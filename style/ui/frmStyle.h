#pragma once

#include "style/WebStyle.h"

#include <QDialog>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QToolButton;
class QWebEngineView;
class Toggle;

// The style editor: label, font, size, colour, bold, italic and underline of a named style,
// and for a link style the look under the pointer, with a live preview of the word Exemple.
// Valider saves the style over its row; Annuler of a style that Initialiser has just added
// deletes its row and sets its number to -1.
class frmStyle : public QDialog
{
    Q_OBJECT

public:
    static const QString NomFichierApercu; // "StyleView.html", in the studio's temporary folder

    explicit frmStyle(QWidget* parent = nullptr);

    // Fills the window from the style, runs it modally and returns when it hides. modif: the
    // style has a row of its own (false: a row that Initialiser has just added).
    void Ouvrir(WebStyle& style, bool modif);


    // The steps of the window, callable without a modal loop.
    void Remplir(WebStyle& style, bool modif);
    // Writes the controls into the style (the label aside), rewrites the preview file and shows it.
    void RafraichirApercu();
    // Checks and saves; false (and a warning) when the window must stay open.
    bool Valider();
    void Annuler();
    void ChoisirCouleurTexte();
    void ChoisirCouleurLien();

    static QString FichierApercu();
    QWebEngineView* Navigateur() const { return m_navigateur; }

    // Escape and closing the window cancel, as Annuler does.
    void reject() override;

private:
    void construire();
    void remplirControles();
    void ecrireControles();
    bool lireTaille(int16_t& taille) const;
    void montrerCouleur(QToolButton* boite, int32_t couleur);
    void ecrireApercu();

    WebStyle* m_style = nullptr;
    bool m_modif = false;
    bool m_chargement = false;
    WebStyle m_avantEdition; // put back when an edit is cancelled
    int32_t m_couleurTexte = 0;
    int32_t m_couleurLien = 0;

    QLineEdit* m_libelle = nullptr;
    QComboBox* m_police = nullptr;
    QComboBox* m_taille = nullptr;
    Toggle* m_gras = nullptr;
    Toggle* m_souligne = nullptr;
    Toggle* m_italique = nullptr;
    QToolButton* m_boiteCouleur = nullptr;
    QGroupBox* m_cadreLien = nullptr;
    Toggle* m_lienGras = nullptr;
    Toggle* m_lienSouligne = nullptr;
    Toggle* m_lienItalique = nullptr;
    QToolButton* m_boiteCouleurLien = nullptr;
    QWebEngineView* m_navigateur = nullptr;
    QToolButton* m_valider = nullptr;
    QToolButton* m_annuler = nullptr;
};
