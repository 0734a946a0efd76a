/*
 * Holds the state of the search panel's kind boxes and two typed fragments, and answers from it in
 * two ways. One is an SQL condition that narrows a query by kind; the other is a set of in-memory
 * tests on an object's kind, name and text. Ticks are stored as control names, and the fixed box
 * table links each name to the kind it searches.
 */
#include "cells/arbres/CriteresRecherche.h"

namespace {

CaseGenreRecherche boite(const char* nom, const char* libelle, bool active, const char* type)
{
    return {QString::fromUtf8(nom), QString::fromUtf8(libelle), active, QString::fromUtf8(type)};
}

// Both sides are lowered, so "LOGO" is found in "Mon logo". An empty fragment would match
// everything, so the callers test for that first.
bool contient(const QString& dans, const QString& cherche)
{
    return dans.toLower().contains(cherche.toLower());
}

} // namespace

const QList<CaseGenreRecherche>& CriteresRecherche::Cases()
{
    static const QList<CaseGenreRecherche> cases{
        boite("ObjTexte", "Texte", true, "Texte"),
        boite("ObjImage", "Image", true, "Image"),
        boite("ObjTableau", "Tableau", true, "Tableau"),
        boite("ObjFlash", "Flash", true, "Flash"),
        boite("ObjNews", "News", false, "News"),
        boite("ObjPlanSite", "Plan site", false, "PlanSite"),
        boite("ObjRecherche", "Recherche", false, "Recherche"),
        boite("ObjCompteur", "Compteur", false, "Compteur"),
        boite("ObjMail", "Mail", false, "Email"),
        boite("ObjConfig", "Config", false, "ConfigObjet"),
        boite("ObjetLibre", "ObjetLibre", false, "ObjetLibre"),
        boite("tabavance", "Tableau avancé", false, ""),
        boite("Objdiaporama", "Diaporama", false, "Diaporama"),
    };
    return cases;
}

CriteresRecherche CriteresRecherche::AOuverture()
{
    CriteresRecherche criteres;
    for (const CaseGenreRecherche& c : Cases())
        criteres.m_coches.insert(c.nom);
    return criteres;
}

void CriteresRecherche::Cocher(const QString& nomCase, bool coche)
{
    if (coche)
        m_coches.insert(nomCase);
    else
        m_coches.remove(nomCase);
}

// A box with an empty type is skipped, so an empty kind cannot match "tabavance". A kind that no
// box carries gives false.
bool CriteresRecherche::Cherche(const QString& type) const
{
    for (const CaseGenreRecherche& c : Cases())
        if (!c.type.isEmpty() && c.type == type)
            return m_coches.contains(c.nom);
    return false;
}

QString CriteresRecherche::FiltreTypesRecherche() const
{
    // Sets the order of the clauses, which differs from the panel's. Each entry must equal a box's
    // nom exactly, case included, since ticks and kinds are both looked up by it.
    static const char* const ordre[] = {"ObjTexte", "ObjImage", "ObjTableau", "ObjCompteur",
                                        "ObjRecherche", "ObjMail", "ObjFlash", "ObjNews",
                                        "ObjetLibre", "ObjConfig", "ObjPlanSite", "Objdiaporama"};
    QString texte;
    int clauses = 0;
    for (const char* nom : ordre) {
        const QString nomCase = QString::fromUtf8(nom);
        if (!m_coches.contains(nomCase))
            continue;
        QString type;
        for (const CaseGenreRecherche& c : Cases())
            if (c.nom == nomCase)
                type = c.type;
        // The first clause opens the parenthesis and later ones start with " or". With only Image
        // and Flash ticked, the result is " and  ( TypeObjetCase = 'Image' or TypeObjetCase =
        // 'Flash') ".
        if (clauses == 0 && nomCase == QLatin1String("ObjTexte"))
            texte += QStringLiteral("( TypeObjetCase = '") + type + QLatin1Char('\'');
        else
            texte += (clauses == 0 ? QStringLiteral(" (") : QStringLiteral(" or")) + QStringLiteral(" TypeObjetCase = '")
                     + type + QLatin1Char('\'');
        ++clauses;
    }
    if (clauses == 0)
        return QString();
    return QStringLiteral(" and ") + texte + QStringLiteral(") ");
}

bool CriteresRecherche::Correspond(const QString& nom, const QString& texteObjet, bool avecTexte) const
{
    // A typed name decides alone: the text fragment is not read, even when the name fails to
    // match.
    if (!ContenuNom.isEmpty())
        return contient(nom, ContenuNom);
    if (!ContenuTexte.isEmpty())
        return avecTexte && contient(texteObjet, ContenuTexte);
    return true;
}

bool CriteresRecherche::CorrespondTexteNonReference(const QString& nom, const QString& texteBrut) const
{
    if (!ContenuNom.isEmpty())
        return contient(nom, ContenuNom) || contient(texteBrut, ContenuNom);
    // The name fragment is empty here, so this comes down to the text test, or to true when no
    // text was typed either.
    return Correspond(nom, texteBrut, true);
}

QString CriteresRecherche::TexteResultat(int nombre)
{
    return QString::number(nombre) + (nombre > 1 ? QStringLiteral(" trouvés") : QStringLiteral(" trouvé"));
}
