/*
 * Finds template databases, opens them for reading and keeps the list of registered projects in a
 * table. Ouvrir builds its path through Base, while Enregistres and Enregistrer work on a
 * connection the caller already holds. DepuisFichier turns a file path into the Projet that
 * Enregistrer stores.
 */
#include "paint/SourcesModeles.h"

#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"

#include <sqlite3.h>

namespace SourcesModeles {

QString DossierBibliotheque(const QString& dossierProgramme)
{
    return Chemin::Joindre(dossierProgramme, NomBibliotheque) + QLatin1Char('/');
}

QString Base(const QString& dossier, const QString& nom)
{
    return Chemin::Resoudre(dossier, QStringLiteral("database/") + nom + QStringLiteral(".mdb"));
}

std::unique_ptr<Connexion> Ouvrir(const QString& dossier, const QString& nom)
{
    auto connexion = std::make_unique<Connexion>();
    connexion->Open(Base(dossier, nom));
    // The chooser and the page copy only read a source: any write is refused.
    sqlite3_exec(connexion->Handle(), "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    return connexion;
}

QList<Projet> Enregistres(Connexion& con)
{
    QList<Projet> projets;
    Recordset rs;
    rs.Open(QStringLiteral("select * from ProjetModele"), &con);
    for (; !rs.Eof(); rs.MoveNext())
        projets.append({rs.Texte("nom"), rs.Texte("chemin")});
    return projets;
}

Projet DepuisFichier(const QString& fichier)
{
    // The position found in the normalised text is used to cut the original, so this relies on
    // Normaliser keeping each character in its place.
    const QString normal = Chemin::Normaliser(fichier);
    const int separateur = normal.lastIndexOf(QLatin1Char('/'));
    Projet projet;
    projet.chemin = separateur < 0 ? QString() : fichier.left(separateur);
    // Without a separator the position is -1, so mid(0) takes the whole text as the name.
    projet.nom = fichier.mid(separateur + 1);
    const int point = projet.nom.indexOf(QLatin1Char('.'));
    if (point >= 0)
        projet.nom.truncate(point);
    return projet;
}

bool Enregistrer(Connexion& con, const Projet& projet)
{
    {
        // The inner block ends the recordset's life before the insert runs on the same connection.
        Recordset existant;
        existant.Open(QStringLiteral("select * from ProjetModele where nom = ?"), &con, Recordset::LectureSeule,
                      {projet.nom});
        if (!existant.Eof())
            return false;
    }
    con.Execute(QStringLiteral("insert into ProjetModele (nom, chemin) values (?, ?)"), {projet.nom, projet.chemin});
    return true;
}

} // namespace SourcesModeles
