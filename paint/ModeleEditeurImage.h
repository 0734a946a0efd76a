#pragma once

#include <QColor>
#include <QImage>
#include <QLine>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

// What the image editor works on, without its window: the real-size picture (RGB32, or ARGB32
// when it has transparent pixels, which every effect and snapshot keeps), the history of
// snapshots kept as BMP files in the program's private temporary folder, the zoom, the
// selection and the cut point of the cut mode with the menu sizes measured from it, saving and
// the closing questions. Positions given by the window are view pixels; the model turns them
// into picture pixels through the zoom factor.
class ModeleEditeurImage
{
public:
    // What the view's pointer shows, and what a press near the guide lines moves.
    enum class Pointeur { Normal, QuatreDirections, OuestEst, NordSud };
    // What a press on the view started.
    enum class Appui { Ignore, Selection, Lignes, Remplissage };

    // Starts a fresh editing session: nothing of an earlier one survives.
    void Commencer(const QString& nom, bool decoupage = false, int32_t t_categ = 0, int32_t t_pages = 0,
                   int32_t p_categ = -1, int32_t p_pages = -1);

    // --- the picture and its history ---
    // Loads a picture file as the real picture (its errors leave the picture as it was), then
    // closes a history step on it, which writes the snapshot of the current number.
    void OuvrirImage(const QString& fichier);
    // Takes an acquired picture. At opening it becomes snapshot 0; later it is a history step
    // of its own, so that it can be undone.
    void PrendreImage(const QImage& image, bool etapeHistorique);
    void AvantModification();
    void ApresModification();
    // One history step around a change of the picture. The change works on a copy and answers
    // whether it changed anything; a change that did nothing leaves no step.
    bool Modifier(const std::function<bool(QImage&)>& changement);
    bool Annuler();
    bool Retablir();
    bool PeutAnnuler() const { return NumHistorique > 0; }
    bool PeutRetablir() const { return NumHistorique < NumHistoriqueMax; }
    // Marks the picture as unchanged once the window shows it.
    void Afficher();

    // Writes the picture as a BMP file; answers whether the file was written.
    static bool SauverImage(const QImage& image, const QString& fichier);
    // Snapshot n of the history.
    static QString CheminInstantane(int numero);
    // Removes every snapshot file, whatever its number.
    static void SupprimerInstantanes();

    // The picture type code of a file name, from its last three characters: "jpg" 2, "gif" 1,
    // "png" 3, anything else 0.
    static int32_t TypeImageDuNom(const QString& nom);
    // Saves the picture into its own file, in the type of its name: a PNG keeps the
    // transparency, the other types get the picture over white. A failure is shown and leaves
    // the picture unsaved.
    bool Enregistrer();

    int32_t LargeurReelle() const { return ImageReelle.width(); }
    int32_t HauteurReelle() const { return ImageReelle.height(); }

    // --- zoom ---
    static QStringList EntreesZoom();
    static constexpr int EntreeZoomInitiale = 9;
    static double FacteurDeLEntree(int entree);
    void ChoisirZoom(int entree) { FacteurZoom = FacteurDeLEntree(entree); }
    QSize TailleVue() const;

    // --- cut mode ---
    // Places the cut point from the caller's menu sizes and positions, when the window first shows.
    void PlacerLignesDepart();
    bool LigneVertVisible() const { return m_ligneVertVisible; }
    bool LigneHorVisible() const { return m_ligneHorVisible; }
    // The guide lines (white) and the strokes of the cross (black) on a view of that size.
    QList<QLine> LignesGuides(QSize vue) const;
    QList<QLine> TraitsCroix() const;
    // The size a menu at that position measures from the cut point; `actuelle` for positions
    // other than 0 top, 1 right and 2 left.
    int32_t TailleMesuree(int32_t position, int32_t actuelle) const;
    void MesurerTailles();

    // --- the mouse on the view ---
    Appui Appuyer(double x, double y);
    // Moves the selection or the cut point; answers the pointer the view shows.
    Pointeur Deplacer(double x, double y, QSize vue);
    // Answers the colour picked from the picture when the release picks one.
    std::optional<QRgb> Relacher(bool boutonDroit, double x, double y);
    // The mouse over the box around the view: the readout is emptied.
    void QuitterVue();
    // The selection rectangle on a view of that size, clipped to it; empty when none is shown.
    QRect RectangleSelection(QSize vue) const;
    void AbandonnerSelection();
    // Crops the picture to the shown selection: one history step, or nothing without one.
    // `recadrer` fills the new picture from the old one's region at (x, y); by default a copy.
    using Recadrage = std::function<void(QImage& destination, const QImage& source, int x, int y)>;
    bool Decouper(QSize vue, const Recadrage& recadrer = {});
    // The picture pixel under a view point, clipped to the picture.
    QPoint PointImage(double x, double y) const;

    // --- closing ---
    // "OK": measures the sizes in cut mode, saves, closes without questions.
    void Valider();
    // The cancel picture: closes without saving and without questions.
    void AnnulerFenetre() { FermetureConfirmee = true; }
    // The closing questions: answers whether the window may close; removes the snapshots when
    // it closes outside cut mode.
    bool PeutFermer();

    // The state of the session, as the window reads it.
    QString nom;
    QImage ImageReelle;
    int16_t NumHistorique = 0;
    int16_t NumHistoriqueMax = 0;
    bool ImageInchangee = true;
    bool ImageEnregistree = false;
    bool ImageScannee = false;
    double FacteurZoom = 1.0;
    bool ModeDecoupage = false;
    int32_t t_categ = 0;
    int32_t t_pages = 0;
    int32_t p_categ = -1;
    int32_t p_pages = -1;
    int32_t CoupeX = 0;
    int32_t CoupeY = 0;
    bool TailleMenusAcceptee = false;
    int32_t TailleCategMesuree = 0;
    int32_t TaillePagesMesuree = 0;
    bool FermetureConfirmee = false;
    int OutilCourant = 0; // 0 selection, 1 fill
    QString TexteCoupe;
    QString TextePosition; // what the position panel shows
    std::optional<QRgb> CouleurLue; // the readout's colour; none shows "X"

    bool SelectionEnCours = false;
    bool SelectionVisible = false;
    double SelX = 0;
    double SelY = 0;
    int32_t SelLargeur = 1;
    int32_t SelHauteur = 1;
    bool LignesEnDeplacement = false;

private:
    Pointeur pointeurSur(double x, double y) const;
    bool questionImage();

    bool m_ligneVertVisible = false;
    bool m_ligneHorVisible = false;
    Pointeur m_prise = Pointeur::Normal;
};
