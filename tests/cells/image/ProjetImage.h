#pragma once

// A project for the image object's tests: a real project database made by the creation path
// from the shipped schema script, its donnees folder, a generation folder, and the user's
// settings pointing at both. Pictures are written as real files of their format.

#include "cells/image/WebImage.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Settings.h"
#include "platform/image/OrvaneImageLib.h"
#include "studio/project/CreateBase.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ImpressionQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>


class ProjetImage
{
public:
    explicit ProjetImage(bool courant = true)
    {
        if (courant) {
            qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
            Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), m_projet.path());
            Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), m_site.path());
            Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
        }
        QDir(m_projet.path()).mkpath(QStringLiteral("Database"));
        QDir(m_projet.path()).mkpath(QStringLiteral("donnees"));
        CreerBase(QStringLiteral("Site"), m_projet.filePath(QStringLiteral("Database")), QStringLiteral("\\cfg\\OrvaneBase.dat"));
        m_con.Open(m_projet.filePath(QStringLiteral("Database/Site.mdb")));
    }

    Connexion& Con() { return m_con; }
    QString Projet() const { return m_projet.path(); }
    QString Site(const QString& nom = QString()) const { return nom.isEmpty() ? m_site.path() : m_site.filePath(nom); }
    QString Donnees(const QString& nom = QString()) const
    {
        return m_projet.filePath(QStringLiteral("donnees") + (nom.isEmpty() ? QString() : QLatin1Char('/') + nom));
    }
    QString Temp(const QString& nom) const { return Donnees(QStringLiteral("temp/") + nom); }

    // A picture of that size and of the format its extension names (gif, jpg, png, bmp).
    static void Image(const QString& chemin, int largeur, int hauteur)
    {
        QDir().mkpath(QFileInfo(chemin).path());
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString extension = QFileInfo(chemin).suffix().toLower();
        if (extension == QLatin1String("gif"))
            OrvaneImageLib::OvxSaveImage(image, chemin, OrvaneImageLib::TypeGif, 0, 0, -1, -1, -1);
        else
            image.save(chemin, extension == QLatin1String("jpg") ? "JPEG" : extension.toUpper().toLatin1().constData());
    }
    static void Fichier(const QString& chemin, const QByteArray& octets)
    {
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(octets);
    }
    static QString Lire(const QString& chemin)
    {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<absent>");
        return QString::fromLatin1(f.readAll());
    }

    // Rows of a query, each as its values joined by '|'.
    QStringList Lignes(const QString& sql, const QVariantList& valeurs = {})
    {
        QStringList lignes;
        Recordset rs;
        rs.Open(sql, &m_con, Recordset::LectureSeule, valeurs);
        while (!rs.Eof()) {
            QStringList valeursLigne;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant v = rs.Field(i);
                valeursLigne << (v.isNull() ? QStringLiteral("Null") : v.toString());
            }
            lignes << valeursLigne.join(QLatin1Char('|'));
            rs.MoveNext();
        }
        return lignes;
    }

    void Page(int numero, const QString& categorie, const QString& nom = QStringLiteral("Page"), bool popup = false)
    {
        m_con.Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, PagePopup) values (?, ?, ?, ?)"),
                      {numero, nom, categorie, popup ? -1 : 0});
    }
    void Categorie(int numero, const QString& libelle)
    {
        m_con.Execute(QStringLiteral("insert into Categorie (NumCategorie, Libellecategorie) values (?, ?)"),
                      {numero, libelle});
    }
    void Ligne(int numero, int page, int position, bool pageNext = false)
    {
        m_con.Execute(QStringLiteral("insert into Ligne (numligne, numpage, PositionLigne, PageNext) values (?, ?, ?, ?)"),
                      {numero, page, position, pageNext ? -1 : 0});
    }

    // A new image stored with the values set by `regler`.
    template <class F>
    int32_t NouvelleImage(F regler)
    {
        WebImage image;
        image.Initialiser(&m_con);
        regler(image);
        image.Enregistrer();
        return image.numimage;
    }

private:
    QTemporaryDir m_config;
    QTemporaryDir m_projet;
    QTemporaryDir m_site;
    Connexion m_con;
};
