#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QModelIndex;
class QPoint;
class QWidget;

// What the roads on a real display share: screenshots kept for the failure message, xdotool's
// real input and window search, waiting with the event loop turning. The program runs on the
// display that tests/usage/ecran-reel started (Xvfb with openbox, French locale and keyboard).
namespace EcranReel
{
// How long a step may take before a wait gives up. Only a guard: each wait ends as soon as what it
// waits for holds, and a busy machine may take long for any step.
constexpr int Garde = 120000;

// True when this process draws on an X display (not on the offscreen platform).
bool Present();

// Saves a picture of the whole screen as captures/<test>/<NN>-<nom>.png under the working folder
// and returns its path; the roads take one after each step.
QString Capturer(const QString& nom);

// Runs xdotool with these arguments and returns what it printed (trimmed); empty on failure. Keys
// ("key", "type") wait first until the window in front in this process (the top modal window, else
// the active one) has the display's keyboard, and are sent once more if none reached the program;
// a "click" waits until the window under the pointer is active and placed where Qt believes it is.
// A window that should have the keyboard and that the window manager left without it is activated
// through the display. Input that finds no target or never arrives fails the road at once.
QString Xdotool(const QStringList& arguments);

// Types `texte` on the display's French keyboard as a person does: the letters that keyboard has
// no key for (â, ê, ë...) come from its dead keys, which xdotool's own typing cannot reach.
// The keys go once the window in front has the display's keyboard; that window alone takes them,
// and the letters that did not reach it (it lost the keyboard meanwhile) are typed again once it
// has it back.
void Taper(const QString& texte, int delaiMs = 30);

// The real mouse at a point of a widget (in its own coordinates), as a person moves and presses
// it: xdotool moves the pointer there, then presses, releases or clicks the button (1 left,
// 3 right), while the event loop turns so that the program takes each event as it comes.
// Before that, the widget's window shows, is active (or is the open popup) and stands where Qt
// believes, and the display and Qt both find the widget under the pointer. A press that does not
// reach the widget is held back from the widget it reached; a click is then sent once more when
// the widget is ready again. What cannot be sent or does not arrive fails the test, with a
// screenshot. With a button held (a drag), the pointer only waits for the window's place.
void DeplacerSouris(QWidget* widget, const QPoint& point);
void AppuyerSouris(QWidget* widget, const QPoint& point, int bouton = 1);
void RelacherSouris(QWidget* widget, const QPoint& point, int bouton = 1);
void CliquerSouris(QWidget* widget, const QPoint& point, int bouton = 1);
// A click at the widget's centre.
void CliquerSouris(QWidget* widget);
// The real mouse on an item of a list, tree or table (its model index, or the item of a
// QListWidget, QTreeWidget or QTableWidget), as a person points at the row they see: the item's
// place is read once the window stands where it will be clicked, the view scrolled to it, and read
// again while the view lays itself out; the button goes once the item under the pointer is the
// one meant, and a press that finds another item there is held back and sent again.
void CliquerElement(QAbstractItemView* vue, const QModelIndex& element, int bouton = 1);
void DeplacerSurElement(QAbstractItemView* vue, const QModelIndex& element);
template <typename Vue, typename Element>
void CliquerElement(Vue* vue, Element* element, int bouton = 1)
{
    CliquerElement(vue, vue->indexFromItem(element), bouton);
}
template <typename Vue, typename Element>
void DeplacerSurElement(Vue* vue, Element* element)
{
    DeplacerSurElement(vue, vue->indexFromItem(element));
}

// Waits until the window shows where the window manager put it and has the keyboard, so that
// points of its widgets are where the mouse finds them; false after `ms` milliseconds.
bool AttendreActive(QWidget* fenetre, int ms = Garde);

// Clicks `bouton` of the modal window `fenetre` on the display once the window is active, and
// waits for the window to close. A click the window did not take (it moved under the pointer)
// leaves it open: the button is then pressed in the program, so that the road goes on, and the
// answer is false.
bool CliquerPourFermer(QWidget* fenetre, QAbstractButton* bouton, int ms = Garde);

// The X identifier of the visible window whose title is exactly `titre`, waiting for it up to
// `ms` milliseconds; 0 when none showed.
qulonglong AttendreFenetre(const QString& titre, int ms = Garde);

// Turns the event loop until `condition` holds or `ms` milliseconds have passed.
bool Attendre(const std::function<bool()>& condition, int ms = Garde);
} // namespace EcranReel
