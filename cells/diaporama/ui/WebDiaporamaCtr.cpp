// The slideshow's editor: its controls and what the user's actions do to the slideshow.
#include "cells/diaporama/ui/WebDiaporamaCtr.h"

#include "cells/NomsObjets.h"
#include "cells/ObjetImage.h"
#include "cells/diaporama/webdiaporama.h"
#include "cells/ui/FlechesHautBas.h"
#include "cells/ui/frmRepertoire.h"
#include "platform/base/Twips.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/Sablier.h"
#include "platform/ui/ValeurTapee.h"
#include "webutils/CImageInfo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using Twips::EnPixels;

// The picture types a folder addition accepts. They must stay in lower case, because contains()
// compares case and extension() lowers its result: "Photo.JPG" passes as "jpg", while a "tif" file
// is skipped.
const QStringList Extensions{QStringLiteral("jpg"), QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("bmp"),
                             QStringLiteral("jpeg")};

// Returns the pointer it was given with its own type, so a control can be created, named and
// stored in its member in one expression.
template <class W>
W* nomme(W* w, const char* nom)
{
    w->setObjectName(QString::fromLatin1(nom));
    return w;
}

// The extension as the folder addition compares it: after the path's last ".", lower-cased.
QString extension(const QString& chemin)
{
    // The last dot of the whole path is taken, so a file without an extension in a folder "a.b"
    // gives "b/photo", which matches no accepted type. A path without a dot gives an empty string.
    const qsizetype point = chemin.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? QString() : chemin.mid(point + 1).toLower();
}

} // namespace

