#include "metabase/MiseAJourBase.h"

#include "cells/FichiersTemporairesObjet.h"
#include "metabase/LigneCatalogue.h"
#include "metabase/SchemaConcepteur.h"
#include "metabase/SessionConcepteur.h"
#include "metabase/StructureTable.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/db/schema/DefinitionTable.h"
#include "platform/files/FichierTexte.h"
#include "platform/messages/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

#include <algorithm>

namespace {

// A field of a designed table as the application sees it: the identifier of its criterion's
// column now, and the one that column bore at the last application (null when never applied).
struct ChampApplique {
    QString code;
    QString ancienCode;
};

QList<ChampApplique> champsDeLaTable(Connexion& con, int32_t numTable)
{
    QList<ChampApplique> champs;
    Recordset rs;
    rs.Open(QStringLiteral("Select Critere.CodeCritereSQL, Critere.AncienCodeCritere from critere, champs "
                           "where champs.numcritere = critere.numcritere and numtable = ?"),
            &con, Recordset::LectureSeule, {numTable});
    for (; !rs.Eof(); rs.MoveNext())
        champs.append({rs.Texte("CodeCritereSQL"), rs.Texte("AncienCodeCritere")});
    return champs;
}

DefinitionColonne colonne(const char* nom, TypeChamp type)
{
    DefinitionColonne definition;
    definition.Nom = QLatin1String(nom);
    definition.Type = type;
    return definition;
}

// The columns every table named by an object code holds for the catalogue rows. True when the
// table changed.
bool completerTableObjet(Connexion& con, const QString& nom)
{
    StructureTable table(con, nom);
    DefinitionColonne nomTable = colonne("NomTable", TypeChamp::Texte);
    nomTable.Taille = 255;
    const DefinitionColonne colonnes[] = {nomTable, colonne("NumTable", TypeChamp::EntierLong),
                                          colonne("NumPage", TypeChamp::EntierLong),
                                          colonne("Numligne", TypeChamp::EntierLong)};
    for (const DefinitionColonne& voulue : colonnes) {
        int16_t position = 0;
        if (!StructureTable::Contient(table.Colonnes(), voulue.Nom, position))
            table.Ajouter(voulue);
    }
    table.Creer();
    return table.Modifiee();
}

// The physical table of designed table n in step with its fields, and its catalogue row. True
// when the table changed.
bool appliquerTable(Connexion& con, int32_t n)
{
    const QString nom = SchemaConcepteur::NomTable(n);
    const QList<ChampApplique> champs = champsDeLaTable(con, n);
    bool modifiee = false;
    {
        StructureTable table(con, nom);
        int16_t position = 0;
        if (!StructureTable::Contient(table.Colonnes(), QStringLiteral("num"), position)) {
            DefinitionColonne num = colonne("num", TypeChamp::EntierLong);
            num.Compteur = true;
            num.Requis = true;
            table.Ajouter(num);
        }
        position = 0;
        if (!StructureTable::Contient(table.Colonnes(), QStringLiteral("numUtilisateur"), position)) {
            DefinitionColonne utilisateur = colonne("numUtilisateur", TypeChamp::EntierLong);
            utilisateur.ValeurDefaut = QStringLiteral("-1");
            table.Ajouter(utilisateur);
        }

        // A column stays when a field's criterion bore its name at the last application, or
        // bears it now and was never applied (a table made before its design keeps its data).
        const QStringList existantes = table.Colonnes();
        for (const QString& existante : existantes) {
            if (existante == QLatin1String("numUtilisateur") || existante == QLatin1String("num"))
                continue;
            const bool gardee = std::any_of(champs.cbegin(), champs.cend(), [&](const ChampApplique& champ) {
                const QString& nom = champ.ancienCode.isNull() ? champ.code : champ.ancienCode;
                return nom.compare(existante, Qt::CaseInsensitive) == 0;
            });
            if (gardee)
                continue;
            const int32_t critere = ChercheCritereAncienCode(con, existante);
            if (critere != -1)
                RetireMarqueCritere(critere, con, n);
            table.Supprimer(existante);
        }

        for (const ChampApplique& champ : champs) {
            int16_t position = 0;
            if (StructureTable::Contient(table.Colonnes(), champ.code, position))
                continue;
            position = 0;
            if (!champ.ancienCode.isNull() && StructureTable::Contient(table.Colonnes(), champ.ancienCode, position)) {
                table.Renommer(position, champ.code);
            } else {
                DefinitionColonne texte = colonne("", TypeChamp::Texte);
                texte.Nom = champ.code;
                table.Ajouter(texte);
            }
        }
        table.Creer();
        modifiee = table.Modifiee();
    }

    Recordset catalogue;
    catalogue.Open(QStringLiteral("Select NumTable from Produits where numtable=-1 and nomtable = ?"), &con,
                   Recordset::LectureSeule, {nom});
    if (catalogue.Eof())
        con.Execute(QStringLiteral("Insert into Produits (NumTable, NomTable, NumLigne, NumPage) values (-1, ?, -1, -1)"),
                    {nom});
    return modifiee;
}

// Returns what the designer tells of the catalogue lines kept.
QStringList appliquer(Connexion& con, Connexion* conVezuzIde)
{
    SchemaConcepteur::CompleterCodesCriteres(con);

    Recordset objets;
    objets.Open(QStringLiteral("Select CodeObjet from Objet"), &con);
    bool modifiee = false;
    for (; !objets.Eof(); objets.MoveNext()) {
        const QString code = objets.Texte("CodeObjet");
        if (!code.isEmpty())
            modifiee = completerTableObjet(con, code) || modifiee;
    }
    objets.Close();
    // The catalogue rows are written below through the tables just completed.
    if (modifiee)
        con.SchemaModifie();

    QList<int32_t> tables;
    Recordset rs;
    rs.Open(QStringLiteral("Select NumTable from [Table] order by NumTable"), &con);
    for (; !rs.Eof(); rs.MoveNext())
        tables.append(Basic::CLng(rs.Field("NumTable")));
    rs.Close();
    // Nothing reads the physical tables while they are brought in step: the connection is told
    // once for them all.
    modifiee = false;
    for (const int32_t n : tables)
        modifiee = appliquerTable(con, n) || modifiee;
    if (modifiee)
        con.SchemaModifie();

    con.Execute(QStringLiteral("update Critere set AncienCodeCritere=CodeCritereSQL"));

    LigneCatalogue lignes(con, conVezuzIde);
    return lignes.MettreAJourLignes();
}

// The body files of text `numTexte` in donnees, by extension.
QString fichierCorps(const QString& donnees, int32_t numTexte, const char* extension)
{
    return QDir(donnees).filePath(QString::number(numTexte) + QLatin1String(extension));
}

// Rewrites `fichier` without the markers, keeping its former content for a project closed
// without saving. A file that holds none is left as it is.
void retirerDuFichier(const QString& fichier, const QStringList& marques, bool parLignes, SessionConcepteur* session)
{
    if (!QFileInfo(fichier).isFile())
        return;
    QString contenu = FichierTexte::Lire(fichier);
    if (std::none_of(marques.cbegin(), marques.cend(), [&](const QString& marque) { return contenu.contains(marque); }))
        return;
    // An old body is read line by line and written back with CR LF after each line.
    if (parLignes)
        contenu = FichierTexte::Lignes(contenu).join(QStringLiteral("\r\n"));
    for (const QString& marque : marques)
        contenu.remove(marque);
    if (parLignes)
        contenu += QStringLiteral("\r\n");
    FichiersTemporairesObjet::Proteger(fichier, true, false);
    if (session)
        session->AvantReecriture(fichier);
    FichierTexte::Ecrire(fichier, contenu);
}

} // namespace

