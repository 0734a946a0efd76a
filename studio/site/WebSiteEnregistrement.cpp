#include "studio/site/WebSite.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/image/OrvaneImageLib.h"
#include "webutils/CImageInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

namespace {

// The site's pictures in the project's data folder. A picked picture is copied there under a
// standard name (a stem and the picture's extension), and the row names that file.
class ImagesSite
{
public:
    ImagesSite()
    {
        m_projet = Chemin::Normaliser(FichiersTemporairesObjet::DossierProjet());
        m_donnees = FichiersTemporairesObjet::DossierDonnees(QString());
    }

    QString Fichier(const QString& nom) const { return Chemin::Resoudre(m_donnees, nom); }

    // Site backgrounds: "Pas d'image" is none; a value already holding its standard name stays;
    // anything else names a picture to copy (a bare name is looked for in the data folder).
    QString RegleFond(const QString& valeur, const QString& radical) const
    {
        if (valeur.isEmpty() || valeur == QLatin1String("Pas d'image"))
            return QString();
        if (valeur == avecExtension(radical, Chemin::Extension(valeur)))
            return valeur;
        const QString source = Chemin::ContientSeparateur(valeur) ? valeur : Fichier(valeur);
        return copierSousNom(source, radical);
    }

    // Other pictures: a bare name is a file of the data folder and stays; a path is copied.
    QString RegleImage(const QString& valeur, const QString& radical) const
    {
        if (valeur.isEmpty() || !Chemin::ContientSeparateur(valeur))
            return valeur;
        return copierSousNom(valeur, radical);
    }

    // The site icon keeps one name whatever the picture's kind.
    QString RegleIcone(const QString& valeur) const
    {
        static const QString Icone = QStringLiteral("favicon.ico");
        if (valeur.isEmpty() || !Chemin::ContientSeparateur(valeur))
            return valeur;
        if (!QFileInfo(valeur).isFile())
            return QString();
        copier(valeur, Fichier(Icone));
        return Icone;
    }

    // The picture of the data folder named `stocke`, scaled to the menu width (plus its share
    // of extra width) and to its own height plus its share of extra height, as `radical` and
    // the picture's extension.
    void Redimensionner(const QString& stocke, const QString& radical, int32_t largeurMenu, int32_t plusLargeur,
                        int32_t plusHauteur) const
    {
        const QString source = stocke.isEmpty() ? QString() : Fichier(stocke);
        if (source.isEmpty() || !QFileInfo(source).isFile())
            return;

        CImageInfo entete;
        QString lu = source; // the strict reader empties its argument for an empty file
        entete.ReadImageInfoStrict(lu);
        int32_t hauteur = entete.Height();
        if (hauteur <= 0) // a kind the header reader does not know: ask the decoders
            hauteur = QImageReader(source).size().height();

        const int32_t largeur = ajouterPourcentage(largeurMenu, plusLargeur);
        const int32_t nouvelleHauteur = ajouterPourcentage(hauteur, plusHauteur);

        const QString extension = extensionImage(stocke, source);
        const int32_t typeDestination = OrvaneImageLib::TypeDeLExtension(extension);
        // The bytes tell the kind of the source better than its name.
        int32_t typeSource = entete.ImageType();
        if (typeSource < OrvaneImageLib::TypeGif || typeSource > OrvaneImageLib::TypePng)
            typeSource = typeDestination;
        const QString destination = Fichier(avecExtension(radical, extension));
        FichiersTemporairesObjet::ProtegerRemplacement(destination);
        // A picture is at least one pixel each way: an empty menu width must not stop the save.
        OrvaneImageLib::OvxAllInWonderPlus(source, typeSource, destination, typeDestination, std::max(1, largeur),
                                           std::max(1, nouvelleHauteur));
    }

private:
    // The extension of the file name (never of a folder); a file without one takes that of its
    // kind, as its header shows it.
    static QString extensionImage(const QString& valeur, const QString& fichier)
    {
        const QString extension = Chemin::Extension(valeur);
        if (!extension.isEmpty() || !QFileInfo(fichier).isFile())
            return extension;
        CImageInfo entete;
        entete.ReadImageInfo(fichier);
        switch (entete.ImageType()) {
        case CImageInfo::Gif:
            return QStringLiteral("gif");
        case CImageInfo::Jpeg:
            return QStringLiteral("jpg");
        case CImageInfo::Png:
            return QStringLiteral("png");
        case CImageInfo::Bmp:
            return QStringLiteral("bmp");
        case CImageInfo::Pcx:
            return QStringLiteral("pcx");
        case CImageInfo::Tiff:
            return QStringLiteral("tif");
        default:
            return QString();
        }
    }

