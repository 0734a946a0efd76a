/*
 * Converts accented characters and data-table field markers between the forms used in HTML and RTF
 * bodies. A marker names its criterion by code or by number (cri_12), and pourChaqueCritere hands
 * each pair to the method that swaps one for the other. Two of these methods work on ContenuRTF,
 * the two ending in Chaine on the caller's string, which they change in place and also return.
 */
#include "cells/texte/WebTexte.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// The fifteen accented characters, in the order they are always replaced.
const char16_t Accents[] = {u'ù', u'ê', u'ë', u'û', u'é', u'è', u'ï', u'ö', u'î', u'ô', u'à', u'â', u'ä', u'°', u'ü'};

// Decimal code: é is 233 and gives &#233;.
QString reference(char16_t c)
{
    return QStringLiteral("&#") + QString::number(int(c)) + QLatin1Char(';');
}

// Two hexadecimal digits are enough because every character of Accents is below 256: é, 233, gives
// e9.
QString echappementRtf(char16_t c)
{
    return QStringLiteral("\\'") + QStringLiteral("%1").arg(int(c), 2, 16, QLatin1Char('0'));
}

// Runs `remplacer` with the number and code of each criterion of data table `table`, in the
// order of its fields.
void pourChaqueCritere(Connexion* con, int32_t table, const std::function<void(const QString&, const QString&)>& remplacer)
{
    Recordset rs;
    rs.Open(QStringLiteral(" select * from Critere,champs where Critere.numcritere=Champs.numCritere and "
                           "Champs.NumTable = ? order by Position"),
            con, Recordset::LectureSeule, {table});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString numero = QString::number(Basic::CLng(rs.Field("numcritere")));
        const QVariant code = rs.Field("codecritere");
        // A null code is passed as an empty text, so the walk goes on to the next criterion.
        remplacer(numero, Basic::IsNull(code) ? QString() : Basic::CStr(code));
    }
}

} // namespace

QString WebTexte::ReplaceAccent(QString& str)
{
    // In one reading of the text: a reference holds no accent, so that replacing each accent in
    // turn over the whole text gives the same.
    const auto accent = [](char16_t c) {
        // The degree sign, 176, has the lowest code of the list, so plain ASCII is ruled out
        // without searching it.
        return c >= u'°' && std::find(std::begin(Accents), std::end(Accents), c) != std::end(Accents);
    };
    qsizetype i = 0;
    while (i < str.size() && !accent(str.at(i).unicode()))
        ++i;
    // Text without a listed accent is returned as it stands, with no rebuilding.
    if (i == str.size())
        return str;
    QString resultat;
    // Each accent grows from one character to six, so the margin of 32 covers six accents before
    // the buffer must grow.
    resultat.reserve(str.size() + 32);
    resultat.append(QStringView(str).left(i));
    for (; i < str.size(); ++i) {
        const char16_t c = str.at(i).unicode();
        if (accent(c))
            resultat += reference(c);
        else
            resultat += QChar(c);
    }
    str = std::move(resultat);
    return str;
}

QString WebTexte::ReplaceAccentHtml(QString& str)
{
    // Only the exact decimal form is found; named or hexadecimal references stay as they are.
    for (const char16_t c : Accents)
        str.replace(reference(c), echappementRtf(c));
    return str;
}

QString WebTexte::ReplaceHtmlAccent(QString& str)
{
    // Characters outside the list, such as ç, are left unchanged.
    for (const char16_t c : Accents)
        str.replace(QChar(c), echappementRtf(c));
    return str;
}

void WebTexte::RemplacerNumParValCritere()
{
    pourChaqueCritere(ConnexionTexte, NumTableCritere, [this](const QString& numero, const QString& code) {
        // The closing bracket is part of the search, so number 1 does not match inside cri_12.
        ContenuRTF.replace(QStringLiteral("<cri_") + numero + QLatin1Char('>'), QLatin1Char('<') + code + QLatin1Char('>'));
    });
}

void WebTexte::RemplacerValParNumCritere()
{
    pourChaqueCritere(ConnexionTexte, NumTableCritere, [this](const QString& numero, const QString& code) {
        // Works on a copy, since ReplaceHtmlAccent changes its argument. The code né is sought as
        // n\'e9. If two criteria share a code, the first by Position takes all its markers.
        QString rtf = code;
        ContenuRTF.replace(QLatin1Char('<') + ReplaceHtmlAccent(rtf) + QLatin1Char('>'),
                           QStringLiteral("<cri_") + numero + QLatin1Char('>'));
    });
}

QString WebTexte::RemplacerNumParValCritereChaine(QString& res)
{
    pourChaqueCritere(ConnexionTexte, NumTableCritere, [&res](const QString& numero, const QString& code) {
        res.replace(QStringLiteral("<cri_") + numero + QLatin1Char('>'), QLatin1Char('<') + code + QLatin1Char('>'));
    });
    return res;
}

QString WebTexte::RemplacerValParNumCritereChaine(QString& res)
{
    pourChaqueCritere(ConnexionTexte, NumTableCritere, [&res](const QString& numero, const QString& code) {
        QString html = code;
        // Here the brackets are sought as entities and the accents as references, as HTML text
        // holds them: for criterion 7 with code né, &lt;n&#233;&gt; becomes &lt;cri_7&gt;. Markers
        // in plain brackets are not touched.
        res.replace(QStringLiteral("&lt;") + ReplaceAccent(html) + QStringLiteral("&gt;"),
                    QStringLiteral("&lt;cri_") + numero + QStringLiteral("&gt;"));
    });
    return res;
}
