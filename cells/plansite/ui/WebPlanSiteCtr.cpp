/*
 * Builds the sitemap form in code and ties its controls to the webplansite held in m_plan. Ouvrir
 * fills the controls from the sitemap; after that each click or slider move writes straight back
 * into it, while the name waits for Valider. Categories and pages share one set of methods, each
 * taking an Entree that says which controls and which sitemap fields to use. A colour of -1 means
 * none throughout, and the handlers do nothing to a sitemap while m_plan is null.
 */
#include "cells/plansite/ui/WebPlanSiteCtr.h"

#include "cells/NomsObjets.h"
#include "cells/plansite/webplansite.h"
#include "cells/ui/ChampStyle.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/PaletteCouleur.h"
#include "style/CollectionStyle.h"
#include "webutils/WebUtils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Shown for an entry without a colour, and the picker's starting colour in that case. White reads
// the same in either byte order, red first or blue first.
constexpr int32_t Blanc = 0xFFFFFF;

QGroupBox* cadre(const char* nom, const QString& titre, QWidget* parent)
{
    auto* c = new QGroupBox(titre, parent);
    c->setObjectName(QString::fromLatin1(nom));
    return c;
}

QPushButton* bouton(const QString& nom, const QString& texte, QWidget* parent)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    return b;
}

// Read-only because these boxes display a value chosen elsewhere, by the slider or by a dialog.
// The temporary Latin-1 bytes live until the call to Champ has returned.
QLineEdit* boite(const QString& nom, QWidget* parent)
{
    QLineEdit* b = OutilsFenetre::Champ(nom.toLatin1().constData(), parent);
    b->setReadOnly(true);
    return b;
}

} // namespace

// The order matters: construire creates the controls, the entries then copy those pointers, and
// connecter comes last so that showing the initial state runs no handler.
WebPlanSiteCtr::WebPlanSiteCtr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WebPlanSiteCtr"));
    construire();
    // The two pointers to members let the shared methods reach the right field through m_plan->*,
    // whichever sitemap is open at that time.
    m_rubriques = {CheckCouleurRubrique, TextCouleurFondRub, &webplansite::couleurRubrique,
                   &webplansite::StyleRubrique, Blanc};
    m_pages = {CheckCouleurPage, TextCouleurFondPage, &webplansite::couleurPage, &webplansite::StylePage, Blanc};
    montrerCouleur(m_rubriques, -1);
    montrerCouleur(m_pages, -1);
    montrerDecalage(false, 0);
    connecter();
    // 6420 x 6285 twips.
    resize(428, 419);
}

// Each control gets a Qt parent, which deletes it, so the member pointers own nothing.
void WebPlanSiteCtr::construire()
{
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(4, 4, 4, 4);

    FrameDescription = cadre("FrameDescription", QStringLiteral("Description de l'objet"), this);
    auto* description = new QGridLayout(FrameDescription);
    nomPlansite = OutilsFenetre::Champ("nomPlansite", FrameDescription);
    nomPlansite->setMaxLength(100);
    description->addWidget(new QLabel(QStringLiteral("Nom de l'objet"), FrameDescription), 0, 0);
    description->addWidget(nomPlansite, 0, 1);
    disposition->addWidget(FrameDescription);

    FrameOptions = cadre("FrameOptions", QStringLiteral("Options de recherche"), this);
    auto* options = new QGridLayout(FrameOptions);
    optplansite[0] = new QCheckBox(QStringLiteral("Inclure les pages au plan de site"), FrameOptions);
    optplansite[0]->setObjectName(QStringLiteral("optplansite0"));
    optplansite[1] = new QCheckBox(QStringLiteral("Décaler des pages"), FrameOptions);
    optplansite[1]->setObjectName(QStringLiteral("optplansite1"));
    Pourcentage = new QSlider(Qt::Horizontal, FrameOptions);
    Pourcentage->setObjectName(QStringLiteral("Pourcentage"));
    Pourcentage->setRange(0, 100);
    // The steps of 10 apply to the keys and to clicks in the groove; dragging can still stop on a
    // value such as 37.
    Pourcentage->setSingleStep(10);
    Pourcentage->setPageStep(10);
    Pourcentage->setTickInterval(10);
    Pourcentage->setTickPosition(QSlider::TicksBelow);
    ValPourcent = boite(QStringLiteral("ValPourcent"), FrameOptions);
    ValPourcent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ValPourcent->setMaximumWidth(50);
    options->addWidget(optplansite[0], 0, 0, 1, 2);
    options->addWidget(optplansite[1], 1, 0, 1, 2);
    options->addWidget(Pourcentage, 2, 0);
    options->addWidget(ValPourcent, 2, 1);
    disposition->addWidget(FrameOptions);

    FrameRubriques = construireEntree("FrameRubriques", QStringLiteral("Paramètres des rubriques"), "Rub",
                                      CommandStyleLienRub, TextStyleLienRub, CheckCouleurRubrique,
                                      CommandCouleurFondRub, TextCouleurFondRub);
    // The suffix "Rub" produced the object name CheckCouleurRub, so the name is set again to match
    // the member.
    CheckCouleurRubrique->setObjectName(QStringLiteral("CheckCouleurRubrique"));
    disposition->addWidget(FrameRubriques);
    FramePages = construireEntree("FramePages", QStringLiteral("Paramètres des pages"), "Page", CommandStyleLienPage,
                                  TextStyleLienPage, CheckCouleurPage, CommandCouleurFondPage, TextCouleurFondPage);
    disposition->addWidget(FramePages);
    disposition->addStretch(1);
}