    // The size plus its percentage, each rounded half to even; overflow raises error 6.
    static int32_t ajouterPourcentage(int32_t taille, int32_t pourcentage)
    {
        return Basic::CLng(double(taille) + Basic::CLng(double(taille) * pourcentage / 100.0));
    }

    static QString avecExtension(const QString& radical, const QString& extension)
    {
        return extension.isEmpty() ? radical : radical + QLatin1Char('.') + extension;
    }

    QString copierSousNom(const QString& source, const QString& radical) const
    {
        if (!QFileInfo(source).isFile())
            return QString();
        const QString nom = avecExtension(radical, extensionImage(source, source));
        copier(source, Fichier(nom));
        return nom;
    }

    // Replaces the destination whole, or leaves it as it was on failure. A picture picked from
    // the data folder under its own standard name is already in place and is not touched.
    void copier(const QString& source, const QString& destination) const
    {
        const QString memeFichier = QFileInfo(destination).canonicalFilePath();
        if (!memeFichier.isEmpty() && memeFichier == QFileInfo(source).canonicalFilePath())
            return;
        if (QFileInfo(m_projet).isDir())
            QDir().mkpath(m_donnees);
        if (!QFileInfo(m_donnees).isDir())
            throw Erreur::Standard(Erreur::CheminIntrouvable, m_donnees);

        QFile lecture(source);
        if (!lecture.open(QIODevice::ReadOnly))
            throw erreurAcces(source);
        const QByteArray octets = lecture.readAll();
        if (lecture.error() != QFileDevice::NoError)
            throw erreurAcces(source);
        // A project left without saving finds the pictures its row names.
        FichiersTemporairesObjet::ProtegerRemplacement(destination);
        FichierTexte::Remplacer(destination, octets);
    }

    static Erreur erreurAcces(const QString& chemin)
    {
        return Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(chemin));
    }

    QString m_projet;
    QString m_donnees;
};

} // namespace

