/*
 * Lists the file names that records hold in their image and file fields, and copies such a file
 * into a folder of the site. Valeurs goes from the designed tables to their physical tables and
 * file columns; Copier takes one value, has NomSurLeSite turn it into the site's name, and copies
 * the file under that name.
 */
#include "metabase/FichiersDonnees.h"

#include "cells/TablesDonnees.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <QDir>
#include <QSet>

namespace FichiersDonnees {

// An empty result means the value cannot serve as a file name. Only A to Z are lowered: "Été.JPG"
// becomes "Été.jpg".
QString NomSurLeSite(const QString& valeur)
{
    if (valeur.isEmpty() || valeur == QLatin1String(".") || valeur == QLatin1String("..")
        || Chemin::ContientSeparateur(valeur))
        return QString();
    QString nom = valeur;
    for (QChar& c : nom) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QString();
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return nom;
}

QStringList Valeurs(Connexion& con)
{
    QStringList valeurs;
    QSet<QString> vues;
    if (!con.EstTable(QStringLiteral("Table")))
        return valeurs;
    Recordset tables;
    tables.Open(QStringLiteral("Select NumTable from [Table] order by NumTable"), &con);
    for (; !tables.Eof(); tables.MoveNext()) {
        const int32_t n = tables.Entier("NumTable", 0);
        const QString table = TablesDonnees::NomTable(n);
        if (!con.EstTable(table))
            continue;
        // A field added to the design since it was last applied has no column yet.
        const QStringList presentes = con.Colonnes(table);
        QStringList colonnes;
        Recordset champs;
        champs.Open(QStringLiteral("Select Critere.CodeCritereSQL from Critere, Champs "
                                   "where Champs.NumCritere = Critere.NumCritere and Champs.NumTable = ? "
                                   "and Champs.NumTypeData in (?, ?) order by Champs.Position, Champs.NumChamp"),
                    &con, Recordset::LectureSeule,
                    {n, int32_t(TablesDonnees::FichierImage), int32_t(TablesDonnees::FichierAutre)});
        for (; !champs.Eof(); champs.MoveNext())
            if (presentes.contains(champs.Texte("CodeCritereSQL"), Qt::CaseInsensitive))
                colonnes << champs.Texte("CodeCritereSQL");
        // Without a file column the table's records are not read at all.
        if (colonnes.isEmpty())
            continue;
        Recordset enregistrements;
        enregistrements.Open(QStringLiteral("Select * from [") + table + QStringLiteral("] order by num"), &con);
        for (; !enregistrements.Eof(); enregistrements.MoveNext()) {
            for (const QString& colonne : colonnes) {
                const QString valeur = enregistrements.Field(colonne).toString();
                // The set only answers whether a value was met, by exact spelling; the list keeps
                // the order of first appearance.
                if (!valeur.isEmpty() && !vues.contains(valeur)) {
                    vues.insert(valeur);
                    valeurs << valeur;
                }
            }
        }
    }
    return valeurs;
}

// False means there was nothing to copy: an unusable name, no data folder or no such file. A
// folder or copy that fails raises error 75 instead.
bool Copier(const QString& donnees, const QString& valeur, const QString& dossierFichiers)
{
    const QString nom = NomSurLeSite(valeur);
    if (nom.isEmpty() || donnees.isEmpty())
        return false;
    // The source is sought under the value as stored, since lowering applies only to the copy's
    // name. The name check above comes first, so the value holds no separator here.
    const QString source = Chemin::Resoudre(donnees, valeur);
    if (!Chemin::FichierExiste(source))
        return false;
    if (!QDir().mkpath(dossierFichiers) || !FichierTexte::CopierSur(source, Chemin::Joindre(dossierFichiers, nom)))
        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : ") + dossierFichiers);
    return true;
}

} // namespace FichiersDonnees
