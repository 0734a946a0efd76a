#pragma once

#include "platform/base/Raccord.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The page-template chooser of the image editor's library: the user picks a model page from the
// template projects. While none is installed the page wizard is disabled.
class ModelesDePages : public Raccord<ModelesDePages>
{
public:
    virtual ~ModelesDePages() = default;

    // Shows the chooser on the project of `con`; `dossierProgramme` is the program folder. When
    // a template page is chosen: `numPage` becomes its number in the template's database, the
    // template project's folder and name are given, `conModele` holds an open connection to its
    // database, and the answer is true. Cancelled: false, nothing changed.
    virtual bool OuvrirModelePage(Connexion& con, int32_t& numPage, const QString& dossierProgramme,
                                  QString& dossierModele, QString& nomModele,
                                  std::unique_ptr<Connexion>& conModele) = 0;
};
