#include "tests/usage/AuditDisposition.h"

#include "platform/files/ProgramFolder.h"
#include "tests/support/NavigateurDeTest.h"
#include "tests/support/RelectureFrancaise.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVariantMap>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <optional>

namespace
{
// Qt's own parts of a control (a tab widget's stack, a scroll bar, a splitter's handle).
bool InterneQt(const QWidget* widget)
{
    return widget->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QSplitterHandle*>(widget);
}

// A control draws its children itself: the audit does not look inside it.
bool Opaque(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
        || qobject_cast<const QTabBar*>(widget) || qobject_cast<const QAbstractSlider*>(widget)
        || qobject_cast<const QProgressBar*>(widget)
        || (qobject_cast<const QAbstractScrollArea*>(widget) && !qobject_cast<const QScrollArea*>(widget))
        || widget->inherits("QWebEngineView");
}

// What the user acts on or reads; everything else (plain frames and widgets, group boxes) only
// holds controls.
bool Controle(const QWidget* widget)
{
    if (qobject_cast<const QGroupBox*>(widget))
        return false;
    const QByteArray classe = widget->metaObject()->className();
    if (classe == "QFrame" || classe == "QWidget")
        return false;
    return true;
}

QString TexteSansRaccourci(QString texte)
{
    texte.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texte.remove(QLatin1Char('&'));
    texte.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return texte;
}

QString Legende(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(widget))
        return bouton->text();
    if (const auto* boite = qobject_cast<const QGroupBox*>(widget))
        return boite->title();
    if (const auto* ligne = qobject_cast<const QLineEdit*>(widget))
        return ligne->text();
    if (const auto* liste = qobject_cast<const QComboBox*>(widget))
        return liste->currentText();
    return {};
}

