// Page objects in the table's cells: putting one in through the object chooser, taking it out.
#include "cells/tableau/ui/WebTableauCtr.h"

#include "cells/ChoixObjet.h"
#include "cells/MarqueurCellule.h"
#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/tableau/WebTableau.h"
#include "platform/db/Recordset.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

std::optional<QString> WebTableauCtr::NomObjet(const QString& type, int32_t numero) const
{
    static const QStringList nommes = {QStringLiteral("Texte"),    QStringLiteral("Image"),
                                       QStringLiteral("Recherche"), QStringLiteral("Compteur"),
                                       QStringLiteral("ConfigObjet"), QStringLiteral("Flash"),
                                       QStringLiteral("Email")};
    if (!nommes.contains(type))
        return std::nullopt;
    if (std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(type)) {
        Connexion* web = nullptr;
        if (type == QLatin1String("Compteur"))
            web = casecour ? casecour->ConnexionCaseWeb : nullptr;
        else if (type == QLatin1String("ConfigObjet"))
            web = webtab->ConnexionTableauWeb;
        objet->Ouvrir(numero, webtab->ConnexionTableau, web);
        return objet->Nom();
    }
    // A kind whose class is not built yet: its name is read from its row.
    const DescriptionType* description = RegistreObjets::Description(type);
    if (!description || description->table.isEmpty())
        return std::nullopt;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT %1 FROM [%2] WHERE %3 = ?").arg(description->colonneNom, description->table,
                                                                    description->colonneNumero),
            webtab->ConnexionTableau, Recordset::LectureSeule, {numero});
    return rs.Eof() ? QString() : rs.Texte(description->colonneNom);
}

void WebTableauCtr::cmd_insert_obj_Click()
{
    ChoixObjet* choix = ChoixObjet::Courant();
    if (choix && casecour)
        choix->Ouvrir(*casecour, false);
    const QString type = choix ? choix->BoiteType() : QString();
    const QString numero = choix ? choix->BoiteNum() : QString();
    if (type.isEmpty() || numero.isEmpty() || !DansGrille(lignecour, colcour)) {
        // Cancelled: a cell without an object gets its box cleared again.
        if (contenucase->text() != TexteObjet) {
            CocherObjet(false);
            contenucase->setEnabled(true);
        }
        return;
    }
    CocherObjet(true);
    if (const std::optional<QString> nom = NomObjet(type, numero.toInt()))
        objcourant->setText(*nom);
    EcrireCellule(lignecour, colcour, MarqueurCellule::Ecrire(type, numero.toInt(), objcourant->text()));
    chargement = true;
    contenucase->setText(TexteObjet);
    contenucase->setEnabled(false);
    objcourant->setEnabled(false);
    ModifierTableau();
    ChargerGrille(webtab->TabHtml());
    // The loading leaves the last cell current; the grid goes back to the cell just filled.
    MSFlexGrid1->setCurrentCell(lignecour, colcour);
    chargement = false;
    ignorerchange = false;
}

void WebTableauCtr::checkobj_Click()
{
    if (chargement)
        return;
    if (ignorerchange) {
        ignorerchange = false;
        return;
    }
    if (checkobj->isChecked())
        cmd_insert_obj_Click();
    else
        RetirerObjet();
}

void WebTableauCtr::RetirerObjet()
{
    EcrireCellule(lignecour, colcour, QString());
    chargement = true;
    objcourant->clear();
    contenucase->clear();
    // The cell holds text again: its box takes what is typed.
    contenucase->setEnabled(true);
    objcourant->setEnabled(true);
    chargement = false;
    ModifierTableau();
    if (lignecour >= 0 && lignecour < MSFlexGrid1->rowCount())
        AjusterHauteurLigne(lignecour);
    MSFlexGrid1->setFocus();
}
