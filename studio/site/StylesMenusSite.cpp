/*
 * Reads from the project database a style's sample and whether any category has its own buttons.
 * Both methods run one query and turn a database error into a quiet default, so neither failure
 * reaches the dialog.
 */
#include "studio/site/StylesMenusSite.h"

#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "platform/messages/MessageService.h"

StylesMenusSite::Echantillon StylesMenusSite::EchantillonStyle(Connexion& connexion, const QString& numero)
{
    Echantillon e;
    bool nombre = false;
    const int32_t num = numero.trimmed().toInt(&nombre);
    // Without this exit, text that is no number would be looked up as style 0, the value toInt
    // gives on failure.
    if (!nombre)
        return e;
    Recordset style;
    try {
        style.Open(QStringLiteral("Select * From Style Where NumStyle = ?"), &connexion, Recordset::LectureSeule, {num});
    } catch (const Erreur&) {
        return e; // a database that cannot answer shows no style rather than stopping the dialog
    }
    if (style.Eof())
        return e;
    e.texte = style.Texte("StyleLabel");
    e.police = style.Texte("FontNameStyle");
    e.gras = style.OuiNon("FontBoldStyle", false);
    e.italique = style.OuiNon("FontItalicStyle", false);
    e.souligne = style.OuiNon("FontUnderlineStyle", false);
    e.couleur = style.Entier("FontColorStyle", 0);
    // The three bytes are summed whatever their order: 0x00FFFF gives 510, so black behind;
    // 0x0000FF gives 255, so white.
    const int32_t somme = (e.couleur & 0xFF) + ((e.couleur >> 8) & 0xFF) + ((e.couleur >> 16) & 0xFF);
    e.fond = somme > 450 ? 0 : 0xFFFFFF;
    e.coche = true;
    return e;
}

bool StylesMenusSite::ConfirmerSansBoutons(Connexion& connexion)
{
    Recordset propres;
    try {
        // A Null in either column satisfies neither comparison, so it does not count as a button.
        propres.Open(QStringLiteral("select numCategorie from Categorie where AutreBoutonCategorie<> '' or "
                                    "AutreBoutonCategorieSel <> ''"),
                     &connexion);
    } catch (const Erreur&) {
        return true; // nothing known of the categories' own buttons: nothing to warn about
    }
    if (propres.Eof())
        return true;
    return MsgBox(QStringLiteral("Attention, vous avez défini vos propres boutons pour ce menu. Si vous continuez, vous "
                                 "ne pourrez voir ces boutons. Désirez-vous continuer ?"),
                  vbYesNo)
        == vbYes;
}
