#pragma once

#include "platform/db/Connexion.h"
#include "platform/files/FichierTexte.h"
#include "style/ui/FenetresStyle.h"
#include "tests/support/BaseDeTest.h"
#include "tests/support/DossierDeTest.h"
#include "tests/support/MessageRecorder.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

// What the style windows' tests stand on: the real windows behind the seams that styles and
// collections open, a private program folder with its cfg folder, a database holding the tables
// named, and the message recorder.
class StylesDeTest : public ::testing::Test
{
protected:
    explicit StylesDeTest(const QStringList& tables) : m_base{tables} {}

    void SetUp() override
    {
        ASSERT_TRUE(m_programme.isValid());
        ASSERT_TRUE(QDir(m_programme.path()).mkpath(QStringLiteral("cfg")));
    }

    // The font list of the program folder, as written.
    void EcrirePolices(const char* contenu)
    {
        FichierTexte::Ecrire(m_programme.filePath(QStringLiteral("cfg/fonts.sps")), QString::fromLatin1(contenu));
    }

    // A Style row with every column given; yes/no values are written -1/0.
    void Inserer(int num, const char* libelle, const char* police, int taille, int32_t couleur, bool gras,
                 bool italique, bool souligne, bool lien, bool grasLien, bool italiqueLien, bool souligneLien,
                 int32_t couleurLien)
    {
        m_base.Con().Execute(
            QStringLiteral("INSERT INTO Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, FontColorStyle, "
                           "FontBoldStyle, FontItalicStyle, FontUnderlineStyle, IsLink, LinkFontBoldStyle, "
                           "LinkFontItalicStyle, LinkFontUnderlineStyle, LinkFontColorStyle) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {num, QString::fromUtf8(libelle), QString::fromUtf8(police), taille, couleur, gras ? -1 : 0,
             italique ? -1 : 0, souligne ? -1 : 0, lien ? -1 : 0, grasLien ? -1 : 0, italiqueLien ? -1 : 0,
             souligneLien ? -1 : 0, couleurLien});
    }

    FenetresStyle m_fenetres;
    EditeurStyle::Portee m_editeur{m_fenetres};
    BibliothequeStyles::Portee m_bibliotheque{m_fenetres};
    DossierDeTest m_programme{DossierDeTest::Programme};
    BaseDeTest m_base;
    ScopedMessageRecorder m_messages;
};
