/*
 * Builds a data-entry window at run time from the description of a table's fields, shows it on one
 * record and writes back what was entered. Ouvrir() clears the previous form, has Formulaire
 * filled with the layout and then the record's values, creates the controls with construire(),
 * places them with disposer() and runs the modal loop. Controls live in one list for each kind,
 * and the index stored with a field finds its control again, both for placing and for reading.
 * CmdValider_Click() collects the values in field order, checks them and saves; the window closes
 * only through the two buttons.
 */
#include "metabase/ui/frmListeDonnees.h"

#include "metabase/EnregistrementSaisie.h"
#include "platform/base/Erreur.h"
#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/FenetreOuvrante.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/Sablier.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

namespace {

using Twips::EnPixels;

// The window's width as designed: the frame's 7410 twips and its margins.
constexpr int32_t LargeurFenetre = 7530;

// Starts a group with a hidden control at index 0. It holds the place, so that fields count from
// 1, and gives the name from which element() derives the others.
template<typename Controle>
Controle* modele(QList<Controle*>& groupe, QWidget* cadre, const char* nom)
{
    auto* controle = new Controle(cadre);
    controle->setObjectName(QLatin1String(nom) + QStringLiteral("_0"));
    controle->hide();
    groupe << controle;
    return controle;
}

// Adds the control of the given index to a group. Only the name comes from the model; other
// properties set on the model are not copied and must be set on the new control.
template<typename Controle>
Controle* element(QList<Controle*>& groupe, QWidget* cadre, int16_t index)
{
    auto* controle = new Controle(cadre);
    // Dropping the final 0 and adding the index turns "textModele_0" into "textModele_12".
    const QString nom = groupe.first()->objectName();
    controle->setObjectName(nom.left(nom.size() - 1) + QString::number(index));
    // A control's index must be its position in the list, so the controls of a group have to be
    // created in order and without gaps. The assertion checks this only in builds that keep
    // assertions.
    Q_ASSERT(groupe.size() == index);
    groupe << controle;
    controle->show();
    return controle;
}

// Deletes from the end and stops at the model, which must survive because element() calls first()
// on the group. Deleting a widget also takes it out of its parent.
template<typename Controle>
void viderGroupe(QList<Controle*>& groupe)
{
    while (groupe.size() > 1)
        delete groupe.takeLast();
}

// An empty text is written as such, not as Null.
QString texteNonNul(const QString& texte)
{
    return texte.isNull() ? QStringLiteral("") : texte;
}

// Kept as a dynamic property of the widget, under the name that frmListeDonnees::Tag() reads.
void definirTag(QWidget* controle, const QString& tag)
{
    controle->setProperty("Tag", tag);
}

} // namespace

frmListeDonnees::frmListeDonnees(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmListeDonnees"));
    // No close box: the two pictures are the only ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Defilement = new QScrollArea(this);
    Defilement->setObjectName(QStringLiteral("Defilement"));
    Defilement->setFrameShape(QFrame::NoFrame);
    Defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent: setWidget() below gives it to the scroll area, which then owns it.
    // The area does not resize its page by default, so the page keeps the size that disposer()
    // sets.
    Page = new QWidget;
    Page->setObjectName(QStringLiteral("Page"));
    Defilement->setWidget(Page);
    FrameObjet = new QFrame(Page);
    FrameObjet->setObjectName(QStringLiteral("FrameObjet"));
    FrameObjet->setFrameShape(QFrame::StyledPanel);

    CmdValider = OutilsFenetre::BoutonDialogue("CmdValider", "ok.png", QStyle::SP_DialogOkButton,
                                               QStringLiteral("Valider"), this);
    CmdAnnuler = OutilsFenetre::BoutonDialogue("CmdAnnuler", "annuler.png", QStyle::SP_DialogCancelButton,
                                               QStringLiteral("Annuler"), this);
    LabelObligatoire = new QLabel(QStringLiteral("* Champ obligatoire"), this);
    LabelObligatoire->setObjectName(QStringLiteral("LabelObligatoire"));
    LabelObligatoire->hide();
    connect(CmdValider, &QToolButton::clicked, this, [this] { CmdValider_Click(); });
    connect(CmdAnnuler, &QToolButton::clicked, this, [this] { CmdAnnuler_Click(); });
    faireModeles();
}

frmListeDonnees::~frmListeDonnees() = default;

