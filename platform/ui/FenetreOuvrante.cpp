#include "platform/ui/FenetreOuvrante.h"

#include <QApplication>

QWidget* FenetreOuvrante()
{
    if (QWidget* modale = QApplication::activeModalWidget())
        return modale;
    return QApplication::activeWindow();
}
