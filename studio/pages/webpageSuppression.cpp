// Taking a page out of the site, the links that pointed at it, and the page's text forms.
#include "studio/pages/webpage.h"

#include "platform/base/Essayer.h"
#include "platform/base/Basic.h"
#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "cells/FichiersTemporairesObjet.h"
#include "platform/db/Recordset.h"
#include "cells/WebLigne.h"
#include "cells/WebParam.h"
#include "studio/pages/PagesAGenerer.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

namespace {

// Table and column names come from the parameter file; only plain names reach the SQL.
bool estNomSimple(const QString& nom)
{
    // A table name cannot be passed as a "?" parameter, so it is joined into the SQL text. The
    // pattern covers the whole name: "Produits_2" passes, while an empty name, one with a space or
    // one with "]" is refused.
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return simple.match(nom).hasMatch();
}

// The pages' lines, in their order.
const QString RequeteLignesPage = QStringLiteral("Select * from Ligne where Numpage = ? ORDER BY PositionLigne");

// The value of the href attribute of the opening tag of an anchor that starts at `debut`
// ("<a"), and the position just after its ">"; -1 when the tag is not one of an anchor or is
// not closed.
qsizetype lireBaliseAncre(const QString& corps, qsizetype debut, QString& href)
{
    const qsizetype n = corps.size();
    qsizetype i = debut + 2;
    // The character after "<a" must end the tag name, otherwise "<abbr" or "<article" would be
    // taken for an anchor.
    if (i < n && !corps.at(i).isSpace() && corps.at(i) != QLatin1Char('>') && corps.at(i) != QLatin1Char('/'))
        return -1;
    // An anchor without any href comes back with an empty value, not with one left by an earlier
    // tag.
    href.clear();
    // Each turn reads one attribute, name then value. The only successful way out is a ">" met
    // between attributes.
    while (i < n) {
        while (i < n && (corps.at(i).isSpace() || corps.at(i) == QLatin1Char('/')))
            ++i;
        if (i >= n)
            return -1;
        if (corps.at(i) == QLatin1Char('>'))
            return i + 1;
        const qsizetype debutNom = i;
        while (i < n && !corps.at(i).isSpace() && corps.at(i) != QLatin1Char('=') && corps.at(i) != QLatin1Char('>')
               && corps.at(i) != QLatin1Char('/'))
            ++i;
        const QString nom = corps.mid(debutNom, i - debutNom);
        while (i < n && corps.at(i).isSpace())
            ++i;
        QString valeur;
        // An attribute without "=" keeps an empty value. When "=" comes with no name before it,
        // this branch still moves forward, so the loop cannot stand still.
        if (i < n && corps.at(i) == QLatin1Char('=')) {
            ++i;
            while (i < n && corps.at(i).isSpace())
                ++i;
            if (i < n && (corps.at(i) == QLatin1Char('"') || corps.at(i) == QLatin1Char('\''))) {
                const QChar guillemet = corps.at(i);
                // The value ends at the same kind of quote that opened it, so a ">" or the other
                // quote inside it does not end the tag early.
                const qsizetype fin = corps.indexOf(guillemet, i + 1);
                if (fin < 0)
                    return -1;
                valeur = corps.mid(i + 1, fin - i - 1);
                i = fin + 1;
            } else {
                const qsizetype debutValeur = i;
                // A "/" belongs to an unquoted value, as in href=a/b.html, though between
                // attributes it is skipped like a space.
                while (i < n && !corps.at(i).isSpace() && corps.at(i) != QLatin1Char('>'))
                    ++i;
                valeur = corps.mid(debutValeur, i - debutValeur);
            }
        }
        if (nom.compare(QLatin1String("href"), Qt::CaseInsensitive) == 0)
            href = valeur.trimmed();
    }
    return -1;
}

} // namespace

