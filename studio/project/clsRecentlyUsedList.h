#pragma once

#include "platform/base/Collection.h"

#include <QString>
#include <cstdint>

class MenuProjetsRecents;

// A list of recently used files, the most recent first, kept in one section of the application
// settings under the keys "MRUFile1", "MRUFile2", ... Paths are keys compared without regard to
// case, so a path is listed once. The main window binds its instance to the File menu; the start
// screen uses one without a menu. Until Init or Init2 has run, every operation does nothing.
class clsRecentlyUsedList
{
public:
    // Binds the list to the menu it fills and empties it.
    void Init(MenuProjetsRecents* menu, int32_t taille, int32_t largeurAffichage, const QString& section,
              const QString& formatNumero, bool listeFichiers);
    // The same without a menu.
    void Init2(int32_t taille, int32_t largeurAffichage, const QString& section, const QString& formatNumero,
               bool listeFichiers);

    // Replaces the list with the stored one: at most `taille` entries, without gaps or duplicates.
    void ReadList();
    // Stores every entry under its position; keys above the list's length keep their values.
    // A failing write raises Erreur.
    void WriteList();

    // Puts the path first, removing an earlier copy; the list may grow past its size until the
    // next ReadList.
    void Add(const QString& chemin);
    // Removes the entry at a position, or the entry with that path; nothing when there is none.
    void Remove(int position);
    void Remove(const QString& chemin);

    // The full path at a position (from 1), empty when out of range.
    QString GetName(int position) const;
    // The text shown for an entry: empty when its file is gone, the path when it is short
    // enough, else the path shortened.
    QString GetDisplayName(int position) const;

    // Rebuilds the menu's items ("&1 Demo.ovx", ...), dropping from the list the entries whose
    // file is gone. Does nothing without a menu.
    void UpdateMenu();

    // The list itself, positions 1 to n.
    Collection<QString>& GetListe() { return m_liste; }
    int Count() const { return m_liste.Count(); }

    // A path shortened to `largeur` characters at most where it can be: the head (drive or
    // server and share), "...", the separator, then as many trailing parts as fit; the file
    // name alone when nothing else fits (or the empty text, without garderNom, when even the
    // name is too long). '/' and '\' both separate parts.
    static QString AbbreviationName(const QString& chemin, int32_t largeur, bool garderNom);

private:
    QString cle(int position) const;

    bool m_initialise = false;
    MenuProjetsRecents* m_menu = nullptr;
    QString m_section;
    QString m_formatNumero;
    int32_t m_taille = 0;
    int32_t m_largeurAffichage = 0;
    bool m_listeFichiers = false;
    Collection<QString> m_liste;
    static QString cleChemin(const QString& chemin);
    int32_t m_elementsCharges = 0;
};
