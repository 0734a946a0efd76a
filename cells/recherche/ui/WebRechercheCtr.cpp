// The search box's editor: its controls and what the user's actions do to the box.
#include "cells/recherche/ui/WebRechercheCtr.h"

#include "cells/NomsObjets.h"
#include "cells/recherche/WebRecherche.h"
#include "cells/ui/FlechesHautBas.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "platform/ui/OutilsFenetre.h"
#include "style/CollectionStyle.h"
#include "style/WebStyle.h"
#include "platform/ui/PaletteCouleur.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The order is shared with optrech and drapeau: label 2, the image objects, stands beside
// optrech[2], which writes OptImage. Moving an entry here alone would make a check box set another
// content's flag. The accents are UTF-8 bytes, hence fromUtf8 in the constructor.
const char* const LibellesOptions[5] = {
    "Inclure le descriptif et les libellés de liens des objets", "Inclure le contenu des objets textes",
    "Inclure les objets images", "Inclure les objets tableau", "Inclure le titre des objets Page et Ligne"};

QGroupBox* cadre(const char* nom, const QString& titre, QWidget* parent)
{
    auto* c = new QGroupBox(titre, parent);
    c->setObjectName(QString::fromLatin1(nom));
    return c;
}

QPushButton* bouton(const char* nom, const QString& texte, QWidget* parent)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromLatin1(nom));
    return b;
}

void serrer(QLayout* disposition)
{
    disposition->setContentsMargins(6, 3, 6, 3);
    disposition->setSpacing(3);
}

// The mark of the controls whose value the page shows.
QLabel* marque(const char* nom, QWidget* parent)
{
    auto* icone = new QLabel(parent);
    icone->setObjectName(QString::fromLatin1(nom));
    icone->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    icone->setFixedSize(16, 16);
    return icone;
}

} // namespace

