#pragma once

#include "tests/support/ClientHttpDeTest.h"

#include <QRegularExpression>
#include <QString>

// A member's login on a served dynamic site, as a browser makes it: the access page read first,
// its form posted back with the session's token that it carries.
//   const auto reponse = ConnexionMembreDeTest::Connecter(visiteur, adresse + "pages/5.php", "membre", "secret");
namespace ConnexionMembreDeTest
{
// The session's token that a page's form carries; empty when it carries none.
inline QString Jeton(const QString& html)
{
    static const QRegularExpression jeton(QStringLiteral("name=\"ovx_jeton\" value=\"([0-9a-f]+)\""));
    return jeton.match(html).captured(1);
}

inline ClientHttpDeTest::Reponse Connecter(ClientHttpDeTest& visiteur, const QString& page, const QString& login,
                                           const QString& motDePasse)
{
    const QString jeton = Jeton(visiteur.Lire(page).Texte());
    return visiteur.Poster(page, {{QStringLiteral("ovx_login"), login},
                                  {QStringLiteral("ovx_motdepasse"), motDePasse},
                                  {QStringLiteral("ovx_jeton"), jeton}});
}
} // namespace ConnexionMembreDeTest
