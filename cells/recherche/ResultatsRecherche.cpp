#include "cells/recherche/ResultatsRecherche.h"

QString ResultatsRecherche::NomPage(int32_t numpage)
{
    return QStringLiteral("rech") + QString::number(numpage) + QStringLiteral(".php");
}

QString ResultatsRecherche::LienRetour(int32_t numpage, int32_t styleLien)
{
    return QStringLiteral("<tr><td align=center colspan=3><a class=\"Rech") + QString::number(styleLien)
        + QStringLiteral("\" href=\"") + QString::number(numpage)
        + QStringLiteral(".php\">Nouvelle recherche</a></td></tr>");
}

QString ResultatsRecherche::Completer(const QString& script, int32_t numpage, int32_t styleLien)
{
    QString texte = script;
    texte.replace(QStringLiteral("rech.asp"), NomPage(numpage));
    texte.replace(QStringLiteral("<LIENRETOUR>"), LienRetour(numpage, styleLien));
    return texte;
}
