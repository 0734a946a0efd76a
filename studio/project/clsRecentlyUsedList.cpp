/*
 * Keeps an ordered list of paths in memory, moves it to and from the settings, and turns it into
 * menu labels. Init or Init2 comes first, then ReadList fills the list. Add and Remove touch only
 * memory, so a change lasts beyond this object only once WriteList has run. UpdateMenu also edits
 * the list: it drops the entries that GetDisplayName gives no text for, so positions can shift
 * after it.
 */
#include "studio/project/clsRecentlyUsedList.h"

#include "platform/base/FormatAccess.h"
#include "platform/files/Chemin.h"
#include "platform/files/Settings.h"
#include "studio/project/MenuProjetsRecents.h"

#include <QStringList>

namespace {

// The text after the first separator of `texte`; the text itself when it holds none.
QString apresPremierSeparateur(const QString& texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i)
        if (Chemin::EstSeparateur(texte.at(i)))
            return texte.mid(i + 1);
    // Returning the text unchanged lets AbbreviationName see, by comparing lengths, that nothing
    // is left to cut.
    return texte;
}

qsizetype dernierSeparateur(const QString& texte)
{
    for (qsizetype i = texte.size() - 1; i >= 0; --i)
        if (Chemin::EstSeparateur(texte.at(i)))
            return i;
    // With -1, the caller's mid(dernier + 1) starts at 0 and takes the whole text as the file
    // name.
    return -1;
}

} // namespace

void clsRecentlyUsedList::Init(MenuProjetsRecents* menu, int32_t taille, int32_t largeurAffichage,
                               const QString& section, const QString& formatNumero, bool listeFichiers)
{
    // Init2 sets m_menu to null, so the menu is bound after it; in the other order the list would
    // lose its menu.
    Init2(taille, largeurAffichage, section, formatNumero, listeFichiers);
    m_menu = menu;
}

void clsRecentlyUsedList::Init2(int32_t taille, int32_t largeurAffichage, const QString& section,
                                const QString& formatNumero, bool listeFichiers)
{
    m_menu = nullptr;
    m_taille = taille;
    m_largeurAffichage = largeurAffichage;
    m_section = section;
    m_formatNumero = formatNumero;
    m_listeFichiers = listeFichiers;
    m_liste.Clear();
    m_initialise = true;
}

QString clsRecentlyUsedList::cle(int position) const
{
    // ReadList and WriteList both build their keys here, so a list must be read with the number
    // format it was written with.
    return QStringLiteral("MRUFile") + FormatAccess::Formater(position, m_formatNumero);
}

void clsRecentlyUsedList::ReadList()
{
    if (!m_initialise)
        return;
    m_liste.Clear();
    for (int n = 1; n <= m_taille; ++n) {
        QString chemin;
        try {
            chemin = Settings::GetSetting(m_section, cle(n));
        } catch (const Erreur&) {
            continue; // an unreadable key is skipped
        }
        // Empty and repeated values take no position: with keys 1 and 3 filled and 2 empty, the
        // value of key 3 becomes entry 2.
        if (!chemin.isEmpty() && !m_liste.Exists(cleChemin(chemin)))
            m_liste.Add(chemin, cleChemin(chemin));
    }
}

void clsRecentlyUsedList::WriteList()
{
    if (!m_initialise)
        return;
    for (int n = 1; n <= m_liste.Count(); ++n)
        Settings::SaveSetting(m_section, cle(n), m_liste.Item(n));
}

// The collection's keys are blind to case, the file system is not: two paths that differ only by
// case are two projects. The key is the path's bytes in hexadecimal, which keeps them apart.
QString clsRecentlyUsedList::cleChemin(const QString& chemin)
{
    // For example "A" gives "41" and "a" gives "61", which differ even when case is ignored.
    return QString::fromLatin1(chemin.toUtf8().toHex());
}

void clsRecentlyUsedList::Add(const QString& chemin)
{
    if (!m_initialise || chemin.isEmpty())
        return;
    // Taking the earlier copy out first frees its key, so a known path moves to the front instead
    // of being listed twice.
    Remove(chemin);
    if (m_liste.Count() == 0)
        m_liste.Add(chemin, cleChemin(chemin));
    else
        m_liste.Add(chemin, cleChemin(chemin), 1);
}

