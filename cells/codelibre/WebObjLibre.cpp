// The free code's rows and files: creation, loading, saving, change check and deletion.
#include "cells/codelibre/WebObjLibre.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/NomsObjets.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "webutils/Crlf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

const QString WebObjLibre::Type = QStringLiteral("ObjetLibre");

namespace {

const QString PrefixeSuppression = QStringLiteral("sup_");

Erreur erreurAcces(const QString& chemin)
{
    return Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(chemin));
}

QString donnees(const QString& cheminprojet = QString())
{
    return FichiersTemporairesObjet::DossierDonnees(cheminprojet);
}

void creerDossier(const QString& dossier)
{
    if (dossier.isEmpty() || !QDir().mkpath(dossier))
        throw Erreur::Standard(Erreur::CheminIntrouvable, dossier);
}

// The code file's text; empty when it is missing or cannot be read.
QString lireCode(const QString& fichier)
{
    QString texte;
    if (QFileInfo(fichier).isFile())
        Essayer([&] { texte = FichierTexte::Lire(fichier); });
    return texte;
}

// Puts `source` in donnees under `stocke`, keeping what stood there for the undo: the former
// content as a "copie_" working copy, or a "new_" mark when the stored file is new.
void poserFichier(const QString& source, const QString& stocke)
{
    const bool existait = QFileInfo(stocke).isFile();
    FichiersTemporairesObjet::Proteger(stocke, existait, !existait);
    if (!FichierTexte::CopierSur(source, stocke))
        throw erreurAcces(stocke);
}

// Moves a stored file into donnees/temp as "sup_" + its name, where closing without saving finds
// it and puts it back.
void mettreDeCote(const QString& stocke)
{
    if (!QFileInfo(stocke).isFile())
        return;
    const QString temp = Chemin::Resoudre(Chemin::Dossier(stocke), QStringLiteral("temp"));
    creerDossier(temp);
    const QString copie = Chemin::Joindre(temp, PrefixeSuppression + Chemin::NomFichier(stocke));
    if (!FichierTexte::CopierSur(stocke, copie) || !QFile::remove(stocke))
        throw erreurAcces(stocke);
}

QString espaces(int n)
{
    QStringList marques;
    for (int i = 0; i < n; ++i)
        marques << QStringLiteral("?");
    return marques.join(QLatin1Char(','));
}

} // namespace

// --- Collections ----------------------------------------------------------------------------------

ListRep& WebObjLibre::ListRep()
{
    if (!m_listRep)
        m_listRep = std::make_unique<class ListRep>();
    return *m_listRep;
}

ListFichiers& WebObjLibre::ListFichiers()
{
    if (!m_listFichiers)
        m_listFichiers = std::make_unique<class ListFichiers>();
    return *m_listFichiers;
}

void WebObjLibre::SetListRep(std::unique_ptr<class ListRep> liste)
{
    m_listRep = std::move(liste);
}

void WebObjLibre::SetListFichiers(std::unique_ptr<class ListFichiers> liste)
{
    m_listFichiers = std::move(liste);
}

QString WebObjLibre::NumRacine() const
{
    return QString::number(NumObjLibre) + QStringLiteral("_1");
}

QString WebObjLibre::FichierCode(const QString& cheminprojet) const
{
    const QString dossier = donnees(cheminprojet);
    if (dossier.isEmpty())
        return QString();
    return Chemin::Resoudre(dossier, QString::number(NumObjLibre) + QStringLiteral(".obj"));
}

// --- Creation and loading -------------------------------------------------------------------------

namespace {

void ajouterRacine(Connexion* con, int32_t num)
{
    const QString racine = QString::number(num) + QStringLiteral("_1");
    con->Execute(QStringLiteral("insert into RepFichiers (NumRep, Nomrep, parent, NumObjLibre) values (?, ?, ?, ?)"),
                 {racine, QStringLiteral("/objets/obj%1/").arg(num), racine, num});
}

} // namespace

int32_t WebObjLibre::Initialiser(Connexion* con, Connexion* conweb, int32_t TypePage)
{
    (void)conweb;
    (void)TypePage;
    ConnexionLibre = con;
    NomLibre = QStringLiteral("Nouveau");
    codebody.clear();
    codesrc.clear();
    MustBeExported = true;

    Recordset rs;
    rs.Open(QStringLiteral("Select * from ObjetLibre where NumObjLibre = -1"), ConnexionLibre, Recordset::MiseAJour);
    rs.AddNew();
    rs["NomLibre"] = NomLibre;
    rs["codebody"] = codebody;
    rs["MustBeExported"] = true;
    rs.Update();
    NumObjLibre = Basic::CLng(rs.Field("NumObjLibre"));
    rs.Close();

    ajouterRacine(ConnexionLibre, NumObjLibre);
    creerDossier(donnees());
    FichierTexte::Ecrire(FichierCode(), Crlf);
    Modif = false;
    return NumObjLibre;
}

