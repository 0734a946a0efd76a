/*
 * Stands in for real page objects with rows in a test database and text that echoes the parameters
 * received, so a test can compare plain strings. An object gets its connection from Initialiser,
 * which adds a row, or from Ouvrir, which reads one; one of them must run before Enregistrer,
 * supprimer or the copies. The setters change memory and Enregistrer carries the change to the
 * row. Both kinds write to one static journal, which outlives a test, so the constructor of
 * KindsDeTest empties it and resets the preview failure switch.
 */
#pragma once

// Two small page-object kinds for the cell's tests, registered through RegistreObjets:
//  - ObjetDeTest serves any kind string over that kind's own table (number, name,
//    MustBeExported) and writes what it is asked into a journal, so a test sees which members
//    the cell calls and with what;
//  - TexteDeTest is a text with its body file in the project's donnees folder, for the copies,
//    transfers and working copies of files.
// ProjetDeTest is a project folder (database, donnees) set as the studio's open project.

#include "platform/db/ProchainNumero.h"
#include "tests/support/BaseDeTest.h"
#include "tests/support/DossierDeTest.h"
#include "platform/base/Basic.h"
#include "platform/files/Chemin.h"
#include "platform/base/Erreur.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/NomsObjets.h"
#include "cells/ObjetPage.h"
#include "platform/db/Recordset.h"
#include "cells/RegistreObjets.h"
#include "platform/files/Settings.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <list>
#include <memory>

// Gives back a marker text for a file that can't be opened, so a comparison can tell a missing
// file from an empty one. The bytes are decoded as UTF-8, matching ecrireFichier.
inline QString lireFichier(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QStringLiteral("<absent>");
    return QString::fromUtf8(fichier.readAll());
}

inline void ecrireFichier(const QString& chemin, const QString& contenu)
{
    // QIODevice::WriteOnly creates a file but not its folder, so the parent folders are made
    // first.
    QDir().mkpath(Chemin::Dossier(chemin));
    QFile fichier(chemin);
    // Truncate drops the old contents; a shorter text would otherwise leave the tail of the longer
    // one behind.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Erreur(75, chemin);
    fichier.write(contenu.toUtf8());
}

// The user's settings in a folder of the test's own.
class ConfigurationDeTest
{
    // The member does the work through its own lifetime: declare this object before code that
    // reads or writes settings and keep it until that code is done.
    DossierDeTest m_dossier{DossierDeTest::Config};
};

// A project folder: its database (the tables named) and its donnees folder.
class ProjetDeTest : public BaseDeTest
{
public:
    explicit ProjetDeTest(const QStringList& tables) : BaseDeTest(tables)
    {
        // The base class has already been built here, so Dossier() can be used to make the donnees
        // folder.
        QDir().mkpath(Donnees());
    }
    QString Donnees() const { return Dossier() + QStringLiteral("/donnees"); }
    QString Fichier(const QString& nom) const { return Donnees() + QLatin1Char('/') + nom; }
    // Makes this project the one open in the studio.
    void Ouvrir() const { Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("sauvegarde"), Dossier()); }
};

// Any kind, over its own table.
class ObjetDeTest : public ObjetPage
{
public:
    // The description is dereferenced at once and kept by reference: type must be a kind that
    // RegistreObjets describes, and the description must outlive the object.
    explicit ObjetDeTest(const QString& type) : m_description(*RegistreObjets::Description(type)) {}

    // One list for the whole process, built on first use and returned by reference, so a test can
    // read it or clear it between two steps. TexteDeTest writes here too, which keeps the calls on
    // both kinds in one order.
    static QStringList& Journal()
    {
        static QStringList journal;
        return journal;
    }
    // Set to true, it makes Previsu of ObjetDeTest throw, to test how the caller copes with a
    // failing preview. Previsu of TexteDeTest doesn't look at it.
    static bool& EchecPrevisu()
    {
        static bool echec = false;
        return echec;
    }

