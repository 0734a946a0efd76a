/*
 * Lets the user pick a project file and hands its path back from Ouvrir. The path lives twice: in
 * the read-only field, which stays filled between uses, and in m_resultat, which is what the
 * caller gets.
 */
#include "paint/ui/frmNomProjet.h"

#include "platform/files/Chemin.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

frmNomProjet::frmNomProjet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmNomProjet"), this);
    setWindowTitle(QStringLiteral("Ajout d'un projet OV"));
    chemin = OutilsFenetre::Champ("chemin", this);
    // Read-only, so a path enters only through the file chooser and the field cannot drift from
    // m_resultat by typing.
    chemin->setReadOnly(true);
    chemin->setMinimumWidth(360);
    CommandRechercheOV = new QPushButton(QStringLiteral("..."), this);
    CommandRechercheOV->setObjectName(QStringLiteral("CommandRechercheOV"));
    CommandRechercheOV->setToolTip(QStringLiteral("Rechercher un projet"));
    auto* rangee = new QHBoxLayout;
    rangee->addWidget(chemin, 1);
    rangee->addWidget(CommandRechercheOV);
    auto* colonne = new QVBoxLayout(this);
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    colonne->addLayout(rangee);
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, Valider, Annuler, "Valider", "Annuler"));

    connect(CommandRechercheOV, &QPushButton::clicked, this, [this] { CommandRechercheOV_Click(); });
    connect(Valider, &QToolButton::clicked, this, [this] { Valider_Click(); });
    connect(Annuler, &QToolButton::clicked, this, [this] { Annuler_Click(); });
}

QString frmNomProjet::Ouvrir()
{
    exec();
    return m_resultat;
}

void frmNomProjet::CommandRechercheOV_Click()
{
    const QString fichier = MessageService::Actif().ChoisirFichierOuvrir(
        QStringLiteral("Ajout d'un projet OV"), Filtre, Chemin::Dossier(chemin->text()));
    // An empty name means the chooser was left without a file: the earlier path and result both
    // stay.
    if (fichier.isEmpty())
        return;
    chemin->setText(fichier);
    m_resultat = fichier;
}

void frmNomProjet::Valider_Click()
{
    hide();
    accept();
}

void frmNomProjet::Annuler_Click()
{
    // Only the result is emptied; the field keeps its path, whose folder is where the next search
    // starts.
    m_resultat.clear();
    reject();
}
