#include "tests/usage/EcranReel.h"

#include "tests/usage/GardeRoute.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPair>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QCursor>
#include <QPointer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTreeView>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <utility>

namespace EcranReel
{
bool Present()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

QString Capturer(const QString& nom)
{
    static QString testPrecedent;
    static int numero = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString test = info ? QStringLiteral("%1.%2").arg(QString::fromUtf8(info->test_suite_name()),
                                                            QString::fromUtf8(info->name()))
                              : QStringLiteral("hors-test");
    if (test != testPrecedent) {
        testPrecedent = test;
        numero = 0;
    }
    QString fichier = nom;
    fichier.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("-"));
    const QString dossier = QDir::current().filePath(QStringLiteral("captures/") + test);
    QDir().mkpath(dossier);
    const QString chemin =
        QStringLiteral("%1/%2-%3.png").arg(dossier).arg(++numero, 2, 10, QLatin1Char('0')).arg(fichier);
    // What the program has changed is drawn and reaches the display before the screen is read.
    QGuiApplication::sync();
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible())
            fenetre->repaint();
    QGuiApplication::sync();
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        ecran->grabWindow(0).save(chemin);
    return chemin;
}

namespace
{
// Runs xdotool and returns what it printed (trimmed); empty on failure.
QString executer(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(30000) || xdotool.exitCode() != 0)
        return {};
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// The input reaches this process while xdotool sends it, as a person's does: a loop held still
// meanwhile would take it in one batch, where Qt's composing of dead keys loses the keys' order
// and a drag arrives whole.
void envoyer(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    Attendre([&] { return xdotool.state() == QProcess::NotRunning; }, Garde);
    // Every event that input caused is on its way to this process after one round trip.
    QGuiApplication::sync();
}

bool dans(const QWidget* cible, const QWidget* widget)
{
    return cible && widget && (widget == cible || cible->isAncestorOf(widget));
}

QString nommer(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 \"%2\" of %3 \"%4\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             QString::fromLatin1(widget->window()->metaObject()->className()), widget->window()->windowTitle());
}

// Where the display's real input arrives while a road sends it. A press that reaches another
// widget than the one clicked, or keys another window than the one typed into, are held back:
// a click that the window manager's late move put on the tool bar would otherwise run a command
// that the road never asked for.
class Aiguillage : public QObject
{
public:
    static Aiguillage& Instance()
    {
        static Aiguillage* aiguillage = [] {
            auto* a = new Aiguillage;
            qApp->installEventFilter(a);
            return a;
        }();
        return *aiguillage;
    }

    // `juste`, when given, tells whether a press at that point of `cible` reaches what the road
    // meant (an item of a view): a press that arrives where something else now stands is held
    // back too.
    void Cliquer(QWidget* cible, std::function<QString(const QPoint&)> juste = {})
    {
        m_cibleSouris = cible;
        m_juste = std::move(juste);
        m_pressionAttendue = true;
        m_pressionRecue = false;
        m_egaree.clear();
    }
    void FinClic() { m_pressionAttendue = false; }
    bool PressionRecue() const { return m_pressionRecue; }
    const QString& Egaree() const { return m_egaree; }

    void Taper(QWidget* cible)
    {
        m_cibleClavier = cible;
        m_tape.clear();
    }
    void FinTouches() { m_cibleClavier = nullptr; }
    // The text that the keys typed brought to the target, as far as they reached it.
    const QString& Tape() const { return m_tape; }

    // Whether a key from the display reached this process since AttendreTouche(): a shortcut's
    // key press is taken by the shortcut and reaches no widget, so its override is counted too.
    void AttendreTouche() { m_toucheRecue = false; }
    bool ToucheRecue() const { return m_toucheRecue; }

