#pragma once

#include "cells/Tessera.h"
#include "cells/ui/frmTessera.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "tests/support/FenetreModale.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <gtest/gtest.h>

// Line 100 of page `numPage` (made when missing) and its cell 2000 showing object `numero` of kind
// `type` (made or replaced), where the object manager of the tests opens.
inline void PlacerCelluleGestionnaire(Connexion& con, const QString& type, int32_t numero, int32_t numPage)
{
    Recordset ligne;
    ligne.Open(QStringLiteral("select NumLigne from Ligne where NumLigne = 100"), &con);
    if (ligne.Eof())
        con.Execute(QStringLiteral("insert into Ligne (NumLigne, NumPage, PositionLigne) values (100, ?, 1)"), {numPage});
    ligne.Close();
    con.Execute(QStringLiteral("delete from [Case] where NumCase = 2000"));
    con.Execute(QStringLiteral("insert into [Case] (NumCase, NumLigne, PositionCase, TypeObjetCase, NumObjetCase) "
                               "values (2000, 100, 1, ?, ?)"),
                {type, numero});
}

// The object manager opened, as the studio opens it, on cell 2000 of line 100 (placed there by
// PlacerCelluleGestionnaire) showing object `numero` of kind `type`, with `action` run on the
// kind's editor once the window shows; the window is cancelled afterwards when `action` left it
// open.
//   OuvrirGestionnaire<ControleTableauEditeur>(con, "Tableau", 1, numPage, [](frmTessera& f, WebTableauCtr& e) {...});
template<class Adaptateur>
void OuvrirGestionnaire(
    Connexion& con, const QString& type, int32_t numero, int32_t numPage,
    const std::function<void(frmTessera&, std::remove_pointer_t<decltype(std::declval<Adaptateur&>().Controle())>&)>&
        action)
{
    PlacerCelluleGestionnaire(con, type, numero, numPage);
    Tessera c;
    c.numcase = 2000;
    c.numligne = 100;
    c.TypeObjetCase = type;
    c.NumObjetCase = numero;
    c.PositionCase = 1;
    c.ConnexionCase = &con;
    QuandFenetreModale<frmTessera>([&action, &type](frmTessera& f) {
        auto* controle = dynamic_cast<Adaptateur*>(f.ControleAffiche());
        if (!controle) {
            ADD_FAILURE() << "no editor for " << type.toStdString();
            f.CommandAnnuler_Click();
            return;
        }
        action(f, *controle->Controle());
        if (f.isVisible())
            f.CommandAnnuler_Click();
    });
    frmTessera fenetre;
    fenetre.Ouvrir(c, true, -1, numPage);
}
