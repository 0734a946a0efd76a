#include "cells/tableau/WebTableau.h"

#include "cells/MarqueurCellule.h"
#include "cells/MemoireDossierDonnees.h"
#include "cells/ObjetsServeurOmis.h"
#include "cells/RegistreObjets.h"
#include "cells/TexteTableau.h"
#include "platform/base/Essayer.h"
#include "style/WebStyle.h"
#include "webutils/WebUtils.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>

namespace {

// The tables being rendered, outermost first: a marker naming one of them is not expanded, so
// that a table holding itself, directly or further down, ends.
using TablesEnCours = QList<QPair<const Connexion*, int32_t>>;
thread_local TablesEnCours tablesEnCours;

class RenduEnCours
{
public:
    RenduEnCours(const Connexion* connexion, int32_t numero) { tablesEnCours.append({connexion, numero}); }
    ~RenduEnCours() { tablesEnCours.removeLast(); }
    RenduEnCours(const RenduEnCours&) = delete;
    RenduEnCours& operator=(const RenduEnCours&) = delete;
};

bool enCours(const Connexion* connexion, int32_t numero)
{
    return tablesEnCours.contains(QPair<const Connexion*, int32_t>(connexion, numero));
}

// One turn of the message loop in the middle of a preview. A preview started during that turn
// is a rendering of its own: it must not take the tables of this one for its outer tables.
void tourDeBoucle()
{
    TablesEnCours miens;
    miens.swap(tablesEnCours);
    QCoreApplication::processEvents();
    miens.swap(tablesEnCours);
}

// The member rendering: the site's export or the studio's preview.
enum class Membre { Export, Apercu };

// What the table hands to the object of a marker cell, by kind, from what it was handed itself;
// false for a kind that a table does not render.
bool argumentsDuType(const QString& type, const ParametresExport& table, ParametresExport& objet,
                     ParametresPrevisu& apercu)
{
    const auto mySql = [&] {
        objet.mysql_serveur = table.mysql_serveur;
        objet.mysql_base = table.mysql_base;
        objet.mysql_login = table.mysql_login;
        objet.mysql_password = table.mysql_password;
    };
    if (type == QLatin1String("Texte")) {
        mySql();
        objet.Statique = table.Statique;
        objet.numligne = table.numligne;
        objet.numproduit = -1;
        apercu.numligne = table.numligne;
        apercu.numproduit = -1;
    } else if (type == QLatin1String("Image")) {
        objet.Statique = table.Statique;
        objet.numligne = -1;
        apercu.numligne = -1;
    } else if (type == QLatin1String("Tableau")) {
        mySql();
        objet.Statique = table.Statique;
        objet.numligne = 0;
        objet.numpage = 0;
        apercu.numligne = 0;
    } else if (type == QLatin1String("Recherche")) {
        objet.numpage = table.numpage;
    } else if (type == QLatin1String("Compteur")) {
        mySql();
    } else if (type == QLatin1String("Flash")) {
        objet.Statique = table.Statique;
    } else if (type != QLatin1String("ConfigObjet") && type != QLatin1String("Email")) {
        return false;
    }
    return true;
}

// The HTML of the object a marker cell names: empty for a kind that is not rendered or not
// registered, for a number that is not one, and in a static site for the kinds that need the
// server.
QString htmlObjet(const MarqueurCellule& marqueur, const WebTableau& tableau, Membre membre,
                  const ParametresExport& parametres)
{
    ParametresExport objetExport;
    ParametresPrevisu objetApercu;
    const DescriptionType* description = RegistreObjets::Description(marqueur.type);
    if (!description || !marqueur.numeroValide
        || !argumentsDuType(marqueur.type, parametres, objetExport, objetApercu))
        return QString();
    if (membre == Membre::Export && ObjetsServeurOmis::Omettre(description, parametres.Statique))
        return QString();
    std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(marqueur.type);
    if (!objet)
        return QString();
    objet->Ouvrir(marqueur.numero, tableau.ConnexionTableau,
                  description->avecConnexionWeb ? tableau.ConnexionTableauWeb : nullptr, QString());
    return membre == Membre::Export ? objet->Exporter(objetExport) : objet->Previsu(objetApercu);
}

QString contenuCellule(const QString& cellule, const WebTableau& tableau, Membre membre,
                       const ParametresExport& parametres)
{
    if (cellule.isEmpty())
        return QStringLiteral("<BR>");
    const std::optional<MarqueurCellule> marqueur = MarqueurCellule::Lire(cellule);
    if (!marqueur)
        return cellule;
    // The table itself, or a table that holds it: written as its text.
    if (marqueur->type == WebTableau::Type && marqueur->numeroValide && enCours(tableau.ConnexionTableau, marqueur->numero))
        return cellule;
    return htmlObjet(*marqueur, tableau, membre, parametres);
}

// The class names of the body, the header row and the header column, and in a preview the style
// block that defines them.
struct Classes {
    QString corps;
    QString ligne;
    QString colonne;
    QString blocStyle;
};

Classes classesExport(const WebTableau& tableau)
{
    Classes classes;
    WebStyle style;
    // A style without a row has no rule in the site's style sheet: its number gives no class.
    const auto nom = [&](int32_t numero) {
        style.Ouvrir(numero, tableau.ConnexionTableau);
        return style.numstyle == -1 ? QString() : style.StyleName;
    };
    classes.corps = nom(tableau.StyleContenu);
    classes.ligne = nom(tableau.StyleMenuH);
    classes.colonne = nom(tableau.StyleMenuV);
    return classes;
}

Classes classesApercu(const WebTableau& tableau)
{
    Classes classes;
    WebStyle style;
    const auto ouvrir = [&](int32_t numero) {
        style.Ouvrir(numero, tableau.ConnexionTableau);
        style.StyleName = QStringLiteral("Style") + QString::number(style.numstyle);
        return style.StyleName;
    };
    classes.corps = ouvrir(tableau.StyleContenu);
    classes.blocStyle = QStringLiteral("<style>") + style.GenererStyle(false) + QStringLiteral("\r\n");
    classes.ligne = ouvrir(tableau.StyleMenuH);
    if (classes.ligne != classes.corps)
        classes.blocStyle += style.GenererStyle(false) + QStringLiteral("\r\n");
    classes.colonne = ouvrir(tableau.StyleMenuV);
    if (classes.colonne != classes.corps && classes.colonne != classes.ligne)
        classes.blocStyle += style.GenererStyle(false);
    classes.blocStyle += QStringLiteral("</style>");
    return classes;
}

QString ouvertureTable(const WebTableau& tableau, bool pleineLargeur)
{
    QString html = QStringLiteral("<table border=") + QString::number(tableau.Epaisseur);
    if (tableau.CouleurContenu != -1)
        html += QStringLiteral(" bgcolor=\"") + WebUtils().ColorToHexa(tableau.CouleurContenu) + QLatin1Char('"');
    html += QStringLiteral(" cellpadding=\"0\" cellspacing=\"0\" ");
    if (pleineLargeur)
        html += QStringLiteral("width=\"100%\" ");
    return html + QLatin1Char('>');
}

// The text around a cell's content: its opening tag (with the font of its style) and its end.
struct Habillage {
    QString debut;
    QString fin;
};

// A header cell: its colour always, its style's font when it has one.
Habillage habillageEntete(const QString& couleur, const QString& position, int32_t numStyle, const QString& classe,
                          const QString& largeur)
{
    const QString td = QStringLiteral("<td bgcolor=\"") + couleur + QStringLiteral("\" align=") + position
                       + QStringLiteral(" width=\"") + largeur + QStringLiteral("\" >");
    if (numStyle == -1 || classe.isEmpty())
        return {td, QStringLiteral("</td>")};
    return {td + QStringLiteral("<font class=") + classe + QLatin1Char('>'), QStringLiteral("</font></td>")};
}

// A body cell: no colour of its own. The preview's first row writes a blank before the font's ">".
Habillage habillageCorps(const WebTableau& tableau, Membre membre, bool premiereRangee, const QString& classe,
                         const QString& largeur)
{
    const QString td = QStringLiteral("<td align=") + tableau.PositionContenu + QStringLiteral(" width=\"") + largeur
                       + (membre == Membre::Export ? QStringLiteral("\" >") : QStringLiteral("\">"));
    if (tableau.StyleContenu == -1 || classe.isEmpty())
        return {td, QStringLiteral("</td>")};
    const bool blanc = membre == Membre::Apercu && premiereRangee;
    return {td + QStringLiteral("<font class=") + classe + (blanc ? QStringLiteral(" >") : QStringLiteral(">")),
            QStringLiteral("</font></td>")};
}

// The fragment of either member. A preview skips what fails and goes on; an export lets the
// failure reach its caller.
QString rendre(const WebTableau& tableau, Membre membre, const ParametresExport& parametres)
{
    const bool apercu = membre == Membre::Apercu;
    const RenduEnCours rendu(tableau.ConnexionTableau, tableau.NumTableau);
    const TexteTableau texte = TexteTableau::Lire(tableau.TabHtml());
    const Classes classes = apercu ? classesApercu(tableau) : classesExport(tableau);

    // Every cell of a column shares its tag: each is built once.
    const QString couleurLigne = WebUtils().ColorToHexa(tableau.CouleurMenuH);
    const QString couleurColonne = WebUtils().ColorToHexa(tableau.CouleurMenuV);
    QList<Habillage> enteteLigne, corpsPremiereRangee, corps;
    for (const QString& largeur : texte.largeurs) {
        enteteLigne << habillageEntete(couleurLigne, tableau.PositionMenuH, tableau.StyleMenuH, classes.ligne, largeur);
        corpsPremiereRangee << habillageCorps(tableau, membre, true, classes.corps, largeur);
        corps << habillageCorps(tableau, membre, false, classes.corps, largeur);
    }
    const Habillage enteteColonne =
        texte.colonnes > 0 ? habillageEntete(couleurColonne, tableau.PositionMenuV, tableau.StyleMenuV, classes.colonne,
                                             texte.largeurs.at(0))
                           : Habillage{};

    QString html = classes.blocStyle + ouvertureTable(tableau, texte.pleineLargeur);
    for (int r = 0; r < texte.rangees; ++r) {
        for (int c = 0; c < texte.colonnes; ++c) {
            if (c == 0)
                html += QStringLiteral("<tr>");
            QString contenu;
            const auto calculer = [&] { contenu = contenuCellule(texte.Cellule(r, c), tableau, membre, parametres); };
            if (apercu)
                Essayer(calculer);
            else
                calculer();
            const Habillage& habillage = r == 0 && tableau.MenuH ? enteteLigne.at(c)
                                         : c == 0 && tableau.Menuv ? enteteColonne
                                         : r == 0                  ? corpsPremiereRangee.at(c)
                                                                   : corps.at(c);
            html += habillage.debut;
            html += contenu;
            html += habillage.fin;
            if (c == texte.colonnes - 1)
                html += QStringLiteral("</tr>");
        }
        if (apercu)
            tourDeBoucle();
    }
    html += QStringLiteral("</table>");
    return html;
}

} // namespace

QString WebTableau::Exporter(const QString& mysql_serveur, const QString& mysql_base, const QString& mysql_login,
                             const QString& mysql_password, bool Statique, int32_t numligne, int32_t numpage)
{
    const ParametresExport parametres = ParametresExport::Site(mysql_serveur, mysql_base, mysql_login, mysql_password,
                                                               Statique, numligne, numpage);
    // The objects of the cells all read their files from the project's data folder.
    const MemoireDossierDonnees dossierDonnees;
    return rendre(*this, Membre::Export, parametres);
}

QString WebTableau::Previsu(int32_t numligne)
{
    ParametresExport parametres;
    parametres.numligne = numligne;
    return rendre(*this, Membre::Apercu, parametres);
}
