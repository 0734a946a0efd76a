#pragma once

#include "cells/ui/EditeurObjet.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class Connexion;
class PageEditeurTexte;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWebEngineView;
class ValidationTessera;
class WebTexte;

// The editor of text objects, shown by the object manager window: the text's name in a frame
// and its body in the HTML editor page (CKEditor) of an embedded view. The page hands an edit
// over by navigating to "temp.html": the control then takes the body from the page and presses
// the host's validation, which calls Valider and saves the text. Sizes follow the window's
// unit, twips (15 to a pixel).
class OrvaneWebTexte : public QWidget, public EditeurObjet<WebTexte>
{
    Q_OBJECT

public:
    explicit OrvaneWebTexte(QWidget* parent = nullptr);

    // The text being edited; not owned.
    WebTexte* webtxt() const { return m_texte; }
    void setWebtxt(WebTexte* texte);
    // Kept for the host: 1 for a text it has just created, 0 otherwise.
    void setModifie(int16_t valeur) override;

    void Initialize(Connexion* con, int32_t numpage = -1, Tessera* cellule = nullptr) override;
    // Prepares the editor page and the link page in the private temporary folder and shows the
    // text. `hote`: the window whose validation an edit presses; the one installed behind the
    // seam when null. Failing steps are skipped.
    void Ouvrir(WebTexte* texte, ValidationTessera* hote = nullptr) override;
    // Finishes the text for saving: a unique name, the body without its document wrapper and
    // with accents as references, the markers of a bound text in their numeric form (not for a
    // preview). 0, or -2 when the name is empty.
    int16_t Valider(bool previsu = false) override;
    // The body and plain text as they stand in the editor's page put into the text, without
    // validating (those it was opened on while the user has changed nothing), then `suite` run
    // (at once when the page has no editor to ask).
    void LireEdition(std::function<void()> suite) override;
    // Mode 1: the frame centred on `largeur` and the view as wide less 40; mode 0: the normal
    // layout. Widths in twips.
    void Positionner(int16_t mode, int32_t largeur) override;
    bool AvecPositionner() const override { return true; }

    QWebEngineView* Vue() const { return m_vue; }
    QLineEdit* ChampNom() const { return m_nom; }
    QGroupBox* Cadre() const { return m_cadre; }
    // The editor page of the last opening, empty before.
    QString PageEditeur() const { return m_pageEditeur; }

signals:
    // A property of the control changed ("Modifié", "webtxt").
    void ProprieteModifiee(const QString& nom);
    // The body delivered by the editor page has been taken and the host's validation pressed.
    void EditionValidee();

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void tenirDansLeControle();
    void editionRendue();
    void recevoirEdition(const QString& corps, const QString& brut);

    QGroupBox* m_cadre;
    QLabel* m_etiquette;
    QLineEdit* m_nom;
    QWebEngineView* m_vue;
    PageEditeurTexte* m_page;
    WebTexte* m_texte = nullptr;
    ValidationTessera* m_hote = nullptr;
    QString m_alignementCase; // the cell's alignment, which the site gives unaligned paragraphs
    QString m_pageEditeur;
    QString m_corpsOuvert; // the text's body and plain text as the editor was opened on them
    QString m_brutOuvert;
};
