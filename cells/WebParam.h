#pragma once

#include "platform/base/Collection.h"

#include <QString>
#include <cstdint>
#include <utility>

// One object table of the project whose rows can link to a page (cfg/WebObjets.sps).
struct WebObjets
{
    QString NomObjets;      // the entry's name, also its key in TabObjets
    QString TableObjets;    // the object table
    QString SQLObjets;      // kept with the entry, read by nobody
    QString ChampNomObjets; // the table's name column
    QString ChampNumObjets; // the table's number column
};

// One picture size offered by the image editor (cfg/WebFormat.sps).
struct WebFormatImage
{
    int16_t Largeur = 0;
    int16_t Hauteur = 0;
};

// A parameter table: its records in file order, by 1-based position or by key (case-blind). A
// record added with an empty key is reachable by position only. Item and Remove raise Erreur 9
// for a position outside the table, 5 for an unknown key; adding raises 457 for a key already used.
template <class T>
class TableParametres
{
public:
    T& Item(int index) { return m_items.Item(index); }
    T& Item(const QString& key) { return m_items.Item(key); }
    int Count() const { return m_items.Count(); }
    void Remove(int index) { m_items.Remove(index); }
    void Remove(const QString& key) { m_items.Remove(key); }

    // For a range-for walk, in order (the NewEnum of the table).
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

protected:
    T& ajouter(T record, const QString& key)
    {
        m_items.Add(std::move(record), key);
        return m_items.Item(m_items.Count());
    }

private:
    Collection<T> m_items;
};

// The object tables.
class TabObjets : public TableParametres<WebObjets>
{
public:
    WebObjets& Add(const QString& NomObjets, const QString& TableObjets, const QString& SQLObjets,
                   const QString& ChampNomObjets, const QString& ChampNumObjets, const QString& sKey);
};

// The picture sizes.
class TabWebFormatImage : public TableParametres<WebFormatImage>
{
public:
    WebFormatImage& Add(int16_t Hauteur, int16_t Largeur, const QString& sKey);
};

// The parameter tables of the program folder:
//   WebParam param;
//   param.ChargeTabFormatImage();
//   for (const WebFormatImage& format : param.TabWebFormatImage) ...
// Each load starts from an empty table and reads its file item by item (comma-separated values,
// quoted items may hold commas): five items per object table, two per picture size (width, then
// height; the key is the height text, " x ", the width text).
// A file that cannot be opened leaves the table empty and, when MessageFichierAbsent is set,
// shows the description of the error in a message box. Past the opening, errors (a record cut
// short, a size that is no 16-bit number, a key used twice) reach the caller, with the records
// read so far kept.
class WebParam
{
public:
    ::TabObjets TabObjets;
    ::TabWebFormatImage TabWebFormatImage;

    // The library's windows tell the user of a missing file; the studio's page deletion does not.
    bool MessageFichierAbsent = true;

    void ChargeTabObjets();
    void ChargeTabFormatImage();
};
