#include "cells/donnees/webConfigObjet.h"

QString webConfigObjet::GenereCase()
{

    return QString();
}