    // The last window of this process that the window manager made active and that still shows.
    QWidget* DerniereActive() const
    {
        return m_derniereActive && m_derniereActive->isVisible() ? m_derniereActive.data() : nullptr;
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const QEvent::Type genre = evenement->type();
        const bool souris = genre == QEvent::MouseButtonPress || genre == QEvent::MouseButtonDblClick;
        const bool relachement = genre == QEvent::MouseButtonRelease;
        const bool touche = genre == QEvent::KeyPress || genre == QEvent::KeyRelease;
        if (genre == QEvent::ShortcutOverride || (genre == QEvent::KeyPress && evenement->spontaneous()))
            m_toucheRecue = true;
        if (genre == QEvent::WindowActivate && objet->isWidgetType() && static_cast<QWidget*>(objet)->isWindow()
            && static_cast<QWidget*>(objet)->windowType() != Qt::Popup)
            m_derniereActive = static_cast<QWidget*>(objet);
        // Every event of the program passes here, some to the browser engine's own objects, built
        // without type information: those that are not input are let through untouched.
        if (!souris && !relachement && !touche && genre != QEvent::InputMethod)
            return false;
        // The display's input reaches a window first, which hands it to its widget; a test's own
        // events (QTest) go to the widget straight and are let through.
        if (objet->isWindowType()) {
            if (souris)
                m_pressionAffichage = evenement->spontaneous();
            else if (relachement)
                m_relachementAffichage = evenement->spontaneous();
            else if (touche)
                m_toucheAffichage = evenement->spontaneous();
            return false;
        }
        if (!objet->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(objet);
        if (souris) {
            if (!std::exchange(m_pressionAffichage, false) || !m_pressionAttendue)
                return false;
            m_pressionAttendue = false;
            // An open popup takes a click outside it, to close.
            if (dans(m_cibleSouris, widget) && m_juste) {
                const QPoint point =
                    m_cibleSouris->mapFromGlobal(static_cast<QMouseEvent*>(evenement)->globalPosition().toPoint());
                m_egaree = m_juste(point);
                if (m_egaree.isEmpty()) {
                    m_pressionRecue = true;
                    return false;
                }
                ++m_relachementsRetenus;
                return true;
            }
            if (dans(m_cibleSouris, widget)
                || (widget->window() == QApplication::activePopupWidget() && m_cibleSouris
                    && m_cibleSouris->window() != widget->window())) {
                m_pressionRecue = true;
                return false;
            }
            m_egaree = nommer(widget);
            ++m_relachementsRetenus;
            return true;
        }
        if (relachement) {
            if (!std::exchange(m_relachementAffichage, false) || m_relachementsRetenus == 0)
                return false;
            --m_relachementsRetenus;
            return true;
        }
        if (touche) {
            if (!std::exchange(m_toucheAffichage, false) || !m_cibleClavier)
                return false;
            // Within its window the program moves the focus as it likes (a grid's cell opens
            // its edit box on the first key), and a popup of its own (a completer's list) hands
            // keys on: keys are lost only when another window has them.
            if (!devant(widget))
                return true;
            if (genre == QEvent::KeyPress) {
                const QString texte = static_cast<QKeyEvent*>(evenement)->text();
                if (!texte.isEmpty() && texte.at(0).isPrint())
                    m_tape += texte;
            }
            return false;
        }
        if (genre == QEvent::InputMethod && m_cibleClavier && devant(widget))
            m_tape += static_cast<QInputMethodEvent*>(evenement)->commitString();
        return false;
    }

private:
    bool devant(const QWidget* widget) const
    {
        return widget->window() == m_cibleClavier->window() || widget->window()->windowType() == Qt::Popup;
    }

    QPointer<QWidget> m_cibleSouris;
    std::function<QString(const QPoint&)> m_juste;
    bool m_pressionAttendue = false;
    bool m_pressionRecue = false;
    QString m_egaree;
    int m_relachementsRetenus = 0;
    QPointer<QWidget> m_cibleClavier;
    QString m_tape;
    bool m_pressionAffichage = false;
    bool m_relachementAffichage = false;
    bool m_toucheAffichage = false;
    bool m_toucheRecue = false;
    QPointer<QWidget> m_derniereActive;
};

// On a busy machine the window manager may leave the keyboard to no window once a dialog closes,
// where a person would click the window to get it back, or Qt may miss the event by which the
// display gives a window the keyboard. A window that should have the keyboard and that nothing
// holds back is activated through the display, as a task bar does, once the window manager has
// had a while to do it itself, and again while it does not take.
class Reactivation
{
public:
    void Demander(QWidget* fenetre)
    {
        if (!m_depuis.isValid())
            m_depuis.start();
        if (!fenetre || m_depuis.elapsed() < m_prochaine)
            return;
        m_prochaine = m_depuis.elapsed() + 5000;
        QWidget* modale = QApplication::activeModalWidget();
        if (modale && !dans(modale, fenetre))
            return;
        // Where the display already gave the window its keyboard, the event that says so got lost
        // on its way to Qt, and the window manager, which sees the window active, sends no other.
        if (executer({QStringLiteral("getwindowfocus")}).toULongLong() == fenetre->winId()) {
            QApplication::setActiveWindow(fenetre);
            return;
        }
        executer({QStringLiteral("windowactivate"), QString::number(fenetre->winId())});
    }

private:
    QElapsedTimer m_depuis;
    qint64 m_prochaine = 2000;
};

// The window's place and size on the display; empty when the display does not show it. (xwininfo:
// xdotool counts a frame's offset twice for a window that the window manager has framed.)
QRect surAffichage(QWidget* fenetre)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(fenetre->winId())});
    if (!xwininfo.waitForFinished(30000) || xwininfo.exitCode() != 0)
        return {};
    const QString infos = QString::fromUtf8(xwininfo.readAllStandardOutput());
    auto valeur = [&](const char* nom) {
        static QHash<QString, QRegularExpression> motifs;
        const QString cle = QString::fromLatin1(nom);
        if (!motifs.contains(cle))
            motifs.insert(cle, QRegularExpression(QRegularExpression::escape(cle) + QStringLiteral(":\\s*(-?\\d+)")));
        return motifs[cle].match(infos).captured(1).toInt();
    };
    if (!infos.contains(QLatin1String("Map State: IsViewable")))
        return {};
    return QRect(valeur("Absolute upper-left X"), valeur("Absolute upper-left Y"), valeur("Width"), valeur("Height"));
}

