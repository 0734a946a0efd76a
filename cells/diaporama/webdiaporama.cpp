// The slideshow's rows: creation, loading, saving with its slides, change check, deletion and
// copies.
#include "cells/diaporama/webdiaporama.h"

#include "cells/NomsObjets.h"
#include "cells/ObjetImage.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"
#include "webutils/CImageInfo.h"

// The kind under which supprimer looks for the cells that show a slideshow.
const QString webdiaporama::Type = QStringLiteral("Diaporama");

namespace {

const QString LabelPrecDefaut = QStringLiteral("Image précédente");
const QString LabelSuivDefaut = QStringLiteral("Image suivante");

// Only a Null column gives the default; a stored empty string is returned as it is.
QString texteOu(const Recordset& rs, const char* colonne, const QString& defaut)
{
    const QVariant v = rs.Field(colonne);
    return Basic::IsNull(v) ? defaut : v.toString();
}

// The picture's size as the image row can hold it: a side beyond 16 bits gives 0 x 0, as an
// unreadable file does.
std::pair<int16_t, int16_t> tailleImage(const QString& chemin)
{
    CImageInfo info;
    info.ReadImageInfo(chemin);
    const int32_t l = info.Width();
    const int32_t h = info.Height();
    // The test comes before the narrowing to 16 bits: a width of 40000 would otherwise become
    // -25536. One side over the limit gives 0 for both, so 40000 x 300 is stored as 0 x 0.
    if (l < 0 || h < 0 || l > webdiaporama::CoteMaximum || h > webdiaporama::CoteMaximum)
        return {0, 0};
    return {int16_t(l), int16_t(h)};
}

} // namespace

// Creates the row at once, so a new slideshow exists in the database before its first Enregistrer,
// which only updates a row it finds.
int32_t webdiaporama::Initialiser(Connexion* con, Connexion* conweb, int32_t TypePage)
{
    (void)conweb;
    (void)TypePage;
    ConnexionDiaporama = con;
    NomDiaporama = QStringLiteral("Nouveau");
    numdiaporama = ProchainNumero(ConnexionDiaporama, QStringLiteral("Diaporama"),
                                             QStringLiteral("NumDiaporama"));
    Recordset rs;
    // The number -1 is meant to match no row: the recordset is opened empty, just to receive the
    // new one.
    rs.Open(QStringLiteral("Select * from Diaporama where NumDiaporama = -1"), ConnexionDiaporama, Recordset::MiseAJour);
    rs.AddNew();
    rs["numdiaporama"] = numdiaporama;
    rs["NomDiaporama"] = NomDiaporama;
    rs["labelprec"] = LabelPrecDefaut;
    rs["labelsuiv"] = LabelSuivDefaut;
    rs["TempsAffichage"] = 0;
    rs.Update();
    rs.Close();
    labelprec = LabelPrecDefaut;
    labelsuiv = LabelSuivDefaut;
    Modif = false;
    return numdiaporama;
}

// Returns true whether or not a row has this number. The picture names and sizes are not loaded
// here; the editor fills them in when it lists the slides.
bool webdiaporama::Ouvrir(int32_t num, Connexion* con, Connexion* conweb, const QString& chemsrc)
{
    (void)conweb;
    (void)chemsrc;
    ConnexionDiaporama = con;
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Diaporama where NumDiaporama = ?"), ConnexionDiaporama,
            Recordset::LectureSeule, {num});
    if (!rs.Eof()) {
        numdiaporama = Basic::CLng(rs.Field("numdiaporama"));
        NomDiaporama = texteOu(rs, "NomDiaporama", QStringLiteral("Nouveau diaporama"));
        labelprec = texteOu(rs, "labelprec", LabelPrecDefaut);
        labelsuiv = texteOu(rs, "labelsuiv", LabelSuivDefaut);
        // A row without a flag is exported again rather than refused.
        MustBeExported = Basic::CBool(Basic::Nz(rs.Field("MustBeExported"), true));
        // A missing time reads as 0, which is manual mode.
        TempsAffichage = Basic::CLng(Basic::Nz(rs.Field("TempsAffichage"), 0));
    }
    rs.Close();

    // The object manager loads one slideshow after another into the same object.
    Images.Clear();
    Recordset diapos;
    // num is the table's counter, so sorting by it gives the order in which the slides were
    // stored, and that is the display order.
    diapos.Open(QStringLiteral("Select * From Imagesdiapo where NumDiaporama = ? order by num"), ConnexionDiaporama,
                Recordset::LectureSeule, {numdiaporama});
    for (; !diapos.Eof(); diapos.MoveNext())
        Images.Add(diapos.Entier("num", 0), diapos.Entier("numdiaporama", 0), diapos.Entier("numimage", 0));
    for (ImageDiapo& diapo : Images)
        diapo.supprimer = false;
    Modifie = -1;
    return true;
}

