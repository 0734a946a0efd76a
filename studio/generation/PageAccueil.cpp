#include "studio/generation/PageAccueil.h"

#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "studio/generation/CadreIntro.h"
#include "studio/generation/CorpsPage.h"
#include "studio/generation/GenerationSite.h"
#include "studio/generation/PassePages.h"
#include "studio/generation/SuiviGeneration.h"
#include "studio/pages/webpage.h"
#include "studio/project/SiteGenere.h"
#include "studio/site/WebSite.h"
#include "webutils/Crlf.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// The path of an address, without its query and fragment.
QString cheminDe(const QString& url)
{
    qsizetype fin = url.size();
    for (const QChar c : {QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype i = url.indexOf(c);
        if (i >= 0 && i < fin)
            fin = i;
    }
    return url.left(fin);
}

// A marker or server code in the path ("<ACTION>", "<?php echo ... ?>") keeps the address (a
// literal start before server code is rebased apart, by RebaserUrl); in its query it is a value
// of the page's own ("ProdMod1.php?NumProd=<?= $n ?>").
bool gardee(const QString& url)
{
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    const QString u = url.trimmed();
    return u.isEmpty() || u.startsWith(QLatin1Char('#')) || u.startsWith(QLatin1Char('/'))
        || u.startsWith(QLatin1Char('\\')) || u.startsWith(QLatin1Char('<')) || u.startsWith(QLatin1Char('?'))
        || cheminDe(u).contains(QLatin1Char('<')) || schema.match(u).hasMatch();
}

// The value of url(...) rebased in a piece of CSS.
QString rebaserCss(const QString& css)
{
    static const QRegularExpression url(QStringLiteral(R"re(url\(\s*(['"]?)([^'")]*)\1\s*\))re"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString resultat;
    qsizetype dernier = 0;
    for (auto it = url.globalMatch(css); it.hasNext();) {
        const auto m = it.next();
        resultat += css.mid(dernier, m.capturedStart(2) - dernier) + PageAccueil::RebaserUrl(m.captured(2));
        dernier = m.capturedEnd(2);
    }
    return resultat + css.mid(dernier);
}

QString rebaserScript(const QString& script);

// A script string's text with its delimiter's escapes read ("\\'" in a quoted '...' string), and
// back: the two are exact inverses on a string that holds no bare delimiter.
QString lireChaine(const QString& brut, QChar delimiteur)
{
    QString texte;
    texte.reserve(brut.size());
    for (qsizetype i = 0; i < brut.size(); ++i) {
        if (brut.at(i) == QLatin1Char('\\') && i + 1 < brut.size()) {
            if (brut.at(i + 1) != delimiteur)
                texte += brut.at(i);
            texte += brut.at(++i);
        } else {
            texte += brut.at(i);
        }
    }
    return texte;
}

QString ecrireChaine(const QString& texte, QChar delimiteur)
{
    QString brut;
    brut.reserve(texte.size() + 4);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte.at(i) == QLatin1Char('\\') && i + 1 < texte.size()) {
            brut += texte.at(i);
            brut += texte.at(++i);
        } else {
            if (texte.at(i) == delimiteur)
                brut += QLatin1Char('\\');
            brut += texte.at(i);
        }
    }
    return brut;
}

// The strings of a piece of code that `morceau` finds (a match without groups 1, the delimiter,
// and 2, the string's text, is a comment and passes), each replaced by what `changer` makes of
// its text.
QString changerChaines(const QString& code, const QRegularExpression& morceau,
                       const std::function<QString(const QString& texte, QChar delimiteur)>& changer)
{
    QString resultat;
    qsizetype dernier = 0;
    for (auto it = morceau.globalMatch(code); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedStart(2) < 0)
            continue;
        const QChar delimiteur = m.captured(1).at(0);
        const QString texte = lireChaine(m.captured(2), delimiteur);
        const QString nouveau = changer(texte, delimiteur);
        if (nouveau == texte)
            continue;
        resultat += code.mid(dernier, m.capturedStart(2) - dernier) + ecrireChaine(nouveau, delimiteur);
        dernier = m.capturedEnd(2);
    }
    return resultat + code.mid(dernier);
}