void frmListeDonnees::faireModeles()
{
    modele(LabelTexte, FrameObjet, "LabelTexte")->setText(QStringLiteral("Label1"));
    modele(LabelCombo, FrameObjet, "LabelCombo")->setText(QStringLiteral("Label1"));
    modele(textModele, FrameObjet, "textModele");
    modele(ZoneModele, FrameObjet, "ZoneModele");
    modele(ComboModele, FrameObjet, "ComboModele");
    modele(CheckModele, FrameObjet, "CheckModele")->setLayoutDirection(Qt::RightToLeft);
    modele(ListModele, FrameObjet, "ListModele");
    modele(CmdChoixModele, FrameObjet, "CmdChoixModele");
    modele(CmdFichierModele, FrameObjet, "CmdFichierModele");
    modele(CmdFichAutreModele, FrameObjet, "CmdFichAutreModele");
}

QString frmListeDonnees::Tag(const QWidget* controle)
{
    return controle->property("Tag").toString();
}

// Returns the form to its models alone, with an empty description. It runs before a form is built,
// because element() expects the numbering to start again at 1, and after the modal loop.
void frmListeDonnees::decharger()
{
    viderGroupe(LabelTexte);
    viderGroupe(LabelCombo);
    viderGroupe(textModele);
    viderGroupe(ZoneModele);
    viderGroupe(ComboModele);
    viderGroupe(CheckModele);
    viderGroupe(ListModele);
    viderGroupe(CmdChoixModele);
    viderGroupe(CmdFichierModele);
    viderGroupe(CmdFichAutreModele);
    Formulaire = FormulaireSaisie();
    TablesSaisie.clear();
    ChampsDefinis = false;
}

void frmListeDonnees::Ouvrir(const QString& nobj_, int32_t numob_, Connexion* scon_, Connexion* conVezuzIde)
{
    decharger();
    nobj = nobj_;
    numob = numob_;
    scon = scon_;
    ConVezuzIde = conVezuzIde;
    m_copies.clear();
    // Left true by the previous closing, which would let closeEvent() accept a close at once.
    m_fermeture = false;
    if (!scon)
        return;
    {
        // Lives only in this block, so it is destroyed before exec() starts waiting for the user.
        Sablier sablier;
        // No table of that number: its message is shown and nothing opens.
        if (!FormulaireSaisie::OuvrirFrame(*scon, nobj, TablesSaisie))
            return;
        Formulaire.Table = TablesSaisie.first();
        Formulaire.Affiche(*scon);
        ChampsDefinis = Formulaire.ChampsDefinis;
        // construire() copies texts, selections and tags into the widgets once, so the record must
        // be loaded before it runs; later changes to Formulaire would not show.
        EnregistrementSaisie::ChargeEnregistrement(*scon, ConVezuzIde, Formulaire, nobj, numob);
        // Formulaire works on its own copy of the table; the list entry is brought up to date from
        // it.
        TablesSaisie[0] = Formulaire.Table;
        construire();
        disposer();

        Recordset rs;
        rs.Open(QStringLiteral("Select CodeTable from [Table] where NumTable = ?"), scon, Recordset::LectureSeule,
                {Formulaire.Table.NumTable});
        // Without a row the window keeps the title it had.
        if (!rs.Eof())
            setWindowTitle(rs.Texte("CodeTable"));
        rs.Close();
    }
    if (!ChampsDefinis)
        return;
    // Where the user left it last time, whatever window opens it.
    PlacerCommeAvant(*this, objectName());
    exec();
    RetenirPlace(*this, objectName());
    decharger();
}