// Builds the controls and wires them to the handlers. The widgets belong to their Qt parents, so
// the member pointers are never deleted by hand. No box is held yet: until Ouvrir receives one,
// the handlers find webrech null and write nothing.
WebRechercheCtr::WebRechercheCtr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WebRechercheCtr"));
    auto* disposition = new QVBoxLayout(this);
    serrer(disposition);

    auto* description = cadre("FrameDescription", QStringLiteral("Description de l'objet"), this);
    auto* grille = new QGridLayout(description);
    serrer(grille);
    grille->addWidget(new QLabel(QStringLiteral("Nom de l'objet"), description), 0, 0);
    nomrecherche = OutilsFenetre::Champ("nomrecherche", description);
    nomrecherche->setMaxLength(100);
    grille->addWidget(nomrecherche, 0, 1, 1, 2);
    grille->addWidget(marque("MarqueNom", description), 0, 3);
    grille->addWidget(new QLabel(QStringLiteral("Nom du bouton"), description), 1, 0);
    TexteBouton = OutilsFenetre::Champ("TexteBouton", description);
    TexteBouton->setText(WebRecherche::LibelleBoutonNouveau);
    grille->addWidget(TexteBouton, 1, 1);
    grille->setColumnStretch(2, 1);
    disposition->addWidget(description);

    auto* options = cadre("FrameOptions", QStringLiteral("Options de recherche"), this);
    auto* colonne = new QVBoxLayout(options);
    serrer(colonne);
    for (int i = 0; i < 5; ++i) {
        optrech[i] = new QCheckBox(QString::fromUtf8(LibellesOptions[i]), options);
        optrech[i]->setObjectName(QStringLiteral("optrech%1").arg(i));
        colonne->addWidget(optrech[i]);
        // clicked comes from the user's action and not from setChecked, so Ouvrir has to call
        // optrech_Click itself after it sets a box.
        connect(optrech[i], &QCheckBox::clicked, this, [this, i] { optrech_Click(i); });
    }
    disposition->addWidget(options);

    auto* references = cadre("FrameReferences", QStringLiteral("Options de références trouvés"), this);
    auto* choix = new QVBoxLayout(references);
    serrer(choix);
    // Both buttons have the same parent, which makes Qt keep them exclusive. Their index carries
    // the meaning ref_Click relies on: 0 for the page, 1 for the object in the page.
    ref[0] = new QRadioButton(QStringLiteral("Lien sur la page contenant le mot trouvé"), references);
    ref[1] = new QRadioButton(QStringLiteral("Lien direct sur l'objet dans la page"), references);
    for (int i = 0; i < 2; ++i) {
        ref[i]->setObjectName(QStringLiteral("ref%1").arg(i));
        choix->addWidget(ref[i]);
        connect(ref[i], &QRadioButton::clicked, this, [this, i] { ref_Click(i); });
    }
    disposition->addWidget(references);

    auto* interface = cadre("FrameInterface", QStringLiteral("Interface de recherche"), this);
    auto* places = new QGridLayout(interface);
    serrer(places);
    CommandStyleLien = bouton("CommandStyleLien", QStringLiteral("Style &Liens"), interface);
    TextStyleLien = OutilsFenetre::Champ("TextStyleLien", interface);
    TextStyleLien->setAlignment(Qt::AlignCenter);
    TextStyleLien->setReadOnly(true);
    CommandCouleurFond = bouton("CommandCouleurFond", QStringLiteral("&Couleur de fond"), interface);
    TextCouleurFond = OutilsFenetre::Champ("TextCouleurFond", interface);
    TextCouleurFond->setEnabled(false);
    places->addWidget(CommandStyleLien, 0, 0);
    places->addWidget(TextStyleLien, 0, 1);
    places->addWidget(CommandCouleurFond, 1, 0);
    places->addWidget(TextCouleurFond, 1, 1);
    places->addWidget(new QLabel(QStringLiteral("Épaisseur du cadre"), interface), 0, 2, 1, 2);
    Epaisseur = OutilsFenetre::Champ("Epaisseur", interface);
    Epaisseur->setReadOnly(true);
    Epaisseur->setMaximumWidth(Epaisseur->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    // These bounds are the ones Ouvrir tests a stored border against, through minimum() and
    // maximum(). The read-only field beside the arrows gets its text from ScrollEpaisseur_Change
    // alone.
    ScrollEpaisseur = new FlechesHautBas(0, 10, 1, 0, interface);
    ScrollEpaisseur->setObjectName(QStringLiteral("ScrollEpaisseur"));
    places->addLayout(ScrollEpaisseur->Accoler(Epaisseur), 1, 2, 1, 2);
    places->setColumnStretch(1, 1);
    disposition->addWidget(interface);

    // Created without a parent: addLayout below hands it over to the main layout.
    auto* legende = new QHBoxLayout;
    legende->addWidget(marque("MarqueLegende", this));
    auto* valeur = new QLabel(QStringLiteral("Valeur affichée sur la page"), this);
    valeur->setObjectName(QStringLiteral("LabelValeurAffichee"));
    valeur->setStyleSheet(QStringLiteral("color: red;"));
    legende->addWidget(valeur);
    legende->addStretch(1);
    disposition->addLayout(legende);
    disposition->addStretch(1);

    // Unlike clicked, textChanged and valueChanged also fire when code sets the value, which is
    // why Ouvrir blocks these two controls while it fills them.
    connect(TexteBouton, &QLineEdit::textChanged, this, [this] { TexteBouton_Change(); });
    connect(ScrollEpaisseur, &QSpinBox::valueChanged, this, [this] { ScrollEpaisseur_Change(); });
    connect(CommandCouleurFond, &QPushButton::clicked, this, [this] { CommandCouleurFond_Click(); });
    connect(CommandStyleLien, &QPushButton::clicked, this, [this] { CommandStyleLien_Click(); });

    // 6420 x 6285 twips.
    resize(428, 419);
}

void WebRechercheCtr::Initialize(Connexion* con, int32_t, Tessera*)
{
    (void)con;
}

