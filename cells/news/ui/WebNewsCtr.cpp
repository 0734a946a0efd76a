// The news editor: its controls, the box's settings and the protocol of the object manager window.
#include "cells/news/ui/WebNewsCtr.h"

#include "cells/NomsObjets.h"
#include "cells/news/webnews.h"
#include "cells/news/ui/frmLienNews.h"
#include "cells/ui/ControlesCompacts.h"
#include "cells/ui/FlechesHautBas.h"
#include "platform/ui/OutilsFenetre.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cfenv>
#include <cmath>
#include <limits>

namespace {

using namespace ControlesCompacts;

// A size typed in a box: the number rounded half to even; nothing for text that is not a number
// or one beyond a 32-bit integer.
bool LireTaille(const QString& texte, int32_t& taille)
{
    // `taille` is written only on success, so the caller keeps its old value for an empty box or
    // for words. "12" gives 12, "2.5" gives 2 and "3.5" gives 4.
    bool ok = false;
    const double valeur = texte.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(valeur))
        return false;
    // nearbyint follows the current rounding mode, so half-to-even is set just for this call and
    // the previous mode is put back for the rest of the program.
    const int ancien = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double arrondi = std::nearbyint(valeur);
    std::fesetround(ancien);
    // The range test comes before the cast, because converting a double outside the int32_t range
    // is undefined behaviour in C++.
    if (arrondi < std::numeric_limits<int32_t>::min() || arrondi > std::numeric_limits<int32_t>::max())
        return false;
    taille = int32_t(arrondi);
    return true;
}

} // namespace

WebNewsCtr::WebNewsCtr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WebNewsCtr"));
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(2, 2, 2, 2);
    disposition->setSpacing(2);
    // The construire methods create the frames and buttons, and their pointers have no value
    // before that; the layout, the widths and the connections below depend on them.
    construireProprietes();
    construireListe();
    construireDetail();
    disposition->addWidget(FrameProprietes);
    disposition->addWidget(FrameNews, 1);
    disposition->addWidget(FrameDetailChamp, 1);
    for (QGroupBox* c : {FrameProprietes, FrameNews, FrameDetailChamp})
        PoliceNormale(c);
    // One column of buttons as wide as its widest caption; "+" and "-" share one row of it.
    int largeur = std::max(cmdNouveau->minimumWidth(), cmdSupprimer->minimumWidth());
    cmdNouveau->setFixedWidth(largeur);
    cmdSupprimer->setFixedWidth(largeur);
    // The two widths and the 2 pixels kept for the gap add up to `largeur`, also when it is odd:
    // 85 gives 41 and 42, and 41 + 2 + 42 = 85.
    cmdPosPlus->setFixedWidth((largeur - 2) / 2);
    cmdPosMoins->setFixedWidth(largeur - 2 - (largeur - 2) / 2);

    // No item is current until a box is opened, so the commands that act on an item start
    // disabled.
    for (QPushButton* b : {cmdSupprimer, cmdPosPlus, cmdPosMoins})
        b->setEnabled(false);
    ActiverDetail(false);
    // Connected last, so the texts and values set while building run no handler.
    connecter();
    // Each call builds its own window, which lives until the link number is returned; `porteur`
    // has to last only for that call.
    ouvrirLien = [this](const QString& type, int32_t numlien, const QString& texte, PorteurLien& porteur) {
        frmLienNews fenetre(this);
        return fenetre.Ouvrir(type, numlien, texte, porteur);
    };
    // 6540 x 6585 twips.
    resize(436, 439);
}

WebNewsCtr::~WebNewsCtr() = default;

