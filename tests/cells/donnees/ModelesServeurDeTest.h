#pragma once

#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "tests/studio/project/ProgrammeCreation.h"

#include <QString>

// The shipped files of the data-table object's PHP pages copied into a test's private program
// folder: the three templates, their shared functions, the site's class_db.php and run-time
// tables.
inline void InstallerModelesServeur(const ProgrammeCreation& programme)
{
    for (const char* fichier : {"VezuzIde/ProduitsASP.sps", "VezuzIde/ProdSaisASP.sps", "VezuzIde/ProdModASP.sps",
                                "VezuzIde/ProdFonctionsASP.sps", "VezuzIde/class_db.php", "cfg/create_tables.sql"})
        programme.Ecrire(QString::fromLatin1(fichier),
                         FichierTexte::LireOctets(Chemin::Joindre(programme.Livre(), QString::fromLatin1(fichier))));
}
