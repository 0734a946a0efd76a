#pragma once

#include "studio/site/EnteteReferencement.h"

#include <QDialog>

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class WebSite;
struct InfoProjet;

// "Référencement": what search engines read in the head of every generated page, either the
// standard fields (the site's keywords and description, the project's site address, reply-to
// address and copyright) or a free header that replaces them. The window is kept between uses
// and shows the mode it was closed in.
class frmReferencement : public QDialog
{
    Q_OBJECT

public:
    explicit frmReferencement(QWidget* parent = nullptr);

    // Edits the site record and the project record; on validation the project file
    // `fichierProjet` is written again at once (the caller saves the site). True when validated.
    bool Ouvrir(WebSite& site, InfoProjet& projet, const QString& fichierProjet);

    // The program's kept window.
    static bool Referencer(WebSite& site, InfoProjet& projet, const QString& fichierProjet);

    // Fills the header box with the standard header built from the stored values.
    void GenererEntete();

    QRadioButton* modref[2] = {}; // standard, manual
    QFrame* frminfogen = nullptr;
    QPlainTextEdit* TextMotcles = nullptr;
    QPlainTextEdit* TextDescription = nullptr;
    QLineEdit* site = nullptr;
    QLineEdit* Email = nullptr;
    QLineEdit* copyright = nullptr;
    QFrame* framePerso = nullptr;
    QPlainTextEdit* header = nullptr;
    QToolButton* CommandValider = nullptr;
    QToolButton* CommandAnnuler = nullptr;

public slots:
    void reject() override;

private:
    void choisirMode(bool manuel);
    void valider();

    WebSite* m_site = nullptr;
    InfoProjet* m_projet = nullptr;
    QString m_fichierProjet;
    EnteteReferencement::Valeurs m_stockees; // as they stood when the dialog opened
    bool m_resultat = false;
    bool m_charge = false; // the mode was decided at the first opening
};
