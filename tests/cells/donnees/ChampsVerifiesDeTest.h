#pragma once

#include "cells/donnees/webConfigObjet.h"
#include "metabase/ChampsTable.h"
#include "tests/metabase/ConceptionDeTest.h"

#include <QString>
#include <QStringList>

// A designed table of houses whose fields cover what the forms' checks look at, each field
// placed by its own position (not its order of insertion):
//   position  label (column)                type   shown in   mask    required
//   0         Ville d'origine (Ville)       text   search     ??      yes
//   1         Référence (Référence)         text   both       ##-##   yes
//   2         Prix (Prix)                   text   input      #####   no
//   3         Photo d'ensemble (Photo)      image  both       -       no
//   4         Plan (Plan)                   file   input      -       no   (extensions pdf, doc)
//   5         Notice (Notice)               file   both       -       no   (no extension)
//   6         Vue de l'entrée (Vue)         image  neither    -       yes
//   7         Remarques (Remarques)         text   both       -       no
// and, beside it, a table of plots without fields and a table of gardens that no object chooses.
class ChampsVerifiesDeTest : public ConceptionDeTest
{
protected:
    void SetUp() override
    {
        ConceptionDeTest::SetUp();
        const int32_t immobilier = groupement(QStringLiteral("Immobilier"));
        maisons = table(QStringLiteral("Maisons"), immobilier);
        terrains = table(QStringLiteral("Terrains"), immobilier);
        jardins = table(QStringLiteral("Jardins"), immobilier);
        using namespace TablesDonnees;
        champVerifie(maisons, QStringLiteral("Référence"), QStringLiteral("Référence"), TablesDonnees::Texte, RechercheEtSaisie, 1,
                     masque(QStringLiteral("##-##")), true);
        champVerifie(maisons, QStringLiteral("Ville d'origine"), QStringLiteral("Ville"), TablesDonnees::Texte, Recherche, 0,
                     masque(QStringLiteral("??")), true);
        champVerifie(maisons, QStringLiteral("Prix"), QStringLiteral("Prix"), TablesDonnees::Texte, Saisie, 2,
                     masque(QStringLiteral("#####")), false);
        champVerifie(maisons, QStringLiteral("Photo d'ensemble"), QStringLiteral("Photo"), FichierImage,
                     RechercheEtSaisie, 3);
        const int32_t plan =
            champVerifie(maisons, QStringLiteral("Plan"), QStringLiteral("Plan"), FichierAutre, Saisie, 4);
        valeurs(plan, {QStringLiteral("pdf"), QStringLiteral("doc")});
        champVerifie(maisons, QStringLiteral("Notice"), QStringLiteral("Notice"), FichierAutre, RechercheEtSaisie, 5);
        champVerifie(maisons, QStringLiteral("Vue de l'entrée"), QStringLiteral("Vue"), FichierImage, Aucun, 6, -1,
                     true);
        champVerifie(maisons, QStringLiteral("Remarques"), QStringLiteral("Remarques"), TablesDonnees::Texte, RechercheEtSaisie, 7);
        champVerifie(jardins, QStringLiteral("Surface"), QStringLiteral("Surface"), TablesDonnees::Texte, RechercheEtSaisie, 0,
                     masque(QStringLiteral("###")), true);
    }

    // A mask row of the designer's list of masks.
    int32_t masque(const QString& masque)
    {
        sql(QStringLiteral("insert into TypeControle (NomTypeControle, MasqueTypeControle) values (?, ?)"),
            {QString(QStringLiteral("Masque ") + masque), masque});
        return nombre(QStringLiteral("select max(NumTypeControle) from TypeControle"));
    }

    int32_t champVerifie(int32_t numTable, const QString& libelle, const QString& code, int type, int usage,
                         int position, int32_t controle = -1, bool requis = false)
    {
        sql(QStringLiteral("insert into Critere (CodeCritere, CodeCritereSQL, NumGroupement, NumObjet, TypeCritere) "
                           "select ?, ?, NumGroupement, 1, ? from [Table] where NumTable = ?"),
            {libelle, code, type, numTable});
        const int32_t critere = nombre(QStringLiteral("select max(NumCritere) from Critere"));
        return ChampsTable::AjouteChamp(critere, numTable, int16_t(type), 0, 25, int16_t(usage), int16_t(position),
                                        controle, requis ? 1 : 0, con());
    }

    void valeurs(int32_t numChamp, const QStringList& codes)
    {
        for (const QString& code : codes)
            sql(QStringLiteral("insert into Valeur (NumChamp, CodeValeur) values (?, ?)"), {numChamp, code});
    }

    // An object of that interface over the designed tables, with its options string.
    webConfigObjet objet(const QString& type, const QString& options)
    {
        webConfigObjet o;
        o.Initialiser(1, &con(), nullptr, type);
        o.OptionsConfigObjet = options;
        return o;
    }

    int32_t maisons = 0;
    int32_t terrains = 0;
    int32_t jardins = 0;
};
