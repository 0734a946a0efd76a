#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// The PHP that shows one field of a bound text on the dynamic site, read from the page's current
// record $rs_<text> (an array of the record's columns, null without a record) and the site's
// connection $con_<text>. Stored values are printed through ovx_html; names and values written
// into the code are PHP literals and every query binds its values.
class FragmentsChampsPhp
{
public:
    explicit FragmentsChampsPhp(int32_t numTexte) : m_texte(QString::number(numTexte)) {}

    // What a bound text puts before its body: the connection, the current record (the line's
    // record $NumEnreg, else the address's NumProdCourant) and the page to come back to.
    QString Ouverture(int32_t numtab) const;
    // The body, shown when the current record exists; in its place, when there is none (no
    // number, a number of no record, a deleted record), MessageAbsent as a paragraph.
    QString SelonEnregistrement(const QString& corps) const;
    static const QString MessageAbsent; // "Cet enregistrement n'existe pas ou a été supprimé."

    QString Valeur(const QString& colonne) const;
    QString OuiNon(const QString& colonne) const;
    QString Image(const QString& colonne) const;
    // `presentation`: the column whose value labels the link; empty to label it with the name.
    QString Fichier(const QString& colonne, const QString& presentation) const;
    QString Relation(const QString& colonne, int32_t tableLiee, const QString& colonneLiee) const;

    // One branch of a page-object field: the stored value and, for the kinds exported, their HTML.
    struct Branche {
        QString valeur;
        bool avecContenu = false;
        QString html;
    };
    QString ObjetPage(const QString& colonne, const QList<Branche>& branches) const;

    // The records of `tableListe` whose `colonneRetour` holds the current record's number, each
    // shown by the template's HTML, with the links to ModListe<text>.php the list allows.
    struct Liste {
        int32_t tableListe = -1;
        QString colonneRetour;
        QString classe;
        QString modele;
        bool modifier = false;
        bool supprimer = false;
    };
    QString ListeLiee(const QString& colonne, const Liste& liste) const;

    // The browser function that opens and closes a list's block, in a script element; the
    // studio's preview of a list carries the same.
    static QString ScriptShowRelation();

private:
    QString champ(const QString& colonne) const; // $rs_N['colonne']
    QString existe(const QString& colonne) const; // <?php if (isset($rs_N['colonne'])) { ?>

    QString m_texte;
};
