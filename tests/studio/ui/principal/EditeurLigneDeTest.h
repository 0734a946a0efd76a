#pragma once

// The main window on a real new project with one line on page 3 ("Page 2"), opened in the line
// editor through the site tree, and the means to fill it with cells and drive its canvas.
#include "platform/base/Twips.h"
#include "studio/ui/principal/frmPrincipal.h"

#include "cells/GestionnaireObjets.h"
#include "cells/ObjetsTessera.h"
#include "cells/StructLigneGraphique.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "cells/texte/WebTexte.h"
#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "studio/pages/webpage.h"
#include "studio/ui/principal/CanevasLigne.h"
#include "studio/ui/principal/PanneauxEditionStudio.h"
#include "tests/support/LignesDe.h"
#include "tests/support/ProjetArbreDeTest.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <functional>

// The object manager as the cell sees it; what the user does there is the test's function.
class GestionnaireFaux : public GestionnaireObjets
{
public:
    void Ouvrir(Tessera& instance, bool, int32_t TypePage, int32_t numpage) override
    {
        Appels << QStringLiteral("case=%1 type=%2 page=%3").arg(instance.numcase).arg(TypePage).arg(numpage);
        if (Utilisateur)
            Utilisateur(instance);
    }
    void DechargeArbres() override {}

    QStringList Appels;
    std::function<void(Tessera&)> Utilisateur;
};

class EditeurLigneTest : public FenetreArbreDeTest
{
protected:
    EditeurLigneTest()
    {
        EnregistrerObjetsTessera();
        // The preview's templates, so that the previews the commands rebuild are made.
        for (const QFileInfo& fichier : QDir(programme.Livre() + QStringLiteral("/cfg")).entryInfoList(QDir::Files))
            if (fichier.suffix() != QLatin1String("dat"))
                programme.Ecrire(QStringLiteral("cfg/") + fichier.fileName(), FichierTexte::LireOctets(fichier.filePath()));
        choisir(QStringLiteral("pa3"));
        f.AjouterLigne();
        ligne = f.Ligne()->numligne;
        f.con->Execute(QStringLiteral("update Page set ModifPage = False"));
        f.sauve = true;
        messages.Effacer();
    }

    // The line editor opens on the node click.
    void choisir(const QString& cle) { FenetreArbreDeTest::cliquer(cle); }

    // A cell at the end of the line showing object `numero` of kind `type`.
    int32_t cellule(const QString& type, int32_t numero, int16_t largeur, const QString& alignCase = "CENTER",
                    const QString& alignObj = "CENTER", const QString& alignVert = "MIDDLE", int32_t couleur = -1)
    {
        Tessera c;
        c.Initialiser(ligne, f.con.get(), nullptr, false);
        c.TypeObjetCase = type;
        c.NumObjetCase = numero;
        c.LargeurCase = largeur;
        c.AlignCase = alignCase;
        c.AlignObjCase = alignObj;
        c.AlignVertCase = alignVert;
        c.CouleurFondCase = couleur;
        c.Enregistrer(true, false);
        return c.numcase;
    }
    int32_t image(const QString& nom)
    {
        f.con->Execute(QStringLiteral("INSERT INTO Image (nomimage) VALUES (?)"), {nom});
        return LignesDe(*f.con, QStringLiteral("select max(numimage) from Image")).value(0).toInt();
    }
    // A text made as the object manager makes one (its body in donnees), then named.
    int32_t texte(const QString& nom)
    {
        WebTexte t;
        const int32_t numero = t.Initialiser(f.con.get());
        f.con->Execute(QStringLiteral("update Texte set NomTexte = ? where NumTexte = ?"), {nom, numero});
        return numero;
    }
    int32_t donnees(const QString& nom, const QString& type)
    {
        f.con->Execute(QStringLiteral("INSERT INTO ConfigObjet (NomConfigObjet, typeobjet) VALUES (?, ?)"), {nom, type});
        return LignesDe(*f.con, QStringLiteral("select max(NumConfigObjet) from ConfigObjet")).value(0).toInt();
    }

    // The line shown again, as the tree shows it.
    void ouvrir()
    {
        f.NumLigneOuverte = -1;
        choisir(QStringLiteral("li") + QString::number(ligne));
    }

    CanevasLigne& canevas() { return *f.Canevas(); }
    QPoint centre(int i) { return Twips::EnPixelsExacts(canevas().pivobj(i).rect.center()).toPoint(); }
    void cliquer(int i) { QTest::mouseClick(&canevas(), Qt::LeftButton, {}, centre(i)); }
    QStringList cases()
    {
        return lignes(QStringLiteral("select TypeObjetCase, LargeurCase, AlignCase, AlignObjCase, CouleurFondCase, "
                                     "PositionCase from Case where NumLigne = %1 order by PositionCase")
                          .arg(ligne));
    }
    QStringList pagesModifiees() { return lignes(QStringLiteral("select NumPage from Page where ModifPage = True")); }

    PanneauxEdition::Portee panneaux{*PanneauxEditionStudio::Raccordement()};
    int32_t ligne = -1;
};