// Creates one control for each described field of a known type, with its value, and a caption
// beside it except for a check box.
void frmListeDonnees::construire()
{
    bool obligatoires = false;
    // k also indexes DescChamps further down, so both lists must describe the fields in the same
    // order.
    for (int k = 0; k < Formulaire.Controles.size(); ++k) {
        const ControleSaisie& ligne = Formulaire.Controles.at(k);
        const int16_t i = ligne.IndexControle;
        QWidget* controle = nullptr;
        switch (ligne.TypeChamp) {
        case 2:
            if (ligne.PlusieursLignes) {
                auto* zone = element(ZoneModele, FrameObjet, i);
                zone->setPlainText(ligne.Texte);
                controle = zone;
            } else {
                auto* texte = element(textModele, FrameObjet, i);
                texte->setText(ligne.Texte);
                controle = texte;
            }
            break;
        case 3:
        case 5: {
            auto* liste = element(ComboModele, FrameObjet, i);
            // This k counts the list's entries and hides the field's k inside the loop only.
            for (int k = 0; k < ligne.Elements.size(); ++k) {
                liste->addItem(ligne.Elements.at(k));
                // Type 5 keeps a value behind each text, and CmdValider_Click() saves that value
                // as a number; type 3 saves the text itself.
                if (ligne.TypeChamp == 5)
                    liste->setItemData(k, ligne.Donnees.value(k));
            }
            // Set after the items are added, since adding the first item to an empty list would
            // select it. An index of -1 shows no choice.
            liste->setCurrentIndex(ligne.Selection);
            definirTag(liste, ligne.Tag);
            controle = liste;
            break;
        }
        case 4: {
            auto* caseOuiNon = element(CheckModele, FrameObjet, i);
            caseOuiNon->setLayoutDirection(Qt::RightToLeft);
            caseOuiNon->setText(ligne.Legende);
            caseOuiNon->setChecked(ligne.Coche);
            controle = caseOuiNon;
            break;
        }
        case 6:
        case 8:
        case 9: {
            QList<QPushButton*>& groupe =
                ligne.TypeChamp == 6 ? CmdChoixModele : (ligne.TypeChamp == 8 ? CmdFichierModele : CmdFichAutreModele);
            auto* bouton = element(groupe, FrameObjet, i);
            bouton->setText(ligne.Texte);
            definirTag(bouton, ligne.Tag);
            // Copied so that the handler captures plain values: ligne refers into Formulaire,
            // which decharger() replaces.
            const int type = ligne.TypeChamp;
            connect(bouton, &QPushButton::clicked, this, [this, type, i] {
                if (type == 6)
                    CmdChoixModele_Click(i);
                else if (type == 8)
                    CmdFichierModele_Click(i);
                else
                    CmdFichAutreModele_Click(i);
            });
            controle = bouton;
            break;
        }
        case 7: {
            auto* liste = element(ListModele, FrameObjet, i);
            liste->addItems(ligne.Elements);
            controle = liste;
            break;
        }
        default:
            // Continues the loop over the fields: an unknown type gets neither a control nor a
            // caption.
            continue;
        }
        // A check box shows its caption as its own text. Types 3 and 5 number their captions in
        // LabelCombo, the others in LabelTexte, and disposer() must make the same choice to find
        // them again.
        if (ligne.TypeChamp != 4) {
            QList<QLabel*>& legendes = ligne.TypeChamp == 3 || ligne.TypeChamp == 5 ? LabelCombo : LabelTexte;
            QLabel* legende = element(legendes, FrameObjet, ligne.IndexLegende);
            // A field the record is refused without carries the mark that the legend explains.
            const bool requis = EnregistrementSaisie::Obligatoire(Formulaire.Table.DescChamps.value(k));
            legende->setText(requis ? ligne.Legende + QStringLiteral(" *") : ligne.Legende);
            obligatoires = obligatoires || requis;
            legende->raise();
        }
        controle->raise();
    }
    LabelObligatoire->setVisible(obligatoires);
}

// The one place that ties a field type to its group; it must agree with construire(). An index
// outside the group gives null, which disposer() skips, but CmdValider_Click() uses the result
// directly and needs the control to exist.
QWidget* frmListeDonnees::controleDe(int16_t type, int16_t index, bool plusieursLignes) const
{
    switch (type) {
    case 2:
        // The cast gives both branches a common type, as the conditional operator does not convert
        // two unrelated pointer types by itself.
        return plusieursLignes ? static_cast<QWidget*>(ZoneModele.value(index)) : textModele.value(index);
    case 3:
    case 5:
        return ComboModele.value(index);
    case 4:
        return CheckModele.value(index);
    case 6:
        return CmdChoixModele.value(index);
    case 7:
        return ListModele.value(index);
    case 8:
        return CmdFichierModele.value(index);
    case 9:
        return CmdFichAutreModele.value(index);
    default:
        return nullptr;
    }
}

// For type 2 fields only: the index of another type counts in another group, and at() does not
// accept one out of range.
QString frmListeDonnees::texteSaisi(const DescChamp& desc) const
{
    return desc.PlusieursLignes ? ZoneModele.at(desc.IndexControle)->toPlainText()
                                : textModele.at(desc.IndexControle)->text();
}

