#pragma once

#include <QString>
#include <QWebEngineView>
#include <memory>

class Connexion;
class OrvaneBrowser;
class SchemaVues;

// The embedded browser of the previews: a view on the shared profile whose pages come from the
// preview scheme, built by a builder. Every view of one builder shares one scheme handler;
// the handler leaves the profile with the last of them, and another builder's handler, still
// held by its views, takes its place. Links of other schemes pass untouched.
// A link meant for a new window ("_blank", window.open) shows its page in the view itself, a
// popup page of the private temporary folder through the preview scheme.
class VueApercu : public QWebEngineView
{
    Q_OBJECT

public:
    // Fenetre: the preview window. Volet: the main window's browser pane, which ignores the
    // browser's error pages and the empty address "http:///", and puts the project connection
    // on the builder before each preview page is built.
    enum class Mode { Fenetre, Volet };

    explicit VueApercu(QWidget* parent = nullptr, Mode mode = Mode::Fenetre);
    ~VueApercu() override;

    // The builder that makes this view's pages.
    void Utiliser(OrvaneBrowser& builder);
    OrvaneBrowser* Builder() const;
    Mode ModeVue() const { return m_mode; }

    // Volet: the project connection, set on the builder before each preview link is built.
    Connexion* ConnexionProjet = nullptr;

    // Puts this view's scheme handler on the profile, in place of another view's: done before
    // each preview page the view asks for.
    void InstallerSchema();

    // Shows a file of the private temporary folder ("temp.html"), or the page a preview link
    // names ("self=0", "page=12&nomcateg=3"). Any other path shows nothing.
    void Afficher(const QString& chemin);

    // True once the last navigation has finished with a page.
    bool PageChargee() const { return m_chargee; }
    // The HTML of the page shown: the temporary-folder file read again, or the page built for
    // its link (kept from when it was served, else built again). False when the view shows
    // no preview page.
    bool Source(QString& texte) const;

private:
    Mode m_mode;
    bool m_chargee = false;
    std::shared_ptr<SchemaVues> m_schema;
};
