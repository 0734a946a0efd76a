/*
 * Reads and writes the project file, turning numbered lines into record fields and back. One
 * table, kTextLines, drives both directions for the texts, while the generation mode, the transfer
 * flag and the automatic-save number are handled apart. Passwords are decrypted on reading, and
 * their stored form travels in MotsDePasseLus to the writer, so that an untouched one can be
 * written back as it was. The generation mode passes through the shared settings, so writing takes
 * the mode set there at that moment.
 */
#include "studio/project/InfoProjet.h"

#include "platform/base/Basic.h"
#include "platform/files/Chemin.h"
#include "platform/base/Erreur.h"
#include "platform/base/Essayer.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Secrets.h"
#include "platform/files/Settings.h"

#include <QStringList>
#include <array>

namespace {

const QString kLigneFin = QStringLiteral("\r\n");
const QString kModeGenerationDefaut = QStringLiteral("Statique");

// The built-in passwords are settings, read as stored (encrypted or, as first shipped, in clear).
QString defaultPassword(const QString& key, const QString& builtIn)
{
    return Secrets::Dechiffrer(Settings::GetSetting(QStringLiteral("Defauts"), key, builtIn));
}

// Ties a line number, counted from 1, to a field through a pointer to member, so reader and writer
// cannot disagree on where a value stands; secret sends it through Secrets.
struct TextLine {
    int line;
    QString InfoProjet::*field;
    bool secret;
};

// Every text line of the file; 14 (generation mode), 15 and 19 are not texts of the record.
const std::array<TextLine, 23> kTextLines = {{
    {1, &InfoProjet::RepExport, false},
    {2, &InfoProjet::FtpServeur, false},
    {3, &InfoProjet::FtpLogin, false},
    {4, &InfoProjet::FtpPassword, true},
    {5, &InfoProjet::Transfere, false},
    {6, &InfoProjet::AdresseSite, false},
    {7, &InfoProjet::ConnexionRas, false},
    {8, &InfoProjet::RasLogin, false},
    {9, &InfoProjet::RasPassword, true},
    {10, &InfoProjet::RepDistant, false},
    {11, &InfoProjet::EmailReponse, false},
    {12, &InfoProjet::Verrou, false},
    {13, &InfoProjet::FtpPort, false},
    {16, &InfoProjet::ForumLogin, false},
    {17, &InfoProjet::ForumPassword, true},
    {18, &InfoProjet::VersionBase, false},
    {20, &InfoProjet::MysqlServeur, false},
    {21, &InfoProjet::MysqlBase, false},
    {22, &InfoProjet::MysqlLogin, false},
    {23, &InfoProjet::MysqlPassword, true},
    {24, &InfoProjet::FtpType, false},
    {25, &InfoProjet::FtpPassif, false},
    {26, &InfoProjet::Copyright, false},
}};

constexpr int kLigneModeGeneration = 14;
constexpr int kLigneDynamiqueTransfere = 15;
constexpr int kLigneSauvegardeAuto = 19;

// A value is one line: a line break (CR LF, CR or LF) inside it would shift every line after it,
// and a NUL would make the file unreadable as text. Each becomes a blank.
QString oneLine(QString value)
{
    // The pair goes first, so that "a\r\nb" gives one blank and not two.
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    value.replace(QChar(0), QLatin1Char(' '));
    return value;
}

} // namespace

InfoProjet::InfoProjet()
    : ForumLogin(QString::fromLatin1(UtilisateurParDefaut))
    , ForumPassword(defaultPassword(QStringLiteral("ForumPassword"), QStringLiteral("*vopex*")))
    , MysqlLogin(QString::fromLatin1(UtilisateurParDefaut))
    , MysqlPassword(defaultPassword(QStringLiteral("MysqlPassword"), QStringLiteral("tulce")))
{
}

InfoProjet LireFichierProjet(const QString& chemin)
{
    const QByteArray octets = FichierTexte::LireOctets(chemin);
    // Not a project file (another file chosen by mistake, a damaged disk): refusing it keeps
    // anyone from writing defaults over it.
    if (octets.contains('\0'))
        throw Erreur(321, QStringLiteral("Le fichier \"%1\" n'est pas un fichier projet : son contenu n'est pas du texte.")
                              .arg(chemin));
    const QStringList lignes = FichierTexte::Lignes(FichierTexte::Decoder(octets));

    InfoProjet info;
    info.NomFichierProjet = Chemin::NomFichier(chemin);
    auto present = [&lignes](int line) { return line <= lignes.size(); };
    auto at = [&lignes](int line) { return lignes.at(line - 1); };

    for (const TextLine& text : kTextLines) {
        if (!present(text.line))
            continue;
        if (!text.secret) {
            info.*text.field = at(text.line);
            continue;
        }
        const QString stocke = at(text.line);
        info.*text.field = Secrets::Dechiffrer(stocke);
        info.MotsDePasseLus.insert(text.line, {stocke, info.*text.field});
    }
    if (present(kLigneDynamiqueTransfere)) {
        Essayer([&] { info.DynamiqueTransfere = Basic::CBool(at(kLigneDynamiqueTransfere)); });
    }
    if (present(kLigneSauvegardeAuto)) {
        Essayer([&] { info.SauvegardeAuto = Basic::CLng(at(kLigneSauvegardeAuto)); });
    }
    // Saved even when the line is missing, since the setting would otherwise keep the mode of the
    // project opened before.
    Settings::SaveSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"),
                          present(kLigneModeGeneration) ? at(kLigneModeGeneration) : kModeGenerationDefaut);
    return info;
}

void EcrireFichierProjet(const QString& chemin, const InfoProjet& info)
{
    // All 26 places exist from the start and can be filled in any order: 23 by the table and the
    // other three below it.
    QStringList lignes(InfoProjet::NombreDeLignes);

    for (const TextLine& text : kTextLines) {
        const QString& value = info.*text.field;
        if (!text.secret) {
            lignes[text.line - 1] = oneLine(value);
            continue;
        }
        const auto read = info.MotsDePasseLus.constFind(text.line);
        // All three conditions are needed: a record not read from a file has no entry, an edited
        // password differs from clair, and one stored in clear fails EstChiffre. Each of these
        // goes to Chiffrer.
        const bool unchanged = read != info.MotsDePasseLus.cend() && read->clair == value
            && Secrets::EstChiffre(read->stocke);
        lignes[text.line - 1] = unchanged ? read->stocke : Secrets::Chiffrer(value);
    }
    lignes[kLigneModeGeneration - 1] = oneLine(
        Settings::GetSetting(QStringLiteral("Generation"), QStringLiteral("OptionGen"), kModeGenerationDefaut));
    lignes[kLigneDynamiqueTransfere - 1] = info.DynamiqueTransfere ? QStringLiteral("True") : QStringLiteral("False");
    lignes[kLigneSauvegardeAuto - 1] = QString::number(info.SauvegardeAuto);

    FichierTexte::Ecrire(chemin, lignes.join(kLigneFin) + kLigneFin, FichierTexte::Acces::Prive);
}
