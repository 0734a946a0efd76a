// The access code of a members-only category in a dynamic site.
#include "studio/pages/WebCategorie.h"

#include "cells/ObjetPage.h"
#include "cells/RegistreObjets.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "studio/project/InfoProjet.h"
#include "style/WebStyle.h"

namespace {

// The HTML of the access object, for the dynamic site; the empty text for none or for a kind
// the access page does not show.
QString htmlObjet(const WebCategorie& categorie, const InfoProjet& projet, Connexion* conVezuzIde)
{
    // -1 means the category has no access object, so nothing is created or read and the visible
    // part gets an empty text in its place.
    if (categorie.numobjet == -1)
        return QString();
    const QString& type = categorie.TypeObjet;
    if (type != QLatin1String("Texte") && type != QLatin1String("Image") && type != QLatin1String("Tableau")
        && type != QLatin1String("Recherche"))
        return QString();
    // Creer may return no object even for one of the four accepted kinds; that case also gives the
    // empty text instead of a call on a null pointer.
    std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(type);
    if (!objet)
        return QString();
    // The object is loaded from the category's own project database; conVezuzIde is only passed
    // along and is null when the caller of Exporter leaves out that argument.
    objet->Ouvrir(categorie.numobjet, categorie.ConCategorie, conVezuzIde);
    // The password stays in include/config_db.php: an object's server code connects through it.
    ParametresExport parametres;
    parametres.mysql_serveur = projet.MysqlServeur;
    parametres.mysql_base = projet.MysqlBase;
    parametres.mysql_login = projet.MysqlLogin;
    parametres.Statique = false;
    // A "Tableau" receives 0 for both numligne and numpage, the three other kinds receive -1 for
    // both.
    parametres.numligne = type == QLatin1String("Tableau") ? 0 : -1;
    parametres.numpage = type == QLatin1String("Tableau") ? 0 : -1;
    return objet->Exporter(parametres);
}

QString modele(const QString& nom)
{
    return Chemin::Resoudre(ProgramFolder::Path(), QStringLiteral("VezuzIde/") + nom);
}

} // namespace

QString WebCategorie::Exporter(const InfoProjet& projet, Connexion* conVezuzIde)
{
    // Built before either template is looked for, so a failure of the object reaches the caller
    // before any message box is shown.
    const QString objet = htmlObjet(*this, projet, conVezuzIde);
    QString classe;
    if (StyleTexteAccesCategorie != -1) {
        WebStyle style;
        style.Ouvrir(StyleTexteAccesCategorie, ConCategorie);
        classe = style.StyleName;
    }

    QString acces;
    const QString cheminAcces = modele(QStringLiteral("Acces.sps"));
    if (Chemin::FichierExiste(cheminAcces)) {
        acces = FichierTexte::Lire(cheminAcces);
        if (StyleTexteAccesCategorie != -1)
            acces.replace(QStringLiteral("<STYLETEXTE>"), classe);
        // With no access object the marker is replaced by the empty text, so it does not show up
        // in the page.
        acces.replace(QStringLiteral("<OBJET>"), objet);
    } else {
        // A missing Acces.sps is not fatal: after the message, acces stays empty and the script is
        // still built around it. A missing AccesPHP.sps below ends the export.
        MsgBox(QStringLiteral("Erreur, code de gestion de catégorie absent ! \r\nContactez Orvane-Atelier"), vbCritical,
               QStringLiteral("Erreur"));
    }

    const QString cheminScript = modele(QStringLiteral("AccesPHP.sps"));
    if (!Chemin::FichierExiste(cheminScript)) {
        MsgBox(QStringLiteral("Erreur, code de gestion ASP de catégorie absent ! \r\nContactez Orvane-Atelier"),
               vbCritical, QStringLiteral("Erreur"));
        return QString();
    }
    QString script = FichierTexte::Lire(cheminScript);
    // Inserted before the two other markers are replaced, so a <COULEURFONDACCES> or
    // <NUMCATEGORIE> inside the visible part is filled in as well.
    script.replace(QStringLiteral("<ACCES>"), acces);
    script.replace(QStringLiteral("<COULEURFONDACCES>"), WebStyle::ColorToHexa(CouleurFondAccesCategorie));
    script.replace(QStringLiteral("<NUMCATEGORIE>"), QString::number(NumCategorie));
    return script;
}
