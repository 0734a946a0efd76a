// The counter's editor: its controls and what the user's actions do to the counter.
#include "cells/compteur/ui/WebCompteurCtr.h"

#include "cells/NomsObjets.h"
#include "cells/compteur/WebCompteur.h"
#include "cells/ui/FlechesHautBas.h"
#include "platform/base/Basic.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Navigateur.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/PaletteCouleur.h"
#include "platform/ui/ValeurTapee.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cmath>

namespace {

// Name of the dynamic property in which a colour box carries its own colour. montrerCouleur writes
// it and couleurDe reads it, so the number never has to be recovered from the style sheet.
const char* const ProprieteCouleur = "couleur";

// A read-only, grey, centred number box.
QLineEdit* boiteNombre(const char* nom, QWidget* parent)
{
    QLineEdit* boite = OutilsFenetre::Champ(nom, parent);
    boite->setReadOnly(true);
    boite->setAlignment(Qt::AlignCenter);
    boite->setText(QStringLiteral("2"));
    // Five digits leave room for 32767, the largest value an int16_t can hold.
    boite->setFixedWidth(boite->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    boite->setStyleSheet(QStringLiteral("background-color: #C0C0C0;"));
    return boite;
}

// An up-down pair whose value rests at 0: a step up reads 1, a step down -1.
FlechesHautBas* fleches(const char* nom, QWidget* parent)
{
    auto* f = new FlechesHautBas(-1, 1, 1, 0, parent);
    f->setObjectName(QString::fromLatin1(nom));
    return f;
}

QPushButton* boiteCouleur(const char* nom, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setFixedSize(89, 19);
    b->setFlat(true);
    return b;
}

} // namespace

WebCompteurCtr::WebCompteurCtr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WebCompteurCtr"));
    construire();
    SetBackColor(CouleurFondDefaut);
    // 6420 x 6450 twips.
    setFixedSize(428, 430);
}