QString ecrire(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool fenetreVisible()
{
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        const Qt::WindowType genre = fenetre->windowType();
        if (fenetre->isVisible() && genre != Qt::Popup && genre != Qt::ToolTip && genre != Qt::SplashScreen)
            return true;
    }
    return false;
}

// The window that the keyboard serves as Qt sees it (the top modal window, else the active one),
// once it also has the display's keyboard focus; null when this process shows no window.
QWidget* clavierPret(int ms = Garde)
{
    Aiguillage& aiguillage = Aiguillage::Instance();
    Reactivation reactivation;
    QWidget* fenetre = nullptr;
    const bool pret = Attendre(
        [&] {
            fenetre = QApplication::activeModalWidget();
            if (!fenetre)
                fenetre = QApplication::activeWindow();
            if (!fenetre && !fenetreVisible())
                return true; // the keys are for another program's window
            if (fenetre && QApplication::activeWindow() == fenetre && fenetre->windowHandle()
                && fenetre->windowHandle()->isExposed()
                && executer({QStringLiteral("getwindowfocus")}).toULongLong() == fenetre->winId())
                return true;
            reactivation.Demander(fenetre ? fenetre : aiguillage.DerniereActive());
            return false;
        },
        ms);
    if (!pret)
        GardeRoute::Echouer(QStringLiteral("the keyboard is not where the program shows it: %1 is active for Qt, "
                                           "the display's focus is on window %2")
                                .arg(nommer(fenetre), executer({QStringLiteral("getwindowfocus")})),
                            QStringLiteral("clavier-perdu"));
    GardeRoute::Demandee(fenetre);
    return fenetre;
}