// The text a label shows, its markup left out.
QString TexteAffiche(const QLabel* label)
{
    // The raw text keeps the non-breaking spaces that the plain one turns into ordinary ones.
    if (!Qt::mightBeRichText(label->text()))
        return label->text();
    return QTextDocumentFragment::fromHtml(label->text()).toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The values of the code that the program knows to show under a caption of their own.
QStringList& NomsConnus()
{
    static QStringList noms;
    return noms;
}

QString Taille(QSize taille)
{
    return QStringLiteral("%1x%2").arg(taille.width()).arg(taille.height());
}

// What a page shows the user to act on, read from the page: the addresses of the document and of
// its scripts, the size of its visible part, and each control the user can reach now with its
// caption, its rectangle in the visible part and what cuts it (the page's edges, a box of the page
// that clips it). A control inside another is the other's part; one that something else covers
// where it shows (a dialog's cover over the editor) is not reachable now. A command (a button, a
// tab, a link) must lie in sight as it is; a field or an item of a list inside a box that scrolls
// (a dialog's contents, a list) is reached by scrolling that box, which must then lie in sight.
const char* const ControlesDeLaPage = R"((function () {
  var racine = document.documentElement;
  var largeur = racine.clientWidth, hauteur = racine.clientHeight;
  var adresses = [location.href];
  for (var i = 0; i < document.scripts.length; ++i)
    if (document.scripts[i].src)
      adresses.push(document.scripts[i].src);
  var tous = Array.prototype.slice.call(document.querySelectorAll(
    'a[href], button, input:not([type=hidden]), select, textarea, iframe, [onclick], [role=button], [role=tab]'));
  var RolesDeChamp = /^(checkbox|radio|option|treeitem|gridcell|menuitem|menuitemcheckbox|menuitemradio|textbox|combobox|listbox|slider|spinbutton)$/;
  function champ(e) {
    if (e.tagName === 'INPUT')
      return !/^(button|submit|reset|image)$/.test(e.type);
    return e.tagName === 'SELECT' || e.tagName === 'TEXTAREA' || e.tagName === 'IFRAME' ||
           RolesDeChamp.test(e.getAttribute('role') || '');
  }
  function montre(e) {
    if (!e.getClientRects().length || getComputedStyle(e).visibility !== 'visible')
      return false;
    for (var n = e; n; n = n.parentElement)
      if (getComputedStyle(n).opacity === '0')
        return false;
    var r = e.getBoundingClientRect();
    return r.width > 0 && r.height > 0;
  }
  function legende(e) {
    var texte = '';
    if (e.labels && e.labels.length)
      texte = e.labels[0].innerText;
    else if (!champ(e) || e.getAttribute('role'))
      texte = e.innerText || '';
    texte = texte.trim().split('\n')[0].trim();
    var nommePar = e.getAttribute('aria-labelledby');
    if (!texte && nommePar) {
      var etiquette = document.getElementById(nommePar.split(' ')[0]);
      if (etiquette)
        texte = etiquette.textContent.trim();
    }
    return texte || e.getAttribute('alt') || e.getAttribute('title') || e.getAttribute('aria-label') ||
           (e.type === 'button' || e.type === 'submit' ? e.value : '') || e.name || e.id || '';
  }
  function decrire(e) {
    var classe = typeof e.className === 'string' && e.className.trim() ? '.' + e.className.trim().split(/\s+/)[0] : '';
    return e.tagName.toLowerCase() + (e.id ? '#' + e.id : '') + classe;
  }
  function bord(x) { return Math.round(x * 10) / 10; }
  function defile(s) {
    return /^(auto|scroll)$/.test(s.overflowX) || /^(auto|scroll)$/.test(s.overflowY);
  }
  var controles = [];
  var boites = [];
  // Each control, then each box that the fields scroll in.
  function verifier(e, nom, estChamp) {
    var r = e.getBoundingClientRect();
    var coupures = [];
    var vue = { gauche: 0, haut: 0, droite: largeur, bas: hauteur };
    var defilante = null;
    for (var n = e.parentElement; n && n !== document.body && n !== racine; n = n.parentElement) {
      var s = getComputedStyle(n);
      if (s.overflowX === 'visible' && s.overflowY === 'visible')
        continue;
      if (estChamp && defile(s)) {
        defilante = n;
        break;
      }
      var b = n.getBoundingClientRect();
      var boite = { gauche: b.left + n.clientLeft, haut: b.top + n.clientTop };
      boite.droite = boite.gauche + n.clientWidth;
      boite.bas = boite.haut + n.clientHeight;
      if (r.left < boite.gauche - 0.5 || r.top < boite.haut - 0.5 || r.right > boite.droite + 0.5 ||
          r.bottom > boite.bas + 0.5)
        coupures.push('is cut by ' + decrire(n) + ' [' + bord(boite.gauche) + ',' + bord(boite.haut) + ' ' +
                      bord(boite.droite - boite.gauche) + 'x' + bord(boite.bas - boite.haut) +
                      ']: reached only by scrolling it, or not at all');
      vue.gauche = Math.max(vue.gauche, boite.gauche);
      vue.haut = Math.max(vue.haut, boite.haut);
      vue.droite = Math.min(vue.droite, boite.droite);
      vue.bas = Math.min(vue.bas, boite.bas);
    }
    var montreGauche = Math.max(r.left, vue.gauche), montreHaut = Math.max(r.top, vue.haut);
    var montreDroite = Math.min(r.right, vue.droite), montreBas = Math.min(r.bottom, vue.bas);
    if (montreDroite > montreGauche && montreBas > montreHaut) {
      var devant = document.elementFromPoint((montreGauche + montreDroite) / 2, (montreHaut + montreBas) / 2);
      if (devant && devant !== e && !e.contains(devant) && !devant.contains(e))
        return;
    }
    if (defilante) {
      if (boites.indexOf(defilante) < 0) {
        boites.push(defilante);
        verifier(defilante, 'the box that scrolls to ' + nom, false);
      }
      return;
    }
    if (r.left < -0.5 || r.top < -0.5 || r.right > largeur + 0.5 || r.bottom > hauteur + 0.5)
      coupures.unshift('lies beyond the page\'s visible part ' + largeur + 'x' + hauteur +
                       ': cut, or reached only by scrolling');
    controles.push({ legende: nom, genre: decrire(e), x: r.left, y: r.top, largeur: r.width,
                     hauteur: r.height, coupures: coupures });
  }
  tous.forEach(function (e) {
    if (!montre(e))
      return;
    for (var p = e.parentElement; p; p = p.parentElement)
      if (tous.indexOf(p) >= 0 && montre(p))
        return;
    verifier(e, legende(e), champ(e));
  });
  return { adresses: adresses, largeur: largeur, hauteur: hauteur, controles: controles };
})())";

// The visible children that the audit looks at, in the order they were made.
QList<QWidget*> Enfants(QWidget* widget)
{
    QList<QWidget*> enfants;
    if (Opaque(widget))
        return enfants;
    if (auto* onglets = qobject_cast<QTabWidget*>(widget)) {
        if (QWidget* page = onglets->currentWidget())
            enfants << page;
        return enfants;
    }
    if (auto* defilement = qobject_cast<QScrollArea*>(widget)) {
        if (QWidget* contenu = defilement->widget())
            enfants << contenu;
        return enfants;
    }
    for (QObject* objet : widget->children()) {
        auto* enfant = qobject_cast<QWidget*>(objet);
        if (enfant && !enfant->isWindow() && enfant->isVisible() && !InterneQt(enfant))
            enfants << enfant;
    }
    return enfants;
}

