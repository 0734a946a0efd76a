#pragma once

#include "cells/donnees/webConfigObjet.h"
#include "tests/metabase/TableConcueDeTest.h"

#include <QProcess>
#include <QTemporaryDir>

// A new project with designed tables, and data-table objects of each interface over them: the
// forms they write, each table's block alone, and PHP's own reading of the page code.
class FormulairesChampsDeTest : public TableConcueDeTest
{
protected:
    // An object of interface `type` over the project's data object, with `options`, opened.
    webConfigObjet objet(const QString& type, const QString& options, int32_t style = -1)
    {
        webConfigObjet o;
        const int32_t numero = o.Initialiser(lignes(QStringLiteral("select min(NumObjet) from Objet")).value(0).toInt(),
                                             &con(), nullptr, type);
        o.OptionsConfigObjet = options;
        o.StyleTexte = style;
        o.Enregistrer();
        webConfigObjet ouvert;
        ouvert.Ouvrir(numero, &con());
        return ouvert;
    }

    // The field's presentation and where it shows (0 search, 1 input, 2 both, 3 neither).
    void forme(int32_t numChamp, const QVariant& presentation, int usage = 2)
    {
        sql(QStringLiteral("update Champs set NumDataPres = ?, CheckChamp = ? where NumChamp = ?"),
            {presentation, usage, numChamp});
    }

    // What the forms hold inside table `numtable`'s block.
    static QString bloc(const QString& formulaire, int32_t numtable)
    {
        const QString debut = QStringLiteral("<table id=\"%1\" width=\"100%\">").arg(numtable);
        const qsizetype de = formulaire.indexOf(debut);
        if (de < 0)
            return QStringLiteral("<no block>");
        // Inner tables of radio buttons close inside their row: only the block ends so.
        const qsizetype fin = formulaire.indexOf(QStringLiteral("</table></div>"), de);
        return formulaire.mid(de + debut.size(), fin - de - debut.size());
    }

    // PHP's verdict on a page that holds `texte` as the page holds it: empty when it parses,
    // else PHP's message.
    static QString erreurPhp(const QString& texte)
    {
        QTemporaryDir dossier;
        QFile fichier(dossier.filePath(QStringLiteral("page.php")));
        if (!fichier.open(QIODevice::WriteOnly))
            return QStringLiteral("no file");
        fichier.write(texte.toUtf8());
        fichier.close();
        QProcess php;
        php.start(QStringLiteral("php"), {QStringLiteral("-l"), fichier.fileName()});
        php.waitForFinished(30000);
        if (php.exitStatus() == QProcess::NormalExit && php.exitCode() == 0)
            return QString();
        return QString::fromUtf8(php.readAllStandardOutput() + php.readAllStandardError());
    }
};
