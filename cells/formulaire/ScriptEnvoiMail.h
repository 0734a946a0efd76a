#pragma once

#include <QString>

class webemail;

// The site's own mail script, which the e-mail forms post to when no hosted service is set:
// include/envoimail.php (the program folder's VezuzIde/EnvoiMail.sps, the same for every form)
// and, per form, include/formulaire_<NumEmail>.php, which holds what the script sends by: the
// stored recipient, subject and priority and the form's fields, which it checks as the form's
// page does before it sends anything. The script reads nothing else
// from the request than the fields' values, so a posted recipient is never used. The site
// library include/class_db.php goes with them: the script takes its session and token from it.
class ScriptEnvoiMail
{
public:
    // Writes the three files into the site folder's include (setting Parametres/stockage); nothing
    // when no site folder is set. A missing template or an unwritable file raises Erreur.
    static void EcrireDansSite(webemail& formulaire);
    // The same into `dossierInclude`.
    static void Ecrire(webemail& formulaire, const QString& dossierInclude);

    // The text of include/formulaire_<NumEmail>.php: a PHP array of literals, with the site's
    // address the messages go out from and the messages of the form's checks.
    static QString Configuration(webemail& formulaire);
    static QString NomConfiguration(int NumEmail);
};