bool WebSite::Enregistrer()
{
    const ImagesSite images;
    Recordset ligne;
    ligne.Open(QStringLiteral("Select * from Site where NumSite =?"), &connexion(), Recordset::MiseAJour, {numsite});
    if (ligne.Eof())
        return false;

    // The search-engine texts are never stored empty: a loaded " " reads back as "".
    const auto nonVide = [](const QString& texte) { return texte.isEmpty() ? QStringLiteral(" ") : texte; };

    ligne["TitreSite"] = TitreSite;
    ligne["BordureCouleurSite"] = BordureCouleurSite;
    ligne["BordureSite"] = BordureSite;
    ligne["CouleurFondSite"] = CouleurFondSite;
    ligne["CouleurBody"] = CouleurBody;
    ligne["CouleurMenuCategories"] = CouleurMenuCategories;
    ligne["CouleurMenuPages"] = CouleurMenuPages;
    ligne["ImageFondSite"] = images.RegleFond(ImageFondSite, QStringLiteral("image_fond"));
    ligne["ImageExtFondSite"] = images.RegleFond(ImageExtFondSite, QStringLiteral("image_extfond"));
    ligne["TypBouton"] = TypBouton;
    ligne["TypBoutonDetail"] = TypBoutonDetail;
    ligne["LogoSite"] = LogoSite;
    ligne["Separateur"] = Separateur;
    ligne["ImageFondCateg"] = images.RegleImage(ImageFondCateg, QStringLiteral("categ_fond"));
    ligne["ImageFondPages"] = images.RegleImage(ImageFondPages, QStringLiteral("pages_fond"));
    ligne["imgmodele"] = images.RegleImage(imgmodele, QStringLiteral("ovx_modele_site"));
    ligne["NumStyleCategorieS"] = StyleCategories;
    ligne["NumStylePageS"] = StylePages;
    ligne["PositionMenuCategories"] = PositionMenuCategories;
    ligne["PositionMenuPages"] = PositionMenuPages;
    ligne["TailleFixeSite"] = TailleFixeSite;
    ligne["TailleMenuCategories"] = TailleMenuCategories;
    ligne["TailleMenuPages"] = TailleMenuPages;
    ligne["TailleSite"] = TailleSite;
    ligne["CouleurCaseMenuCategories"] = CouleurCaseMenuCategories;
    ligne["CouleurCaseMenuPages"] = CouleurCaseMenuPages;
    ligne["CouleurCaseMenuCategoriessel"] = CouleurCaseMenuCategoriessel;
    ligne["CouleurCaseMenuPagessel"] = CouleurCaseMenuPagessel;
    ligne["HauteurPage"] = HauteurPage;
    ligne["HauteurRubrique"] = HauteurRubrique;
    ligne["CenterMenuPage"] = CenterMenuPage;
    ligne["CenterMenuRubrique"] = CenterMenuRubrique;
    ligne["DecalHauteurPage"] = DecalHauteurPage;
    ligne["DecalHauteurRubrique"] = DecalHauteurRubrique;
    ligne["PositionBoutonCategories"] = PositionBoutonCategories;
    ligne["PositionBoutonPages"] = PositionBoutonPages;
    ligne["MotsCles"] = nonVide(MotsCles);
    ligne["Description"] = nonVide(Description);
    ligne["BackgroundAttachment"] = BackgroundAttachment;
    ligne["BackgroundPosition"] = BackgroundPosition;
    ligne["BackgroundRepeat"] = BackgroundRepeat;
    ligne["CompCateg"] = CompCateg;
    ligne["CompPages"] = CompPages;
    ligne["HautPlusCateg"] = HautPlusCateg;
    ligne["HautPlusPages"] = HautPlusPages;
    ligne["LongPlusCateg"] = LongPlusCateg;
    ligne["LongPlusPages"] = LongPlusPages;
    ligne["HauteurCourantCateg"] = HauteurCourantCateg;
    ligne["HauteurCourantPages"] = HauteurCourantPages;
    ligne["themesite"] = themesite;
    ligne["ModeleSite"] = ModeleSite;
    ligne["StyleTexte"] = StyleTexte;
    ligne["StyleTitreLigne"] = StyleTitreLigne;
    ligne["CouleurPerso"] = CouleurPerso;
    ligne["ExportFond"] = ExportFond;
    ligne["menugroupe"] = menugroupe;
    ligne["GenAuto"] = GenAuto;
    ligne["LockPicture"] = LockPicture;
    ligne["header"] = header;
    ligne["ImageFondCategRepeat"] = ImageFondCategRepeat ? 1 : 0;
    ligne["ImageFondPagesRepeat"] = ImageFondPagesRepeat != 0 ? 1 : 0;
    ligne["imgprec"] = images.RegleImage(imgprec, QStringLiteral("imgprec_site"));
    ligne["imgsuiv"] = images.RegleImage(imgsuiv, QStringLiteral("imgsuiv_site"));

    // Both pictures of the menu block take the category menu's width and extra sizes.
    const QString hautMenu = images.RegleImage(imghautmenu, QStringLiteral("imghm_site"));
    ligne["imghautmenu"] = hautMenu;
    if (!imghautmenu.isEmpty())
        images.Redimensionner(hautMenu, QStringLiteral("imghm_site_gen"), TailleMenuCategories, LongPlusCateg,
                              HautPlusCateg);
    const QString basMenu = images.RegleImage(imgbasmenu, QStringLiteral("imgbm_site"));
    ligne["imgbasmenu"] = basMenu;
    if (!imgbasmenu.isEmpty())
        images.Redimensionner(basMenu, QStringLiteral("imgbm_site_gen"), TailleMenuCategories, LongPlusCateg,
                              HautPlusCateg);

    ligne["iconsite"] = images.RegleIcone(iconsite);
    ligne["allvisible"] = allvisible;
    ligne.Update();
    return true;
}