// True when the X window `fenetre` is `cherchee` or holds it (the window manager's frame around it).
bool contient(qulonglong fenetre, qulonglong cherchee)
{
    if (fenetre == cherchee)
        return true;
    if (fenetre == 0)
        return false;
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(fenetre), QStringLiteral("-tree")});
    if (!xwininfo.waitForFinished(30000) || xwininfo.exitCode() != 0)
        return false;
    return QString::fromUtf8(xwininfo.readAllStandardOutput())
        .contains(QStringLiteral(" 0x%1 ").arg(cherchee, 0, 16));
}

struct Pointeur
{
    QPoint position;
    qulonglong fenetre = 0;
};

Pointeur pointeur()
{
    Pointeur p;
    const QStringList lignes = executer({QStringLiteral("getmouselocation"), QStringLiteral("--shell")}).split(u'\n');
    for (const QString& ligne : lignes) {
        const QString valeur = ligne.section(u'=', 1);
        if (ligne.startsWith(QLatin1String("X=")))
            p.position.setX(valeur.toInt());
        else if (ligne.startsWith(QLatin1String("Y=")))
            p.position.setY(valeur.toInt());
        else if (ligne.startsWith(QLatin1String("WINDOW=")))
            p.fenetre = valeur.toULongLong();
    }
    return p;
}

// Where a press goes in `widget`, read when the pointer is about to move there, and what stands
// there that should not (empty when it is the place meant); the place of an item changes while
// its view lays itself out.
struct Place
{
    std::function<QPoint()> point;
    std::function<QString(const QPoint&)> juste;
};

// The window of `widget` shown, placed where Qt believes and active (or the open popup), then
// the pointer on the place of it, over the widget itself (and the item meant) on the display as
// in Qt. The place is read once the window stands where Qt believes, and again at each try. With
// a button held (a drag), only the window's place is checked. False, with the reason, after `ms`.
bool pointer(QWidget* widget, const Place& place, QString& raison, int ms = Garde)
{
    QWidget* fenetre = widget->window();
    GardeRoute::Demandee(fenetre);
    const bool glisse = QGuiApplication::mouseButtons() != Qt::NoButton;
    Reactivation reactivation;
    bool inactive = false;
    const bool pret = Attendre(
        [&] {
            inactive = false;
            if (!widget->isVisible() || !fenetre->windowHandle() || !fenetre->windowHandle()->isExposed()) {
                raison = QStringLiteral("not shown");
                return false;
            }
            const bool popup = fenetre->windowType() == Qt::Popup;
            if (!glisse && popup && QApplication::activePopupWidget() != fenetre) {
                raison = QStringLiteral("its popup is not the open one");
                return false;
            }
            if (!glisse && !popup && !QApplication::activePopupWidget() && QApplication::activeWindow() != fenetre) {
                raison = QStringLiteral("its window is not active (%1 is)").arg(nommer(QApplication::activeWindow()));
                inactive = true;
                reactivation.Demander(fenetre);
                return false;
            }
            const QRect affichee = surAffichage(fenetre);
            if (affichee != fenetre->geometry()) {
                raison = QStringLiteral("its window is not where Qt believes it is (%1 on the display, %2 for Qt)")
                             .arg(ecrire(affichee), ecrire(fenetre->geometry()));
                return false;
            }
            const QPoint point = place.point();
            if (place.juste && !(raison = place.juste(point)).isEmpty())
                return false;
            const QPoint ecran = widget->mapToGlobal(point);
            Pointeur p = pointeur();
            if (p.position != ecran) {
                // "--sync" waits for the pointer to move: where it already stands it would wait in vain.
                envoyer({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(ecran.x()),
                         QString::number(ecran.y())});
                p = pointeur();
            }
            if (p.position != ecran) {
                raison = QGuiApplication::screenAt(ecran)
                    ? QStringLiteral("the pointer did not come to the point")
                    : QStringLiteral("the point (%1, %2) lies off the screen").arg(ecran.x()).arg(ecran.y());
                return false;
            }
            if (glisse)
                return true;
            if (!contient(p.fenetre, fenetre->winId())) {
                raison = QStringLiteral("the display shows window 0x%1 under the pointer, not 0x%2")
                             .arg(p.fenetre, 0, 16)
                             .arg(fenetre->winId(), 0, 16);
                return false;
            }
            QWidget* dessous = QApplication::widgetAt(ecran);
            if (!dans(widget, dessous)) {
                raison = QStringLiteral("%1 is under the pointer").arg(nommer(dessous));
                return false;
            }
            // The view may have moved its items meanwhile.
            return !place.juste || (raison = place.juste(widget->mapFromGlobal(ecran))).isEmpty();
        },
        ms);
    // Where the display's keyboard is matters only to the failure's message: asked once, at the end.
    if (!pret && inactive)
        raison += QStringLiteral("; the display's keyboard is on window ") + executer({QStringLiteral("getwindowfocus")});
    return pret;
}

