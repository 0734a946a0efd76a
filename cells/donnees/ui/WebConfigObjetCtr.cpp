// The data-table object's editor: its controls and what the user's actions do to the object.
#include "cells/donnees/ui/WebConfigObjetCtr.h"

#include "cells/donnees/webConfigObjet.h"
#include "cells/ui/FlechesHautBas.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "platform/ui/OutilsFenetre.h"
#include "style/CollectionStyle.h"
#include "platform/ui/PaletteCouleur.h"
#include "webutils/WebUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Dynamic property that keeps the colour number of a colour box. The box's text is only its
// display: CheckFond_Click and ChoisirCouleur read the number back from here.
const char* const ProprieteCouleur = "couleur";

// Read-only because the text mirrors a setting of the object: it changes through the arrows, the
// palette or the style library, whose handlers write the object as well.
QLineEdit* boiteLecture(const char* nom, QWidget* parent)
{
    QLineEdit* boite = OutilsFenetre::Champ(nom, parent);
    boite->setReadOnly(true);
    return boite;
}

// The width is measured without the `&` that marks the shortcut key: "&Style" counts as "Style",
// plus 24 pixels.
QPushButton* bouton(const char* nom, const QString& texte, QWidget* parent)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QString::fromLatin1(nom));
    // Narrower than the style's usual button: the editor's place is fixed.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(texte).remove(QLatin1Char('&'))) + 24);
    return b;
}

QComboBox* liste(const char* nom, QWidget* parent)
{
    auto* l = new QComboBox(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setEditable(false);
    return l;
}

QListWidget* listeTables(const char* nom, QWidget* parent)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(nom));
    return l;
}

QGroupBox* cadre(const char* nom, const QString& titre, QWidget* parent)
{
    auto* c = new QGroupBox(titre, parent);
    c->setObjectName(QString::fromLatin1(nom));
    return c;
}

void serrer(QLayout* disposition)
{
    disposition->setContentsMargins(4, 2, 4, 2);
    disposition->setSpacing(3);
}

} // namespace

WebConfigObjetCtr::WebConfigObjetCtr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WebConfigObjetCtr"));
    construireCommun();
    // 6420 x 6180 twips.
    resize(428, 412);
}

