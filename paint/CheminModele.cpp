/*
 * Turns a stored model path into a full file path: separators are unified first, then the prefix
 * decides between the user's data folder and the program folder.
 */
#include "paint/CheminModele.h"

#include "platform/files/ProgramFolder.h"

namespace {

const QString Modeles = QStringLiteral("/modeles");
const QString Personnalises = QStringLiteral("/modeles/Personnalises/");

QString avecBarres(QString chemin)
{
    return chemin.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

QString CheminModele::DossierPersonnalises()
{
    return ProgramFolder::UserDataPath() + QStringLiteral("/modeles/Personnalises");
}

QString CheminModele::Fichier(const QString& stocke, const QString& programme)
{
    const QString relatif = avecBarres(stocke);
    // From \modeles\personnalises\a.png only a.png is kept, put after DossierPersonnalises().
    if (relatif.startsWith(Personnalises, Qt::CaseInsensitive))
        return DossierPersonnalises() + QLatin1Char('/') + relatif.mid(Personnalises.size());
    QString dossier = avecBarres(programme);
    // Trailing bars go, so that the join below adds one only when relatif brings none.
    while (dossier.endsWith(QLatin1Char('/')))
        dossier.chop(1);
    return dossier + (relatif.startsWith(QLatin1Char('/')) ? relatif : QLatin1Char('/') + relatif);
}

bool CheminModele::EstPersonnalise(const QString& stocke)
{
    return avecBarres(stocke).startsWith(Personnalises, Qt::CaseInsensitive);
}