// Builds one group of style and colour controls and returns its frame. The pointers come in by
// reference so that the caller's own members are filled. The suffix completes the object names:
// "Page" gives CommandStyleLienPage, TextStyleLienPage and so on.
QGroupBox* WebPlanSiteCtr::construireEntree(const char* nomCadre, const QString& titre, const char* suffixe,
                                            QPushButton*& style, QLineEdit*& apercu, QCheckBox*& check,
                                            QPushButton*& couleur, QLineEdit*& boiteCouleur)
{
    const QString s = QString::fromLatin1(suffixe);
    QGroupBox* c = cadre(nomCadre, titre, this);
    auto* g = new QGridLayout(c);
    style = bouton(QStringLiteral("CommandStyleLien") + s, QStringLiteral("Style des liens"), c);
    apercu = boite(QStringLiteral("TextStyleLien") + s, c);
    apercu->setAlignment(Qt::AlignCenter);
    check = new QCheckBox(c);
    check->setObjectName(QStringLiteral("CheckCouleur") + s);
    couleur = bouton(QStringLiteral("CommandCouleurFond") + s, QStringLiteral("&Couleur de fond"), c);
    boiteCouleur = boite(QStringLiteral("TextCouleurFond") + s, c);
    boiteCouleur->setAlignment(Qt::AlignCenter);
    // Disabled as well as read-only: the box serves as a colour swatch, painted by montrerCouleur.
    boiteCouleur->setEnabled(false);
    g->addWidget(style, 0, 1);
    g->addWidget(apercu, 0, 2);
    g->addWidget(check, 1, 0);
    g->addWidget(couleur, 1, 1);
    g->addWidget(boiteCouleur, 1, 2);
    g->setColumnStretch(2, 1);
    return c;
}

// The check boxes use clicked, which setChecked does not emit, so filling them by program runs no
// handler. The slider uses valueChanged, which setValue does emit: optplansite_Click relies on
// that, and Ouvrir has to block it.
void WebPlanSiteCtr::connecter()
{
    connect(optplansite[0], &QCheckBox::clicked, this, [this] { optplansite_Click(0); });
    connect(optplansite[1], &QCheckBox::clicked, this, [this] { optplansite_Click(1); });
    connect(Pourcentage, &QSlider::valueChanged, this, [this] { Pourcentage_Change(); });
    connect(CheckCouleurRubrique, &QCheckBox::clicked, this, [this] { CheckCouleurRubrique_Click(); });
    connect(CheckCouleurPage, &QCheckBox::clicked, this, [this] { CheckCouleurPage_Click(); });
    connect(CommandCouleurFondRub, &QPushButton::clicked, this,
            [this] { OutilsFenetre::Executer([this] { CommandCouleurFondRub_Click(); }); });
    connect(CommandCouleurFondPage, &QPushButton::clicked, this,
            [this] { OutilsFenetre::Executer([this] { CommandCouleurFondPage_Click(); }); });
    connect(CommandStyleLienRub, &QPushButton::clicked, this,
            [this] { OutilsFenetre::Executer([this] { CommandStyleLienRub_Click(); }); });
    connect(CommandStyleLienPage, &QPushButton::clicked, this,
            [this] { OutilsFenetre::Executer([this] { CommandStyleLienPage_Click(); }); });
}

