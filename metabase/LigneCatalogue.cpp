/*
 * Creates, refreshes, links and removes the catalogue line of each designed table. The table's row
 * in Produits names the line, and the cells of the line name the pictures and the text by number.
 * MettreAJourLignes drives the work: it calls Creer where a line is wanted, rewrites a default
 * text whose fields changed, and only reports on lines it must keep. The choice of fields comes
 * from ChampsMontres alone, so the text written, the comparison with the stored text and the
 * search for absent fields agree. NumLigneModele in [Table] records whether the default line is
 * still followed.
 */
#include "metabase/LigneCatalogue.h"

#include "cells/TablesDonnees.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "cells/image/WebImage.h"
#include "cells/texte/WebTexte.h"
#include "metabase/EnregistrementType.h"
#include "metabase/SchemaConcepteur.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "webutils/Crlf.h"

#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int32_t FondBlanc = 0xFFFFFF;

// Adds to the line one cell that shows an existing object. The object's number must be known by
// then, as the cell keeps only that number and its type name.
void ajouterCase(Connexion& con, Connexion* conVezuzIde, int32_t numLigne, int32_t numTable, int32_t numObjet,
                 const QString& type, int16_t largeur)
{
    Tessera cellule;
    cellule.Initialiser(numLigne, &con, conVezuzIde, false, numTable);
    cellule.NumObjetCase = numObjet;
    cellule.TypeObjetCase = type;
    cellule.numligne = numLigne;
    cellule.LargeurCase = largeur;
    cellule.Enregistrer(true, false);
}

} // namespace

LigneCatalogue::LigneCatalogue(Connexion& con, Connexion* conVezuzIde)
    : m_con(con), m_conVezuzIde(conVezuzIde)
{
}

QStringList LigneCatalogue::MettreAJourLignes()
{
    struct Table
    {
        int32_t numero;
        QString code;
        bool choisie;
    };
    // The tables are read into a list and the recordset closed before the loop, which itself
    // queries and updates [Table] and other tables.
    QList<Table> tables;
    Recordset rs;
    rs.Open(QStringLiteral("select NumTable, CodeTable, NumLigneModele from [Table] order by NumTable"), &m_con);
    // Any model number but -1 counts as chosen. That includes the SansCatalogue mark set by
    // Supprimer, so a line removed on purpose is not made again.
    for (; !rs.Eof(); rs.MoveNext())
        tables.append({Basic::CLng(rs.Field("NumTable")), rs.Texte("CodeTable"), rs.Entier("NumLigneModele", -1) != -1});
    rs.Close();

    QStringList messages;
    for (const Table& t : tables) {
        // Each application would otherwise add one more line to the lines of no page.
        if (!t.choisie && LigneDeTable(t.numero) == -1) {
            Creer(t.numero);
            continue;
        }
        // An unchosen table has an existing line at this point, but a chosen one may have none; it
        // is then skipped without a message.
        const int32_t numLigne = SchemaConcepteur::PremierEntier(
            m_con, QStringLiteral("select NumLigne from Produits where NumTable = -1 and NomTable = ?"),
            {SchemaConcepteur::NomTable(t.numero)}, -1);
        if (numLigne < 0)
            continue;
        // The catalogue pages include the line by its number: its text changed in place, they
        // show the new fields at the next generation.
        if (const int32_t numTexte = t.choisie ? -1 : texteParDefaut(numLigne, t.numero); numTexte >= 0) {
            // The text is saved only when the list differs, for example after a field was renamed
            // or moved among the first four; otherwise the stored object is left untouched.
            if (texteBrut(numTexte) != LignesChamps(t.numero).join(QString())) {
                WebTexte texte;
                texte.Ouvrir(numTexte, &m_con, QString());
                remplirTexte(texte, t.numero);
                texte.Enregistrer(true, false);
            }
            continue;
        }
        const QStringList absents = champsAbsents(numLigne, t.numero);
        if (!absents.isEmpty())
            messages << MessageLigneGardee(t.code, absents);
    }
    return messages;
}

// The table and field names stand between French quotation marks with no-break spaces, so a mark
// never parts from its name at a line end. The wording turns plural from two fields on; the list
// is expected not to be empty.
QString LigneCatalogue::MessageLigneGardee(const QString& table, const QStringList& champs)
{
    QStringList noms;
    for (const QString& champ : champs)
        noms << QStringLiteral("«\u00a0") + champ + QStringLiteral("\u00a0»");
    return QStringLiteral("La ligne de catalogue de la table «\u00a0") + table
        + QStringLiteral("\u00a0» a été choisie ou modifiée : elle est conservée telle quelle et n'affiche pas ")
        + (champs.size() > 1 ? QStringLiteral("les champs ") : QStringLiteral("le champ ")) + noms.join(QStringLiteral(", "))
        + QLatin1Char('.');
}

