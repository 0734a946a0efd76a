// The editor's canvas: the tables drawn cell by cell, the kind icons, the selection shape, the
// handles of the selected table and the enabling of the table commands.
#include "cells/tableauavance/GeometrieTableauAvance.h"
#include "cells/tableauavance/WebAdvancedTab.h"
#include "cells/tableauavance/ui/CanevasTableauAvance.h"
#include "cells/tableauavance/ui/PoigneeTableauAvance.h"
#include "cells/tableauavance/ui/frmAdvancedTab.h"
#include "platform/files/ProgramFolder.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>

namespace {

using namespace GeometrieTableauAvance;

// A colour text ("#RRGGBB") as the canvas paints it.
QColor couleur(const QString& texte)
{
    // The number carries red in its low byte, green in the next and blue in the third, so 0x0000FF
    // paints red and 0xFF0000 blue. The masks must stay in this order or red and blue change
    // places.
    const int32_t nombre = WebUtils().HexaToLong(texte);
    return QColor(nombre & 0xFF, (nombre >> 8) & 0xFF, (nombre >> 16) & 0xFF);
}

// The position in this list is the icone number of a cell kind, which Dessine and
// CommandNouveau_Click hand on to IconeGenre. A new order would put the wrong picture on 16-pixel
// icons, while the other sizes carry the number itself in their file name.
const QString GenreFichiers[] = {
    QStringLiteral("img"),  QStringLiteral("compteur"), QStringLiteral("diaporama"), QStringLiteral("recherche"),
    QStringLiteral("tableau"), QStringLiteral("txt"),   QStringLiteral("news"),      QStringLiteral("flash"),
    QStringLiteral("email"), QStringLiteral("libre"),   QStringLiteral("plansite"),
};

} // namespace

QImage frmAdvancedTab::FondVide()
{
    const int largeur = CanevasTableauAvance::LargeurPixels;
    const int hauteur = CanevasTableauAvance::HauteurPixels;
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(QColor(0xEE, 0xEE, 0xEE));
    const QRgb gris = qRgb(0x80, 0x80, 0x80);
    // Grid rows fall at y = 8, 18, 28 and so on, with a grey dot at odd x only. The bounds stop
    // short of the last row and column, which belong to the frame drawn below.
    for (int y = 8; y < hauteur - 1; y += 10)
        for (int x = 1; x < largeur - 1; x += 2)
            image.setPixel(x, y, gris);
    for (int x = 8; x < largeur - 1; x += 10)
        for (int y = 1; y < hauteur - 1; y += 2)
            image.setPixel(x, y, gris);
    for (int x = 0; x < largeur; ++x) {
        image.setPixel(x, 0, gris);
        image.setPixel(x, hauteur - 1, gris);
    }
    for (int y = 0; y < hauteur; ++y) {
        image.setPixel(0, y, gris);
        image.setPixel(largeur - 1, y, gris);
    }
    return image;
}