    QString TypeObjet() const override { return m_description.type; }
    int32_t Numero() const override { return m_numero; }
    void SetNumero(int32_t numero) override { m_numero = numero; }
    QString Nom() const override { return m_nom; }
    void SetNom(const QString& nom) override { m_nom = nom; }
    Connexion* ConnexionObjet() const override { return m_con; }
    Connexion* ConnexionObjetWeb() const override { return m_web; }

    // Adds a row named Nouveau and takes its number. The third argument is ignored.
    int32_t Initialiser(Connexion* con, Connexion* conweb = nullptr, int32_t = -1) override
    {
        m_con = con;
        m_web = conweb;
        Recordset rs;
        // The condition on -1 is there to get the table's columns in an updatable recordset
        // without loading its existing rows.
        rs.Open(QStringLiteral("Select * from %1 where %2 = -1").arg(table(), colonneNumero()), m_con,
                Recordset::MiseAJour);
        rs.AddNew();
        // Kinds numbered this way need their number before Update. For the others the column is
        // left alone here and the number is found in the row afterwards.
        if (m_description.numerotation == DescriptionType::Numerotation::MaximumPlusUn)
            rs[colonneNumero()] = ProchainNumero(m_con, table(), colonneNumero());
        rs[colonneNom()] = QStringLiteral("Nouveau");
        rs[QStringLiteral("MustBeExported")] = true;
        rs.Update();
        // Read after Update, because a number that this method didn't set is not known earlier.
        // Copie and CopieTo depend on it to build the new name.
        m_numero = Basic::CLng(rs[colonneNumero()]);
        m_nom = QStringLiteral("Nouveau");
        MustBeExported = true;
        return m_numero;
    }

    // Returns true even when no row has this number; the number, name and export mark then keep
    // their earlier values, while the connections are already replaced.
    bool Ouvrir(int32_t num, Connexion* con, Connexion* conweb = nullptr, const QString& chemsrc = QString()) override
    {
        m_con = con;
        m_web = conweb;
        // Logged before the query, so an attempt on a missing row leaves its trace too. Image 3
        // opened without a web connection or a source folder gives "Ouvrir Image 3 web=non
        // dossier=".
        Journal() << QStringLiteral("Ouvrir %1 %2 web=%3 dossier=%4")
                         .arg(TypeObjet())
                         .arg(num)
                         .arg(conweb ? QStringLiteral("oui") : QStringLiteral("non"), chemsrc);
        Recordset rs;
        rs.Open(QStringLiteral("Select * from %1 where %2 = %3").arg(table(), colonneNumero()).arg(num), m_con);
        if (!rs.Eof()) {
            m_numero = num;
            m_nom = Basic::CStr(rs[colonneNom()]);
            MustBeExported = rs.OuiNon("MustBeExported", false);
        }
        return true;
    }

    // Both flags are ignored, as this kind has no file. The table and column names are put into
    // the text because SQL parameters can stand for values but not for names; the values
    // themselves are bound.
    bool Enregistrer(bool = false, bool = false) override
    {
        m_con->Execute(QStringLiteral("UPDATE %1 SET %2 = ?, MustBeExported = ? WHERE %3 = ?")
                           .arg(table(), colonneNom(), colonneNumero()),
                       {m_nom, MustBeExported, m_numero});
        return true;
    }

    // Shows the parameters in a fixed order, the four mysql ones joined by slashes: with all four
    // empty the last part reads "M=///". A change of format breaks the tests that compare this
    // text.
    QString Exporter(const ParametresExport& p) override
    {
        return QStringLiteral("[%1 %2 S=%3 L=%4 P=%5 N=%6 M=%7]")
            .arg(TypeObjet())
            .arg(m_numero)
            .arg(int(p.Statique))
            .arg(p.numligne)
            .arg(p.numpage)
            .arg(p.numproduit)
            .arg(QStringList{p.mysql_serveur, p.mysql_base, p.mysql_login, p.mysql_password}.join(QLatin1Char('/')));
    }

    QString Previsu(const ParametresPrevisu& p) override
    {
        // Checked before the text is built, so a caller gets the exception and no partial preview.
        if (EchecPrevisu())
            throw Erreur(3021, QStringLiteral("Aucun enregistrement en cours."));
        return QStringLiteral("{%1 %2 L=%3 N=%4 T=%5}")
            .arg(TypeObjet())
            .arg(m_numero)
            .arg(p.numligne)
            .arg(p.numproduit)
            .arg(p.taille);
    }