// A text counts as unedited when it keeps the name and table that remplirTexte gave it and its
// plain text still has the generated form.
int32_t LigneCatalogue::texteParDefaut(int32_t numLigne, int32_t numTable) const
{
    // Validated in the text editor, the plain text loses its line breaks.
    static const QRegularExpression lignesChamps(QStringLiteral("^(?:([^\\r\\n]*): <\\1> \\r\\n)*$"));
    Recordset rs;
    rs.Open(QStringLiteral("select Texte.NumTexte, Texte.TexteBrut from [Case], Texte where [Case].NumLigne = ? and "
                           "[Case].TypeObjetCase = 'Texte' and Texte.NumTexte = [Case].NumObjetCase and "
                           "Texte.NomTexte = ? and Texte.NumTableCritere = ?"),
            &m_con, Recordset::LectureSeule,
            {numLigne, QString(QStringLiteral("txt_catalogue_") + QString::number(numTable)), numTable});
    for (; !rs.Eof(); rs.MoveNext())
        if (lignesChamps.match(rs.Texte("TexteBrut")).hasMatch())
            return rs.Entier("NumTexte", -1);
    return -1;
}

QString LigneCatalogue::texteBrut(int32_t numTexte) const
{
    Recordset rs;
    rs.Open(QStringLiteral("select TexteBrut from Texte where NumTexte = ?"), &m_con, Recordset::LectureSeule, {numTexte});
    return rs.Eof() ? QString() : rs.Texte("TexteBrut");
}

// Looks for each field's marker in the bodies of the line's texts bound to the table; a field
// found in one of them is not absent. The result keeps the order of ChampsMontres.
QStringList LigneCatalogue::champsAbsents(int32_t numLigne, int32_t numTable) const
{
    QStringList corps;
    {
        QList<int32_t> textes;
        Recordset rs;
        rs.Open(QStringLiteral("select Texte.NumTexte from [Case], Texte where [Case].NumLigne = ? and "
                               "[Case].TypeObjetCase = 'Texte' and Texte.NumTexte = [Case].NumObjetCase and "
                               "Texte.NumTableCritere = ?"),
                &m_con, Recordset::LectureSeule, {numLigne, numTable});
        for (; !rs.Eof(); rs.MoveNext())
            textes.append(rs.Entier("NumTexte", -1));
        for (const int32_t numTexte : textes) {
            WebTexte texte;
            texte.Ouvrir(numTexte, &m_con, QString());
            corps << texte.ContenuRTF;
        }
    }
    // A line that shows no field of the table is no list of them.
    if (corps.isEmpty())
        return {};
    QStringList absents;
    for (const ChampMontre& champ : ChampsMontres(numTable)) {
        const QString numero = QString::number(champ.numCritere);
        QString code = champ.code;
        const QString brut = code;
        // A marker may name the field by number or by code, with its brackets escaped for HTML or
        // plain. For number 12 and code Prix these are "&lt;cri_12&gt;", "<cri_12>",
        // "&lt;Prix&gt;" and "<Prix>"; one match is enough.
        const QStringList marques = {QStringLiteral("&lt;cri_") + numero + QStringLiteral("&gt;"),
                                     QStringLiteral("<cri_") + numero + QLatin1Char('>'),
                                     QStringLiteral("&lt;") + WebTexte::ReplaceAccent(code) + QStringLiteral("&gt;"),
                                     QLatin1Char('<') + brut + QLatin1Char('>')};
        const bool montre = std::any_of(corps.cbegin(), corps.cend(), [&](const QString& c) {
            return std::any_of(marques.cbegin(), marques.cend(), [&](const QString& m) { return c.contains(m); });
        });
        if (!montre)
            absents << brut;
    }
    return absents;
}

