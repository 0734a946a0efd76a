// The page panel's three picture rows: choosing a picture (a BMP converted to PNG), clearing
// it, the background's repeat, and retouching in the image editor.
#include "studio/ui/principal/PanneauPage.h"

#include "cells/image/OutilsPaint.h"
#include "platform/base/Erreur.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Sablier.h"
#include "studio/pages/webpage.h"
#include "studio/ui/principal/frmPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Display text only: a page without a picture holds an empty string, and this text stands for it
// in the row.
const QString PasDImage = QStringLiteral("Pas d'image");

} // namespace

// Creates the three rows greyed and empty; afficherLigneImage() gives them their state when a page
// is loaded.
void PanneauPage::construireImages()
{
    QFrame* d = f.Framepage2;
    struct Noms {
        const char* check;
        const char* libelle;
        const char* texte;
        const char* recherche;
        const char* retouche;
    };
    // The order must follow the values of ImagesPage::Genre: rows are filled here by position and
    // read elsewhere by kind, so swapping two lines would tie a caption to another picture's
    // field.
    const Noms noms[3] = {
        {"CheckImgFond", "Image de fond", "imgfond", "CommandRechercheimgfond", "CmdRetoucheimgfond"},
        {"CheckLienPrec", "Image de lien précédent", "imgprec", "CommandRechercheimgprec", "CmdRetoucheimgprec"},
        {"CheckLienSuiv", "Image de lien suivant", "imgsuiv", "CommandRechercheimgsuiv", "CmdRetoucheimgsuiv"},
    };
    for (int i = 0; i < 3; ++i) {
        // Rows start at 0, 45 and 90, with the path and its buttons 22 pixels lower. The last row
        // ends at 132, just above the popup size group at 136.
        const int y = i * 45;
        LigneImage& ligne = Images[i];
        ligne.Check = new QCheckBox(QString::fromUtf8(noms[i].libelle), d);
        ligne.Check->setObjectName(QString::fromLatin1(noms[i].check));
        ligne.Check->setGeometry(0, y, 180, 20);
        ligne.Texte = new QLineEdit(d);
        ligne.Texte->setObjectName(QString::fromLatin1(noms[i].texte));
        ligne.Texte->setGeometry(0, y + 22, 280, 20);
        ligne.Texte->setMaxLength(150);
        // The text changes only through the chooser, the untick and the load, so it needs no
        // textChanged handler.
        ligne.Texte->setReadOnly(true);
        ligne.Texte->setText(PasDImage);
        ligne.Texte->setEnabled(false);
        ligne.Recherche = new QPushButton(QStringLiteral("..."), d);
        ligne.Recherche->setObjectName(QString::fromLatin1(noms[i].recherche));
        ligne.Recherche->setGeometry(285, y + 22, 35, 20);
        ligne.Recherche->setEnabled(false);
        ligne.Retouche = new QToolButton(d);
        ligne.Retouche->setObjectName(QString::fromLatin1(noms[i].retouche));
        ligne.Retouche->setGeometry(325, y + 22, 30, 20);
        ligne.Retouche->setText(QStringLiteral("✎"));
        ligne.Retouche->setToolTip(QStringLiteral("Retoucher l'image"));
        ligne.Retouche->setEnabled(false);
    }
    // Sits to the right of the first row's check box, since repeating concerns the background
    // only.
    ImageFondRepeat = new QComboBox(d);
    ImageFondRepeat->setObjectName(QStringLiteral("ImageFondRepeat"));
    ImageFondRepeat->setGeometry(185, 0, 170, 20);
    // Index 1 must remain the repeated choice: the load selects it and ImageFondRepeat_Change()
    // compares with it.
    ImageFondRepeat->addItems({QStringLiteral("Non répétée"), QStringLiteral("Répétée")});
    ImageFondRepeat->setEnabled(false);
}

// The image editor is a window of its own library: its button waits for it to be installed.
bool PanneauPage::retoucheDisponible() const
{
    return OutilsPaint::Courant() != nullptr;
}

// Dereferences the page without a test, so callers check inactif() first. The last kind leaves the
// switch for the final return, which gives every path a result.
QString PanneauPage::valeurImage(ImagesPage::Genre genre) const
{
    const webpage* p = page();
    switch (genre) {
    case ImagesPage::Fond:
        return p->imgfond;
    case ImagesPage::Precedente:
        return p->imgprec;
    case ImagesPage::Suivante:
        break;
    }
    return p->imgsuiv;
}

// Changes the page object only; marking and saving are left to the caller.
void PanneauPage::definirImage(ImagesPage::Genre genre, const QString& valeur)
{
    webpage* p = page();
    switch (genre) {
    case ImagesPage::Fond:
        p->imgfond = valeur;
        break;
    case ImagesPage::Precedente:
        p->imgprec = valeur;
        break;
    case ImagesPage::Suivante:
        p->imgsuiv = valeur;
        break;
    }
}

