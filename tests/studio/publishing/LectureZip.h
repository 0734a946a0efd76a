#pragma once

#include "tests/support/Fichiers.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// An archive as Python's zipfile reads it: its entries in order, each with its compression
// method, its bytes and, for SQLite files, the answer of PRAGMA integrity_check and the tables'
// row counts; and the archive comment. Read by another implementation than the one that wrote it.
struct LectureZip
{
    struct Entree
    {
        QString nom;
        int methode = -1; // 0 stored, 8 deflated
        QByteArray octets;
        QString integrite;         // SQLite files only
        QJsonObject lignesParTable; // SQLite files only
    };
    bool lue = false;
    QString erreur;
    QString commentaire;
    QList<Entree> entrees;

    QStringList noms() const
    {
        QStringList liste;
        for (const Entree& e : entrees)
            liste << e.nom;
        return liste;
    }

    // Writes a file, making its folders; a failure fails the test.
    static void EcrireFichier(const QString& chemin, const QByteArray& octets)
    {
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        EcrireOctets(chemin, octets);
    }

    static LectureZip Lire(const QString& archive)
    {
        static const char* script = R"(
import base64, json, os, sqlite3, sys, tempfile, zipfile
z = zipfile.ZipFile(sys.argv[1])
bad = z.testzip()
out = {"comment": z.comment.decode("utf-8"), "bad": bad, "entries": []}
for i in z.infolist():
    data = z.read(i)
    e = {"name": i.filename, "method": i.compress_type, "data": base64.b64encode(data).decode()}
    if data[:16] == b"SQLite format 3\x00":
        with tempfile.TemporaryDirectory() as d:
            p = os.path.join(d, "copie.db")
            open(p, "wb").write(data)
            c = sqlite3.connect(p)
            e["integrity"] = c.execute("PRAGMA integrity_check").fetchone()[0]
            e["rows"] = {t: c.execute('select count(*) from "%s"' % t).fetchone()[0]
                         for (t,) in c.execute("select name from sqlite_master where type='table'")}
            c.close()
    out["entries"].append(e)
print(json.dumps(out))
)";
        LectureZip lecture;
        QProcess python;
        python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), archive});
        if (!python.waitForFinished(60000) || python.exitCode() != 0) {
            lecture.erreur = QString::fromUtf8(python.readAllStandardError());
            return lecture;
        }
        const QJsonObject racine = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        if (!racine.value(QStringLiteral("bad")).isNull()) {
            lecture.erreur = QStringLiteral("damaged entry ") + racine.value(QStringLiteral("bad")).toString();
            return lecture;
        }
        lecture.commentaire = racine.value(QStringLiteral("comment")).toString();
        for (const QJsonValue& v : racine.value(QStringLiteral("entries")).toArray()) {
            const QJsonObject o = v.toObject();
            Entree e;
            e.nom = o.value(QStringLiteral("name")).toString();
            e.methode = o.value(QStringLiteral("method")).toInt();
            e.octets = QByteArray::fromBase64(o.value(QStringLiteral("data")).toString().toLatin1());
            e.integrite = o.value(QStringLiteral("integrity")).toString();
            e.lignesParTable = o.value(QStringLiteral("rows")).toObject();
            lecture.entrees << e;
        }
        lecture.lue = true;
        return lecture;
    }

    // Archives written by Python, in one run: each path with its entry names, every entry
    // holding its own name.
    static bool EcrireArchives(const QList<QPair<QString, QStringList>>& archives)
    {
        QJsonArray liste;
        for (const auto& [archive, noms] : archives)
            liste.append(QJsonArray{archive, QJsonArray::fromStringList(noms)});
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import json, sys, zipfile\n"
                                     "for chemin, noms in json.loads(sys.argv[1]):\n"
                                     "    with zipfile.ZipFile(chemin, 'w') as z:\n"
                                     "        for n in noms:\n"
                                     "            z.writestr(zipfile.ZipInfo(n), n)\n"),
                      QString::fromUtf8(QJsonDocument(liste).toJson(QJsonDocument::Compact))});
        return python.waitForFinished(60000) && python.exitCode() == 0;
    }
};
