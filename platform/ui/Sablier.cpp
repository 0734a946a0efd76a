#include "platform/ui/Sablier.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <exception>

namespace {

// One application-wide filter, the one place that turns input away while a window works.
class FiltreOccupe : public QObject
{
public:
    int profondeur = 0;
    bool purge = false;
    QPointer<QWidget> modaleAuDepart;

    static FiltreOccupe& Instance()
    {
        static QPointer<FiltreOccupe> filtre;
        if (!filtre) {
            filtre = new FiltreOccupe;
            filtre->setParent(qApp);
            qApp->installEventFilter(filtre);
        }
        return *filtre;
    }

    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        switch (evenement->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            break;
        default:
            return QObject::eventFilter(cible, evenement);
        }
        if (purge)
            return true;
        return profondeur > 0 && !ModaleOuverteDepuis();
    }

private:
    // A message or a question asked by the work itself must stay answerable.
    bool ModaleOuverteDepuis() const
    {
        QWidget* modale = QApplication::activeModalWidget();
        return modale && modale != modaleAuDepart;
    }
};

} // namespace

Sablier::Sablier()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FiltreOccupe& filtre = FiltreOccupe::Instance();
    if (filtre.profondeur++ == 0)
        filtre.modaleAuDepart = QApplication::activeModalWidget();
}

Sablier::~Sablier()
{
    QApplication::restoreOverrideCursor();
    FiltreOccupe& filtre = FiltreOccupe::Instance();
    if (--filtre.profondeur > 0 || filtre.purge || std::uncaught_exceptions() > 0)
        return;
    // The input made during the work waits in the queues: deliver it now, to the filter that drops
    // it, so that only what comes after the work acts. Timers wait for the caller's own loop.
    filtre.purge = true;
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers, 100);
    filtre.purge = false;
}

bool Sablier::Leve()
{
    return FiltreOccupe::Instance().profondeur > 0;
}
