/*
 * Turns the field markers of a text's body into server code, for the dynamic mode of
 * WebTexte::Exporter. The columns of the bound table drive the work: a column that matches a field
 * of the design gets a fragment chosen by the field's type, and that fragment takes the place of
 * its markers in the body. Object fields and linked lists go further and export other objects in
 * the middle of this export, within the limit that ObjetsImbriques sets. A failure is confined to
 * one field, so the others are still filled.
 */
#include "cells/texte/WebTexte.h"

#include "cells/RegistreObjets.h"
#include "cells/Structure.h"
#include "cells/TablesDonnees.h"
#include "cells/texte/ChampsTableTexte.h"
#include "cells/texte/FragmentsChampsPhp.h"
#include "cells/texte/ObjetsImbriques.h"
#include "platform/base/Basic.h"
#include "platform/base/Essayer.h"
#include "platform/db/Recordset.h"
#include "style/WebStyle.h"

namespace {

// Groups the connection settings that nested exports need. The strings are held by reference, so
// an instance must not outlive the arguments it was built from.
struct ParametresSite {
    const QString& serveur;
    const QString& base;
    const QString& login;
    const QString& motDePasse;
    bool Statique;
};

// The HTML of the page object a record names, exported now: the site only chooses among them.
bool exporterObjet(const QString& valeur, Connexion* con, const ParametresSite& site, int32_t ligne, QString& html)
{
    const QString genre = Structure::ExtraitPartie(valeur, 1);
    // False tells the caller that the value names none of the three kinds handled here.
    if (genre != QLatin1String("Texte") && genre != QLatin1String("Image") && genre != QLatin1String("Tableau"))
        return false;
    // When no further nesting is permitted the value still counts as an object, but its HTML stays
    // empty. This stops objects that contain each other from exporting without end.
    if (!ObjetsImbriques::Permis())
        return true;
    // Stays in scope until the function returns, so it covers both the opening and the export of
    // the nested object.
    const ObjetsImbriques niveau;
    const int32_t numero = Basic::CLng(Structure::ExtraitPartie(valeur, 2));
    // If the registry makes no object, html is left empty and the result is still true.
    if (const std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(genre)) {
        objet->Ouvrir(numero, con);
        // The table is exported as on page 0, the text without a record.
        html = objet->Exporter(
            ParametresExport::Site(site.serveur, site.base, site.login, site.motDePasse, site.Statique, ligne, 0));
    }
    return true;
}

} // namespace

