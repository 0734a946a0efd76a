// The page background's position grid, the menus' spacing sliders and typed sizes, and the
// typed site width of the site appearance dialog.
#include "studio/ui/site/frm_WebSite.h"

#include "studio/site/TaillesMenus.h"
#include "studio/site/WebSite.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

// Turns mouse and keyboard input on the background grid, the spacing sliders and the size boxes
// into values of the open record. The event filter installed here feeds the grid: a point becomes
// a cell, the grid object keeps that cell and is handed the record, and the thumbnail is moved to
// match. Sliders store their value directly, while typed sizes are first checked against the
// up-down. Most methods return at once when no record is open.
void frm_WebSite::relierGrille()
{
    Controle<QWidget>(QStringLiteral("PosImg"))->installEventFilter(this);
    m_miniatureFond->installEventFilter(this);
}

bool frm_WebSite::eventFilter(QObject* objet, QEvent* evenement)
{
    const auto type = evenement->type();
    // Other events leave here, which is what makes the cast below valid: both remaining types are
    // mouse events.
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(objet, evenement);
    const auto* souris = static_cast<QMouseEvent*>(evenement);
    if (objet == m_miniatureFond) {
        if (type == QEvent::MouseButtonRelease)
            PicImgFond_Relache();
    } else if (objet->objectName() == QLatin1String("PosImg")) {
        // A move event has no button of its own, so the held buttons are read. On release the
        // button is no longer among those held, so the event's own button is read instead.
        const bool gauche = type == QEvent::MouseMove ? souris->buttons().testFlag(Qt::LeftButton)
                                                       : souris->button() == Qt::LeftButton;
        if (gauche)
            PosImg_Souris(souris->position().toPoint());
    }
    // The event still goes to the base class, so handling it here does not take it away from the
    // widget.
    return QDialog::eventFilter(objet, evenement);
}

void frm_WebSite::PosImg_Souris(const QPoint& point)
{
    if (!SiteEdite)
        return;
    // One width serves for both directions, so the cells under the mouse are squares as wide as
    // the thumbnail.
    const double cellule = m_miniatureFond->width();
    PositionneImageFond(GrillePositionFond::CelluleSous(point.x(), cellule),
                        GrillePositionFond::CelluleSous(point.y(), cellule));
}

// The thumbnail stays; the grid forgets its current cell.
void frm_WebSite::PicImgFond_Relache() { Grille.RelacherVignette(); }

void frm_WebSite::PositionneImageFond(int32_t colonne, int32_t ligne)
{
    // The grid must be updated before the move below, which reads the cell from it. Without a
    // record the thumbnail goes to the cell the grid already holds.
    if (SiteEdite)
        Grille.PositionneImageFond(colonne, ligne, *SiteEdite);
    // Cells become pixels: with a thumbnail of 40 by 40, column 2 and row 1 place it at (80, 40).
    m_miniatureFond->move(Grille.ColonneVignette * m_miniatureFond->width(),
                          Grille.LigneVignette * m_miniatureFond->height());
}

// The slider's object name selects the member to write, and an unknown name stores nothing. The
// value is taken as it is, within the slider's own range.
void frm_WebSite::SliderEspacement_Change(const QString& nom)
{
    if (!SiteEdite)
        return;
    const int32_t valeur = Controle<QSlider>(nom)->value();
    if (nom == QLatin1String("Slh_rubrique"))
        SiteEdite->HauteurRubrique = valeur;
    else if (nom == QLatin1String("Sldec_rubrique"))
        SiteEdite->DecalHauteurRubrique = valeur;
    else if (nom == QLatin1String("Slh_page"))
        SiteEdite->HauteurPage = valeur;
    else if (nom == QLatin1String("Sldec_page"))
        SiteEdite->DecalHauteurPage = valeur;
}

// A typed size moves the up-down (whose handler writes the box back and redraws); a size it
// cannot take puts its value back in the box. An emptied box stores nothing.
void frm_WebSite::TailleMenu_Change(bool categories)
{
    // Text set while loading is not typing and must not move the up-down or be stored.
    if (Chargement || !SiteEdite)
        return;
    auto* boite = Controle<QLineEdit>(categories ? QStringLiteral("TailleMenuCateg") : QStringLiteral("TailleMenuDetail"));
    auto* hautBas = Controle<QScrollBar>(categories ? QStringLiteral("PlusMoinsCateg") : QStringLiteral("PlusMoinsDetail"));
    const TaillesMenus::Saisie saisie = TaillesMenus::TailleTapee(boite->text(), hautBas->value());
    // The slots connected to the up-down run inside setValue, so the box may already hold new text
    // when it is compared just below.
    if (saisie.upDown != hautBas->value())
        hautBas->setValue(saisie.upDown);
    if (boite->text() != saisie.boite) {
        // Blocked so that putting the text back does not count as typing and enter this method
        // again.
        const QSignalBlocker bloque(boite);
        boite->setText(saisie.boite);
    }
    if (saisie.stockee)
        (categories ? SiteEdite->TailleMenuCategories : SiteEdite->TailleMenuPages) = saisie.taille;
}

void frm_WebSite::txt_fixe_predef_Change()
{
    if (SiteEdite)
        TaillesMenus::LargeurTapee(*SiteEdite, Controle<QLineEdit>(QStringLiteral("txt_fixe_predef"))->text());
}