// Builds the whole editor once, from the constructor. The signals at the end need widgets of the
// other parts: CMdStyleRef and TextStyleRef, for instance, come into being in construireRecherche,
// so that call has to stay ahead of them.
void WebConfigObjetCtr::construireCommun()
{
    auto* disposition = new QVBoxLayout(this);
    serrer(disposition);

    auto* nom = new QHBoxLayout;
    nom->addWidget(new QLabel(QStringLiteral("Nom :"), this));
    NomConfigObjet = OutilsFenetre::Champ("NomConfigObjet", this);
    nom->addWidget(NomConfigObjet, 1);
    disposition->addLayout(nom);

    FrameRech = cadre("FrameRech", QStringLiteral("Interface de recherche"), this);
    auto* grille = new QGridLayout(FrameRech);
    serrer(grille);

    auto* lignes = cadre("FrameLignesPages", QStringLiteral("Lignes/pages"), FrameRech);
    auto* rangeeLignes = new QHBoxLayout(lignes);
    serrer(rangeeLignes);
    Textnblignepages = boiteLecture("Textnblignepages", lignes);
    Textnblignepages->setMaximumWidth(40);
    UpDownlignepages = new FlechesHautBas(0, 30, 5, 10, lignes);
    UpDownlignepages->setObjectName(QStringLiteral("UpDownlignepages"));
    rangeeLignes->addLayout(UpDownlignepages->Accoler(Textnblignepages));
    // The two small frames share the first row: the border's takes what the lines' leaves.
    auto* cadres = new QHBoxLayout;
    cadres->setSpacing(3);
    cadres->addWidget(lignes);
    grille->addLayout(cadres, 0, 0, 1, 3);

    auto* bordure = cadre("FrameBordure", QStringLiteral("Bordure"), FrameRech);
    auto* rangeeBordure = new QHBoxLayout(bordure);
    serrer(rangeeBordure);
    rangeeBordure->addWidget(new QLabel(QStringLiteral("Taille"), bordure));
    TailleBordure = boiteLecture("TailleBordure", bordure);
    TailleBordure->setMaximumWidth(32);
    UpDownTailleb = new FlechesHautBas(0, 10, 1, 0, bordure);
    UpDownTailleb->setObjectName(QStringLiteral("UpDownTailleb"));
    rangeeBordure->addLayout(UpDownTailleb->Accoler(TailleBordure));
    rangeeBordure->addWidget(new QLabel(QStringLiteral("Couleur"), bordure));
    CouleurBordure = boiteLecture("CouleurBordure", bordure);
    // Room for a whole colour, whatever the font.
    CouleurBordure->setMinimumWidth(CouleurBordure->fontMetrics().horizontalAdvance(QStringLiteral("#FFFFFF")) + 12);
    CmdCoulBordure = bouton("CmdCoulBordure", QStringLiteral("&Palette"), bordure);
    rangeeBordure->addWidget(CouleurBordure, 1);
    rangeeBordure->addWidget(CmdCoulBordure);
    cadres->addWidget(bordure, 1);

    grille->addWidget(new QLabel(QStringLiteral("Style lien lignes/pages"), FrameRech), 1, 0);
    StyleLienSuite = boiteLecture("StyleLienSuite", FrameRech);
    CMdStyleRefSuite = bouton("CMdStyleRefSuite", QStringLiteral("&Style"), FrameRech);
    grille->addWidget(StyleLienSuite, 1, 1);
    grille->addWidget(CMdStyleRefSuite, 1, 2);

    CheckFond = new QCheckBox(QStringLiteral("Couleur de fond"), FrameRech);
    CheckFond->setObjectName(QStringLiteral("CheckFond"));
    CouleurFondForm = boiteLecture("CouleurFondForm", FrameRech);
    BtCouleurFondForm = bouton("BtCouleurFondForm", QStringLiteral("&Palette"), FrameRech);
    grille->addWidget(CheckFond, 2, 0);
    grille->addWidget(CouleurFondForm, 2, 1);
    grille->addWidget(BtCouleurFondForm, 2, 2);

    grille->addWidget(new QLabel(QStringLiteral("Style des textes affichés"), FrameRech), 3, 0);
    StyleTexte = boiteLecture("StyleTexte", FrameRech);
    BtStyleTexte = bouton("BtStyleTexte", QStringLiteral("&Style"), FrameRech);
    grille->addWidget(StyleTexte, 3, 1);
    grille->addWidget(BtStyleTexte, 3, 2);
    grille->setColumnStretch(1, 1);
    disposition->addWidget(FrameRech);

    // The three kind frames lie on the same place; at most one shows.
    auto* place = new QWidget(this);
    place->setObjectName(QStringLiteral("PlaceInterfaces"));
    auto* superposition = new QGridLayout(place);
    superposition->setContentsMargins(0, 0, 0, 0);
    construireCatalogue(place);
    construireRecherche(place);
    construireSaisie(place);
    // The three share cell 0,0 and start hidden; showing one means hiding the one shown before, or
    // they would overlap.
    for (QGroupBox* c : {OptionsCatalogue, FrameResult, frameSaisie}) {
        superposition->addWidget(c, 0, 0);
        c->hide();
    }
    disposition->addWidget(place, 1);

    // A change made while m_chargement is raised, or with no object, leaves both box and object
    // alone, so code that sets the arrows under that flag must fill the box itself.
    connect(UpDownlignepages, &QSpinBox::valueChanged, this, [this](int valeur) {
        if (m_chargement || !objet)
            return;
        Textnblignepages->setText(QString::number(valeur));
        objet->NbLignesPages = valeur;
    });
    connect(UpDownTailleb, &QSpinBox::valueChanged, this, [this](int valeur) {
        if (m_chargement || !objet)
            return;
        TailleBordure->setText(QString::number(valeur));
        objet->TailleBordure = int16_t(valeur);
    });
    // clicked comes from the user's action: calling setChecked from code does not run
    // CheckFond_Click.
    connect(CheckFond, &QCheckBox::clicked, this, [this] { CheckFond_Click(); });
    // The box is settled at connection time and captured by value; it later tells ChoisirCouleur
    // which field to write. The inner lambda captures by reference, so it may only run before
    // Executer returns.
    for (QPushButton* b : {BtCouleurFondForm, CmdCoulBordure}) {
        QLineEdit* boite = b == BtCouleurFondForm ? CouleurFondForm : CouleurBordure;
        connect(b, &QPushButton::clicked, this, [this, boite] { OutilsFenetre::Executer([&] { ChoisirCouleur(boite); }); });
    }
    // Pairs each button with its box, from which ChoisirStyle works out the object's field. A
    // button added to this loop without its own test would get StyleLienSuite.
    for (QPushButton* b : {BtStyleTexte, CMdStyleRef, CMdStyleRefSuite}) {
        QLineEdit* boite = b == BtStyleTexte ? StyleTexte : b == CMdStyleRef ? TextStyleRef : StyleLienSuite;
        connect(b, &QPushButton::clicked, this, [this, boite] { OutilsFenetre::Executer([&] { ChoisirStyle(boite); }); });
    }
}