    bool VerifModif() override { return true; }

    // The number stays in the object after the row is deleted, which lets the last call find the
    // cells that show it. numcase is passed on as received.
    void supprimer(int32_t numcase = -1) override
    {
        Journal() << QStringLiteral("supprimer %1 %2").arg(TypeObjet()).arg(m_numero);
        m_con->Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table(), colonneNumero()), {m_numero});
        NomsObjets::SupprimerCasesObjet(*m_con, TypeObjet(), m_numero, numcase);
    }

    // Initialiser comes first because NomCopie needs the number of the new row. Enregistrer then
    // writes the final name over Nouveau; without it the row and the object would disagree.
    std::unique_ptr<ObjetPage> Copie(const QString& = QString()) override
    {
        auto copie = std::make_unique<ObjetDeTest>(TypeObjet());
        copie->Initialiser(m_con, m_web);
        copie->m_nom = NomsObjets::NomCopie(m_nom, copie->m_numero);
        copie->MustBeExported = true;
        copie->Enregistrer();
        return copie;
    }

    std::unique_ptr<ObjetPage> CopieTo(Connexion* concour, const QString& = QString(), const QString& = QString()) override
    {
        auto copie = std::make_unique<ObjetDeTest>(TypeObjet());
        // No web connection is given, so ConnexionObjetWeb of the copy is null, unlike that of a
        // copy made by Copie.
        copie->Initialiser(concour);
        copie->m_nom = NomsObjets::NomCopieTo(m_nom, copie->m_numero);
        copie->MustBeExported = true;
        copie->Enregistrer();
        return copie;
    }

    // Depends on the number so that two objects have different sizes: object 3 gives 43, object 10
    // gives 50.
    int32_t TailleObjet() override { return 40 + m_numero; }
    // For image 3 the result is "image_3.dat" and a line end. The kind is put in lower case, the
    // number makes the name differ between objects.
    QString ObjUsed() override { return QStringLiteral("%1_%2.dat\r\n").arg(TypeObjet().toLower()).arg(m_numero); }
    QString OnLoad() override { return QStringLiteral("objscroll%1_start();").arg(m_numero); }

private:
    const QString& table() const { return m_description.table; }
    const QString& colonneNumero() const { return m_description.colonneNumero; }
    const QString& colonneNom() const { return m_description.colonneNom; }

    const DescriptionType& m_description;
    int32_t m_numero = 0;
    QString m_nom;
    Connexion* m_con = nullptr;
    Connexion* m_web = nullptr;
};

// A text whose body is the file donnees/<number>.html of its project.
class TexteDeTest : public ObjetPage
{
public:
    // The body in memory. Ouvrir loads it and Enregistrer writes it to the file; a change made in
    // between is seen by Exporter and Previsu but not by TailleObjet, which reads the file.
    QString Corps;
    QString FileAutreLien;
    QString CheminAutreLien;

    // Text 5 has its body in 5.html. The folder is left to DossierDonnees, even for an empty
    // project path, so that the test kind and the cell code agree on where it lies.
    static QString FichierCorps(const QString& dossierProjet, int32_t numero)
    {
        return Chemin::Joindre(FichiersTemporairesObjet::DossierDonnees(dossierProjet),
                               QString::number(numero) + QStringLiteral(".html"));
    }

    QString TypeObjet() const override { return QStringLiteral("Texte"); }
    int32_t Numero() const override { return m_numero; }
    void SetNumero(int32_t numero) override { m_numero = numero; }
    QString Nom() const override { return m_nom; }
    void SetNom(const QString& nom) override { m_nom = nom; }
    Connexion* ConnexionObjet() const override { return m_con; }

