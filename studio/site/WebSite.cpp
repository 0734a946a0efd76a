/*
 * Loads the site settings from the database into the record's members, adds the row of a new site,
 * and reads and writes translated labels. Ouvrir finds the row and hands it to lireLigne, which
 * puts defaults in place of Null columns and passes some values through the helpers below. Ouvrir
 * and Initialiser set ConSite. The label methods reach the database through connexion(), which
 * throws while ConSite is null, so one of those two normally runs first.
 */
#include "studio/site/WebSite.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/files/Chemin.h"
#include "studio/site/EditeurApparenceSite.h"
#include "platform/base/Erreur.h"
#include "platform/files/ProgramFolder.h"
#include "platform/db/Recordset.h"


namespace {

// All three colour bytes are full, so this is white in 0x00BBGGRR as well as in RGB order.
constexpr int32_t Blanc = 0xFFFFFF;

// A button model that is no longer in the program folder is dropped.
QString modeleBouton(const Recordset& ligne, const char* colonne)
{
    const QString chemin = ligne.Texte(colonne);
    // The file is looked up under the program folder, but the stored relative text is what comes
    // back. An empty result counts as no model chosen: ValidationApparenceSite::Verifier then
    // refuses picture buttons for that menu.
    return !chemin.isEmpty() && Chemin::FichierExiste(ProgramFolder::Fichier(chemin)) ? chemin : QString();
}

// Keywords and description are read behind a blank: Null and "" give " ", a stored " " gives "",
// any other text loses its leading blanks.
QString texteMoteurs(const Recordset& ligne, const char* colonne)
{
    const QString lu = QStringLiteral(" ") + ligne.Texte(colonne);
    // Without this early return the loop below would strip the added blank too, and Null would end
    // up as "" instead of " ".
    if (lu == QLatin1String(" "))
        return lu;
    qsizetype debut = 0;
    // Only leading blanks go: a stored "  pain frais" becomes "pain frais", while tabs and
    // trailing blanks stay. The size test ends the loop on a text made of blanks alone.
    while (debut < lu.size() && lu.at(debut) == QLatin1Char(' '))
        ++debut;
    return lu.mid(debut);
}

// Position 3 was an older code of the left menu.
int32_t positionMenu(const Recordset& ligne, const char* colonne, int32_t siNull)
{
    const int32_t position = ligne.Entier(colonne, siNull);
    // The value used for Null goes through the same mapping. Other codes pass unchanged, -1 (no
    // menu) included.
    return position == 3 ? 2 : position;
}

} // namespace

Connexion& WebSite::connexion() const
{
    if (!ConSite)
        throw Erreur(91, QStringLiteral("Variable objet ou variable de bloc With non définie"));
    return *ConSite;
}

bool WebSite::Ouvrir(Connexion& connexion, bool display)
{
    // Set before any return, so they are filled even when no row is found. The defaulted
    // operator== compares them too, so a record never opened differs from an opened one.
    MsgFichierAbsentTitre = QStringLiteral("Fichier Absent");
    MsgFichierAbsentTexte = QStringLiteral("Erreur de fichier");
    // Kept before the lookup: after a false result on an empty table the label methods can still
    // use the connection.
    ConSite = &connexion;

    int32_t numero = 0;
    {
        Recordset max;
        max.Open(QStringLiteral("Select max(Numsite) as maxsite from site"), ConSite);
        // An aggregate query gives one row even on an empty table, with Null as the maximum. Both
        // tests are therefore needed, and numero then stays 0.
        if (!max.Eof() && !Basic::IsNull(max.Field("maxsite")))
            numero = Basic::CLng(max.Field("maxsite"));
    }
    {
        Recordset ligne;
        ligne.Open(QStringLiteral("Select * from Site where NumSite =?"), ConSite, Recordset::LectureSeule, {numero});
        if (ligne.Eof())
            return false;
        // Reached only once the row exists, so a failed lookup leaves the previous settings in
        // place. lireLigne does not read the number itself.
        numsite = numero;
        lireLigne(ligne);
    }

    if (!display)
        return true;
    EditeurApparenceSite* editeur = EditeurApparenceSite::Courant();
    // Without an editor (a studio run without windows) nothing is shown: a load as without display.
    if (!editeur)
        return true;
    // The members are already loaded here, so false after -1 does not mean that Site is empty.
    return editeur->Ouvrir(*this) != -1;
}

