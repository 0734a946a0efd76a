#pragma once

#include <QObject>

class QTreeWidget;
class QWidget;

// The steps of the program's start-up told on the standard output, for whoever times it, when the
// environment variable ORVANE_MESURE_DEMARRAGE is set; otherwise nothing is told or watched. Each
// step is a line "demarrage <step> <ms>", the milliseconds of the system's monotonic clock (the
// one std::chrono::steady_clock reads) when the step ended, so that the process that started the
// program reads how long each step took from its own mark. The last line is the site tree's
// first paint holding the project's nodes ("arbre-peint").
class MesureDemarrage : public QObject
{
public:
    static constexpr const char* Variable = "ORVANE_MESURE_DEMARRAGE";

    // Watches the first paint of the main window and that of its tree holding nodes.
    MesureDemarrage(QWidget& fenetre, QTreeWidget& arbre);

    static bool Demandee();
    // The step's line, when asked for.
    static void Etape(const char* nom);

    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget& m_fenetre;
    QTreeWidget& m_arbre;
    bool m_fenetrePeinte = false;
    bool m_arbrePeint = false;
};