// The end of a path that a box shows from its end: its last name with the separator before it
// and any after it ("/Projets OrvaneStudio/"); empty when the text is not an absolute path.
QString finDeChemin(const QString& texte)
{
    static const QRegularExpression absolu(QStringLiteral(R"(^(/|\\\\|[A-Za-z]:[\\/]))"));
    if (!absolu.match(texte).hasMatch())
        return QString();
    qsizetype fin = texte.size();
    while (fin > 0 && (texte.at(fin - 1) == u'/' || texte.at(fin - 1) == u'\\'))
        --fin;
    const qsizetype separateur = std::max(texte.lastIndexOf(u'/', fin - 1), texte.lastIndexOf(u'\\', fin - 1));
    return separateur < 0 ? QString() : texte.mid(separateur);
}

} // namespace

QString AuditDisposition::Decrire(const QWidget* controle)
{
    const QRect g = controle->geometry();
    QString texte = QStringLiteral("%1 (%2) [%3,%4 %5x%6]")
                        .arg(controle->objectName().isEmpty() ? QStringLiteral("<sans nom>") : controle->objectName(),
                             QString::fromLatin1(controle->metaObject()->className()))
                        .arg(g.x())
                        .arg(g.y())
                        .arg(g.width())
                        .arg(g.height());
    const QString legende = Legende(controle);
    if (!legende.isEmpty())
        texte += QStringLiteral(" \"%1\"").arg(legende.left(60));
    return texte;
}

void AuditDisposition::signaler(const QWidget* controle, const QString& defaut)
{
    const QString ligne = QStringLiteral("%1: %2 %3").arg(m_fenetre, Decrire(controle), defaut);
    if (!m_defauts.contains(ligne))
        m_defauts << ligne;
}

void AuditDisposition::Verifier(QWidget* racine)
{
    if (!racine || !racine->isVisible()) {
        m_defauts << QStringLiteral("%1: not shown").arg(m_fenetre);
        return;
    }
    if (racine->isWindow())
        verifierTitre(racine);
    verifierTexte(racine);
    verifierLegende(racine);
    verifierDisposition(racine);
    parcourir(racine);
    parcourirOnglets(racine);
}

void AuditDisposition::AjouterNomsInternes(const QStringList& noms)
{
    for (const QString& nom : noms)
        if (!NomsConnus().contains(nom))
            NomsConnus() << nom;
}

bool AuditDisposition::NomInterne(const QString& legende)
{
    QString texte = TexteSansRaccourci(legende).trimmed();
    if (texte.endsWith(QLatin1Char(':')))
        texte = texte.chopped(1).trimmed();
    static const QRegularExpression chameau(QStringLiteral("^[A-Za-z]*[a-z][A-Z][a-z][A-Za-z0-9]*$"));
    static const QRegularExpression souligne(QStringLiteral("^[A-Za-z0-9]+(_[A-Za-z0-9]+)+$"));
    static const QRegularExpression balise(QStringLiteral("<[A-Za-z]+_[A-Za-z0-9]+>"));
    // A kind string counts alone only: "Email :" before a box is a word.
    return chameau.match(texte).hasMatch() || souligne.match(texte).hasMatch() || balise.match(texte).hasMatch()
        || NomsConnus().contains(legende.trimmed());
}

QString AuditDisposition::MotSansAccent(const QString& legende)
{
    return RelectureFrancaise::MotSansAccent(TexteSansRaccourci(legende));
}

// openbox, as tests/usage/ecran-reel starts it with its default theme, draws the window's icon on
// the left of the title bar and its iconify, maximise and close buttons on the right, and centres
// the title on the whole bar: the title has twice the room between the bar's middle and the
// buttons. Each button with its gap is the bar's height less four pixels.
int AuditDisposition::PlaceTitre(const QWidget* fenetre)
{
    const QRect cadre = fenetre->frameGeometry();
    const int barre = fenetre->geometry().top() - cadre.top();
    if (barre < 8)
        return -1;
    return cadre.width() - 2 * (3 * (barre - 4) + 6);
}

// The title bar's font of that theme: Sans, 8 points, bold.
int AuditDisposition::LargeurTitre(const QString& titre)
{
    QFont police(QStringLiteral("Sans"));
    police.setPointSize(8);
    police.setBold(true);
    return QFontMetrics(police).horizontalAdvance(titre) + 2;
}

