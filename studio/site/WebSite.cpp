#include "studio/site/WebSite.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "studio/site/EditeurApparenceSite.h"
#include "platform/base/Erreur.h"
#include "platform/files/ProgramFolder.h"
#include "platform/db/Recordset.h"

#include <QFileInfo>

namespace {

constexpr int32_t Blanc = 0xFFFFFF;

QString texte(const Recordset& ligne, const char* colonne, const QString& siNull = QString())
{
    const QVariant valeur = ligne.Field(colonne);
    return Basic::IsNull(valeur) ? siNull : Basic::CStr(valeur);
}

int32_t entier(const Recordset& ligne, const char* colonne, int32_t siNull)
{
    const QVariant valeur = ligne.Field(colonne);
    return Basic::IsNull(valeur) ? siNull : Basic::CLng(valeur);
}

bool booleen(const Recordset& ligne, const char* colonne, bool siNull)
{
    const QVariant valeur = ligne.Field(colonne);
    return Basic::IsNull(valeur) ? siNull : Basic::CBool(valeur);
}

uint8_t octet(const Recordset& ligne, const char* colonne, uint8_t siNull)
{
    const QVariant valeur = ligne.Field(colonne);
    return Basic::IsNull(valeur) ? siNull : Basic::CByte(valeur);
}

// A button model that is no longer in the program folder is dropped.
QString modeleBouton(const Recordset& ligne, const char* colonne)
{
    const QVariant valeur = ligne.Field(colonne);
    if (Basic::IsNull(valeur))
        return QString();
    const QString chemin = Basic::CStr(valeur);
    return QFileInfo(ProgramFolder::Fichier(chemin)).isFile() ? chemin : QString();
}

// Keywords and description are read behind a blank: Null and "" give " ", a stored " " gives "",
// any other text loses its leading blanks.
QString texteMoteurs(const Recordset& ligne, const char* colonne)
{
    const QString lu = QStringLiteral(" ") + texte(ligne, colonne);
    if (lu == QLatin1String(" "))
        return lu;
    qsizetype debut = 0;
    while (debut < lu.size() && lu.at(debut) == QLatin1Char(' '))
        ++debut;
    return lu.mid(debut);
}

// Position 3 was an older code of the left menu.
int32_t positionMenu(const Recordset& ligne, const char* colonne, int32_t siNull)
{
    const int32_t position = entier(ligne, colonne, siNull);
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
    MsgFichierAbsentTitre = QStringLiteral("Fichier Absent");
    MsgFichierAbsentTexte = QStringLiteral("Erreur de fichier");
    ConSite = &connexion;

    int32_t numero = 0;
    {
        Recordset max;
        max.Open(QStringLiteral("Select max(Numsite) as maxsite from site"), ConSite);
        if (!max.Eof() && !Basic::IsNull(max.Field("maxsite")))
            numero = Basic::CLng(max.Field("maxsite"));
    }
    {
        Recordset ligne;
        ligne.Open(QStringLiteral("Select * from Site where NumSite =") + QString::number(numero), ConSite);
        if (ligne.Eof())
            return false;
        numsite = numero;
        lireLigne(ligne);
    }

    if (!display)
        return true;
    EditeurApparenceSite* editeur = EditeurApparenceSite::Courant();
    // Without an editor (a studio run without windows) nothing is shown: a load as without display.
    if (!editeur)
        return true;
    return editeur->Ouvrir(*this) != -1;
}

void WebSite::lireLigne(const Recordset& ligne)
{
    TitreSite = texte(ligne, "TitreSite", QStringLiteral("Mon Site"));
    TypBoutonDetail = modeleBouton(ligne, "TypBoutonDetail");
    TypBouton = modeleBouton(ligne, "TypBouton");
    BordureCouleurSite = entier(ligne, "BordureCouleurSite", Blanc);
    BordureSite = entier(ligne, "BordureSite", 0);
    CouleurFondSite = entier(ligne, "CouleurFondSite", Blanc);
    CouleurMenuCategories = entier(ligne, "CouleurMenuCategories", Blanc);
    CouleurMenuPages = entier(ligne, "CouleurMenuPages", Blanc);
    ImageFondSite = texte(ligne, "ImageFondSite");
    LogoSite = texte(ligne, "LogoSite");
    Separateur = texte(ligne, "Separateur");
    StyleCategories = texte(ligne, "NumStyleCategorieS", QStringLiteral("0"));
    StylePages = texte(ligne, "NumStylePageS", QStringLiteral("0"));
    PositionMenuCategories = positionMenu(ligne, "PositionMenuCategories", 1);
    PositionMenuPages = positionMenu(ligne, "PositionMenuPages", 0);
    TailleFixeSite = booleen(ligne, "TailleFixeSite", false);
    TailleMenuCategories = entier(ligne, "TailleMenuCategories", 50);
    TailleMenuPages = entier(ligne, "TailleMenuPages", 50);
    TailleSite = entier(ligne, "TailleSite", 800);
    CouleurCaseMenuCategories = entier(ligne, "CouleurCaseMenuCategories", Blanc);
    CouleurCaseMenuPages = entier(ligne, "CouleurCaseMenuPages", Blanc);
    ImageFondCateg = texte(ligne, "ImageFondCateg");
    ImageFondPages = texte(ligne, "ImageFondPages");
    CenterMenuRubrique = booleen(ligne, "CenterMenuRubrique", false);
    CenterMenuPage = booleen(ligne, "CenterMenuPage", false);
    DecalHauteurRubrique = entier(ligne, "DecalHauteurRubrique", 0);
    DecalHauteurPage = entier(ligne, "DecalHauteurPage", 0);
    HauteurRubrique = entier(ligne, "HauteurRubrique", 0);
    HauteurPage = entier(ligne, "HauteurPage", 0);
    MotsCles = texteMoteurs(ligne, "MotsCles");
    Description = texteMoteurs(ligne, "Description");
    BackgroundAttachment = texte(ligne, "BackgroundAttachment", QStringLiteral("fixed"));
    BackgroundPosition = texte(ligne, "BackgroundPosition", QStringLiteral("top left"));
    BackgroundRepeat = texte(ligne, "BackgroundRepeat", QStringLiteral("no-repeat"));
    CompCateg = entier(ligne, "CompCateg", 0);
    CompPages = entier(ligne, "CompPages", 0);
    HautPlusCateg = entier(ligne, "HautPlusCateg", 0);
    HautPlusPages = entier(ligne, "HautPlusPages", 0);
    LongPlusCateg = entier(ligne, "LongPlusCateg", 0);
    LongPlusPages = entier(ligne, "LongPlusPages", 0);
    CouleurBody = entier(ligne, "CouleurBody", Blanc);
    HauteurCourantCateg = entier(ligne, "HauteurCourantCateg", 0);
    HauteurCourantPages = entier(ligne, "HauteurCourantPages", 0);
    themesite = entier(ligne, "themesite", 0);
    ModeleSite = texte(ligne, "ModeleSite");
    StyleTexte = entier(ligne, "StyleTexte", 0);
    StyleTitreLigne = entier(ligne, "StyleTitreLigne", 0);
    CouleurPerso = entier(ligne, "CouleurPerso", 0);
    PositionBoutonCategories = entier(ligne, "PositionBoutonCategories", 1);
    PositionBoutonPages = entier(ligne, "PositionBoutonPages", 1);
    ExportFond = booleen(ligne, "ExportFond", true);
    menugroupe = booleen(ligne, "menugroupe", false);
    imgmodele = texte(ligne, "imgmodele");
    ImageExtFondSite = texte(ligne, "ImageExtFondSite");
    GenAuto = booleen(ligne, "GenAuto", true);
    LockPicture = booleen(ligne, "LockPicture", true);
    imgprec = texte(ligne, "imgprec");
    imgsuiv = texte(ligne, "imgsuiv");
    imghautmenu = texte(ligne, "imghautmenu");
    imgbasmenu = texte(ligne, "imgbasmenu");
    allvisible = booleen(ligne, "allvisible", false);
    iconsite = texte(ligne, "iconsite");
    header = texte(ligne, "header");
    ImageFondCategRepeat = booleen(ligne, "ImageFondCategRepeat", true);
    ImageFondPagesRepeat = octet(ligne, "ImageFondPagesRepeat", 255);
    // A selected cell without a colour of its own looks as an unselected one.
    CouleurCaseMenuCategoriessel = entier(ligne, "CouleurCaseMenuCategoriessel", CouleurCaseMenuCategories);
    CouleurCaseMenuPagessel = entier(ligne, "CouleurCaseMenuPagessel", CouleurCaseMenuPages);
}

int32_t WebSite::Initialiser(Connexion& connexion, bool display)
{
    ConSite = &connexion;
    int32_t numero = 0;
    {
        Recordset table;
        table.Open(QStringLiteral("Site"), ConSite, Recordset::MiseAJour);
        table.AddNew();
        table["CouleurMenuPages"] = 0xFF0000;
        table["CouleurMenuCategories"] = 0x00FF00;
        table["MotsCles"] = QStringLiteral(" ");
        table["Description"] = QStringLiteral(" ");
        table["PositionBoutonCategories"] = 1;
        table["PositionBoutonPages"] = 1;
        table["menugroupe"] = false;
        table["allvisible"] = false;
        table["header"] = QStringLiteral(" ");
        table.Update();
        numero = Basic::CLng(table.Field("NumSite"));
    }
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
    for (; !lignes.Eof(); lignes.MoveNext())
        libelles.Add(texte(lignes, "Libelle"), texte(lignes, "IdLangue"));
    return libelles;
}

void WebSite::EnregistrerLibellesLangue(const QString& id, const Collection<QString>& libelles)
{
    Recordset lignes;
    lignes.Open(QStringLiteral("Select * from LibelleLangue where NumId = ?"), &connexion(), Recordset::MiseAJour,
                {id});
    for (; !lignes.Eof(); lignes.MoveNext()) {
        lignes["Libelle"] = libelles.Item(texte(lignes, "IdLangue"));
        lignes.Update();
    }
}