bool pointer(QWidget* widget, const QPoint& point, QString& raison, int ms = Garde)
{
    return pointer(widget, Place{[point] { return point; }, {}}, raison, ms);
}

// A button pressed (`action` "click" or "mousedown") on the place of `widget`, once the pointer is
// there; a press that did not reach the widget (or the item meant) is sent again once, when the
// widget is ready.
void presser(QWidget* widget, const Place& place, int bouton, const QString& action)
{
    Aiguillage& aiguillage = Aiguillage::Instance();
    QPointer<QWidget> cible(widget);
    QString raison;
    for (int essai = 0; essai < 2 && cible; ++essai) {
        if (!pointer(cible, place, raison)) {
            GardeRoute::Echouer(QStringLiteral("no %1 sent to %2: %3").arg(action, nommer(cible), raison),
                                QStringLiteral("cible-absente"));
            return;
        }
        aiguillage.Cliquer(cible, place.juste);
        envoyer({action, QString::number(bouton)});
        Attendre([&] { return aiguillage.PressionRecue() || !aiguillage.Egaree().isEmpty(); }, 10000);
        aiguillage.FinClic();
        if (aiguillage.PressionRecue())
            return;
        raison = aiguillage.Egaree().isEmpty() ? QStringLiteral("the press never came")
                                               : QStringLiteral("the press reached ") + aiguillage.Egaree();
        if (action != QLatin1String("click"))
            break;
    }
    GardeRoute::Echouer(QStringLiteral("the %1 did not reach %2: %3").arg(action, nommer(cible), raison),
                        QStringLiteral("clic-perdu"));
}

// The letters of `texte` sent by xdotool, the ones that the French keyboard has no key for
// through its dead keys.
void envoyerTexte(const QString& texte, int delaiMs)
{
    static const QHash<QChar, QPair<QString, QChar>> accents = [] {
        QHash<QChar, QPair<QString, QChar>> table;
        const QString circonflexe = QStringLiteral("dead_circumflex"), trema = QStringLiteral("dead_diaeresis");
        const QString avecCirconflexe = QStringLiteral("âêîôûÂÊÎÔÛ"), avecTrema = QStringLiteral("äëïöüÿÄËÏÖÜ");
        const QString basesCirconflexe = QStringLiteral("aeiouAEIOU"), basesTrema = QStringLiteral("aeiouyAEIOU");
        for (qsizetype i = 0; i < avecCirconflexe.size(); ++i)
            table.insert(avecCirconflexe[i], {circonflexe, basesCirconflexe[i]});
        for (qsizetype i = 0; i < avecTrema.size(); ++i)
            table.insert(avecTrema[i], {trema, basesTrema[i]});
        return table;
    }();
    const QString delai = QString::number(delaiMs);
    QString suite;
    auto taperSuite = [&] {
        if (!suite.isEmpty())
            envoyer({QStringLiteral("type"), QStringLiteral("--delay"), delai, suite});
        suite.clear();
    };
    for (const QChar c : texte) {
        const auto accent = accents.constFind(c);
        if (accent == accents.constEnd()) {
            suite += c;
            continue;
        }
        taperSuite();
        envoyer({QStringLiteral("key"), QStringLiteral("--delay"), delai, accent->first, QString(accent->second)});
    }
    taperSuite();
}
} // namespace