void AuditDisposition::verifierTitre(QWidget* fenetre)
{
    QString titre = fenetre->windowTitle();
    titre.remove(QStringLiteral("[*]"));
    if (titre.isEmpty())
        return;
    if (NomInterne(titre))
        signaler(fenetre, QStringLiteral("shows the name of the code \"%1\" as its title").arg(titre));
    if (const QString mot = MotSansAccent(titre); !mot.isEmpty())
        signaler(fenetre, QStringLiteral("writes \"%1\" without its accents in its title \"%2\"").arg(mot, titre));
    for (const QString& faute : RelectureFrancaise::Typographie(titre) + RelectureFrancaise::Orthographe(titre))
        signaler(fenetre, QStringLiteral("writes %1 in its title").arg(faute));
    if (const QString mot = RelectureFrancaise::FinEnSuspens(titre); !mot.isEmpty())
        signaler(fenetre, QStringLiteral("ends its title \"%1\" on \"%2\", with nothing after it").arg(titre, mot));
    const int place = PlaceTitre(fenetre);
    const int besoin = LargeurTitre(titre);
    if (place >= 0 && besoin > place)
        signaler(fenetre, QStringLiteral("cuts its title \"%1\": %2 pixels needed, the title bar leaves %3")
                              .arg(titre)
                              .arg(besoin)
                              .arg(place));
}

// Every page of each tab widget shown, as the user clicks through its tabs; the page that was
// shown comes back at the end.
void AuditDisposition::parcourirOnglets(QWidget* widget)
{
    for (QTabWidget* onglets : widget->findChildren<QTabWidget*>()) {
        if (!onglets->isVisible())
            continue;
        const int courant = onglets->currentIndex();
        for (int i = 0; i < onglets->count(); ++i) {
            if (i == courant || !onglets->isTabEnabled(i) || !onglets->isTabVisible(i))
                continue;
            onglets->setCurrentIndex(i);
            QApplication::processEvents();
            QWidget* page = onglets->widget(i);
            if (!page || !page->isVisible())
                continue;
            verifierTexte(page);
            verifierDisposition(page);
            parcourir(page);
            parcourirOnglets(page);
        }
        if (onglets->currentIndex() != courant) {
            onglets->setCurrentIndex(courant);
            QApplication::processEvents();
        }
    }
}

void AuditDisposition::VerifierPanneau(QWidget* panneau)
{
    if (!panneau->isVisible())
        signaler(panneau, QStringLiteral("is not shown"));
    else if (Enfants(panneau).isEmpty())
        signaler(panneau, QStringLiteral("is an empty panel"));
}

void AuditDisposition::parcourir(QWidget* widget)
{
    const QList<QWidget*> enfants = Enfants(widget);
    if (auto* boite = qobject_cast<QGroupBox*>(widget); boite && enfants.isEmpty())
        signaler(boite, QStringLiteral("is an empty frame"));
    const bool defilant = qobject_cast<QScrollArea*>(widget) != nullptr;
    for (QWidget* enfant : enfants) {
        if (!defilant)
            verifierDedans(enfant);
        verifierTexte(enfant);
        verifierLegende(enfant);
        verifierDisposition(enfant);
        verifierArbre(enfant);
        if (auto* vue = qobject_cast<QWebEngineView*>(enfant))
            verifierPage(vue);
    }
    if (!defilant)
        verifierVoisins(enfants);
    if (auto* boite = qobject_cast<QGroupBox*>(widget))
        verifierSousTitre(boite, enfants);
    verifierFleches(enfants);
    verifierAlignement(enfants);
    for (QWidget* enfant : enfants)
        parcourir(enfant);
}

// The rectangle a group box draws its title in.
QRect AuditDisposition::RectTitre(QGroupBox* boite)
{
    QStyleOptionGroupBox option;
    option.initFrom(boite);
    option.text = boite->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    if (boite->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    return boite->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, boite);
}

// What a frame holds stays below its title: a control laid on the title hides it, or the
// title is drawn over the control.
void AuditDisposition::verifierSousTitre(QGroupBox* boite, const QList<QWidget*>& enfants)
{
    if (boite->title().isEmpty())
        return;
    const QRect titre = RectTitre(boite);
    for (QWidget* enfant : enfants)
        if (enfant->geometry().intersects(titre))
            signaler(enfant, QStringLiteral("lies over the title \"%1\" of its frame %2")
                                 .arg(TexteSansRaccourci(boite->title()), Decrire(boite)));
}