// Builds the three groups (properties, scrolling parameters, pictures) and connects the signals
// last, so the starting values set here run no handler. The controls are children of this widget
// and Qt deletes them with it. No slideshow is attached yet; the handlers that need one test for
// that until Ouvrir supplies it.
WebDiaporamaCtr::WebDiaporamaCtr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WebDiaporamaCtr"));
    // Sizes and column widths are given in twips, 1440 to the inch, and converted to pixels.
    resize(EnPixels(6420), EnPixels(6585));
    auto* principal = new QVBoxLayout(this);

    FrameProprietes = nomme(new QGroupBox(QStringLiteral("Propriétés du diaporama"), this), "FrameProprietes");
    auto* proprietes = new QGridLayout(FrameProprietes);
    proprietes->addWidget(
        OutilsFenetre::Etiquette("LabelNom", QStringLiteral("Nom de l'objet"), FrameProprietes), 0, 0);
    TextNom = nomme(new QLineEdit(FrameProprietes), "TextNom");
    proprietes->addWidget(TextNom, 0, 1);
    optbouton[0] = nomme(new QRadioButton(QStringLiteral("Défilement manuel"), FrameProprietes), "optbouton0");
    optbouton[1] = nomme(new QRadioButton(QStringLiteral("Défilement automatique"), FrameProprietes), "optbouton1");
    // Manual mode is the starting state, which is why the automatic group is hidden below. Both
    // buttons share one parent, so checking one unchecks the other.
    optbouton[0]->setChecked(true);
    proprietes->addWidget(optbouton[0], 1, 0);
    proprietes->addWidget(optbouton[1], 1, 1);
    principal->addWidget(FrameProprietes);

    Framemanuel[0] = nomme(new QGroupBox(QStringLiteral("Paramètres du défilement manuel"), this), "Framemanuel0");
    auto* manuel = new QGridLayout(Framemanuel[0]);
    manuel->addWidget(
        OutilsFenetre::Etiquette("LabelPrec", QStringLiteral("Label du bouton précédent"), Framemanuel[0]), 0, 0);
    labelprec = nomme(new QLineEdit(Framemanuel[0]), "labelprec");
    manuel->addWidget(labelprec, 0, 1);
    manuel->addWidget(
        OutilsFenetre::Etiquette("LabelSuiv", QStringLiteral("Label du bouton suivant"), Framemanuel[0]), 1, 0);
    labelsuiv = nomme(new QLineEdit(Framemanuel[0]), "labelsuiv");
    manuel->addWidget(labelsuiv, 1, 1);
    principal->addWidget(Framemanuel[0]);

    Framemanuel[1] = nomme(new QGroupBox(QStringLiteral("Paramètres du défilement automatique"), this), "Framemanuel1");
    auto* automatique = new QHBoxLayout(Framemanuel[1]);
    automatique->addWidget(
        OutilsFenetre::Etiquette("LabelTemps", QStringLiteral("Temps d'affichage en sec."), Framemanuel[1]));
    // Typed or set with the arrows: taken when the typing ends.
    temps = nomme(new QLineEdit(QStringLiteral("5"), Framemanuel[1]), "temps");
    temps->setAlignment(Qt::AlignCenter);
    temps->setMaximumWidth(60);
    // 0 and 20 bound the display time in seconds; the final 5 agrees with the text the box starts
    // with.
    Scrolltemps = nomme(new FlechesHautBas(0, 20, 1, 5, Framemanuel[1]), "Scrolltemps");
    automatique->addLayout(Scrolltemps->Accoler(temps));
    automatique->addStretch();
    principal->addWidget(Framemanuel[1]);
    Framemanuel[1]->hide();

    FrameImages = nomme(new QGroupBox(QStringLiteral("Liste des images"), this), "FrameImages");
    auto* images = new QVBoxLayout(FrameImages);
    GrilleImages = nomme(new QTreeWidget(FrameImages), "GrilleImages");
    GrilleImages->setRootIsDecorated(false);
    GrilleImages->setHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Taille de l'image")});
    GrilleImages->setColumnWidth(0, EnPixels(4100));
    GrilleImages->setColumnWidth(1, EnPixels(2040));
    images->addWidget(GrilleImages, 1);
    auto* boutons = new QHBoxLayout;
    cmdNouveau = nomme(new QPushButton(QStringLiteral("&Ajouter"), FrameImages), "cmdNouveau");
    cmdaddfolder = nomme(new QToolButton(FrameImages), "cmdaddfolder");
    cmdaddfolder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdaddfolder->setToolTip(QStringLiteral("Ajouter des images à partir d'un répertoire"));
    cmdSupprimer = nomme(new QPushButton(QStringLiteral("&Supprimer"), FrameImages), "cmdSupprimer");
    // Stays disabled until GrilleImages_Click finds a row that stands for a slide.
    cmdSupprimer->setEnabled(false);
    boutons->addWidget(cmdNouveau);
    boutons->addWidget(cmdaddfolder);
    boutons->addWidget(cmdSupprimer);
    boutons->addStretch();
    images->addLayout(boutons);
    Progression = nomme(new QProgressBar(FrameImages), "Progression");
    // Shown only while AjouterRepertoire is adding a folder's pictures.
    Progression->hide();
    images->addWidget(Progression);
    principal->addWidget(FrameImages, 1);

    // clicked comes from the user's action and not from setChecked(), so Ouvrir can set a button
    // without running this handler and must call ChoisirDefilement itself.
    connect(optbouton[0], &QRadioButton::clicked, this, [this] { ChoisirDefilement(true); });
    connect(optbouton[1], &QRadioButton::clicked, this, [this] { ChoisirDefilement(false); });
    connect(Scrolltemps, &QSpinBox::valueChanged, this, [this] { Scrolltemps_Change(); });
    RelierValeurTapee(temps, this, [this] { temps_Change(); });
    connect(GrilleImages, &QTreeWidget::itemClicked, this, [this] { GrilleImages_Click(); });
    connect(cmdNouveau, &QPushButton::clicked, this, [this] { cmdNouveau_Click(); });
    connect(cmdaddfolder, &QToolButton::clicked, this, [this] { cmdaddfolder_Click(); });
    connect(cmdSupprimer, &QPushButton::clicked, this, [this] { cmdSupprimer_Click(); });
}

// Attaches the slideshow without taking a copy: the handlers write straight into this object, so
// it must outlive its use here. With null the controls keep what they showed.
void WebDiaporamaCtr::Ouvrir(webdiaporama* objet, ValidationTessera*)
{
    diaporama = objet;
    if (!diaporama)
        return;
    TextNom->setText(diaporama->NomDiaporama);
    labelprec->setText(diaporama->labelprec);
    labelsuiv->setText(diaporama->labelsuiv);
    cmdSupprimer->setEnabled(false);
    // The mode has no field of its own: a display time of 0 means manual, anything else automatic.
    const bool manuel = diaporama->TempsAffichage == 0;
    optbouton[manuel ? 0 : 1]->setChecked(true);
    ChoisirDefilement(manuel);
    RemplirListeImages();
}

