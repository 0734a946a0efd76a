#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

// A road that stops moving (a dialog whose button the mouse missed, a click awaited that never
// comes) would hold the whole suite until the CI's time runs out. Once `delai` has passed, the
// guard fails the test with a screenshot and from then on closes every modal window and popup
// that shows, so that the road unwinds to its end and reports what it saw.
class GardeRoute : public QObject
{
public:
    explicit GardeRoute(std::chrono::milliseconds delai);

private:
    void Expirer();
    void FermerCeQuiBloque();

    std::chrono::milliseconds m_delai;
    QTimer m_expiration;
    QTimer m_fermeture;
};