// Gives the address of the flag inside the box, so that Ouvrir reads and optrech_Click writes
// through one single mapping. It needs an open box and an index from 0 to 4; neither is tested
// here, and the pointer is good only as long as the box lives.
int16_t* WebRechercheCtr::drapeau(int index) const
{
    int16_t* drapeaux[5] = {&webrech->OptDescripttxt, &webrech->OptContenutxt, &webrech->OptImage,
                            &webrech->OptTableau, &webrech->OptTitres};
    return drapeaux[index];
}

void WebRechercheCtr::Ouvrir(WebRecherche* rech, ValidationTessera*)
{
    // Stored before anything else, because the handlers called below write through it. A null box
    // leaves the controls as they were and turns the handlers that change the box into no-ops.
    webrech = rech;
    if (!webrech)
        return;
    nomrecherche->setText(webrech->nomrecherche);
    for (int i = 0; i < 5; ++i) {
        // Only the value 1 ticks the box, and the click handler then writes the state back: a
        // stored 2 shows as unticked and becomes 0 in the box.
        optrech[i]->setChecked(*drapeau(i) == 1);
        optrech_Click(i);
    }
    // Tested before setValue, since a spin box clamps silently: a stored 12 would turn into 10 and
    // be written back as such. When this throws, the box is already held and its name and options
    // are loaded.
    if (webrech->Epaisseur < ScrollEpaisseur->minimum() || webrech->Epaisseur > ScrollEpaisseur->maximum())
        throw Erreur(380, QStringLiteral("Valeur de propriété non valide"));
    {
        // The box shows the stored value even when the arrows already stand on it.
        const QSignalBlocker silence(ScrollEpaisseur);
        ScrollEpaisseur->setValue(webrech->Epaisseur);
    }
    // Called by hand because the signal was blocked: it fills the read-only field once, whether or
    // not the arrows moved.
    ScrollEpaisseur_Change();
    {
        // Loading the caption is not an edit: unblocked, textChanged would run TexteBouton_Change
        // and write the field's text back into the box.
        const QSignalBlocker silence(TexteBouton);
        TexteBouton->setText(webrech->TexteBouton);
    }
    montrerCouleur(webrech->CouleurFond);
    // Any value but -1 selects the second button, and ref_Click then normalises it: a stored 3
    // becomes 0.
    const int choisi = webrech->Reference == -1 ? 0 : 1;
    ref[choisi]->setChecked(true);
    ref_Click(choisi);
    AfficherStyleLien();
}

// Writes the one value that no handler keeps up to date. It needs an open box, since a non-empty
// name goes straight through webrech. The box takes the name NomUnique returns, while the field
// goes on showing what was typed.
int16_t WebRechercheCtr::Valider(bool)
{
    const QString nom = nomrecherche->text();
    if (nom.isEmpty())
        return -2;
    webrech->nomrecherche = NomsObjets::NomUnique(*webrech->ConnexionRecherche, QStringLiteral("Recherche"),
                                                  QStringLiteral("NumRecherche"), QStringLiteral("NomRecherche"), nom,
                                                  webrech->Numrecherche);
    return 0;
}

void WebRechercheCtr::TexteBouton_Change()
{
    if (webrech)
        webrech->TexteBouton = TexteBouton->text();
}

void WebRechercheCtr::optrech_Click(int index)
{
    if (webrech)
        *drapeau(index) = optrech[index]->isChecked() ? 1 : 0;
}

// Qt unchecks the other button without a clicked signal, so only the chosen one's handler runs and
// Reference is written once.
void WebRechercheCtr::ref_Click(int index)
{
    if (webrech)
        webrech->Reference = index == 0 ? -1 : 0;
}

void WebRechercheCtr::ScrollEpaisseur_Change()
{
    Epaisseur->setText(QString::number(ScrollEpaisseur->value()));
    // The narrowing loses nothing, as the arrows stay within 0 to 10.
    if (webrech)
        webrech->Epaisseur = int16_t(ScrollEpaisseur->value());
}

void WebRechercheCtr::CommandCouleurFond_Click()
{
    if (!webrech)
        return;
    const int32_t couleur = PaletteCouleur::ChoixCouleur(webrech->CouleurFond, webrech->ConnexionRecherche);
    // A cancel keeps the colour: the form always has one.
    if (couleur == -1)
        return;
    webrech->CouleurFond = couleur;
    montrerCouleur(couleur);
}

