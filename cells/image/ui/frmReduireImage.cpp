/*
 * Makes a thumbnail beside a picture, either at a percentage of its size or fitted to the size of
 * another image of the page or site, and can also serve just to pick a size. Preparer sets the
 * state that the other methods rely on, so it must run first; Ouvrir and OuvrirTaille call it
 * before showing the dialog. The percentage mode writes a preview file which Valider renames into
 * the thumbnail, while the fitting mode writes nothing before validation. Each way out goes
 * through Valider or reject, which remove a leftover preview, and m_resultat alone says whether
 * there is a result.
 */
#include "cells/image/ui/frmReduireImage.h"

#include "cells/DossiersProjet.h"
#include "cells/GestionCriteres.h"
#include "cells/image/OutilsImage.h"
#include "cells/image/WebImage.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "platform/files/AdresseLocale.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/image/OrvaneImageLib.h"
#include "platform/ui/Navigateur.h"
#include "platform/ui/Sablier.h"
#include "webutils/CImageInfo.h"
#include "webutils/TexteHtml.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <cmath>

namespace {

// Shown in place of a picture while m_apercu is empty, that is, after the list has been refilled
// and before an image is picked.
const QString Selectionnez = QStringLiteral("<html><table height=100% valign=\"center\" align=\"center\"><tr><td>"
                                            "<font color=black>Sélectionnez une image dans la liste</td></tr></table></html>");

} // namespace

frmReduireImage::frmReduireImage(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Création de la vignette"));
    // The flags ask for a title bar without a close button, which leaves the two buttons and
    // Escape as the usual ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* disposition = new QVBoxLayout(this);

    auto* modes = new QHBoxLayout;
    Opt[0] = new QRadioButton(QStringLiteral("Manuel"), this);
    Opt[1] = new QRadioButton(QStringLiteral("Selon une image déjà créée"), this);
    modes->addWidget(Opt[0]);
    modes->addWidget(Opt[1]);
    disposition->addLayout(modes);

    FramePourcent = new QGroupBox(this);
    auto* pourcent = new QGridLayout(FramePourcent);
    pourcent->addWidget(new QLabel(QStringLiteral("Taille de l'image :"), FramePourcent), 0, 0);
    TextLargeurTitre = new QLineEdit(FramePourcent);
    TextLargeurTitre->setReadOnly(true);
    TextLargeurTitre->setAlignment(Qt::AlignCenter);
    pourcent->addWidget(TextLargeurTitre, 0, 1);
    Pourcent = new QSlider(Qt::Horizontal, FramePourcent);
    Pourcent->setRange(1, 100);
    Pourcent->setTickInterval(5);
    Pourcent->setTickPosition(QSlider::TicksBelow);
    Pourcent->setPageStep(5);
    Pourcent->setSingleStep(5);
    Pourcent->setToolTip(QStringLiteral("Taille de l'image, en pourcentage de l'original"));
    pourcent->addWidget(Pourcent, 1, 0, 1, 2);
    disposition->addWidget(FramePourcent);

    FrameManuel = new QGroupBox(this);
    auto* manuel = new QGridLayout(FrameManuel);
    manuel->addWidget(new QLabel(QStringLiteral("Image"), FrameManuel), 0, 0);
    lstobj = new QComboBox(FrameManuel);
    manuel->addWidget(lstobj, 0, 1, 1, 4);
    manuel->addWidget(new QLabel(QStringLiteral("Source"), FrameManuel), 1, 0);
    // Radio buttons exclude one another within the same parent. The source pair belongs to
    // FrameManuel and the mode pair to the dialog, so choosing a source does not uncheck the mode.
    OptSrc[0] = new QRadioButton(QStringLiteral("Page courante"), FrameManuel);
    OptSrc[1] = new QRadioButton(QStringLiteral("Tout le site"), FrameManuel);
    manuel->addWidget(OptSrc[0], 1, 1, 1, 2);
    manuel->addWidget(OptSrc[1], 1, 3, 1, 2);
    manuel->addWidget(new QLabel(QStringLiteral("Taille"), FrameManuel), 2, 0);
    w = new QLineEdit(FrameManuel);
    h = new QLineEdit(FrameManuel);
    // The size boxes cannot be typed in: ChoisirImage fills them, and Valider and OuvrirTaille
    // read the size back from their text.
    w->setEnabled(false);
    h->setEnabled(false);
    manuel->addWidget(w, 2, 1);
    manuel->addWidget(new QLabel(QStringLiteral("X"), FrameManuel), 2, 2);
    manuel->addWidget(h, 2, 3);
    disposition->addWidget(FrameManuel);

    WebBrowser1 = Navigateur::NouvelleVue(this);
    WebBrowser1->setMinimumSize(420, 300);
    disposition->addWidget(WebBrowser1, 1);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    cmdValider = new QPushButton(QStringLiteral("Valider"), this);
    CmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    boutons->addWidget(cmdValider);
    boutons->addWidget(CmdAnnuler);
    disposition->addLayout(boutons);

    // The clicked signal answers the user's action and not setChecked, so code that checks a
    // button must call the matching method itself, as Preparer and ChoisirMode do.
    connect(Opt[0], &QRadioButton::clicked, this, [this] { ChoisirMode(0); });
    connect(Opt[1], &QRadioButton::clicked, this, [this] { ChoisirMode(1); });
    connect(OptSrc[0], &QRadioButton::clicked, this, [this] { ChoisirSource(0); });
    connect(OptSrc[1], &QRadioButton::clicked, this, [this] { ChoisirSource(1); });
    // The activated signal is not sent by setCurrentIndex, which is why ChoisirMode calls
    // ChoisirImage after selecting the first entry.
    connect(lstobj, &QComboBox::activated, this, [this](int index) { ChoisirImage(index); });
    // Moving the slider just updates the text. The reduction, which rewrites a file, waits until
    // the slider is released.
    connect(Pourcent, &QSlider::valueChanged, this,
            [this](int valeur) { TextLargeurTitre->setText(QString::number(valeur) + QStringLiteral(" %")); });
    connect(Pourcent, &QSlider::sliderReleased, this, [this] {
        ReduireSource(false);
        // The preview keeps the same file name from one percentage to the next, so the page's text
        // does not change and a reload is enough to show the new picture.
        WebBrowser1->reload();
    });
    connect(cmdValider, &QPushButton::clicked, this, [this] { Valider(); });
    connect(CmdAnnuler, &QPushButton::clicked, this, [this] { Annuler(); });
}