// A spin box is as wide as its figures and arrows: stretched, its arrows stand far from the
// value they change. Arrows alone (an up-down control beside a box) touch their box.
void AuditDisposition::verifierFleches(const QList<QWidget*>& voisins)
{
    for (QWidget* widget : voisins) {
        auto* compteur = qobject_cast<QAbstractSpinBox*>(widget);
        if (!compteur)
            continue;
        const auto* saisie = compteur->findChild<QLineEdit*>();
        const bool flechesSeules = saisie && saisie->isHidden();
        if (!flechesSeules) {
            const int besoin = compteur->sizeHint().width();
            const int marge = 3 * compteur->fontMetrics().averageCharWidth();
            if (compteur->width() > besoin + marge)
                signaler(compteur, QStringLiteral("stands its arrows away from its figures: %1 pixels wide, its "
                                                  "content needs %2")
                                       .arg(compteur->width())
                                       .arg(besoin));
            continue;
        }
        // The box at the left of the arrows, on the same row.
        const QRect fleches = compteur->geometry();
        QWidget* boite = nullptr;
        for (QWidget* voisin : voisins) {
            const QRect g = voisin->geometry();
            if (!qobject_cast<QLineEdit*>(voisin) || g.right() >= fleches.left()
                || g.bottom() < fleches.center().y() || g.top() > fleches.center().y())
                continue;
            if (!boite || g.right() > boite->geometry().right())
                boite = voisin;
        }
        if (!boite)
            continue;
        const int ecart = fleches.left() - boite->geometry().right() - 1;
        if (ecart > 2)
            signaler(compteur, QStringLiteral("stands %1 pixels apart from its box %2").arg(ecart).arg(Decrire(boite)));
    }
}

// A check box whose caption stands before its box is a row of a form: its box lies in line with
// the fields of the rows whose captions start where its caption starts.
void AuditDisposition::verifierAlignement(const QList<QWidget*>& voisins)
{
    QMap<int, QList<int>> champsParLegende; // a caption's left: its fields' lefts
    for (QWidget* widget : voisins) {
        auto* legende = qobject_cast<QLabel*>(widget);
        if (!legende || legende->text().isEmpty() || !legende->pixmap().isNull())
            continue;
        const QRect l = legende->geometry();
        QWidget* champ = nullptr;
        for (QWidget* voisin : voisins) {
            const QRect g = voisin->geometry();
            const bool saisie = qobject_cast<QLineEdit*>(voisin) || qobject_cast<QComboBox*>(voisin)
                || qobject_cast<QAbstractSpinBox*>(voisin) || qobject_cast<QAbstractScrollArea*>(voisin)
                || qobject_cast<QPushButton*>(voisin);
            if (!saisie || g.left() <= l.right() || g.bottom() < l.center().y() || g.top() > l.center().y())
                continue;
            if (!champ || g.left() < champ->geometry().left())
                champ = voisin;
        }
        if (champ)
            champsParLegende[l.left()] << champ->geometry().left();
    }
    for (QWidget* widget : voisins) {
        auto* coche = qobject_cast<QCheckBox*>(widget);
        if (!coche || coche->layoutDirection() != Qt::RightToLeft || coche->text().isEmpty())
            continue;
        const QList<int> champs = champsParLegende.value(coche->geometry().left());
        if (champs.isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(coche);
        // The style gives the box where it draws it, at the right of a right-to-left check box.
        const QRect indicateur = coche->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, coche);
        const int gauche = coche->x() + indicateur.left();
        // The column most fields of those rows start at.
        int colonne = champs.first();
        for (int x : champs)
            if (champs.count(x) > champs.count(colonne))
                colonne = x;
        if (std::abs(gauche - colonne) > 2)
            signaler(coche, QStringLiteral("has its box at x %1, out of line with the fields at x %2").arg(gauche).arg(colonne));
    }
}

void AuditDisposition::verifierDedans(QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (parent && !parent->rect().contains(widget->geometry()))
        signaler(widget, QStringLiteral("lies outside its parent %1").arg(Decrire(parent)));
}

void AuditDisposition::verifierVoisins(const QList<QWidget*>& voisins)
{
    for (int i = 0; i < voisins.size(); ++i) {
        for (int j = i + 1; j < voisins.size(); ++j) {
            QWidget* a = voisins[i];
            QWidget* b = voisins[j];
            if (!a->geometry().intersects(b->geometry()))
                continue;
            if (!Controle(a) && a->geometry().contains(b->geometry()))
                verifierTenu(a, b);
            else if (!Controle(b) && b->geometry().contains(a->geometry()))
                verifierTenu(b, a);
            else
                signaler(b, QStringLiteral("overlaps %1").arg(Decrire(a)));
        }
    }
}

// A sibling drawn over a frame: it must leave the frame's title and controls visible.
void AuditDisposition::verifierTenu(QWidget* cadre, QWidget* tenu)
{
    const QRect place = tenu->geometry().translated(-cadre->pos());
    if (auto* boite = qobject_cast<QGroupBox*>(cadre); boite && !boite->title().isEmpty())
        if (place.intersects(RectTitre(boite)))
            signaler(tenu, QStringLiteral("covers the title of %1").arg(Decrire(cadre)));
    for (QWidget* enfant : Enfants(cadre))
        if (place.intersects(enfant->geometry()))
            signaler(tenu, QStringLiteral("covers %1 of %2").arg(Decrire(enfant), cadre->objectName()));
}