// Writes the mode into the slideshow through TempsAffichage and shows the matching parameter
// group. Going to manual discards the previous time, so coming back to automatic starts again at 1
// second.
void WebDiaporamaCtr::ChoisirDefilement(bool manuel)
{
    if (!diaporama)
        return;
    if (manuel) {
        diaporama->TempsAffichage = 0;
    } else {
        // Automatic mode needs a time other than 0, since 0 would read as manual at the next
        // Ouvrir.
        if (diaporama->TempsAffichage == 0)
            diaporama->TempsAffichage = 1;
        temps->setText(QString::number(diaporama->TempsAffichage));
        // With the signal blocked, the explicit call below runs the handler exactly once, even
        // when the arrows already held this value and would have emitted nothing.
        const QSignalBlocker bloque(Scrolltemps);
        Scrolltemps->setValue(temps->text().toInt());
        Scrolltemps_Change();
    }
    Framemanuel[0]->setVisible(manuel);
    Framemanuel[1]->setVisible(!manuel);
}

// Copies the arrows' value into the box and the slideshow. It runs on each change of the arrows,
// and directly from ChoisirDefilement.
void WebDiaporamaCtr::Scrolltemps_Change()
{
    temps->setText(QString::number(Scrolltemps->value()));
    if (diaporama)
        diaporama->TempsAffichage = temps->text().toInt();
}

void WebDiaporamaCtr::temps_Change()
{
    // The last argument tells whether a slideshow is attached. Nothing is stored in the slideshow
    // here: a changed arrow value comes back through Scrolltemps_Change, which stores it.
    PrendreValeurTapee(temps, Scrolltemps, diaporama != nullptr);
}

// Rebuilds the whole list from the slides. It must run after each change to Images, because every
// line carries its slide's position in that collection.
void WebDiaporamaCtr::RemplirListeImages()
{
    GrilleImages->clear();
    if (!diaporama)
        return;
    for (int i = 1; i <= diaporama->Images.Count(); ++i) {
        // A reference, so the name and size read below stay in the slide itself.
        ImageDiapo& diapo = diaporama->Images.Item(i);
        // Slides marked for removal remain in Images until the slideshow is saved; they are only
        // left out of the list.
        if (diapo.supprimer)
            continue;
        // A slide not yet saved has numimage -1 and keeps the name and size that ajouterFichier
        // gave it. If a stored image cannot be opened, the line is still added, with whatever the
        // slide holds: an empty name and (0 × 0) just after loading.
        if (diapo.numimage > 0) {
            // A stored picture shows its image object's name and size.
            const std::unique_ptr<ObjetImage> image = ObjetImage::Creer();
            if (image->Ouvrir(diapo.numimage, diaporama->ConnexionDiaporama, nullptr, QString())
                && image->Numero() == diapo.numimage) {
                diapo.nomimage = image->FichierImage();
                diapo.l = image->LargeurImage();
                diapo.h = image->HauteurImage();
            }
        }
        auto* ligne = new QTreeWidgetItem(GrilleImages);
        ligne->setText(0, diapo.nomimage);
        ligne->setText(1, QStringLiteral("(%1 × %2)").arg(diapo.l).arg(diapo.h));
        // The key holds the 1-based position in Images, not the line's rank: with three slides and
        // the second marked for removal, the two lines carry "li1" and "li3".
        ligne->setData(0, Qt::UserRole, QString(QStringLiteral("li") + QString::number(i)));
    }
}

void WebDiaporamaCtr::GrilleImages_Click()
{
    QTreeWidgetItem* ligne = GrilleImages->currentItem();
    // mid(2) drops the "li" prefix; a line without a valid key gives 0 and leaves the button as it
    // is.
    if (ligne && ligne->data(0, Qt::UserRole).toString().mid(2).toInt() > 0)
        cmdSupprimer->setEnabled(true);
}

// Callers must have checked that a slideshow is attached, and must refill the list afterwards.
void WebDiaporamaCtr::ajouterFichier(const QString& chemin)
{
    // The number -1 marks the slide as unsaved: Enregistrer creates its row and image object
    // later.
    ImageDiapo& diapo = diaporama->Images.Add(-1, diaporama->numdiaporama, -1);
    // Only the path is kept, and the save reads the file again through it, so the file has to stay
    // in place until then.
    diapo.cheminimage = chemin;
    diapo.nomimage = QFileInfo(chemin).fileName();
    CImageInfo info;
    info.ReadImageInfo(chemin);
    // This size serves the list; the save measures the picture again for the image object.
    diapo.l = info.Width();
    diapo.h = info.Height();
}

