// The look of the table: header row and column, background, styles, positions, border, and the
// sample page that shows them together.
#include "cells/tableau/ui/WebTableauCtr.h"

#include "cells/tableau/WebTableau.h"
#include "cells/ui/ChampStyle.h"
#include "cells/ui/FlechesHautBas.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/ListeAlignements.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/PaletteCouleur.h"
#include "style/CollectionStyle.h"
#include "style/WebStyle.h"
#include "webutils/Crlf.h"
#include "webutils/WebUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QWebEngineView>

namespace {

// Dynamic property of a colour box holding the colour's number: MontrerCouleur writes it and
// CouleurDe reads it, so the hexadecimal text is never parsed back.
const char* const ProprieteCouleur = "couleur";
// ApercuStyle compares the style boxes' text with this to tell that no style is chosen.
const QString Aucun = QStringLiteral("(Aucun)");

QString entreGuillemets(const QString& texte)
{
    return QLatin1Char('"') + texte + QLatin1Char('"');
}

} // namespace

// Each handler copies its control's new value into webtab and, where the sample shows that value,
// has ApercuStyle redraw it. The check box and position handlers store even during loading; the
// border handler does not.
void WebTableauCtr::connecterApparence()
{
    // The lambda captures the box pointer by value, since `boite` ends with each turn of the loop
    // while the connection lives on.
    for (QPushButton* bouton : {BtCouleurContenu, BtCouleurMenuH, BtCouleurMenuV}) {
        QLineEdit* boite = bouton == BtCouleurContenu ? CouleurContenu : bouton == BtCouleurMenuH ? CouleurMenuH : CouleurMenuV;
        connect(bouton, &QPushButton::clicked, this, [this, boite] { OutilsFenetre::Executer([&] { ChoisirCouleur(boite); }); });
    }
    for (QPushButton* bouton : {BtStyleContenu, BtStyleMenuH, BtStyleMenuV}) {
        QLineEdit* boite = bouton == BtStyleContenu ? StyleContenu : bouton == BtStyleMenuH ? StyleMenuH : StyleMenuV;
        connect(bouton, &QPushButton::clicked, this, [this, boite] { OutilsFenetre::Executer([&] { ChoisirStyle(boite); }); });
    }
    // No test of `chargement` here: the frame must follow the box while an object is being loaded
    // too, and ApercuStyle returns by itself in that case.
    connect(CheckMenuH, &QCheckBox::toggled, this, [this](bool coche) {
        if (webtab)
            webtab->MenuH = coche;
        FrameMenuH->setEnabled(coche);
        OutilsFenetre::Executer([this] { ApercuStyle(); });
    });
    connect(CheckMenuV, &QCheckBox::toggled, this, [this](bool coche) {
        if (webtab)
            webtab->Menuv = coche;
        FrameMenuV->setEnabled(coche);
        OutilsFenetre::Executer([this] { ApercuStyle(); });
    });
    // A transparent background shows no colour; the sample keeps its look until its next refresh.
    connect(CheckTransparent, &QCheckBox::toggled, this, [this](bool coche) {
        // Ticking stores -1 but leaves the colour in the box's property, so clearing the tick
        // brings it back: with 255 in the box, webtab goes from 255 to -1 and then to 255 again.
        BtCouleurContenu->setEnabled(!coche);
        CouleurContenu->setEnabled(!coche);
        if (webtab)
            webtab->CouleurContenu = coche ? -1 : CouleurDe(CouleurContenu);
    });
    // The sample reads the position from the list and not from webtab, so redrawing before the
    // value is stored still shows the new choice.
    connect(PositionContenu, &QComboBox::currentIndexChanged, this, [this] {
        if (!chargement)
            OutilsFenetre::Executer([this] { ApercuStyle(); });
        if (webtab)
            webtab->PositionContenu = ListeAlignements::Valeur(PositionContenu);
    });
    connect(PositionMenuH, &QComboBox::currentIndexChanged, this, [this] {
        // The sample uses a header's position only while that header is ticked; otherwise there is
        // nothing to redraw.
        if (!chargement && CheckMenuH->isChecked())
            OutilsFenetre::Executer([this] { ApercuStyle(); });
        if (webtab)
            webtab->PositionMenuH = ListeAlignements::Valeur(PositionMenuH);
    });
    connect(PositionMenuV, &QComboBox::currentIndexChanged, this, [this] {
        if (!chargement && CheckMenuV->isChecked())
            OutilsFenetre::Executer([this] { ApercuStyle(); });
        if (webtab)
            webtab->PositionMenuV = ListeAlignements::Valeur(PositionMenuV);
    });
    connect(ScrollEpaisseur, &QSpinBox::valueChanged, this, [this](int valeur) {
        if (chargement || !webtab)
            return;
        // The text goes in before the redraw because ApercuStyle takes the border width from this
        // box.
        Epaisseur->setText(QString::number(valeur));
        webtab->Epaisseur = int16_t(Epaisseur->text().toInt());
        OutilsFenetre::Executer([this] { ApercuStyle(); });
    });
}

