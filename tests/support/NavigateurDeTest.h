#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class QUrl;
class QWebEnginePage;
class QWebEngineView;

// What the embedded browser makes of a page: the value of `script`, as text, once `html` is
// loaded in a page of its own; "<pas de réponse>" when the browser gives nothing within a minute.
QString DansLeNavigateur(const QString& html, const QString& script);
// The same for the page file at `chemin`, loaded from its file address so that the addresses it
// names resolve as a browser resolves them (its pictures loaded from the files beside it).
QString DansLeFichier(const QString& chemin, const QString& script);
// The same for any address, such as a page file with a query.
QString DansLAdresse(const QUrl& adresse, const QString& script);

// The value of `script` run in `page`, once it answers; none when its answer is lost (the
// document it ran in was replaced by a load first) or after a minute without an answer. The
// browser may still answer later, even at the page's deletion: its answer then goes nowhere.
std::optional<QVariant> ReponseScript(QWebEnginePage* page, const QString& script);
// The same in the page `vue` shows; an invalid value when there is no answer.
QVariant ResultatScript(QWebEngineView* vue, const QString& script);

// Waits until the text editor (CKEditor, instance "editeur") of the page `vue` shows is ready;
// false after a minute.
bool EditeurTextePret(QWebEngineView* vue);
