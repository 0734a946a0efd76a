/*
 * Rebuilds the built-in model tables of a project database from the constant arrays of the header.
 * Both entry points empty their tables first, then insert parents before children: page models
 * before their lines and slots, category models before their items. All statements run on the
 * caller's connection, with values bound as parameters, so an apostrophe as in "Plan d'accès"
 * needs no escaping.
 */
#include "studio/site/ModelesIntegres.h"

#include "platform/db/Connexion.h"

#include <QString>
#include <algorithm>

namespace {

const QString InsertionPage = QStringLiteral(
    "insert into ModelePage (NumModele,NomModele,FichierImageModele,PositionModele) values(?,?,?,?)");
// The model number comes last here but first in ModeleLigneIntegre, so the values are listed by
// hand in column order.
const QString InsertionLigne =
    QStringLiteral("insert into ModeleLigne (NumLigne,Largeur,Hauteur,PositionLigne,NumModele) values(?,?,?,?,?)");
const QString InsertionObjet = QStringLiteral(
    "insert into ModeleObjet (NumObjet,NumLigne,TypeObjet,Largeur,Align,Valign,PositionObjet) values(?,?,?,?,?,?,?)");

void insererLignesDuModele(Connexion& connect, int numModele)
{
    for (const ModeleLigneIntegre& ligne : ModelesLigneIntegres)
        if (ligne.NumModele == numModele)
            connect.Execute(InsertionLigne,
                            {ligne.NumLigne, ligne.Largeur, ligne.Hauteur, ligne.PositionLigne, ligne.NumModele});

    for (const ModeleObjetIntegre& objet : ModelesObjetIntegres) {
        const bool duModele = std::any_of(ModelesLigneIntegres.begin(), ModelesLigneIntegres.end(),
                                          [&](const ModeleLigneIntegre& ligne) {
                                              return ligne.NumLigne == objet.NumLigne && ligne.NumModele == numModele;
                                          });
        if (duModele)
            connect.Execute(InsertionObjet, {objet.NumObjet, objet.NumLigne, QString::fromUtf8(objet.TypeObjet),
                                             objet.Largeur, QStringLiteral("CENTER"), QStringLiteral("MIDDLE"),
                                             objet.PositionObjet});
    }
}

} // namespace

void InitModelesPage(Connexion& connect)
{
    connect.SetCommandTimeout(15);
    // Emptied first because the numbers are fixed: rows left from an earlier run would carry the
    // same numbers as the new ones.
    connect.Execute(QStringLiteral("delete * from ModelePage"));
    connect.Execute(QStringLiteral("delete * from ModeleLigne"));
    connect.Execute(QStringLiteral("delete * from ModeleObjet"));

    for (const ModelePageIntegre& modele : ModelesPageIntegres)
        connect.Execute(InsertionPage, {modele.NumModele, QString::fromUtf8(modele.NomModele),
                                        QString::fromUtf8(modele.FichierImageModele), modele.PositionModele});
    for (const ModelePageIntegre& modele : ModelesPageIntegres)
        insererLignesDuModele(connect, modele.NumModele);
    connect.SetCommandTimeout(30);
}

void InitModelesRubrique(Connexion& connect)
{
    connect.SetCommandTimeout(15);
    connect.Execute(QStringLiteral("delete * from ModeleRubrique"));
    connect.Execute(QStringLiteral("delete * from ItemModeleRubrique"));

    for (const ModeleRubriqueIntegre& modele : ModelesRubriqueIntegres)
        connect.Execute(
            QStringLiteral("insert into ModeleRubrique (NumModeleRubrique,NomModeleRubrique) values(?,?)"),
            {modele.NumModeleRubrique, QString::fromUtf8(modele.NomModeleRubrique)});
    for (const ItemModeleRubriqueIntegre& item : ItemsModeleRubriqueIntegres)
        connect.Execute(QStringLiteral("insert into ItemModeleRubrique "
                                       "(NumItemModeleRubrique,NomItemModeleRubrique,NumModeleRubrique) values(?,?,?)"),
                        {item.NumItemModeleRubrique, QString::fromUtf8(item.NomItemModeleRubrique),
                         item.NumModeleRubrique});
    connect.SetCommandTimeout(30);
}