// Keeps the box's three forms of the colour in step: the text the sample page uses, the number in
// the property, and the background the user sees.
void WebTableauCtr::MontrerCouleur(QLineEdit* boite, int32_t couleur)
{
    WebUtils utils;
    boite->setText(utils.ColorToHexa(couleur));
    boite->setProperty(ProprieteCouleur, couleur);
    const QColor fond = PaletteCouleur::VersQColor(couleur);
    // The sum of the three components picks a readable text colour: 200, 200 and 60 give 460,
    // hence black, while 150, 150 and 150 give exactly 450, hence white.
    const bool clair = utils.ColorToRed(couleur) + utils.ColorToGreen(couleur) + utils.ColorToBlue(couleur) > 450;
    boite->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                             .arg(fond.name(), clair ? QStringLiteral("black") : QStringLiteral("white")));
}

// A box that MontrerCouleur has not filled yet has no such property and reads as 0.
int32_t WebTableauCtr::CouleurDe(const QLineEdit* boite)
{
    return boite->property(ProprieteCouleur).toInt();
}

// Looks the position up by the entries' data, not by their visible text. When the index changes,
// the list's own handler runs and stores the value in webtab.
void WebTableauCtr::SelectionnerPosition(QComboBox* liste, const QString& position)
{
    const int index = liste->findData(position);
    if (index >= 0) {
        liste->setCurrentIndex(index);
        return;
    }
    // A position the lists do not offer stays in the object as it is.
    const QSignalBlocker silence(liste);
    // With signals on, this change would run the list's handler, which would overwrite the
    // object's position with the value of an empty selection.
    liste->setCurrentIndex(-1);
}

// Needs webtab to be set. A box that is neither the content's nor the header row's is taken for
// the header column's.
void WebTableauCtr::ChoisirCouleur(QLineEdit* boite)
{
    const int32_t couleur = PaletteCouleur::ChoixCouleur(CouleurDe(boite), webtab->ConnexionTableau);
    // -1 leaves everything as it was; it is also the value webtab holds for a transparent
    // background, so it must not be stored as a choice.
    if (couleur == -1)
        return;
    if (boite == CouleurContenu)
        webtab->CouleurContenu = couleur;
    else if (boite == CouleurMenuH)
        webtab->CouleurMenuH = couleur;
    else
        webtab->CouleurMenuV = couleur;
    // Must come before ApercuStyle, which reads the colour from the box's text.
    MontrerCouleur(boite, couleur);
    if (boite == CouleurContenu || (boite == CouleurMenuH && CheckMenuH->isChecked())
        || (boite == CouleurMenuV && CheckMenuV->isChecked()))
        ApercuStyle();
}

void WebTableauCtr::ChoisirStyle(QLineEdit* boite)
{
    // A reference to the object's own field, so the assignment below changes webtab directly.
    // Needs webtab to be set.
    int32_t& champ = boite == StyleContenu ? webtab->StyleContenu : boite == StyleMenuH ? webtab->StyleMenuH : webtab->StyleMenuV;
    CollectionStyle styles;
    const int32_t choix = styles.Ouvrir(webtab->ConnexionTableau, champ, true, false);
    // The library answers -1 for a cancel as for no choice: the style in place stays.
    if (choix != -1)
        champ = choix;
    // Refreshed before the sample, because ApercuStyle decides from these boxes' text whether a
    // style applies. Both calls run after a cancel as well.
    AfficherStyles();
    ApercuStyle();
}

void WebTableauCtr::AfficherStyles()
{
    ChampStyle::Montrer(StyleContenu, webtab->ConnexionTableau, webtab->StyleContenu);
    ChampStyle::Montrer(StyleMenuH, webtab->ConnexionTableau, webtab->StyleMenuH);
    ChampStyle::Montrer(StyleMenuV, webtab->ConnexionTableau, webtab->StyleMenuV);
}

