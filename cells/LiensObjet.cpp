/*
 * Reads, writes, reorders, deletes and copies rows of Liens, found either by their own number or
 * by the owner pair m_genre and m_numObjet. The object holds only that pair and the connection,
 * and every method that queries opens its own recordset, so nothing is cached between calls. Rows
 * and linked files change together: a deletion copies the file aside before it goes, and a copy
 * names its file after the new row's number. Nothing is rolled back here, so an exception midway
 * leaves the steps already done.
 */
#include "cells/LiensObjet.h"

#include "cells/DossiersProjet.h"
#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"

#include <QFile>
#include <QFileInfo>

// The connection is kept as a plain pointer that this class never deletes; it must outlive the
// object.
LiensObjet::LiensObjet(Connexion* connexion, QString genre, int32_t numObjet)
    : m_connexion(connexion), m_genre(std::move(genre)), m_numObjet(numObjet)
{
}

int32_t LiensObjet::Ecrire(int32_t& numero, const LienObjet& lien) const
{
    // No row has the number -1: the set is then empty and a row is added.
    Recordset rs;
    rs.Open(QStringLiteral("select * from Liens where NumLien = ?"), m_connexion, Recordset::MiseAJour, {numero});
    // Remembered before AddNew, because it decides after Update whether the number has to be read
    // back.
    const bool nouveau = rs.Eof();
    if (nouveau)
        rs.AddNew();
    rs["ObjetLien"] = m_genre;
    rs["numobjet"] = m_numObjet;
    rs["NumLienPage"] = lien.numlien;
    rs["numLienLigne"] = lien.numLienLigne;
    rs["CheminAutreLien"] = lien.CheminAutreLien;
    rs["autrelien"] = lien.autrelien;
    rs["FileAutreLien"] = lien.FileAutreLien;
    // Written for an existing row too, so a place the row had before this call does not survive
    // it.
    rs["PositionLien"] = 0;
    rs["LinkWindows"] = lien.LinkWindows;
    rs.Update();
    // No number is assigned above: the new row's number is read back once Update has stored the
    // row. For an existing row `numero` stays as it was.
    if (nouveau)
        numero = Basic::CLng(rs.Field("NumLien"));
    return numero;
}

void LiensObjet::Supprimer(int32_t numero, LienObjet& lien) const
{
    {
        // The inner block destroys the reading recordset before the delete runs on the same table.
        Recordset rs;
        rs.Open(QStringLiteral("select * from Liens where Numlien = ?"), m_connexion, Recordset::LectureSeule,
                {numero});
        // For a number that names no row, `lien` is left untouched and the delete below finds
        // nothing. For a found row only three members are loaded; numLienLigne, CheminAutreLien
        // and LinkWindows keep the caller's values.
        if (!rs.Eof()) {
            lien.numlien = rs.Entier("NumLienPage", -1);
            lien.autrelien = rs.Texte("AutreLien");
            lien.FileAutreLien = rs.Texte("FileAutreLien");
            // A file link's copy is a bare name in donnees; a stored name holding a separator
            // names no file of the project and is never followed elsewhere.
            if (lien.autrelien.isEmpty() && lien.numlien == -1 && !lien.FileAutreLien.isEmpty()
                && !Chemin::ContientSeparateur(lien.FileAutreLien)) {
                const QString fichier = Chemin::Resoudre(DossiersProjet::DossierDonneesExige(), lien.FileAutreLien);
                // When the file is already gone there is nothing to set aside, and the row is
                // still deleted.
                if (QFileInfo(fichier).isFile()) {
                    // The working folder comes and goes with the saves of the project.
                    const QString temp = FichiersTemporairesObjet::DossierTemp();
                    DossiersProjet::CreerDossier(temp);
                    // The copy comes before the removal, so a copy that fails by throwing leaves
                    // both the original file and its row in place.
                    DossiersProjet::CopierFichier(fichier, Chemin::Joindre(temp, Chemin::NomFichier(fichier)));
                    // Windows refuses to delete a read-only file, so write permission is added
                    // first.
                    QFile::setPermissions(fichier, QFile::permissions(fichier) | QFile::WriteOwner);
                    // Throwing here skips the delete below: the row stays with its file, and the
                    // copy already made remains in the temporary folder.
                    if (!QFile::remove(fichier))
                        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(fichier));
                }
            }
        }
    }
    m_connexion->Execute(QStringLiteral("delete * from Liens where NumLien = ?"), {numero});
}

void LiensObjet::Decaler(int32_t position, int sens) const
{
    // Opening includes the row at `position`, closing leaves it out. With places 1, 2, 3, opening
    // at 2 gives 1, 3, 4 and frees place 2; closing at 2 then gives 1, 2, 3 again. Closing expects
    // the row at `position` to be gone already, otherwise the next one lands on the same place.
    // Any value of `sens` other than 1 closes.
    if (sens == 1)
        m_connexion->Execute(QStringLiteral("update liens set PositionLien=PositionLien+1 where ObjetLien = ? "
                                            "and NumObjet = ? and PositionLien >= ?"),
                             {m_genre, m_numObjet, position});
    else
        m_connexion->Execute(QStringLiteral("update liens set PositionLien=PositionLien - 1 where "
                                            "ObjetLien = ? and NumObjet = ? and PositionLien > ?"),
                             {m_genre, m_numObjet, position});
}

