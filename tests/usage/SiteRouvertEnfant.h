#pragma once

#include <QString>
#include <QStringList>

// The other studio of a road that dressed a site with background slices: the saved project opened
// again, its preview pane read until the slices load, the static site generated, its pages put
// through html5lib and its slices through GraphicsMagick. Started by a ProcessusEnfant on the
// test `SiteRouvert::Enfant`, it writes one line each to its output file:
//   volet <name WxH>|<name WxH>...   the slices as the preview pane loaded them
//   messages <texts>|...             what the user was told meanwhile
//   html5lib ok                      or the checker's problems
//   tranche <name> <format> <WxH>    each slice of the generated site ("absente" when missing)
namespace SiteRouvert
{
inline const QString Enfant = QStringLiteral("SiteRouvertEnfant.ApercuEtGeneration");

// The slices that the site's row of the project `fichier` names, lower-case, sorted.
QStringList Tranches(const QString& fichier);

// What the child writes when all goes well, for slices given as "name FORMAT WxH", sorted by name.
QStringList Attendu(const QStringList& tranches);
} // namespace SiteRouvert