bool WebObjLibre::Ouvrir(int32_t num, Connexion* con, Connexion* conweb, const QString& chemsrc)
{
    (void)conweb;
    ConnexionLibre = con;
    m_cheminProjet = chemsrc;
    // The object manager opens one instance again and again: start from empty lists.
    ListFichiers().Clear();
    ListFichiers().IdSelected = -1;
    ListRep().Clear();

    bool trouve = false;
    const bool lu = Essayer([&] {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From ObjetLibre where NumObjLibre = ?"), ConnexionLibre,
                Recordset::LectureSeule, {num});
        if (rs.Eof())
            return;
        trouve = true;
        NumObjLibre = Basic::CLng(rs.Field("NumObjLibre"));
        Essayer([&] { codebody = rs.Texte("codebody"); });
        Essayer([&] { NomLibre = rs.Texte("NomLibre"); });
        if (NomLibre.isEmpty())
            NomLibre = QStringLiteral("Objet_") + QString::number(NumObjLibre);
        codesrc = lireCode(FichierCode(m_cheminProjet));
    });
    if (!trouve)
        return lu;

    Essayer([&] {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From Fichiers where NumObjLibre = ? order by numfichier"), ConnexionLibre,
                Recordset::LectureSeule, {NumObjLibre});
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString nom = rs.Texte("nomfichier");
            const QString stocke = rs.Texte("CheminFichier");
            const QString rep = rs.Texte("repdest");
            // A stored name is a bare name of donnees: one holding a separator would be read as a
            // file chosen anywhere on the disk and published with the site, one of dots only would
            // name a folder.
            if (!nom.isEmpty() && !rep.isEmpty() && RepertoireFichier::NomUtilisable(stocke))
                ListFichiers().Add(nom, stocke, rep, rs.Entier("numfichier", -1));
        }
    });

    Essayer([&] {
        Recordset rs;
        rs.Open(QStringLiteral("Select * From RepFichiers where NumObjLibre = ?"), ConnexionLibre,
                Recordset::LectureSeule, {NumObjLibre});
        if (rs.Eof()) {
            ajouterRacine(ConnexionLibre, NumObjLibre);
            ListRep().Add(NumRacine(), QStringLiteral("/objets/obj%1/").arg(NumObjLibre), NumRacine(), NumObjLibre);
            return;
        }
        for (; !rs.Eof(); rs.MoveNext())
            ListRep().Add(rs.Texte("numrep"), rs.Texte("nomrep"), rs.Texte("parent"), NumObjLibre);
    });
    Modif = true;
    return true;
}

// --- Saving ---------------------------------------------------------------------------------------

int32_t WebObjLibre::NumeroNouveauFichier() const
{
    const int32_t suivant = (m_listFichiers ? m_listFichiers->PlusGrandNumero() : 0) + 1;
    if (!ConnexionLibre)
        return suivant;
    return std::max(suivant, ProchainNumero(ConnexionLibre, QStringLiteral("Fichiers"), QStringLiteral("numfichier")));
}

QString WebObjLibre::NomStocke(const QString& chemin, int32_t numfichier) const
{
    const QString prefixe = QStringLiteral("obj") + QString::number(NumObjLibre) + QLatin1Char('_');
    const QString nom = prefixe + Chemin::NomFichier(chemin);
    // Published names are lower-cased: names differing only by case would meet in the site.
    Recordset rs;
    rs.Open(QStringLiteral("select numfichier from Fichiers where LCase(CheminFichier) = LCase(?) and numfichier <> ?"),
            ConnexionLibre, Recordset::LectureSeule, {nom, numfichier});
    if (rs.Eof())
        return nom;
    return prefixe + QString::number(numfichier) + QLatin1Char('_') + Chemin::NomFichier(chemin);
}

namespace {

// The object that file row `numfichier` belongs to; 0 when there is no such row.
int32_t proprietaireFichier(Connexion* con, int32_t numfichier)
{
    Recordset rs;
    rs.Open(QStringLiteral("select NumObjLibre from Fichiers where numfichier = ?"), con, Recordset::LectureSeule,
            {numfichier});
    return rs.Eof() ? 0 : rs.Entier("NumObjLibre", -1);
}

} // namespace

