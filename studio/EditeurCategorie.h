#pragma once

class Connexion;
class WebCategorie;

// The category properties dialog as the category record sees it. WebCategorie shows the
// installed one, or the studio's own dialog (frmCategorie) when none is installed; tests
// install a fake.
class EditeurCategorie
{
public:
    virtual ~EditeurCategorie() = default;

    // Edits `categorie` in place while shown; on confirmation a non-empty label field is copied
    // into Libellecategorie. `modification` is false while the category is being created.
    // Returns false when the user confirmed, true when the user cancelled.
    virtual bool Ouvrir(WebCategorie& categorie, bool modification, Connexion* connexion) = 0;

    static EditeurCategorie* Courant() { return s_courant; }
    static void Installer(EditeurCategorie* editeur) { s_courant = editeur; }

private:
    inline static EditeurCategorie* s_courant = nullptr;
};

// Installs an editor for the life of the scope and puts the previous one back.
class EditeurCategorieScope
{
public:
    explicit EditeurCategorieScope(EditeurCategorie& editeur)
        : m_precedent(EditeurCategorie::Courant())
    {
        EditeurCategorie::Installer(&editeur);
    }
    ~EditeurCategorieScope() { EditeurCategorie::Installer(m_precedent); }
    EditeurCategorieScope(const EditeurCategorieScope&) = delete;
    EditeurCategorieScope& operator=(const EditeurCategorieScope&) = delete;

private:
    EditeurCategorie* m_precedent;
};
