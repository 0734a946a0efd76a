/*
 * Finds the window a dialog opens from, and places windows either over it or where they last
 * stood. RetenirPlace writes the position as "x,y" and PlacerCommeAvant reads it back, so both
 * must keep the same section and format.
 */
#include "platform/ui/FenetreOuvrante.h"

#include "platform/files/Settings.h"

#include <QApplication>
#include <QPoint>
#include <QScreen>
#include <QWidget>

namespace {

const QString SectionPlaces = QStringLiteral("Fenetres");

} // namespace

QWidget* FenetreOuvrante()
{
    if (QWidget* modale = QApplication::activeModalWidget())
        return modale;
    return QApplication::activeWindow();
}

void CentrerSurFenetreOuvrante(QWidget& fenetre)
{
    QWidget* proprietaire = FenetreOuvrante();
    if (!proprietaire || proprietaire == &fenetre)
        return;
    // Both centres are taken from the frame or the client area: the owner's is in screen
    // coordinates, the dialog's is half its own size.
    fenetre.move(proprietaire->frameGeometry().center() - fenetre.rect().center());
}

void RetenirPlace(const QWidget& fenetre, const QString& nom)
{
    const QPoint place = fenetre.pos();
    Settings::SaveSetting(SectionPlaces, nom, QStringLiteral("%1,%2").arg(place.x()).arg(place.y()));
}

void PlacerCommeAvant(QWidget& fenetre, const QString& nom)
{
    // "120,45" gives two numbers; any other shape fails the checks below.
    const QStringList valeurs = Settings::GetSetting(SectionPlaces, nom).split(QLatin1Char(','));
    bool x = false;
    bool y = false;
    const QPoint place(valeurs.value(0).toInt(&x), valeurs.value(1).toInt(&y));
    // Its title bar must stay where the mouse reaches it.
    if (valeurs.size() != 2 || !x || !y || !QGuiApplication::screenAt(place + QPoint(20, 10)))
        return;
    fenetre.move(place);
}
