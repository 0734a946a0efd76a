// The Flash editor: its controls and what the user's actions do to the edited object.
#include "cells/flash/ui/WebFlashCtr.h"

#include "cells/NomsObjets.h"
#include "cells/flash/webFlash.h"
#include "platform/files/Chemin.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/PaletteCouleur.h"
#include "webutils/WebUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCheckBox* caseACocher(const char* nom, const QString& texte, QWidget* parent)
{
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(QString::fromLatin1(nom));
    return c;
}

// A whole number above 0 typed in a size box, else 0.
int32_t taille(const QLineEdit* boite)
{
    // ok stays false for empty text, letters, decimals or a number too large for an int, so "",
    // "12.5" and "-3" all give 0, which Valider refuses.
    bool ok = false;
    const int32_t valeur = boite->text().trimmed().toInt(&ok);
    return ok && valeur > 0 ? valeur : 0;
}

} // namespace

// No object is known yet: edite stays null until Ouvrir, and the click handlers return early until
// then. The fixed size counts 15 twips to a pixel: 6420 / 15 = 428 and 6450 / 15 = 430.
WebFlashCtr::WebFlashCtr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WebFlashCtr"));
    construire();
    // 6420 x 6450 twips.
    setFixedSize(428, 430);
}

// Lays the controls out on a four-column grid inside Cadre. Their Qt parent is Cadre, itself a
// child of this widget, so they are destroyed with it and the member pointers own nothing.
void WebFlashCtr::construire()
{
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(8, 8, 8, 8);

    Cadre = new QGroupBox(QStringLiteral("Description de l'objet"), this);
    Cadre->setObjectName(QStringLiteral("Frame1"));
    auto* grille = new QGridLayout(Cadre);
    grille->setContentsMargins(8, 8, 8, 8);
    grille->setHorizontalSpacing(8);
    grille->setVerticalSpacing(10);

    grille->addWidget(OutilsFenetre::Etiquette("Label1", QStringLiteral("Nom de l'objet"), Cadre), 0, 0);
    NomFlash = OutilsFenetre::Champ("NomFlash", Cadre);
    // The limit also applies to setText, so Ouvrir shows only the first 100 characters of a longer
    // stored name, and Valider then works from that shortened text.
    NomFlash->setMaxLength(100);
    grille->addWidget(NomFlash, 0, 1, 1, 3);

    grille->addWidget(OutilsFenetre::Etiquette("Label2", QStringLiteral("Fichier"), Cadre), 1, 0);
    IdentifFlash = OutilsFenetre::Champ("IdentifFlash", Cadre);
    // Read-only because the name has to follow the file picked in ChercherFichier_Click, which
    // sets the path and the name together.
    IdentifFlash->setReadOnly(true);
    grille->addWidget(IdentifFlash, 1, 1, 1, 2);
    ChercherFichier = new QPushButton(QStringLiteral("..."), Cadre);
    ChercherFichier->setObjectName(QStringLiteral("ChercherFichier"));
    ChercherFichier->setToolTip(QStringLiteral("Choisir le fichier"));
    grille->addWidget(ChercherFichier, 1, 3);

    grille->addWidget(OutilsFenetre::Etiquette("Label3", QStringLiteral("ID de classe"), Cadre), 2, 0);
    ClassIdFlash = OutilsFenetre::Champ("ClassIdFlash", Cadre);
    grille->addWidget(ClassIdFlash, 2, 1, 1, 3);

    grille->addWidget(OutilsFenetre::Etiquette("Label4", QStringLiteral("Dimension image"), Cadre), 3, 0);
    auto* tailles = new QHBoxLayout;
    tailles->addWidget(OutilsFenetre::Etiquette("Label5", QStringLiteral("L"), Cadre));
    LargeurFlash = OutilsFenetre::Champ("LargeurFlash", Cadre);
    LargeurFlash->setMaximumWidth(60);
    tailles->addWidget(LargeurFlash);
    tailles->addWidget(OutilsFenetre::Etiquette("Label6", QStringLiteral("X"), Cadre));
    tailles->addWidget(OutilsFenetre::Etiquette("Label7", QStringLiteral("H"), Cadre));
    HauteurFlash = OutilsFenetre::Champ("HauteurFlash", Cadre);
    HauteurFlash->setMaximumWidth(60);
    tailles->addWidget(HauteurFlash);
    tailles->addStretch();
    grille->addLayout(tailles, 3, 1, 1, 3);

    BoucleFlash = caseACocher("BoucleFlash", QStringLiteral("Executer en boucle"), Cadre);
    BoucleFlash->setLayoutDirection(Qt::RightToLeft);
    grille->addWidget(BoucleFlash, 4, 0, 1, 2, Qt::AlignLeft);

    grille->addWidget(OutilsFenetre::Etiquette("Label8", QStringLiteral("Qualité"), Cadre), 5, 0);
    QualiteFlash = new QComboBox(Cadre);
    QualiteFlash->setObjectName(QStringLiteral("QualiteFlash"));
    // Valider stores the visible text, not the 0 or 1 beside it. Rewording an entry therefore
    // changes what is saved and stops rows holding the old word from matching in Ouvrir.
    QualiteFlash->addItem(QStringLiteral("Haute"), 0);
    QualiteFlash->addItem(QStringLiteral("Basse"), 1);
    // A combo box selects its first entry as soon as one is added; this undoes that, so that
    // "Haute" is not taken for a choice.
    QualiteFlash->setCurrentIndex(-1);
    grille->addWidget(QualiteFlash, 5, 1);

    CheckTrans = caseACocher("CheckTrans", QStringLiteral("Couleur"), Cadre);
    grille->addWidget(CheckTrans, 6, 0);
    CouleurBordure = OutilsFenetre::Champ("CouleurBordure", Cadre);
    CouleurBordure->setReadOnly(true);
    CouleurBordure->setAlignment(Qt::AlignCenter);
    grille->addWidget(CouleurBordure, 6, 1);
    CmdCoulBordure = new QPushButton(QStringLiteral("&Palette"), Cadre);
    CmdCoulBordure->setObjectName(QStringLiteral("CmdCoulBordure"));
    CmdCoulBordure->setEnabled(false);
    grille->addWidget(CmdCoulBordure, 6, 2);

    grille->setColumnStretch(1, 1);
    grille->setColumnStretch(2, 1);
    // The empty row 7 takes the spare height and keeps the filled rows together at the top.
    grille->setRowStretch(7, 1);
    disposition->addWidget(Cadre);

    connect(ChercherFichier, &QPushButton::clicked, this, [this] { ChercherFichier_Click(); });
    // clicked is emitted for the user's clicks but not for setChecked, so Ouvrir can tick the box
    // without running the handler and opening the palette.
    connect(CheckTrans, &QCheckBox::clicked, this, [this] { CheckTrans_Click(); });
    connect(CmdCoulBordure, &QPushButton::clicked, this, [this] { CmdCoulBordure_Click(); });
}

