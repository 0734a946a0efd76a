// The Flash object's row: creation, loading, saving, change check, deletion, copies and the
// import of the chosen animation into the project.
#include "cells/flash/webFlash.h"

#include "cells/DossiersProjet.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/NomsObjets.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/ErreurBase.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/messages/MessageService.h"

#include <QDir>
#include <QFileInfo>

const QString webFlash::Type = QStringLiteral("Flash");

namespace {

// The project name of object `numero`'s animation taken from `source`: "fla" + number + "." +
// the source's extension, letter case kept.
QString NomProjet(int32_t numero, const QString& source)
{
    const QString extension = Chemin::Extension(source);
    QString nom = QStringLiteral("fla") + QString::number(numero);
    if (!extension.isEmpty())
        nom += QLatin1Char('.') + extension;
    return nom;
}

// Copies `source` into the open project's donnees as `nom`, the file it replaces kept in
// donnees/temp (or the new one marked there), so that closing without saving puts the data folder
// back as saved. False when the copy failed.
bool CopierDansProjet(const QString& source, const QString& nom)
{
    const QString destination = DossiersProjet::FichierDonnees(nom);
    if (destination.isEmpty())
        return false;
    return FichiersTemporairesObjet::Copier(source, destination);
}

} // namespace

int32_t webFlash::Initialiser(Connexion* con, Connexion* conweb, int32_t TypePage)
{
    (void)conweb;
    (void)TypePage;
    ConFlash = con;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Flash where NumFlash = -1"), ConFlash, Recordset::MiseAJour);
    rs.AddNew();
    rs["NomFlash"] = QStringLiteral("Nouveau");
    rs["ChemFichierFlash"] = QString();
    rs["HauteurFlash"] = 0;
    rs["LargeurFlash"] = 0;
    rs["QualiteFlash"] = QStringLiteral("Haute");
    rs["BoucleFlash"] = false;
    rs["CouleurFondFlash"] = -1;
    rs["IdentifFlash"] = QString();
    rs["ClassIdFlash"] = QStringLiteral("-1");
    rs["MustBeExported"] = true;
    rs.Update();
    NumFlash = Basic::CLng(rs.Field("NumFlash"));
    NomFlash = rs.Texte("NomFlash");
    rs.Close();
    Modif = true;
    return NumFlash;
}

bool webFlash::Ouvrir(int32_t num, Connexion* con, Connexion* conweb, const QString& chemsrc)
{
    (void)conweb;
    (void)chemsrc;
    ConFlash = con;
    try {
        lireLigne(num);
    } catch (const Erreur& erreur) {
        // This kind words the missing-column message with the contact line first.
        if (erreur.Number() == Erreur::ElementIntrouvable)
            MsgBox(QStringLiteral("Contactez Orvane-Atelier !\r\nFormat de base de données incorrecte"), vbCritical,
                   QStringLiteral("Erreur"));
        else
            ErreurBase::AfficherErreurChargement(erreur);
        return false;
    }
    return true;
}

void webFlash::lireLigne(int32_t num)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Flash where numFlash = ?"), ConFlash, Recordset::LectureSeule, {num});
    if (rs.Eof())
        return;
    NumFlash = Basic::CLng(rs.Field("NumFlash"));
    NomFlash = rs.Texte("NomFlash");
    HauteurFlash = rs.Entier("HauteurFlash", 0);
    LargeurFlash = rs.Entier("LargeurFlash", 0);
    ChemFichierFlash = rs.Texte("ChemFichierFlash", ChemFichierFlash);
    QualiteFlash = rs.Texte("QualiteFlash", QStringLiteral("High"));
    BoucleFlash = rs.OuiNon("BoucleFlash", false);
    CouleurFondFlash = rs.Entier("CouleurFondFlash", 0);
    IdentifFlash = rs.Texte("IdentifFlash");
    ClassIdFlash = rs.Texte("ClassIdFlash", QStringLiteral("-1"));
    MustBeExported = rs.OuiNon("MustBeExported", true);
}

bool webFlash::Enregistrer(bool copy_file, bool new_file)
{
    (void)copy_file;
    (void)new_file;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Flash where NumFlash = ?"), ConFlash, Recordset::MiseAJour, {NumFlash});
    if (!rs.Eof()) {
        rs["NomFlash"] = NomFlash;
        rs["ChemFichierFlash"] = ChemFichierFlash;
        rs["HauteurFlash"] = HauteurFlash;
        rs["LargeurFlash"] = LargeurFlash;
        rs["QualiteFlash"] = QualiteFlash;
        rs["CouleurFondFlash"] = CouleurFondFlash;
        rs["BoucleFlash"] = BoucleFlash;
        rs["IdentifFlash"] = IdentifFlash;
        rs["ClassIdFlash"] = ClassIdFlash;
        // Every saved change goes out with the next generation.
        rs["MustBeExported"] = true;
        rs.Update();
    }
    rs.Close();
    return false;
}