// Places the form as its twips say, widening the columns where the captions need more room
// than the designed sizes give; a form taller than the screen scrolls above the pictures.
void frmListeDonnees::disposer()
{
    const int marge = EnPixels(40);
    const QFontMetrics mesure(font());
    int largeurLegendes = EnPixels(FormulaireSaisie::LargeurLegende) - 2 * marge;
    // isVisibleTo() answers for the moment when the frame is shown, so it works before the window
    // appears and leaves out the hidden models, whose sample text should not count.
    for (QLabel* legende : LabelTexte + LabelCombo)
        if (legende->isVisibleTo(FrameObjet))
            largeurLegendes = std::max(largeurLegendes, legende->minimumSizeHint().width());
    // A choice button shows up to 26 characters.
    const int largeurBoutons = std::max(EnPixels(FormulaireSaisie::LargeurBouton), mesure.averageCharWidth() * 27 + 16);
    // With a margin of 3 and captions 150 wide, the controls start at 3 + 150 + 3 = 156. The frame
    // grows when caption and button columns need more than its designed width.
    const int gaucheControles = marge + largeurLegendes + marge;
    int largeurCadre = std::max(EnPixels(Formulaire.LargeurCadre), gaucheControles + largeurBoutons + marge);

    for (const ControleSaisie& ligne : std::as_const(Formulaire.Controles)) {
        QWidget* controle = controleDe(ligne.TypeChamp, ligne.IndexControle, ligne.PlusieursLignes);
        if (!controle)
            continue;
        const int haut = EnPixels(ligne.Haut);
        const int hauteur = EnPixels(FormulaireSaisie::HauteurControle);
        switch (ligne.TypeChamp) {
        case 4: {
            // The caption stands in the captions' column, the box in line with the other fields.
            const int indicateur = controle->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, controle);
            // Right-to-left layout puts the box at the right end. With a margin of 3, controls
            // starting at 156 and a box of 13, the width is 156 - 3 + 13 = 166: from 3 to 169,
            // with the box from 156 on. A caption too long for that widens the control and the
            // frame, and pushes the box to the right.
            const int largeur = std::max(gaucheControles - marge + indicateur, controle->sizeHint().width());
            controle->setGeometry(marge, haut, largeur, hauteur);
            largeurCadre = std::max(largeurCadre, marge + largeur + marge);
            // No label exists for this type, so the caption placing below is skipped.
            continue;
        }
        case 2:
        case 7: {
            // Lists and multi-line texts get the taller height; a single-line text gets the common
            // one.
            const bool liste = ligne.TypeChamp == 7 || ligne.PlusieursLignes;
            controle->setGeometry(gaucheControles, haut, largeurBoutons,
                                  liste ? EnPixels(FormulaireSaisie::HauteurListe) : hauteur);
            break;
        }
        default:
            controle->setGeometry(gaucheControles, haut, largeurBoutons, hauteur);
            break;
        }
        QList<QLabel*>& legendes = ligne.TypeChamp == 3 || ligne.TypeChamp == 5 ? LabelCombo : LabelTexte;
        legendes.at(ligne.IndexLegende)->setGeometry(marge, haut, largeurLegendes, hauteur);
    }

    const int hauteurCadre = EnPixels(Formulaire.HauteurCadre);
    const int largeur = std::max(EnPixels(LargeurFenetre), largeurCadre + 2 * EnPixels(60));
    // Centres the frame: a window 502 wide and a frame 490 wide leave 6 on the left.
    const int gaucheCadre = int(largeur / 2.0 - largeurCadre / 2.0);
    const int hautCadre = EnPixels(60);
    FrameObjet->setGeometry(gaucheCadre, hautCadre, largeurCadre, hauteurCadre);
    FrameObjet->show();

    // The frame's page, and the pictures below it, as far as the screen lets them.
    const int hauteurPage = hautCadre + hauteurCadre + EnPixels(60);
    const int cote = EnPixels(FormulaireSaisie::CoteImage);
    // Height from the top of the pictures to the bottom of the window, kept the same whether the
    // form scrolls or not.
    const int piedFenetre = EnPixels(Formulaire.HauteurFenetre - Formulaire.HautBoutons);
    QScreen* ecran = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int hauteurEcran = ecran ? ecran->availableGeometry().height() - 60 : hauteurPage + piedFenetre;
    // The view takes the page's height if the screen allows it, and is at least four pictures
    // high. With a page of 1200, a usable height of 740, a foot of 60 and a gap of 9, it is 740 -
    // 60 - 9 = 671, and the form scrolls.
    const int hauteurVue = std::min(hauteurPage, std::max(hauteurEcran - piedFenetre - EnPixels(140), 4 * cote));
    const bool defile = hauteurVue < hauteurPage;
    // The bar's width is added to the window instead of being taken from the page, since the
    // horizontal bar is switched off and hidden content could not be reached.
    const int barre = defile ? Defilement->verticalScrollBar()->sizeHint().width() : 0;
    Page->resize(largeur, hauteurPage);
    Defilement->setVerticalScrollBarPolicy(defile ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Defilement->setGeometry(0, 0, largeur + barre, hauteurVue);

    // A scrolling form puts the pictures just under the view; their designed height would lie far
    // below it.
    const int hautBoutons = defile ? hauteurVue + EnPixels(140) : EnPixels(Formulaire.HautBoutons);
    const int milieu = (largeur + barre) / 2;
    // The two pictures stand at equal distances from the middle: with a middle of 260, a side of
    // 32 and a gap of 8, the first runs from 220 to 252 and the second starts at 268.
    CmdValider->setGeometry(milieu - cote - EnPixels(120), hautBoutons, cote, cote);
    CmdAnnuler->setGeometry(milieu + EnPixels(120), hautBoutons, cote, cote);
    // Sizes the label to its text first, as its height is needed to centre it on the pictures.
    LabelObligatoire->adjustSize();
    LabelObligatoire->move(gaucheCadre, hautBoutons + (cote - LabelObligatoire->height()) / 2);
    // Fixed because the controls are placed by hand, without a layout that would follow a resize.
    setFixedSize(largeur + barre, hautBoutons + piedFenetre);
}