// The object is borrowed and must outlive its stay in edite. A null object leaves the boxes as
// they were and m_charge false, which keeps the palette shut.
void WebFlashCtr::Ouvrir(webFlash* fla, ValidationTessera*)
{
    edite = fla;
    m_charge = false;
    if (!edite)
        return;
    // Set on opening, even if the user then changes nothing, because Valider answers -2 for an
    // object without this mark.
    edite->Modif = true;
    NomFlash->setText(edite->NomFlash);
    IdentifFlash->setText(edite->IdentifFlash);
    // The size counts only when both sides are above 0: a stored 200 by 0 is shown as 0 by 0, and
    // Valider answers -40 until both boxes are filled.
    const bool tailleDefinie = edite->HauteurFlash > 0 && edite->LargeurFlash > 0;
    LargeurFlash->setText(QString::number(tailleDefinie ? edite->LargeurFlash : 0));
    HauteurFlash->setText(QString::number(tailleDefinie ? edite->HauteurFlash : 0));
    BoucleFlash->setChecked(edite->BoucleFlash);
    ClassIdFlash->setText(edite->ClassIdFlash);
    // A stored quality no entry shows selects none, so that validation keeps it.
    QualiteFlash->setCurrentIndex(QualiteFlash->findText(edite->QualiteFlash, Qt::MatchExactly));
    if (edite->CouleurFondFlash != -1) {
        montrerCouleur(edite->CouleurFondFlash);
        CmdCoulBordure->setEnabled(true);
        CheckTrans->setChecked(true);
    } else {
        CmdCoulBordure->setEnabled(false);
        CheckTrans->setChecked(false);
    }
    m_charge = true;
}

