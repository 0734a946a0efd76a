#include "cells/GestionCriteres.h"

#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "platform/image/OrvaneImageLib.h"
#include "webutils/CImageInfo.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace GestionCriteres {

namespace {

constexpr int32_t PasDeTable = -2;

// The data table of a product row's NumTable, or nothing when there is no row or its table is empty.
std::optional<int32_t> tableDuProduit(const QVariant& numTable)
{
    if (Basic::IsNull(numTable) || numTable.toString().isEmpty())
        return std::nullopt;
    return Basic::CLng(numTable);
}

struct Cible
{
    int32_t largeur = 0;
    int32_t hauteur = 0;
};

Cible cibleDuMode(int16_t mode, int32_t largeur, int32_t hauteur)
{
    switch (mode) {
    case 0:
        return {640, 480};
    case 1:
        return {800, 600};
    case 2:
        return {1024, 768};
    case 3:
        return {largeur, hauteur};
    default:
        return {};
    }
}

} // namespace

int32_t RechercheNumTable(Connexion& connexion, int32_t NumLigne)
{
    // The first product of the line, else the first product of its page (page 0 for a line of no
    // page), read in one statement: the preview asks it for every text of a page.
    Recordset rs;
    rs.Open(QStringLiteral("select (select NumTable from Produits where NumLigne = ?) as ParLigne, "
                           "(select NumTable from Produits where NumPage = "
                           "Nz((select NumPage from Ligne where NumLigne = ?), 0)) as ParPage"),
            &connexion, Recordset::LectureSeule, {NumLigne, NumLigne});
    if (rs.Eof())
        return PasDeTable;
    if (const auto parLigne = tableDuProduit(rs.Field(u"ParLigne")))
        return *parLigne;
    if (const auto parPage = tableDuProduit(rs.Field(u"ParPage")))
        return *parPage;
    return PasDeTable;
}

int32_t PourcentageReduction(int32_t largeurImage, int32_t hauteurImage, int16_t mode, int32_t largeur,
                             int32_t hauteur)
{
    const Cible cible = cibleDuMode(mode, largeur, hauteur);
    if (!(hauteurImage > 1 || largeurImage > 1) || cible.largeur <= 1 || cible.hauteur <= 1)
        return 100;
    const double rH = double(hauteurImage) / cible.hauteur;
    const double rW = double(largeurImage) / cible.largeur;
    // The larger ratio decides, so that a picture larger than the target in one direction only
    // fits it afterwards too.
    const double rapport = std::max(rH, rW);
    if (rapport < 1)
        return 100;
    // A picture hundreds of times the target still shrinks, to the smallest step the library takes.
    return std::max<int32_t>(1, Basic::CLng(100.0 / rapport));
}

void ReduireImageAuto(const QString& chemin, int16_t mode, int32_t largeur, int32_t hauteur)
{
    if (chemin.isEmpty())
        return;
    // Callers may write the path with either separator and the name in another case.
    const QString normalise = Chemin::Normaliser(chemin);
    const QString fichier = Chemin::Resoudre(Chemin::Dossier(normalise), Chemin::NomFichier(normalise));
    if (!QFileInfo(fichier).isFile())
        return;
    CImageInfo info;
    info.ReadImageInfo(fichier);
    const int32_t pourcentage = PourcentageReduction(info.Width(), info.Height(), mode, largeur, hauteur);
    if (pourcentage >= 100)
        return;
    // Any extension but the library's own lets it write the type it read.
    const int32_t type = OrvaneImageLib::TypeDeLExtension(Chemin::Extension(fichier));
    // On failure the picture stays as it was; the callers read its size again themselves.
    Essayer([&] { OrvaneImageLib::OvxRedimFromFile(fichier, fichier, type, type, pourcentage); });
}

QString RepertoireTemp()
{
    return QDir::toNativeSeparators(ProgramFolder::TempPath() + QLatin1Char('/'));
}

QString CheminPages(bool barreOblique)
{
    const QString stockage = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
    if (stockage.isEmpty())
        return QString();
    return stockage + (barreOblique ? QStringLiteral("/pages/") : QStringLiteral("\\pages\\"));
}

} // namespace GestionCriteres
