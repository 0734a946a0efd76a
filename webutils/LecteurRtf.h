#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// Reads the rich text (RTF) of older text bodies and of the coloured HTML source view: the font
// table, the colour table, then the body as a list of steps. A step is the control words met
// since the previous stretch of text, then that stretch of text (the run) with the look in force.
//
// The reader follows RTF's own grammar: control words end at their delimiter, groups keep and
// restore the character look, destinations it does not show ({\*...}, pictures, style sheets,
// field instructions...) are skipped whole, "\'xx" escapes read as Windows-1252 and "\uN" as
// Unicode (skipping its "\ucN" fallback characters). Line ends of the source are not text.
// Malformed input (unbalanced braces, a cut-off control word) is read as far as it goes.
//
// The conversions read a few words differently (\pard, \plain, \q...); Regles says how.
class LecteurRtf
{
public:
    struct Regles {
        // \pard sets the alignment to "left", or to that of a \q word that directly follows it.
        bool pardAligne = true;
        // \pard turns bold, italic and underline off.
        bool pardRemetStyle = false;
        // \plain also goes back to the default font and to colour 0 (bold, italic and underline
        // always go off; the size stays).
        bool plainRemetPoliceEtCouleur = true;
        // \qc, \qr, \ql and the other \q words set the alignment.
        bool motsQ = true;
        // Alignment of a \q word other than \qc, \qr and \ql, alone and right after \pard.
        QString alignementQAutre = QStringLiteral("justify");
        QString alignementPardQAutre = QStringLiteral("left");
    };

    // The look of characters.
    struct Apparence {
        int police = 0;          // number of the font (\f)
        int couleur = 0;         // position in the colour list (\cf)
        std::optional<double> taille; // points (\fs / 2); unset until the first \fs
        bool gras = false;
        bool italique = false;
        bool souligne = false;
    };

    // Paragraph settings.
    struct Paragraphe {
        QString alignement; // "left", "right", "center", "justify" or empty before any
        int retrait = 0;    // left indent in twips (\li)
    };

    struct Etape {
        int paragraphes = 0;            // \par (and \line, \row) words
        bool alignementDemande = false; // a \pard or \q word set the alignment
        bool puce = false;              // a \bullet word
        int tabulations = 0;            // \tab words (and tab characters)
        Paragraphe finParagraphe;       // the paragraph settings at the first \par of the step
        Paragraphe paragraphe;          // the paragraph settings at the run
        Apparence apparence;            // the look of the run
        QString texte;                  // the run, decoded; empty only in the last step
    };

    LecteurRtf(const QString& rtf, const Regles& regles);

    // False for a text that holds no RTF (no "{\rtf", "\fonttbl", "\pard" or "\plain"): it
    // has no step.
    bool EstRtf() const { return m_estRtf; }

    const QList<Etape>& Etapes() const { return m_etapes; }
    // The colour list: position 0 is the automatic colour, black (0); colours are 0x00BBGGRR.
    const QList<int32_t>& Couleurs() const { return m_couleurs; }

    // The name of a font of the font table, trimmed; nothing for a number the table lacks.
    std::optional<QString> Police(int numero) const;
    // The colour at a position of the colour list; nothing outside the list.
    std::optional<int32_t> Couleur(int position) const;
    // True for an entry of the colour table that gives no colour (the usual first one): the
    // text keeps the colour of the page.
    bool CouleurAutomatique(int position) const;

    // The alignment of the paragraph that a conversion opens before the body: "center" when the
    // text holds "\pard\qc\", else "right" when it holds "\pard\qr\", else "left".
    static QString AlignementOuverture(const QString& rtf);

    // The character of a Windows-1252 byte, and the byte of a character (nothing when the code
    // page lacks it).
    static QChar CaractereAnsi(uint8_t octet);
    static std::optional<uint8_t> OctetAnsi(char32_t caractere);

private:
    enum class Destination { Texte, Ignoree, TablePolices, TableCouleurs };

    struct Groupe {
        Apparence apparence;
        Destination destination = Destination::Texte;
        int caracteresUnicode = 1; // \uc: fallback characters after \u
    };

    struct Mot {
        QString nom;
        bool aParametre = false;
        std::optional<int32_t> parametre; // unset when too large to read
        std::optional<int16_t> parametre16() const;
    };

    void lire(const QString& rtf);
    qsizetype lireControle(const QString& rtf, qsizetype i);
    void ouvrirGroupe();
    void fermerGroupe();
    void appliquerMot(const Mot& mot);
    bool estDestination(const QString& nom) const;
    void appliquerMotTexte(const Mot& mot);
    void appliquerMotPolices(const Mot& mot);
    void appliquerMotCouleurs(const Mot& mot);
    void ajouterTexte(const QString& texte);
    void ajouterCaractere(QChar c);
    void terminerEtape();
    void terminerPolice();
    void terminerCouleur();

    Groupe& groupe() { return m_groupes.last(); }

    Regles m_regles;
    bool m_estRtf = false;
    QList<Groupe> m_groupes;
    bool m_debutGroupe = false;   // no token yet in the group just opened
    bool m_etoile = false;        // "\*" opened the group: a destination to skip if unknown
    bool m_apresPard = false;     // the previous word was \pard
    int m_aSauter = 0;            // fallback characters still to skip after \u
    int m_policeParDefaut = 0;    // \deff

    Etape m_etape;                // the step being read
    int m_motsEtape = 0;          // words read into it
    Apparence m_apparenceMots;    // the look after its last word
    Paragraphe m_paragraphe;
    QList<Etape> m_etapes;

    QHash<int, QString> m_polices;
    int m_numeroPolice = -1;      // the \f of the font entry being read
    int m_prochainePolice = 0;
    QString m_nomPolice;

    QList<int32_t> m_couleurs;
    QList<bool> m_automatiques;
    int32_t m_rouge = 0, m_vert = 0, m_bleu = 0;
    bool m_composante = false;
};