void clsRecentlyUsedList::Remove(int position)
{
    if (m_initialise && position >= 1 && position <= m_liste.Count())
        m_liste.Remove(position);
}

void clsRecentlyUsedList::Remove(const QString& chemin)
{
    if (m_initialise && m_liste.Exists(cleChemin(chemin)))
        m_liste.Remove(cleChemin(chemin));
}

QString clsRecentlyUsedList::GetName(int position) const
{
    if (!m_initialise || position < 1 || position > m_liste.Count())
        return QString();
    return m_liste.Item(position);
}

QString clsRecentlyUsedList::GetDisplayName(int position) const
{
    const QString chemin = GetName(position);
    // UpdateMenu takes this empty text as the sign to drop the entry.
    if (!Chemin::FichierExiste(chemin))
        return QString();
    if (chemin.size() <= m_largeurAffichage)
        return chemin;
    if (m_listeFichiers)
        return AbbreviationName(chemin, m_largeurAffichage, true);
    return chemin.left(m_largeurAffichage);
}

void clsRecentlyUsedList::UpdateMenu()
{
    if (!m_initialise || !m_menu)
        return;
    QStringList libelles;
    int k = 1;
    while (k <= m_liste.Count()) {
        const QString affiche = GetDisplayName(k);
        if (affiche.isEmpty()) {
            m_liste.Remove(k); // its file is gone: the next entry takes its place
            continue;
        }
        // k moves on only past an entry that is kept, so the numbers have no gaps and label k
        // names the path that GetName(k) returns.
        libelles << QStringLiteral("&") + FormatAccess::Formater(k, m_formatNumero) + QLatin1Char(' ') + affiche;
        ++k;
    }
    m_menu->AfficherProjetsRecents(libelles);
    m_elementsCharges = int32_t(libelles.size());
}

// Example with largeur 20: "C:\Projets\Site\Demo.ovx" has 24 characters. The head is "C:\" and the
// rest "Projets\Site\Demo.ovx"; 21 + 3 + 4 is over 20, so "Projets\" is cut. Then 13 + 3 + 4 is
// exactly 20, and the result is "C:\...\Site\Demo.ovx".
QString clsRecentlyUsedList::AbbreviationName(const QString& chemin, int32_t largeur, bool garderNom)
{
    if (chemin.size() <= largeur)
        return chemin;
    const qsizetype dernier = dernierSeparateur(chemin);
    const QString nom = chemin.mid(dernier + 1);
    // With garderNom the name comes back whole, so the result can be longer than largeur.
    if (nom.size() > largeur)
        return garderNom ? nom : QString();

    // R: what follows the head; the head is the drive and its separator, or the server and
    // share of a network path with theirs.
    QString reste = chemin.mid(2);
    // A network path loses its server name here and its share in the next step, which leaves both
    // in the head.
    if (chemin.size() >= 2 && Chemin::EstSeparateur(chemin.at(0)) && Chemin::EstSeparateur(chemin.at(1)))
        reste = apresPremierSeparateur(reste);
    if (chemin.size() - nom.size() > 3)
        reste = apresPremierSeparateur(reste);
    const QString tete = chemin.left(chemin.size() - reste.size());
    if (tete.size() + nom.size() + 5 > largeur)
        return nom;
    // The 4 stands for the three dots and one separator. The break ends the loop when no separator
    // remains to cut at.
    while (reste.size() + tete.size() + 4 > largeur) {
        const QString plusCourt = apresPremierSeparateur(reste);
        if (plusCourt.size() == reste.size())
            break;
        reste = plusCourt;
    }
    // The separator the path itself uses.
    const QChar separateur =
        !tete.isEmpty() && Chemin::EstSeparateur(tete.back()) ? tete.back() : chemin.at(dernier < 0 ? 0 : dernier);
    // A path without separators makes the choice above yield an ordinary character, and the
    // backslash then replaces it.
    return tete + QStringLiteral("...") + (Chemin::EstSeparateur(separateur) ? separateur : QLatin1Char('\\')) + reste;
}
