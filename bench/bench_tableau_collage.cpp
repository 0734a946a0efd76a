// Pastes 5,000 lines of ten tab-separated fields into the table editor's grid, as the paste
// command does once the separator is chosen, then splits the same text into its fields in memory
// alone, and prints how many times slower the paste is. Exits 0 when it is at most 20 times slower.
#include "cells/tableau/TexteTableau.h"
#include "cells/tableau/WebTableau.h"
#include "cells/tableau/ui/WebTableauCtr.h"
#include "platform/ui/Navigateur.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Lignes = 5000;
constexpr int Champs = 10;

// A block of cells as a spreadsheet puts it on the clipboard: tabs between fields, CR LF after
// each line.
QString bloc()
{
    QString texte;
    for (int l = 0; l < Lignes; ++l) {
        for (int c = 0; c < Champs; ++c) {
            if (c > 0)
                texte += QLatin1Char('\t');
            texte += QStringLiteral("cellule %1-%2").arg(l).arg(c);
        }
        texte += QStringLiteral("\r\n");
    }
    return texte;
}

// The paste into the grid of a new table, from its first cell, with the table text rebuilt.
qint64 coller(const QString& texte, int& cellules)
{
    WebTableau tableau;
    tableau.SetTabHtml(TexteTableau::ContenuParDefaut());
    WebTableauCtr editeur;
    editeur.webtab = &tableau;
    editeur.ChargerGrille(tableau.TabHtml());
    editeur.ligneclic = 0;
    editeur.colclic = 0;
    QElapsedTimer chrono;
    chrono.start();
    editeur.CollerTexte(texte, QStringLiteral("\t"));
    const qint64 temps = chrono.nsecsElapsed();
    cellules = editeur.MSFlexGrid1->rowCount() * editeur.MSFlexGrid1->columnCount();
    if (!tableau.TabHtml().endsWith(QStringLiteral("cellule %1-%2").arg(Lignes - 1).arg(Champs - 1)))
        std::fprintf(stderr, "the table text does not end with the last field\n");
    return temps;
}

// The same text cut into lines and fields in memory.
qint64 decouper(const QString& texte, int& champs)
{
    QElapsedTimer chrono;
    chrono.start();
    champs = 0;
    const QStringList lignes = texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QList<QStringList> tableau;
    tableau.reserve(lignes.size());
    for (const QString& ligne : lignes) {
        tableau << ligne.split(QLatin1Char('\t'));
        champs += int(tableau.last().size());
    }
    return chrono.nsecsElapsed();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QTemporaryDir dossier;
    qputenv("XDG_CONFIG_HOME", dossier.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", dossier.path().toUtf8());
    // The editor holds the embedded browser of its sample page.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Navigateur::EnregistrerSchemas();
    QApplication application(argc, argv);
    const QString texte = bloc();

    // Best of three runs each, after one run of each.
    int cellules = 0;
    int champs = 0;
    coller(texte, cellules);
    decouper(texte, champs);
    qint64 tempsCollage = -1;
    qint64 tempsDecoupage = -1;
    for (int essai = 0; essai < 3; ++essai) {
        const qint64 c = coller(texte, cellules);
        const qint64 d = decouper(texte, champs);
        tempsCollage = tempsCollage < 0 ? c : std::min(tempsCollage, c);
        tempsDecoupage = tempsDecoupage < 0 ? d : std::min(tempsDecoupage, d);
    }
    const double ratio = double(tempsCollage) / double(tempsDecoupage);
    std::printf("paste into the table editor's grid: %d lines of %d fields, %d cells, %.1f ms\n", Lignes, Champs,
                cellules, tempsCollage / 1e6);
    std::printf("same text split into %d fields in memory: %.1f ms\n", champs, tempsDecoupage / 1e6);
    std::printf("ratio: %.2f (goal 20)\n", ratio);
    return ratio <= 20.0 ? 0 : 1;
}