void AuditDisposition::verifierTexte(QWidget* widget)
{
    const QFontMetrics fm(widget->font());
    QStyle* style = widget->style();
    QSize besoin;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        besoin = label->minimumSizeHint();
        if (label->wordWrap())
            besoin = QSize(0, label->heightForWidth(label->width()));
    } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
        auto* bouton = static_cast<QAbstractButton*>(widget);
        if (bouton->text().isEmpty())
            return;
        besoin = bouton->sizeHint();
        besoin.setHeight(fm.height());
    } else if (auto* bouton = qobject_cast<QPushButton*>(widget)) {
        if (bouton->text().isEmpty())
            return;
        // The style's own measure, without the minimum width some styles give every button.
        QStyleOptionButton option;
        option.initFrom(bouton);
        int largeur = fm.size(Qt::TextShowMnemonic, bouton->text()).width();
        if (!bouton->icon().isNull())
            largeur += bouton->iconSize().width() + 4;
        largeur += style->pixelMetric(QStyle::PM_ButtonMargin, &option, bouton)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, bouton);
        besoin = QSize(largeur, fm.height());
    } else if (auto* bouton = qobject_cast<QToolButton*>(widget)) {
        if (bouton->text().isEmpty() || bouton->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        besoin = QSize(fm.horizontalAdvance(TexteSansRaccourci(bouton->text())), fm.height());
    } else if (auto* boite = qobject_cast<QGroupBox*>(widget)) {
        if (boite->title().isEmpty())
            return;
        besoin = QSize(fm.horizontalAdvance(TexteSansRaccourci(boite->title())) + 2 * fm.averageCharWidth(),
                       fm.height());
    } else if (auto* onglets = qobject_cast<QTabBar*>(widget)) {
        verifierOnglets(onglets);
        return;
    } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)
               || qobject_cast<QAbstractSpinBox*>(widget)) {
        if (auto* liste = qobject_cast<QComboBox*>(widget))
            verifierListe(liste);
        else if (auto* boite = qobject_cast<QLineEdit*>(widget))
            verifierBoite(boite);
        besoin = QSize(0, fm.height() + 2);
    } else {
        return;
    }
    if (besoin.width() > widget->width() || besoin.height() > widget->height())
        signaler(widget, QStringLiteral("is too small for its text: %1 needed").arg(Taille(besoin)));
}

void AuditDisposition::verifierOnglets(QTabBar* onglets)
{
    // Tabs squeezed below what they ask are drawn with their captions cut.
    if (onglets->count() > 0 && onglets->sizeHint().width() > onglets->width() && !onglets->usesScrollButtons())
        signaler(onglets, QStringLiteral("cuts its tabs: %1 needed").arg(Taille(onglets->sizeHint())));
    const QFontMetrics fm(onglets->font());
    QStyleOptionTab option;
    option.initFrom(onglets);
    const int marges = onglets->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, onglets);
    for (int i = 0; i < onglets->count(); ++i) {
        if (!onglets->isTabVisible(i))
            continue;
        const QString texte = onglets->tabText(i);
        int besoin = fm.horizontalAdvance(TexteSansRaccourci(texte)) + marges;
        if (!onglets->tabIcon(i).isNull())
            besoin += onglets->iconSize().width() + 4;
        if (!texte.isEmpty() && besoin > onglets->tabRect(i).width())
            signaler(onglets, QStringLiteral("cuts the tab \"%1\": %2 pixels needed, the tab has %3")
                                  .arg(texte)
                                  .arg(besoin)
                                  .arg(onglets->tabRect(i).width()));
    }
}

// Each item, once chosen, is drawn in the list's field: none may be wider.
void AuditDisposition::verifierListe(QComboBox* liste)
{
    QStyleOptionComboBox option;
    option.initFrom(liste);
    option.editable = liste->isEditable();
    option.frame = liste->hasFrame();
    const QRect champ =
        liste->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, liste);
    const QFontMetrics fm(liste->font());
    QStringList coupes;
    int besoin = 0;
    for (int i = 0; i < liste->count(); ++i) {
        int largeur = fm.horizontalAdvance(liste->itemText(i)) + 2;
        if (!liste->itemIcon(i).isNull())
            largeur += liste->iconSize().width() + 4;
        if (largeur > champ.width()) {
            coupes << liste->itemText(i);
            besoin = std::max(besoin, largeur);
        }
    }
    // A choice is written as a sentence starts: "Champ de saisie", not "Champ de Saisie"; the
    // program's own choices are spelt as its captions are (what the user typed is theirs).
    for (int i = 0; i < liste->count(); ++i) {
        if (const QString mot = RelectureFrancaise::MajusculeDeTitre(liste->itemText(i)); !mot.isEmpty())
            signaler(liste, QStringLiteral("capitalises \"%1\" in its choice \"%2\"").arg(mot, liste->itemText(i)));
        if (!liste->isEditable())
            for (const QString& faute : RelectureFrancaise::Orthographe(liste->itemText(i)))
                signaler(liste, QStringLiteral("writes %1 in its choices").arg(faute));
    }
    if (!coupes.isEmpty())
        signaler(liste, QStringLiteral("cuts its items \"%1\": %2 pixels needed, its field has %3")
                            .arg(coupes.join(QStringLiteral("\", \"")).left(120))
                            .arg(besoin)
                            .arg(champ.width()));
}