// The body is changed in place through rtf and also returned; Exporter relies on the reference and
// ignores the result.
QString WebTexte::RemplacerValeurCritereExport(int32_t& numtab, int32_t& num, QString& rtf, const QString& mysql_serveur,
                                               const QString& mysql_base, const QString& mysql_login,
                                               const QString& mysql_password, bool Statique)
{
    Q_UNUSED(num)
    const ParametresSite site{mysql_serveur, mysql_base, mysql_login, mysql_password, Statique};
    const ChampsTableTexte champs(ConnexionTexte, numtab);
    const FragmentsChampsPhp fragments(NumTexte);

    // The records are read once: an object field branches on every value they hold. A table
    // without records in the project still has its fields filled: the site's records are the
    // site's, and a marker left in the page would show as it is.
    Recordset enregistrements;
    if (!Essayer([&] {
            enregistrements.Open(QStringLiteral("select * from [") + TablesDonnees::NomTable(numtab)
                                     + QLatin1Char(']'),
                                 ConnexionTexte);
        }))
        return rtf;

    // Column 0 is left out, so a marker with its name is not filled.
    for (int p = 1; p < enregistrements.FieldCount(); ++p) {
        const QString colonne = enregistrements.FieldName(p);
        if (colonne.compare(QLatin1String("numutilisateur"), Qt::CaseInsensitive) == 0)
            continue;
        // Columns that are no field of the design (the line, the state) have no marker.
        const ChampTexte* champ = champs.Trouver(colonne);
        if (!champ)
            continue;
        // Each field has its own Essayer, and the body is only touched by the last statements: a
        // field that fails earlier keeps its markers intact. A return inside the lambda ends this
        // field, not the method.
        Essayer([&] {
            QString code = colonne;
            // Exporter has already passed the body through ReplaceAccent, so the column name needs
            // the same treatment to match. It works on a copy because the fragments take the
            // column's real name.
            const QString marqueCode = QStringLiteral("&lt;") + ReplaceAccent(code) + QStringLiteral("&gt;");
            const QString marqueNumero =
                QStringLiteral("&lt;cri_") + QString::number(champ->numcritere) + QStringLiteral("&gt;");
            // Image and file fields set this to false: only their cri_ marker is replaced, and a
            // marker with the column's name stays in the text. With numcritere 12 that marker is
            // cri_12 between escaped angle brackets.
            bool codeAussi = true;
            QString fragment;
            switch (champ->type) {
            case TablesDonnees::OuiNon:
                fragment = fragments.OuiNon(colonne);
                break;
            case TablesDonnees::FichierImage:
                fragment = fragments.Image(colonne);
                codeAussi = false;
                break;
            case TablesDonnees::FichierAutre:
                // A presentation that names no field labels the link with the file's name.
                fragment = fragments.Fichier(colonne, ChampsTableTexte::ColonneDuChamp(ConnexionTexte, champ->numdatapres));
                codeAussi = false;
                break;
            case TablesDonnees::Relation: {
                const RelationChamp relation = ChampsTableTexte::Relation(
                    ConnexionTexte, ChampsTableTexte::NumChamp(ConnexionTexte, champ->numcritere, numtab));
                // Leaves both markers as they are, unlike a list without a template, whose empty
                // fragment erases them.
                if (!relation.trouvee)
                    return;
                fragment = fragments.Relation(colonne, relation.table, relation.colonne);
                break;
            }
            case TablesDonnees::ObjetStudio: {
                QList<FragmentsChampsPhp::Branche> branches;
                // The rewind is needed because a previous object column has left the records at
                // their end.
                for (enregistrements.MoveFirst(); !enregistrements.Eof(); enregistrements.MoveNext()) {
                    const QVariant valeur = enregistrements.Field(p);
                    if (Basic::IsNull(valeur))
                        continue;
                    FragmentsChampsPhp::Branche branche;
                    branche.valeur = Basic::CStr(valeur);
                    // A record whose object cannot be exported still gets its branch, and the
                    // remaining records are still read.
                    Essayer([&] {
                        branche.avecContenu =
                            exporterObjet(branche.valeur, ConnexionTexte, site, m_ligneCourante, branche.html);
                    });
                    branches.append(branche);
                }
                fragment = fragments.ObjetPage(colonne, branches);
                break;
            }
            case TablesDonnees::ListeDeRelation: {
                const ListeChamp definition = ChampsTableTexte::Liste(
                    ConnexionTexte, ChampsTableTexte::NumChamp(ConnexionTexte, champ->numcritere, numtab));
                // A list without its definition or its template shows nothing.
                const int32_t modele = definition.trouvee ? definition.modele : -1;
                if (modele != -1) {
                    FragmentsChampsPhp::Liste liste;
                    liste.tableListe = definition.table;
                    liste.colonneRetour = definition.colonneRetour;
                    liste.modifier = definition.modifier;
                    liste.supprimer = definition.supprimer;
                    // Without a link style the class is not set; a numstyle of -1 after Ouvrir
                    // gives an empty class.
                    if (definition.styleLien != -1) {
                        WebStyle lien;
                        lien.Ouvrir(definition.styleLien, ConnexionTexte);
                        liste.classe = lien.numstyle == -1 ? QString() : lien.StyleName;
                    }
                    if (ObjetsImbriques::Permis()) {
                        const ObjetsImbriques niveau;
                        // A separate instance, since Exporter overwrites the link members and the
                        // current line of the text it runs on.
                        WebTexte gabarit;
                        gabarit.Ouvrir(modele, ConnexionTexte, QString());
                        // Line -1 with record -2 is the pair for which adressePageExport, in
                        // dynamic mode, makes page links carry the current record of the server
                        // script.
                        liste.modele = gabarit.Exporter(mysql_serveur, mysql_base, mysql_login, mysql_password,
                                                        Statique, -1, -2);
                    }
                    fragment = fragments.ListeLiee(colonne, liste);
                }
                break;
            }
            default:
                fragment = fragments.Valeur(colonne);
                break;
            }
            if (codeAussi)
                rtf.replace(marqueCode, fragment);
            rtf.replace(marqueNumero, fragment);
        });
    }
    return rtf;
}
