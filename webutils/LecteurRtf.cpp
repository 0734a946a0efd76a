/*
 * Reads an RTF text once, front to back, into a list of steps (breaks and tabs, then one run of
 * text with its look) and into the font and colour tables those looks point to. The constructor
 * does all the reading; the lookups only consult its result. lire hands each backslash to
 * lireControle, and both feed appliquerMot and ajouterCaractere, where the destination of the
 * innermost group decides whether input is text, table data or dropped. Looks are stacked per
 * group, while the paragraph settings and the current step are shared by all groups.
 */
#include "webutils/LecteurRtf.h"

#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "webutils/WebUtils.h"

#include <QSet>
#include <array>

namespace {

// Only ASCII letters form control words, so an accented letter ends one: in "\bé" the word is b
// and é is text.
bool estLettre(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool estChiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit.
int valeurHexa(QChar c)
{
    if (estChiffre(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Groups whose content is never shown. A group opened by "\*" is skipped too when its word is
// not one of those read here.
const QSet<QString>& destinationsIgnorees()
{
    // fldinst is listed but fldrslt is not: a field's instruction is dropped while its visible
    // result is read as ordinary text.
    static const QSet<QString> noms{
        QStringLiteral("stylesheet"), QStringLiteral("info"), QStringLiteral("pict"),
        QStringLiteral("object"), QStringLiteral("objdata"), QStringLiteral("nonshppict"),
        QStringLiteral("shp"), QStringLiteral("header"), QStringLiteral("headerl"),
        QStringLiteral("headerr"), QStringLiteral("headerf"), QStringLiteral("footer"),
        QStringLiteral("footerl"), QStringLiteral("footerr"), QStringLiteral("footerf"),
        QStringLiteral("footnote"), QStringLiteral("annotation"), QStringLiteral("atnid"),
        QStringLiteral("atnauthor"), QStringLiteral("fldinst"), QStringLiteral("themedata"),
        QStringLiteral("colorschememapping"), QStringLiteral("datastore"),
        QStringLiteral("latentstyles"), QStringLiteral("listtable"),
        QStringLiteral("listoverridetable"), QStringLiteral("rsidtbl"),
        QStringLiteral("generator"), QStringLiteral("xmlnstbl"), QStringLiteral("filetbl"),
        QStringLiteral("revtbl"), QStringLiteral("pntxta"), QStringLiteral("pntxtb"),
        QStringLiteral("pn"), QStringLiteral("falt"), QStringLiteral("panose"),
        QStringLiteral("bkmkstart"), QStringLiteral("bkmkend"), QStringLiteral("xe"),
        QStringLiteral("tc"), QStringLiteral("txe"), QStringLiteral("userprops"),
        QStringLiteral("docvar"), QStringLiteral("mmathPr"),
    };
    return noms;
}

// Words that stand for one character.
const QHash<QString, QChar>& motsCaracteres()
{
    static const QHash<QString, QChar> mots{
        {QStringLiteral("lquote"), QChar(0x2018)},    {QStringLiteral("rquote"), QChar(0x2019)},
        {QStringLiteral("ldblquote"), QChar(0x201C)}, {QStringLiteral("rdblquote"), QChar(0x201D)},
        {QStringLiteral("endash"), QChar(0x2013)},    {QStringLiteral("emdash"), QChar(0x2014)},
        {QStringLiteral("enspace"), QChar(u' ')},     {QStringLiteral("emspace"), QChar(u' ')},
    };
    return mots;
}

} // namespace

// Absent and out-of-range parameters look the same to the caller, which then leaves its setting
// alone: \fs40000 changes no size.
std::optional<int16_t> LecteurRtf::Mot::parametre16() const
{
    if (!parametre || *parametre < INT16_MIN || *parametre > INT16_MAX)
        return std::nullopt;
    return int16_t(*parametre);
}

LecteurRtf::LecteurRtf(const QString& rtf, const Regles& regles) : m_regles(regles)
{
    // One of these marks is enough, so a fragment without its {\rtf header is read too. A text
    // with none of them yields no steps.
    m_estRtf = rtf.trimmed().startsWith(QLatin1String("{\\rtf")) || rtf.contains(QLatin1String("\\fonttbl"))
        || rtf.contains(QLatin1String("\\pard")) || rtf.contains(QLatin1String("\\plain"));
    if (m_estRtf)
        lire(rtf);
    // \plain can send a look back to colour 0 even when the text has no colour table, so one
    // automatic entry stands at that position.
    if (m_couleurs.isEmpty()) {
        m_couleurs.append(0);
        m_automatiques.append(true);
    }
}

std::optional<QString> LecteurRtf::Police(int numero) const
{
    const auto it = m_polices.constFind(numero);
    if (it == m_polices.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<int32_t> LecteurRtf::Couleur(int position) const
{
    // Positions come straight from \cf words, negative ones included, hence both bounds.
    if (position < 0 || position >= m_couleurs.size())
        return std::nullopt;
    return m_couleurs.at(position);
}

bool LecteurRtf::CouleurAutomatique(int position) const
{
    return position >= 0 && position < m_automatiques.size() && m_automatiques.at(position);
}

QString LecteurRtf::AlignementOuverture(const QString& rtf)
{
    // The last backslash is part of the match: the alignment word must directly follow \pard and
    // be directly followed by another control, as in \pard\qc\f0. The whole text is searched, not
    // just its start, and centre wins over right.
    if (rtf.contains(QLatin1String("\\pard\\qc\\")))
        return QStringLiteral("center");
    if (rtf.contains(QLatin1String("\\pard\\qr\\")))
        return QStringLiteral("right");
    return QStringLiteral("left");
}

QChar LecteurRtf::CaractereAnsi(uint8_t octet)
{
    // Built once by decoding all 256 byte values together; it counts on the decoder giving one
    // QChar per byte, since position i is taken as the character of byte i.
    static const std::array<QChar, 256> table = [] {
        QByteArray octets(256, '\0');
        for (int i = 0; i < 256; ++i)
            octets[i] = char(i);
        const QString texte = FichierTexte::Decoder(octets);
        std::array<QChar, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = texte.at(i);
        return t;
    }();
    return table[octet];
}

std::optional<uint8_t> LecteurRtf::OctetAnsi(char32_t caractere)
{
    // Built from CaractereAnsi so that the two directions agree. Should two bytes share a
    // character, the higher one is kept, because insert replaces.
    static const QHash<char32_t, uint8_t> octets = [] {
        QHash<char32_t, uint8_t> h;
        for (int i = 0; i < 256; ++i)
            h.insert(CaractereAnsi(uint8_t(i)).unicode(), uint8_t(i));
        return h;
    }();
    const auto it = octets.constFind(caractere);
    if (it == octets.constEnd())
        return std::nullopt;
    return *it;
}

void LecteurRtf::lire(const QString& rtf)
{
    // The outermost level exists before any brace, so a fragment without braces has a current
    // group too.
    m_groupes = {Groupe()};
    const qsizetype n = rtf.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = rtf.at(i);
        if (c == u'\\') {
            i = lireControle(rtf, i);
            continue;
        }
        // Bare line ends in the source are layout, not text; a break is shown only through a
        // control such as \par.
        if (c == u'{')
            ouvrirGroupe();
        else if (c == u'}')
            fermerGroupe();
        else if (c == u'\t')
            appliquerMot(Mot{QStringLiteral("tab")});
        else if (c != u'\r' && c != u'\n' && c != QChar(0))
            ajouterCaractere(c);
        ++i;
    }
    // The text may stop inside the font table or right after words: a pending font entry is
    // stored, and trailing words such as a final \par still make a step without text.
    if (groupe().destination == Destination::TablePolices)
        terminerPolice();
    if (!m_etape.texte.isEmpty() || m_motsEtape > 0)
        terminerEtape();
}

// Reads the control whose backslash is at i and returns the index where reading resumes. For
// "\li-720 x" the name is li, the minus counts because a digit follows it, the value is -720, the
// space is swallowed and the result points at x.
qsizetype LecteurRtf::lireControle(const QString& rtf, qsizetype i)
{
    const qsizetype n = rtf.size();
    if (i + 1 >= n)
        return n; // a backslash that ends the text
    const QChar d = rtf.at(i + 1);
    if (estLettre(d)) {
        qsizetype j = i + 1;
        while (j < n && estLettre(rtf.at(j)))
            ++j;
        Mot mot;
        mot.nom = rtf.mid(i + 1, j - i - 1);
        const bool negatif = j + 1 < n && rtf.at(j) == u'-' && estChiffre(rtf.at(j + 1));
        if (negatif || (j < n && estChiffre(rtf.at(j)))) {
            if (negatif)
                ++j;
            const qsizetype debut = j;
            while (j < n && estChiffre(rtf.at(j)))
                ++j;
            mot.aParametre = true;
            // Ten digits fit in a qint64, so the conversion cannot overflow; the range test then
            // drops values such as 9999999999. aParametre stays true, so a word can have a
            // parameter without a usable value.
            if (j - debut <= 10) {
                const qint64 valeur = rtf.mid(debut, j - debut).toLongLong() * (negatif ? -1 : 1);
                if (valeur >= INT32_MIN && valeur <= INT32_MAX)
                    mot.parametre = int32_t(valeur);
            }
        }
        if (j < n && rtf.at(j) == u' ')
            ++j; // the delimiter belongs to the word
        if (mot.nom == QLatin1String("bin")) {
            // Binary data: skipped, whatever its bytes look like.
            const qint64 taille = mot.parametre.value_or(0);
            // The length is counted from after the delimiter and capped at the end of the text; a
            // missing or negative one skips nothing.
            return taille > 0 ? qMin<qint64>(n, j + taille) : j;
        }
        appliquerMot(mot);
        return j;
    }
    switch (d.unicode()) {
    case u'\'': {
        const int fort = i + 2 < n ? valeurHexa(rtf.at(i + 2)) : -1;
        const int faible = i + 3 < n ? valeurHexa(rtf.at(i + 3)) : -1;
        if (fort < 0 || faible < 0)
            return qMin(n, i + 2); // a cut-off escape: what follows is read as it stands
        // For \'e9 this is 14 * 16 + 9 = 233.
        ajouterCaractere(CaractereAnsi(uint8_t(fort * 16 + faible)));
        return i + 4;
    }
    case u'\\':
    case u'{':
    case u'}':
        ajouterCaractere(d);
        break;
    case u'~':
        ajouterCaractere(QChar(0x00A0));
        break;
    case u'_':
        ajouterCaractere(QChar(u'-'));
        break;
    case u'*':
        m_etoile = true; // the group stays at its start for the word that follows
        break;
    // Same as \par. With CR LF, the LF left over is skipped by lire as a bare line end, so only
    // one break is counted.
    case u'\r':
    case u'\n':
        appliquerMot(Mot{QStringLiteral("par")});
        break;
    default: // \- (optional hyphen) and the formula and index symbols show nothing
        m_debutGroupe = false;
        break;
    }
    return i + 2;
}

// The new group starts as a copy of its parent, destination included: a group nested in an ignored
// one stays ignored, and {\f0 ...} inside the font table is still read as table data.
void LecteurRtf::ouvrirGroupe()
{
    m_groupes.append(groupe());
    m_debutGroupe = true;
    m_etoile = false;
    m_apresPard = false;
    m_aSauter = 0;
}

// Pending text must be finished before the group is popped, since terminerEtape takes the look
// from groupe(). Words without text are not flushed: breaks counted inside the group pass to the
// step that goes on after it.
void LecteurRtf::fermerGroupe()
{
    switch (groupe().destination) {
    case Destination::Texte:
        // The look goes back to the enclosing group's: the run read so far keeps its own.
        if (!m_etape.texte.isEmpty())
            terminerEtape();
        break;
    case Destination::TablePolices:
        terminerPolice();
        break;
    case Destination::TableCouleurs:
        // A last colour lacking its ";" is stored only if it named a component; otherwise the
        // brace after the final ";" would add an entry of its own.
        if (m_composante)
            terminerCouleur();
        break;
    case Destination::Ignoree:
        break;
    }
    // An unbalanced closing brace leaves the outermost level as it is.
    if (m_groupes.size() > 1)
        m_groupes.removeLast();
    m_debutGroupe = false;
    m_etoile = false;
    m_apresPard = false;
    m_aSauter = 0;
}

bool LecteurRtf::estDestination(const QString& nom) const
{
    return destinationsIgnorees().contains(nom);
}

// Routes a word by the group's destination. A destination name counts only as the first word of a
// group or after "\*", so both flags are cleared here before the next word comes.
void LecteurRtf::appliquerMot(const Mot& mot)
{
    const bool debut = m_debutGroupe || m_etoile;
    const bool etoile = m_etoile;
    m_debutGroupe = false;
    m_etoile = false;
    if (groupe().destination == Destination::Ignoree)
        return;
    if (debut) {
        // The two tables are tested before the "\*" rule, so they are read even when starred.
        if (mot.nom == QLatin1String("fonttbl")) {
            groupe().destination = Destination::TablePolices;
            m_nomPolice.clear();
            m_numeroPolice = -1;
            return;
        }
        if (mot.nom == QLatin1String("colortbl")) {
            groupe().destination = Destination::TableCouleurs;
            return;
        }
        if (etoile || estDestination(mot.nom)) {
            groupe().destination = Destination::Ignoree;
            return;
        }
    }
    switch (groupe().destination) {
    case Destination::Texte:
        appliquerMotTexte(mot);
        break;
    case Destination::TablePolices:
        appliquerMotPolices(mot);
        break;
    case Destination::TableCouleurs:
        appliquerMotCouleurs(mot);
        break;
    case Destination::Ignoree:
        break;
    }
}

void LecteurRtf::appliquerMotTexte(const Mot& mot)
{
    const QString& nom = mot.nom;
    // True only when the previous control was \pard with no text or brace since: under pardAligne,
    // \pard\qj takes alignementPardQAutre, while \pard\plain\qj takes alignementQAutre.
    const bool apresPard = m_apresPard;
    m_apresPard = nom == QLatin1String("pard");

    // Words that are text: they belong to the run.
    if (nom == QLatin1String("u")) {
        // Negative values are the signed 16-bit form of codes above 32767: -3913 + 65536 = 61623.
        // The full parameter is used, not parametre16, because 32768 to 65535 are accepted as
        // well.
        if (mot.parametre && *mot.parametre >= INT16_MIN && *mot.parametre <= 65535) {
            ajouterCaractere(QChar(char16_t(*mot.parametre < 0 ? *mot.parametre + 65536 : *mot.parametre)));
            m_aSauter = groupe().caracteresUnicode;
        }
        return;
    }
    m_aSauter = 0;
    const auto caractere = motsCaracteres().constFind(nom);
    if (caractere != motsCaracteres().constEnd()) {
        ajouterCaractere(*caractere);
        return;
    }

    // Every other word starts a new step once the run has text.
    if (!m_etape.texte.isEmpty())
        terminerEtape();
    // Since text ends a step at the next such word, the breaks and tabs counted in a step come
    // before its text.
    ++m_motsEtape;

    // A reference into the innermost group, so changes made below vanish at its closing brace.
    Apparence& apparence = groupe().apparence;
    const std::optional<int16_t> nombre = mot.parametre16();
    // \b0 turns bold off, \b and \b1 turn it on; a parameter too large to read counts as on.
    const bool zero = mot.aParametre && mot.parametre == 0;
    if (nom == QLatin1String("fs")) {
        // \fs counts half points: 23 gives 11.5.
        if (nombre)
            apparence.taille = *nombre / 2.0;
    } else if (nom == QLatin1String("cf")) {
        if (nombre)
            apparence.couleur = *nombre;
    } else if (nom == QLatin1String("f")) {
        if (nombre)
            apparence.police = *nombre;
    } else if (nom.startsWith(QLatin1String("bullet"))) {
        m_etape.puce = true;
    } else if (nom == QLatin1String("b")) {
        apparence.gras = !zero;
    } else if (nom == QLatin1String("i")) {
        apparence.italique = !zero;
    } else if (nom.size() == 2 && nom.at(0) == u'q') {
        if (m_regles.motsQ) {
            const QChar lettre = nom.at(1);
            if (lettre == u'c')
                m_paragraphe.alignement = QStringLiteral("center");
            else if (lettre == u'r')
                m_paragraphe.alignement = QStringLiteral("right");
            else if (lettre == u'l')
                m_paragraphe.alignement = QStringLiteral("left");
            else
                m_paragraphe.alignement = apresPard && m_regles.pardAligne ? m_regles.alignementPardQAutre
                                                                           : m_regles.alignementQAutre;
            m_etape.alignementDemande = true;
        }
    } else if (nom == QLatin1String("tab") || nom == QLatin1String("cell")) {
        ++m_etape.tabulations;
    } else if (nom.startsWith(QLatin1String("ul"))) {
        // \ulc is the colour of the underline, not the underline.
        if (nom != QLatin1String("ulc"))
            apparence.souligne = nom != QLatin1String("ulnone") && !zero;
    } else if (nom == QLatin1String("par") || nom == QLatin1String("line") || nom == QLatin1String("row")) {
        // Recorded at the step's first break, before a later \pard or \li in the same step changes
        // the settings for the text to come.
        if (m_etape.paragraphes == 0)
            m_etape.finParagraphe = m_paragraphe;
        ++m_etape.paragraphes;
    } else if (nom == QLatin1String("plain")) {
        // The size is kept whatever the rules say.
        apparence.gras = apparence.italique = apparence.souligne = false;
        if (m_regles.plainRemetPoliceEtCouleur) {
            apparence.police = m_policeParDefaut;
            apparence.couleur = 0;
        }
    } else if (nom == QLatin1String("pard")) {
        m_paragraphe.retrait = 0;
        if (m_regles.pardAligne) {
            m_paragraphe.alignement = QStringLiteral("left");
            m_etape.alignementDemande = true;
        }
        if (m_regles.pardRemetStyle)
            apparence.gras = apparence.italique = apparence.souligne = false;
    } else if (nom == QLatin1String("li")) {
        if (nombre)
            m_paragraphe.retrait = *nombre;
    } else if (nom == QLatin1String("deff")) {
        if (nombre) {
            m_policeParDefaut = *nombre;
            // Text may come before the first \f, so the default font is also made the current one.
            apparence.police = *nombre;
        }
    } else if (nom == QLatin1String("uc")) {
        if (nombre && *nombre >= 0)
            groupe().caracteresUnicode = *nombre;
    }
    // Every other word (\lang, \fi, \tx, \viewkind...) changes nothing shown here.
    m_apparenceMots = apparence;
}

void LecteurRtf::appliquerMotPolices(const Mot& mot)
{
    if (mot.nom == QLatin1String("f")) {
        // The name gathered so far belongs to the previous number and must be stored before that
        // number changes.
        if (!m_nomPolice.trimmed().isEmpty())
            terminerPolice(); // an entry left without its ";"
        if (const auto nombre = mot.parametre16())
            m_numeroPolice = *nombre;
    }
}

void LecteurRtf::appliquerMotCouleurs(const Mot& mot)
{
    const auto nombre = mot.parametre16();
    if (!nombre)
        return;
    if (mot.nom == QLatin1String("red"))
        m_rouge = *nombre;
    else if (mot.nom == QLatin1String("green"))
        m_vert = *nombre;
    else if (mot.nom == QLatin1String("blue"))
        m_bleu = *nombre;
    else
        return;
    // Set even when the values are 0: "\red0\green0\blue0;" is an explicit black, a lone ";" the
    // automatic colour.
    m_composante = true;
}

// Receives plain characters and decoded escapes alike, so a \'xx counts as one fallback character.
void LecteurRtf::ajouterCaractere(QChar c)
{
    m_debutGroupe = false;
    m_etoile = false;
    m_apresPard = false;
    if (m_aSauter > 0) {
        --m_aSauter; // the fallback of a \u character
        return;
    }
    switch (groupe().destination) {
    case Destination::Texte:
        m_etape.texte += c;
        break;
    case Destination::TablePolices:
        if (c == u';')
            terminerPolice();
        else
            m_nomPolice += c;
        break;
    case Destination::TableCouleurs:
        if (c == u';')
            terminerCouleur();
        break;
    case Destination::Ignoree:
        break;
    }
}

void LecteurRtf::terminerEtape()
{
    m_etape.paragraphe = m_paragraphe;
    // A step without text (the last one) has the look of its words, not that of a group
    // closed after them.
    m_etape.apparence = m_etape.texte.isEmpty() ? m_apparenceMots : groupe().apparence;
    m_etapes.append(m_etape);
    m_etape = Etape();
    m_motsEtape = 0;
}

void LecteurRtf::terminerPolice()
{
    const QString nom = m_nomPolice.trimmed();
    // Nothing is stored when no entry is pending, as at the brace of {\f0 Arial;}, where the ";"
    // has already ended it.
    if (m_numeroPolice >= 0 || !nom.isEmpty()) {
        // An entry without \f takes the number after the last one stored: following \f2 it becomes
        // 3. A number met twice keeps the later name.
        const int numero = m_numeroPolice >= 0 ? m_numeroPolice : m_prochainePolice;
        m_polices.insert(numero, nom);
        m_prochainePolice = numero + 1;
    }
    m_numeroPolice = -1;
    m_nomPolice.clear();
}

void LecteurRtf::terminerCouleur()
{
    int32_t couleur = 0; // an entry without components is the automatic colour
    if (m_composante) {
        try {
            couleur = WebUtils().ComposantesToRGB(m_rouge, m_vert, m_bleu);
        } catch (const Erreur&) {
            couleur = 0; // components too large: the entry keeps its place, as black
        }
    }
    // Both lists grow together, because one position indexes the two.
    m_couleurs.append(couleur);
    m_automatiques.append(!m_composante);
    // An entry may name fewer than three components; the others must start from 0, not from the
    // previous entry's values.
    m_rouge = m_vert = m_bleu = 0;
    m_composante = false;
}
