/*
 * Asks for one piece of text in a modal box and returns it as a string. Ouvrir fills the field,
 * runs the box and reads m_resultat once it closes. That member is filled only when a non-empty
 * text is validated, so a cancelled box gives an empty string.
 */
#include "metabase/ui/frmSaisieValeur.h"

#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

frmSaisieValeur::frmSaisieValeur(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSaisieValeur"));
    setWindowTitle(QStringLiteral("Saisissez une valeur"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    Label1 = new QLabel(QStringLiteral("Valeur"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    val = OutilsFenetre::Champ("val", this);
    val->setMinimumWidth(260);
    Label1->setBuddy(val);
    auto* rang = new QHBoxLayout;
    rang->addWidget(Label1);
    rang->addWidget(val, 1);
    colonne->addLayout(rang);
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CommandValider, CommandAnnuler));

    connect(CommandValider, &QToolButton::clicked, this, &frmSaisieValeur::CommandValider_Click);
    connect(CommandAnnuler, &QToolButton::clicked, this, [this] {
        m_resultat.clear();
        reject();
    });
}

void frmSaisieValeur::CommandValider_Click()
{
    // Only a text of length zero is refused, and the box stays open; a single space passes and is
    // returned as typed.
    if (val->text().isEmpty()) {
        MsgBox(QStringLiteral("Veuillez saisir une valeur."), vbExclamation);
        val->setFocus();
        return;
    }
    // Set before accept, which ends the exec that Ouvrir is waiting in.
    m_resultat = val->text();
    accept();
}

QString frmSaisieValeur::Ouvrir(const QString& texte, QWidget* parent)
{
    frmSaisieValeur boite(parent);
    boite.val->setText(texte);
    boite.exec();
    return boite.m_resultat;
}
