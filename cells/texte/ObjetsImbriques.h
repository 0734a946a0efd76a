#pragma once

// Counts the page objects being previewed or exported inside a text's fields: a record may name
// the text that shows it, or a list's template may list its own table, so every nesting takes
// a level for its life and none is opened past Limite.
class ObjetsImbriques
{
public:
    static constexpr int Limite = 4;

    ObjetsImbriques() { ++s_profondeur; }
    ~ObjetsImbriques() { --s_profondeur; }
    ObjetsImbriques(const ObjetsImbriques&) = delete;
    ObjetsImbriques& operator=(const ObjetsImbriques&) = delete;

    // True when one more level may be opened.
    static bool Permis() { return s_profondeur < Limite; }

private:
    inline static thread_local int s_profondeur = 0;
};