void WebFlashCtr::montrerCouleur(int32_t couleur)
{
    // Remembered as the palette's starting colour. Unticking the box does not reset it, so ticking
    // it again starts from the colour last shown.
    m_couleurMontree = couleur;
    const QString hexa = WebUtils().ColorToHexa(couleur);
    CouleurBordure->setText(hexa);
    // The text stays readable on any background.
    const QColor fond = PaletteCouleur::VersQColor(couleur);
    // Lightness runs from 0 to 255. A dark blue of (0, 0, 128) has 64 and gets white text; a grey
    // of 200 gets black.
    const QString texte = fond.lightness() < 128 ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000");
    CouleurBordure->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(hexa, texte));
}

void WebFlashCtr::ChercherFichier_Click()
{
    if (!edite)
        return;
    const QString chemin = MessageService::Actif().ChoisirFichierOuvrir(
        QStringLiteral("Ouvrir"), QStringLiteral("Fichiers image (*.swf)"), QString());
    // A cancelled dialog leaves the pending file and the name as they were.
    if (chemin.isEmpty())
        return;
    edite->ChemFichierFlash = chemin;
    IdentifFlash->setText(Chemin::NomFichier(chemin));
    // Until the project save the object carries the file's own name, for example "intro.swf";
    // Sauvegarder then replaces it with the project name, such as "fla12.swf" for object 12.
    edite->IdentifFlash = IdentifFlash->text();
    if (m_modifie != 1)
        m_modifie = 0;
}

void WebFlashCtr::CheckTrans_Click()
{
    if (!edite)
        return;
    // Ticking leads straight to the palette, since a background needs a colour. Unticking writes
    // -1, the transparent value that the mark-up and the next Ouvrir test for.
    if (CheckTrans->isChecked()) {
        CmdCoulBordure->setEnabled(true);
        CmdCoulBordure_Click();
    } else {
        edite->CouleurFondFlash = -1;
        CmdCoulBordure->setEnabled(false);
    }
}

// Runs from the button and from CheckTrans_Click. The object and the colour box change together,
// and only once a colour has been chosen.
void WebFlashCtr::CmdCoulBordure_Click()
{
    if (!m_charge || !edite)
        return;
    // The starting colour may be -1 here, when no colour has been shown since the editor was
    // built.
    const int32_t couleur = PaletteCouleur::ChoixCouleur(m_couleurMontree, edite->ConFlash);
    if (couleur == -1)
        return;
    edite->CouleurFondFlash = couleur;
    montrerCouleur(couleur);
}

// Checks and writes alternate, so a refusal does not undo what was already written. The file and
// the colour are absent here because their handlers have stored them.
int16_t WebFlashCtr::Valider(bool)
{
    if (!edite || NomFlash->text().isEmpty() || !edite->Modif)
        return -2;
    // The name is stored before the file is checked: an answer of -30 leaves the new name in the
    // object. The object's own number goes along with the wanted name.
    edite->NomFlash = NomsObjets::NomUnique(*edite->ConFlash, QStringLiteral("Flash"), QStringLiteral("NumFlash"),
                                            QStringLiteral("NomFlash"), NomFlash->text(), edite->NumFlash);
    if (IdentifFlash->text().isEmpty())
        return -30;
    // Both sides are read before either is written, so a wrong height does not leave a new width
    // behind.
    const int32_t largeur = taille(LargeurFlash);
    const int32_t hauteur = taille(HauteurFlash);
    if (largeur <= 0 || hauteur <= 0)
        return -40;
    edite->HauteurFlash = hauteur;
    edite->LargeurFlash = largeur;
    // With no entry selected the loaded word stays. A Null column, for instance, loads as "High",
    // which matches neither "Haute" nor "Basse" and so survives validation unchanged.
    if (QualiteFlash->currentIndex() >= 0)
        edite->QualiteFlash = QualiteFlash->currentText();
    edite->BoucleFlash = BoucleFlash->isChecked();
    // By now the name, size, quality and loop are in the object, and they stay there when -50 is
    // answered.
    if (ClassIdFlash->text().isEmpty())
        return -50;
    edite->ClassIdFlash = ClassIdFlash->text();
    return 0;
}
