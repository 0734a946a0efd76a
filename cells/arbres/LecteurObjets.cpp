/*
 * Turns a database row into what a tree shows of one object. Lire finds the kind's entry, runs its
 * query with the number bound and hands the row to DepuisLigne, which a caller holding an open
 * Recordset can also use directly. TexteTableau stands apart: it reads a content file and needs no
 * connection.
 */
#include "cells/arbres/LecteurObjets.h"

#include "cells/arbres/GenresArbre.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

#include <QFile>
#include <QDir>

#include "platform/files/FichierTexte.h"

namespace LecteurObjets {

InfoObjet DepuisLigne(const GenreArbre& genre, const Recordset& ligne)
{
    InfoObjet info;
    info.numero = ligne.Entier(genre.colonneNumero, 0);
    info.nom = ligne.Texte(genre.colonneNom);
    // Kinds without a branch here keep the InfoObjet defaults beyond number and name.
    if (genre.type == QLatin1String("Texte")) {
        info.numTableCritere = ligne.Entier("NumTableCritere", -1);
        info.texteBrut = QLatin1Char(' ') + ligne.Texte("TexteBrut");
    } else if (genre.type == QLatin1String("Tableau")) {
        info.texteBrut = QLatin1Char(' ') + ligne.Texte("TexteBrut");
    } else if (genre.type == QLatin1String("Image")) {
        info.descriptif = ligne.Texte("descriptifimage");
    } else if (genre.type == QLatin1String("ConfigObjet")) {
        info.typeConfig = ligne.Texte("typeobjet");
        // Only a Null name is replaced; an empty stored name stays empty. ObjetLibre below tests
        // for empty instead, so number 7 without a name becomes "Objet_7".
        if (Basic::IsNull(ligne.Field(genre.colonneNom)))
            info.nom = QStringLiteral("Nouveau");
    } else if (genre.type == QLatin1String("Diaporama")) {
        if (Basic::IsNull(ligne.Field(genre.colonneNom)))
            info.nom = QStringLiteral("Nouveau diaporama");
    } else if (genre.type == QLatin1String("ObjetLibre")) {
        if (info.nom.isEmpty())
            info.nom = QStringLiteral("Objet_") + QString::number(info.numero);
    }
    return info;
}

std::optional<InfoObjet> Lire(Connexion& connexion, const QString& type, int32_t numero)
{
    const GenreArbre* genre = GenresArbre::ParType(type);
    if (!genre)
        return std::nullopt;
    Recordset rs;
    rs.Open(genre->lecture, &connexion, Recordset::LectureSeule, {numero});
    // DepuisLigne reads the current row, so an empty result must stop here.
    if (rs.Eof())
        return std::nullopt;
    return DepuisLigne(*genre, rs);
}

QString TexteTableau(const QString& dossierDonnees, int32_t numero)
{
    const QString chemin = QDir(dossierDonnees).filePath(QString::number(numero) + QStringLiteral(".tab"));
    QFile fichier(chemin);
    // Callers cannot tell an unreadable file from an empty one.
    if (!fichier.open(QIODevice::ReadOnly))
        return QString();
    return FichierTexte::Decoder(fichier.readAll());
}

} // namespace LecteurObjets