// The addresses of a script (a script block, an event attribute, a "javascript:" link): a
// string that starts with "../" or "./", or is a relative path ending with a file's extension,
// is a file of the site named from the pages folder, as the slideshow's pictures are; another
// string holding markup is HTML that the script writes into the page, as the news ticker's items
// are, and is rebased as HTML. Comments are skipped.
QString rebaserScript(const QString& script)
{
    static const QRegularExpression morceau(
        QStringLiteral(R"re(//[^\n]*|/\*.*?\*/|(["'])((?:\\.|(?!\1)[^\\\n])*)\1)re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression fichier(
        QStringLiteral(R"re(^(\.\.?/)*[\w~%+-][\w~%.+-]*(/[\w~%.+-]+)*)re"
                       R"re(\.(html?|shtml|php|jpe?g|gif|png|bmp|svg|swf|css|js|pdf|zip)$)re"),
        QRegularExpression::CaseInsensitiveOption);
    return changerChaines(script, morceau, [](const QString& texte, QChar) {
        if (texte.startsWith(QLatin1String("../")) || texte.startsWith(QLatin1String("./"))
            || fichier.match(cheminDe(texte)).hasMatch())
            return PageAccueil::RebaserUrl(texte);
        if (texte.contains(QLatin1Char('<')))
            return PageAccueil::Rebaser(texte);
        return texte;
    });
}

// The attributes of one start tag `balise` (the text between its name and its '>'), rebased. A
// param named "movie" gives its object's file in its value, which is an address too.
QString rebaserAttributs(const QString& balise, const QString& attributs)
{
    static const QRegularExpression attribut(
        QStringLiteral(R"re(([^\s"'>/=]+)(\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?)re"));
    struct Valeur {
        QString nom;
        qsizetype debut = -1;
        qsizetype fin = -1;
        QString texte;
    };
    QList<Valeur> valeurs;
    bool parametreFichier = false;
    for (auto it = attribut.globalMatch(attributs); it.hasNext();) {
        const auto m = it.next();
        for (int g = 3; g <= 5; ++g)
            if (m.capturedStart(g) >= 0) {
                valeurs.append({m.captured(1).toLower(), m.capturedStart(g), m.capturedEnd(g), m.captured(g)});
                if (valeurs.last().nom == QLatin1String("name"))
                    parametreFichier = m.captured(g).compare(QLatin1String("movie"), Qt::CaseInsensitive) == 0;
            }
    }
    parametreFichier = parametreFichier && balise == QLatin1String("param");
    QString resultat;
    qsizetype dernier = 0;
    for (const Valeur& v : valeurs) {
        static const QLatin1String javascript("javascript:");
        QString valeur;
        if (v.nom == QLatin1String("href") && v.texte.startsWith(javascript, Qt::CaseInsensitive))
            valeur = v.texte.left(javascript.size()) + rebaserScript(v.texte.mid(javascript.size()));
        else if (v.nom == QLatin1String("href") || v.nom == QLatin1String("src") || v.nom == QLatin1String("action")
                 || v.nom == QLatin1String("data-action") || v.nom == QLatin1String("background")
                 || (balise == QLatin1String("object") && v.nom == QLatin1String("data"))
                 || (parametreFichier && v.nom == QLatin1String("value")))
            valeur = PageAccueil::RebaserUrl(v.texte);
        else if (v.nom.startsWith(QLatin1String("on")))
            valeur = rebaserScript(v.texte);
        else if (v.nom == QLatin1String("style"))
            valeur = rebaserCss(v.texte);
        else
            continue;
        resultat += attributs.mid(dernier, v.debut - dernier) + valeur;
        dernier = v.fin;
    }
    return resultat + attributs.mid(dernier);
}

// The end of a start tag from `debut` (just after its name), quotes respected; -1 when none.
qsizetype finBalise(const QString& html, qsizetype debut)
{
    QChar guillemet;
    for (qsizetype i = debut; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!guillemet.isNull()) {
            if (c == guillemet)
                guillemet = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Only a quote that opens a value (after '=') counts.
            qsizetype j = i - 1;
            while (j > debut && html.at(j).isSpace())
                --j;
            if (html.at(j) == QLatin1Char('='))
                guillemet = c;
        } else if (c == QLatin1Char('>')) {
            return i;
        }
    }
    return -1;
}

// A PHP block or an SSI comment with its include path handed to `inclusion`.
QString rebaserDirective(const QString& bloc, const QRegularExpression& motif,
                         const std::function<QString(const QString&)>& inclusion)
{
    QString resultat;
    qsizetype dernier = 0;
    for (auto it = motif.globalMatch(bloc); it.hasNext();) {
        const auto m = it.next();
        const QString chemin = m.captured(1);
        const QString nouveau = gardee(chemin) ? chemin : inclusion ? inclusion(chemin) : PageAccueil::RebaserUrl(chemin);
        resultat += bloc.mid(dernier, m.capturedStart(1) - dernier) + nouveau;
        dernier = m.capturedEnd(1);
    }
    return resultat + bloc.mid(dernier);
}

// The markup that a PHP block's strings write into the page (echo '<a href="../5.php">'),
// rebased as HTML; the rest of the block, comments and other strings, is kept as it stands. A
// double-quoted string that names a variable is kept: its addresses may be the variable's.
QString rebaserChainesPhp(const QString& bloc)
{
    static const QRegularExpression morceau(
        QStringLiteral(R"re((?:#|//)[^\n]*|/\*.*?\*/|(["'])((?:\\.|(?!\1)[^\\])*)\1)re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression balise(QStringLiteral("<[A-Za-z]"));
    return changerChaines(bloc, morceau, [](const QString& texte, QChar delimiteur) {
        if (!texte.contains(balise) || (delimiteur == QLatin1Char('"') && texte.contains(QLatin1Char('$'))))
            return texte;
        return PageAccueil::Rebaser(texte);
    });
}

} // namespace

QString PageAccueil::RebaserUrl(const QString& url)
{
    // Server code in the path writes the end of the address: its literal start is rebased
    // ("../fichiers/<?php echo $nom; ?>" -> "./fichiers/<?php echo $nom; ?>"), through a
    // placeholder for the end that never makes "." or ".." of the last segment.
    const qsizetype code = url.indexOf(QLatin1String("<?"));
    const QString debut = url.left(code);
    if (code > 0 && !debut.contains(QLatin1Char('?')) && !debut.contains(QLatin1Char('#'))) {
        if (gardee(debut + QLatin1Char('x')))
            return url;
        return RebaserUrl(debut + QLatin1Char('x')).chopped(1) + url.mid(code);
    }
    if (gardee(url))
        return url;
    const qsizetype fin = cheminDe(url).size();
    const QString chemin = QDir::cleanPath(QStringLiteral("pages/") + url.left(fin));
    if (chemin == QLatin1String("..") || chemin.startsWith(QLatin1String("../")))
        return url;
    return QStringLiteral("./") + chemin + url.mid(fin);
}

QString PageAccueil::Rebaser(const QString& html, const std::function<QString(const QString&)>& inclusion)
{
    static const QRegularExpression php(QStringLiteral(R"re(INCLUDE_ONCE\s*\(?\s*["']([^"']*)["'])re"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ssi(QStringLiteral(R"re(#include\s+(?:virtual|file)\s*=\s*"([^"]*)")re"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString resultat;
    resultat.reserve(html.size() + html.size() / 8);
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), i);
        if (lt < 0) {
            resultat += html.mid(i);
            break;
        }
        resultat += html.mid(i, lt - i);
        const auto commence = [&](const char* debut) {
            return html.mid(lt, qsizetype(qstrlen(debut))).compare(QLatin1String(debut), Qt::CaseInsensitive) == 0;
        };
        if (commence("<?")) {
            qsizetype fin = html.indexOf(QStringLiteral("?>"), lt + 2);
            fin = fin < 0 ? html.size() : fin + 2;
            resultat += rebaserChainesPhp(rebaserDirective(html.mid(lt, fin - lt), php, inclusion));
            i = fin;
        } else if (commence("<!--")) {
            qsizetype fin = html.indexOf(QStringLiteral("-->"), lt + 4);
            fin = fin < 0 ? html.size() : fin + 3;
            const QString commentaire = html.mid(lt, fin - lt);
            resultat += commence("<!--#") ? rebaserDirective(commentaire, ssi, inclusion) : commentaire;
            i = fin;
        } else if (lt + 1 < html.size() && html.at(lt + 1).isLetter()) {
            qsizetype nomFin = lt + 1;
            while (nomFin < html.size() && (html.at(nomFin).isLetterOrNumber() || html.at(nomFin) == QLatin1Char('-')))
                ++nomFin;
            const QString nom = html.mid(lt + 1, nomFin - lt - 1).toLower();
            const qsizetype fin = finBalise(html, nomFin);
            if (fin < 0) {
                resultat += html.mid(lt);
                break;
            }
            resultat += html.mid(lt, nomFin - lt) + rebaserAttributs(nom, html.mid(nomFin, fin - nomFin)) + QLatin1Char('>');
            i = fin + 1;
            // Raw text elements: a style block's url() and a script's addresses are rebased.
            if (nom == QLatin1String("style") || nom == QLatin1String("script")) {
                qsizetype ferme = html.indexOf(QStringLiteral("</") + nom, i, Qt::CaseInsensitive);
                if (ferme < 0)
                    ferme = html.size();
                const QString contenu = html.mid(i, ferme - i);
                resultat += nom == QLatin1String("style") ? rebaserCss(contenu) : rebaserScript(contenu);
                i = ferme;
            }
        } else {
            resultat += QLatin1Char('<');
            i = lt + 1;
        }
    }
    return resultat;
}

namespace {

// The home page's files: every file of the pages folder that the home page includes, directly
// or through another, copied once under its "def" name with its references rebased.
class Copies
{
public:
    explicit Copies(const SiteGenere& genere) : m_genere(genere), m_dossier(genere.Dossier()) {}

    QString Rebaser(const QString& texte)
    {
        return PageAccueil::Rebaser(texte, [this](const QString& chemin) { return inclusion(chemin); });
    }

private:
    QString inclusion(const QString& chemin)
    {
        const QString rebase = PageAccueil::RebaserUrl(chemin);
        if (!rebase.startsWith(QLatin1String("./pages/")))
            return rebase;
        const QString relatif = rebase.mid(2); // "pages/0_inc.php"
        const QString source = m_genere.Fichier(relatif);
        if (source.isEmpty())
            return rebase;
        const QString extension = Chemin::ExtensionAvecPoint(relatif);
        const QString copie = relatif.left(relatif.size() - extension.size()) + QStringLiteral("def") + extension;
        if (!m_faites.contains(copie)) {
            m_faites.insert(copie);
            QString texte = FichierTexte::Lire(source);
            FichierTexte::Ecrire(Chemin::Joindre(m_dossier, copie), inclusionsDepuis(copie, Rebaser(texte)));
            // A members-only line's copy is guarded as its source: no plain copy of an earlier run stays.
            if (extension == QLatin1String(".php"))
                QFile::remove(Chemin::Joindre(m_dossier, copie.left(copie.size() - extension.size()) + QStringLiteral(".html")));
        }
        return QStringLiteral("./") + copie;
    }

    // A server-side include names its file from the file that holds the directive, not from the
    // page asked for (PHP's includes go from the page): a copy's own includes start from its folder.
    static QString inclusionsDepuis(const QString& copie, QString texte)
    {
        static const QRegularExpression inclusion(QStringLiteral("(<!--#include virtual=\")\\./([^\"]+)\""));
        const QString dossier = QFileInfo(copie).path() + QLatin1Char('/');
        QString resultat;
        qsizetype fin = 0;
        for (const QRegularExpressionMatch& m : inclusion.globalMatch(texte)) {
            QString chemin = m.captured(2);
            if (chemin.startsWith(dossier))
                chemin = chemin.mid(dossier.size());
            resultat += texte.mid(fin, m.capturedStart() - fin) + m.captured(1) + QStringLiteral("./") + chemin
                        + QLatin1Char('"');
            fin = m.capturedEnd();
        }
        return resultat + texte.mid(fin);
    }

    const SiteGenere& m_genere;
    QString m_dossier;
    QSet<QString> m_faites;
};

} // namespace

void PageAccueil::Ecrire(int32_t mode, const SiteGenere& genere, const WebSite& site, const InfoProjet& projet,
                         Connexion& con, Connexion* conVezuzIde)
{
    const QString dossierGeneration = genere.Dossier();
    const bool dynamique = mode == GenerationSite::Dynamique;
    if (SuiviGeneration* suivi = SuiviGeneration::Courant())
        suivi->AfficheGeneration(7,
                                 dynamique ? QStringLiteral("Génération de la page d'accueil en cours...")
                                           : QStringLiteral("Exportation de la page d'accueil en cours..."),
                                 QStringLiteral("Génération"));
    const QString extension = dynamique ? QStringLiteral(".php")
        : mode == GenerationSite::StatiqueSsi ? QStringLiteral(".shtml")
                                              : QStringLiteral(".html");
    Copies copies(genere);
    QString texte;

    Recordset intro;
    intro.Open(QStringLiteral("Select NumPage,NomPage from Page where TypePage='Introduction'"), &con);
    if (!intro.Eof()) {
        texte = CadreIntro::Exporter(site, projet, false);
        webpage page;
        page.Ouvrir(intro.Entier("NumPage", 0), &con, false);
        page.ConVezuzIde = conVezuzIde;
        const QString corps = CorpsPage::Exporter(page, 0, !dynamique, projet);
        // The intro frame is written for the site's root; the body, written for the pages folder
        // as every page's, is rebased and stands in a cell of the frame's table.
        texte.replace(QStringLiteral("*CORPS*"),
                      QStringLiteral("<tr><td valign=\"top\">")
                          + copies.Rebaser(PassePages::DebutTable(page, QStringLiteral("../img/")) + corps
                                           + QStringLiteral("</table>"))
                          + QStringLiteral("</td></tr>"));
        // The intro frame has no category prologue: the dynamic page still sends its charset, and
        // the headers of every page through the site's library.
        if (dynamique)
            texte = QStringLiteral("<?php INCLUDE_ONCE \"./include/class_db.php\"; ") + PassePages::EnTeteHttp()
                + QStringLiteral(" ?>") + Crlf + texte;
    } else {
        const QString premiere = genere.Fichier(QStringLiteral("pages/0") + extension);
        if (premiere.isEmpty())
            return;
        texte = FichierTexte::Lire(premiere);
        if (texte.endsWith(Crlf))
            texte.chop(2);
        texte = copies.Rebaser(texte);
    }
    const QString accueil = Chemin::Joindre(dossierGeneration, QStringLiteral("default") + extension);
    FichierTexte::Ecrire(accueil, texte + Crlf);
    const QString index = Chemin::Joindre(dossierGeneration, QStringLiteral("index") + extension);
    QFile::remove(index);
    FichierTexte::CopierSur(accueil, index);
}