void WebConfigObjetCtr::construireCatalogue(QWidget* place)
{
    OptionsCatalogue = cadre("OptionsCatalogue", QStringLiteral("Options"), place);
    auto* disposition = new QVBoxLayout(OptionsCatalogue);
    auto* decoupage = cadre("FrameDecoupage", QStringLiteral("Type de découpage"), OptionsCatalogue);
    auto* options = new QVBoxLayout(decoupage);
    OptionDecouper = new QRadioButton(QStringLiteral("Une partie du catalogue"), decoupage);
    OptionDecouper->setObjectName(QStringLiteral("OptionDecouper"));
    OptionTout = new QRadioButton(QStringLiteral("Tout le catalogue"), decoupage);
    OptionTout->setObjectName(QStringLiteral("OptionTout"));
    OptionTout->setChecked(true);
    options->addWidget(OptionDecouper);
    options->addWidget(OptionTout);
    disposition->addWidget(decoupage);

    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(QStringLiteral("Restriction sur :"), OptionsCatalogue), 0, 0);
    ComboListeType = liste("ComboListeType", OptionsCatalogue);
    grille->addWidget(ComboListeType, 0, 1);
    grille->addWidget(new QLabel(QStringLiteral("Triés par :"), OptionsCatalogue), 1, 0);
    ComboCritere = liste("ComboCritere", OptionsCatalogue);
    grille->addWidget(ComboCritere, 1, 1);
    grille->setColumnStretch(1, 1);
    disposition->addLayout(grille);
    disposition->addStretch(1);

    // Checking an option from code runs neither handler, so such code must enable or disable the
    // two combos itself.
    connect(OptionDecouper, &QRadioButton::clicked, this, [this] { OptionDecouper_Click(); });
    connect(OptionTout, &QRadioButton::clicked, this, [this] { OptionTout_Click(); });
    // Unlike clicked, this signal also follows changes made by code, clear() included, so the
    // handler has to accept an index of -1.
    connect(ComboListeType, &QComboBox::currentIndexChanged, this,
            [this] { OutilsFenetre::Executer([this] { ComboListeType_Click(); }); });
}