void LigneCatalogue::LierPuces(int32_t numTable)
{
    const int32_t numLigne = LigneDeTable(numTable);
    if (numLigne == -1)
        return;
    // The join with Page drops a page number whose page no longer exists, so a bullet is never
    // linked to a missing page.
    const int32_t details = SchemaConcepteur::PremierEntier(
        m_con, QStringLiteral("select Produits.NumPage from Produits, Page where Produits.NumTable = -1 and "
                              "Produits.NomTable = ? and Page.NumPage = Produits.NumPage"),
        {SchemaConcepteur::NomTable(numTable)}, -1);
    if (details == -1)
        return;
    // Only pictures in this line's cells that bear the bullet name and have neither a page link
    // nor another link are changed. Nz treats Null like -1 or an empty text, so a link set by the
    // user survives, and a second call changes nothing more.
    m_con.Execute(QStringLiteral("update Image set NumLienPage = ?, numLienLigne = -1 where nomimage = ? and "
                                 "Nz(NumLienPage, -1) = -1 and Nz(autrelien, '') = '' and NumImage in "
                                 "(select NumObjetCase from [Case] where NumLigne = ? and TypeObjetCase = 'Image')"),
                  {details, identifiantPuce(numTable), numLigne});
}

QString LigneCatalogue::identifiantPuce(int32_t numTable)
{
    return QStringLiteral("img_catalogue_") + QString::number(numTable);
}

// The join with Ligne makes a stale number in Produits count as no line, which lets
// MettreAJourLignes create a new one.
int32_t LigneCatalogue::LigneDeTable(int32_t numTable) const
{
    return SchemaConcepteur::PremierEntier(
        m_con,
        QStringLiteral("select Ligne.NumLigne from Produits, Ligne where Produits.NumTable = -1 and "
                       "Produits.NomTable = ? and Ligne.NumLigne = Produits.NumLigne"),
        {SchemaConcepteur::NomTable(numTable)}, -1);
}

// The lowest PositionCase wins when several texts are bound to the table. The second query serves
// lines that hold, for example, only pictures.
int32_t LigneCatalogue::CaseDesChamps(int32_t numLigne, int32_t numTable) const
{
    const int32_t texte = SchemaConcepteur::PremierEntier(
        m_con,
        QStringLiteral("select [Case].NumCase from [Case], Texte where [Case].NumLigne = ? and "
                       "[Case].TypeObjetCase = 'Texte' and Texte.NumTexte = [Case].NumObjetCase and "
                       "Texte.NumTableCritere = ? order by [Case].PositionCase"),
        {numLigne, numTable}, -1);
    if (texte != -1)
        return texte;
    return SchemaConcepteur::PremierEntier(
        m_con, QStringLiteral("select NumCase from [Case] where NumLigne = ? order by PositionCase"), {numLigne}, -1);
}

// The order counts: the line is saved and named in Produits first, the cells are then added from
// left to right, and LierPuces comes last because it finds the line through Produits and the
// bullets through the cells.
int32_t LigneCatalogue::Creer(int32_t numTable)
{
    WebLigne ligne;
    const int32_t numLigne = ligne.Initialiser(-1, &m_con, m_conVezuzIde, false, numTable, -1, FondBlanc);
    // The failure is passed on before Produits, [Table] or any cell has been touched.
    if (numLigne < 0)
        return numLigne;
    ligne.SpacePrec = 10;
    ligne.Enregistrer();
    m_con.Execute(QStringLiteral("update Produits set NumLigne = ? where NumTable = -1 and NomTable = ?"),
                  {numLigne, SchemaConcepteur::NomTable(numTable)});
    // A table whose line was removed follows its default line again.
    m_con.Execute(QStringLiteral("update [Table] set NumLigneModele = -1 where NumTable = ? and NumLigneModele = ?"),
                  {numTable, EnregistrementType::SansCatalogue});

    // Stays 0 when the picture file is missing, which also leaves out the second picture cell
    // below.
    int32_t numImage = 0;
    const QString puce = ProgramFolder::Fichier(QStringLiteral("\\bmp\\puce.gif"));
    if (QFileInfo(puce).isFile()) {
        WebImage image;
        image.Initialiser(&m_con);
        image.cheminimage = puce;
        // The name keeps the bullet's extension, so that the site serves it as a picture.
        image.nomimage = QStringLiteral("Img_categ_") + QString::number(numTable) + Chemin::ExtensionAvecPoint(puce);
        image.identifiantimage = identifiantPuce(numTable);
        image.numlienimage = -1;
        image.Enregistrer(false, false);
        numImage = image.numimage;
        // The cell widths are 10, 80 and 10, which add up to 100. Both picture cells show the same
        // image row, so a link set on it serves both bullets.
        ajouterCase(m_con, m_conVezuzIde, numLigne, numTable, numImage, QStringLiteral("Image"), 10);
    }

    WebTexte texte;
    texte.Initialiser(&m_con, numTable);
    remplirTexte(texte, numTable);
    // Marked as new, so that a project closed without saving loses the file with the row.
    texte.Enregistrer(false, true);
    // The text is saved before the cell that refers to it by NumTexte.
    ajouterCase(m_con, m_conVezuzIde, numLigne, numTable, texte.NumTexte, QStringLiteral("Texte"), 80);

    if (numImage > 0)
        ajouterCase(m_con, m_conVezuzIde, numLigne, numTable, numImage, QStringLiteral("Image"), 10);
    LierPuces(numTable);
    return numLigne;
}