void WebCompteurCtr::construire()
{
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(8, 8, 8, 8);
    disposition->setSpacing(8);

    Cadre = new QGroupBox(QStringLiteral("Paramètres du compteur"), this);
    Cadre->setObjectName(QStringLiteral("Frame1"));
    Cadre->setStyleSheet(QStringLiteral("QGroupBox::title { color: #000080; }"));
    auto* grille = new QGridLayout(Cadre);
    grille->setContentsMargins(8, 6, 8, 6);
    grille->setHorizontalSpacing(8);
    grille->setVerticalSpacing(4);

    grille->addWidget(OutilsFenetre::Etiquette("Label7", QStringLiteral("Nom de l'objet"), Cadre), 0, 0);
    NomCompteur = OutilsFenetre::Champ("NomCompteur", Cadre);
    grille->addWidget(NomCompteur, 0, 1);

    grille->addWidget(OutilsFenetre::Etiquette("Label6", QStringLiteral("Type de compteur"), Cadre), 1, 0);
    Label8 = OutilsFenetre::Etiquette("Label8", QStringLiteral("Cliquez sur la couleur pour la modifier"), Cadre);
    Label8->setAlignment(Qt::AlignCenter);
    grille->addWidget(Label8, 1, 1);

    ListeCompteurs = new QListWidget(Cadre);
    ListeCompteurs->setObjectName(QStringLiteral("ListeCompteurs"));
    ListeCompteurs->setSortingEnabled(true);
    ListeCompteurs->setStyleSheet(QStringLiteral("QListWidget { background-color: #C0C0C0; color: #404040; }"));
    ListeCompteurs->setMinimumWidth(150);
    grille->addWidget(ListeCompteurs, 2, 0);

    auto* reglages = new QGridLayout;
    reglages->setHorizontalSpacing(6);
    reglages->setVerticalSpacing(4);
    // Builds one row of settings. The box and the arrows are passed as references to the member
    // pointers, so the call also fills those members, which the connections further down rely on.
    // The pair spans columns 1 and 2, leaving column 3 to the colour boxes of the first three
    // rows.
    const auto rangee = [&](int ligne, const char* nomEtiquette, const QString& texte, QLineEdit*& boite,
                            const char* nomBoite, FlechesHautBas*& fleche, const char* nomFleches) {
        reglages->addWidget(OutilsFenetre::Etiquette(nomEtiquette, texte, Cadre), ligne, 0);
        boite = boiteNombre(nomBoite, Cadre);
        fleche = fleches(nomFleches, Cadre);
        reglages->addLayout(fleche->Accoler(boite), ligne, 1, 1, 2);
    };
    rangee(0, "Label2", QStringLiteral("Cadre"), TextCadre, "TextCadre", FlecheCadre, "FlecheCadre");
    rangee(1, "Label1", QStringLiteral("Marge"), TextMarge, "TextMarge", FlecheMarge, "FlecheMarge");
    rangee(2, "Label3", QStringLiteral("Cases"), TextSpacing, "TextSpacing", FlecheSpacing, "FlecheSpacing");
    rangee(3, "Label4", QStringLiteral("Chiffres"), TextDigits, "TextDigits", FlecheDigits, "FlecheDigits");
    PictureCouleurCadre = boiteCouleur("PictureCouleurCadre", Cadre);
    PictureCouleurMarge = boiteCouleur("PictureCouleurMarge", Cadre);
    PictureCouleurCases = boiteCouleur("PictureCouleurCases", Cadre);
    reglages->addWidget(PictureCouleurCadre, 0, 3);
    reglages->addWidget(PictureCouleurMarge, 1, 3);
    reglages->addWidget(PictureCouleurCases, 2, 3);

    reglages->addWidget(OutilsFenetre::Etiquette("Label5", QStringLiteral("Test"), Cadre), 4, 0);
    TextTest = OutilsFenetre::Champ("TextTest", Cadre);
    TextTest->setAlignment(Qt::AlignCenter);
    TextTest->setText(QStringLiteral("123"));
    // A starting limit only: FlecheDigits_Click replaces it with the counter's number of digits.
    TextTest->setMaxLength(10);
    reglages->addWidget(TextTest, 4, 1, 1, 3);
    reglages->setRowStretch(5, 1);
    grille->addLayout(reglages, 2, 1);
    grille->setColumnStretch(1, 1);
    disposition->addWidget(Cadre);

    WebBrowser1 = Navigateur::NouvelleVue(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setMinimumHeight(150);
    disposition->addWidget(WebBrowser1, 1);

    // The connections are made after the starting texts are set, so filling the controls above
    // runs none of these handlers.
    connect(ListeCompteurs, &QListWidget::currentRowChanged, this, [this] { ListeCompteurs_Click(); });
    // Also raised when the box loses the focus.
    RelierValeurTapee(NomCompteur, this, [this] { NomCompteur_LostFocus(); });
    // Turns a spin box into a pair of plain arrows. A step up moves it from 0 to 1; it is put back
    // to 0 at once, so the next step up is again a change and raises the signal again. The handler
    // then gets 1 for up and 0 for down.
    const auto brancher = [this](FlechesHautBas* fleche, void (WebCompteurCtr::*clic)(int)) {
        connect(fleche, &QSpinBox::valueChanged, this, [this, fleche, clic](int valeur) {
            if (valeur == 0)
                return;
            {
                // Without the blocker the return to 0 would raise valueChanged a second time for
                // the same click.
                const QSignalBlocker bloque(fleche);
                fleche->setValue(0);
            }
            OutilsFenetre::Executer([&] { (this->*clic)(valeur > 0 ? 1 : 0); });
        });
    };
    brancher(FlecheCadre, &WebCompteurCtr::FlecheCadre_Click);
    brancher(FlecheMarge, &WebCompteurCtr::FlecheMarge_Click);
    brancher(FlecheSpacing, &WebCompteurCtr::FlecheSpacing_Click);
    brancher(FlecheDigits, &WebCompteurCtr::FlecheDigits_Click);
    for (QPushButton* b : {PictureCouleurCadre, PictureCouleurMarge, PictureCouleurCases})
        connect(b, &QPushButton::clicked, this, [this, b] { OutilsFenetre::Executer([&] { ChoisirCouleur(b); }); });
    // textChanged fires for changes made by code as well as by typing, so code that sets this box
    // must block its signals if it draws the preview itself.
    connect(TextTest, &QLineEdit::textChanged, this, [this] { OutilsFenetre::Executer([&] { UpdatePreview(); }); });
}

void WebCompteurCtr::SetBackColor(int32_t couleur)
{
    m_backColor = couleur;
    QPalette fond = palette();
    // The palette alone is not enough: a child widget paints no background of its own until
    // autoFillBackground is on.
    fond.setColor(QPalette::Window, PaletteCouleur::VersQColor(couleur));
    setPalette(fond);
    setAutoFillBackground(true);
}

QString WebCompteurCtr::FichierApercu()
{
    // The name is fixed, so each preview overwrites the one before.
    return Chemin::Joindre(ProgramFolder::TempPath(), QStringLiteral("apercu_compteur.html"));
}

void WebCompteurCtr::Ouvrir(WebCompteur* compteur, ValidationTessera*)
{
    // The pointer is kept, not a copy, so the handlers write straight into the caller's counter,
    // which must live as long as it is being edited. With null the controls keep what they showed,
    // and the handlers that would change the counter return early.
    webcmpt = compteur;
    if (!webcmpt)
        return;
    if (!m_repertoire.isEmpty() && QFileInfo(m_repertoire).isDir()) {
        // This may already set the type and draw the preview before the boxes below are filled.
        // The order does not matter to the drawing, because Apercu reads the widths and colours
        // from the counter, not from the controls.
        remplirListe(webcmpt->TypeCompteur);
    } else {
        const QSignalBlocker bloque(ListeCompteurs);
        ListeCompteurs->clear();
        // This entry carries no folder name in its user data, so clicking it leaves the counter's
        // type alone.
        ListeCompteurs->addItem(QStringLiteral("(vide)"));
    }
    // NomCompteur_LostFocus tests this flag, so filling the name box cannot write back into the
    // counter.
    m_chargement = true;
    NomCompteur->setText(webcmpt->NomCompteur);
    TextCadre->setText(QString::number(webcmpt->LargeurCadre));
    TextSpacing->setText(QString::number(webcmpt->EspacementCases));
    montrerCouleur(PictureCouleurCadre, webcmpt->CouleurCadre);
    montrerCouleur(PictureCouleurCases, webcmpt->CouleurCases);
    montrerCouleur(PictureCouleurMarge, webcmpt->CouleurMarge);
    TextMarge->setText(QString::number(webcmpt->LargeurMarge));
    TextDigits->setText(QString::number(webcmpt->NbDigits));
    m_chargement = false;
}

void WebCompteurCtr::remplirListe(const QString& type)
{
    {
        const QSignalBlocker bloque(ListeCompteurs);
        ListeCompteurs->clear();
        ListeCompteurs->setCurrentRow(-1);
        for (const QString& nom : QDir(m_repertoire).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // The set is shown in words and stored by its folder's name.
            auto* jeu = new QListWidgetItem(WebCompteur::LibelleType(nom), ListeCompteurs);
            jeu->setData(Qt::UserRole, nom);
        }
        // The list starts with no current row, so that choosing one below is a real change and
        // raises currentRowChanged, even for row 0.
        ListeCompteurs->setCurrentRow(-1);
    }
    // Selecting the entry runs the list's click: the counter takes the type, the preview is drawn.
    if (type.isEmpty()) {
        // The first entry is the first by displayed label, since the list sorts itself. Selecting
        // it gives a counter without a type that set's folder name.
        if (ListeCompteurs->count() > 0)
            ListeCompteurs->setCurrentRow(0);
        return;
    }
    // The search goes by the stored folder name, because the label may differ from it and sorting
    // decides the row. The comparison is exact: "lcd" does not find "Lcd". With no match nothing
    // is selected, the counter keeps its type and no preview is drawn from here.
    for (int i = 0; i < ListeCompteurs->count(); ++i) {
        if (ListeCompteurs->item(i)->data(Qt::UserRole).toString() == type) {
            ListeCompteurs->setCurrentRow(i);
            return;
        }
    }
}

void WebCompteurCtr::ListeCompteurs_Click()
{
    // There is no current item when the row is -1; the empty folder name then ends the handler
    // before the type is touched.
    QListWidgetItem* choisi = ListeCompteurs->currentItem();
    const QString dossier = choisi ? choisi->data(Qt::UserRole).toString() : QString();
    if (!webcmpt || dossier.isEmpty())
        return;
    webcmpt->TypeCompteur = dossier;
    OutilsFenetre::Executer([this] { UpdatePreview(); });
}

void WebCompteurCtr::NomCompteur_LostFocus()
{
    if (webcmpt && !m_chargement)
        webcmpt->NomCompteur = NomCompteur->text();
}

void WebCompteurCtr::appliquerFleche(QLineEdit* boite, int16_t& propriete, int Index, int16_t minimum,
                                     int16_t maximumAffiche)
{
    if (Index == 1) {
        // The whole part of the number shown decides, as the box is what the user sees.
        const double affiche = std::floor(Basic::Val(boite->text()));
        // Stopping at 32767 keeps the result inside an int16_t. With a maximum of 12, a shown 11
        // passes and becomes 12, while a shown 12 is above 11 and is refused.
        if (affiche >= 32767 || (maximumAffiche >= 0 && affiche > maximumAffiche - 1))
            return;
        boite->setText(QString::number(qint64(affiche) + 1));
    } else {
        // Down tests and uses the counter's value, not the box. With a minimum of 0, a value of 1
        // goes to 0 and the next click does nothing.
        if (propriete <= minimum)
            return;
        boite->setText(QString::number(propriete - 1));
    }
    // Reading the value back from the box leaves the number shown and the number stored equal
    // after a step in either direction.
    propriete = Basic::CInt(Basic::Val(boite->text()));
}

void WebCompteurCtr::FlecheCadre_Click(int Index)
{
    if (!webcmpt)
        return;
    // The lower limit is 0, and -1 means no upper limit other than that of the type. The preview
    // is redrawn even when the step was refused.
    appliquerFleche(TextCadre, webcmpt->LargeurCadre, Index, 0, -1);
    UpdatePreview();
}

void WebCompteurCtr::FlecheMarge_Click(int Index)
{
    if (!webcmpt)
        return;
    appliquerFleche(TextMarge, webcmpt->LargeurMarge, Index, 0, -1);
    UpdatePreview();
}

void WebCompteurCtr::FlecheSpacing_Click(int Index)
{
    if (!webcmpt)
        return;
    appliquerFleche(TextSpacing, webcmpt->EspacementCases, Index, 0, -1);
    UpdatePreview();
}

void WebCompteurCtr::FlecheDigits_Click(int Index)
{
    if (!webcmpt)
        return;
    // The number of digits is held between 1 and 12 by the arrows, though a loaded counter may
    // bring another value; hence the floor of 1 used for the test box, where a length of 0 would
    // prevent typing.
    appliquerFleche(TextDigits, webcmpt->NbDigits, Index, 1, 12);
    // The test value keeps its last digits; a shorter one is drawn with zeros in front.
    const int n = qMax<int>(webcmpt->NbDigits, 1);
    {
        // Both calls below can change the text, and the preview is to be drawn only once, at the
        // end.
        const QSignalBlocker bloque(TextTest);
        // The text is shortened before the limit is set, because setMaxLength keeps the beginning
        // of a text that is too long. Going from 3 digits to 2, "123" becomes "23" here, where the
        // limit alone would leave "12".
        TextTest->setText(TextTest->text().right(n));
        TextTest->setMaxLength(n);
    }
    UpdatePreview();
}

void WebCompteurCtr::ChoisirCouleur(QPushButton* boite)
{
    if (!webcmpt)
        return;
    const int32_t couleur = PaletteCouleur::ChoixCouleur(couleurDe(boite), webcmpt->ConnexionCompteur);
    // -1 lies outside the 0x00BBGGRR range, so it cannot be mistaken for a colour; the box and the
    // counter then stay unchanged.
    if (couleur == -1)
        return;
    montrerCouleur(boite, couleur);
    // The box clicked tells which colour is meant. The final branch stands for
    // PictureCouleurCases, so a fourth colour box would need a test of its own.
    if (boite == PictureCouleurCadre)
        webcmpt->CouleurCadre = couleur;
    else if (boite == PictureCouleurMarge)
        webcmpt->CouleurMarge = couleur;
    else
        webcmpt->CouleurCases = couleur;
    UpdatePreview();
}

void WebCompteurCtr::montrerCouleur(QPushButton* boite, int32_t couleur)
{
    // The number is stored beside the style sheet so that the picker can start from the exact
    // current colour.
    boite->setProperty(ProprieteCouleur, couleur);
    boite->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; }")
                             .arg(PaletteCouleur::VersQColor(couleur).name()));
}

