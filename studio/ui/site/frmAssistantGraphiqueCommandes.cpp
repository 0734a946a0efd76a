// The graphic wizard's commands: the modes, the choosers it opens, the menu settings and validation.
#include "studio/ui/site/frmAssistantGraphique.h"

#include "cells/image/OutilsPaint.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "studio/generation/BoutonsMenus.h"
#include "studio/site/CheminModeleBouton.h"
#include "studio/site/FichierOvg.h"
#include "studio/site/WebSite.h"
#include "studio/ui/site/AssistantsGraphiques.h"
#include "studio/ui/site/ChoixModeleSite.h"
#include "studio/ui/site/frmModeleSiteGraphic.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// A step that fails is passed over and the next one runs.
template<typename Action>
void essayer(Action action)
{
    // Only Erreur is swallowed; an exception of another type still leaves the calling handler.
    try {
        action();
    } catch (const Erreur&) {
    }
}

// Gives the extension without its dot: "fond.jpg" gives "jpg". A name without a dot comes back
// whole, so "fond" gives "fond" and not an empty text.
QString apresDernierPoint(const QString& nom)
{
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? nom : nom.mid(point + 1);
}

} // namespace

void frmAssistantGraphique::pic_modele_Click()
{
    // A click on the mode already shown stops here, so its panel is not filled a second time.
    if (ModeAssistant == 0)
        return;
    ModeAssistant = 0;
    // The arguments go in the order own picture, template, none: 4 and 6 are the plain images of
    // the modes left aside, 1 the chosen image of the template.
    dessinerModes(4, 1, 6);
    AfficherMode(0);
}

void frmAssistantGraphique::pic_perso_Click()
{
    if (ModeAssistant == 1)
        return;
    ModeAssistant = 1;
    dessinerModes(3, 2, 6);
    AfficherMode(1);
}

// Leaving the model empties fields of the record, so the user is asked first. The mode is then
// worked out again from the record in both cases: after a refusal nothing was cleared and the
// window goes back to the mode the record still describes.
void frmAssistantGraphique::pict_aucun_Click()
{
    if (!m_site)
        return;
    WebSite& s = *m_site;
    // A themesite of -1 means that no theme is set, the same value the confirmed branch writes.
    if (!s.imgmodele.isEmpty() || !s.ModeleSite.isEmpty() || s.themesite != -1) {
        if (MsgBox(QStringLiteral("Êtes-vous sûr de vouloir supprimer le modèle utilisé ?"), vbYesNo | vbQuestion,
                   QStringLiteral("Demande de confirmation")) == vbYes) {
            s.ModeleSite.clear();
            s.imgmodele.clear();
            s.themesite = -1;
            QString dossier = donnees();
            // This call runs while the record still holds its background and logo names; they are
            // cleared only after it.
            m_travail->CopierImagesSite(dossier);
            s.ImageFondCateg.clear();
            s.ImageFondPages.clear();
            s.ImageFondSite.clear();
            s.ImageExtFondSite.clear();
            s.LogoSite.clear();
        }
    }
    DetecterMode();
    AfficherMode(ModeAssistant);
}

void frmAssistantGraphique::PictureAssistant_Click(int index)
{
    if (!m_site || Occupe)
        return;
    // Occupe stays up for the whole choice, because the events let through further down could
    // deliver another click on these buttons before this one is finished.
    Occupe = true;
    if (index == 0) {
        choisirImagePerso();
        Occupe = false;
        return;
    }
    ChoixModeleSite* choix = ChoixModeleSite::Courant();
    bool applique = false;
    essayer([&] {
        WebSite& s = *m_site;
        // Without a chooser or a connection the && chain stops before Ouvrir and applique stays
        // false. An Erreur from the chooser has the same result: the site is left alone.
        applique = choix && m_con
                   && choix->Ouvrir(*m_con, ProgramFolder::Path(), 0, s.PositionMenuCategories, s.PositionMenuPages,
                                    s.TailleMenuCategories, s.TailleMenuPages);
    });
    if (applique) {
        essayer([&] { LaisserPasserEvenements(); });
        // The record is read again through the connection, so that the steps below work on what
        // the chooser left there. Each step has its own essayer, so a failure in one does not hold
        // back the next.
        essayer([&] { m_site->Ouvrir(*m_con, false); });
        essayer([&] { AfficherNomsModeleTheme(); });
        // A template may bring its own menu positions: the lists follow, or the next pick would
        // be compared with, and stored against, positions the site no longer has.
        afficherPositions();
        viderChampsImage();
        cmdimgmodele->setEnabled(false);
        m_site->GenAuto = true;
        ApercuGeneral->hide();
    }
    Occupe = false;
}