void LigneCatalogue::Supprimer(int32_t numTable)
{
    const QString nomTable = SchemaConcepteur::NomTable(numTable);
    // Read before the update below, which clears the very number that LigneDeTable looks up.
    const int32_t numLigne = LigneDeTable(numTable);
    m_con.Execute(QStringLiteral("update Produits set NumLigne = -1 where NumTable = -1 and NomTable = ?"), {nomTable});
    m_con.Execute(QStringLiteral("update [Table] set NumLigneModele = ? where NumTable = ?"),
                  {EnregistrementType::SansCatalogue, numTable});
    if (numLigne == -1)
        return;
    // The line stays when it belongs to a page or another table names it. This table's own row was
    // set to -1 above, so it does not count itself here.
    const bool partagee =
        SchemaConcepteur::PremierEntier(m_con, QStringLiteral("select count(*) from Ligne where NumLigne = ? and NumPage <> -1"),
                                        {numLigne}, 0)
            > 0
        || SchemaConcepteur::PremierEntier(
               m_con, QStringLiteral("select count(*) from Produits where NumTable = -1 and NumLigne = ?"), {numLigne}, 0)
               > 0;
    if (partagee)
        return;
    WebLigne ligne;
    ligne.Ouvrir(numLigne, &m_con, m_conVezuzIde, false, 0);
    ligne.supprimer();
}

// Fills the text object without saving it; the caller does that with its own flags. The name,
// table and plain text set at the end are what texteParDefaut and the comparison in
// MettreAJourLignes rely on, so a change to one must be made in the others.
void LigneCatalogue::remplirTexte(WebTexte& texte, int32_t numTable) const
{
    const QStringList lignes = LignesChamps(numTable);
    // The body is kept as the text object keeps every body, in HTML: the RTF document goes
    // through the reader of old bodies, so that its "<Prix>" markers read as the editor writes them.
    texte.ContenuRTF = CorpsRtf(PoliceTexteSite::Lire(m_con), lignes);
    int32_t aucuneLigne = -1;
    int32_t aucunProduit = -1;
    const QString html = texte.PrevisuRtf(aucuneLigne, aucunProduit);
    // A table without fields gives a document without words: the text keeps the body of a new text.
    texte.ContenuRTF = html.isEmpty() ? QStringLiteral("<div align=left></div>") : html;
    texte.TexteBrut = lignes.join(QString());
    texte.NomTexte = QStringLiteral("txt_catalogue_") + QString::number(numTable);
    texte.NumTableCritere = numTable;
}

// Positions start at 0, so 0 to 3 are the first four fields. With fields at 0 to 5 and a picture
// at 5, the result is 0, 1, 2, 3 and 5. A negative position hides a field, even a picture.
QList<LigneCatalogue::ChampMontre> LigneCatalogue::ChampsMontres(int32_t numTable) const
{
    QList<ChampMontre> champs;
    Recordset rs;
    rs.Open(QStringLiteral("Select Critere.NumCritere, Critere.CodeCritere from critere, champs where "
                           "champs.numcritere = critere.numcritere and numtable = ? and Position >= 0 and "
                           "(Position <= 3 or champs.NumTypeData = ?) order by Position"),
            &m_con, Recordset::LectureSeule, {numTable, int32_t(TablesDonnees::FichierImage)});
    for (; !rs.Eof(); rs.MoveNext())
        champs.append({rs.Entier("NumCritere", -1), rs.Texte("CodeCritere")});
    return champs;
}

// The texts are compared as strings, so a change of spacing or line end here makes existing
// default texts differ and be rewritten. The pattern in texteParDefaut must keep matching this
// form.
QStringList LigneCatalogue::LignesChamps(int32_t numTable) const
{
    QStringList lignes;
    for (const ChampMontre& champ : ChampsMontres(numTable))
        lignes.append(champ.code + QStringLiteral(": <") + champ.code + QStringLiteral("> ") + Crlf);
    return lignes;
}

QString LigneCatalogue::CorpsRtf(const Police& police, const QStringList& lignesChamps)
{
    // RTF counts font sizes in half points, so a size of 10 is passed to the closing part as 20.
    return police.OuvertureRtf() + lignesChamps.join(QString()) + police.FermetureRtf(2 * int32_t(police.Taille));
}