// Builds the table picker shared by the result and input frames and returns its widgets through
// the reference parameters, which are the members of the calling frame. Row `ligne` takes the
// group combo and the heading, the next row the two lists with the buttons between; both callers
// pass 1, since their own first line fills row 0.
void WebConfigObjetCtr::construireTables(QWidget* cadreTables, int ligne, QComboBox*& groupements,
                                         QListWidget*& disponibles, QPushButton*& ajout, QPushButton*& retrait,
                                         QListWidget*& choisies)
{
    // The cast is unchecked: the frame must already have a QGridLayout when this is called.
    auto* grille = static_cast<QGridLayout*>(cadreTables->layout());
    // The frame decides the object names, so frameSaisie has to be assigned before its call, or
    // its widgets would take the names of the result frame.
    const bool saisie = cadreTables == frameSaisie;
    groupements = liste(saisie ? "ComboSaisieGroupement" : "ComboModifGroupement", cadreTables);
    grille->addWidget(groupements, ligne, 0);
    grille->addWidget(new QLabel(QStringLiteral("Types sélectionnés :"), cadreTables), ligne, 2);
    disponibles = listeTables(saisie ? "ListTypeProduitsSaisie" : "ListTypeProduits", cadreTables);
    choisies = listeTables(saisie ? "ListTypeChoisisSaisie" : "ListTypeChoisis", cadreTables);
    ajout = bouton(saisie ? "CmdAjoutSaisie" : "CmdAjout", QStringLiteral("-->"), cadreTables);
    retrait = bouton(saisie ? "CmdSuppSaisie" : "CmdSupp", QStringLiteral("<--"), cadreTables);
    auto* boutons = new QVBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(ajout);
    boutons->addWidget(retrait);
    boutons->addStretch(1);
    grille->addWidget(disponibles, ligne + 1, 0);
    grille->addLayout(boutons, ligne + 1, 1);
    grille->addWidget(choisies, ligne + 1, 2);
    grille->setColumnStretch(0, 1);
    grille->setColumnStretch(2, 1);
    grille->setRowStretch(ligne + 1, 1);

    // The lambdas outlive this call; they keep copies of the widget pointers, not references to
    // the parameters.
    QComboBox* g = groupements;
    QListWidget* d = disponibles;
    QListWidget* c = choisies;
    connect(g, &QComboBox::currentIndexChanged, this,
            [this, g, d] { OutilsFenetre::Executer([&] { ChoisirGroupement(g, d); }); });
    connect(ajout, &QPushButton::clicked, this, [d, c] { Deplacer(d, c); });
    connect(retrait, &QPushButton::clicked, this, [d, c] { Deplacer(c, d); });
}

void WebConfigObjetCtr::construireRecherche(QWidget* place)
{
    FrameResult = cadre("FrameResult", QStringLiteral("Interface de résultat"), place);
    auto* grille = new QGridLayout(FrameResult);
    auto* style = new QHBoxLayout;
    style->addWidget(new QLabel(QStringLiteral("Style des liens"), FrameResult));
    TextStyleRef = boiteLecture("TextStyleRef", FrameResult);
    CMdStyleRef = bouton("CMdStyleRef", QStringLiteral("&Style"), FrameResult);
    style->addWidget(TextStyleRef, 1);
    style->addWidget(CMdStyleRef);
    grille->addLayout(style, 0, 0, 1, 3);
    construireTables(FrameResult, 1, ComboModifGroupement, ListTypeProduits, CmdAjout, CmdSupp, ListTypeChoisis);
}

void WebConfigObjetCtr::construireSaisie(QWidget* place)
{
    frameSaisie = cadre("frameSaisie", QStringLiteral("Interface de saisie"), place);
    auto* grille = new QGridLayout(frameSaisie);
    auto* pages = new QHBoxLayout;
    pages->addWidget(new QLabel(QStringLiteral("Redirigez vers la page :"), frameSaisie));
    ComboPages = liste("ComboPages", frameSaisie);
    pages->addWidget(ComboPages, 1);
    grille->addLayout(pages, 0, 0, 1, 3);
    construireTables(frameSaisie, 1, ComboSaisieGroupement, ListTypeProduitsSaisie, CmdAjoutSaisie, CmdSuppSaisie,
                     ListTypeChoisisSaisie);
    connect(ComboPages, &QComboBox::currentIndexChanged, this, [this] { ComboPages_Click(); });
}

void WebConfigObjetCtr::Initialize(Connexion*, int32_t, Tessera*)
{
    // Everything is read through the edited object's connection.
}

// --- Common settings ------------------------------------------------------------------------------

void WebConfigObjetCtr::montrerCouleur(QLineEdit* boite, int32_t couleur)
{
    boite->setText(WebUtils().ColorToHexa(couleur));
    boite->setProperty(ProprieteCouleur, couleur);
    WebUtils utils;
    // Text goes black on a light colour and white on a dark one, by the sum of the three parts.
    // Yellow gives 255 + 255 + 0 = 510, above 450, so black; pure red gives 255, so white. A sum
    // of exactly 450 counts as dark.
    const bool clair = utils.ColorToRed(couleur) + utils.ColorToGreen(couleur) + utils.ColorToBlue(couleur) > 450;
    boite->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                             .arg(PaletteCouleur::VersQColor(couleur).name(),
                                  clair ? QStringLiteral("black") : QStringLiteral("white")));
}

