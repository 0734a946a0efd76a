#pragma once

#include <QString>

// Secrets kept by the program.
//  - Passwords that must be sent again (FTP, MySQL, dial-up, forum) are stored encrypted with a
//    key of the user's own, kept in the configuration folder (mode 0600, made on first use):
//    "ovx1:" followed by the base64 of nonce and cipher text (libsodium secretbox).
//  - Passwords that are only checked are stored as Argon2id hashes (crypto_pwhash_str), which
//    PHP's password_verify also accepts.
class Secrets
{
public:
    static constexpr const char* Prefixe = "ovx1:";

    // The stored form of a clear text; an empty text stays empty.
    static QString Chiffrer(const QString& clair);
    // The clear text of a stored form. A text without the prefix (older files kept passwords in
    // clear) is returned as is. A text that this user's key cannot open gives an empty text and
    // *ok false.
    static QString Dechiffrer(const QString& texte, bool* ok = nullptr);
    static bool EstChiffre(const QString& texte);

    // A keyed hash of a text, 16 hexadecimal digits: the same for this user's key every time,
    // not computable without it. Names files that must not be guessed from what they hold.
    static QString Empreinte(const QString& texte);

    // Cost of new password hashes: 19 MiB and two passes, so that a burst of logins on a small
    // host stays within its memory. Older hashes name their own cost and keep verifying. The
    // site's login (class_db.php) hashes with the same figures.
    static constexpr int CoutMemoireMotDePasse = 19456; // KiB
    static constexpr int CoutTempsMotDePasse = 2;

    static QString HacherMotDePasse(const QString& motDePasse);
    static bool VerifierMotDePasse(const QString& motDePasse, const QString& hache);

    // The key file of the current configuration folder.
    static QString FichierCle();
};
