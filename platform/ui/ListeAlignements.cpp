/*
 * Fills a combo box with French words while keeping each raw alignment value as item data, so that
 * Choisir and Valeur work on values and not on the displayed words.
 */
#include "platform/ui/ListeAlignements.h"

#include <QComboBox>
#include <QHash>

QString ListeAlignements::Libelle(const QString& valeur)
{
    static const QHash<QString, QString> libelles{
        {QStringLiteral("LEFT"), QStringLiteral("À gauche")}, {QStringLiteral("CENTER"), QStringLiteral("Centré")},
        {QStringLiteral("RIGHT"), QStringLiteral("À droite")}, {QStringLiteral("TOP"), QStringLiteral("En haut")},
        {QStringLiteral("MIDDLE"), QStringLiteral("Au milieu")}, {QStringLiteral("BOTTOM"), QStringLiteral("En bas")},
    };
    // An unknown value is its own label, so it still shows in the list.
    return libelles.value(valeur, valeur);
}

void ListeAlignements::Remplir(QComboBox* liste, const QStringList& valeurs)
{
    for (const QString& valeur : valeurs)
        liste->addItem(Libelle(valeur), valeur);
}

void ListeAlignements::Choisir(QComboBox* liste, const QString& valeur)
{
    // findData gives -1 for an absent value, and the selection then stays as it was.
    const int index = liste->findData(valeur);
    if (index >= 0)
        liste->setCurrentIndex(index);
}

QString ListeAlignements::Valeur(const QComboBox* liste)
{
    return liste->currentData().toString();
}
