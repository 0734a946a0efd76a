#include "webutils/ConvertisseurRtfVue.h"

#include "platform/base/Twips.h"
#include "webutils/LecteurRtf.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

#include <map>
#include <tuple>

namespace {

LecteurRtf::Regles reglesVue()
{
    LecteurRtf::Regles regles;
    regles.alignementPardQAutre = QStringLiteral("justify");
    return regles;
}

// One stretch of a paragraph's text with its look.
struct Run {
    QString texte;
    const LecteurRtf::Apparence* apparence;
};

// Calls paragraphe(settings, runs) for each paragraph the view shows, in order. A paragraph ends
// at its \par, with the settings in force there; text after the last \par is a paragraph of its
// own, and an RTF ending with \par has none.
template <typename Paragraphe>
void parcourirParagraphes(const LecteurRtf& lecteur, Paragraphe&& paragraphe)
{
    QList<Run> runs;
    for (const LecteurRtf::Etape& etape : lecteur.Etapes()) {
        for (int i = 0; i < etape.paragraphes; ++i) {
            paragraphe(etape.finParagraphe, runs);
            runs.clear();
        }
        QString texte = etape.tabulations > 0 ? QString(etape.tabulations, u'\t') + etape.texte : etape.texte;
        if (etape.puce)
            texte.prepend(QStringLiteral("\u2022 "));
        if (!texte.isEmpty())
            runs.append({texte, &etape.apparence});
    }
    if (!runs.isEmpty() && !lecteur.Etapes().isEmpty())
        paragraphe(lecteur.Etapes().last().paragraphe, runs);
}

// What the view shows of a run's look; empty or unset parts are left to the view's defaults.
struct Allure {
    QString police;
    std::optional<double> taille;
    QString couleur; // "#RRGGBB"
    bool gras = false;
    bool italique = false;
    bool souligne = false;
};

Allure allure(const LecteurRtf& lecteur, const LecteurRtf::Apparence& apparence, const WebUtils& outils)
{
    Allure a;
    if (const auto police = lecteur.Police(apparence.police)) {
        // Without the characters that would end the style's value.
        a.police = *police;
        a.police.remove(u'\'').remove(u'"').remove(u';').remove(u'<').remove(u'>');
    }
    if (apparence.taille && *apparence.taille > 0)
        a.taille = apparence.taille;
    const auto couleur = lecteur.Couleur(apparence.couleur);
    if (couleur && !lecteur.CouleurAutomatique(apparence.couleur))
        a.couleur = outils.ColorToHexa(*couleur);
    a.gras = apparence.gras;
    a.italique = apparence.italique;
    a.souligne = apparence.souligne;
    return a;
}

// --- As HTML

QString styleHtml(const Allure& a)
{
    QString style;
    if (!a.police.isEmpty())
        style += QStringLiteral("font-family:'") + a.police + QStringLiteral("'; ");
    if (a.taille)
        style += QStringLiteral("font-size:") + QString::number(*a.taille) + QStringLiteral("pt; ");
    if (!a.couleur.isEmpty())
        style += QStringLiteral("color:") + a.couleur + QStringLiteral("; ");
    if (a.gras)
        style += QStringLiteral("font-weight:bold; ");
    if (a.italique)
        style += QStringLiteral("font-style:italic; ");
    if (a.souligne)
        style += QStringLiteral("text-decoration:underline; ");
    return style.trimmed();
}

// The opening of a paragraph, its indent in whole pixels.
QString ouvrirParagraphe(const LecteurRtf::Paragraphe& paragraphe, bool vide)
{
    QString style = vide ? QStringLiteral("-qt-paragraph-type:empty; ") : QString();
    style += QStringLiteral("margin-top:0px; margin-bottom:0px; margin-left:")
        + QString::number(qMax(0, Twips::EnPixelsArrondis(paragraphe.retrait)))
        + QStringLiteral("px; white-space:pre-wrap;");
    QString balise = QStringLiteral("<p style=\"") + style + u'"';
    if (!paragraphe.alignement.isEmpty())
        balise += QStringLiteral(" align=\"") + paragraphe.alignement + u'"';
    return balise + u'>';
}

// --- Into a document, with the formats that Qt's HTML reader gives for that HTML

QTextBlockFormat formatBloc(const LecteurRtf::Paragraphe& paragraphe)
{
    QTextBlockFormat format;
    if (const int marge = qMax(0, Twips::EnPixelsArrondis(paragraphe.retrait)))
        format.setLeftMargin(marge);
    if (paragraphe.alignement == QLatin1String("left"))
        format.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (paragraphe.alignement == QLatin1String("right"))
        format.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (paragraphe.alignement == QLatin1String("center"))
        format.setAlignment(Qt::AlignHCenter);
    else if (paragraphe.alignement == QLatin1String("justify"))
        format.setAlignment(Qt::AlignJustify);
    return format;
}

QTextCharFormat formatCaracteres(const Allure& a)
{
    QTextCharFormat format;
    if (!a.police.isEmpty())
        format.setFontFamilies(QStringList{a.police});
    if (a.taille)
        format.setFontPointSize(*a.taille);
    if (const QColor couleur(a.couleur); couleur.isValid())
        format.setForeground(couleur);
    if (a.gras)
        format.setFontWeight(QFont::Bold);
    if (a.italique)
        format.setFontItalic(true);
    if (a.souligne)
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    return format;
}

// The formats of the looks met, each made once.
class FormatsVue
{
public:
    explicit FormatsVue(const LecteurRtf& lecteur) : m_lecteur(lecteur) {}