// A box the user only reads shows its whole text, or at least its beginning: a name cut to its
// end ("e_titreligne") reads as another name. A path is read from its end, the folder or the
// file it names: shown from its end, it shows that last name whole, however long the folders
// above it (a machine's temporary folder, a user's home) make it.
void AuditDisposition::verifierBoite(QLineEdit* boite)
{
    if (!boite->isReadOnly() || boite->text().isEmpty() || boite->echoMode() != QLineEdit::Normal)
        return;
    const QMargins marges = boite->textMargins();
    const int cadre = boite->hasFrame() ? boite->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, boite) : 0;
    const int place = boite->width() - 2 * cadre - 4 - marges.left() - marges.right();
    const QFontMetrics fm(boite->font());
    const int besoin = fm.horizontalAdvance(boite->text());
    if (besoin <= place || boite->cursorPosition() == 0)
        return;
    const QString fin = finDeChemin(boite->text());
    if (!fin.isEmpty() && fm.horizontalAdvance(fin) <= place)
        return;
    signaler(boite, QStringLiteral("shows the end of its text only: %1 pixels needed, it has %2").arg(besoin).arg(place));
}

// What the user reads on a control must be words, and a button must show something.
void AuditDisposition::verifierLegende(QWidget* widget)
{
    QStringList legendes;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->pixmap().isNull())
            legendes << TexteAffiche(label);
    } else if (auto* bouton = qobject_cast<QAbstractButton*>(widget)) {
        legendes << bouton->text();
        const QByteArray classe = widget->metaObject()->className();
        auto* poussoir = qobject_cast<QPushButton*>(widget);
        auto* outil = qobject_cast<QToolButton*>(widget);
        // A flat button shows a colour of its own; an arrow, a menu or a style sheet draws itself.
        const bool dessine = (poussoir && (poussoir->isFlat() || poussoir->menu()))
            || (outil && (outil->arrowType() != Qt::NoArrow || outil->menu())) || !widget->styleSheet().isEmpty();
        if ((classe == "QPushButton" || classe == "QToolButton") && !dessine && bouton->text().isEmpty()
            && bouton->icon().isNull())
            signaler(bouton, QStringLiteral("has neither caption nor icon"));
    } else if (auto* boite = qobject_cast<QGroupBox*>(widget)) {
        legendes << boite->title();
    } else if (auto* onglets = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < onglets->count(); ++i) {
            if (!onglets->isTabVisible(i))
                continue;
            legendes << onglets->tabText(i);
            if (onglets->tabText(i).isEmpty() && onglets->tabIcon(i).isNull())
                signaler(onglets, QStringLiteral("has a tab without a title at %1").arg(i));
        }
    }
    for (const QString& legende : legendes) {
        if (!legende.isEmpty() && NomInterne(legende) && !m_acceptes.contains(legende))
            signaler(widget, QStringLiteral("shows the name of the code \"%1\" as a caption").arg(legende));
        if (const QString mot = MotSansAccent(legende); !mot.isEmpty())
            signaler(widget, QStringLiteral("writes \"%1\" without its accents in \"%2\"").arg(mot, legende));
        const QString texte = TexteSansRaccourci(legende);
        for (const QString& faute : RelectureFrancaise::Typographie(texte) + RelectureFrancaise::Orthographe(texte))
            signaler(widget, QStringLiteral("writes %1").arg(faute));
        if (const QString mot = RelectureFrancaise::FinEnSuspens(legende); !mot.isEmpty() && !legende.endsWith(u':'))
            signaler(widget, QStringLiteral("ends \"%1\" on \"%2\", with nothing after it").arg(legende, mot));
    }
}

// A control laid out by a layout must have what its layout asks at least.
void AuditDisposition::verifierDisposition(QWidget* widget)
{
    QLayout* disposition = widget->layout();
    if (!disposition || Opaque(widget))
        return;
    const QSize minimum = disposition->totalMinimumSize();
    if (minimum.width() > widget->width() || minimum.height() > widget->height())
        signaler(widget, QStringLiteral("is squashed: its layout needs %1").arg(Taille(minimum)));
}