void WebNewsCtr::construireProprietes()
{
    FrameProprietes = Cadre("FrameProprietes", QString(), this);
    auto* g = new QGridLayout(FrameProprietes);
    Serrer(g);
    TextNom = Boite("TextNom", FrameProprietes);
    Largeur = Boite("Largeur", FrameProprietes);
    Hauteur = Boite("Hauteur", FrameProprietes);
    temps = Boite("temps", FrameProprietes);
    temps->setAlignment(Qt::AlignCenter);
    temps->setText(QStringLiteral("5"));
    Scrolltemps = new FlechesHautBas(1, 20, 1, 5, FrameProprietes);
    Scrolltemps->setObjectName(QStringLiteral("Scrolltemps"));

    g->addWidget(new QLabel(QStringLiteral("Nom de l'objet"), FrameProprietes), 0, 0);
    g->addWidget(TextNom, 0, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Largeur"), FrameProprietes), 1, 0);
    g->addWidget(Largeur, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Hauteur"), FrameProprietes), 1, 2);
    g->addWidget(Hauteur, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Temps d'affichage"), FrameProprietes), 1, 4);
    auto* duree = new QHBoxLayout;
    duree->setSpacing(0);
    temps->setFixedWidth(temps->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    duree->addWidget(temps);
    duree->addWidget(Scrolltemps);
    g->addLayout(duree, 1, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
}

void WebNewsCtr::construireListe()
{
    FrameNews = Cadre("FrameNews", QStringLiteral("Liste des news"), this);
    GrilleChamps = Grille("GrilleChamps", FrameNews);
    GrilleChamps->setMinimumHeight(66);
    cmdNouveau = Bouton("cmdNouveau", QStringLiteral("&Ajouter"), FrameNews);
    cmdSupprimer = Bouton("cmdSupprimer", QStringLiteral("&Supprimer"), FrameNews);
    cmdPosPlus = Bouton("cmdPosPlus", QStringLiteral("+"), FrameNews);
    cmdPosMoins = Bouton("cmdPosMoins", QStringLiteral("-"), FrameNews);
    ListeEtBoutons(FrameNews, GrilleChamps, cmdNouveau, cmdSupprimer, cmdPosPlus, cmdPosMoins);
}

void WebNewsCtr::construireDetail()
{
    FrameDetailChamp = Cadre("FrameDetailChamp", QStringLiteral("Détail de la news sélectionnée"), this);
    auto* g = new QGridLayout(FrameDetailChamp);
    Serrer(g);
    LabelLibelle = new QLabel(QStringLiteral("Libellé"), FrameDetailChamp);
    LabelLibelle->setObjectName(QStringLiteral("LabelLibelle"));
    TextLibelle = Boite("TextLibelle", FrameDetailChamp);
    cmdlien = Bouton("cmdlien", QStringLiteral("Liens"), FrameDetailChamp);
    TextStyleTitre = Apercu("TextStyleTitre", FrameDetailChamp);
    BtStyleNewsTitre = Bouton("BtStyleNewsTitre", QStringLiteral("&Style titre"), FrameDetailChamp);
    TextStyleComment = Apercu("TextStyleComment", FrameDetailChamp);
    BtStyleNewsComment = Bouton("BtStyleNewsComment", QStringLiteral("&Style commentaire"), FrameDetailChamp);
    LabelComment = new QLabel(QStringLiteral("Commentaire"), FrameDetailChamp);
    LabelComment->setObjectName(QStringLiteral("LabelComment"));
    TextComment = new QPlainTextEdit(FrameDetailChamp);
    TextComment->setObjectName(QStringLiteral("TextComment"));
    TextComment->setMinimumHeight(2 * HauteurLigne);
    g->addWidget(LabelLibelle, 0, 0);
    g->addWidget(TextLibelle, 0, 1);
    g->addWidget(cmdlien, 0, 2);
    g->addWidget(TextStyleTitre, 1, 1);
    g->addWidget(BtStyleNewsTitre, 1, 2);
    g->addWidget(TextStyleComment, 2, 1);
    g->addWidget(BtStyleNewsComment, 2, 2);
    g->addWidget(LabelComment, 3, 0, Qt::AlignTop);
    g->addWidget(TextComment, 3, 1, 1, 2);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);
}

void WebNewsCtr::connecter()
{
    // The handlers look up `objet` when the signal arrives, so one set of connections serves each
    // box opened in turn, and typing a size before a box is open changes nothing. A size reaches
    // the object at every keystroke that leaves a readable number.
    connect(Largeur, &QLineEdit::textChanged, this, [this] {
        if (objet)
            Taille_Change(Largeur, objet->Largeur);
    });
    connect(Hauteur, &QLineEdit::textChanged, this, [this] {
        if (objet)
            Taille_Change(Hauteur, objet->Hauteur);
    });
    // The arrows write into `temps`, but typing in `temps` does not move the arrows; Valider reads
    // the text alone.
    connect(Scrolltemps, &QSpinBox::valueChanged, this, [this](int valeur) { temps->setText(QString::number(valeur)); });

    // A row chosen by the mouse or the keyboard is a click; rows selected while the grid is
    // refilled are not.
    connect(GrilleChamps, &QTreeWidget::itemClicked, this, [this] { GrilleChamps_Click(); });
    // This signal stays silent when the row clicked is already current, which is the case
    // itemClicked serves: after a deletion a row can be selected without its item being current,
    // and a click on it makes it so. For a new row both signals may run the handler, and the
    // second run repeats the first.
    connect(GrilleChamps, &QTreeWidget::currentItemChanged, this, [this] {
        if (!RemplissageGrille)
            GrilleChamps_Click();
    });
    connect(cmdNouveau, &QPushButton::clicked, this, [this] { cmdNouveau_Click(); });
    connect(cmdSupprimer, &QPushButton::clicked, this, [this] { cmdSupprimer_Click(); });
    connect(cmdPosPlus, &QPushButton::clicked, this, [this] { DeplacerNews(-1); });
    connect(cmdPosMoins, &QPushButton::clicked, this, [this] { DeplacerNews(1); });
    connect(TextLibelle, &QLineEdit::textChanged, this, [this] { TextLibelle_Change(); });
    connect(TextComment, &QPlainTextEdit::textChanged, this, [this] { TextComment_Change(); });
    connect(BtStyleNewsTitre, &QPushButton::clicked, this,
            [this] { OutilsFenetre::Executer([this] { Style_Click(true); }); });
    connect(BtStyleNewsComment, &QPushButton::clicked, this,
            [this] { OutilsFenetre::Executer([this] { Style_Click(false); }); });
    connect(cmdlien, &QPushButton::clicked, this, [this] { cmdlien_Click(); });
}

// --- Protocol -------------------------------------------------------------------------------------

void WebNewsCtr::Ouvrir(webnews* news, ValidationTessera*)
{
    objet = news;
    if (!objet)
        return;
    TextNom->setText(objet->NomNews);
    // Shows the start of a name longer than its box.
    TextNom->setCursorPosition(0);
    // Filling a size box fires its handler, which writes the same number back into the object.
    Hauteur->setText(QString::number(objet->Hauteur));
    Largeur->setText(QString::number(objet->Largeur));
    if (objet->TempsAffichage < 1 || objet->TempsAffichage > 20)
        objet->TempsAffichage = 2;
    temps->setText(QString::number(objet->TempsAffichage));
    {
        // The text is already set, so the arrows take their value without writing it again.
        const QSignalBlocker bloque(Scrolltemps);
        Scrolltemps->setValue(objet->TempsAffichage);
    }
    RemplirGrille();
    QTreeWidgetItem* rangee = GrilleChamps->currentItem();
    // RemplirGrille selects its row without that counting as a click, so the click handler is
    // called here to make the item current, fill the detail and set the buttons.
    if (rangee && rangee->isSelected()) {
        GrilleChamps_Click();
    } else {
        // No row shows the remembered position, for example position 4 kept from the last box when
        // this one has two items. The list's own IdSelected may still name an item, so it is reset
        // before AfficherDetail, which then empties the title and comment.
        objet->ListNews().IdSelected = -1;
        for (QPushButton* b : {cmdSupprimer, cmdPosPlus, cmdPosMoins})
            b->setEnabled(false);
        ActiverDetail(false);
        AfficherDetail();
    }
}

int16_t WebNewsCtr::Valider(bool)
{
    if (!objet)
        return 0;
    const QString nom = TextNom->text();
    if (nom.isEmpty())
        return 0;
    // The typed name is bound in the namesake count, never pasted into the SQL.
    objet->NomNews = NomsObjets::NomUnique(*objet->ConnexionNews, QStringLiteral("News"), QStringLiteral("NumNews"),
                                           QStringLiteral("NomNews"), nom, objet->NumNews);
    // Only what the arrows can show is a display time; other typing keeps the box's time.
    bool ok = false;
    // "7" is taken; "0", "25" and "5s" are not, and the box keeps the time it had.
    const int valeur = temps->text().trimmed().toInt(&ok);
    if (ok && valeur >= 1 && valeur <= 20)
        objet->TempsAffichage = valeur;
    // Set even when nothing differs: the size and item edits went into the object earlier and are
    // not compared here.
    objet->Modif = true;
    return 0;
}

// --- Settings -------------------------------------------------------------------------------------

void WebNewsCtr::Taille_Change(QLineEdit* boite, int32_t& taille)
{
    // Half-typed text such as "-" or an emptied box keeps the last size that could be read.
    int32_t lue = 0;
    if (LireTaille(boite->text(), lue))
        taille = lue;
}

// --- Link -----------------------------------------------------------------------------------------

void WebNewsCtr::cmdlien_Click()
{
    ColNews* news = NewsCourante();
    if (!news)
        return;
    // The holder links nowhere (page and line -1): the row an item without link gets first
    // then targets nothing until the user chooses, also when the link editor is cancelled.
    const std::unique_ptr<PorteurLien> porteur = objet->PorteurLien();
    // When that row cannot be made the item keeps -1 and the link editor opens all the same.
    if (news->numlien == -1) {
        // The new number goes into the item at once, so it stays there if the link editor is then
        // cancelled.
        try {
            int32_t numero = -1;
            news->numlien = porteur->AjouterLien(numero, webnews::Type);
        } catch (const std::exception&) {
            news->numlien = -1;
        }
    }
    // On a cancel frmLienNews returns the number it was given, so the assignment leaves the item
    // as it was.
    OutilsFenetre::Executer(
        [&] { news->numlien = ouvrirLien(webnews::Type, news->numlien, QString(), *porteur); });
}