    const QTextCharFormat& Format(const LecteurRtf::Apparence& a)
    {
        const Cle cle{a.police, a.couleur, a.taille.value_or(-1), a.gras, a.italique, a.souligne};
        auto it = m_formats.find(cle);
        if (it == m_formats.end())
            it = m_formats.emplace(cle, formatCaracteres(allure(m_lecteur, a, m_outils))).first;
        return it->second;
    }

private:
    using Cle = std::tuple<int, int, double, bool, bool, bool>;
    const LecteurRtf& m_lecteur;
    const WebUtils m_outils;
    std::map<Cle, QTextCharFormat> m_formats;
};

bool finitBloc(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// The view's text as QTextDocument::toPlainText() gives it once written: blocks joined by line
// ends, line separators as line ends, no-break spaces as spaces.
QString texteVue(const LecteurRtf& lecteur)
{
    QString texte;
    bool premier = true;
    parcourirParagraphes(lecteur, [&](const LecteurRtf::Paragraphe&, const QList<Run>& runs) {
        if (!premier)
            texte += u'\n';
        premier = false;
        for (const Run& run : runs)
            texte += run.texte;
    });
    for (QChar& c : texte) {
        if (finitBloc(c) || c == QChar::LineSeparator)
            c = u'\n';
        else if (c == QChar::Nbsp)
            c = u' ';
    }
    return texte;
}

// Writes the view through one cursor, counting positions so that each piece of text (and each
// block start) takes the retouche that covers it.
class RedactionVue
{
public:
    RedactionVue(QTextCursor& curseur, const QList<ConvertisseurRtfVue::Retouche>& retouches)
        : m_curseur(curseur), m_retouches(retouches)
    {
    }

    // A new paragraph; the first takes the empty block every document starts with.
    void Paragraphe(const QTextBlockFormat& bloc)
    {
        static const QTextCharFormat aucun;
        if (m_premier)
            m_curseur.setBlockFormat(bloc);
        else
            Bloc(bloc, aucun);
        m_premier = false;
    }

    // A run's text, where each line or paragraph break (and frame mark) starts a block of the
    // same paragraph that takes the run's look, as the HTML reader of a pre-wrap paragraph does.
    void Run(const QString& texte, const QTextBlockFormat& bloc, const QTextCharFormat& format)
    {
        qsizetype debut = 0;
        for (qsizetype i = 0; i < texte.size(); ++i) {
            if (!finitBloc(texte.at(i)))
                continue;
            if (i > debut)
                Texte(texte.mid(debut, i - debut), format);
            Bloc(bloc, format);
            debut = i + 1;
        }
        if (debut < texte.size())
            Texte(debut == 0 ? texte : texte.mid(debut), format);
    }

private:
    void Bloc(const QTextBlockFormat& bloc, const QTextCharFormat& format)
    {
        if (const ConvertisseurRtfVue::Retouche* r = retoucheA(m_position); r && r->debut <= m_position)
            m_curseur.insertBlock(bloc, retouche(format, *r));
        else
            m_curseur.insertBlock(bloc, format);
        ++m_position;
    }

    // Text without breaks, cut where retouches begin and end.
    void Texte(const QString& texte, const QTextCharFormat& format)
    {
        qsizetype fait = 0;
        while (fait < texte.size()) {
            qsizetype longueur = texte.size() - fait;
            const ConvertisseurRtfVue::Retouche* r = retoucheA(m_position);
            const bool retouche = r && r->debut <= m_position;
            if (r)
                longueur = qMin(longueur, retouche ? r->fin + 1 - m_position : r->debut - m_position);
            const QString morceau = longueur == texte.size() ? texte : texte.mid(fait, longueur);
            m_curseur.insertText(morceau, retouche ? this->retouche(format, *r) : format);
            fait += longueur;
            m_position += longueur;
        }
    }

    // The first retouche that does not end before `position`, if any.
    const ConvertisseurRtfVue::Retouche* retoucheA(qsizetype position)
    {
        while (m_suivante < m_retouches.size()
               && (m_retouches.at(m_suivante).fin < position
                   || m_retouches.at(m_suivante).fin < m_retouches.at(m_suivante).debut))
            ++m_suivante;
        return m_suivante < m_retouches.size() ? &m_retouches.at(m_suivante) : nullptr;
    }

    // The merge of a look with a retouche's; the few pairs met are merged once, so that the
    // document finds each format again without hashing a new one.
    QTextCharFormat retouche(const QTextCharFormat& format, const ConvertisseurRtfVue::Retouche& r)
    {
        for (const Fusion& f : m_fusions) {
            if (f.format == format && f.retouche == r.format)
                return f.fusion;
        }
        QTextCharFormat fusion = format;
        fusion.merge(r.format);
        m_fusions.append({format, r.format, fusion});
        return fusion;
    }

    struct Fusion {
        QTextCharFormat format;
        QTextCharFormat retouche;
        QTextCharFormat fusion;
    };

    QTextCursor& m_curseur;
    const QList<ConvertisseurRtfVue::Retouche>& m_retouches;
    qsizetype m_suivante = 0; // the first retouche that may still cover what comes
    qsizetype m_position = 0; // where the next character goes
    bool m_premier = true;
    QList<Fusion> m_fusions;
};

} // namespace

QString ConvertisseurRtfVue::Convertir(const QString& TextRTF) const
{
    const LecteurRtf lecteur(TextRTF, reglesVue());
    const WebUtils outils;
    QString sortie;
    parcourirParagraphes(lecteur, [&](const LecteurRtf::Paragraphe& paragraphe, const QList<Run>& runs) {
        if (runs.isEmpty()) {
            sortie += ouvrirParagraphe(paragraphe, true) + QStringLiteral("<br /></p>");
            return;
        }
        sortie += ouvrirParagraphe(paragraphe, false);
        for (const Run& run : runs)
            sortie += QStringLiteral("<span style=\"") + styleHtml(allure(lecteur, *run.apparence, outils))
                + QStringLiteral("\">") + TexteHtml::Echapper(run.texte) + QStringLiteral("</span>");
        sortie += QStringLiteral("</p>");
    });
    return sortie;
}

void ConvertisseurRtfVue::Remplir(QTextDocument& document, const QString& TextRTF, const Retoucheur& retoucher) const
{
    const LecteurRtf lecteur(TextRTF, reglesVue());
    const QList<Retouche> retouches = retoucher ? retoucher(texteVue(lecteur)) : QList<Retouche>();
    FormatsVue formats(lecteur);
    // As setHtml: the new content is no step to undo. Emptied inside the edit, the document is
    // wholly new to its layout, which then lays it out lazily (the visible part first) rather
    // than all at once.
    const bool annulation = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor curseur(&document);
    curseur.beginEditBlock();
    document.clear();
    RedactionVue redaction(curseur, retouches);
    parcourirParagraphes(lecteur, [&](const LecteurRtf::Paragraphe& paragraphe, const QList<Run>& runs) {
        const QTextBlockFormat bloc = formatBloc(paragraphe);
        redaction.Paragraphe(bloc);
        for (const Run& run : runs)
            redaction.Run(run.texte, bloc, formats.Format(*run.apparence));
    });
    curseur.endEditBlock();
    document.setUndoRedoEnabled(annulation);
}
