#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <chrono>

class QWidget;

// A road that stops moving (a dialog whose button the mouse missed, a click awaited that never
// comes) would hold the whole suite until the CI's time runs out. Once `delai` has passed, the
// guard fails the test with a screenshot and from then on closes every modal window and popup
// that shows, so that the road unwinds to its end and reports what it saw; the road's waits
// (EcranReel::Attendre) then give up at once.
// A modal window that the road did not ask for (no QuandFenetreModale waits for its kind, the
// road neither waited on it nor sent it input) and that stays open fails the road the same way:
// a stray click or key that opened it would otherwise leave the road waiting behind it.
class GardeRoute : public QObject
{
public:
    // `inattendue`: how long a modal window nobody asked for may stay; the program's own windows
    // that a road does not handle close well before the default.
    explicit GardeRoute(std::chrono::milliseconds delai,
                        std::chrono::milliseconds inattendue = std::chrono::minutes(1));
    ~GardeRoute() override;

    // True once the running road's guard has given up on it.
    static bool Expiree();
    // The road has asked for this window: it waits on it or sends it input.
    static void Demandee(QWidget* fenetre);
    // A step of the road that could not be done (input that found no target or got lost): the
    // running road fails as at its guard's end, and unwinds at once instead of waiting out each
    // step after; `capture` names the screenshot. Without a guard, only the test fails.
    static void Echouer(const QString& raison, const QString& capture);

private:
    void Expirer();
    void Abandonner(const QString& raison, const QString& capture);
    void FermerCeQuiBloque();
    void Surveiller();

    std::chrono::milliseconds m_delai;
    std::chrono::milliseconds m_delaiInattendue;
    QTimer m_expiration;
    QTimer m_fermeture;
    QTimer m_surveillance;
    // The modal windows shown that nobody asked for yet, since when each shows.
    QHash<QWidget*, QElapsedTimer> m_inattendues;
    bool m_expiree = false;
};