// The signal goes out on each call, even when the value is the same as before.
void WebPlanSiteCtr::setModifie(int16_t valeur)
{
    m_modifie = valeur;
    emit ProprieteChangee(QStringLiteral("Modifié"));
}

// Swaps the pointer without refreshing the controls; Ouvrir is the call that fills them, and it
// emits no signal.
void WebPlanSiteCtr::setPlan(webplansite* plan)
{
    m_plan = plan;
    emit ProprieteChangee(QStringLiteral("webplansite"));
}

// A null sitemap is accepted: the controls keep their last content and the handlers then have
// nothing to write into.
void WebPlanSiteCtr::Ouvrir(webplansite* plan, ValidationTessera*)
{
    m_chargement = true;
    m_plan = plan;
    if (m_plan) {
        nomPlansite->setText(m_plan->nomPlansite);
        nomPlansite->setCursorPosition(0);
        // Shown by program: the option and slider steps do not run, nothing is written.
        {
            // Without the block, opening a sitemap with optDecal off and DecalPourcent 30 while
            // the slider stands at 50 would move it to 0, and Pourcentage_Change would write that
            // 0 over the stored 30.
            const QSignalBlocker bloque(Pourcentage);
            optplansite[0]->setChecked(m_plan->optPages);
            optplansite[1]->setChecked(m_plan->optDecal);
            montrerDecalage(m_plan->optDecal, m_plan->DecalPourcent);
        }
        for (Entree* entree : {&m_rubriques, &m_pages}) {
            const int32_t couleur = m_plan->*entree->couleur;
            // The check box is what tells no colour from a chosen white, since both show the same
            // box.
            entree->check->setChecked(couleur != -1);
            montrerCouleur(*entree, couleur);
        }
        AfficherApercuStyles();
    }
    m_chargement = false;
}

// Only the name is handled here, the other settings being in the sitemap already.
// ConnexionPlanSite is dereferenced, so it must be set before this call.
int16_t WebPlanSiteCtr::Valider(bool)
{
    if (!m_plan)
        return -2;
    const QString nom = nomPlansite->text();
    if (nom.isEmpty())
        return -2;
    // The typed name is bound in the namesake count, never pasted into the SQL.
    m_plan->nomPlansite = NomsObjets::NomUnique(*m_plan->ConnexionPlanSite, QStringLiteral("PlanSite"),
                                                QStringLiteral("numPlanSite"), QStringLiteral("nomPlansite"), nom,
                                                m_plan->numPlanSite);
    return 0;
}

// An inactive indent shows 0 whatever the stored value. Unless signals are blocked, a changed
// slider value also runs Pourcentage_Change, which writes it into the sitemap.
void WebPlanSiteCtr::montrerDecalage(bool actif, int32_t valeur)
{
    const int32_t affiche = actif ? valeur : 0;
    Pourcentage->setValue(affiche);
    Pourcentage->setEnabled(actif);
    ValPourcent->setText(QString::number(affiche));
    ValPourcent->setEnabled(actif);
}

// The box has already changed state when this runs, so isChecked gives the new choice. If a
// sitemap was opened with the indent off but 30 stored, ticking index 1 brings the slider back to
// 30.
void WebPlanSiteCtr::optplansite_Click(int Index)
{
    if (!m_plan)
        return;
    const bool coche = optplansite[Index]->isChecked();
    if (Index == 0) {
        m_plan->optPages = coche;
        return;
    }
    m_plan->optDecal = coche;
    // Cleared, the slider goes to 0 through its own step: the indent becomes 0.
    montrerDecalage(coche, m_plan->DecalPourcent);
}

