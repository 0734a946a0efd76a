// The HTML of a line: its rows in a generated page and in the studio's page view.
#include "cells/WebLigne.h"

#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "cells/Tessera.h"
#include "style/WebStyle.h"
#include "webutils/WebUtils.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

QString nombre(int64_t valeur)
{
    return QString::number(valeur);
}

const QString NoJustify = QStringLiteral("NOJUSTIFY");

// How the cells share the line: the width they take (S), the alignment count (G), the alignment
// of the inner table (A, used only when G is 1) and the spacer unit d.
struct Repartition {
    int16_t largeurCases = 0; // S
    int16_t alignements = 1;  // G
    QString alignTable;       // A
    double unite = 0;         // d

    bool avecEspaceurs() const { return largeurCases < 100; }

    // The spacer widths before and after a cell of this alignment. An alignment outside the four
    // counts in G like the others, so it shares its space as a centred cell does.
    std::pair<int32_t, int32_t> espaces(const QString& alignCase) const
    {
        if (alignCase == QLatin1String("LEFT"))
            return {0, Basic::CLng(2 * unite)};
        if (alignCase == QLatin1String("RIGHT"))
            return {Basic::CLng(2 * unite), 0};
        if (alignCase == NoJustify)
            return {0, 0};
        return {Basic::CLng(unite), Basic::CLng(unite)};
    }
};

QString texteNonNul(const QVariant& valeur)
{
    if (Basic::IsNull(valeur))
        throw Erreur::Standard(Erreur::UtilisationNull);
    return Basic::CStr(valeur);
}

// The width and alignment columns of one cell, as stored.
struct PartCase {
    QVariant largeur;
    QVariant align;
};

Repartition repartition(const std::vector<PartCase>& parts)
{
    Repartition r;
    const size_t nombreCases = parts.size();
    if (nombreCases == 1) {
        r.largeurCases = Basic::CInt(parts.front().largeur);
        r.alignTable = texteNonNul(parts.front().align);
    } else if (nombreCases > 1) {
        int32_t total = 0;
        for (const PartCase& part : parts) {
            total += Basic::CInt(part.largeur);
            if (texteNonNul(part.align) != NoJustify)
                ++r.alignements;
        }
        r.largeurCases = Basic::CInt(double(total));
        r.alignTable = NoJustify;
    }
    if (r.avecEspaceurs())
        r.unite = r.alignements == 1 ? (100.0 - r.largeurCases) / 2 : (100.0 - r.largeurCases) / (2.0 * r.alignements - 2);
    return r;
}

QString espaceur(int32_t largeur)
{
    return QStringLiteral("<td width=\"") + nombre(largeur) + QStringLiteral("%\"></td>");
}

} // namespace

QString WebLigne::Exporter(const ParametresExport& parametres)
{
    return htmlLigne(false, parametres, -1, 0);
}

QString WebLigne::Previsu(int32_t NumProd, int32_t numli)
{
    return htmlLigne(true, ParametresExport(), NumProd, numli);
}