QString frmReduireImage::FichierPage()
{
    return Chemin::Joindre(ProgramFolder::TempPath(), QStringLiteral("preview.html"));
}

QString frmReduireImage::CheminVignette(const QString& source)
{
    // Names come from the last "." of the file's name: photo.jpeg gives photo_vi.jpeg.
    const QString nom = Chemin::NomFichier(source);
    // The dot is looked for in the file's name and not in the whole path, so a dot in a folder's
    // name does not cut the path. For "/img/Photo.JPG" the base is "/img/Photo" and the result
    // "/img/Photo_vi.jpg", with the extension in lower case.
    const int point = nom.lastIndexOf(QLatin1Char('.'));
    const QString base = point < 0 ? source : source.left(source.size() - (nom.size() - point));
    return base + QStringLiteral("_vi.") + (point < 0 ? QString() : nom.mid(point + 1).toLower());
}

void frmReduireImage::Preparer(const QString& source, Connexion* con, int32_t numpage, int32_t numimage, bool choixTaille,
                               int32_t pourcentDepart)
{
    // A window closed by its frame gives nothing.
    m_resultat.clear();
    m_source = source;
    // The connection is kept as a bare pointer and used whenever the list is filled or an image is
    // picked, so it must outlive the time the window is in use.
    m_con = con;
    m_numpage = numpage;
    m_numimage = numimage;
    m_choixTaille = choixTaille;

    const QString nom = Chemin::NomFichier(source);
    const int point = nom.lastIndexOf(QLatin1Char('.'));
    const QString base = point < 0 ? source : source.left(source.size() - (nom.size() - point));
    m_extension = point < 0 ? QString() : nom.mid(point + 1).toLower();
    m_type = OutilsImage::TypeParExtension(source);
    m_vignette = CheminVignette(source);
    // Two paths are kept apart: m_apercuPourcent is the file this window writes and may delete,
    // while m_apercu is whatever is displayed, which in the fitting mode is one of the site's own
    // pictures.
    m_apercuPourcent = base + QStringLiteral("_preview.") + m_extension;
    m_apercu = m_apercuPourcent;

    Opt[0]->setVisible(!choixTaille);
    Opt[1]->setVisible(!choixTaille);
    Opt[0]->setEnabled(!choixTaille);
    Opt[1]->setEnabled(!choixTaille);
    // The size-picking form returns before ReduireSource, so no preview is written for it.
    // m_choixTaille has to be set by now, because ChoisirMode leads to RemplirListeImages, which
    // reads it.
    if (choixTaille) {
        FramePourcent->hide();
        Opt[1]->setChecked(true);
        ChoisirMode(1);
        return;
    }
    Opt[0]->setChecked(true);
    FramePourcent->show();
    FrameManuel->hide();
    cmdValider->setEnabled(true);
    // A starting value outside 1 to 100, such as the default 0, gives 50. ReduireSource may still
    // replace it for a small picture.
    Pourcent->setValue(pourcentDepart >= 1 && pourcentDepart <= 100 ? pourcentDepart : 50);
    // The text is set here as well because the slider sends no valueChanged when it already stands
    // at that value.
    TextLargeurTitre->setText(QString::number(Pourcent->value()) + QStringLiteral(" %"));
    ReduireSource(true);
    AfficherApercu();
}