QString Xdotool(const QStringList& arguments)
{
    // Keys go to the window that has the display's keyboard, a click to the one under the
    // pointer: each must be the one the program shows in front.
    const QString commande = arguments.value(0);
    if (commande == QLatin1String("key") || commande == QLatin1String("type")) {
        // Keys that never reached this process (the window lost the keyboard on the way) are sent
        // once more when it has it back; keys that did are for the program to handle.
        Aiguillage& aiguillage = Aiguillage::Instance();
        QString sortie;
        for (int essai = 0; essai < 2; ++essai) {
            // Keys for another program's window (a studio the road started) are its to check.
            if (!clavierPret())
                return executer(arguments);
            aiguillage.AttendreTouche();
            sortie = executer(arguments);
            if (Attendre([&] { return aiguillage.ToucheRecue(); }, 30000))
                return sortie;
        }
        GardeRoute::Echouer(QStringLiteral("the keys \"%1\" never reached the program").arg(arguments.join(u' ')),
                            QStringLiteral("touches-perdues"));
        return sortie;
    }
    if (commande == QLatin1String("click")) {
        QWidget* dessous = QApplication::widgetAt(QCursor::pos());
        QString raison;
        if (dessous && !pointer(dessous, dessous->mapFromGlobal(QCursor::pos()), raison))
            GardeRoute::Echouer(QStringLiteral("click on %1: %2").arg(nommer(dessous), raison),
                                QStringLiteral("cible-absente"));
    }
    return executer(arguments);
}

void DeplacerSouris(QWidget* widget, const QPoint& point)
{
    QString raison;
    if (!pointer(widget, point, raison))
        GardeRoute::Echouer(QStringLiteral("the pointer did not reach %1: %2").arg(nommer(widget), raison),
                            QStringLiteral("cible-absente"));
}

void AppuyerSouris(QWidget* widget, const QPoint& point, int bouton)
{
    presser(widget, Place{[point] { return point; }, {}}, bouton, QStringLiteral("mousedown"));
}

void RelacherSouris(QWidget* widget, const QPoint& point, int bouton)
{
    DeplacerSouris(widget, point);
    envoyer({QStringLiteral("mouseup"), QString::number(bouton)});
}

void CliquerSouris(QWidget* widget, const QPoint& point, int bouton)
{
    presser(widget, Place{[point] { return point; }, {}}, bouton, QStringLiteral("click"));
}

namespace
{
// The centre of the part of an item of a view that shows (a long row goes on past the view's
// edge), the view scrolled to show it, read anew at each try; the place is wrong while another
// item (or none) stands there. A tree's item is its whole row, whichever column the point falls
// in, as the row a person clicks; a table's is its cell.
Place placeElement(QAbstractItemView* vue, const QModelIndex& element)
{
    const QPersistentModelIndex garde(element);
    const bool ligne = qobject_cast<QTreeView*>(vue) != nullptr;
    const auto texte = [](const QModelIndex& index) {
        return index.isValid() ? QStringLiteral("\"%1\"").arg(index.siblingAtColumn(0).data().toString())
                               : QStringLiteral("no item");
    };
    return Place{[vue, garde, ligne] {
                     if (!garde.isValid())
                         return QPoint();
                     vue->scrollTo(garde);
                     QRect place = vue->visualRect(garde);
                     if (ligne)
                         for (int colonne = 0; colonne < garde.model()->columnCount(garde.parent()); ++colonne)
                             place |= vue->visualRect(QModelIndex(garde).siblingAtColumn(colonne));
                     return place.intersected(vue->viewport()->rect()).center();
                 },
                 [vue, garde, ligne, texte](const QPoint& point) {
                     if (!garde.isValid())
                         return QStringLiteral("the item meant is gone");
                     const QModelIndex dessous = vue->indexAt(point);
                     const QModelIndex voulu(garde);
                     if (ligne ? dessous.isValid() && dessous.siblingAtColumn(0) == voulu.siblingAtColumn(0)
                               : dessous == voulu)
                         return QString();
                     return QStringLiteral("%1 stands where %2 was meant").arg(texte(dessous), texte(voulu));
                 }};
}
} // namespace