// Tests for the image's row only, not for its picture file. Numbers of 0 or less, such as the -1
// of an unsaved slide, are answered without a query.
bool webdiaporama::imageExiste(int32_t numimage) const
{
    if (numimage <= 0)
        return false;
    Recordset rs;
    rs.Open(QStringLiteral("Select numimage From Image where numimage = ?"), ConnexionDiaporama,
            Recordset::LectureSeule, {numimage});
    return !rs.Eof();
}

// Gives null both when the image's row is missing and when the image refuses to open, so callers
// need a single test. The caller owns the object.
std::unique_ptr<ObjetImage> webdiaporama::ouvrirImage(const ImageDiapo& diapo) const
{
    if (!imageExiste(diapo.numimage))
        return nullptr;
    // One image object per slide: nothing of one slide can reach the next.
    std::unique_ptr<ObjetImage> image = ObjetImage::Creer();
    if (!image->Ouvrir(diapo.numimage, ConnexionDiaporama, nullptr, QString()))
        return nullptr;
    return image;
}

// Accepts any slide: one never saved has -1 for both numbers, so neither deletion happens. The
// image goes first; if that throws, the slide's row is still there to lead to it.
void webdiaporama::supprimerDiapo(const ImageDiapo& diapo)
{
    if (auto image = ouvrirImage(diapo))
        image->supprimer(-1);
    if (diapo.num > 0)
        ConnexionDiaporama->Execute(QStringLiteral("delete from Imagesdiapo where num = ?"), {diapo.num});
}

// Gives the slide an image object if it lacks one, then its row, and writes both numbers back into
// diapo. The image has to come first because the row refers to it.
void webdiaporama::stockerNouvelleDiapo(ImageDiapo& diapo, int position)
{
    // A slide made by a copy already has its image object.
    if (!imageExiste(diapo.numimage)) {
        const std::unique_ptr<ObjetImage> image = ObjetImage::Creer();
        image->Initialiser(ConnexionDiaporama);
        // The position serves only to name the image: the third slide of slideshow 12 gets "Image
        // diapo 12_3".
        const QString nom = QStringLiteral("Image diapo %1_%2").arg(numdiaporama).arg(position);
        image->SetNom(nom);
        // The file is measured now, from the path chosen in the editor; an unreadable one gives 0
        // x 0.
        const auto [largeur, hauteur] = tailleImage(diapo.cheminimage);
        image->ChoisirImage(nom, diapo.cheminimage, largeur, hauteur);
        image->MustBeExported = true;
        image->Enregistrer(false, false);
        diapo.numimage = image->Numero();
    }
    diapo.numdiaporama = numdiaporama;
    // num is the table's counter: the database numbers the row.
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Imagesdiapo where num = -1"), ConnexionDiaporama, Recordset::MiseAJour);
    rs.AddNew();
    rs["numdiaporama"] = numdiaporama;
    rs["numimage"] = diapo.numimage;
    rs.Update();
    // Read before closing, while the recordset is still on the new row. With a number above 0, the
    // slide counts as stored at the next Enregistrer.
    diapo.num = Basic::CLng(rs.Field("num"));
    rs.Close();
}

// Updates the slideshow's row, then sorts each slide into one of three cases: deleted, kept as
// stored, or stored as new. The return value is false on every path and so tells nothing about
// success; failures arrive as exceptions.
bool webdiaporama::Enregistrer(bool copy_file, bool new_file)
{
    (void)copy_file;
    (void)new_file;
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Diaporama where NumDiaporama = ?"), ConnexionDiaporama, Recordset::MiseAJour,
            {numdiaporama});
    // Without a row nothing is inserted for the slideshow itself, yet its slides are still
    // processed.
    if (!rs.Eof()) {
        rs["NomDiaporama"] = NomDiaporama;
        rs["labelprec"] = labelprec;
        rs["labelsuiv"] = labelsuiv;
        rs["TempsAffichage"] = TempsAffichage;
        rs["MustBeExported"] = true;
        rs.Update();
    }
    rs.Close();

    // The survivors are gathered apart, so positions in Images do not shift during the loop and
    // the list is replaced only once every slide has been handled.
    ColImages restantes;
    for (int i = 1; i <= Images.Count(); ++i) {
        // A reference, so the numbers given to a new slide stay in Images even if a later slide
        // throws.
        ImageDiapo& diapo = Images.Item(i);
        if (diapo.supprimer) {
            supprimerDiapo(diapo);
            continue;
        }
        if (diapo.num > 0) {
            Recordset stockee;
            stockee.Open(QStringLiteral("Select num From Imagesdiapo where num = ?"), ConnexionDiaporama,
                         Recordset::LectureSeule, {diapo.num});
            // A slide with a number whose row has vanished falls through and is stored again like
            // a new one, reusing its image object if that still exists.
            if (!stockee.Eof()) {
                // A stored slide is never rewritten; one whose picture is gone goes with it.
                if (!imageExiste(diapo.numimage)) {
                    supprimerDiapo(diapo);
                    continue;
                }
                // Add sets the three numbers only; the assignment through the returned reference
                // brings over the path, name and size as well.
                restantes.Add(diapo.num, diapo.numdiaporama, diapo.numimage) = diapo;
                continue;
            }
        }
        // The position counts deleted slides too: with the second of three slides removed, a new
        // third slide is still named with 3.
        stockerNouvelleDiapo(diapo, i);
        restantes.Add(diapo.num, diapo.numdiaporama, diapo.numimage) = diapo;
    }
    Images = std::move(restantes);
    return false;
}

