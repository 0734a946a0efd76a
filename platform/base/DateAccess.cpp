#include "platform/base/DateAccess.h"

#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"

#include <cmath>

namespace DateAccess {

namespace {

bool chiffres(QStringView texte, qsizetype debut, qsizetype nombre, int* valeur)
{
    if (debut + nombre > texte.size())
        return false;
    int v = 0;
    for (qsizetype i = debut; i < debut + nombre; ++i) {
        const QChar c = texte[i];
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c.unicode() - u'0');
    }
    *valeur = v;
    return true;
}

// The stored form "yyyy-MM-dd[ HH:mm[:ss]]", read without allocating (it is read row by row).
bool lireDateStockee(QStringView t, QDateTime* resultat)
{
    int annee, mois, jour;
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-' || !chiffres(t, 0, 4, &annee)
        || !chiffres(t, 5, 2, &mois) || !chiffres(t, 8, 2, &jour))
        return false;
    const QDate date(annee, mois, jour);
    if (!date.isValid())
        return false;
    int heures = 0, minutes = 0, secondes = 0;
    if (t.size() > 10) {
        if ((t[10] != u' ' && t[10] != u'T') || t.size() < 16 || t[13] != u':'
            || !chiffres(t, 11, 2, &heures) || !chiffres(t, 14, 2, &minutes))
            return false;
        if (t.size() > 16) {
            if (t[16] != u':' || !chiffres(t, 17, 2, &secondes))
                return false;
            // Fractions of a second are ignored.
            if (t.size() > 19 && t[19] != u'.')
                return false;
        }
    }
    const QTime heure(heures, minutes, secondes);
    if (!heure.isValid())
        return false;
    *resultat = Moment(date, heure);
    return true;
}

} // namespace

QDate Origine()
{
    return QDate(1899, 12, 30);
}

QDateTime Moment(QDate jour, QTime heure)
{
    // Dates are naive; UTC keeps day and hour arithmetic free of daylight-saving shifts.
    return QDateTime(jour, heure, Qt::UTC);
}

QDateTime DepuisSerie(double serie)
{
    // The whole part counts days from the origin; the fraction is the time of day, also for
    // dates before the origin.
    const double jours = std::trunc(serie);
    const double fraction = std::fabs(serie - jours);
    if (std::fabs(jours) > 3.0e6)
        throw Erreur::Standard(Erreur::Depassement);
    const qint64 secondes = qint64(std::llround(fraction * 86400.0));
    return Moment(Origine().addDays(qint64(jours)), QTime(0, 0)).addSecs(qMin<qint64>(secondes, 86399));
}

double EnSerie(const QDateTime& valeur)
{
    const double jours = double(Origine().daysTo(valeur.date()));
    const double fraction = valeur.time().msecsSinceStartOfDay() / 86400000.0;
    return jours < 0 ? jours - fraction : jours + fraction;
}

// A value as a date: the stored text form, a French day/month/year text, a time alone, or a
// date serial number.
bool Lire(const QVariant& valeur, QDateTime* resultat)
{
    if (Basic::IsNull(valeur))
        return false;
    if (Basic::EstNombre(valeur)) {
        *resultat = DepuisSerie(valeur.toDouble());
        return true;
    }
    const QString t = Basic::CStr(valeur).trimmed();
    if (lireDateStockee(t, resultat))
        return true;
    static const char* const formatsJour[] = {"d/M/yyyy H:mm:ss", "d/M/yyyy H:mm", "d/M/yyyy"};
    for (const char* format : formatsJour) {
        const QDateTime lu = QDateTime::fromString(t, QLatin1String(format));
        if (lu.isValid()) {
            *resultat = Moment(lu.date(), lu.time());
            return true;
        }
    }
    static const char* const formatsHeure[] = {"H:mm:ss", "H:mm"};
    for (const char* format : formatsHeure) {
        const QTime lue = QTime::fromString(t, QLatin1String(format));
        if (lue.isValid()) {
            *resultat = Moment(Origine(), lue);
            return true;
        }
    }
    return false;
}

} // namespace DateAccess
