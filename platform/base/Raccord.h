#pragma once

// A seam: the one implementation of an interface that lower code calls without depending on
// the code above it (a model opening a window of the studio). The program installs the real
// implementations at start; a test installs its own for a scope. With none installed Courant()
// is null and the caller keeps what it has.
//
//     class EditeurCategorie : public Raccord<EditeurCategorie> { ... };
//     if (EditeurCategorie* editeur = EditeurCategorie::Courant()) ...
//     EditeurCategorie::Portee portee(faux);
template <class Interface>
class Raccord
{
public:
    static Interface* Courant() { return s_courant; }
    static void Installer(Interface* implementation) { s_courant = implementation; }

    // Installs an implementation for the life of the scope and puts the previous one back.
    class Portee
    {
    public:
        explicit Portee(Interface& implementation) : m_precedent(s_courant)
        {
            s_courant = &implementation;
        }
        ~Portee() { s_courant = m_precedent; }
        Portee(const Portee&) = delete;
        Portee& operator=(const Portee&) = delete;

    private:
        Interface* m_precedent;
    };

protected:
    Raccord() = default;
    ~Raccord() = default;

private:
    inline static Interface* s_courant = nullptr;
};