void WebRechercheCtr::CommandStyleLien_Click()
{
    if (!webrech)
        return;
    CollectionStyle styles;
    const int32_t choisi = styles.Ouvrir(webrech->ConnexionRecherche, webrech->StyleLien, true, true);
    // The library answers -1 for a cancel or no choice: the box keeps its style.
    if (choisi != -1)
        webrech->StyleLien = choisi;
    // Runs after a cancel too, so that the field is read afresh from the Style table whatever
    // happened while the library was open.
    AfficherStyleLien();
}

void WebRechercheCtr::montrerCouleur(int32_t couleur)
{
    TextCouleurFond->setText(WebStyle::ColorToHexa(couleur));
    // The three components add up to at most 765, and a sum above 450 counts as light and gets
    // black text. White gives 765, so black; a grey of 150, 150, 150 gives exactly 450 and still
    // gets white.
    const bool clair = WebStyle::ColorToRed(couleur) + WebStyle::ColorToGreen(couleur) + WebStyle::ColorToBlue(couleur) > 450;
    TextCouleurFond->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                       .arg(PaletteCouleur::VersQColor(couleur).name(),
                                            clair ? QStringLiteral("black") : QStringLiteral("white")));
}

void WebRechercheCtr::AfficherStyleLien()
{
    if (!webrech)
        return;
    Recordset rs;
    // The number alone decides: -1 and the number of a style that no longer has a row both end in
    // the "(Aucun)" branch.
    rs.Open(QStringLiteral("Select * From Style Where NumStyle = ?"), webrech->ConnexionRecherche,
            Recordset::LectureSeule, {webrech->StyleLien});
    // Starts from the field's own font to keep its size. Both branches set the family, bold,
    // italic and underline, so that nothing of the style shown before lingers.
    QFont police = TextStyleLien->font();
    if (rs.Eof()) {
        TextStyleLien->setText(QStringLiteral("(Aucun)"));
        TextStyleLien->setToolTip(QString());
        police.setFamily(QStringLiteral("Arial"));
        police.setBold(false);
        police.setItalic(false);
        police.setUnderline(false);
        TextStyleLien->setFont(police);
        TextStyleLien->setStyleSheet(QStringLiteral("color: black; background-color: white;"));
        return;
    }
    // A long label shows its beginning; the tooltip gives it whole.
    TextStyleLien->setText(rs.Texte("StyleLabel"));
    // setText leaves the cursor at the end, which would scroll a long label to its last
    // characters.
    TextStyleLien->setCursorPosition(0);
    TextStyleLien->setToolTip(TextStyleLien->text());
    police.setFamily(rs.Texte("FontNameStyle"));
    // Nz turns a Null column into false before the conversion, so an attribute that was never set
    // shows as off.
    police.setBold(Basic::CBool(Basic::Nz(rs.Field("FontBoldStyle"), false)));
    police.setItalic(Basic::CBool(Basic::Nz(rs.Field("FontItalicStyle"), false)));
    police.setUnderline(Basic::CBool(Basic::Nz(rs.Field("FontUnderlineStyle"), false)));
    TextStyleLien->setFont(police);
    // A Null colour becomes 0, which is black and therefore gets the white background below.
    const int32_t couleur = Basic::CLng(Basic::Nz(rs.Field("FontColorStyle"), 0));
    // Same threshold as montrerCouleur with the roles swapped: the style's colour is the text
    // here, so the background provides the contrast. Yellow, 255 + 255 + 0 = 510, is written on
    // black.
    const bool clair = WebStyle::ColorToRed(couleur) + WebStyle::ColorToGreen(couleur) + WebStyle::ColorToBlue(couleur) > 450;
    TextStyleLien->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                                     .arg(PaletteCouleur::VersQColor(couleur).name(),
                                          clair ? QStringLiteral("black") : QStringLiteral("white")));
}