// The second argument of each read is the value taken for Null. These defaults differ from the
// member initialisers in the header: TailleSite starts at 0 in a fresh object but loads as 800
// from a Null column.
void WebSite::lireLigne(const Recordset& ligne)
{
    TitreSite = ligne.Texte("TitreSite", QStringLiteral("Mon Site"));
    TypBoutonDetail = modeleBouton(ligne, "TypBoutonDetail");
    TypBouton = modeleBouton(ligne, "TypBouton");
    BordureCouleurSite = ligne.Entier("BordureCouleurSite", Blanc);
    BordureSite = ligne.Entier("BordureSite", 0);
    CouleurFondSite = ligne.Entier("CouleurFondSite", Blanc);
    CouleurMenuCategories = ligne.Entier("CouleurMenuCategories", Blanc);
    CouleurMenuPages = ligne.Entier("CouleurMenuPages", Blanc);
    ImageFondSite = ligne.Texte("ImageFondSite");
    LogoSite = ligne.Texte("LogoSite");
    Separateur = ligne.Texte("Separateur");
    StyleCategories = ligne.Texte("NumStyleCategorieS", QStringLiteral("0"));
    StylePages = ligne.Texte("NumStylePageS", QStringLiteral("0"));
    // For Null the category menu goes to the right (1) and the page menu to the top (0).
    PositionMenuCategories = positionMenu(ligne, "PositionMenuCategories", 1);
    PositionMenuPages = positionMenu(ligne, "PositionMenuPages", 0);
    TailleFixeSite = ligne.OuiNon("TailleFixeSite", false);
    TailleMenuCategories = ligne.Entier("TailleMenuCategories", 50);
    TailleMenuPages = ligne.Entier("TailleMenuPages", 50);
    TailleSite = ligne.Entier("TailleSite", 800);
    CouleurCaseMenuCategories = ligne.Entier("CouleurCaseMenuCategories", Blanc);
    CouleurCaseMenuPages = ligne.Entier("CouleurCaseMenuPages", Blanc);
    ImageFondCateg = ligne.Texte("ImageFondCateg");
    ImageFondPages = ligne.Texte("ImageFondPages");
    CenterMenuRubrique = ligne.OuiNon("CenterMenuRubrique", false);
    CenterMenuPage = ligne.OuiNon("CenterMenuPage", false);
    DecalHauteurRubrique = ligne.Entier("DecalHauteurRubrique", 0);
    DecalHauteurPage = ligne.Entier("DecalHauteurPage", 0);
    HauteurRubrique = ligne.Entier("HauteurRubrique", 0);
    HauteurPage = ligne.Entier("HauteurPage", 0);
    MotsCles = texteMoteurs(ligne, "MotsCles");
    Description = texteMoteurs(ligne, "Description");
    BackgroundAttachment = ligne.Texte("BackgroundAttachment", QStringLiteral("fixed"));
    BackgroundPosition = ligne.Texte("BackgroundPosition", QStringLiteral("top left"));
    BackgroundRepeat = ligne.Texte("BackgroundRepeat", QStringLiteral("no-repeat"));
    CompCateg = ligne.Entier("CompCateg", 0);
    CompPages = ligne.Entier("CompPages", 0);
    HautPlusCateg = ligne.Entier("HautPlusCateg", 0);
    HautPlusPages = ligne.Entier("HautPlusPages", 0);
    LongPlusCateg = ligne.Entier("LongPlusCateg", 0);
    LongPlusPages = ligne.Entier("LongPlusPages", 0);
    CouleurBody = ligne.Entier("CouleurBody", Blanc);
    HauteurCourantCateg = ligne.Entier("HauteurCourantCateg", 0);
    HauteurCourantPages = ligne.Entier("HauteurCourantPages", 0);
    themesite = ligne.Entier("themesite", 0);
    ModeleSite = ligne.Texte("ModeleSite");
    StyleTexte = ligne.Entier("StyleTexte", 0);
    StyleTitreLigne = ligne.Entier("StyleTitreLigne", 0);
    CouleurPerso = ligne.Entier("CouleurPerso", 0);
    PositionBoutonCategories = ligne.Entier("PositionBoutonCategories", 1);
    PositionBoutonPages = ligne.Entier("PositionBoutonPages", 1);
    ExportFond = ligne.OuiNon("ExportFond", true);
    menugroupe = ligne.OuiNon("menugroupe", false);
    imgmodele = ligne.Texte("imgmodele");
    ImageExtFondSite = ligne.Texte("ImageExtFondSite");
    GenAuto = ligne.OuiNon("GenAuto", true);
    LockPicture = ligne.OuiNon("LockPicture", true);
    imgprec = ligne.Texte("imgprec");
    imgsuiv = ligne.Texte("imgsuiv");
    imghautmenu = ligne.Texte("imghautmenu");
    imgbasmenu = ligne.Texte("imgbasmenu");
    allvisible = ligne.OuiNon("allvisible", false);
    iconsite = ligne.Texte("iconsite");
    header = ligne.Texte("header");
    ImageFondCategRepeat = ligne.OuiNon("ImageFondCategRepeat", true);
    // Held as a byte rather than a bool. Null gives 255, which counts as yes, in line with the
    // true used for the category menu above.
    ImageFondPagesRepeat = Basic::CByte(Basic::Nz(ligne.Field("ImageFondPagesRepeat"), 255));
    // A selected cell without a colour of its own looks as an unselected one.
    CouleurCaseMenuCategoriessel = ligne.Entier("CouleurCaseMenuCategoriessel", CouleurCaseMenuCategories);
    // Must come after CouleurCaseMenuPages is read, since that member is the fallback: with
    // 0x0000FF there and Null here, both become 0x0000FF.
    CouleurCaseMenuPagessel = ligne.Entier("CouleurCaseMenuPagessel", CouleurCaseMenuPages);
}

