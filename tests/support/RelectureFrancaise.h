#pragma once

#include <QString>
#include <QStringList>

// What a careful French editor would not let through in a text the user reads, as far as a rule
// can tell: two spaces in a row; "!" or "?" glued to the word before it; an ordinary space inside
// guillemets or between a figure and its unit, where a wrapped line may break ("«" alone at a
// line's end, "7,5" and "Mo)" on two lines); a capital left without its accent ("A tout moment",
// "Ecole", "Etes-vous"); a word misspelt or spelt two ways ("Conctactez", "Email" for "E-mail",
// "800 X 600" for "800 × 600", "Aucune Ligne" in the middle of a sentence). The layout audit reads
// captions with it, the message recorder every message. Each fault is a short sentence naming the
// text.
namespace RelectureFrancaise {

QStringList Fautes(const QString& texte);
// The same without the accents nor the spelling: two spaces, "!" or "?" glued to their word, and
// the spaces that must not break.
QStringList Typographie(const QString& texte);
// The words misspelt, spelt otherwise than the program spells them, or capitalised in the middle
// of a sentence.
QStringList Orthographe(const QString& texte);
// The first word written without the accent French gives it ("Etes" for "Êtes", "Apercu" for
// "Aperçu", "A" opening a sentence for "À"); empty when there is none.
QString MotSansAccent(const QString& texte);

// "Champ de Saisie": the word after a lowercase linking word ("de", "à", "du", "des", "en")
// written with a capital, as a list of choices should not; empty when there is none.
QString MajusculeDeTitre(const QString& texte);

// "Aucune Ligne modèle": a common noun after an article written with a capital in the middle of a
// sentence; the word, or empty.
QString MajusculeEnPhrase(const QString& texte);

// A title that stops on a linking word ("Définition d'un type pour"): the name it was built with
// was empty. The word, or empty.
QString FinEnSuspens(const QString& titre);

} // namespace RelectureFrancaise