// Runs for the user's moves and for setValue alike. The text follows the slider even when no
// sitemap is held.
void WebPlanSiteCtr::Pourcentage_Change()
{
    if (m_plan)
        m_plan->DecalPourcent = Pourcentage->value();
    ValPourcent->setText(QString::number(Pourcentage->value()));
}

void WebPlanSiteCtr::montrerCouleur(Entree& entree, int32_t couleur)
{
    // The -1 stops here: fond holds a real colour, which choisirCouleur passes to the picker as
    // its starting point.
    entree.fond = couleur == -1 ? Blanc : couleur;
    const QColor fond = PaletteCouleur::VersQColor(entree.fond);
    entree.boite->setText(WebUtils().ColorToHexa(entree.fond));
    // The colour's own name written on it, readable whatever the colour.
    entree.boite->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: %2; }")
                                    .arg(fond.name(), fond.lightness() > 127 ? QStringLiteral("black")
                                                                              : QStringLiteral("white")));
}

// Puts the earlier flag back instead of clearing it, so a call made during loading would not end
// the loading state.
void WebPlanSiteCtr::cocherParProgramme(QCheckBox* check, bool coche)
{
    const bool avant = m_chargement;
    m_chargement = true;
    check->setChecked(coche);
    m_chargement = avant;
}

// Ticking asks for a colour at once, and the tick stays only if one is returned. Unticking forgets
// the stored colour.
void WebPlanSiteCtr::checkCouleur(Entree& entree)
{
    if (m_chargement || !m_plan)
        return;
    if (entree.check->isChecked())
        choisirCouleur(entree);
    else {
        m_plan->*entree.couleur = -1;
        montrerCouleur(entree, -1);
    }
    AfficherApercuStyles();
}

// Reached from the check box or directly from the colour button. A result of -1 is stored as no
// colour, turns the box white and clears the tick; another value sets the tick, even if the button
// was used while it was off.
void WebPlanSiteCtr::choisirCouleur(Entree& entree)
{
    if (!m_plan)
        return;
    const int32_t choix = PaletteCouleur::ChoixCouleur(entree.fond, m_plan->ConnexionPlanSite);
    m_plan->*entree.couleur = choix;
    montrerCouleur(entree, choix);
    cocherParProgramme(entree.check, choix != -1);
}

void WebPlanSiteCtr::choisirStyle(Entree& entree)
{
    if (!m_plan)
        return;
    CollectionStyle styles;
    // A cancel, or no choice, leaves the entry without a style.
    m_plan->*entree.style = int16_t(styles.Ouvrir(m_plan->ConnexionPlanSite, m_plan->*entree.style, true, true));
    AfficherApercuStyles();
}

void WebPlanSiteCtr::CheckCouleurRubrique_Click()
{
    checkCouleur(m_rubriques);
}

void WebPlanSiteCtr::CheckCouleurPage_Click()
{
    checkCouleur(m_pages);
}

void WebPlanSiteCtr::CommandCouleurFondRub_Click()
{
    choisirCouleur(m_rubriques);
}

void WebPlanSiteCtr::CommandCouleurFondPage_Click()
{
    choisirCouleur(m_pages);
}

void WebPlanSiteCtr::CommandStyleLienRub_Click()
{
    choisirStyle(m_rubriques);
}

void WebPlanSiteCtr::CommandStyleLienPage_Click()
{
    choisirStyle(m_pages);
}

// Shows both previews again whichever entry changed, reading the style numbers from the sitemap,
// so a new style must be stored before this call.
void WebPlanSiteCtr::AfficherApercuStyles()
{
    if (!m_plan)
        return;
    ChampStyle::Montrer(TextStyleLienRub, m_plan->ConnexionPlanSite, m_plan->StyleRubrique);
    ChampStyle::Montrer(TextStyleLienPage, m_plan->ConnexionPlanSite, m_plan->StylePage);
}
