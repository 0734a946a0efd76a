/*
 * Puts in place what a form needs to send its mail from the site itself. EcrireDansSite finds the
 * site's include folder and passes it to Ecrire, which copies two program files that are the same
 * for every form and then writes one generated PHP file for this form. Configuration builds that
 * text from the form's settings and fields as they are at the call, so a later change needs a new
 * write.
 */
#include "cells/formulaire/ScriptEnvoiMail.h"

#include "cells/DossiersProjet.h"
#include "cells/formulaire/AdresseMailSite.h"
#include "cells/formulaire/webemail.h"
#include "platform/base/Erreur.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "webutils/Crlf.h"
#include "webutils/WebUtils.h"

namespace {

QString fichierProgramme(const QString& nom)
{
    const QString chemin = Chemin::Resoudre(ProgramFolder::Path(), QStringLiteral("VezuzIde/") + nom);
    // Tested before reading, so that the error carries the full path that was looked for.
    if (!Chemin::FichierExiste(chemin))
        throw Erreur::Standard(Erreur::FichierIntrouvable, chemin);
    return FichierTexte::Lire(chemin);
}

} // namespace

QString ScriptEnvoiMail::NomConfiguration(int NumEmail)
{
    // One file per form number, so that writing one form leaves the others' settings alone: 12
    // gives formulaire_12.php.
    return QStringLiteral("formulaire_") + QString::number(NumEmail) + QStringLiteral(".php");
}

QString ScriptEnvoiMail::Configuration(webemail& formulaire)
{
    // Numbers are written bare; texts go through LitteralPhp because they land in PHP source,
    // where a raw apostrophe in a subject could end the string.
    QString texte = QStringLiteral("<?php") + Crlf
                    + QStringLiteral("// What the messages of e-mail form ") + QString::number(formulaire.NumEmail)
                    + QStringLiteral(" carry, written with the site; read by envoimail.php only.") + Crlf
                    + QStringLiteral("return [") + Crlf
                    + QStringLiteral("    'destinataire' => ") + WebUtils::LitteralPhp(formulaire.Destinataire())
                    + QStringLiteral(",") + Crlf
                    + QStringLiteral("    'sujet' => ") + WebUtils::LitteralPhp(formulaire.SujetEmail)
                    + QStringLiteral(",") + Crlf
                    + QStringLiteral("    'priorite' => ") + QString::number(formulaire.Priority) + QStringLiteral(",")
                    + Crlf
                    // The messages go out from the site's address.
                    + QStringLiteral("    'expediteur' => ") + WebUtils::LitteralPhp(AdresseMailSite::Courante())
                    + QStringLiteral(",") + Crlf;
    using Regle = webemail::RegleAdresse;
    QStringList refus;
    // Pairs the key of an address rule with the message for it; the join below puts commas between
    // the four entries only.
    for (const auto& [cle, regle] : {std::pair{"arobase", Regle::Arobase}, std::pair{"point", Regle::PointApresArobase},
                                     std::pair{"fin", Regle::PointFinal}, std::pair{"forme", Regle::Forme}})
        refus << WebUtils::LitteralPhp(QLatin1String(cle)) + QStringLiteral(" => ")
                     + WebUtils::LitteralPhp(webemail::MessageAdresse(regle));
    texte += QStringLiteral("    'adresse_refusee' => [") + refus.join(QStringLiteral(", ")) + QStringLiteral("],") + Crlf
             + QStringLiteral("    'champs' => [") + Crlf;
    ColChamp& champs = formulaire.ColChamp();
    for (int i = 1; i <= champs.Count(); ++i) {
        const Champ& champ = champs.Item(i);
        // 'obligatoire' is present only for a required field and holds its message: an optional
        // field of kind 5 gets just 'libelle' and 'type' => 5.
        texte += QStringLiteral("        ['libelle' => ") + WebUtils::LitteralPhp(champ.LibelleChamp)
                 + QStringLiteral(", 'type' => ") + QString::number(champ.TypeChamp)
                 + (champ.ChampRequis ? QStringLiteral(", 'obligatoire' => ")
                                            + WebUtils::LitteralPhp(webemail::MessageObligatoire(champ.LibelleChamp))
                                      : QString())
                 + QStringLiteral("],") + Crlf;
    }
    texte += QStringLiteral("    ],") + Crlf + QStringLiteral("];") + Crlf;
    return texte;
}

void ScriptEnvoiMail::Ecrire(webemail& formulaire, const QString& dossierInclude)
{
    // The template is read before the write starts, so a missing EnvoiMail.sps raises before any
    // file is touched.
    FichierTexte::Ecrire(Chemin::Joindre(dossierInclude, QStringLiteral("envoimail.php")),
                         fichierProgramme(QStringLiteral("EnvoiMail.sps")));
    // The script's session, token and upload rules are the site library's, in every mode.
    FichierTexte::Ecrire(Chemin::Joindre(dossierInclude, QStringLiteral("class_db.php")),
                         fichierProgramme(QStringLiteral("class_db.php")));
    FichierTexte::Ecrire(Chemin::Joindre(dossierInclude, NomConfiguration(formulaire.NumEmail)),
                         Configuration(formulaire));
}

void ScriptEnvoiMail::EcrireDansSite(webemail& formulaire)
{
    const QString include = DossiersProjet::DossierSite(QStringLiteral("include"));
    // The return is silent: the caller is not told that nothing was written.
    if (include.isEmpty())
        return;
    Ecrire(formulaire, include);
}