// With the target "ovxlink12", the text "voir <a href='ovxlink12'>la page</a>" becomes "voir la
// page". Anchors to other targets are left untouched.
QString webpage::RetirerAncres(const QString& corps, const QString& cible)
{
    static const QRegularExpression fermeture(QStringLiteral("</a\\s*>"), QRegularExpression::CaseInsensitiveOption);
    QString resultat = corps;
    qsizetype depart = 0;
    while (true) {
        const qsizetype debut = resultat.indexOf(QLatin1String("<a"), depart, Qt::CaseInsensitive);
        if (debut < 0)
            break;
        QString href;
        const qsizetype apres = lireBaliseAncre(resultat, debut, href);
        // The whole value is compared, so "ovxlink1" does not remove a link to "ovxlink12". The
        // search resumes just after "<a", which guarantees progress past a tag that was refused.
        if (apres < 0 || href.compare(cible, Qt::CaseInsensitive) != 0) {
            depart = debut + 2;
            continue;
        }
        const QRegularExpressionMatch fin = fermeture.match(resultat, apres);
        // The closing tag goes first because it lies further on: removing it leaves debut and
        // apres valid for the opening tag.
        if (fin.hasMatch())
            resultat.remove(fin.capturedStart(), fin.capturedLength());
        // An anchor left open loses its opening tag all the same: the link must not survive.
        resultat.remove(debut, apres - debut);
        // The anchor's words have moved up to debut, so the search restarts there and finds an
        // anchor that follows directly.
        depart = debut;
    }
    return resultat;
}

// Each step has its own attempt, so a link or line that cannot be handled does not keep the page's
// row alive. The record must be loaded beforehand: numpage, TypePage, PositionPage and NomPage all
// come from memory.
void webpage::Supprimer()
{
    Essayer([this] { DetacherLiensPage(); });
    Essayer([this] {
        Recordset lignes;
        lignes.Open(QStringLiteral("Select * from Ligne where Numpage = ?"),
                    ConnexionPage, Recordset::LectureSeule, {numpage});
        while (!lignes.Eof()) {
            const int32_t numligne = Basic::CLng(lignes.Field("NumLigne"));
            Essayer([&] {
                WebLigne ligne;
                ligne.Ouvrir(numligne, ConnexionPage, ConVezuzIde, false, 0);
                ligne.supprimer();
            });
            lignes.MoveNext();
        }
    });
    // The label is matched as it is: a "%" or "_" in it is no wildcard.
    Essayer([this] {
        // Removing position 3 turns 4 into 3 and 5 into 4. The page's own row is shifted too,
        // which does not matter as it is deleted next.
        ConnexionPage->Execute(
            QStringLiteral("UPDATE Page SET PositionPage = PositionPage - 1 WHERE TypePage = ? AND PositionPage >= ?"),
            {TypePage, PositionPage});
    });
    Essayer([this] {
        ConnexionPage->Execute(QStringLiteral("DELETE FROM Page WHERE NumPage = ?"), {numpage});
    });
    // Every menu that named it, as a page renamed.
    Essayer([this] { PagesAGenerer::PageRetiree(*ConnexionPage, TypePage, NomPage); });
}

// Marks for generation the pages of the lines that hold the cells of the query.
void webpage::marquerPagesDesCases(const QString& requeteCases, const QVariantList& parametres)
{
    // The query must return the column NumLigne. The path goes from cell to line to page; a page
    // reached through several cells is simply marked again.
    Recordset cases;
    cases.Open(requeteCases, ConnexionPage, Recordset::LectureSeule, parametres);
    while (!cases.Eof()) {
        const QVariant numligne = cases.Field("NumLigne");
        Essayer([&] {
            Recordset ligne;
            ligne.Open(QStringLiteral("Select * from Ligne where numligne = ?"), ConnexionPage, Recordset::LectureSeule,
                       {numligne});
            // A cell whose line no longer exists leads to no page and is passed over.
            if (!ligne.Eof())
                ConnexionPage->Execute(QStringLiteral("Update Page set modifpage = true where numpage = ?"),
                                       {ligne.Field("NumPage")});
        });
        cases.MoveNext();
    }
}