// Must run with m_chargement set, as both the load and the failed choice do. setChecked can emit
// toggled, and CheckImage_Click() would otherwise open the chooser or erase the picture.
void PanneauPage::afficherLigneImage(ImagesPage::Genre genre, const QString& valeur)
{
    LigneImage& ligne = Images[genre];
    const bool image = !valeur.isEmpty();
    ligne.Check->setChecked(image);
    ligne.Texte->setEnabled(image);
    ligne.Texte->setText(image ? valeur : PasDImage);
    // Retouching needs both a picture in the row and an installed editor; choosing another file
    // needs only the picture.
    ligne.Retouche->setEnabled(image && retoucheDisponible());
    ligne.Recherche->setEnabled(image);
    if (genre == ImagesPage::Fond)
        ImageFondRepeat->setEnabled(image);
}

// Ticking passes to the chooser, which marks and saves by itself. Unticking empties the page's
// field, saves and refreshes the preview.
void PanneauPage::CheckImage_Click(ImagesPage::Genre genre)
{
    if (inactif())
        return;
    LigneImage& ligne = Images[genre];
    if (ligne.Check->isChecked()) {
        CommandRechercheImage_Click(genre);
        return;
    }
    marquer();
    ligne.Recherche->setEnabled(false);
    ligne.Texte->setEnabled(false);
    ligne.Retouche->setEnabled(false);
    ligne.Texte->setText(PasDImage);
    definirImage(genre, QString());
    // Every row's untick is stored at once, as the page's other fields are.
    enregistrer(false);
    rafraichir();
}

void PanneauPage::CommandRechercheImage_Click(ImagesPage::Genre genre)
{
    if (inactif())
        return;
    LigneImage& ligne = Images[genre];
    // An empty result means that the dialog was cancelled. The page's own value, not the row's
    // text, then decides whether there is a picture to keep.
    const QString choisi = MessageService::Actif().ChoisirFichierOuvrir(
        QString(), QStringLiteral("Images (*.jpg *.jpeg *.gif *.png *.bmp)"), QString());
    // Cancelled on a row that has a picture: the page keeps it.
    if (choisi.isEmpty() && !valeurImage(genre).isEmpty())
        return;
    marquer();
    QString valeur;
    try {
        // What is stored is the value returned here, not the path the user picked.
        valeur = ImagesPage::Preparer(choisi, genre, page()->numpage);
    } catch (const Erreur& erreur) {
        // The picture could not be made: the row keeps what the page holds.
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        // Putting the row back may untick its box. If it was just ticked on a page without a
        // picture, that untick would run CheckImage_Click() and its save; the flag prevents this
        // and is cleared straight after.
        m_chargement = true;
        afficherLigneImage(genre, valeurImage(genre));
        m_chargement = false;
        return;
    }
    ligne.Texte->setEnabled(true);
    ligne.Texte->setText(valeur);
    definirImage(genre, valeur);
    // A row that was just ticked still has its buttons greyed, so they are enabled here once there
    // is a picture.
    if (!valeur.isEmpty()) {
        ligne.Texte->setEnabled(true);
        ligne.Retouche->setEnabled(retoucheDisponible());
        ligne.Recherche->setEnabled(true);
        if (genre == ImagesPage::Fond)
            ImageFondRepeat->setEnabled(true);
    } else {
        ligne.Texte->setText(PasDImage);
        if (genre == ImagesPage::Fond) {
            ImageFondRepeat->setEnabled(false);
        } else {
            ligne.Retouche->setEnabled(false);
            ligne.Recherche->setEnabled(false);
        }
    }
    // The save copies a chosen file into donnees as <code>_<page>.<ext>, recording there what it
    // replaces (copie_) or creates (new_).
    enregistrer(false);
    rafraichir();
}

// Stores true for index 1 and false for index 0, then refreshes the preview, where the repeat can
// be seen.
void PanneauPage::ImageFondRepeat_Change()
{
    if (inactif())
        return;
    page()->ImgFondRepeat = ImageFondRepeat->currentIndex() == 1;
    marquer();
    enregistrer(false);
    rafraichir();
}

void PanneauPage::CmdRetoucheImage_Click(ImagesPage::Genre genre)
{
    OutilsPaint* editeur = OutilsPaint::Courant();
    // inactif() is tested first because valeurImage() needs a page. The empty string then covers
    // both cases, an edit not allowed and no picture, in the single test below.
    const QString valeur = inactif() ? QString() : valeurImage(genre);
    if (!editeur || valeur.isEmpty())
        return;
    // Declared outside the block because it is read after Sablier has been destroyed at the
    // closing brace, or at the early return on an error.
    bool retouchee = false;
    {
        Sablier sablier;
        const QString chemin = ImagesPage::Fichier(valeur);
        try {
            // Has to come before the editor opens the file; if it fails, the message is shown and
            // the editor is not started.
            ImagesPage::ProtegerAvantRetouche(chemin);
        } catch (const Erreur& erreur) {
            MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
            return;
        }
        int32_t t_categ = 0;
        int32_t t_pages = 0;
        // The editor works on the picture's own path, so the page's field does not change and no
        // page save follows. Only the returned flag is used afterwards, to mark the page or not.
        retouchee = editeur->OuvrirOrvanePaint(chemin, 1, f.con.get(), false, t_categ, t_pages, -1, -1);
    }
    // A picture saved by the editor is published again with its page.
    if (retouchee)
        marquer();
    // The preview is rebuilt whether or not the editor reported a saved picture.
    rafraichir();
}