// Compares the object with the database rather than relying on a flag. True means there is nothing
// to save.
bool webdiaporama::VerifModif()
{
    try {
        Recordset rs;
        rs.Open(QStringLiteral("Select * from Diaporama where NumDiaporama = ?"), ConnexionDiaporama,
                Recordset::LectureSeule, {numdiaporama});
        if (rs.Eof())
            return false;
        // A Null column counts as different even though Ouvrir replaced it with a default, so such
        // a slideshow is reported as changed until it is saved.
        const auto texte = [&](const char* colonne, const QString& attendu) {
            const QVariant v = rs.Field(colonne);
            return !Basic::IsNull(v) && v.toString() == attendu;
        };
        const QVariant temps = rs.Field("TempsAffichage");
        if (!texte("NomDiaporama", NomDiaporama) || !texte("labelprec", labelprec) || !texte("labelsuiv", labelsuiv)
            || Basic::IsNull(temps) || Basic::CLng(temps) != TempsAffichage)
            return false;
        rs.Close();

        bool pareil = true;
        for (const ImageDiapo& diapo : Images) {
            if (diapo.supprimer) {
                // Removing a stored slide is a change to save; one never stored is nothing.
                if (diapo.num > 0)
                    pareil = false;
                continue;
            }
            Recordset ligne;
            ligne.Open(QStringLiteral("Select * From Imagesdiapo where num = ?"), ConnexionDiaporama,
                       Recordset::LectureSeule, {diapo.num});
            // An unsaved slide has num -1 and finds no row, which is how additions are noticed.
            if (ligne.Eof()) {
                pareil = false;
                continue;
            }
            const QVariant chemin = ligne.Field("cheminimage");
            const QVariant numimage = ligne.Field("numimage");
            // A Null path is no difference: stockerNouvelleDiapo leaves this column unset, while
            // the slide in memory keeps the path it was added with.
            if (!Basic::IsNull(chemin) && chemin.toString() != diapo.cheminimage)
                pareil = false;
            if (!Basic::IsNull(numimage) && Basic::CLng(numimage) != diapo.numimage)
                pareil = false;
        }
        return pareil;
    } catch (const Erreur&) {
        return false;
    }
}

// Works from the stored rows and not from Images, so slides added but never saved play no part.
void webdiaporama::supprimer(int32_t numcase)
{
    ConnexionDiaporama->Execute(QStringLiteral("DELETE FROM Diaporama Where NumDiaporama = ?"), {numdiaporama});
    // The image numbers are collected first and the recordset goes out of scope before any image
    // is deleted, so no reading is under way during the deletions. The slide rows must outlast
    // this step, as they alone lead to the images.
    QList<ImageDiapo> diapos;
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Imagesdiapo Where NumDiaporama = ?"), ConnexionDiaporama,
                Recordset::LectureSeule, {numdiaporama});
        for (; !rs.Eof(); rs.MoveNext()) {
            ImageDiapo diapo;
            // A Null number becomes -1, for which ouvrirImage gives null, so the slide is passed
            // over.
            diapo.numimage = rs.Entier("numimage", -1);
            diapos << diapo;
        }
    }
    for (const ImageDiapo& diapo : diapos)
        if (auto image = ouvrirImage(diapo))
            image->supprimer(-1);
    ConnexionDiaporama->Execute(QStringLiteral("DELETE FROM Imagesdiapo Where NumDiaporama = ?"), {numdiaporama});
    NomsObjets::SupprimerCasesObjet(*ConnexionDiaporama, Type, numdiaporama, numcase);
}

// Expects copie to have its number and connection already. That connection must reach the database
// receiving the copied images, because the save at the end looks for them there.
void webdiaporama::CopierContenu(webdiaporama& copie, const DestinationCopie& vers)
{
    copie.labelprec = labelprec;
    copie.labelsuiv = labelsuiv;
    copie.TempsAffichage = TempsAffichage;
    copie.MustBeExported = true;
    for (const ImageDiapo& diapo : Images) {
        if (diapo.supprimer)
            continue;
        auto image = ouvrirImage(diapo);
        if (!image)
            continue; // its picture is gone: nothing to copy
        const std::unique_ptr<ObjetPage> copieImage =
            vers.autreProjet ? image->CopieTo(vers.connexion, vers.cheminprojet) : image->Copie();
        // The -1 makes Enregistrer create a row for the slide, while the copied image's number
        // stops stockerNouvelleDiapo from building another image, so no file path is needed.
        // Slides skipped above leave no gap, and the others keep their order.
        copie.Images.Add(-1, copie.numdiaporama, copieImage->Numero());
    }
    // Writes the captions and time over the copy's row and stores the slides added above.
    copie.Enregistrer();
}