void webFlash::Sauvegarder()
{
    for (;;) {
        if (ChemFichierFlash.isEmpty())
            return;
        const QFileInfo source(Chemin::Normaliser(ChemFichierFlash));
        const QFileInfo dossier(source.absolutePath());
        QString question;
        // No project to copy into, or a folder that cannot be read: the drive is unavailable.
        if (DossiersProjet::DossierDonnees().isEmpty() || (dossier.exists() && !dossier.isReadable()))
            question = QStringLiteral("Lecteur indisponible");
        else if (!source.isFile())
            question = QStringLiteral("Chemin d'accès introuvable");
        if (!question.isEmpty()) {
            if (MsgBox(question, vbRetryCancel | vbCritical, QStringLiteral("Enregistrement")) == vbRetry)
                continue;
            return;
        }
        IdentifFlash = NomProjet(NumFlash, ChemFichierFlash);
        if (!CopierDansProjet(source.filePath(), IdentifFlash)) {
            // The row keeps the pending path, so that the next save tries again.
            MsgBox(QStringLiteral("Erreur de copie"), vbOKOnly | vbCritical, QStringLiteral("Erreur"));
            return;
        }
        ChemFichierFlash.clear();
        Enregistrer();
        return;
    }
}

bool webFlash::VerifModif()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Flash where Numflash = ?"), ConFlash, Recordset::LectureSeule, {NumFlash});
    if (rs.Eof())
        return false;
    const auto egalTexte = [&](const char* colonne, const QString& attendu) {
        const QVariant v = rs.Field(colonne);
        return !Basic::IsNull(v) && v.toString() == attendu;
    };
    const auto egalNombre = [&](const char* colonne, qint64 attendu) {
        const QVariant v = rs.Field(colonne);
        return !Basic::IsNull(v) && v.toLongLong() == attendu;
    };
    const QVariant boucle = rs.Field("BoucleFlash");
    return egalNombre("CouleurFondFlash", CouleurFondFlash) && egalTexte("NomFlash", NomFlash)
           && egalTexte("ChemFichierFlash", ChemFichierFlash) && egalNombre("HauteurFlash", HauteurFlash)
           && egalNombre("LargeurFlash", LargeurFlash) && egalTexte("IdentifFlash", IdentifFlash)
           && egalTexte("QualiteFlash", QualiteFlash) && !Basic::IsNull(boucle)
           && Basic::CBool(boucle) == BoucleFlash && egalTexte("ClassIdFlash", ClassIdFlash);
}

void webFlash::supprimer(int32_t numcase)
{
    // The animation files stay: a copy made before may still show them.
    if (NumFlash > 0)
        ConFlash->Execute(QStringLiteral("Delete from Flash where NumFlash = ?"), {NumFlash});
    NomsObjets::SupprimerCasesObjet(*ConFlash, Type, NumFlash, numcase);
}

QString webFlash::fichierACopier(const DestinationCopie& vers) const
{
    if (!vers.autreProjet) {
        const QString fichier = DossiersProjet::FichierDonnees(IdentifFlash);
        return !fichier.isEmpty() && QFileInfo(fichier).isFile() ? fichier : QString();
    }
    const QString choisi = ChemFichierFlash.isEmpty() ? QString() : Chemin::Normaliser(ChemFichierFlash);
    if (!choisi.isEmpty() && QFileInfo(choisi).isFile())
        return choisi;
    const QString donneesSource = FichiersTemporairesObjet::DossierDonnees(vers.cheminprojet);
    const QString fichierSource = donneesSource.isEmpty() || IdentifFlash.isEmpty()
                                          || Chemin::ContientSeparateur(IdentifFlash)
                                      ? QString()
                                      : Chemin::Resoudre(donneesSource, IdentifFlash);
    return !fichierSource.isEmpty() && QFileInfo(fichierSource).isFile() ? fichierSource : QString();
}

void webFlash::CopierContenu(webFlash& copie, const DestinationCopie& vers)
{
    copie.BoucleFlash = BoucleFlash;
    copie.IdentifFlash = IdentifFlash;
    // Once the file is in the receiving project nothing points outside it any more.
    copie.ChemFichierFlash = vers.autreProjet ? QString() : ChemFichierFlash;
    copie.CouleurFondFlash = CouleurFondFlash;
    copie.HauteurFlash = HauteurFlash;
    copie.LargeurFlash = LargeurFlash;
    copie.QualiteFlash = QualiteFlash;
    copie.ClassIdFlash = ClassIdFlash;
    // A file of its own, so that a later file chosen for the source leaves the copy alone.
    const QString source = fichierACopier(vers);
    if (!source.isEmpty()) {
        const QString nom = NomProjet(copie.NumFlash, source);
        if (CopierDansProjet(source, nom))
            copie.IdentifFlash = nom;
    }
    copie.Modif = vers.autreProjet || Modif;
    copie.MustBeExported = true;
    copie.Enregistrer();
}

int32_t webFlash::TailleObjet()
{
    const QString fichier = ChemFichierFlash.isEmpty() ? DossiersProjet::FichierDonnees(IdentifFlash)
                                                       : Chemin::Normaliser(ChemFichierFlash);
    if (fichier.isEmpty())
        return 0;
    const QFileInfo info(fichier);
    return info.isFile() ? static_cast<int32_t>(info.size()) : 0;
}