bool WebObjLibre::Enregistrer(bool copy_file, bool new_file)
{
    const auto proprietaire = [this](int32_t numfichier) { return proprietaireFichier(ConnexionLibre, numfichier); };
    Recordset ligne;
    ligne.Open(QStringLiteral("Select * From ObjetLibre where NumObjLibre = ?"), ConnexionLibre, Recordset::MiseAJour,
               {NumObjLibre});
    if (ligne.Eof())
        return false;

    const QString dossier = donnees();
    creerDossier(dossier);
    creerDossier(Chemin::Resoudre(dossier, QStringLiteral("temp")));
    const QString code = FichierCode();
    // The first copy since the last save is the one a close without saving puts back.
    FichiersTemporairesObjet::Proteger(code, copy_file, new_file);
    // One line end closes the code; a code that already ends with one does not get a second, so
    // that saving an object again and again leaves its file as it is.
    FichierTexte::Ecrire(code, codesrc.endsWith(Crlf) ? codesrc : codesrc + Crlf);

    // Folders first: the root always stays, and a file whose folder is gone goes to the root.
    if (!ListRep().Trouver(NumRacine()))
        ListRep().Add(NumRacine(), QStringLiteral("/objets/obj%1/").arg(NumObjLibre), NumRacine(), NumObjLibre);

    QList<QVariant> gardes;
    QSet<QString> nomsGardes;
    bool codeRenumerote = false;
    for (Fichiers& f : ListFichiers()) {
        if (!ListRep().Trouver(f.numrepdest))
            f.numrepdest = NumRacine();
        if (f.Numfichier <= 0)
            f.Numfichier = NumeroNouveauFichier();
        if (proprietaire(f.Numfichier) != NumObjLibre && proprietaire(f.Numfichier) != 0) {
            // The number went to another object's file meanwhile: a new one, which the code follows.
            const QString ancien = f.Marqueur();
            f.Numfichier = NumeroNouveauFichier();
            codesrc.replace(ancien, f.Marqueur());
            codeRenumerote = true;
        }
        const bool nouveau = proprietaire(f.Numfichier) == 0;
        // A file added in the editor is stored under the number its marker already carries.
        if (nouveau)
            ConnexionLibre->Execute(QStringLiteral("insert into Fichiers (numfichier, NumObjLibre) values (?, ?)"),
                                    {f.Numfichier, NumObjLibre});
        Recordset rs;
        rs.Open(QStringLiteral("select * from Fichiers where numfichier = ?"), ConnexionLibre, Recordset::MiseAJour,
                {f.Numfichier});
        rs["NomFichier"] = f.nomfichier;
        if (f.Choisi()) {
            const QString ancien = nouveau ? QString() : rs.Texte("CheminFichier");
            const QString stocke = NomStocke(f.chemin, f.Numfichier);
            poserFichier(f.chemin, Chemin::Resoudre(dossier, stocke));
            if (!ancien.isEmpty() && ancien.compare(stocke, Qt::CaseInsensitive) != 0
                && !Chemin::ContientSeparateur(ancien))
                mettreDeCote(Chemin::Resoudre(dossier, ancien));
            rs["CheminFichier"] = stocke;
            f.chemin = stocke;
        } else if (nouveau) {
            rs["CheminFichier"] = f.chemin;
        }
        rs["RepDest"] = f.numrepdest;
        rs["NumObjLibre"] = NumObjLibre;
        rs["MustbeExported"] = true;
        rs.Update();
        gardes << f.Numfichier;
        nomsGardes.insert(f.chemin.toLower());
    }

    if (codeRenumerote)
        FichierTexte::Ecrire(code, codesrc.endsWith(Crlf) ? codesrc : codesrc + Crlf);

    // Files removed in the editor: their stored files are set aside, then their rows go.
    QString condition = QStringLiteral("NumObjLibre = ?");
    QVariantList parametres{NumObjLibre};
    if (!gardes.isEmpty()) {
        condition += QStringLiteral(" and numfichier not in (") + espaces(int(gardes.size())) + QLatin1Char(')');
        parametres << gardes;
    }
    {
        Recordset rs;
        rs.Open(QStringLiteral("select * from Fichiers where ") + condition, ConnexionLibre, Recordset::LectureSeule,
                parametres);
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString stocke = rs.Texte("CheminFichier");
            if (stocke.isEmpty() || Chemin::ContientSeparateur(stocke) || nomsGardes.contains(stocke.toLower()))
                continue;
            mettreDeCote(Chemin::Resoudre(dossier, stocke));
        }
    }
    ConnexionLibre->Execute(QStringLiteral("delete from Fichiers where ") + condition, parametres);

    // Folders keep their numbers; a parent that is not in the list, or a way up that loops, makes
    // the folder a child of the root.
    ConnexionLibre->Execute(QStringLiteral("delete from RepFichiers where NumObjLibre = ?"), {NumObjLibre});
    for (RepertoireFichier& rep : ListRep()) {
        if (rep.numrep == NumRacine()) {
            rep.parent = rep.numrep;
            rep.nomrep = QStringLiteral("/objets/obj%1/").arg(NumObjLibre);
        } else {
            QSet<QString> vus{rep.numrep};
            QString courant = rep.parent;
            while (courant != NumRacine()) {
                const RepertoireFichier* parent = ListRep().Trouver(courant);
                if (!parent || vus.contains(courant) || parent->EstRacine()) {
                    rep.parent = NumRacine();
                    break;
                }
                vus.insert(courant);
                courant = parent->parent;
            }
        }
        rep.numobjetlibre = NumObjLibre;
        ConnexionLibre->Execute(
            QStringLiteral("insert into RepFichiers (NumRep, Nomrep, parent, NumObjLibre) values (?, ?, ?, ?)"),
            {rep.numrep, rep.nomrep, rep.parent, NumObjLibre});
    }

    ligne["codebody"] = codebody;
    ligne["NomLibre"] = NomLibre;
    ligne["MustBeExported"] = true;
    ligne.Update();
    MustBeExported = true;
    return false;
}

