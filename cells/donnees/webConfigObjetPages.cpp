#include "cells/donnees/webConfigObjet.h"

QString webConfigObjet::Exporter()
{
    return QString();
}

QString webConfigObjet::Previsu()
{
    return QString();
}
