/*
 * Builds the list of site templates, either from values given one by one or by scanning a folder
 * of templates. The scan keeps the sub-folders that hold the two required files, appends a record
 * with starting values for each through the long Add, then lets the caller's reader complete that
 * record in place. Both routes end in the inherited two-argument Add, which takes the finished
 * record and its key.
 */
#include "studio/site/cListeModeleSite.h"

#include "platform/files/Chemin.h"

#include <QDir>
#include <QFileInfo>

// The values are matched by position, and long runs share one type, so two swapped arguments still
// compile and land in the wrong members. Note that BtMask_Haut comes before BtMask_gauche here,
// the reverse of their declaration in cModeleSite.
cListeModeleSite::Modele cListeModeleSite::Add(
    int32_t NumModeleSite, const QString& NomModeleSite, int32_t BordureSite, const QString& BordureCouleurSite,
    const QString& ImageFondSite, int32_t PositionMenuPages, int32_t TailleMenuPages,
    int32_t PositionMenuCategories, int32_t TailleMenuCategories, int32_t DecalHauteurRubrique,
    int32_t HauteurRubrique, int32_t DecalHauteurPage, int32_t HauteurPage, const QString& BackgroundPosition,
    const QString& BackgroundRepeat, const QString& BackgroundAttachment, const QString& ImageFondPages,
    const QString& ImageFondCateg, const QString& ImageFondLogo, int32_t Ox, int32_t Oy, int32_t Dx, int32_t dy,
    int32_t wi, int32_t he, int32_t Largeur, int32_t hauteur, int32_t BT_Haut, int32_t BT_Gauche,
    const QString& CheminModele, int32_t BtMask_Haut, int32_t BtMask_gauche, const QString& TypeBouton,
    const QString& TypeBoutonDetail, const QString& Key)
{
    cModeleSite modele;
    modele.NumModeleSite = NumModeleSite;
    modele.NomModeleSite = NomModeleSite;
    modele.BordureSite = BordureSite;
    modele.BordureCouleurSite = BordureCouleurSite;
    modele.ImageFondSite = ImageFondSite;
    modele.PositionMenuPages = PositionMenuPages;
    modele.TailleMenuPages = TailleMenuPages;
    modele.PositionMenuCategories = PositionMenuCategories;
    modele.TailleMenuCategories = TailleMenuCategories;
    modele.DecalHauteurRubrique = DecalHauteurRubrique;
    modele.HauteurRubrique = HauteurRubrique;
    modele.DecalHauteurPage = DecalHauteurPage;
    modele.HauteurPage = HauteurPage;
    modele.BackgroundPosition = BackgroundPosition;
    modele.BackgroundRepeat = BackgroundRepeat;
    modele.BackgroundAttachment = BackgroundAttachment;
    modele.ImageFondPages = ImageFondPages;
    modele.ImageFondCateg = ImageFondCateg;
    modele.ImageFondLogo = ImageFondLogo;
    modele.Ox = Ox;
    modele.Oy = Oy;
    modele.Dx = Dx;
    modele.dy = dy;
    modele.wi = wi;
    modele.he = he;
    modele.Largeur = Largeur;
    modele.hauteur = hauteur;
    modele.BT_Haut = BT_Haut;
    modele.BT_Gauche = BT_Gauche;
    modele.CheminModele = CheminModele;
    modele.BtMask_Haut = BtMask_Haut;
    modele.BtMask_gauche = BtMask_gauche;
    modele.TypeBouton = TypeBouton;
    modele.TypeBoutonDetail = TypeBoutonDetail;
    // Two arguments select the inherited overload, which the using declaration in the header keeps
    // visible beside this one.
    return Add(modele, Key);
}


int32_t cListeModeleSite::AjouterDossiers(const QString& dossierModSite, const LecteurDescription& lecteur)
{
    const QDir racine(dossierModSite);
    if (!racine.exists())
        return 0;

    int32_t ajoutes = 0;
    // Sorting by name without regard to case fixes the order of the entries, and so their numbers.
    const QStringList dossiers =
        racine.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& nom : dossiers) {
        const QString dossier = racine.filePath(nom);
        // Both files are tested before anything is added, so a rejected folder leaves no gap in
        // the numbers.
        if (!QFileInfo(Chemin::Resoudre(dossier, QStringLiteral("miniature.png"))).isFile()
            || !QFileInfo(Chemin::Resoudre(dossier, QStringLiteral("desc.mod"))).isFile())
            continue;

        // The number is taken before the append: with 3 entries present and folders a, b and c
        // where b lacks "desc.mod", a gets 4 and c gets 5. CheminModele starts empty; the folder
        // is only handed to the reader.
        const Modele modele = Add(count() + 1, nom, 0, QStringLiteral("#FFFFFF"), QString(), 1, 0, 2, 0, 0, 0, 0, 0,
                                  QStringLiteral("top left"), QStringLiteral("no-repeat"), QString(), QString(),
                                  QString(), QStringLiteral("0"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), 0, 0,
                                  QString(), QString());
        ++ajoutes;
        // The record is already in the list, so the reader's changes show there directly, and an
        // exception from it leaves the entry in place.
        if (lecteur)
            lecteur(*modele, dossier + QLatin1Char('/'), QStringLiteral("desc.mod"));
    }
    return ajoutes;
}