void WebConfigObjetCtr::activerCouleurs(bool coche)
{
    for (QWidget* w : {static_cast<QWidget*>(BtCouleurFondForm), static_cast<QWidget*>(CmdCoulBordure)})
        w->setEnabled(coche);
}

// One check box rules both the background and the border colour. Unchecked, it stores -1 in both,
// the number that stands for no colour in the templates. The controls are switched even when there
// is no object to write.
void WebConfigObjetCtr::CheckFond_Click()
{
    const bool coche = CheckFond->isChecked();
    activerCouleurs(coche);
    CouleurFondForm->setEnabled(coche);
    CouleurBordure->setEnabled(coche);
    if (!objet)
        return;
    // The boxes keep their last colours: clearing and checking again restores them.
    objet->CouleurBordure = coche ? CouleurBordure->property(ProprieteCouleur).toInt() : -1;
    // A box that montrerCouleur has not filled yet has no such property, and toInt then gives 0,
    // not -1.
    objet->CouleurFondForm = coche ? CouleurFondForm->property(ProprieteCouleur).toInt() : -1;
}

// Opens the palette on the box's colour, then writes the choice to object and box together so that
// they agree.
void WebConfigObjetCtr::ChoisirCouleur(QLineEdit* boite)
{
    if (!objet)
        return;
    const int32_t couleur = PaletteCouleur::ChoixCouleur(boite->property(ProprieteCouleur).toInt(),
                                                         objet->ConnexionConfigObjet);
    // On -1 the object and the box keep their colour, unlike ChoisirStyle, where -1 is stored.
    if (couleur == -1)
        return;
    if (boite == CouleurFondForm)
        objet->CouleurFondForm = couleur;
    else
        objet->CouleurBordure = couleur;
    montrerCouleur(boite, couleur);
}

void WebConfigObjetCtr::ChoisirStyle(QLineEdit* boite)
{
    if (!objet)
        return;
    CollectionStyle styles;
    // The text style has a branch of its own: its number is narrowed to 16 bits, while the two
    // link styles go through one int32_t reference.
    if (boite == StyleTexte) {
        const bool lien = objet->TypeConfigObjet == webConfigObjet::Modification;
        objet->StyleTexte = int16_t(styles.Ouvrir(objet->ConnexionConfigObjet, objet->StyleTexte, true, lien));
    } else {
        // A reference to the object's field: the next statement passes the present number to the
        // library and stores the answer in the same place.
        int32_t& style = boite == TextStyleRef ? objet->StyleLienResult : objet->StyleLienPagesSuite;
        // The library answers -1 for a cancel: the style becomes none.
        style = styles.Ouvrir(objet->ConnexionConfigObjet, style, true, true);
    }
    AfficheStyles();
}

// Shows the object's three styles in their boxes, by name and in their own font and colour. It
// reads the numbers from the object, so it has to run after one of them changes.
void WebConfigObjetCtr::AfficheStyles()
{
    if (!objet)
        return;
    const struct {
        QLineEdit* boite;
        int32_t numero;
        bool garderPolice; // the result-link box keeps its font when the style is none
    } boites[] = {{StyleTexte, objet->StyleTexte, false},
                  {TextStyleRef, objet->StyleLienResult, true},
                  {StyleLienSuite, objet->StyleLienPagesSuite, false}};
    for (const auto& b : boites) {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From Style Where NumStyle = ?"), objet->ConnexionConfigObjet,
                Recordset::LectureSeule, {b.numero});
        // Starts from the box's present font, so what is not set below, the size among others,
        // stays as it is.
        QFont police = b.boite->font();
        // No style row has this number, as with the -1 that ChoisirStyle stores on a cancel.
        if (rs.Eof()) {
            b.boite->setText(QStringLiteral("(Aucun)"));
            if (!b.garderPolice) {
                police.setBold(false);
                police.setItalic(false);
                police.setUnderline(false);
                police.setStrikeOut(false);
                b.boite->setFont(police);
            }
            continue;
        }
        b.boite->setText(rs.Texte("StyleLabel"));
        police.setFamily(rs.Texte("FontNameStyle"));
        // Nz comes first so that an empty database field counts as not bold instead of reaching
        // CBool as null.
        police.setBold(Basic::CBool(Basic::Nz(rs.Field("FontBoldStyle"), false)));
        police.setItalic(Basic::CBool(Basic::Nz(rs.Field("FontItalicStyle"), false)));
        police.setUnderline(Basic::CBool(Basic::Nz(rs.Field("FontUnderlineStyle"), false)));
        b.boite->setFont(police);
        const int32_t couleur = Basic::CLng(Basic::Nz(rs.Field("FontColorStyle"), 0));
        WebUtils utils;
        // The reverse of montrerCouleur: the style's colour is the text's, and the background
        // gives the contrast. White text sums to 765 and gets black; an empty colour field counts
        // as 0 and gets white.
        const bool clair = utils.ColorToRed(couleur) + utils.ColorToGreen(couleur) + utils.ColorToBlue(couleur) > 450;
        b.boite->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                                   .arg(PaletteCouleur::VersQColor(couleur).name(),
                                        clair ? QStringLiteral("black") : QStringLiteral("white")));
    }
}

