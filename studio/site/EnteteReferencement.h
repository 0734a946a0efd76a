#pragma once

#include <QString>

// The free header that the referencing dialog proposes: the thirteen meta lines of a generated
// page's head, built from the site's stored keywords and description and the project's reply-to
// address, copyright and site address.
class EnteteReferencement
{
public:
    struct Valeurs {
        QString motsCles;
        QString description;
        QString email;
        QString copyright;
        QString adresseSite;
    };

    // The thirteen lines, each ending with "\r\n". The values are escaped for an attribute
    // between double quotes.
    static QString Generer(const Valeurs& valeurs);
};
