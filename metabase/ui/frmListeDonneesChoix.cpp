// The choice buttons of the record-entry window: a page object through the object chooser, a
// file through the file chooser, copied into the project's data folder.
#include "cells/FichiersTemporairesObjet.h"
#include "cells/Tessera.h"
#include "metabase/EnregistrementSaisie.h"
#include "metabase/FichiersSaisie.h"
#include "metabase/ui/frmListeDonnees.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>

// Handles the three kinds of choice button, each keeping its field's value in the "Tag" property
// and showing a readable caption. An object choice stores the type and number picked in a Tessera.
// Both file handlers find their button, work out a file filter and hand over to choisirFichier,
// which stores the file name. The names this opening really copied gather in m_copies, and a later
// cancelled choice consults that set before it deletes a file from the data folder.
void frmListeDonnees::CmdChoixModele_Click(int i)
{
    QPushButton* bouton = CmdChoixModele.value(i);
    if (!bouton)
        return;
    OutilsFenetre::Executer([&] {
        Tessera cellule;
        cellule.numligne = -1;
        cellule.ConnexionCase = scon;
        cellule.ConnexionCaseWeb = ConVezuzIde;
        int32_t num = -1;
        QString type;
        cellule.OuvrirChoixObjet(num, type);
        if (type.isEmpty()) {
            // Cancelled: the field is emptied, its caption stays.
            bouton->setProperty("Tag", QString());
            return;
        }
        // The stored value joins type and number with an underscore: type "page" and number 12
        // give "page_12".
        const QString valeur = type + QLatin1Char('_') + QString::number(num);
        bouton->setProperty("Tag", valeur);
        const QString libelle = EnregistrementSaisie::LibelleObjet(*scon, ConVezuzIde, valeur);
        // Only a null label leaves the old caption in place; an empty but non-null one would be
        // shown.
        if (!libelle.isNull())
            bouton->setText(libelle);
    });
}

void frmListeDonnees::CmdFichierModele_Click(int i)
{
    if (QPushButton* bouton = CmdFichierModele.value(i))
        choisirFichier(bouton, FichiersSaisie::FiltreImage());
}

void frmListeDonnees::CmdFichAutreModele_Click(int i)
{
    QPushButton* bouton = CmdFichAutreModele.value(i);
    if (!bouton)
        return;
    QString motifs;
    // The type test is needed because IndexControle counts within one control group, so a field of
    // another type can carry the same index. With no match motifs stays null.
    for (const DescChamp& desc : std::as_const(Formulaire.Table.DescChamps))
        if (desc.IndexControle == i && desc.TypeChamp == 9)
            motifs = desc.Masque;
    choisirFichier(bouton, FichiersSaisie::FiltreAutre(motifs));
}

void frmListeDonnees::choisirFichier(QPushButton* bouton, const QString& filtre)
{
    try {
        const QString dossier = FichiersTemporairesObjet::DossierDonnees();
        const QString chemin =
            MessageService::Actif().ChoisirFichierOuvrir(QStringLiteral("Choix d'un fichier"), filtre, QString());
        if (!chemin.isEmpty()) {
            QString nom = Chemin::NomFichier(chemin);
            if (QFileInfo(chemin).isFile()) {
                bool copie = false;
                nom = FichiersSaisie::Copier(chemin, dossier, &copie);
                if (copie)
                    m_copies.insert(nom);
            } else {
                MsgBox(QStringLiteral("Chemin d'accès introuvable"), vbOKOnly | vbCritical,
                       QStringLiteral("Enregistrement"));
            }
            bouton->setProperty("Tag", nom);
            bouton->setText(EnregistrementSaisie::LegendeFichier(nom));
            return;
        }
        // Cancelled: the field names no file. Its file goes only when this opening copied it
        // and no other field of the form names it.
        const QString ancien = Tag(bouton);
        bool encoreNomme = false;
        // Both groups are searched because an image field and another file field can hold the same
        // name.
        for (const QList<QPushButton*>* groupe : {&CmdFichierModele, &CmdFichAutreModele})
            for (QPushButton* autre : *groupe)
                encoreNomme = encoreNomme || (autre != bouton && Tag(autre) == ancien);
        if (!ancien.isEmpty() && m_copies.contains(ancien) && !encoreNomme) {
            const QString fichier = Chemin::Joindre(dossier, ancien);
            if (QFileInfo::exists(fichier)) {
                // On Windows a read-only file cannot be removed, so the owner's write permission
                // is added first.
                QFile::setPermissions(fichier, QFile::permissions(fichier) | QFile::WriteOwner);
                // The throw skips the lines that empty the button, so the field still names the
                // file that could not be removed.
                if (!QFile::remove(fichier))
                    throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : ") + fichier);
            }
            // The name leaves the set even when the file was already gone from the folder.
            m_copies.remove(ancien);
        }
        bouton->setText(QStringLiteral("Pas de fichier sélectionné"));
        bouton->setProperty("Tag", QString());
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Description(), vbOKOnly | vbCritical, QStringLiteral("Erreur"));
    }
}
