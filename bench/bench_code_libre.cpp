// The free code's verification view on a 300 KB page: the editor's whole view (the code laid
// out by the HTML formatter, converted to the view's rich text, shown and coloured tag by tag)
// against the formatter and its conversion alone. Prints the median times and their ratio
// (goal: 2x).
#include "cells/codelibre/ui/WebObjetLibre.h"
#include "webutils/ConvertisseurRtfVue.h"
#include "webutils/WebUtils.h"

#include <QApplication>
#include <QTextEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int Tours = 7;
constexpr qsizetype TaillePage = 300 * 1024;

// A page of the kind users paste: tables of linked pictures and formatted text, with comments.
QString PageDeTest()
{
    QString page = QStringLiteral("<html><head><title>Essai</title><meta charset=\"utf-8\">"
                                  "<style>td { padding: 2px; }</style></head><body>\r\n");
    int i = 0;
    while (page.size() < TaillePage) {
        ++i;
        page += QStringLiteral("<!-- bloc %1 -->\r\n<table border=\"0\" width=\"100%\"><tr>\r\n"
                               "\t<td class=\"c%1\"><a href=\"page%1.html\"><img src=\"<fi%1>\" alt=\"image %1\"></a></td>\r\n"
                               "\t<td><font color=\"#336699\"><b>Titre %1</b></font><br><i>texte</i> et "
                               "<strong>suite</strong> &amp; fin</td>\r\n</tr></table>\r\n<div><p>Paragraphe %1"
                               "</p><hr></div>\r\n")
                    .arg(i);
    }
    return page + QStringLiteral("</body></html>\r\n");
}

template<typename Action>
double Mediane(Action action)
{
    std::vector<double> temps;
    for (int t = 0; t < Tours; ++t) {
        const auto debut = std::chrono::steady_clock::now();
        action();
        temps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
    }
    std::sort(temps.begin(), temps.end());
    return temps[temps.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString page = PageDeTest();

    QString rtf;
    const double conversion = Mediane([&] {
        rtf = ConvertisseurRtfVue().Convertir(WebUtils().FormateHTML(page));
    });

    WebObjetLibre editeur;
    editeur.resize(800, 600);
    editeur.show();
    editeur.codertf->setPlainText(page);
    const double vue = Mediane([&] {
        editeur.ConstruireVerification();
        QApplication::processEvents();
    });

    std::printf("Page: %lld caractères\n", static_cast<long long>(page.size()));
    std::printf("Mise en forme et conversion seules: %.1f ms (médiane de %d)\n", conversion, Tours);
    std::printf("Vue de vérification: %.1f ms (médiane de %d)\n", vue, Tours);
    std::printf("Rapport vérification: %.2fx (objectif 2x)\n", conversion > 0 ? vue / conversion : 0.0);
    return 0;
}
