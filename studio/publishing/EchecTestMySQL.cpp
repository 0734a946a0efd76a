/*
 * Turns the raw answer of the server's test script into a two-line message for the user. Message
 * sorts the answer in steps: no text, text without the failure token, a token without an error
 * number, then the number itself, which picks both the finding and the advice. No step recognises
 * a success, so it is meant for answers already known to be failures.
 */
#include "studio/publishing/EchecTestMySQL.h"

#include "studio/project/ConfigMySQL.h"
#include "studio/publishing/TestsConnexion.h"

#include <QRegularExpression>

namespace {

const QString ConseilCompte =
    QStringLiteral("Vérifiez l'identifiant et le mot de passe MySQL que votre hébergeur vous a donnés.");
const QString ConseilBase =
    QStringLiteral("Vérifiez le nom de la base : c'est celui que votre hébergeur a donné à la base de ce compte.");
const QString ConseilSite = QStringLiteral("Vérifiez l'adresse du site dans l'onglet Site.");

// The database client's error numbers that the test tells apart.
enum Numero {
    // Numbers from 1000 are sent by the database server, which was therefore reached; those from
    // 2000 come from the client library, when the connection could not be made or was lost. The
    // values are compared with the number read from the answer, so they must stay the real ones.
    BaseRefusee = 1044, // ER_DBACCESS_DENIED_ERROR
    CompteRefuse = 1045, // ER_ACCESS_DENIED_ERROR
    BaseInconnue = 1049, // ER_BAD_DB_ERROR
    HoteNonAutorise = 1130, // ER_HOST_NOT_PRIVILEGED
    CompteRefuseSocket = 1698, // ER_ACCESS_DENIED_NO_PASSWORD_ERROR
    ConnexionLocale = 2002, // CR_CONNECTION_ERROR
    ConnexionDistante = 2003, // CR_CONN_HOST_ERROR
    HoteInconnu = 2005, // CR_UNKNOWN_HOST
    ServeurParti = 2006, // CR_SERVER_GONE_ERROR
    ConnexionPerdue = 2013, // CR_SERVER_LOST
};

QString ligne(const QString& constat, const QString& conseil)
{
    // Debut ends with a colon and a space, which is why each finding starts in lower case. The
    // single line feed separates the finding from the advice.
    return EchecTestMySQL::Debut + constat + QLatin1Char('\n') + conseil;
}

// Text that came from outside, on one line and short, the password masked should it appear.
QString extrait(QString texte, const QString& motDePasse)
{
    // Line breaks become spaces, so quoted text cannot add lines to the two-line message.
    texte = texte.simplified();
    if (texte.size() > 300)
        texte = texte.left(300) + QStringLiteral("...");
    if (!motDePasse.isEmpty())
        texte.replace(motDePasse, QStringLiteral("********"));
    return texte;
}

} // namespace

QString EchecTestMySQL::Message(const QString& reponse, const Compte& compte)
{
    const QString jeton = QLatin1String(TestsConnexion::JetonEchec);
    // Blanks around the answer are dropped before the token is looked for, since it must stand at
    // the very start.
    const QString texte = reponse.trimmed();
    if (texte.isEmpty())
        return ligne(QStringLiteral("le site n'a pas répondu au test."), ConseilSite);
    // Such an answer may come from some other page, so the advice covers the site's address and
    // the remote folder as well.
    if (!texte.startsWith(jeton))
        return ligne(QStringLiteral("le site a répondu autrement que le script de test : «\u00a0%1\u00a0».")
                         .arg(extrait(texte, compte.motDePasse)),
                     ConseilSite + QStringLiteral(" Vérifiez aussi le répertoire dans l'onglet Transfert."));

    // "<number> : <the client's text>"
    const QString raison = texte.mid(jeton.size()).trimmed();
    // "1045 : Access denied" gives "1045" and "Access denied". The dot matches line breaks too, so
    // a client text of several lines is captured whole.
    const QRegularExpressionMatch lu = QRegularExpression(QStringLiteral("^(\\d+)\\s*:\\s*(.*)$"),
                                                          QRegularExpression::DotMatchesEverythingOption)
                                           .match(raison);
    if (!lu.hasMatch())
        return ligne(QStringLiteral("le serveur n'a pas donné de raison."), ConseilCompte);

    // Splits the typed server into host and port, so the messages below can name each separately.
    const ConfigMySQL::Adresse adresse = ConfigMySQL::Lire(compte.serveur);
    // A number too large for an int converts to 0, which matches no case and ends in the default
    // branch.
    switch (lu.captured(1).toInt()) {
    case CompteRefuse:
    case CompteRefuseSocket:
        return ligne(QStringLiteral("le serveur a refusé l'identifiant «\u00a0%1\u00a0» ou son mot de passe.").arg(compte.login),
                     ConseilCompte);
    case BaseRefusee:
        return ligne(QStringLiteral("l'identifiant «\u00a0%1\u00a0» n'a pas accès à la base «\u00a0%2\u00a0».").arg(compte.login, compte.base),
                     ConseilBase);
    case BaseInconnue:
        return ligne(QStringLiteral("la base «\u00a0%1\u00a0» n'existe pas sur le serveur.").arg(compte.base), ConseilBase);
    case HoteNonAutorise:
        return ligne(QStringLiteral("le serveur n'accepte pas de connexion venant du site."),
                     QStringLiteral("Demandez à votre hébergeur d'ouvrir la base au site, ou vérifiez le nom du serveur."));
    case HoteInconnu:
        return ligne(QStringLiteral("l'hôte «\u00a0%1\u00a0» est introuvable.").arg(adresse.hote),
                     QStringLiteral("Vérifiez le nom du serveur MySQL que votre hébergeur vous a donné."));
    // These four share one message because for each the thing to check is the same: the host and
    // the port.
    case ConnexionLocale:
    case ConnexionDistante:
    case ServeurParti:
    case ConnexionPerdue:
        return ligne(QStringLiteral("aucun serveur MySQL ne répond sur l'hôte «\u00a0%1\u00a0» au port %2.")
                         .arg(adresse.hote)
                         .arg(adresse.port),
                     QStringLiteral("Vérifiez le nom du serveur et son port : un port autre que 3306 s'écrit après le "
                                    "nom du serveur, hôte:port (par exemple sql.exemple.fr:3307)."));
    default:
        // The number is shown as captured, not as converted. Both texts go in through one arg
        // call, so a "%1" inside the client's text is left alone.
        return ligne(QStringLiteral("le serveur a répondu par l'erreur %1 («\u00a0%2\u00a0»).")
                         .arg(lu.captured(1), extrait(lu.captured(2), compte.motDePasse)),
                     ConseilCompte);
    }
}
