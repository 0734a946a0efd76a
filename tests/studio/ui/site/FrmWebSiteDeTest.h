#pragma once

// The site appearance dialog on the site of a real new project, offscreen: the fixture of the
// dialog's tests.
#include "cells/FichiersTemporairesObjet.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "studio/site/WebSite.h"
#include "studio/ui/site/frm_WebSite.h"
#include "tests/support/ProjetNeufDeTest.h"

#include <QAbstractButton>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

class FrmWebSiteTest : public ProjetNeufDeTest
{
public: // the tables of cases act on the fixture
    void SetUp() override
    {
        ProjetNeufDeTest::SetUp();
        // The frame preview that the confirmation writes is built from the shipped template.
        for (const QString& fichier : {QStringLiteral("cfg/main_haut_preview.sps"), QStringLiteral("cfg/styles.css")})
            programme.Ecrire(fichier, FichierTexte::LireOctets(programme.Livre() + QLatin1Char('/') + fichier));
        ASSERT_TRUE(site.Ouvrir(con(), false));
    }

    QString donnees() const { return FichiersTemporairesObjet::DossierDonnees(); }
    QStringList ligneSite() { return lignes(QStringLiteral("SELECT * FROM Site")); }
    // The Site row by column name.
    QMap<QString, QString> ligneNommee()
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Site"), &con());
        QMap<QString, QString> valeurs;
        for (int i = 0; i < rs.FieldCount(); ++i)
            valeurs[rs.FieldName(i)] = rs.Field(i).toString();
        return valeurs;
    }

    // Loads the dialog and shows it without its modal loop.
    void ouvrir()
    {
        dialogue.Preparer(site);
        dialogue.show();
    }
    template <typename T> T* c(const char* nom) { return dialogue.Controle<T>(QLatin1String(nom)); }
    void cliquer(const char* nom) { QTest::mouseClick(c<QAbstractButton>(nom), Qt::LeftButton, {}, QPoint(4, 4)); }

    // A picture file of the given name in a folder of its own.
    QString image(const QString& nom, const char* format)
    {
        const QString chemin = ailleurs.filePath(nom);
        QImage i(30, 20, QImage::Format_RGB32);
        i.fill(Qt::red);
        EXPECT_TRUE(i.save(chemin, format));
        return chemin;
    }

    WebSite site;
    frm_WebSite dialogue;
    QTemporaryDir ailleurs;
};