    // NumTexte isn't filled in before Update, so the number comes from the database. The body file
    // is named after it and can therefore be made only once the row exists.
    int32_t Initialiser(Connexion* con, Connexion* = nullptr, int32_t = -1) override
    {
        m_con = con;
        Recordset rs;
        rs.Open(QStringLiteral("Select * from Texte where NumTexte = -1"), m_con, Recordset::MiseAJour);
        rs.AddNew();
        rs["NomTexte"] = QStringLiteral("Nouveau");
        rs["MustBeExported"] = true;
        rs.Update();
        m_numero = Basic::CLng(rs["NumTexte"]);
        m_nom = QStringLiteral("Nouveau");
        MustBeExported = true;
        // The body file exists from the start, marked as made since the last save.
        const QString fichier = FichierCorps(QString(), m_numero);
        ecrireFichier(fichier, QString());
        FichiersTemporairesObjet::Proteger(fichier, false, true);
        return m_numero;
    }

    // Reads the body from the folder given by chemsrc, whereas Enregistrer writes under an empty
    // project path: a text opened from elsewhere is not saved back to its source.
    bool Ouvrir(int32_t num, Connexion* con, Connexion* = nullptr, const QString& chemsrc = QString()) override
    {
        m_con = con;
        m_dossierSource = chemsrc;
        ObjetDeTest::Journal() << QStringLiteral("Ouvrir Texte %1 dossier=%2").arg(num).arg(chemsrc);
        Recordset rs;
        rs.Open(QStringLiteral("Select * from Texte where NumTexte = %1").arg(num), m_con);
        if (!rs.Eof()) {
            m_numero = num;
            m_nom = Basic::CStr(rs["NomTexte"]);
            FileAutreLien = Basic::CStr(rs["FileAutreLien"]);
            CheminAutreLien = Basic::CStr(rs["CheminAutreLien"]);
            MustBeExported = rs.OuiNon("MustBeExported", false);
            const QString corps = lireFichier(FichierCorps(chemsrc, m_numero));
            // A missing body file counts as an empty text, so the marker from lireFichier doesn't
            // end up in the page.
            Corps = corps == QLatin1String("<absent>") ? QString() : corps;
        }
        return true;
    }

    bool Enregistrer(bool copy_file = false, bool new_file = false) override
    {
        m_con->Execute(QStringLiteral("UPDATE Texte SET NomTexte = ?, FileAutreLien = ?, CheminAutreLien = ?, "
                                      "MustBeExported = ? WHERE NumTexte = ?"),
                       {m_nom, FileAutreLien, CheminAutreLien, MustBeExported, m_numero});
        const QString fichier = FichierCorps(QString(), m_numero);
        // Must stay ahead of the write: at this point the file still holds the previous body, and
        // afterwards that body is gone. The two flags reach Proteger unchanged.
        FichiersTemporairesObjet::Proteger(fichier, copy_file, new_file);
        ecrireFichier(fichier, Corps);
        return true;
    }

    QString Exporter(const ParametresExport& p) override
    {
        return QStringLiteral("<p>%1</p>[Texte %2 S=%3 L=%4 P=%5 N=%6 M=%7]")
            .arg(Corps)
            .arg(m_numero)
            .arg(int(p.Statique))
            .arg(p.numligne)
            .arg(p.numpage)
            .arg(p.numproduit)
            .arg(QStringList{p.mysql_serveur, p.mysql_base, p.mysql_login, p.mysql_password}.join(QLatin1Char('/')));
    }
    QString Previsu(const ParametresPrevisu& p) override
    {
        return QStringLiteral("<p>%1</p>{Texte %2 L=%3 N=%4 T=%5}")
            .arg(Corps)
            .arg(m_numero)
            .arg(p.numligne)
            .arg(p.numproduit)
            .arg(p.taille);
    }
    bool VerifModif() override { return true; }

    void supprimer(int32_t numcase = -1) override
    {
        ObjetDeTest::Journal() << QStringLiteral("supprimer Texte %1").arg(m_numero);
        m_con->Execute(QStringLiteral("DELETE FROM Texte WHERE NumTexte = ?"), {m_numero});
        // A file that is already missing is no error here: remove returns false and the deletion
        // goes on.
        QFile::remove(FichierCorps(QString(), m_numero));
        NomsObjets::SupprimerCasesObjet(*m_con, TypeObjet(), m_numero, numcase);
    }

