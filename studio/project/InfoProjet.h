#pragma once

#include <QMap>
#include <QString>
#include <cstdint>

// The settings of the open project that live in its project file (.ovx), one value a line.
// Line 14, the generation mode, is not kept here but in the setting Generation/OptionGen.
struct InfoProjet
{
    InfoProjet();

    QString RepExport; // 1
    QString FtpServeur; // 2
    QString FtpLogin; // 3
    QString FtpPassword; // 4, stored encrypted
    QString Transfere; // 5
    QString AdresseSite; // 6
    QString ConnexionRas; // 7
    QString RasLogin; // 8
    QString RasPassword; // 9, stored encrypted
    QString RepDistant; // 10
    QString NomFichierProjet; // the file's name, set by the reader, never written
    QString EmailReponse; // 11
    QString Verrou; // 12
    QString FtpPort; // 13
    bool DynamiqueTransfere = false; // 15
    QString ForumLogin; // 16
    QString ForumPassword; // 17, stored encrypted
    QString VersionBase = QStringLiteral("3.01"); // 18
    int32_t SauvegardeAuto = 0; // 19
    QString MysqlServeur; // 20
    QString MysqlBase = QStringLiteral("OrvaneStudio"); // 21
    QString MysqlLogin; // 22
    QString MysqlPassword; // 23, stored encrypted
    QString FtpType = QStringLiteral("BINARY"); // 24
    QString FtpPassif = QStringLiteral("FALSE"); // 25
    QString Copyright; // 26

    // The password lines as the reader found them, by line number. A password still holding the
    // value read is written back as it was stored; so is one that this user's key cannot open
    // (it reads as empty) while it stays empty. A password found in clear is encrypted.
    struct MotDePasseLu {
        QString stocke;
        QString clair;
    };
    QMap<int, MotDePasseLu> MotsDePasseLus;

    static constexpr int NombreDeLignes = 26;
    // The database engine's default user, the default login of the forum and of MySQL.
    static constexpr const char* UtilisateurParDefaut = "Admin";
};

// Reads a project file; missing or unreadable lines leave their defaults. Stores line 14 in the
// generation-mode setting. Raises Erreur when the file cannot be read or is not text.
InfoProjet LireFichierProjet(const QString& chemin);

// Writes the 26 lines of the record, replacing the file whole (private to the user).
void EcrireFichierProjet(const QString& chemin, const InfoProjet& info);