int32_t WebSite::Initialiser(Connexion& connexion, bool display)
{
    ConSite = &connexion;
    int32_t numero = 0;
    {
        Recordset table;
        table.Open(QStringLiteral("Site"), ConSite, Recordset::MiseAJour);
        table.AddNew();
        // In 0x00BBGGRR order this is blue for the page menu; the category menu below gets green.
        table["CouleurMenuPages"] = 0xFF0000;
        table["CouleurMenuCategories"] = 0x00FF00;
        // A stored blank loads as an empty text through texteMoteurs, whereas a Null column would
        // load as " ".
        table["MotsCles"] = QStringLiteral(" ");
        table["Description"] = QStringLiteral(" ");
        table["PositionBoutonCategories"] = 1;
        table["PositionBoutonPages"] = 1;
        table["menugroupe"] = false;
        table["allvisible"] = false;
        table["header"] = QStringLiteral(" ");
        table.Update();
        // The number is not set above; it is read back from the same recordset after Update, once
        // the row has been written.
        numero = Basic::CLng(table.Field("NumSite"));
    }
    // The result of Ouvrir is not passed on: the number is returned even if the editor answers -1,
    // and nothing here removes the new row.
    if (display)
        Ouvrir(*ConSite, true);
    return numero;
}

Collection<QString> WebSite::OuvrirLibellesLangue(const QString& id)
{
    // The id is bound, never pasted into the SQL text.
    Recordset lignes;
    lignes.Open(QStringLiteral("Select * from LibelleLangue where NumId = ?"), &connexion(), Recordset::LectureSeule,
                {id});
    Collection<QString> libelles;
    // The language id is the key, which is what EnregistrerLibellesLangue looks up. A text without
    // rows gives an empty collection.
    for (; !lignes.Eof(); lignes.MoveNext())
        libelles.Add(lignes.Texte("Libelle"), lignes.Texte("IdLangue"));
    return libelles;
}

void WebSite::EnregistrerLibellesLangue(const QString& id, const Collection<QString>& libelles)
{
    Recordset lignes;
    lignes.Open(QStringLiteral("Select * from LibelleLangue where NumId = ?"), &connexion(), Recordset::MiseAJour,
                {id});
    // The rows of the table drive the loop, not the collection: a language in libelles that has no
    // row for this id is not added. Each row's IdLangue is looked up, so libelles should hold an
    // entry for every one of them, as the collection from OuvrirLibellesLangue does.
    for (; !lignes.Eof(); lignes.MoveNext()) {
        lignes["Libelle"] = libelles.Item(lignes.Texte("IdLangue"));
        lignes.Update();
    }
}
