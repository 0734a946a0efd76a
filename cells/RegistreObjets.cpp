/*
 * Two tables stand behind the registry: a constant list of descriptions, built at first use, and a
 * hash of factories that changes as kinds are registered and removed. The descriptions decide
 * which strings are kinds, and Enregistrer consults them before it touches the factories; Creer
 * looks at the factories alone. A kind can thus be described and still not be creatable, until its
 * factory is registered. The hash has no lock, so registration must not overlap with calls from
 * other threads.
 */
#include "cells/RegistreObjets.h"

#include <QHash>

namespace {

using D = DescriptionType;
using Mesure = DescriptionType::Mesure;
using Numerotation = DescriptionType::Numerotation;

// Sets only the names and the numbering. The other fields keep the defaults of DescriptionType (no
// arguments, Mesure::Zero, avecCopieTo and atteintParSupprimer true), so each kind below states
// just what differs.
D decrire(const char* type, const char* classe, const char* table, const char* numero, const char* nom,
          Numerotation numerotation)
{
    D d;
    d.type = QString::fromUtf8(type);
    d.classe = QString::fromUtf8(classe);
    d.table = QString::fromUtf8(table);
    d.colonneNumero = QString::fromUtf8(numero);
    d.colonneNom = QString::fromUtf8(nom);
    d.numerotation = numerotation;
    return d;
}

// The kinds as the cell reaches them, in the order of the contract.
QList<D> construireDescriptions()
{
    QList<D> liste;

    D texte = decrire("Texte", "WebTexte", "Texte", "NumTexte", "NomTexte", Numerotation::CompteurRelu);
    texte.dossierEnTransfert = true;
    // The arguments are bits joined in one number: 1 + 2 + 4 + 16 = 23 here. A new Argument needs
    // its own power of two, or it would be confused with the others.
    texte.argumentsExport = D::MySql | D::Statique | D::Ligne | D::Produit;
    texte.argumentsPrevisu = D::Ligne | D::Produit;
    texte.previsuObjetFourniAvecLigne = true;
    texte.mesure = Mesure::ObjetNonOuvert;
    texte.avecObjUsed = true;
    liste << texte;

    D image = decrire("Image", "WebImage", "Image", "numimage", "nomimage", Numerotation::CompteurRelu);
    image.argumentsExport = D::Statique | D::Ligne;
    image.argumentsPrevisu = D::Ligne | D::Produit;
    image.mesure = Mesure::Objet;
    image.avecObjUsed = true;
    liste << image;

    D tableau = decrire("Tableau", "WebTableau", "Tableau", "NumTableau", "NomTableau", Numerotation::CompteurRelu);
    tableau.avecConnexionWeb = true;
    tableau.dossierEnTransfert = true;
    tableau.argumentsExport = D::MySql | D::Statique | D::Ligne | D::Page;
    tableau.argumentsPrevisu = D::Ligne;
    tableau.previsuObjetFourniAvecLigne = true;
    tableau.mesure = Mesure::Objet;
    // The table kind lists no files today; asking it keeps the cell right once it does.
    tableau.avecObjUsed = true;
    liste << tableau;

    D recherche = decrire("Recherche", "WebRecherche", "Recherche", "Numrecherche", "nomrecherche",
                          Numerotation::MaximumPlusUn);
    // ObjetsServeurOmis::Omettre tests this flag: a static export leaves the kind out, a dynamic
    // one keeps it.
    recherche.serveurSeulement = true;
    recherche.argumentsExport = D::Page;
    recherche.mesure = Mesure::Fixe;
    recherche.tailleFixe = 300;
    recherche.avecObjUsed = true;
    liste << recherche;

    D compteur = decrire("Compteur", "WebCompteur", "Compteur", "NumCompteur", "NomCompteur",
                         Numerotation::CompteurRelu);
    compteur.avecConnexionWeb = true;
    compteur.serveurSeulement = true;
    compteur.argumentsExport = D::MySql;
    compteur.mesure = Mesure::Fixe;
    compteur.tailleFixe = 700;
    compteur.avecObjUsed = true;
    liste << compteur;

    D email = decrire("Email", "webemail", "EMAIL", "NumEmail", "NomEmail", Numerotation::MaximumPlusUn);
    email.mesure = Mesure::LongueurPrevisu;
    liste << email;

    D news = decrire("News", "webnews", "News", "NumNews", "NomNews", Numerotation::MaximumPlusUn);
    news.argumentsExport = D::Statique;
    news.mesure = Mesure::LongueurPrevisu;
    news.avecOnLoad = true;
    liste << news;

    D plan = decrire("PlanSite", "webplansite", "PlanSite", "numPlanSite", "nomPlansite", Numerotation::MaximumPlusUn);
    plan.argumentsExport = D::Statique;
    plan.mesure = Mesure::LongueurPrevisu;
    liste << plan;

    D diaporama = decrire("Diaporama", "webdiaporama", "Diaporama", "numdiaporama", "NomDiaporama",
                          Numerotation::MaximumPlusUn);
    // No mesure is set here or for Flash, so both stay at Mesure::Zero.
    diaporama.atteintParSupprimer = false;
    liste << diaporama;

    D flash = decrire("Flash", "webFlash", "Flash", "NumFlash", "NomFlash", Numerotation::CompteurRelu);
    liste << flash;

    D libre = decrire("ObjetLibre", "WebObjLibre", "ObjetLibre", "NumObjLibre", "NomLibre", Numerotation::CompteurRelu);
    libre.mesure = Mesure::LongueurPrevisu;
    libre.dossierEnTransfert = true;
    liste << libre;

    D config = decrire("ConfigObjet", "webConfigObjet", "ConfigObjet", "NumConfigObjet", "NomConfigObjet",
                       Numerotation::CompteurRelu);
    config.avecConnexionWeb = true;
    config.serveurSeulement = true;
    config.mesure = Mesure::LongueurPrevisu;
    config.avecCopieTo = false;
    liste << config;

    // The accent belongs to the key. decrire reads the bytes as UTF-8, so this literal must be
    // compiled as UTF-8 or no lookup of the kind would match.
    D avance = decrire("Tableau avancé", "WebAdvancedTab", "AdvancedTab", "num", "nom", Numerotation::CompteurRelu);
    // Handed on to the counters and simple tables of its cells.
    avance.avecConnexionWeb = true;
    avance.dossierEnTransfert = true;
    avance.argumentsExport = D::MySql | D::Statique | D::Ligne | D::Page;
    avance.argumentsPrevisu = D::Taille;
    avance.garderObjetPrevisu = false;
    avance.mesure = Mesure::Objet;
    avance.avecOnLoad = true;
    liste << avance;

    return liste;
}

const QList<D>& descriptions()
{
    // Description hands out pointers into this list. Being constant and static, it is never
    // resized or detached, so they stay valid until the program ends.
    static const QList<D> liste = construireDescriptions();
    return liste;
}

QHash<QString, RegistreObjets::Fabrique>& fabriques()
{
    // Held in a function so that it exists at the first call, even one made while other static
    // objects are being constructed.
    static QHash<QString, RegistreObjets::Fabrique> table;
    return table;
}

} // namespace

