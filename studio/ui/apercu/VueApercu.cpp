#include "studio/ui/apercu/VueApercu.h"

#include "platform/base/Essayer.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Navigateur.h"
#include "studio/preview/OrvaneBrowser.h"
#include "studio/ui/apercu/SchemaApercu.h"
#include "webutils/TexteHtml.h"

#include <QFile>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <vector>

// The scheme handler of a builder's views; it also remembers which address it served last, so
// that a view knows whether the kept page is its own.
class SchemaVues : public SchemaApercu
{
public:
    explicit SchemaVues(OrvaneBrowser& builder) : SchemaApercu(builder), m_builder(builder) {}

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        DerniereAdresse = job->requestUrl().adjusted(QUrl::RemoveFragment);
        SchemaApercu::requestStarted(job);
    }

    OrvaneBrowser& Builder() const { return m_builder; }
    QUrl DerniereAdresse;

private:
    OrvaneBrowser& m_builder;
};

namespace {

// The handlers that views hold, oldest first. A profile takes one handler per scheme: the one a
// view is about to use is put on it, and when the handler on it goes (its window closed), the
// newest left takes its place, so that the other views still show their pages.
std::vector<std::weak_ptr<SchemaVues>> s_schemas;

bool installe(const SchemaVues* schema)
{
    return Navigateur::Profil()->urlSchemeHandler(Navigateur::SchemaApercu) == schema;
}

void installer(SchemaVues* schema)
{
    if (installe(schema))
        return;
    Navigateur::RetirerSchema(Navigateur::SchemaApercu);
    Navigateur::InstallerSchema(Navigateur::SchemaApercu, schema);
}

void retirer(SchemaVues* schema)
{
    std::erase_if(s_schemas, [schema](const std::weak_ptr<SchemaVues>& s) {
        const auto vivant = s.lock();
        return !vivant || vivant.get() == schema;
    });
    if (!installe(schema))
        return;
    Navigateur::RetirerSchema(Navigateur::SchemaApercu);
    for (auto it = s_schemas.rbegin(); it != s_schemas.rend(); ++it)
        if (const auto restant = it->lock()) {
            Navigateur::InstallerSchema(Navigateur::SchemaApercu, restant.get());
            return;
        }
}

std::shared_ptr<SchemaVues> schemaPour(OrvaneBrowser& builder)
{
    for (const auto& s : s_schemas)
        if (auto schema = s.lock(); schema && &schema->Builder() == &builder) {
            installer(schema.get());
            return schema;
        }
    std::shared_ptr<SchemaVues> schema(new SchemaVues(builder), [](SchemaVues* s) {
        retirer(s);
        delete s;
    });
    s_schemas.push_back(schema);
    installer(schema.get());
    return schema;
}

// The file of the private temporary folder that a preview address names, empty when none.
QString fichierTemporaire(const QString& nom)
{
    if (nom.isEmpty() || nom.contains(QLatin1Char('\\')))
        return QString();
    const QString fichier = Chemin::Joindre(ProgramFolder::TempPath(), nom);
    return OrvaneBrowser::DansDossierTemporaire(fichier) && QFile::exists(fichier) ? fichier : QString();
}

QString nomDe(const QUrl& adresse)
{
    const QString chemin = adresse.path(QUrl::FullyDecoded);
    return chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
}

// Where a link meant for a new window opens in the view: a file of the private temporary folder
// (the popup pages) through the preview scheme, so that its own preview links are built; any
// other address as it is.
QUrl adresseFenetre(const QUrl& demandee)
{
    if (!demandee.isLocalFile() || !OrvaneBrowser::DansDossierTemporaire(demandee.toLocalFile()))
        return demandee;
    QUrl adresse = SchemaApercu::Adresse(Chemin::NomFichier(demandee.toLocalFile()));
    adresse.setFragment(demandee.fragment(QUrl::FullyDecoded));
    return adresse;
}

// Never cancels a navigation: the scheme handler builds what a preview link names.
class PageApercu : public QWebEnginePage
{
public:
    explicit PageApercu(VueApercu& vue) : QWebEnginePage(Navigateur::Profil(), &vue), m_vue(vue) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        if (url.scheme() == QLatin1String(Navigateur::SchemaApercu))
            m_vue.InstallerSchema();
        if (m_vue.ModeVue() != VueApercu::Mode::Volet)
            return true;
        const QString texte = url.toString();
        if (texte.contains(QLatin1String("dnserror")) || texte == QLatin1String("http:///"))
            return true;
        if (url.scheme() == QLatin1String(Navigateur::SchemaApercu) && m_vue.ConnexionProjet && m_vue.Builder())
            m_vue.Builder()->ConnexionWebBrowser = m_vue.ConnexionProjet;
        return true;
    }

private:
    VueApercu& m_vue;
};

} // namespace

VueApercu::VueApercu(QWidget* parent, Mode mode)
    : QWebEngineView(parent)
    , m_mode(mode)
{
    setPage(new PageApercu(*this));
    // A preview has no second window: a popup link or window.open() shows its page here, once
    // the browser has finished asking.
    connect(page(), &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& demande) {
        const QUrl adresse = adresseFenetre(demande.requestedUrl());
        if (adresse.isValid() && !adresse.isEmpty())
            QMetaObject::invokeMethod(this, [this, adresse] { load(adresse); }, Qt::QueuedConnection);
    });
    connect(this, &QWebEngineView::loadStarted, this, [this] { m_chargee = false; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) { m_chargee = ok; });
}

VueApercu::~VueApercu()
{
    // The page goes before the handler it may still be asking.
    delete page();
}

void VueApercu::Utiliser(OrvaneBrowser& builder)
{
    m_schema = schemaPour(builder);
}

OrvaneBrowser* VueApercu::Builder() const
{
    return m_schema ? &m_schema->Builder() : nullptr;
}

void VueApercu::InstallerSchema()
{
    if (m_schema)
        installer(m_schema.get());
}

void VueApercu::Afficher(const QString& chemin)
{
    if (chemin.isEmpty())
        return;
    InstallerSchema();
    if (OrvaneBrowser::DansDossierTemporaire(chemin))
        load(SchemaApercu::Adresse(Chemin::NomFichier(chemin)));
    else if (!Chemin::ContientSeparateur(chemin))
        load(SchemaApercu::Adresse(chemin));
}

bool VueApercu::Source(QString& texte) const
{
    const QUrl adresse = url().adjusted(QUrl::RemoveFragment);
    if (!m_chargee || !m_schema || adresse.scheme() != QLatin1String(Navigateur::SchemaApercu))
        return false;
    const QString nom = nomDe(adresse);
    if (const QString fichier = fichierTemporaire(nom); !fichier.isEmpty())
        return Essayer([&] { texte = FichierTexte::Lire(fichier); });
    if (m_schema->DerniereAdresse == adresse && !m_schema->DernierePage().isEmpty()) {
        texte = TexteHtml::ReferencesHorsPage(m_schema->DernierePage());
        return true;
    }
    // Shown again from the browser's history: the page is built again.
    bool ok = false;
    QString page;
    Essayer([&] { page = m_schema->Builder().PageDuLien(nom, &ok); });
    if (ok)
        texte = TexteHtml::ReferencesHorsPage(page);
    return ok;
}