void CliquerElement(QAbstractItemView* vue, const QModelIndex& element, int bouton)
{
    presser(vue->viewport(), placeElement(vue, element), bouton, QStringLiteral("click"));
}

void DeplacerSurElement(QAbstractItemView* vue, const QModelIndex& element)
{
    QString raison;
    if (!pointer(vue->viewport(), placeElement(vue, element), raison))
        GardeRoute::Echouer(QStringLiteral("the pointer did not reach an item of %1: %2").arg(nommer(vue), raison),
                            QStringLiteral("cible-absente"));
}

void CliquerSouris(QWidget* widget)
{
    CliquerSouris(widget, widget->rect().center());
}

void Taper(const QString& texte, int delaiMs)
{
    QWidget* fenetre = clavierPret();
    QWidget* cible = fenetre ? (QApplication::activePopupWidget() ? QApplication::activePopupWidget()->focusWidget()
                                                                   : fenetre->focusWidget())
                             : nullptr;
    if (!cible) {
        envoyerTexte(texte, delaiMs);
        return;
    }
    // Keys that got lost on the way (the window lost the keyboard meanwhile) are typed again
    // once the window has it back; what reached the widget is for the program to handle.
    Aiguillage& aiguillage = Aiguillage::Instance();
    QPointer<QWidget> garde(cible);
    aiguillage.Taper(cible);
    envoyerTexte(texte, delaiMs);
    Attendre([&] { return aiguillage.Tape().size() >= texte.size(); }, 10000);
    const QString recu = aiguillage.Tape();
    if (garde && recu.size() < texte.size() && texte.startsWith(recu)) {
        clavierPret();
        envoyerTexte(texte.mid(recu.size()), delaiMs);
        Attendre([&] { return aiguillage.Tape().size() >= texte.size(); }, 10000);
    }
    aiguillage.FinTouches();
}

bool AttendreActive(QWidget* fenetre, int ms)
{
    GardeRoute::Demandee(fenetre);
    if (!QTest::qWaitForWindowExposed(fenetre, ms))
        return false;
    Reactivation reactivation;
    const bool active = Attendre(
        [&] {
            if (QApplication::activeWindow() == fenetre)
                return true;
            reactivation.Demander(fenetre);
            return false;
        },
        ms);
    // The window manager's last move reaches the window with its activation, or just after: a
    // round trip to the display takes in every event it sent before.
    QGuiApplication::sync();
    return active;
}

bool CliquerPourFermer(QWidget* fenetre, QAbstractButton* bouton, int ms)
{
    AttendreActive(fenetre, ms);
    CliquerSouris(bouton);
    if (Attendre([&] { return !fenetre->isVisible(); }, ms))
        return true;
    bouton->click();
    return false;
}

qulonglong AttendreFenetre(const QString& titre, int ms)
{
    qulonglong fenetre = 0;
    // xdotool reads a POSIX extended expression, where an escaped letter or quote may mean
    // something ("\'" ends the text): only its own special characters are escaped.
    QString motif = QStringLiteral("^");
    for (const QChar c : titre) {
        if (QStringLiteral(".[]()*+?{}|^$\\").contains(c))
            motif += QLatin1Char('\\');
        motif += c;
    }
    motif += QLatin1Char('$');
    Attendre(
        [&] {
            const QString trouve =
                Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), motif});
            fenetre = trouve.section(QLatin1Char('\n'), 0, 0).toULongLong();
            return fenetre != 0;
        },
        ms);
    return fenetre;
}

bool Attendre(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer montre;
    montre.start();
    while (!condition()) {
        if (montre.elapsed() > ms || GardeRoute::Expiree())
            return false;
        QTest::qWait(50);
    }
    return true;
}
} // namespace EcranReel