bool LiensObjet::Identique(int32_t numero, const LienObjet& lien) const
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Liens where NumLien = ?"), m_connexion, Recordset::LectureSeule, {numero});
    // The fallbacks below, -1 and true, are the ones Lire uses, so a link loaded by Lire compares
    // equal to its own row. The owner and PositionLien take no part in the comparison, and texts
    // must match in case as well.
    if (rs.Eof())
        return false;
    return rs.Texte("autrelien") == lien.autrelien && rs.Texte("CheminAutreLien") == lien.CheminAutreLien
           && rs.Texte("FileAutreLien") == lien.FileAutreLien && rs.Entier("NumLienPage", -1) == lien.numlien
           && rs.Entier("numLienLigne", -1) == lien.numLienLigne && rs.OuiNon("LinkWindows", true) == lien.LinkWindows;
}

void LiensObjet::LireNumeros(bool parPosition, QList<int32_t>& numeros) const
{
    // `numeros` is not cleared first: the rows are added after whatever the caller left in it.
    Recordset liens;
    liens.Open(parPosition ? QStringLiteral("select NumLien from Liens where ObjetLien = ? and NumObjet = ? "
                                            "order by PositionLien")
                           : QStringLiteral("select NumLien from Liens where ObjetLien = ? and NumObjet = ? "
                                            "order by NumLien"),
               m_connexion, Recordset::LectureSeule, {m_genre, m_numObjet});
    for (; !liens.Eof(); liens.MoveNext())
        numeros.append(Basic::CLng(liens.Field("NumLien")));
}

QMap<int32_t, int32_t> LiensObjet::CopierVers(const LiensObjet& cible, const QString& donneesSource,
                                              bool transfert) const
{
    // Maps old link numbers to new ones, so that the caller can redirect the references its copied
    // content makes to the rows.
    QMap<int32_t, int32_t> nouveaux;
    Recordset source;
    source.Open(QStringLiteral("select * from Liens where ObjetLien = ? and NumObjet = ?"), m_connexion,
                Recordset::LectureSeule, {m_genre, m_numObjet});
    for (; !source.Eof(); source.MoveNext()) {
        const int32_t ancien = Basic::CLng(source.Field("NumLien"));
        // With `transfert`, only a link whose sole target is a page numbered 0 or more is dropped,
        // and it gets no entry in the map. The back link (-2) names no particular page, so it is
        // copied.
        const int32_t page = source.Entier("NumLienPage", -1);
        const QString adresse = source.Texte("autrelien");
        const QString fichier = source.Texte("FileAutreLien");
        const QString chemin = source.Texte("CheminAutreLien");
        // The pages of another project are not those of the open one.
        if (transfert && adresse.isEmpty() && fichier.isEmpty() && chemin.isEmpty() && page >= 0)
            continue;

        Recordset rs;
        // Opened on the target's connection, which may be another database than the one `source`
        // reads.
        rs.Open(QStringLiteral("select * from Liens where NumLien = ?"), cible.m_connexion, Recordset::MiseAJour, {-1});
        rs.AddNew();
        rs["ObjetLien"] = cible.m_genre;
        rs["numobjet"] = cible.m_numObjet;
        rs["NumLienPage"] = page;
        rs["numLienLigne"] = source.Entier("numLienLigne", -1);
        rs["autrelien"] = adresse;
        rs["CheminAutreLien"] = chemin;
        rs["FileAutreLien"] = fichier;
        // Places are copied unchanged, so the copies keep the order of the originals.
        rs["PositionLien"] = source.Field("PositionLien");
        rs["LinkWindows"] = source.OuiNon("LinkWindows", true);
        // The row is stored before its file is copied, because the file's new name needs the
        // number this gives.
        rs.Update();
        const int32_t nouveau = Basic::CLng(rs.Field("NumLien"));
        nouveaux.insert(ancien, nouveau);

        if (!fichier.isEmpty() && !Chemin::ContientSeparateur(fichier)) {
            const QString original = Chemin::Resoudre(donneesSource, fichier);
            // When the source file is missing, the row is kept with the old file name and nothing
            // is copied.
            if (QFileInfo(original).isFile()) {
                const qsizetype souligne = fichier.indexOf(QLatin1Char('_'));
                // The part up to the first underscore is replaced by the new link number. With new
                // number 57, "12_plan_v2.pdf" becomes "57_plan_v2.pdf", and "plan.pdf", which has
                // no underscore, becomes "57_plan.pdf".
                const QString nom =
                    QString::number(nouveau) + QLatin1Char('_') + (souligne >= 0 ? fichier.mid(souligne + 1) : fichier);
                const QString donnees = DossiersProjet::DossierDonneesExige();
                DossiersProjet::CreerDossier(donnees);
                const QString destination = Chemin::Joindre(donnees, nom);
                // A failed copy ends the whole run: rows copied so far remain, and the map is not
                // returned.
                if (!FichiersTemporairesObjet::Copier(original, destination))
                    throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(destination));
                // The new name is stored only once the file exists under it; until then the row
                // carries the source's name.
                rs["FileAutreLien"] = nom;
                rs.Update();
            }
        }
    }
    return nouveaux;
}

void LiensObjet::Lire(const Recordset& rs, LienObjet& lien)
{
    // The caller must have placed `rs` on a row, as the end of the set is not tested here. The
    // fallbacks differ from the defaults of a fresh LienObjet: -1 instead of 0 for the page and
    // line, true instead of false for the window.
    lien.numlien = rs.Entier("NumLienPage", -1);
    lien.autrelien = rs.Texte("AutreLien");
    lien.FileAutreLien = rs.Texte("FileAutreLien");
    lien.CheminAutreLien = rs.Texte("CheminAutreLien");
    lien.LinkWindows = rs.OuiNon("LinkWindows", true);
    lien.numLienLigne = rs.Entier("NumLienLigne", -1);
}
