#pragma once

// A project for the image object's tests (ProjetStudioDeTest), a generation folder, and the
// user's settings pointing at both. Pictures are written as real files of their format.

#include "cells/image/WebImage.h"
#include "platform/db/Connexion.h"
#include "platform/files/Settings.h"
#include "platform/image/OrvaneImageLib.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ImpressionQt.h"
#include "tests/support/ProjetStudioDeTest.h"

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
    // courant: the open project, with the user's settings naming it; otherwise another project
    // beside it.
    explicit ProjetImage(bool courant = true) : m_projet(ProjetStudioDeTest::Reglages{.courant = courant})
    {
        if (courant) {
            Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), m_site.path());
            Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), QStringLiteral("Statique"));
        }
    }

    Connexion& Con() { return m_projet.Con(); }
    QString Projet() const { return m_projet.path(); }
    QString Base() const { return m_projet.Base(); }
    QString Site(const QString& nom = QString()) const { return nom.isEmpty() ? m_site.path() : m_site.filePath(nom); }
    QString Donnees(const QString& nom = QString()) const { return m_projet.Donnees(nom); }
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

    // Rows of a query, as LignesDe writes them.
    QStringList Lignes(const QString& sql, const QVariantList& valeurs = {}) { return m_projet.Lignes(sql, valeurs); }

    void Page(int numero, const QString& categorie, const QString& nom = QStringLiteral("Page"), bool popup = false)
    {
        Con().Execute(QStringLiteral("insert into Page (NumPage, NomPage, TypePage, PagePopup) values (?, ?, ?, ?)"),
                      {numero, nom, categorie, popup ? -1 : 0});
    }
    void Categorie(int numero, const QString& libelle)
    {
        Con().Execute(QStringLiteral("insert into Categorie (NumCategorie, Libellecategorie) values (?, ?)"),
                      {numero, libelle});
    }
    void Ligne(int numero, int page, int position, bool pageNext = false)
    {
        Con().Execute(QStringLiteral("insert into Ligne (numligne, numpage, PositionLigne, PageNext) values (?, ?, ?, ?)"),
                      {numero, page, position, pageNext ? -1 : 0});
    }

    // A new image stored with the values set by `regler`.
    template <class F>
    int32_t NouvelleImage(F regler)
    {
        WebImage image;
        image.Initialiser(&Con());
        regler(image);
        image.Enregistrer();
        return image.numimage;
    }

private:
    ProjetStudioDeTest m_projet;
    QTemporaryDir m_site;
};
