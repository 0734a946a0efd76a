/*
 * Creates three line edits, hands them back through the reference parameters and lays them out in
 * a form. The returned layout has no parent yet: the caller must install it.
 */
#include "studio/ui/projet/ChampsSite.h"

#include "platform/ui/OutilsFenetre.h"

#include <QFormLayout>

QFormLayout* ChampsSite(QWidget* parent, QLineEdit*& site, QLineEdit*& email, QLineEdit*& copyright)
{
    site = OutilsFenetre::Champ("site", parent);
    email = OutilsFenetre::Champ("Email", parent);
    copyright = OutilsFenetre::Champ("copyright", parent);
    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("Adresse du site"), site);
    formulaire->addRow(QStringLiteral("Adresse E-mail"), email);
    formulaire->addRow(QStringLiteral("Copyright"), copyright);
    return formulaire;
}
