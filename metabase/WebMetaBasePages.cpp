// The server pages of the dynamic cells and the files of the catalogue lines.
#include "metabase/WebMetaBase.h"

#include "cells/GardePiece.h"
#include "cells/ParametresExport.h"
#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "cells/recherche/ResultatsRecherche.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "style/WebStyle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// What the page objects take for their scripts. The password stays out of them: the site's
// server code connects through include/class_db.php, which reads it from include/config_db.php.
ParametresExport parametresScripts(const WebMetaBase& meta, int32_t numpage)
{
    ParametresExport p;
    p.mysql_serveur = meta.mysql_serveur;
    p.mysql_base = meta.mysql_base;
    p.mysql_login = meta.mysql_login;
    p.Statique = false;
    p.numpage = numpage;
    return p;
}

// The name of a data-table object's page by its type; any type but these two is a search.
QString prefixeConfigObjet(const QString& type)
{
    if (type == QLatin1String("Saisie produits"))
        return QStringLiteral("SaisCata");
    if (type == QLatin1String("Modifs produits"))
        return QStringLiteral("ProdMod");
    return QStringLiteral("RechCata");
}

// Scripts that are whole pages (the others go inside the site's page frame).
bool pageComplete(const QString& nom)
{
    const QString minuscule = nom.toLower();
    return minuscule.startsWith(QLatin1String("modliste")) || minuscule.startsWith(QLatin1String("prodmod"));
}

// The catalogue lines' link class: the style of the results' links of the project's first
// search of records, quoted; empty when there is none (no such object, no style, or its style
// gone).
QString classeLiensCatalogue(Connexion* con)
{
    Recordset objets;
    objets.Open(QStringLiteral("select StyleLienResult from Configobjet where TypeObjet = 'Recherche produits' "
                               "order by NumConfigObjet"),
                con);
    if (objets.Eof())
        return QString();
    const int32_t style = objets.Entier("StyleLienResult", -1);
    if (style == -1)
        return QString();
    WebStyle lien;
    lien.Ouvrir(style, con);
    if (lien.numstyle == -1 || lien.StyleName.isEmpty())
        return QString();
    return QLatin1Char('"') + lien.StyleName + QLatin1Char('"');
}

} // namespace

QString WebMetaBase::ObjetDynamique(int32_t numCaseCour, QString& tpe, int32_t NumPageCour, Connexion* con,
                                    Connexion* convezuzide)
{
    Tessera cellule;
    cellule.Ouvrir(numCaseCour, con, convezuzide, false, -1, -1);
    const int32_t numero = cellule.NumObjetCase;
    const QString& type = cellule.TypeObjetCase;
    const ParametresExport parametres = parametresScripts(*this, NumPageCour);

    // Kinds compare exactly: "texte" is no text.
    if (type == QLatin1String("Texte")) {
        tpe.clear();
        Recordset texte;
        texte.Open(QStringLiteral("Select NumTableCritere from Texte where NumTexte = ?"), con, Recordset::LectureSeule,
                   {numero});
        const int32_t table = texte.Eof() ? -1 : texte.Entier("NumTableCritere", -1);
        if (table == -1)
            return QString();
        Recordset listes;
        listes.Open(QStringLiteral("Select NumChamp from Champs where numtypedata = 7 and numtable = ?"), con,
                    Recordset::LectureSeule, {table});
        if (listes.Eof())
            return QString();
        std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(type);
        if (!objet)
            return QString();
        objet->Ouvrir(numero, con);
        const QString script = objet->ExporterASP(parametres);
        tpe = QStringLiteral("ModListe") + QString::number(numero);
        return script;
    }

    if (type == QLatin1String("Recherche")) {
        const std::optional<QString> script = ResultatsRecherche::Script(numero, con, parametres);
        if (!script)
            return QString();
        tpe = QStringLiteral("rech");
        return *script;
    }

    if (type == QLatin1String("ConfigObjet")) {
        std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(type);
        if (!objet)
            return QString();
        objet->Ouvrir(numero, con, convezuzide);
        const QString script = objet->ExporterASP(parametres);
        Recordset config;
        config.Open(QStringLiteral("Select typeobjet from ConfigObjet where NumConfigObjet = ?"), con,
                    Recordset::LectureSeule, {numero});
        // An object without a row reads as number -1, of no type.
        tpe = config.Eof() ? prefixeConfigObjet(QString()) + QStringLiteral("-1")
                           : prefixeConfigObjet(config.Texte("typeobjet")) + QString::number(numero);
        return script;
    }

    // "Image", "Tableau", "Compteur" and every other kind have no page of their own.
    return QString();
}

void WebMetaBase::GenereLigneProduits(Connexion* mycon, Connexion* convezuzide, const QString& RepExport)
{
    if (!QFileInfo(Chemin::Normaliser(RepExport)).isDir())
        throw Erreur::Standard(Erreur::CheminIntrouvable, RepExport);
    const QString pages = Chemin::Joindre(RepExport, QStringLiteral("pages"));
    const QString lignes = Chemin::Joindre(pages, QStringLiteral("lignes"));
    if (!QDir().mkpath(lignes))
        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : ") + lignes);

    const QString classe = classeLiensCatalogue(mycon);
    const ParametresExport parametres = parametresScripts(*this, -1);

    Recordset produits;
    produits.Open(QStringLiteral("Select NumLigne from Produits where numligne <> -1"), mycon);
    for (; !produits.Eof(); produits.MoveNext()) {
        const int32_t numligne = produits.Entier("NumLigne", -1);
        WebLigne ligne;
        ligne.numligne = -1;
        ligne.Ouvrir(numligne, mycon, convezuzide, false);
        // A row naming a line that is gone has no file.
        if (ligne.numligne != numligne)
            continue;
        QString html = ligne.Exporter(parametres);
        if (classe.isEmpty())
            html.remove(QStringLiteral("class=<$LIEN$>"));
        else
            html.replace(QStringLiteral("<$LIEN$>"), classe);
        // A guarded PHP file: the line holds the catalogue's server code. A plain copy of an
        // earlier run goes.
        FichierTexte::Ecrire(Chemin::Joindre(lignes, GardePiece::NomLigne(numligne, true)), GardePiece::Code() + html);
        QFile::remove(Chemin::Joindre(lignes, GardePiece::NomLigne(numligne, false)));

        Recordset cases;
        cases.Open(QStringLiteral("select Case.NumCase from case where numligne = ?"), mycon, Recordset::LectureSeule,
                   {numligne});
        for (; !cases.Eof(); cases.MoveNext()) {
            QString nom;
            const QString script = ObjetDynamique(cases.Entier("NumCase", 0), nom, ligne.numpage, mycon, convezuzide);
            if (script.isEmpty() || !pageComplete(nom) || Chemin::ContientSeparateur(nom)
                || nom.contains(QStringLiteral("..")))
                continue;
            FichierTexte::Ecrire(Chemin::Joindre(pages, nom + QStringLiteral(".php")), script);
        }
    }
}