void AuditDisposition::verifierArbre(QWidget* widget)
{
    auto* arbre = qobject_cast<QTreeWidget*>(widget);
    if (!arbre)
        return;
    // Each shown column's heading whole in its column.
    if (QHeaderView* entete = arbre->header(); entete->isVisible() && arbre->headerItem()) {
        for (int colonne = 0; colonne < arbre->columnCount(); ++colonne) {
            const QString titre = arbre->headerItem()->text(colonne);
            if (titre.isEmpty() || entete->isSectionHidden(colonne))
                continue;
            // Qt's own measure of the heading: the current column's heading is drawn in bold.
            const int besoin = entete->sectionSizeHint(colonne);
            if (entete->sectionSize(colonne) < besoin)
                signaler(arbre, QStringLiteral("cuts the heading \"%1\": %2 pixels needed, the column has %3")
                                    .arg(titre)
                                    .arg(besoin)
                                    .arg(entete->sectionSize(colonne)));
        }
    }
    const QFontMetrics fm(arbre->font());
    const int finColonne = arbre->header()->sectionViewportPosition(0) + arbre->columnWidth(0);
    for (QTreeWidgetItemIterator it(arbre); *it; ++it) {
        const QRect place = arbre->visualItemRect(*it);
        if (place.isEmpty())
            continue; // under a closed branch
        const int icone = (*it)->icon(0).isNull() ? 0 : arbre->iconSize().width() + 4;
        const int voulu = place.left() + icone + fm.horizontalAdvance((*it)->text(0)) + 6;
        if (voulu > finColonne) {
            signaler(arbre, QStringLiteral("cuts the name \"%1\": %2 pixels needed, the column ends at %3")
                                .arg((*it)->text(0))
                                .arg(voulu)
                                .arg(finColonne));
            return;
        }
    }
}

QRect AuditDisposition::PartieVisible(const QWidget* widget)
{
    QRect partie = widget->rect();
    QPoint decalage; // where the widget stands in the parent reached
    for (const QWidget* w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        decalage += w->pos();
        partie &= w->parentWidget()->rect().translated(-decalage);
    }
    if (const QScreen* ecran = widget->screen())
        partie &= QRect(widget->mapFromGlobal(ecran->geometry().topLeft()), ecran->geometry().size());
    return partie;
}

// A page of the program in a view the user sees: each control it shows whole, where the user
// reaches it without scrolling.
void AuditDisposition::verifierPage(QWebEngineView* vue)
{
    const QRect visible = PartieVisible(vue);
    if (visible.isEmpty() || vue->url().isEmpty())
        return;
    const std::optional<QVariant> reponse = ReponseScript(vue->page(), QString::fromLatin1(ControlesDeLaPage));
    if (!reponse)
        return; // replaced by a load meanwhile: the window is not shown as it stands
    const QVariantMap page = reponse->toMap();
    const QString programme = QDir::cleanPath(ProgramFolder::Path()) + QLatin1Char('/');
    bool duProgramme = false;
    for (const QVariant& adresse : page.value(QStringLiteral("adresses")).toList()) {
        const QUrl url(adresse.toString());
        duProgramme = duProgramme || (url.isLocalFile() && QDir::cleanPath(url.toLocalFile()).startsWith(programme));
    }
    if (!duProgramme)
        return;
    const QString nomPage = vue->url().fileName();
    const double zoom = vue->zoomFactor();
    for (const QVariant& valeur : page.value(QStringLiteral("controles")).toList()) {
        const QVariantMap controle = valeur.toMap();
        const QRectF css(controle.value(QStringLiteral("x")).toDouble(), controle.value(QStringLiteral("y")).toDouble(),
                         controle.value(QStringLiteral("largeur")).toDouble(),
                         controle.value(QStringLiteral("hauteur")).toDouble());
        const QString nom = QStringLiteral("\"%1\" (%2) [%3,%4 %5x%6] of the page %7")
                                .arg(controle.value(QStringLiteral("legende")).toString().left(60),
                                     controle.value(QStringLiteral("genre")).toString())
                                .arg(qRound(css.x()))
                                .arg(qRound(css.y()))
                                .arg(qRound(css.width()))
                                .arg(qRound(css.height()))
                                .arg(nomPage);
        QStringList coupures;
        for (const QVariant& coupure : controle.value(QStringLiteral("coupures")).toList())
            coupures << coupure.toString();
        // In the view's pixels; half a pixel of rounding is not a cut.
        const QRectF ecran(css.x() * zoom, css.y() * zoom, css.width() * zoom, css.height() * zoom);
        if (!QRectF(visible).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ecran))
            coupures << QStringLiteral("lies beyond the part of the view that the window shows [%1,%2 %3x%4]")
                            .arg(visible.x())
                            .arg(visible.y())
                            .arg(visible.width())
                            .arg(visible.height());
        for (const QString& coupure : coupures)
            signaler(vue, nom + QLatin1Char(' ') + coupure);
    }
}