QString frmReduireImage::Ouvrir(const QString& source, Connexion* con, int32_t numpage, int32_t numimage,
                                int32_t pourcentDepart)
{
    Preparer(source, con, numpage, numimage, false, pourcentDepart);
    exec();
    return m_resultat;
}

QString frmReduireImage::OuvrirTaille(const QString& source, Connexion* con, int32_t numpage, int32_t& largeur,
                                      int32_t& hauteur)
{
    Preparer(source, con, numpage, -1, true);
    exec();
    // The size is read however the window was closed, and an empty box gives 0. The returned path,
    // empty after a cancel, is what tells whether the user validated.
    largeur = w->text().toInt();
    hauteur = h->text().toInt();
    return m_resultat;
}

void frmReduireImage::ReduireSource(bool premiere)
{
    Pourcent->setEnabled(false);
    Sablier sablier;
    try {
        CImageInfo info;
        info.ReadImageInfo(m_source);
        // On the first reduction, a picture whose shorter side is under 100 pixels gets a
        // percentage that leaves more than one pixel on that side. For 40 pixels, 100 / 40 + 1 =
        // 3.5 rounds to 4, and 4 % of 40 is 1.6. A side of 1 pixel gives 101, which the slider's
        // range brings down to 100.
        if (premiere) {
            const int cote = std::min(info.Width(), info.Height());
            if (cote > 0 && cote < 100)
                Pourcent->setValue(int(std::nearbyint(100.0 / cote + 1)));
            TextLargeurTitre->setText(QString::number(Pourcent->value()) + QStringLiteral(" %"));
        }
        // Each reduction starts from the source and not from the previous preview, so trying
        // several percentages does not add up their losses.
        OrvaneImageLib::OvxRedimFromFile(m_source, m_apercuPourcent, m_type, m_type, Pourcent->value());
    } catch (const Erreur&) {
        // A source that cannot be reduced leaves no preview; validation then gives nothing.
    }
    Pourcent->setEnabled(true);
}

void frmReduireImage::AfficherApercu()
{
    // The file's path is first made into an address, then escaped for the HTML attribute. If the
    // page cannot be written, the browser keeps what it was showing.
    const QString page = m_apercu.isEmpty()
                             ? Selectionnez
                             : QStringLiteral("<html><img alt=\"\" src=\"") + TexteHtml::Echapper(AdresseLocale(m_apercu))
                                   + QStringLiteral("\"/></html>");
    try {
        FichierTexte::Ecrire(FichierPage(), page);
    } catch (const Erreur&) {
        return;
    }
    WebBrowser1->setUrl(QUrl::fromLocalFile(FichierPage()));
    // Pending events are handled before the method returns, so other handlers of the window can
    // run inside this call. Callers should have their state in order beforehand.
    QApplication::processEvents();
}

void frmReduireImage::ChoisirMode(int mode)
{
    if (mode == 1) {
        // The fitting mode starts on the current page's images with the first one chosen. When
        // there are none, the hint page stays and the validate button remains disabled by
        // RemplirListeImages.
        OptSrc[0]->setChecked(true);
        ChoisirSource(0);
        FramePourcent->hide();
        FrameManuel->show();
        if (lstobj->count() > 0) {
            lstobj->setCurrentIndex(0);
            ChoisirImage(0);
        }
        return;
    }
    // Going back to the percentage mode shows the preview already on disk again, without another
    // reduction.
    m_apercu = m_apercuPourcent;
    AfficherApercu();
    FramePourcent->show();
    FrameManuel->hide();
    cmdValider->setEnabled(true);
}

// The argument is not used: RemplirListeImages looks at which source button is checked. Code
// calling this must check the button first, as ChoisirMode does.
void frmReduireImage::ChoisirSource(int source)
{
    (void)source;
    m_apercu.clear();
    RemplirListeImages();
    // A combo box selects its first entry by itself when it is filled. Removing the selection
    // keeps the list in step with the hint page and the disabled validate button.
    lstobj->setCurrentIndex(-1);
    AfficherApercu();
}

