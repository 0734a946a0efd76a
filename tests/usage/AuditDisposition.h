#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTabBar;
class QWebEngineView;
class QWidget;

// Checks a shown window as the user sees it, and keeps what is wrong, each fault naming the window
// and the controls: every visible control lies inside its parent; no two visible siblings overlap,
// unless one is a frame that holds the other (which then must keep clear of the frame's title and
// controls); no text is wider or taller than the rectangle it is drawn in (captions of labels,
// buttons, check boxes, options, group boxes and tabs, each item of a drop-down list in the list's
// field, the text of a read-only box (of a path shown from its end, the last name), the window's
// title in the title bar the window manager draws); no caption shows a name of the code instead of words ("ObjetLibre", "e_titreligne", a
// kind string) nor a word without its accents ("Etat", "Apercu", "A tout moment"), nor two spaces
// in a row, "!" or "?" glued to their word, a choice in Title Case ("Champ de Saisie") or a title
// ending on a linking word ("... pour"), nor what the French proofreader finds (a space that may
// break inside « » or before a unit, a misspelt word, "Email", "800 X 600"); no control lies on a
// frame's title; a spin box is not stretched away from its arrows, nor up-down arrows apart from
// their box; a check box whose caption stands before its box has the box in line with the other
// fields of the form; no button is left with neither
// caption nor icon, no tab without a title; no control is smaller than its layout needs; no tree
// cuts the names it shows or its columns' headings; a shown group box or panel is not empty. Every
// page of a tab widget is looked at in turn, as the user clicks through them, then the page shown
// before comes back. In a browser view that shows a page of the program (its document or one of
// its scripts lies in the program folder: the text editor's page runs the program's CKEditor),
// every button and control the user can reach now (links, buttons, tabs, CKEditor's toolbar
// buttons and its dialogs' tabs and buttons, fields, frames; not those behind a dialog's cover),
// read from the page, lies whole inside the page's visible part, inside every box of the page that
// would cut it or have it scrolled to, and inside the part of the view that the window shows on
// the screen; a field or an item of a list may instead lie in a box that scrolls (a dialog's
// contents), as in a scroll area, the box itself then whole in sight. A fault names the control by
// its caption.
//   AuditDisposition audit(QStringLiteral("frmOptions"));
//   audit.Verifier(fenetre);
//   EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport();
class AuditDisposition
{
public:
    explicit AuditDisposition(QString fenetre) : m_fenetre(std::move(fenetre)) {}

    // A name of the code that this window shows on purpose (a designer's property page names the
    // properties it edits): not a fault here.
    void Accepter(const QString& nom) { m_acceptes << nom; }

    // Walks the window (or one of its parts) and every visible control below it.
    void Verifier(QWidget* racine);
    // A panel the window shows must hold at least one visible control.
    void VerifierPanneau(QWidget* panneau);

    const QStringList& Defauts() const { return m_defauts; }
    // The faults, one a line.
    QString Rapport() const { return m_defauts.join(QLatin1Char('\n')); }

    // "objectName (Class) [x,y wxh] "caption"", as a fault names a control.
    static QString Decrire(const QWidget* controle);
    // True when the caption is a name of the code rather than words for the user: one word in
    // camel case or joined by underscores, a placeholder between angle brackets, or one of the
    // values given below.
    static bool NomInterne(const QString& legende);
    // The first word of the caption written without the accents French gives it ("Etes" for
    // "Êtes", "Apercu" for "Aperçu"); empty when there is none.
    static QString MotSansAccent(const QString& legende);
    // Values of the code that the program shows under a caption of their own (a kind string such
    // as "Email", shown as "Formulaire"): shown alone as a caption, they are faults.
    static void AjouterNomsInternes(const QStringList& noms);
    // The room the window manager leaves for the window's title in its title bar, in pixels;
    // -1 when the window has no title bar.
    static int PlaceTitre(const QWidget* fenetre);
    // The width the window manager needs to draw this title whole.
    static int LargeurTitre(const QString& titre);
    // Where a group box draws its title, in its own coordinates.
    static QRect RectTitre(QGroupBox* boite);
    // The part of the widget that its parents and the screen leave visible, in its own
    // coordinates.
    static QRect PartieVisible(const QWidget* widget);

private:
    void parcourir(QWidget* widget);
    void parcourirOnglets(QWidget* widget);
    void verifierDedans(QWidget* widget);
    void verifierSousTitre(QGroupBox* boite, const QList<QWidget*>& enfants);
    void verifierFleches(const QList<QWidget*>& voisins);
    void verifierAlignement(const QList<QWidget*>& voisins);
    void verifierVoisins(const QList<QWidget*>& voisins);
    void verifierTenu(QWidget* cadre, QWidget* tenu);
    void verifierTexte(QWidget* widget);
    void verifierOnglets(QTabBar* onglets);
    void verifierListe(QComboBox* liste);
    void verifierBoite(QLineEdit* boite);
    void verifierLegende(QWidget* widget);
    void verifierTitre(QWidget* fenetre);
    void verifierDisposition(QWidget* widget);
    void verifierArbre(QWidget* widget);
    void verifierPage(QWebEngineView* vue);
    void signaler(const QWidget* controle, const QString& defaut);

    QString m_fenetre;
    QStringList m_defauts;
    QStringList m_acceptes;
};