// The name is fixed, so each refresh overwrites the page of the one before.
QString WebTableauCtr::FichierApercu()
{
    return Chemin::Joindre(ProgramFolder::TempPath(), QStringLiteral("preview.html"));
}

// Builds a small HTML page, writes it to FichierApercu and loads it in the view. Style numbers
// come from webtab; colours, positions, border and header ticks come from the controls, which must
// therefore be up to date before the call.
void WebTableauCtr::ApercuStyle()
{
    if (chargement || !webtab)
        return;
    WebStyle style;
    // One WebStyle is reopened for each number. The class name is built from the number the opened
    // style bears, for example "Style12", and is set before the CSS is generated.
    const auto classe = [&](int32_t numero, QString& css) {
        style.Ouvrir(numero, webtab->ConnexionTableau);
        style.StyleName = QStringLiteral("Style") + QString::number(style.numstyle);
        css = style.GenererStyle(false);
        return style.StyleName;
    };
    QString cssC, cssH, cssV;
    const QString C = classe(webtab->StyleContenu, cssC);
    const QString H = classe(webtab->StyleMenuH, cssH);
    const QString V = classe(webtab->StyleMenuV, cssV);

    QString page = QStringLiteral("<html><head><title>StyleView</title></head><body bgcolor=#FFFFFF>");
    page += QStringLiteral("<style>") + cssC + Crlf;
    // A header row sharing the content's style adds no second copy of its rule.
    if (H != C)
        page += cssH + Crlf;
    if (!(V == C && V == H))
        page += cssV;
    page += QStringLiteral("</style>");
    page += QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" height=\"100%\">"
                           "<tr><td align=\"center\" valign=MIDDLE>");
    page += QStringLiteral("<table border=") + Epaisseur->text() + QStringLiteral(" bgcolor=")
            + entreGuillemets(CouleurContenu->text())
            + QStringLiteral(" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" height=\"100%\">");
    const bool styleContenu = StyleContenu->text() != Aucun;
    // The sample shows at most three rows and three columns: a grid of 5 rows by 2 columns gives 3
    // by 2, and an empty grid gives a table without cells.
    const int lignes = qMin(3, MSFlexGrid1->rowCount());
    const int colonnes = qMin(3, MSFlexGrid1->columnCount());
    for (int i = 0; i < lignes; ++i) {
        for (int j = 0; j < colonnes; ++j) {
            if (j == 0)
                page += QStringLiteral("<tr>");
            // Tested before the header column, so with both headers ticked the corner cell belongs
            // to the header row and the column's labels start at Li1. With the column alone they
            // start at Li0.
            if (i == 0 && CheckMenuH->isChecked()) {
                page += QStringLiteral("<td bgcolor=") + entreGuillemets(CouleurMenuH->text()) + QStringLiteral(" align=")
                        + ListeAlignements::Valeur(PositionMenuH) + QLatin1Char('>');
                page += StyleMenuH->text() == Aucun
                            ? QStringLiteral("Col%1</td>").arg(j)
                            : QStringLiteral("<font class=%1>Col%2</font></td>").arg(H).arg(j);
            } else if (j == 0 && CheckMenuV->isChecked()) {
                page += QStringLiteral("<td bgcolor=") + entreGuillemets(CouleurMenuV->text()) + QStringLiteral(" align=")
                        + ListeAlignements::Valeur(PositionMenuV) + QLatin1Char('>');
                page += StyleMenuV->text() == Aucun
                            ? QStringLiteral("Li%1</td>").arg(i)
                            : QStringLiteral("<font class=%1>Li%2</font></td>").arg(V).arg(i);
            } else {
                // Without a content style the first row reads Col0, Col1, Col2; otherwise a cell
                // shows its row and column digits, so row 2, column 1 gives "21".
                const QString exemple = i == 0 && !styleContenu ? QStringLiteral("Col%1").arg(j)
                                                                 : QStringLiteral("%1%2").arg(i).arg(j);
                page += QStringLiteral("<td align=") + ListeAlignements::Valeur(PositionContenu);
                page += styleContenu ? QStringLiteral("><font class=%1>%2</font></td>").arg(C, exemple)
                                     : QStringLiteral(">%1</td>").arg(exemple);
            }
            if (j == colonnes - 1)
                page += QStringLiteral("</tr>");
        }
    }
    page += QStringLiteral("</table></td></tr></body></html>");
    // The file has to be complete before the next line, since the view loads the page from disk.
    FichierTexte::Ecrire(FichierApercu(), page);
    WebBrowser->setUrl(QUrl::fromLocalFile(FichierApercu()));
}
