#include "platform/ui/Sablier.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace {

// One application-wide filter, the one place that holds input back while a window works: clicks
// are dropped, keys wait and reach their window once the work is over, in their order.
class FiltreOccupe : public QObject
{
public:
    // For each hourglass up, the innermost last: the modal window in front as it went up. A
    // window opened since takes input: a message asked by the work, or a dialog that a command
    // under an hourglass opened, until that dialog's own work raises one in turn.
    std::vector<QPointer<QWidget>> niveaux;
    bool purge = false;
    // The level whose queued input the purge drops.
    QPointer<QWidget> modalePurgee;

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
        bool touche = false;
        switch (evenement->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
            touche = true;
            break;
        default:
            return QObject::eventFilter(cible, evenement);
        }
        if (niveaux.empty() && !purge)
            return false;
        if (ModaleOuverteDepuis(purge ? modalePurgee : niveaux.back()))
            return false;
        // Typed ahead, a key acts once the window is ready for it, not in the middle of the work.
        if (touche)
            m_touches.emplace_back(cible, evenement->clone());
        return true;
    }

    // The keys held back, given to their windows after the work, as typed.
    void RendreTouches()
    {
        for (auto& [cible, evenement] : std::exchange(m_touches, {}))
            if (cible)
                QCoreApplication::postEvent(cible, evenement.release());
    }

private:
    // A message or a question asked by the work itself, or by an event that reached the window
    // meanwhile (a close), must stay answerable.
    static bool ModaleOuverteDepuis(const QWidget* auDepart)
    {
        QWidget* modale = QApplication::activeModalWidget();
        return modale && modale != auDepart;
    }

    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_touches;
};

} // namespace

Sablier::Sablier()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FiltreOccupe::Instance().niveaux.emplace_back(QApplication::activeModalWidget());
}

Sablier::~Sablier()
{
    QApplication::restoreOverrideCursor();
    FiltreOccupe& filtre = FiltreOccupe::Instance();
    const QPointer<QWidget> modale = filtre.niveaux.back();
    filtre.niveaux.pop_back();
    // An hourglass raised and lowered by what the purge delivers leaves the purge to its own;
    // one inside another over the same window leaves it to the outer one, which still refuses
    // the input.
    if (filtre.purge || (!filtre.niveaux.empty() && filtre.niveaux.back() == modale))
        return;
    if (std::uncaught_exceptions() == 0) {
        // The input made during the work waits in the queues: deliver it now, to the filter, so
        // that only what comes after the work acts. Timers wait for the caller's own loop.
        filtre.purge = true;
        filtre.modalePurgee = modale;
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers, 100);
        filtre.purge = false;
    }
    // Under an outer hourglass the keys come back to the filter, which holds them again unless
    // their window takes input there.
    filtre.RendreTouches();
}

bool Sablier::Leve()
{
    return !FiltreOccupe::Instance().niveaux.empty();
}
