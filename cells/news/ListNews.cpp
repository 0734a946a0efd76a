/*
 * Builds a shared item from the given values, stores it under its key and returns a reference to
 * the stored object, so later changes reach the list.
 */
#include "cells/news/ListNews.h"

ColNews& ListNews::Add(int32_t NumColnews, const QString& Libelle, const QString& comment, int32_t StyleTitre,
                       int32_t StyleTexte, int32_t numlien, int32_t PositionNews, const QString& sKey)
{
    auto item = std::make_shared<ColNews>();
    item->NumColnews = NumColnews;
    item->Libelle = Libelle;
    item->Commentaire = comment;
    item->StyleTitre = StyleTitre;
    item->StyleTexte = StyleTexte;
    item->numlien = numlien;
    item->PositionNews = PositionNews;
    m_items.Add(item, sKey);
    return *item;
}