// Gives the picture of a cell kind at the size asked for. An index outside the list gives a null
// image. A picture that loads keeps the size of its file, whatever taille says.
QImage frmAdvancedTab::IconeGenre(int index, int taille)
{
    if (index < 0 || index >= int(std::size(GenreFichiers)))
        return QImage();
    // The 16-pixel icons are the object trees' own.
    const QString chemin = taille == 16
                               ? ProgramFolder::Fichier(QStringLiteral("\\bmp\\objets\\") + GenreFichiers[index]
                                                        + QStringLiteral(".png"))
                               : ProgramFolder::Fichier(QStringLiteral("\\bmp\\tableauavance\\genre%1_%2.png")
                                                            .arg(taille)
                                                            .arg(index));
    QImage image(chemin);
    // A picture that can't be read becomes a dark grey square of the requested size, so the cell
    // still shows that it holds something.
    if (image.isNull()) {
        image = QImage(taille, taille, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
    }
    // Copied over the cell as a 24-bit picture: what is transparent shows white.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so it no longer holds the image
    // when opaque is returned.
    QPainter(&opaque).drawImage(0, 0, image);
    return opaque;
}

int32_t frmAdvancedTab::Corresp(const WebAdvancedTab& t, int32_t k, int axe)
{
    return GeometrieTableauAvance::Corresp(*m_principal, t, k, axe == 0 ? Colonnes : Lignes);
}

void frmAdvancedTab::ClearZone()
{
    // Only the main table's rectangle is covered with the background image, taken from its top
    // left corner.
    Apercu->CopierImage(m_fond, 0, 0, Arrondi(m_principal->Largeur), Arrondi(m_principal->Hauteur));
    // Pending events run here, in the middle of a drawing, so event handlers can be entered before
    // Dessine has painted its cells.
    QApplication::processEvents();
}

// Paints a table from back to front: ground, cells row by row, then the outer frame. It calls
// itself for a sub-table, so one call on the main table redraws the whole nest.
void frmAdvancedTab::Dessine(WebAdvancedTab& t)
{
    // Only the main table wipes the canvas. A sub-table that did so would erase what its parent
    // has just painted around it.
    if (&t == m_principal)
        ClearZone();
    const double gauche = Corresp(t, 0, 0);
    const double haut = Corresp(t, 0, 1);
    const double droite = Corresp(t, t.nbcol, 0);
    const double bas = Corresp(t, t.nbli, 1);
    DessineFondTab(t, gauche, haut, droite, bas);

    for (int32_t i = 1; i <= t.nbli; ++i) {
        int32_t j = 1;
        while (j <= t.nbcol) {
            const EntreeCellule e = t.Entree(i, j);
            // A covered cell has no drawing of its own: the merged cell that spans it paints its
            // area from the anchor.
            if (e.EstCouverte()) {
                ++j;
                continue;
            }
            const int32_t R = e.EstAncre() ? e.lignes : 1;
            const int32_t C = e.EstAncre() ? e.colonnes : 1;
            const double x0 = Corresp(t, j - 1, 0);
            const double y0 = Corresp(t, i - 1, 1);
            const double x1 = Corresp(t, j + C - 1, 0);
            const double y1 = Corresp(t, i + R - 1, 1);
            if (e.EstSousTableau()) {
                if (WebAdvancedTab* S = t.getsoustab(e.sousTableau)) {
                    // The sub-table takes its place and size from the cell that holds it, at each
                    // drawing and before it is drawn itself. PlacePoignees later reads the same
                    // four values, so they must be current after a parent's column or row has
                    // changed.
                    S->xdeb = x0;
                    S->ydeb = y0;
                    S->Largeur = x1 - x0;
                    S->Hauteur = y1 - y0;
                    // The cell's ground goes down before the sub-table, which would otherwise be
                    // painted over.
                    DessineFondRectangle(t, e.texte, x0, y0, x1, y1);
                    Dessine(*S);
                }
            } else {
                DessineFondRectangle(t, e.texte, x0, y0, x1, y1);
            }
            // The outline comes after the content, so neither a ground nor a sub-table hides it.
            DessineBordureRectangle(t, x0, y0, x1, y1);
            // The icon needs both the number mark in the entry and a kind that ParType knows; with
            // either lacking, the cell shows just its ground and border.
            if (e.EstObjet() && e.texte.contains(QStringLiteral("<num>"))) {
                if (const GenreCellule* genre = GenresCellule::ParType(e.objet.type))
                    DessineObjetCase(t, i, j, genre->icone);
            }
            j += e.EstAncre() ? C : 1;
        }
    }
    DessineCadre(t, gauche, haut, droite, bas);
}

void frmAdvancedTab::DessineFondTab(const WebAdvancedTab& t, double gauche, double haut, double droite, double bas)
{
    // An empty bgcolor means transparent, and the canvas shows through. The fill stops one pixel
    // before the right and bottom edges, where DessineCadre draws its line.
    if (!t.bgcolor.isEmpty())
        Apercu->Boite(gauche, haut, droite - 1, bas - 1, couleur(t.bgcolor), true);
}

// Paints the ground of one cell with the first colour found: the cell's own, the table's, then the
// one RechercheCouleurPere gives. If that is empty too, nothing is painted.
void frmAdvancedTab::DessineFondRectangle(WebAdvancedTab& t, const QString& entree, double gauche, double haut,
                                          double droite, double bas)
{
    // Half the spacing is taken off on either side, so two neighbours end up a full spacing apart.
    // With a spacing of 4, a cell from 100 to 200 is filled from 102 to 197 and outlined from 102
    // to 198.
    const double s = t.cellspacing / 2.0;
    // The colour is the fourth field: "rien,middle,center,#FF0000" gives "#FF0000". Turning
    // semicolons into commas first ends the field at either mark, so what follows a semicolon
    // doesn't stick to the colour.
    const QString champ = QString(entree).replace(QLatin1Char(';'), QLatin1Char(',')).section(QLatin1Char(','), 3, 3);
    QString peinture;
    // A dot marks the name of a picture file rather than a colour. The canvas doesn't paint it and
    // leaves the ground as it is; the table's own bgcolor follows the same rule below.
    if (champ.contains(QLatin1Char('.')))
        return;
    if (champ != EntreeCellule::SansCouleur) {
        peinture = champ;
    } else if (t.bgcolor.contains(QLatin1Char('.'))) {
        return;
    } else if (!t.bgcolor.isEmpty()) {
        peinture = t.bgcolor;
    } else {
        peinture = m_principal->RechercheCouleurPere(t);
        if (peinture.isEmpty())
            return;
    }
    Apercu->Boite(gauche + s, haut + s, droite - s - 1, bas - s - 1, couleur(peinture), true);
}

void frmAdvancedTab::DessineBordureRectangle(const WebAdvancedTab& t, double gauche, double haut, double droite,
                                             double bas)
{
    const double s = t.cellspacing / 2.0;
    // The first table with the default border colour widens the canvas's line for good.
    if (t.bordercolor == QLatin1String("#C6C6C6"))
        Apercu->EpaisseurTrait = 2;
    Apercu->Boite(gauche + s, haut + s, droite - s, bas - s, couleur(t.bordercolor), false);
}

void frmAdvancedTab::DessineCadre(const WebAdvancedTab& t, double gauche, double haut, double droite, double bas)
{
    if (t.bordercolor == QLatin1String("#C6C6C6"))
        Apercu->EpaisseurTrait = 2;
    // No half spacing here, unlike the cells: this line runs on the table's own edges.
    Apercu->Boite(gauche, haut, droite, bas, couleur(t.bordercolor), false);
}

// Draws the kind icon of one cell, inside its whole span if it is merged. It works the bounds out
// again from r and c because CommandNouveau_Click calls it alone, without a redraw of the table.
void frmAdvancedTab::DessineObjetCase(const WebAdvancedTab& t, int32_t r, int32_t c, int index)
{
    const EntreeCellule e = t.Entree(r, c);
    const double x0 = Corresp(t, c - 1, 0);
    const double y0 = Corresp(t, r - 1, 1);
    const int32_t colonnes = e.EstAncre() ? e.colonnes : 1;
    const int32_t lignes = e.EstAncre() ? e.lignes : 1;
    const double x1 = Corresp(t, colonnes + c - 1, 0);
    const double y1 = Corresp(t, lignes + r - 1, 1);
    // The alignments and spacings decide the icon's size as well as its place, so the picture can
    // be loaded only after this call.
    const Icone icone = PlacementIcone(x0, y0, x1, y1, e.align, e.valign, t.cellpadding, t.cellspacing);
    Apercu->CopierImage(IconeGenre(index, icone.taille), icone.x, icone.y);
    QApplication::processEvents();
}

void frmAdvancedTab::Dessinesel()
{
    // While m_enfonce is false neither the shape nor the commands change.
    if (!m_enfonce)
        return;
    WebAdvancedTab& T = *m_selectionne;
    const Forme forme = FormeSelection(*m_principal, T);
    QRectF& sel = Apercu->FormeSel;
    sel.moveTo(forme.gauche, forme.haut);
    // A negative width or height means that the shape keeps the one it had; moveTo above changes
    // the position alone.
    if (forme.largeur >= 0)
        sel.setWidth(forme.largeur);
    if (forme.hauteur >= 0)
        sel.setHeight(forme.hauteur);
    Apercu->FormeSelVisible = true;
    Apercu->update();

    // Commands need a selection inside the grid: an empty rectangle offers none.
    const bool selection = T.lseldeb >= 1 && T.cseldeb >= 1;
    // One cell can't be merged with itself, and a sub-table can be removed only from a single cell
    // whose entry carries the table mark. Several cells reverse this: merging is offered and
    // removal is not.
    if (T.uniqueCase()) {
        cmdFusion->setEnabled(false);
        cmdSuppObj->setEnabled(selection
                               && T.GetMatrices(T.lseldeb, T.cseldeb).contains(EntreeCellule::MarqueTableau,
                                                                                 Qt::CaseInsensitive));
    } else {
        cmdFusion->setEnabled(selection);
        cmdSuppObj->setEnabled(false);
    }
    cmdAjoutLC->setEnabled(selection);
    cmdSuppLC->setEnabled(selection);
    cmdInsertionTableau->setEnabled(selection);
    cmdDefusion->setEnabled(selection && T.SelectionFusion());
    RemplirFrameTableau(T);
}

void frmAdvancedTab::placerPoignee(PoigneeTableauAvance* poignee, double position, bool colonne)
{
    // The exact position is kept beside the rounded one used on screen. Across the strip the
    // handle is centred: 10 pixels high in a strip of 20, it sits at 5.
    poignee->Position = position;
    if (colonne)
        poignee->move(Arrondi(position), (scroll_hor->height() - poignee->height()) / 2);
    else
        poignee->move((scroll_vert->width() - poignee->width()) / 2, Arrondi(position));
}

void frmAdvancedTab::PlacePoignees()
{
    WebAdvancedTab& T = *m_selectionne;
    // The guides span just the selected table, so its place and size must already have been set;
    // for a sub-table, Dessine does that.
    Apercu->yDebutGuide = T.ydeb;
    Apercu->yFinGuide = T.ydeb + T.Hauteur;
    Apercu->xDebutGuide = T.xdeb;
    Apercu->xFinGuide = T.xdeb + T.Largeur;
    // Handles 0 to 9 of both axes are hidden first, as the table selected before may have used
    // more of them than this one.
    for (int i = 0; i <= 9; ++i) {
        imghor[i]->hide();
        imgvert[i]->hide();
    }
    const QList<double> colonnes = PlacesPoignees(*m_principal, T, Colonnes);
    for (int i = 0; i < colonnes.size(); ++i) {
        placerPoignee(imghor[i], colonnes[i], true);
        // Only the inner lines show a handle. With 3 columns, handles 1 and 2 are visible, while 0
        // and 3 are placed on the outer edges but stay hidden.
        imghor[i]->setVisible(i > 0 && i < T.nbcol);
    }
    const QList<double> lignes = PlacesPoignees(*m_principal, T, Lignes);
    for (int j = 0; j < lignes.size(); ++j) {
        placerPoignee(imgvert[j], lignes[j], false);
        imgvert[j]->setVisible(j > 0 && j < T.nbli);
    }
}

void frmAdvancedTab::EffaceSelection()
{
    // Rows and columns count from 1, so 0 stands for no selection; Dessinesel and Onglets_Click
    // test for it.
    m_selectionne->cseldeb = 0;
    m_selectionne->lseldeb = 0;
    m_selectionne->cselfin = 0;
    m_selectionne->lselfin = 0;
    for (QPushButton* commande : {cmdFusion, cmdInsertionTableau, cmdAjoutLC, cmdSuppLC, cmdSuppObj, cmdDefusion})
        commande->setEnabled(false);
    Apercu->FormeSelVisible = false;
    Apercu->update();
}

void frmAdvancedTab::Onglets_Click(int index)
{
    // The tab is known by its data key, not by its position; a key other than these two changes
    // nothing.
    const QString cle = Onglets->tabData(index).toString();
    if (cle == QLatin1String("tableau")) {
        FrameTableau->raise();
        FrameTableau->show();
        FrameCase->lower();
        FrameCase->hide();
        Erreur->hide();
    } else if (cle == QLatin1String("case")) {
        FrameTableau->lower();
        FrameTableau->hide();
        // The cell panel needs exactly one selected cell. The test on cseldeb rules out the
        // cleared selection, whose begin and end are both 0; in that case and for several cells
        // the message takes the panel's place.
        if (m_selectionne->uniqueCase() && m_selectionne->cseldeb != 0) {
            FrameCase->show();
            FrameCase->raise();
            Erreur->hide();
        } else {
            FrameCase->hide();
            Erreur->raise();
            Erreur->show();
        }
    }
}