void MiseAJourBase(Connexion& con, Connexion* conVezuzIde, const QString& cheminBase)
{
    Q_UNUSED(cheminBase)
    con.BeginTrans();
    try {
        const QStringList lignesGardees = appliquer(con, conVezuzIde);
        con.CommitTrans();
        for (const QString& message : lignesGardees)
            MsgBox(message, vbInformation, QStringLiteral("Gestion des données"));
    } catch (const Erreur& erreur) {
        con.RollbackTrans();
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
    } catch (...) {
        con.RollbackTrans();
        throw;
    }
}

bool ChampExiste(Connexion& con, const QString& table, const QString& nom, int16_t& position)
{
    return StructureTable::Contient(con.Colonnes(table), nom, position);
}

bool ChampExiste(Connexion& con, const QString& table, const QString& nom)
{
    int16_t position = 0;
    return ChampExiste(con, table, nom, position);
}

bool TableExiste(Connexion& con, const QString& nom)
{
    const QString cherche = nom.toLower();
    const QStringList tables = DefinitionTable::Tables(con);
    return std::any_of(tables.cbegin(), tables.cend(), [&](const QString& table) { return table.toLower() == cherche; });
}

int32_t ChercheCritereAncienCode(Connexion& con, const QString& code)
{
    Recordset rs;
    rs.Open(QStringLiteral("select NumCritere from Critere where AncienCodeCritere = ?"), &con, Recordset::LectureSeule,
            {code});
    return rs.Eof() ? -1 : Basic::CLng(rs.Field("NumCritere"));
}

void RetireMarqueCritere(int32_t numCritere, Connexion& con, int32_t numTable, SessionConcepteur* session)
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty())
        return;
    Recordset textes;
    if (numTable == -1)
        textes.Open(QStringLiteral("Select NumTexte From Texte where NumTableCritere <> -1"), &con);
    else
        textes.Open(QStringLiteral("Select NumTexte From Texte where NumTableCritere = ?"), &con,
                    Recordset::LectureSeule, {numTable});
    const QString numero = QString::number(numCritere);
    const QStringList marques = {QStringLiteral("<cri_") + numero + QLatin1Char('>'),
                                 QStringLiteral("&lt;cri_") + numero + QStringLiteral("&gt;")};
    for (; !textes.Eof(); textes.MoveNext()) {
        const int32_t numTexte = Basic::CLng(textes.Field("NumTexte"));
        retirerDuFichier(fichierCorps(donnees, numTexte, ".html"), marques, false, session);
        retirerDuFichier(fichierCorps(donnees, numTexte, ".rtf"), marques, true, session);
    }
}
