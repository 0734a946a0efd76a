#pragma once

// A real new project for the search box's tests, with the shipped results template in the
// private program folder.
#include "cells/recherche/WebRecherche.h"
#include "platform/files/FichierTexte.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QDir>

class ProjetRecherche : public ProjetNeufDeTest
{
protected:
    void SetUp() override
    {
        ProjetNeufDeTest::SetUp();
        installerModele(FichierTexte::LireOctets(QDir(programme.Livre()).filePath(QStringLiteral("VezuzIde/RecherchePHP.sps"))));
    }

    void installerModele(const QByteArray& octets) { programme.Ecrire(QStringLiteral("VezuzIde/RecherchePHP.sps"), octets); }

    // A new box, set by `regler` and saved.
    template <typename Regler>
    WebRecherche boite(Regler&& regler)
    {
        WebRecherche r;
        r.Initialiser(&con());
        regler(r);
        r.Enregistrer();
        return r;
    }
};
