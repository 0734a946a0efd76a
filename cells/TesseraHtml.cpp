/*
 * Writes a cell as a table-cell element, for the generated site or for the preview, with its
 * object's own HTML inside. Both paths start from baliseOuvrante, open the object through
 * ouvrirObjet and fill in only the parameters that the kind's description asks for. They differ on
 * failure: an error in Exporter stops the export, while Previsu swallows it and still returns a
 * closed element.
 */
#include "cells/Tessera.h"

#include "platform/base/Essayer.h"
#include "cells/ObjetsServeurOmis.h"
#include "cells/RegistreObjets.h"
#include "webutils/WebUtils.h"


QString Tessera::baliseOuvrante() const
{
    // Attributes always in this order; the values go in unchanged.
    QString balise = QStringLiteral("<td ");
    // A colour of -1 means none, so the attribute is left out and the page's own background shows.
    if (CouleurFondCase != -1)
        balise += QStringLiteral("bgcolor=\"") + WebUtils().ColorToHexa(CouleurFondCase) + QStringLiteral("\" ");
    balise += QStringLiteral("align=\"") + AlignObjCase + QStringLiteral("\" valign=\"") + AlignVertCase
              + QStringLiteral("\" width=\"") + QString::number(LargeurCase) + QStringLiteral("%\">");
    return balise;
}

QString Tessera::Exporter(const ParametresExport& recus)
{
    // An empty cell, or one whose object is omitted or cannot be opened, still yields its element,
    // so the line keeps its columns and widths.
    QString html = baliseOuvrante();
    const DescriptionType* description = RegistreObjets::Description(TypeObjetCase);
    // The search box, the counter and the data-table object need the dynamic site's server:
    // in a static mode they are not even opened.
    if (NumObjetCase >= 0 && description && !ObjetsServeurOmis::Omettre(description, recus.Statique)) {
        if (std::unique_ptr<ObjetPage> objet = ouvrirObjet()) {
            // A bit mask of the values this kind accepts. A group whose bit is not set keeps the
            // defaults of ParametresExport, even when the caller supplied values for it.
            const unsigned prend = description->argumentsExport;
            ParametresExport parametres;
            if (prend & DescriptionType::MySql) {
                parametres.mysql_serveur = recus.mysql_serveur;
                parametres.mysql_base = recus.mysql_base;
                parametres.mysql_login = recus.mysql_login;
                parametres.mysql_password = recus.mysql_password;
            }
            if (prend & DescriptionType::Statique)
                parametres.Statique = recus.Statique;
            if (prend & DescriptionType::Ligne)
                parametres.numligne = numligne;
            if (prend & DescriptionType::Page)
                parametres.numpage = recus.numpage;
            // The text takes -1 as its product number from a cell.
            html += objet->Exporter(parametres);
        }
    }
    return html + QStringLiteral("</td>");
}

QString Tessera::Previsu(std::unique_ptr<ObjetPage>& obj, int32_t NumProd)
{
    QString html = baliseOuvrante();
    // The preview of a page goes on whatever one object does: a failing step is skipped and the
    // element keeps what was written before it.
    Essayer([&] {
        if (NumObjetCase != -1) {
            // An empty obj means the object has to be opened here; a filled one skips the opening,
            // so the caller can preview it without reading it again.
            if (!obj) {
                const DescriptionType* description = RegistreObjets::Description(TypeObjetCase);
                if (description) {
                    std::unique_ptr<ObjetPage> objet = ouvrirObjet();
                    if (objet) {
                        ParametresPrevisu parametres;
                        if (description->argumentsPrevisu & DescriptionType::Ligne)
                            parametres.numligne = numligne;
                        if (description->argumentsPrevisu & DescriptionType::Produit)
                            parametres.numproduit = NumProd;
                        if (description->argumentsPrevisu & DescriptionType::Taille)
                            parametres.taille = -1;
                        if (description->garderObjetPrevisu) {
                            // Handed over before its preview is made, so the caller receives the
                            // object even if Previsu then throws. Otherwise the object is local
                            // and is destroyed at the end of this block.
                            obj = std::move(objet);
                            html += obj->Previsu(parametres);
                        } else {
                            html += objet->Previsu(parametres);
                        }
                    }
                }
            } else {
                ParametresPrevisu parametres;
                // A supplied object gets its parameters by kind name instead of the description's
                // mask: only these two kinds receive the line number, and everything else keeps
                // its default.
                if (TypeObjetCase == QLatin1String("Texte") || TypeObjetCase == QLatin1String("Tableau"))
                    parametres.numligne = numligne;
                html += obj->Previsu(parametres);
            }
        }
    });
    // Outside the protected step, so the element is closed even after an error.
    return html + QStringLiteral("</td>");
}

QString Tessera::Previsu(int32_t NumProd)
{
    // The object handed back, if there is one, lives only for this call.
    std::unique_ptr<ObjetPage> obj;
    return Previsu(obj, NumProd);
}

QString Tessera::OnLoad()
{
    if (NumObjetCase == -1)
        return QString();
    // The description is checked first so that kinds without load code are never opened, which
    // spares their database reads.
    const DescriptionType* description = RegistreObjets::Description(TypeObjetCase);
    if (!description || !description->avecOnLoad)
        return QString();
    std::unique_ptr<ObjetPage> objet = ouvrirObjet();
    return objet ? objet->OnLoad() : QString();
}
