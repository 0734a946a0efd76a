#pragma once

#include <QDateTime>
#include <QVariant>

// Dates as the database functions and Format read them: naive moments (held in UTC, so that day
// and hour arithmetic knows no daylight-saving shifts), date serial numbers counted in days from
// 30 December 1899 with the time of day as the fraction.
namespace DateAccess {

// Day 0 of the date serial numbers.
QDate Origine();

QDateTime Moment(QDate jour, QTime heure);

// Raises Erreur 6 (overflow) beyond what a date can hold.
QDateTime DepuisSerie(double serie);
double EnSerie(const QDateTime& valeur);

// A value as a date: the stored text form "yyyy-MM-dd[ HH:mm[:ss]]", a French day/month/year
// text, a time alone, or a date serial number. False for Null and for anything else.
bool Lire(const QVariant& valeur, QDateTime* resultat);

} // namespace DateAccess
