/*
 * Looks up one row of the Style table and dresses a line edit from it, starting from a copy of the
 * field's own font so that its size is kept while family, bold, italic and underline are replaced.
 */
#include "cells/ui/ChampStyle.h"

#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PaletteCouleur.h"
#include "webutils/WebUtils.h"

#include <QLineEdit>

namespace ChampStyle {

bool Montrer(QLineEdit* champ, Connexion* con, int32_t numStyle)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Style Where NumStyle = ?"), con, Recordset::LectureSeule, {numStyle});
    QFont police = champ->font();
    if (rs.Eof()) {
        champ->setText(QStringLiteral("(Aucun)"));
        // The field may have shown another style before, so its tooltip and each font attribute
        // set from a style are reset here.
        champ->setToolTip(QString());
        police.setFamily(QStringLiteral("Arial"));
        police.setBold(false);
        police.setItalic(false);
        police.setUnderline(false);
        champ->setFont(police);
        champ->setStyleSheet(QStringLiteral("color: black; background-color: white;"));
        return false;
    }
    // A label longer than the box shows its beginning; the tooltip gives it whole.
    const QString libelle = rs.Field("StyleLabel").toString();
    champ->setText(libelle);
    champ->setCursorPosition(0);
    champ->setToolTip(libelle);
    police.setFamily(rs.Field("FontNameStyle").toString());
    // A null flag counts as false, and a null colour below counts as 0.
    police.setBold(Basic::CBool(Basic::Nz(rs.Field("FontBoldStyle"), false)));
    police.setItalic(Basic::CBool(Basic::Nz(rs.Field("FontItalicStyle"), false)));
    police.setUnderline(Basic::CBool(Basic::Nz(rs.Field("FontUnderlineStyle"), false)));
    champ->setFont(police);
    const int32_t couleur = Basic::CLng(Basic::Nz(rs.Field("FontColorStyle"), 0));
    WebUtils utils;
    // The sum runs from 0 to 765: yellow gives 255 + 255 + 0 = 510 and goes on black, pure red
    // gives 255 and goes on white.
    const bool clair = utils.ColorToRed(couleur) + utils.ColorToGreen(couleur) + utils.ColorToBlue(couleur) > 450;
    champ->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                             .arg(PaletteCouleur::VersQColor(couleur).name(),
                                  clair ? QStringLiteral("black") : QStringLiteral("white")));
    return true;
}

} // namespace ChampStyle