void webpage::DetacherLiensPage()
{
    const int32_t n = numpage;

    // Whole objects that link to the page.
    Essayer([&] {
        WebParam parametres;
        parametres.MessageFichierAbsent = false;
        parametres.ChargeTabObjets();
        for (const WebObjets& objets : parametres.TabObjets) {
            // Both names are checked because the table goes into the SQL text and the other one is
            // used to read a column. One bad entry skips only that table.
            if (!estNomSimple(objets.TableObjets) || !estNomSimple(objets.ChampNumObjets))
                continue;
            Essayer([&] {
                Recordset rs;
                rs.Open(QStringLiteral("Select * From [") + objets.TableObjets + QStringLiteral("] WHERE NumLienPage = ?"),
                        ConnexionPage, Recordset::MiseAJour, {n});
                while (!rs.Eof()) {
                    Essayer([&] {
                        // The object's number is needed after the update to find the cells that
                        // show it. -1 is the value for no linked page.
                        const QVariant numObjet = rs.Field(objets.ChampNumObjets);
                        rs["NumLienPage"] = -1;
                        rs.Update();
                        marquerPagesDesCases(QStringLiteral("Select * from Case where numobjetcase = ?"), {numObjet});
                    });
                    rs.MoveNext();
                }
            });
        }
    });

    // Links written inside texts: the anchor goes, its words stay.
    Essayer([&] {
        Recordset liens;
        liens.Open(QStringLiteral("Select * from Liens where ObjetLien = 'Texte' and NumLienPage = ?"), ConnexionPage,
                   Recordset::MiseAJour, {n});
        const QString donnees = dossierDonnees();
        while (!liens.Eof()) {
            Essayer([&] {
                const int32_t numTexte = Basic::CLng(liens.Field("NumObjet"));
                // Link number 12 gives "ovxlink12", the href by which the text refers to this row
                // of Liens.
                const QString cible = QStringLiteral("ovxlink") + liens.Texte("NumLien");
                Essayer([&] {
                    const QString corps = Chemin::Joindre(donnees, QString::number(numTexte) + QStringLiteral(".html"));
                    // This return leaves only the innermost step: without a file, the pages are
                    // still marked and the row of Liens is still deleted.
                    if (!QFileInfo(corps).isFile())
                        return;
                    const QString avant = FichierTexte::Lire(corps);
                    const QString apres = RetirerAncres(avant, cible);
                    // A text that does not contain the anchor is not rewritten.
                    if (apres == avant)
                        return;
                    // Must come before the writing, while the file still holds its former text.
                    FichiersTemporairesObjet::Proteger(corps, true, false);
                    FichierTexte::Ecrire(corps, apres);
                });
                Essayer([&] {
                    // The kind is part of the condition because NumObjetCase also holds the
                    // numbers of other kinds of object, such as ConfigObjet.
                    marquerPagesDesCases(
                        QStringLiteral("Select * from Case where numobjetcase = ? and TypeObjetCase = 'Texte'"),
                        {numTexte});
                });
                // Deleted last, since the text's number and the link's number are both read from
                // this row.
                liens.Delete();
            });
            liens.MoveNext();
        }
    });

    Essayer([&] { ConnexionPage->Execute(QStringLiteral("DELETE FROM MapImg WHERE NumPage = ?"), {n}); });
}

// Stops at the first table with a match. Links kept in Liens or MapImg are not looked at, so false
// speaks for the object tables alone. Unlike DetacherLiensPage, a failing query is not caught
// here.
bool webpage::VerifLien()
{
    WebParam parametres;
    parametres.MessageFichierAbsent = false;
    parametres.ChargeTabObjets();
    for (const WebObjets& objets : parametres.TabObjets) {
        if (!estNomSimple(objets.TableObjets))
            continue;
        Recordset rs;
        rs.Open(QStringLiteral("Select * From [") + objets.TableObjets + QStringLiteral("] WHERE NumLienPage = ?"),
                ConnexionPage, Recordset::LectureSeule, {numpage});
        if (!rs.Eof())
            return true;
    }
    return false;
}

