#pragma once

#include "tests/support/ClientHttpDeTest.h"

#include <QList>
#include <QString>
#include <QStringList>

// The ways a visitor's file fails to reach a page of the site whole, under limits small enough
// for a test (OptionsPhp, given to ServeurPhpDeTest), each with the words that every page taking
// a file answers: a file over the server's limit on a file (the page gets the other fields), a
// whole request over its limit on a post (the page gets nothing, the field's name neither), a
// file over the form's own limit (MAX_FILE_SIZE sent before it), a file cut off on the way.
//   for (const EnvoiIncompletDeTest& envoi : EnvoiIncompletDeTest::Tous())
//       envoi.Envoyer(visiteur, url, champs, "12Photo").Texte().contains(envoi.MessageHtml("Photo"))
struct EnvoiIncompletDeTest
{
    const char* nom;
    qsizetype taille;
    // Sent before the form's own fields.
    ClientHttpDeTest::Champs avant;
    bool interrompu;
    // With %1 for the field's label where the page gets the file's entry.
    QString message;

    static QStringList OptionsPhp()
    {
        return {QStringLiteral("-d"), QStringLiteral("upload_max_filesize=64K"), QStringLiteral("-d"),
                QStringLiteral("post_max_size=256K")};
    }

    static QList<EnvoiIncompletDeTest> Tous()
    {
        const QString tropGrand = QStringLiteral("Le fichier envoyé pour \"%1\" est trop volumineux\u00a0: la taille "
                                                 "maximale acceptée est de ");
        return {
            {"a file over the limit on a file", 100 * 1024, {}, false, tropGrand + QStringLiteral("64\u00a0Ko.")},
            {"a request over the limit on a post", 300 * 1024, {}, false,
             QStringLiteral("Le fichier envoyé est trop volumineux\u00a0: la taille maximale acceptée est de 64\u00a0Ko.")},
            {"a file over the form's own limit", 2000, {{QStringLiteral("MAX_FILE_SIZE"), QStringLiteral("1000")}}, false,
             tropGrand + QStringLiteral("1000\u00a0octets.")},
            {"a file cut off on the way", 2000, {}, true,
             QStringLiteral("Le fichier envoyé pour \"%1\" n'est pas arrivé en entier, veuillez recommencer.")},
        };
    }

    // What the page answers for the file sent for the field labelled `libelle`.
    QString Message(const QString& libelle) const
    {
        return message.contains(QLatin1String("%1")) ? message.arg(libelle) : message;
    }

    // The same as the site's pages write it in HTML.
    QString MessageHtml(const QString& libelle) const
    {
        return Message(libelle).replace(QLatin1Char('"'), QStringLiteral("&quot;")).replace(QLatin1Char('\''), QStringLiteral("&#039;"));
    }

    // The form's fields posted with this case's file, "grande.png", in field `champ`.
    ClientHttpDeTest::Reponse Envoyer(ClientHttpDeTest& visiteur, const QString& url, const ClientHttpDeTest::Champs& champs,
                                      const QString& champ) const
    {
        const QList<ClientHttpDeTest::Fichier> fichiers{{champ, QStringLiteral("grande.png"), QByteArray(taille, 'x')}};
        return interrompu ? visiteur.PosterFichiersInterrompus(url, avant + champs, fichiers)
                          : visiteur.PosterFichiers(url, avant + champs, fichiers);
    }
};
