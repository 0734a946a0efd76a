#include "tests/usage/EcranReel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QPair>
#include <QPixmap>
#include <QCursor>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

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

QString Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(30000) || xdotool.exitCode() != 0)
        return {};
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

namespace
{
// The input reaches this process while xdotool sends it, as a person's does: a loop held still
// meanwhile would take it in one batch, where Qt's composing of dead keys loses the keys' order
// and a drag arrives whole.
void envoyer(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    Attendre([&] { return xdotool.state() == QProcess::NotRunning; }, Garde);
}

QStringList versPoint(QWidget* widget, const QPoint& point)
{
    const QPoint ecran = widget->mapToGlobal(point);
    // "--sync" waits for the pointer to move: where it already stands it would wait in vain.
    if (QCursor::pos() == ecran)
        return {QStringLiteral("mousemove"), QString::number(ecran.x()), QString::number(ecran.y())};
    return {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(ecran.x()),
            QString::number(ecran.y())};
}
} // namespace

void DeplacerSouris(QWidget* widget, const QPoint& point)
{
    envoyer(versPoint(widget, point));
}

void AppuyerSouris(QWidget* widget, const QPoint& point, int bouton)
{
    envoyer(versPoint(widget, point) << QStringLiteral("mousedown") << QString::number(bouton));
}

void RelacherSouris(QWidget* widget, const QPoint& point, int bouton)
{
    envoyer(versPoint(widget, point) << QStringLiteral("mouseup") << QString::number(bouton));
}

void CliquerSouris(QWidget* widget, const QPoint& point, int bouton)
{
    envoyer(versPoint(widget, point) << QStringLiteral("click") << QString::number(bouton));
}

void CliquerSouris(QWidget* widget)
{
    CliquerSouris(widget, widget->rect().center());
}

void Taper(const QString& texte, int delaiMs)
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

bool AttendreActive(QWidget* fenetre, int ms)
{
    if (!QTest::qWaitForWindowExposed(fenetre, ms))
        return false;
    const bool active = Attendre([&] { return QApplication::activeWindow() == fenetre; }, ms);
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
    const QString motif = QLatin1Char('^') + QRegularExpression::escape(titre) + QLatin1Char('$');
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
        if (montre.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}
} // namespace EcranReel