void frmAssistantGraphique::choisirImagePerso()
{
    QString nom = MessageService::Actif().ChoisirFichierOuvrir(
        QStringLiteral("Ouvrir"), QStringLiteral("Images (*.jpg *.jpeg *.gif *.png *.bmp)"), QString());
    m_travail->ChargerImagePerso(nom);
}

void frmAssistantGraphique::PictureAssistant_MouseMove(int index)
{
    // Mouse moves come in long runs over one button; only a change of button redraws anything.
    if (BoutonSurvole == index)
        return;
    if (BoutonSurvole != -1)
        dessinerBouton(BoutonSurvole, 3 * BoutonSurvole + 2);
    // For button 1 the highlighted image is 3*1+1 = 4 and the normal one 5; button 0 uses 1 and 2.
    dessinerBouton(index, 3 * index + 1);
    BoutonSurvole = index;
}

void frmAssistantGraphique::Fond_MouseMove()
{
    if (BoutonSurvole == -1)
        return;
    dessinerBouton(BoutonSurvole, 3 * BoutonSurvole + 2);
    BoutonSurvole = -1;
}

// Two menus cannot hold the same position. Picking the one the page menu occupies calls for an
// exchange, unless that menu is absent (-1); otherwise the choice is stored, but only when the
// category menu itself exists.
void frmAssistantGraphique::ComboPositionCategories_Click()
{
    if (!m_site || m_remplissage || Occupe)
        return;
    const int32_t c = ComboPositionCategories->currentIndex();
    const int32_t p = ComboPositionPages->currentIndex();
    if (c == p && m_site->PositionMenuPages != -1)
        m_travail->EchangerMenus();
    else if (m_site->PositionMenuCategories != -1)
        m_site->PositionMenuCategories = c;
}

void frmAssistantGraphique::ComboPositionPages_Click()
{
    if (!m_site || m_remplissage)
        return;
    const int32_t c = ComboPositionCategories->currentIndex();
    const int32_t p = ComboPositionPages->currentIndex();
    if (p == c && m_site->PositionMenuCategories != -1)
        m_travail->EchangerMenus();
    else if (m_site->PositionMenuPages != -1)
        m_site->PositionMenuPages = p;
}

void frmAssistantGraphique::Option1_Click(int index)
{
    if (!m_site)
        return;
    m_site->TailleFixeSite = index == 1;
    ComboTaille->setEnabled(index == 1);
}

void frmAssistantGraphique::ComboTaille_Click()
{
    if (!m_site || m_remplissage || ComboTaille->currentIndex() < 0)
        return;
    // The width is read from the entry's text, so the entries have to be plain numbers: toInt
    // gives 0 for other text.
    m_site->TailleSite = ComboTaille->currentText().toInt();
}

void frmAssistantGraphique::CmdBouton_Click(bool categories)
{
    OutilsPaint* outils = OutilsPaint::Courant();
    if (!m_site || Occupe || !outils)
        return;
    Sablier(true);
    WebSite& s = *m_site;
    // couleurCase and modele are references into the site record: assigning them below changes the
    // site at once, for the menu that `categories` selects.
    int32_t& couleurCase = categories ? s.CouleurCaseMenuCategories : s.CouleurCaseMenuPages;
    const int32_t fond = categories ? s.CouleurMenuCategories : s.CouleurMenuPages;
    QString& modele = categories ? s.TypBouton : s.TypBoutonDetail;
    QLineEdit* libelle = categories ? nomboutonrubriques : nomboutonpages;
    int32_t coul = couleurCase;
    const QString resultat =
        outils->ChoixBouton(coul, m_utils.ColorToRed(couleurCase), m_utils.ColorToGreen(couleurCase),
                            m_utils.ColorToBlue(couleurCase), m_utils.ColorToRed(fond), m_utils.ColorToGreen(fond),
                            m_utils.ColorToBlue(fond), ProgramFolder::Path(), m_con, modele);
    if (!resultat.isEmpty()) {
        modele = CheminModeleBouton(resultat);
        // coul started as a copy of the record's colour, so a difference means that the chooser
        // changed it.
        if (coul != couleurCase)
            couleurCase = coul;
        // Only the part after the last backslash is shown: "a\b.gif" shows "b.gif". Without a
        // backslash lastIndexOf gives -1 and the whole name is shown.
        libelle->setText(QStringLiteral("Bouton sélectionné : ") + modele.mid(modele.lastIndexOf(QLatin1Char('\\')) + 1));
    } else if (modele.isEmpty()) {
        libelle->setText(QStringLiteral("(Pas de bouton sélectionné)"));
    }
    Sablier(false);
}