// --- Deletion -------------------------------------------------------------------------------------

void WebObjLibre::supprimer(int32_t numcase)
{
    ConnexionLibre->Execute(QStringLiteral("delete from ObjetLibre where NumObjLibre = ?"), {NumObjLibre});
    NomsObjets::SupprimerCasesObjet(*ConnexionLibre, Type, NumObjLibre, numcase);
    const QString code = FichierCode();
    if (code.isEmpty() || !QFileInfo(code).isFile())
        return;
    const QString temp = FichiersTemporairesObjet::DossierTemp();
    creerDossier(temp);
    if (!FichierTexte::CopierSur(code, Chemin::Joindre(temp, Chemin::NomFichier(code))) || !QFile::remove(code))
        throw erreurAcces(code);
}

// --- Change check ---------------------------------------------------------------------------------

bool WebObjLibre::VerifModif()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From ObjetLibre where NumObjLibre = ?"), ConnexionLibre, Recordset::LectureSeule,
            {NumObjLibre});
    if (rs.Eof())
        return false;
    const QString texte = lireCode(FichierCode());
    return rs.Texte("NomLibre") == NomLibre && rs.Texte("codebody") == codebody && texte == codesrc
           && VerifRepFichiers() && VerifFichiers();
}

bool WebObjLibre::VerifFichiers()
{
    for (const Fichiers& f : ListFichiers()) {
        Recordset rs;
        rs.Open(QStringLiteral("select * from Fichiers where numfichier = ? and NumObjLibre = ?"), ConnexionLibre,
                Recordset::LectureSeule, {f.Numfichier, NumObjLibre});
        if (rs.Eof() || rs.Texte("NomFichier") != f.nomfichier || rs.Texte("RepDest") != f.numrepdest
            || rs.Texte("CheminFichier") != f.chemin)
            return false;
    }
    Recordset rs;
    rs.Open(QStringLiteral("select count(numfichier) as cpte from Fichiers where NumObjLibre = ?"), ConnexionLibre,
            Recordset::LectureSeule, {NumObjLibre});
    return !rs.Eof() && rs.Entier("cpte", 0) == ListFichiers().Count();
}

bool WebObjLibre::VerifRepFichiers()
{
    for (const RepertoireFichier& rep : ListRep()) {
        Recordset rs;
        rs.Open(QStringLiteral("select * from RepFichiers where NumRep = ? and NumObjLibre = ?"), ConnexionLibre,
                Recordset::LectureSeule, {rep.numrep, NumObjLibre});
        // Names are compared exactly: a folder renamed only in case is a change.
        if (rs.Eof() || rs.Texte("Nomrep") != rep.nomrep || rs.Texte("parent") != rep.parent)
            return false;
    }
    return true;
}

// --- Editing helpers ------------------------------------------------------------------------------

bool WebObjLibre::SupprimerRepertoire(const QString& numrep)
{
    const int position = ListRep().Position(numrep);
    if (position == 0 || numrep == NumRacine() || ListRep().Item(position).EstRacine())
        return false;
    QList<QString> partants = ListRep().SousRepertoires(numrep);
    partants.prepend(numrep);
    for (Fichiers& f : ListFichiers())
        if (partants.contains(f.numrepdest))
            f.numrepdest = NumRacine();
    for (const QString& numero : partants)
        if (const int p = ListRep().Position(numero))
            ListRep().Remove(p);
    return true;
}