void frmListeDonnees::CmdAnnuler_Click()
{
    // Nothing is written; files already copied into the data folder stay there.
    m_fermeture = true;
    done(QDialog::Rejected);
}

void frmListeDonnees::CmdValider_Click()
{
    const TableSaisie& table = Formulaire.Table;
    // One entry for each field, in the order of DescChamps. An entry left as an invalid QVariant
    // means that no value was read, as for type 7 or a type 5 list without a choice.
    QVector<QVariant> valeurs(table.NbChamps);
    for (int i = 0; i < table.NbChamps; ++i) {
        const DescChamp& desc = table.DescChamps.at(i);
        QWidget* controle = controleDe(desc.TypeChamp, desc.IndexControle, desc.PlusieursLignes);
        switch (desc.TypeChamp) {
        case 2:
            valeurs[i] = texteNonNul(texteSaisi(desc));
            break;
        case 3:
            valeurs[i] = texteNonNul(static_cast<QComboBox*>(controle)->currentText());
            break;
        case 4:
            // Written as text; a partially checked state would count as "0".
            valeurs[i] = static_cast<QCheckBox*>(controle)->checkState() == Qt::Checked ? QStringLiteral("1")
                                                                                       : QStringLiteral("0");
            break;
        case 5: {
            // No item chosen: the column keeps what it holds.
            auto* liste = static_cast<QComboBox*>(controle);
            if (liste->currentIndex() >= 0)
                valeurs[i] = liste->currentData().toInt();
            break;
        }
        case 6:
        case 8:
        case 9:
            // The value is in the tag; the button's text is only what the user sees.
            valeurs[i] = texteNonNul(Tag(controle));
            break;
        default:
            break;
        }
    }
    // The required fields first, then the masks, as the site's input page checks them.
    if (!EnregistrementSaisie::VerifierRequis(table, valeurs))
        return;
    // One text for each field, so that positions match the table's; types other than 2 get an
    // empty one. The text is read again from the controls, as valeurs also holds choices and tags.
    QStringList textes;
    for (int i = 0; i < table.NbChamps; ++i) {
        const DescChamp& desc = table.DescChamps.at(i);
        textes << (desc.TypeChamp == 2 ? texteSaisi(desc) : QString());
    }
    if (!EnregistrementSaisie::VerifierMasques(table, textes))
        return;
    // A failed check or save returns before m_fermeture is set, so the window cannot close on
    // unsaved input.
    try {
        EnregistrementSaisie::Enregistrer(*scon, table, numob, valeurs);
    } catch (const Erreur& erreur) {
        // The window stays open with what the user typed; nothing was kept.
        MsgBox(erreur.Texte(), vbOKOnly | vbCritical, QStringLiteral("Erreur"));
        return;
    }
    m_fermeture = true;
    done(QDialog::Accepted);
}

void frmListeDonnees::keyPressEvent(QKeyEvent* evenement)
{
    // Escape does not leave the window either.
    if (evenement->key() == Qt::Key_Escape) {
        // QDialog would answer Escape with reject(), which does not pass through
        // CmdAnnuler_Click(). Accepting the event also keeps it from reaching the parent; other
        // keys keep QDialog's handling.
        evenement->accept();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

void frmListeDonnees::closeEvent(QCloseEvent* evenement)
{
    // A close asked for by the system, such as Alt+F4, is refused until one of the two buttons has
    // set the flag.
    if (m_fermeture)
        evenement->accept();
    else
        evenement->ignore();
}
