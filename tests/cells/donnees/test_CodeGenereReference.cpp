// The whole code that the data-table object writes, byte for byte, for each interface over a
// design that holds every kind of field, mask and rule its generators handle: the forms of the
// dynamic page, the preview and the object's own PHP page, from the shipped templates. The
// expected texts are files of the folder reference/ beside this one.
#include "cells/donnees/webConfigObjet.h"
#include "platform/files/FichierTexte.h"
#include "tests/cells/donnees/ChampsVerifiesDeTest.h"
#include "tests/cells/donnees/ModelesServeurDeTest.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace {

const QString Reference = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("reference"));

// The houses of ChampsVerifiesDeTest, with besides lists of values shown each way, a box, a text
// area, a relation to the gardens and a studio object; a style for the labels, one for the
// result links and one for the links to further pages.
class CodeGenereReferenceTest : public ChampsVerifiesDeTest
{
protected:
    void SetUp() override
    {
        ChampsVerifiesDeTest::SetUp();
        InstallerModelesServeur(programme);
        for (const char* nom : {"VezuzIde/ProduitsHTML.sps", "VezuzIde/ProdSaisHTML.sps", "VezuzIde/ProdModHTML.sps"})
            programme.Copier(QString::fromLatin1(nom));
        using namespace TablesDonnees;
        const QStringList etats{QStringLiteral("neuf"), QStringLiteral("\"vieux\""), QStringLiteral("l'ancien <b>")};
        valeurs(champ(QStringLiteral("État"), ListeDeroulante, RechercheEtSaisie, 8, 0), etats);
        valeurs(champ(QStringLiteral("Étage"), ListeDeroulante, Recherche, 9, 1), etats);
        valeurs(champ(QStringLiteral("Exposition"), ListeDeroulante, RechercheEtSaisie, 10, 2), etats);
        champ(QStringLiteral("Garage"), OuiNon, RechercheEtSaisie, 11);
        champ(QStringLiteral("Description"), TablesDonnees::Texte, Saisie, 12, 1);
        const int32_t surface = nombre(QStringLiteral("select NumChamp from Champs where NumTable = ? and Position = 0"),
                                       {jardins});
        relation(champ(QStringLiteral("Jardin"), TablesDonnees::Relation, RechercheEtSaisie, 13, 0), jardins, surface);
        champ(QStringLiteral("Objet"), ObjetStudio, RechercheEtSaisie, 14);
        for (const char* style : {"(6, 'Texte vert', 'Arial', 10, 0)", "(4, 'Lien pages', 'Verdana', 9, -1)",
                                  "(5, 'Résultats', 'Arial', 11, -1)"})
            sql(QStringLiteral("insert into Style (NumStyle, StyleLabel, FontNameStyle, FontSizeStyle, IsLink) values ")
                + QString::fromLatin1(style));
    }

    int32_t champ(const QString& libelle, int type, int usage, int position, int32_t presentation = 0)
    {
        const int32_t numero = champVerifie(maisons, libelle, libelle, type, usage, position);
        sql(QStringLiteral("update Champs set NumDataPres = ? where NumChamp = ?"), {presentation, numero});
        return numero;
    }

    // The object stored, then opened as a page opens it.
    webConfigObjet stocke(const QString& type, const QString& options)
    {
        webConfigObjet o = objet(type, options);
        o.StyleTexte = 6;
        o.StyleLienResult = 5;
        o.CouleurFondForm = 0xEEDDCC;
        o.CouleurBordure = 0x112233;
        o.TailleBordure = 2;
        o.Enregistrer();
        webConfigObjet ouvert;
        ouvert.Ouvrir(o.NumConfigObjet, &con(), nullptr);
        return ouvert;
    }
};

TEST_F(CodeGenereReferenceTest, EachInterfaceWritesItsFormsPreviewAndServerPageByteForByte)
{
    const QString tables = QStringLiteral("%1;%2;%3;").arg(maisons).arg(terrains).arg(jardins);
    const struct {
        const char* nom;
        QString type, options;
    } cas[] = {
        {"recherche", webConfigObjet::Recherche, QStringLiteral("12;4;") + tables},
        {"saisie", webConfigObjet::Saisie, QStringLiteral("pa8;") + tables},
        {"modification", webConfigObjet::Modification, QStringLiteral("0;4;pa8;") + tables},
    };
    for (const auto& c : cas) {
        const struct {
            const char* sortie;
            std::function<QString(webConfigObjet&)> texte;
        } sorties[] = {
            {"page", [](webConfigObjet& o) { return o.Exporter(); }},
            {"apercu", [](webConfigObjet& o) { return o.Previsu(); }},
            {"serveur", [](webConfigObjet& o) { return o.ExporterASP(); }},
        };
        for (const auto& s : sorties) {
            const QString fichier = QStringLiteral("%1_%2.txt").arg(QLatin1String(c.nom), QLatin1String(s.sortie));
            SCOPED_TRACE(fichier.toStdString());
            webConfigObjet o = stocke(c.type, c.options);
            const QByteArray octets = s.texte(o).toUtf8();
            const QByteArray attendus = FichierTexte::LireOctets(QDir(Reference).filePath(fichier));
            // The first line that differs says more than two whole pages.
            const QList<QByteArray> lignes = octets.split('\n');
            const QList<QByteArray> lignesAttendues = attendus.split('\n');
            for (qsizetype i = 0; i < qMin(lignes.size(), lignesAttendues.size()); ++i)
                ASSERT_EQ(lignes[i].toStdString(), lignesAttendues[i].toStdString()) << "line " << i + 1;
            EXPECT_EQ(octets, attendus);
        }
    }
    EXPECT_EQ(messages.Textes(), QStringList());
}

} // namespace