// Positions 2, 5, 9 become 1, 2, 3. Lines that share a position are separated, in whichever order
// the database returns them.
void webpage::Reordonner()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Ligne where NumPage = ? Order By PositionLigne"),
            ConnexionPage, Recordset::MiseAJour, {numpage});
    int32_t position = 1;
    while (!rs.Eof()) {
        rs["PositionLigne"] = position++;
        rs.Update();
        rs.MoveNext();
    }
}

QString webpage::ObjUsed()
{
    QString resultat;
    Recordset lignes;
    lignes.Open(RequeteLignesPage, ConnexionPage, Recordset::LectureSeule, {numpage});
    while (!lignes.Eof()) {
        WebLigne ligne;
        ligne.Ouvrir(Basic::CLng(lignes.Field("NumLigne")), ConnexionPage, ConVezuzIde, false, 0);
        if (ligne.nomligne != QLatin1String("$Date") && ligne.nomligne != QLatin1String("$Coordonnees"))
            resultat += ligne.ObjUsed();
        lignes.MoveNext();
    }
    return resultat;
}

QString webpage::ExporterPage()
{
    const QString tab = QStringLiteral("\t");
    const QString crlf = QStringLiteral("\r\n");
    QString texte;
    // A page whose name starts with "&" gets no heading of its own, only its lines. Otherwise nine
    // fields follow in a fixed order, each closed by a tab, the last one too.
    if (!NomPage.startsWith(QLatin1Char('&'))) {
        texte = QStringLiteral("$page$") + crlf + NomPage + tab + TypePage + tab + TitrePage + tab
                + Basic::CStr(QVariant(ModifPage)) + tab + QString::number(MaxLignePage) + tab
                + QString::number(CouleurFondTitrePage) + tab + QString::number(CouleurFondPage) + tab
                + QString::number(StyleTitrePage) + tab + QString::number(StyleLien) + tab;
    }
    Recordset lignes;
    lignes.Open(RequeteLignesPage, ConnexionPage, Recordset::LectureSeule, {numpage});
    while (!lignes.Eof()) {
        WebLigne ligne;
        ligne.Ouvrir(Basic::CLng(lignes.Field("NumLigne")), ConnexionPage, ConVezuzIde, false, 0);
        // The line break before the marker ends the page's fields or the previous line's text, so
        // "$Ligne$" stands alone on its row.
        texte += crlf + QStringLiteral("$Ligne$") + crlf + ligne.ExportLigne();
        lignes.MoveNext();
    }
    return texte;
}

bool webpage::VerifCollection(const Collection<QString>& tabstyle, const QString& chaine)
{
    // Items are numbered from 1, so the last index is Count itself; an empty collection gives
    // false.
    for (int i = 1; i <= tabstyle.Count(); ++i) {
        if (tabstyle.Item(i) == chaine)
            return true;
    }
    return false;
}

// Compares memory with the database, so it has to be called before Enregistrer, after which the
// two would agree.
bool webpage::VerifObjet()
{
    webpage stockee;
    stockee.Ouvrir(numpage, ConnexionPage, false);
    const bool different = AlignTitre != stockee.AlignTitre || CouleurFondTitrePage != stockee.CouleurFondTitrePage
                           || CouleurFondPage != stockee.CouleurFondPage || StyleTitrePage != stockee.StyleTitrePage
                           || StyleLien != stockee.StyleLien || CouleurTitreUse != stockee.CouleurTitreUse
                           || CouleurPageUse != stockee.CouleurPageUse;
    // The category's menu shows positions and labels on every one of its pages.
    if (PositionPage != stockee.PositionPage || LibellePage != stockee.LibellePage)
        ConnexionPage->Execute(QStringLiteral("update Page set modifpage = true where typepage = ?"), {TypePage});
    return different;
}