void frmAssistantGraphique::cmdimgmodele_Click()
{
    OutilsPaint* outils = OutilsPaint::Courant();
    if (!m_site || imgmodele->text().isEmpty() || !outils)
        return;
    Sablier(true);
    // Events are let through before the end, so both buttons are off until the sizes are stored:
    // neither a second retouch nor a validation can start meanwhile.
    cmdimgmodele->setEnabled(false);
    CommandValider->setEnabled(false);
    WebSite& s = *m_site;
    const QString texte = imgmodele->text();
    // A text with a separator is taken as a full path; a bare name is looked up in the site's data
    // folder.
    const QString nom = texte.contains(QLatin1Char('\\')) || texte.contains(QLatin1Char('/')) ? texte : donnees() + texte;
    // A menu at position -1 is absent and takes no room, so the editor gets 0 for it.
    int32_t t_categ = s.PositionMenuCategories == -1 ? 0 : s.TailleMenuCategories;
    int32_t t_pages = s.PositionMenuPages == -1 ? 0 : s.TailleMenuPages;
    outils->OuvrirOrvanePaint(nom, 1, m_con, true, t_categ, t_pages, s.PositionMenuCategories, s.PositionMenuPages);
    LaisserPasserEvenements();
    // The editor may change the two sizes it was given. The cut points and the preview depend on
    // them and are redrawn only when one differs.
    if (t_pages != s.TailleMenuPages || t_categ != s.TailleMenuCategories) {
        s.TailleMenuCategories = t_categ;
        s.TailleMenuPages = t_pages;
        m_travail->AfficherPointCoupe();
        m_travail->DessinerApercu();
    }
    cmdimgmodele->setEnabled(true);
    CommandValider->setEnabled(true);
    Sablier(false);
}

void frmAssistantGraphique::cmdsitegraphic_Click()
{
    if (!m_site)
        return;
    FichierOvg fovg;
    frmModeleSiteGraphic choix(this);
    if (!choix.Ouvrir(*m_site, fovg))
        return;
    Sablier(true);
    LaisserPasserEvenements();
    QString nom = fovg.modelename;
    // The model picked in the chooser follows the same path as a picture picked from the disk.
    m_travail->ChargerImagePerso(nom);
    Sablier(false);
}

void frmAssistantGraphique::cmd_searchmodele_Click()
{
    if (AssistantsGraphiques* assistants = AssistantsGraphiques::Courant()) {
        Sablier(true);
        assistants->TelechargerModeles();
        Sablier(false);
    }
}

void frmAssistantGraphique::CommandValider_Click()
{
    if (!m_site)
        return;
    WebSite& s = *m_site;
    // The text "-1" counts as no template, just like an empty one.
    const bool sansModele = s.ModeleSite.isEmpty() || s.ModeleSite == QLatin1String("-1");
    if (ModeAssistant == 0 && sansModele) {
        MsgBox(QStringLiteral("Veuillez choisir un modèle de site prédéfini"), vbInformation,
               QStringLiteral("Modèle manquant"));
        return;
    }
    if (ModeAssistant == 1 && s.imgmodele.isEmpty()) {
        MsgBox(QStringLiteral("Veuillez définir un modèle personnalisé de site"), vbInformation,
               QStringLiteral("Modèle manquant"));
        return;
    }
    if (!s.imgmodele.isEmpty()) {
        QString ext = apresDernierPoint(s.imgmodele);
        LaisserPasserEvenements();
        // Occupe keeps the picture buttons quiet while the image is cut.
        Occupe = true;
        QString dossier = donnees();
        QString image = s.imgmodele;
        m_travail->DecouperImageModele(ext, dossier, image);
        Occupe = false;
        // Every page not yet marked is flagged as modified, since the new backgrounds concern the
        // whole site.
        if (s.ConSite)
            s.ConSite->Execute(QStringLiteral("UPDATE PAGE set modifpage = true where modifpage=false"));
        s.ExportFond = true;
    }
    TimerPointcoupe.stop();
    m_valide = true;
    done(QDialog::Accepted);
    // done() hides the window, but a modal loop returns only after this handler ends, so both
    // button sets are generated before the caller goes on.
    BoutonsMenus::GenererSite(s, QStringLiteral("Categ"));
    BoutonsMenus::GenererSite(s, QStringLiteral("Detail"));
}
