#pragma once

#include <QString>
#include <QStringList>

struct DescriptionType;

// The kinds of object that a static export left out because they need the dynamic site's
// server (search box, hit counter, data-table object), noted while an instance lives on the
// thread: the generation tells the user which objects its static site will not show.
//   ObjetsServeurOmis omis;
//   ... export the pages ...
//   omis.Libelles(); // {"Compteur"}
class ObjetsServeurOmis
{
public:
    ObjetsServeurOmis();
    ~ObjetsServeurOmis();
    ObjetsServeurOmis(const ObjetsServeurOmis&) = delete;
    ObjetsServeurOmis& operator=(const ObjetsServeurOmis&) = delete;

    // Whether an object of the kind `description` is left out of an export that is static or not;
    // the kind is noted by the instance living on this thread when it is. Every export that skips
    // such objects asks here.
    static bool Omettre(const DescriptionType* description, bool statique);

    // The kinds noted, as the user reads them (RegistreObjets::Libelle), in the order first met.
    QStringList Libelles() const;

private:
    QStringList m_types;
    ObjetsServeurOmis* m_precedent = nullptr;
};
