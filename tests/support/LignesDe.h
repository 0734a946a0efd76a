#pragma once

#include "tests/support/ImpressionQt.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class Connexion;

// The rows of an Access SQL query, each as its values joined by '|', written as the program
// writes values (Basic's CStr): Null reads "Null", yes/no values "True"/"False", dates
// dd/MM/yyyy. The one row format of the database fixtures.
QStringList LignesDe(Connexion& connexion, const QString& sql, const QVariantList& parametres = {});