    // Takes the body from memory, so changes not yet saved go into the copy. Initialiser has made
    // an empty file for the new number and Enregistrer fills it.
    std::unique_ptr<ObjetPage> Copie(const QString& = QString()) override
    {
        auto copie = std::make_unique<TexteDeTest>();
        copie->Initialiser(m_con);
        copie->Corps = Corps;
        copie->FileAutreLien = FileAutreLien;
        copie->CheminAutreLien = CheminAutreLien;
        copie->m_nom = NomsObjets::NomCopie(m_nom, copie->m_numero);
        copie->Enregistrer();
        return copie;
    }

    std::unique_ptr<ObjetPage> CopieTo(Connexion* concour, const QString& cheminprojet = QString(),
                                       const QString& = QString()) override
    {
        auto copie = std::make_unique<TexteDeTest>();
        copie->Initialiser(concour);
        // Unlike Copie, this reads the body from the file under cheminprojet, so unsaved changes
        // in memory stay behind. The copy's own file is written under an empty project path,
        // whatever connection concour is.
        copie->Corps = lireFichier(FichierCorps(cheminprojet, m_numero));
        copie->FileAutreLien = FileAutreLien;
        copie->CheminAutreLien = CheminAutreLien;
        copie->m_nom = NomsObjets::NomCopieTo(m_nom, copie->m_numero);
        copie->Enregistrer();
        return copie;
    }

    int32_t TailleObjet() override
    {
        const QString corps = lireFichier(FichierCorps(QString(), m_numero));
        // Counts UTF-16 units, not bytes: a body of "été" gives 3, though its UTF-8 file takes 5
        // bytes. A missing file gives 0.
        return corps == QLatin1String("<absent>") ? 0 : int32_t(corps.size());
    }

    QString ObjUsed() override
    {
        // The linked file is reported when it has no path of its own: "Plan.PDF" with an empty
        // CheminAutreLien gives "plan.pdf" and a line end, and with a path the result is empty.
        if (!FileAutreLien.isEmpty() && CheminAutreLien.isEmpty())
            return FileAutreLien.toLower() + QStringLiteral("\r\n");
        return QString();
    }

private:
    int32_t m_numero = 0;
    QString m_nom;
    QString m_dossierSource;
    Connexion* m_con = nullptr;
};

// Registers the two kinds for the life of a test: TexteDeTest as "Texte", ObjetDeTest for every
// other kind string.
class KindsDeTest
{
public:
    KindsDeTest()
    {
        // The statics keep what an earlier test left in them, so they are reset before the first
        // object is made.
        ObjetDeTest::Journal().clear();
        ObjetDeTest::EchecPrevisu() = false;
        for (const QString& type : RegistreObjets::Types()) {
            if (type == QLatin1String("Texte"))
                m_enregistrements.emplace_back(type, [] { return std::make_unique<TexteDeTest>(); });
            else
                m_enregistrements.emplace_back(type, [type] { return std::make_unique<ObjetDeTest>(type); });
        }
    }

private:
    // A list builds its elements in place and doesn't move them as it grows. The registrations
    // last as long as this member, so the object must stay alive while the test creates objects.
    std::list<EnregistrementTemporaire> m_enregistrements;
};

// Every table the cell's tests use.
inline QStringList tablesCellules()
{
    // Meant for the constructor of ProjetDeTest. Case belongs here even for a test of one kind,
    // because deleting an object also deals with the cells that show it.
    return {QStringLiteral("Style"), QStringLiteral("Page"), QStringLiteral("Ligne"), QStringLiteral("Case"),
            QStringLiteral("Texte"), QStringLiteral("Image"), QStringLiteral("Tableau"), QStringLiteral("Recherche"),
            QStringLiteral("Compteur"), QStringLiteral("EMAIL"), QStringLiteral("News"), QStringLiteral("PlanSite"),
            QStringLiteral("Diaporama"), QStringLiteral("Flash"), QStringLiteral("ObjetLibre"),
            QStringLiteral("ConfigObjet"), QStringLiteral("AdvancedTab")};
}
