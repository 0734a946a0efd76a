#pragma once

#include <QString>
#include <QStringList>

// What a careful French editor would not let through in a text the user reads, as far as a rule
// can tell: two spaces in a row; "!" or "?" glued to the word before it; a capital left without
// its accent ("A tout moment", "Ecole", "Etes-vous"). The layout audit reads captions with it, the
// message recorder every message. Each fault is a short sentence naming the text.
namespace RelectureFrancaise {

QStringList Fautes(const QString& texte);
// The same without the accents: two spaces, and "!" or "?" glued to their word.
QStringList Typographie(const QString& texte);
// The first word written without the accent French gives it ("Etes" for "Êtes", "Apercu" for
// "Aperçu", "A" opening a sentence for "À"); empty when there is none.
QString MotSansAccent(const QString& texte);

// "Champ de Saisie": the word after a lowercase linking word ("de", "à", "du", "des", "en")
// written with a capital, as a list of choices should not; empty when there is none.
QString MajusculeDeTitre(const QString& texte);

// A title that stops on a linking word ("Définition d'un type pour"): the name it was built with
// was empty. The word, or empty.
QString FinEnSuspens(const QString& titre);

} // namespace RelectureFrancaise
