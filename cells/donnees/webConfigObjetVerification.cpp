#include "cells/donnees/webConfigObjet.h"

QString webConfigObjet::GenereVerifForm()
{

    return QString();
}
