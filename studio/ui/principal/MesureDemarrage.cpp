#include "studio/ui/principal/MesureDemarrage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>

MesureDemarrage::MesureDemarrage(QWidget& fenetre, QTreeWidget& arbre) : m_fenetre(fenetre), m_arbre(arbre)
{
    // Every widget's paint passes through the application: the first ones of the window's
    // children are those the user sees first.
    if (Demandee())
        QCoreApplication::instance()->installEventFilter(this);
}

bool MesureDemarrage::Demandee()
{
    static const bool demandee = qEnvironmentVariableIsSet(Variable);
    return demandee;
}

void MesureDemarrage::Etape(const char* nom)
{
    if (!Demandee())
        return;
    const auto maintenant = std::chrono::steady_clock::now().time_since_epoch();
    // Written in the C form whatever the user's locale, which the application sets for printf.
    const QByteArray ligne = QByteArrayLiteral("demarrage ") + nom + ' '
        + QByteArray::number(std::chrono::duration<double, std::milli>(maintenant).count(), 'f', 3) + '\n';
    std::fwrite(ligne.constData(), 1, size_t(ligne.size()), stdout);
    std::fflush(stdout);
}

bool MesureDemarrage::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::Paint || !objet->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(objet);
    // Told once the paint is done and on its way to the screen: after the event.
    if (!m_fenetrePeinte && widget->window() == &m_fenetre) {
        m_fenetrePeinte = true;
        QTimer::singleShot(0, this, [] { Etape("fenetre-peinte"); });
    }
    if (!m_arbrePeint && widget == m_arbre.viewport() && m_arbre.topLevelItemCount() > 0) {
        m_arbrePeint = true;
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, [] { Etape("arbre-peint"); });
    }
    return false;
}
