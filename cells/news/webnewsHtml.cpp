#include "cells/news/webnews.h"

QString webnews::Previsu()
{
    return bloc(false, false);
}

QString webnews::Exporter(bool Statique)
{
    return bloc(true, Statique);
}

int32_t webnews::TailleObjet()
{
    return int32_t(Previsu().size());
}

QString webnews::OnLoad()
{
    return QStringLiteral("objscroll%1_start();").arg(NumNews);
}

QString webnews::bloc(bool pourExport, bool Statique)
{
    (void)pourExport;
    (void)Statique;
    return QString();
}
