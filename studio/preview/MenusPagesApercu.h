#pragma once

#include <QString>
#include <cstdint>

class Connexion;
class WebSite;

// The page menus of a preview page, every entry a preview link "page=N&nomcateg=C": the row
// that fills "*DETAIL_LIGNE*", the column that fills "*DETAIL_COLONNE*", and the lists that a
// grouped category menu leaves under its categories ("*SOUS_DETAIL_COLONNE<k>*"). Labels are
// escaped; in button mode a leading "$" is dropped. Database failures reach the caller.
class MenusPagesApercu
{
public:
    MenusPagesApercu(const WebSite& site, Connexion& con, int32_t pageCourante, const QString& donnees);

    QString Ligne(const QString& categorie) const;
    QString Colonne(const QString& categorie) const;
    // Fills every grouped list the text holds.
    void Groupes(QString& texte) const;

private:
    QString fondPages(QString menu) const;
    QString lien(int32_t page, int32_t categorie) const;

    const WebSite& m_site;
    Connexion& m_con;
    int32_t m_courante;
    QString m_donnees;
    bool m_boutons;
};