void WebDiaporamaCtr::cmdNouveau_Click()
{
    if (!diaporama)
        return;
    // Every picture chosen together is added, in the order the dialog gives them.
    const QStringList chemins = MessageService::Actif().ChoisirFichiersOuvrir(
        QString(), QStringLiteral("Fichiers image(*.jpg,*.jpeg,*.gif,*.png,*.bmp) (*.jpg *.jpeg *.gif *.png *.bmp)"),
        QString());
    if (chemins.isEmpty())
        return;
    // The list is refilled once after the loop, since each refill opens every stored image object.
    for (const QString& chemin : chemins)
        ajouterFichier(chemin);
    RemplirListeImages();
}

void WebDiaporamaCtr::cmdaddfolder_Click()
{
    DernierRepertoire = frmRepertoire::Ouvrir(QString());
    // Lets pending events such as repaints run before the addition keeps this thread busy.
    QApplication::processEvents();
    if (DernierRepertoire.isEmpty())
        return;
    AjouterRepertoire(DernierRepertoire);
}

// Works without any dialog, so it can be called with a known path. Subfolders are not entered.
void WebDiaporamaCtr::AjouterRepertoire(const QString& dossier)
{
    if (!diaporama || dossier.isEmpty())
        return;
    const Sablier sablier;
    const QDir repertoire(dossier);
    if (repertoire.exists()) {
        // Hidden and system files count too. The listing is unsorted, and the order it gives
        // becomes the display order of the new slides.
        const QFileInfoList fichiers = repertoire.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
        Progression->setValue(0);
        Progression->setMaximum(int(fichiers.size()));
        Progression->show();
        for (const QFileInfo& fichier : fichiers) {
            if (!Extensions.contains(extension(fichier.absoluteFilePath())))
                continue;
            ajouterFichier(fichier.absoluteFilePath());
            // Gives the event loop a turn after each picture, so the bar can repaint during a long
            // addition.
            QApplication::processEvents();
            Progression->setValue(Progression->value() + 1);
        }
        Progression->hide();
        RemplirListeImages();
    }
}

// Only marks the slide. Its row and image object are deleted by Enregistrer, so the stored
// slideshow stays whole until then.
void WebDiaporamaCtr::cmdSupprimer_Click()
{
    QTreeWidgetItem* ligne = GrilleImages->currentItem();
    if (!diaporama || !ligne)
        return;
    // Reads the position back from the key: "li3" gives 3. A missing or foreign key gives 0, which
    // the range test below rejects, as positions start at 1.
    const int position = ligne->data(0, Qt::UserRole).toString().mid(2).toInt();
    if (position <= 0 || position > diaporama->Images.Count())
        return;
    if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer cette image ?"), vbYesNo) != vbYes)
        return;
    diaporama->Images.Item(position).supprimer = true;
    RemplirListeImages();
    // The refill has removed the selected line, so another one must be clicked before the next
    // deletion.
    cmdSupprimer->setEnabled(false);
}

// Moves the name and captions into the slideshow; the mode, time and slides are already there. An
// empty name is refused before anything is written.
int16_t WebDiaporamaCtr::Valider(bool)
{
    if (!diaporama)
        return 0;
    const QString nom = TextNom->text();
    if (nom.isEmpty())
        return -2;
    // The slideshow's own number goes along with the name, so that its own row is not taken for
    // another slideshow's. The name kept may differ from the one typed.
    diaporama->NomDiaporama = NomsObjets::NomUnique(*diaporama->ConnexionDiaporama, QStringLiteral("Diaporama"),
                                                    QStringLiteral("NumDiaporama"), QStringLiteral("NomDiaporama"), nom,
                                                    diaporama->numdiaporama);
    // An emptied caption box leaves the previous caption in place.
    if (!labelprec->text().isEmpty())
        diaporama->labelprec = labelprec->text();
    if (!labelsuiv->text().isEmpty())
        diaporama->labelsuiv = labelsuiv->text();
    // A time typed and validated without leaving its box.
    if (optbouton[1]->isChecked())
        temps_Change();
    diaporama->Modif = true;
    return 0;
}
