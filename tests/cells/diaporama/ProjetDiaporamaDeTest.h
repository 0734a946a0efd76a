#pragma once

// A new project for the slideshow's tests, made by the studio's creation path, with a generation
// folder (setting "stockage"), a folder of real pictures chosen "outside the project", and
// helpers to store slideshows and slides with chosen numbers. The kinds are registered, as the
// studio does at start: a slideshow makes its image objects by kind.
#include "cells/ObjetsTessera.h"
#include "cells/diaporama/webdiaporama.h"
#include "cells/image/WebImage.h"
#include "platform/files/Settings.h"
#include "tests/support/ProjetStudioDeTest.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

class ProjetDiaporamaDeTest : public ProjetStudioDeTest
{
public:
    ProjetDiaporamaDeTest()
    {
        EnregistrerObjetsTessera();
        Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"), m_site.path());
    }

    QString Site(const QString& relatif = QString()) const
    {
        return relatif.isEmpty() ? m_site.path() : m_site.filePath(relatif);
    }

    // A real picture of that size in the outside folder ("jpg", "png", "bmp", "gif" by the name).
    QString Photo(const QString& nom, int largeur, int hauteur) const
    {
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        const QString chemin = m_photos.filePath(nom);
        QDir().mkpath(QFileInfo(chemin).path());
        const QString ext = QFileInfo(nom).suffix().toLower();
        image.save(chemin, ext == QLatin1String("jpeg") || ext == QLatin1String("jpg") ? "JPG" : ext.toUpper().toLatin1().constData());
        return chemin;
    }
    // A file of these bytes in the outside folder.
    QString Fichier(const QString& nom, const QByteArray& octets) const
    {
        const QString chemin = m_photos.filePath(nom);
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write(octets);
        return chemin;
    }
    QString Photos(const QString& relatif = QString()) const
    {
        return relatif.isEmpty() ? m_photos.path() : m_photos.filePath(relatif);
    }

    static QString Octets(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<absent>");
    }

    // A picture file in donnees, as the project save leaves it.
    void Donnee(const QString& nom, const QByteArray& octets)
    {
        QDir().mkpath(Donnees());
        QFile f(Donnees(nom));
        f.open(QIODevice::WriteOnly);
        f.write(octets);
    }

    // A slideshow row and its slides, each slide an image object numbered `images[i]` whose
    // picture file is `fichiers[i]` (already in donnees), Imagesdiapo rows numbered `nums[i]`.
    void Diaporama(int32_t num, const QString& nom, int32_t temps, const QList<int32_t>& nums,
                   const QList<int32_t>& images, const QStringList& fichiers)
    {
        Con().Execute(QStringLiteral("INSERT INTO Diaporama (numdiaporama, NomDiaporama, labelprec, labelsuiv, "
                                     "TempsAffichage) VALUES (?, ?, 'Avant', 'Après', ?)"),
                      {num, nom, temps});
        for (int i = 0; i < nums.size(); ++i) {
            Con().Execute(QStringLiteral("INSERT INTO Image (numimage, nomimage, fichierimage, largeurimage, hauteurimage, "
                                         "MustBeExported) VALUES (?, ?, ?, 10, 20, true)"),
                          {images[i], QString(QStringLiteral("img ") + QString::number(images[i])), fichiers[i]});
            Con().Execute(QStringLiteral("INSERT INTO Imagesdiapo (num, numdiaporama, numimage) VALUES (?, ?, ?)"),
                          {nums[i], num, images[i]});
        }
    }

private:
    QTemporaryDir m_site;
    QTemporaryDir m_photos;
};