// --- Kind frames ----------------------------------------------------------------------------------

void WebConfigObjetCtr::OptionDecouper_Click()
{
    // The two option handlers only open or close the combos. Their selection stays, so going to
    // the whole catalogue and back loses nothing, and the object is not written.
    ComboListeType->setEnabled(true);
    ComboCritere->setEnabled(true);
}

void WebConfigObjetCtr::OptionTout_Click()
{
    ComboListeType->setEnabled(false);
    ComboCritere->setEnabled(false);
}

void WebConfigObjetCtr::ComboListeType_Click()
{
    // Emptied before the tests, so that the criteria of the former table do not stay when the
    // combo has no choice.
    ComboCritere->clear();
    if (ComboListeType->currentIndex() < 0 || !objet)
        return;
    // This entry comes before the query's rows, so index 0 exists even for a table without
    // criteria.
    ComboCritere->addItem(QStringLiteral("(Aucun)"), -1);
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Critere, champs where critere.numcritere = champs.numcritere and "
                           "champs.numtable = ?"),
            objet->ConnexionConfigObjet, Recordset::LectureSeule, {ComboListeType->currentData()});
    for (; !rs.Eof(); rs.MoveNext())
        ComboCritere->addItem(rs.Texte("CodeCritere"), rs.Entier("numcritere", -1));
    ComboCritere->setCurrentIndex(0);
}

void WebConfigObjetCtr::ChoisirGroupement(QComboBox* groupements, QListWidget* disponibles)
{
    // Choosing a group drops what the list held and reads the group's tables anew; with no group
    // the list stays empty.
    disponibles->clear();
    if (groupements->currentIndex() < 0 || !objet)
        return;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from [Table] where NumGroupement = ?"), objet->ConnexionConfigObjet,
            Recordset::LectureSeule, {groupements->currentData()});
    for (; !rs.Eof(); rs.MoveNext()) {
        // Built with the list as its parent, the entry adds itself and belongs to it. The table
        // number sits in UserRole, so it follows the entry when Deplacer moves it.
        auto* entree = new QListWidgetItem(rs.Texte("Codetable"), disponibles);
        entree->setData(Qt::UserRole, rs.Entier("NumTable", -1));
    }
}

// Moves the selected entry to the other list without touching the object. An entry can be current
// without being selected, and then nothing moves.
void WebConfigObjetCtr::Deplacer(QListWidget* depart, QListWidget* arrivee)
{
    const int ligne = depart->currentRow();
    if (ligne < 0 || !depart->currentItem() || !depart->currentItem()->isSelected())
        return;
    // takeItem hands over ownership and addItem gives it to the other list, so the entry is
    // neither copied nor freed on the way.
    arrivee->addItem(depart->takeItem(ligne));
}

void WebConfigObjetCtr::ComboPages_Click()
{
    // The signal also comes while the combo is being filled or cleared; the flag and the index
    // test keep that from overwriting PageRedirection, which is set on the editor and not on the
    // object.
    if (!m_chargement && ComboPages->currentIndex() >= 0)
        PageRedirection = ComboPages->currentData().toInt();
}