QString WebLigne::htmlLigne(bool previsu, const ParametresExport& parametres, int32_t NumProd, int32_t numli)
{
    // The cells are read once, for the shares and for the cells themselves.
    std::vector<PartCase> parts;
    std::vector<std::unique_ptr<Tessera>> cellules;
    {
        Recordset cases;
        cases.Open(QStringLiteral("Select * From Case where NumLigne = ? order by PositionCase"),
                   ConnexionLigne, Recordset::LectureSeule, {numligne});
        for (; !cases.Eof(); cases.MoveNext()) {
            parts.push_back({cases.Field("LargeurCase"), cases.Field("AlignCase")});
            cellules.push_back(std::make_unique<Tessera>());
            cellules.back()->Ouvrir(cases, ConnexionLigne, ConnexionLigneObjet);
        }
    }
    const Repartition r = repartition(parts);

    QString html;
    if (SpacePrec > 0)
        html += QStringLiteral("<tr><td height=\"") + nombre(SpacePrec) +
                QStringLiteral("\"><font size=\"0pt\">&nbsp;</font></td></tr>");
    if (!TitreLigne.isEmpty())
        html += ligneTitre(previsu);
    if (!previsu && !parametres.Statique)
        html += marqueEnregistrement();

    QString hauteur;
    if (HauteurLigne < 0)
        hauteur = TypeHauteur == QLatin1String("%") ? QStringLiteral(" height=\"*\"") : QString();
    else
        hauteur = QStringLiteral(" height=\"") + nombre(HauteurLigne) +
                  (TypeHauteur == QLatin1String("%") ? QStringLiteral("%\"") : QStringLiteral("\""));

    html += QStringLiteral("<tr") + hauteur + QStringLiteral("><td");
    if (previsu) {
        // The page view dims every line but the one it singles out.
        const bool estompee = numli > 0 && numli != numligne;
        html += QLatin1Char(' ') + (estompee ? QStringLiteral("style=\"opacity:0.3;\"") : QString()) +
                QLatin1Char(' ');
    } else {
        html += QLatin1Char(' ');
    }
    html += QStringLiteral("width=\"100%\"><a name=\"") + nombre(numligne) +
            QStringLiteral("\"></a><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"");
    if (r.alignements == 1)
        html += QStringLiteral(" align=") + r.alignTable;
    html += QStringLiteral(" height=\"100%\" width=\"100%\"><tr>");

    int32_t report = 0; // the space right of the previous cell, joined to the next spacer
    for (const std::unique_ptr<Tessera>& lue : cellules) {
        if (!previsu)
            QCoreApplication::processEvents();
        Tessera& cellule = *lue;
        if (r.avecEspaceurs()) {
            const auto [avant, apres] = r.espaces(cellule.AlignCase);
            if (avant + report > 0)
                html += espaceur(avant + report);
            report = apres;
        }
        if (previsu)
            html += cellule.Previsu(NumProd);
        else
            html += cellule.Exporter(parametres);
    }
    if (r.avecEspaceurs() && report > 0)
        html += espaceur(report);
    html += QStringLiteral("</tr></table></td></tr>");
    return html;
}

QString WebLigne::ligneTitre(bool previsu) const
{
    const WebUtils utils;
    QString police;
    if (StyleTitre != -1) {
        QString classe;
        if (previsu) {
            classe = QStringLiteral("Style") + nombre(StyleTitre);
        } else {
            WebStyle style;
            style.Ouvrir(StyleTitre, ConnexionLigne);
            classe = style.StyleName;
        }
        police = QStringLiteral("<font class=\"") + classe + QStringLiteral("\">");
    }
    const QString tableTitre = previsu ? QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\" width=\"")
                                       : QStringLiteral("<table cellpadding=4 cellspacing=\"0\" border=\"0\" width=\"");
    return QStringLiteral("<tr><td align=\"") + AlignTitre + QStringLiteral("\" width=\"100%\">") + tableTitre +
           nombre(LargeurTitre) + QStringLiteral("%\"><tr><td align=\"") + AlignTexteTitre +
           QStringLiteral("\" bgcolor=\"") + utils.ColorToHexa(CouleurFondTitreLigne) +
           QStringLiteral("\" width=\"100%\">") + police + utils.ConvertSpaceHtml(TitreLigne) +
           (police.isEmpty() ? QString() : QStringLiteral("</font>")) + QStringLiteral("</td></tr></table></td></tr>");
}

// In the dynamic mode, a line that shows a data table sets the record number that the data-table
// scripts of the page read.
QString WebLigne::marqueEnregistrement() const
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Produits where numligne = ?"),
            ConnexionLigne, Recordset::LectureSeule, {numligne});
    if (rs.Eof())
        return QString();
    const int32_t numTable = rs.Entier("NumTable", -1);
    if (numTable == -1)
        return QString();
    return QStringLiteral("\r\n<?php $NumEnreg=") + nombre(numTable) + QStringLiteral("; ?>\r\n");
}

QString WebLigne::OnLoad()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Case where NumLigne = ? "), ConnexionLigne, Recordset::LectureSeule,
            {numligne});
    QString scripts;
    for (; !rs.Eof(); rs.MoveNext()) {
        Tessera cellule;
        cellule.Ouvrir(rs, ConnexionLigne, ConnexionLigneObjet);
        scripts += cellule.OnLoad();
    }
    return scripts;
}

QString WebLigne::ExportLigne() const
{
    const QChar tab(QLatin1Char('\t'));
    return TitreLigne + tab + nombre(CouleurFondTitreLigne) + tab + nomligne + tab + nombre(PositionLigne) + tab +
           QLatin1Char('0') + tab + nombre(numpage) + tab + AlignTitre + tab + nombre(LargeurTitre) + tab +
           AlignTexteTitre + tab;
}

int32_t WebLigne::NbObjetcontenu() const
{
    Recordset rs;
    rs.Open(QStringLiteral("Select count(*) as NbCase from Case where numligne = ?"),
            ConnexionLigne, Recordset::LectureSeule, {numligne});
    if (rs.Eof())
        return 0;
    return rs.Entier("nbcase", 0);
}