int32_t WebCompteurCtr::couleurDe(const QPushButton* boite)
{
    return boite->property(ProprieteCouleur).toInt();
}

void WebCompteurCtr::UpdatePreview()
{
    if (m_repertoire.isEmpty() || !webcmpt)
        return;
    const QString fichier = FichierApercu();
    // The page has to be written before the view is sent to it. The digits come from the test box,
    // and everything else from the counter as it stands, so handlers must update the counter
    // before calling this.
    FichierTexte::Ecrire(fichier, webcmpt->Apercu(m_repertoire, TextTest->text()));
    WebBrowser1->setUrl(QUrl::fromLocalFile(fichier));
}

int16_t WebCompteurCtr::Valider(bool)
{
    if (!webcmpt)
        return 0;
    // A counter with number 0 is not marked as modified. The mark is set before the name is
    // tested, so it is also set when an empty name is refused.
    webcmpt->Modif = webcmpt->NumCompteur != 0;
    const QString nom = NomCompteur->text();
    if (nom.isEmpty())
        return -2;
    // The connection is dereferenced here, so an opened counter must have one by the time it is
    // validated. Its own number goes along so that its present name is not taken for a duplicate.
    webcmpt->NomCompteur = NomsObjets::NomUnique(*webcmpt->ConnexionCompteur, WebCompteur::Type,
                                                 QStringLiteral("NumCompteur"), QStringLiteral("NomCompteur"), nom,
                                                 webcmpt->NumCompteur);
    return 0;
}

void WebCompteurCtr::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit Hide();
}