const QStringList& RegistreObjets::Types()
{
    // Taken from the descriptions, so a kind added there appears here too, at the same place.
    static const QStringList types = [] {
        QStringList liste;
        for (const D& d : descriptions())
            liste << d.type;
        return liste;
    }();
    return types;
}

QString RegistreObjets::Libelle(const QString& type)
{
    // The kinds whose string is not the caption that the object chooser gives them.
    static const QHash<QString, QString> libelles = {
        {QStringLiteral("Email"), QStringLiteral("Formulaire")},
        {QStringLiteral("ObjetLibre"), QStringLiteral("Objet libre")},
        {QStringLiteral("PlanSite"), QStringLiteral("Plan de site")},
        {QStringLiteral("ConfigObjet"), QStringLiteral("Données")},
    };
    // A string missing from the table comes back unchanged: "Flash" gives "Flash", and so would a
    // string that is no kind at all.
    return libelles.value(type, type);
}

bool RegistreObjets::EstType(const QString& type)
{
    return Description(type) != nullptr;
}

const DescriptionType* RegistreObjets::Description(const QString& type)
{
    // QString's == compares code units exactly: case and accents count.
    for (const D& d : descriptions())
        if (d.type == type)
            return &d;
    return nullptr;
}

bool RegistreObjets::Enregistrer(const QString& type, Fabrique fabrique)
{
    if (!EstType(type))
        return false;
    // An empty factory removes the entry instead of being stored, and the result is still true.
    // Each stored factory can therefore be called, which Creer relies on.
    if (fabrique)
        fabriques().insert(type, std::move(fabrique));
    else
        fabriques().remove(type);
    return true;
}

void RegistreObjets::Retirer(const QString& type)
{
    fabriques().remove(type);
}

bool RegistreObjets::EstEnregistre(const QString& type)
{
    return fabriques().contains(type);
}

RegistreObjets::Fabrique RegistreObjets::FabriqueDe(const QString& type)
{
    // For a kind without a factory, value returns an empty function and adds no entry.
    return fabriques().value(type);
}

std::unique_ptr<ObjetPage> RegistreObjets::Creer(const QString& type)
{
    // Searching with constFind leaves the hash as it is; operator[] would insert an empty factory
    // for an unknown string, and EstEnregistre would then answer true.
    const auto trouve = fabriques().constFind(type);
    if (trouve == fabriques().constEnd())
        return nullptr;
    // The factory runs from its place in the hash, so it must not register or remove kinds itself:
    // that could destroy it while it is running.
    return (*trouve)();
}

// The previous factory is read in the initialiser list, before the body replaces it. For a string
// that is no kind, nothing is saved or registered, and the destructor's removal finds nothing.
EnregistrementTemporaire::EnregistrementTemporaire(const QString& type, RegistreObjets::Fabrique fabrique)
    : m_type(type), m_precedente(RegistreObjets::FabriqueDe(type))
{
    RegistreObjets::Enregistrer(type, std::move(fabrique));
}

EnregistrementTemporaire::~EnregistrementTemporaire()
{
    // Nested scopes on one kind must end in reverse order. With F registered, A saves F and B
    // saves A's factory; ending B then A leaves F, while ending A first would leave A's factory
    // behind.
    if (m_precedente)
        RegistreObjets::Enregistrer(m_type, m_precedente);
    else
        RegistreObjets::Retirer(m_type);
}