void frmReduireImage::RemplirListeImages()
{
    lstobj->clear();
    // The joins go from the page categories down to the cells that hold an image, so an image used
    // in several cells appears once for each. The page's name in the label tells these entries
    // apart.
    QString sql = QStringLiteral(
        "select Image.NumImage, Image.NomImage, Page.NomPage from ((((Categorie inner join Page on "
        "Categorie.LibelleCategorie = Page.TypePage) inner join Ligne on Ligne.NumPage = Page.NumPage) "
        "inner join Case on Case.NumLigne = Ligne.NumLigne) inner join Image on Image.NumImage = Case.NumObjetCase) "
        "where Case.TypeObjetCase = 'Image' and Image.NumImage <> ?");
    // The picture being reduced is left out of the list. The size-picking form passes -1 instead,
    // so that no image is excluded. The values must stay in the order of the question marks: the
    // image first, then the page.
    QVariantList valeurs{m_choixTaille ? -1 : m_numimage};
    if (OptSrc[0]->isChecked()) {
        sql += QStringLiteral(" and Page.NumPage = ?");
        valeurs << m_numpage;
    }
    sql += QStringLiteral(" order by Categorie.PositionCategorie, Page.NumPage, Ligne.PositionLigne, Case.PositionCase");
    Recordset rs;
    rs.Open(sql, m_con, Recordset::LectureSeule, valeurs);
    while (!rs.Eof()) {
        const QString page = rs.Field("NomPage").toString();
        // A leading "$" marks the home page and is taken off: "$Accueil" is shown as " ( Accueil -
        // Page d'accueil)" after the image's name.
        const QString libelle = page.startsWith(QLatin1Char('$'))
                                    ? QStringLiteral(" ( ") + page.mid(1) + QStringLiteral(" - Page d'accueil)")
                                    : QStringLiteral(" ( ") + page + QStringLiteral(")");
        // The image's number travels as the entry's data; ChoisirImage uses it to open the image.
        lstobj->addItem(rs.Field("NomImage").toString() + libelle, Basic::CLng(rs.Field("NumImage")));
        rs.MoveNext();
    }
    // Refilling the list drops the earlier choice, so validation has to wait until ChoisirImage
    // has found a usable picture.
    cmdValider->setEnabled(false);
}

void frmReduireImage::ChoisirImage(int index)
{
    if (index < 0 || index >= lstobj->count())
        return;
    WebImage image;
    // An image that cannot be opened, or whose file is absent, ends the method early: the sizes,
    // the preview and the validate button stay as they were.
    if (!image.Ouvrir(lstobj->itemData(index).toInt(), m_con))
        return;
    // An image with a path of its own is read from there; otherwise its name is looked up among
    // the project's data files.
    const QString chemin = image.cheminimage.isEmpty() ? DossiersProjet::FichierDonnees(image.nomimage)
                                                       : Chemin::Normaliser(image.cheminimage);
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return;
    Sablier sablier;
    CImageInfo info;
    info.ReadImageInfo(chemin);
    w->setText(QString::number(info.Width()));
    h->setText(QString::number(info.Height()));
    m_apercu = chemin;
    AfficherApercu();
    cmdValider->setEnabled(true);
}

void frmReduireImage::Valider()
{
    {
        Sablier sablier;
        m_resultat.clear();
        // The percentage mode has its picture ready in the preview file, so validating is just a
        // matter of renaming it.
        if (Opt[0]->isChecked() && !m_choixTaille) {
            if (QFileInfo(m_apercuPourcent).isFile()) {
                // QFile::rename refuses to replace an existing file, so an earlier thumbnail of
                // the same name is removed first. If the rename fails, the result stays empty.
                QFile::remove(m_vignette);
                if (QFile::rename(m_apercuPourcent, m_vignette))
                    m_resultat = m_vignette;
            }
        } else {
            bool okL = false;
            bool okH = false;
            const int largeur = w->text().toInt(&okL);
            const int hauteur = h->text().toInt(&okH);
            if (okL && okH && largeur > 0 && hauteur > 0 && QFileInfo(m_source).isFile()) {
                if (!m_choixTaille) {
                    // The copy is made first and then reduced in place, so the source picture is
                    // not modified.
                    FichierTexte::CopierSur(m_source, m_vignette);
                    GestionCriteres::ReduireImageAuto(m_vignette, 3, largeur, hauteur);
                }
                // In the size-picking form no file has been made at this point: the path just
                // signals that the user validated with a usable size.
                m_resultat = m_vignette;
            }
        }
        // After a successful rename there is nothing left to delete. In the fitting mode this
        // removes the preview written when the window was prepared.
        oublierApercu();
    }
    // The dialog is accepted even when nothing could be made; callers learn of that from the empty
    // result.
    accept();
}

void frmReduireImage::Annuler()
{
    reject();
}

void frmReduireImage::reject()
{
    // The cancel button, Escape and the window's frame: nothing made is kept.
    oublierApercu();
    m_resultat.clear();
    QDialog::reject();
}

// The size-picking form writes no preview, so a file that happens to bear that name is not the
// window's to delete.
void frmReduireImage::oublierApercu()
{
    // The percentage preview is written beside the picture for every opening but the size-picking
    // form; only the validation of that mode keeps it, renamed as the thumbnail.
    if (!m_choixTaille && QFileInfo::exists(m_apercuPourcent))
        QFile::remove(m_apercuPourcent);
}
