#pragma once

#include <QList>
#include <QString>

class Connexion;

// Steps that bring the data of a project made by an older version into the current form, run on
// the project database once the schema upgrade has brought its tables up to date. Each works on
// its own; none depends on another having run. They open no transaction: their writes go to the
// connections as the caller has them. The VezuzIde connection may be null.

// Page breaks: older projects cut a page into sub-pages every MaxLignePage lines; the current
// model marks each line that starts a sub-page (Ligne.PageNext). Runs only while no line carries
// a mark; then, page by page, the first line is never marked and every M-th line after it is.
// A page whose MaxLignePage is Null is passed over; one whose MaxLignePage is 0 or less is
// never cut (all its lines are marked false). A line that fails to load is reported by the line
// and skipped. Sets the command time-out to 15 seconds while it runs, 30 after; a failing save
// ends the step there and reaches the caller.
void MajPageNextLignes(Connexion& connect, Connexion* conObj);

// An old text body that a conversion replaced, and the text as the user knows it.
struct CorpsRtfConverti {
    QString fichier;
    QString texte;
};

// Text bodies: every text whose old body donnees/<NumTexte>.rtf exists gets it converted into
// its HTML body donnees/<NumTexte>.html, its row updated and marked for export. A text whose
// body cannot be read or converted, or whose save fails, keeps its .rtf file and its row, and the
// others are converted all the same; the texts kept are then listed in one message. The .rtf
// files of the texts converted are deleted at once when `connect` holds no transaction; inside
// one they are returned, for the caller to delete with SupprimerCorpsRtf once it has committed
// (a rolled-back upgrade must find them again). Sets the command time-out to 15 seconds while
// it runs, 30 after.
QList<CorpsRtfConverti> ConvertirTextesHtml(Connexion& connect);

// Deletes the old bodies of texts whose conversion is committed; those that cannot be deleted
// are listed in one message.
void SupprimerCorpsRtf(const QList<CorpsRtfConverti>& corps);

// Cells: opens every row of Case and saves it again through the cell, so that every row holds
// what the cell writes (defaults for empty columns, whole-number widths, renumbered positions).
// A cell that fails to load is reported by the cell and skipped; a failing save ends the step
// and reaches the caller. Lets pending window events run once per cell.
void EnregistrerToutesCases(Connexion& connect, Connexion* conObj);
