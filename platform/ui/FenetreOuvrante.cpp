#include "platform/ui/FenetreOuvrante.h"

#include <QApplication>
#include <QWidget>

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
    fenetre.move(proprietaire->frameGeometry().center() - fenetre.rect().center());
}
