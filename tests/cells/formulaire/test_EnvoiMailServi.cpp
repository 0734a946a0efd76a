// The e-mail form of a generated page served by PHP's own server, with sendmail replaced by a
// capture script: the form filled and sent in the real browser gives one message with the
// stored recipient, subject and priority, the visitor's reply address, one line per field and
// the attached file, from the site's address; a header injection, an unknown form, a stored
// recipient that is no address, a request that is not a post, a post without the session's
// token, a required field left empty or a visitor's address that the form's page refuses, an
// attached file of a kind the site refuses or a post beyond the address's allowance (an IPv6
// address's counted with its /64) is refused and nothing is sent.
#include "tests/cells/formulaire/ProjetFormulaire.h"

#include "tests/support/ClientHttpDeTest.h"
#include "tests/support/EnvoiIncompletDeTest.h"
#include "tests/studio/generation/Validateurs.h"
#include "tests/support/ServeurPhpDeTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QWebEnginePage>

namespace {

// What Python's mail parser reads in a captured message.
QJsonObject lireMessage(const QString& fichier)
{
    static const QString script = QStringLiteral(R"(
import sys, json, email
from email import policy
m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=policy.default)
r = {'to': str(m['To']), 'from': str(m['From']), 'sujet': str(m['Subject']), 'priorite': str(m['X-Priority']),
     'reponse': str(m['Reply-To']), 'corps': '', 'pieces': []}
for p in m.walk():
    if p.is_multipart():
        continue
    if p.get_filename():
        r['pieces'].append([p.get_filename(), p.get_payload(decode=True).decode('latin-1')])
    else:
        r['charset'] = p.get_content_charset()
        r['corps'] = p.get_payload(decode=True).decode('utf-8')
print(json.dumps(r))
)");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fichier});
    python.waitForFinished(30000);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Loads `adresse`, runs `remplir` (which sends the form) and gives what the visitor then reads
// on the form's page: the answer shown above the form, "|" and what the form's "Votre nom"
// holds; "<page quittée> " and the new page's text when the sending left the page.
QString envoyerDansLeNavigateur(const QUrl& adresse, const QString& remplir)
{
    // The title changes once a text shows in the answer's place.
    static const QString guetter = QStringLiteral(
        "new MutationObserver(function () {var p = document.querySelector('p[role=status]');"
        "if (p && p.textContent) document.title = 'répondu';}).observe(document.body, "
        "{childList: true, subtree: true, characterData: true});");
    static const QString lire = QStringLiteral(
        "(function () {var f = document.forms.form;var p = f.previousElementSibling;"
        "return (p && p.getAttribute('role') == 'status' ? p.textContent : '<pas au-dessus du formulaire>') + '|' "
        "+ f.elements['Votre nom'].value;})()");
    QEventLoop boucle;
    int chargements = 0;
    QString reponse = QStringLiteral("<pas de réponse>");
    // Deleted first: a script it has not answered is answered at its deletion, into what is
    // still here.
    QWebEnginePage page;
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) {
        if (++chargements == 1) {
            page.runJavaScript(guetter + remplir);
            return;
        }
        page.runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"), [&](const QVariant& v) {
            reponse = QStringLiteral("<page quittée> ") + v.toString();
            boucle.quit();
        });
    });
    QObject::connect(&page, &QWebEnginePage::titleChanged, [&](const QString& titre) {
        if (titre != QStringLiteral("répondu"))
            return;
        page.runJavaScript(lire, [&](const QVariant& v) {
            reponse = v.toString();
            boucle.quit();
        });
    });
    QTimer::singleShot(60000, &boucle, &QEventLoop::quit);
    page.load(adresse);
    boucle.exec();
    return reponse;
}

class EnvoiMailServi : public ProjetFormulaire
{
protected:
    void SetUp() override
    {
        ProjetFormulaire::SetUp();
        ASSERT_TRUE(courrier.isValid());
        // The script counts each address's messages in the site's sessions folder.
        ASSERT_TRUE(QDir(stockage.path()).mkpath(QStringLiteral("sessions")));
        f.Ouvrir(f.Initialiser(con()), con());
        f.NomEmail = QStringLiteral("Contact");
        f.DestinataireEmail = QStringLiteral("equipe@exemple.fr");
        f.SujetEmail = QStringLiteral("Demande d'été");
        f.Priority = 1;
        ColChamp& c = f.ColChamp();
        c.Add(-1, QStringLiteral("Votre nom"), Champ::Saisie, f.NumEmail, 1, nullptr, true, false);
        c.Add(-1, QStringLiteral("Adresse"), Champ::Email, f.NumEmail, 2, nullptr, true, true);
        Champ& couleurs = c.Add(-1, QStringLiteral("Couleurs"), Champ::CasesACocher, f.NumEmail, 3, nullptr, false, false);
        for (const QString& v : {QStringLiteral("Rouge"), QStringLiteral("Vert"), QStringLiteral("Bleu")})
            couleurs.ColValeur().Add(-1, v, 0, int16_t(couleurs.ColValeur().Count() + 1));
        Champ& liste = c.Add(-1, QStringLiteral("Taille"), Champ::ListeChoix, f.NumEmail, 4, nullptr, false, false);
        liste.ColValeur().Add(-1, QStringLiteral("Petite"), 0, 1);
        liste.ColValeur().Add(-1, QStringLiteral("Grande"), 0, 2);
        c.Add(-1, QStringLiteral("Message"), Champ::Commentaires, f.NumEmail, 5, nullptr, false, false);
        c.Add(-1, QStringLiteral("Rappel"), Champ::OuiNon, f.NumEmail, 6, nullptr, false, false).ValOuiNon = true;
        c.Add(-1, QStringLiteral("Pièce jointe"), Champ::Fichier, f.NumEmail, 7, nullptr, false, false);
        f.Enregistrer();
        // The same page as the site's dynamic pages send it, in Windows-1252, and as a server
        // that announces UTF-8 sends a static one.
        page = QDir(stockage.path()).filePath(QStringLiteral("pages/contact.html"));
        AdresseMailSiteDeTest site(AdresseSite);
        AdresseMailSite::Portee portee(site);
        const QString corps = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"windows-1252\">"
                                             "<title>Contact</title></head><body>")
                              + f.Exporter() + QStringLiteral("</body></html>");
        FichierTexte::Ecrire(page, corps);
        FichierTexte::Ecrire(QDir(stockage.path()).filePath(QStringLiteral("pages/contact.php")),
                             QStringLiteral("<?php header('Content-Type: text/html; charset=iso-8859-1'); ?>") + corps);
        serveur = std::make_unique<ServeurPhpDeTest>(
            stockage.path(), QStringList{QStringLiteral("-d"),
                                         QStringLiteral("sendmail_path=") + QStringLiteral(ORVANE_CAPTURE_MAIL)
                                             // sendmail_path goes through the shell: the folder's name may hold blanks.
                                             + QStringLiteral(" '") + courrier.path() + QLatin1Char('\'')});
        ASSERT_TRUE(serveur->Demarre()) << serveur->Erreur().toStdString();
    }
    void TearDown() override
    {
        serveur.reset();
        ProjetFormulaire::TearDown();
    }

    QStringList messages() const
    {
        QStringList liste;
        for (const QString& nom : QDir(courrier.path()).entryList(QDir::Files))
            liste << QDir(courrier.path()).filePath(nom);
        return liste;
    }
    // The session's token, as the form asks it of the script while it is sent.
    QString jeton(ClientHttpDeTest& visiteur) const
    {
        const auto reponse = visiteur.Lire(serveur->Adresse() + QStringLiteral("include/envoimail.php?jeton=1"));
        EXPECT_EQ(reponse.statut, 200);
        EXPECT_EQ(reponse.corps.size(), 32);
        return QString::fromLatin1(reponse.corps);
    }
    QString script(int numero) const
    {
        return serveur->Adresse() + QStringLiteral("include/envoimail.php?formulaire=") + QString::number(numero);
    }

    static inline const QString AdresseSite = QStringLiteral("contact@fromagerie.example");
    webemail f;
    QString page;
    QTemporaryDir courrier;
    std::unique_ptr<ServeurPhpDeTest> serveur;
};

TEST_F(EnvoiMailServi, TheFormSentFromTheBrowserMailsTheStoredRecipient)
{
    EXPECT_EQ(Validateurs::ErreursHtml(page), QStringList());
    const QString remplir = QStringLiteral(R"(
var f = document.forms.form;
f.elements['Votre nom'].value = 'Jérôme';
f.elements['ORVANESTUDIO_Envoyeur'].value = 'visiteur@exemple.org';
f.elements['Couleurs[]'][0].checked = true;
f.elements['Couleurs[]'][2].checked = true;
f.elements['Taille'].value = 'Grande';
f.elements['Message'].value = 'Une question';
f.elements['ORVANESTUDIO_DestinataireEmail'].value = 'pirate@exemple.net';
f.elements['ORVANESTUDIO_SujetEmail'].value = 'Autre sujet';
var dt = new DataTransfer();
dt.items.add(new File(['Contenu du fichier\n'], 'note été.txt', {type: 'text/plain'}));
f.elements['fichier'].files = dt.files;
f.requestSubmit();
)");
    for (const QString& adresse : {QStringLiteral("pages/contact.php"), QStringLiteral("pages/contact.html")}) {
        SCOPED_TRACE(adresse.toStdString());
        for (const QString& ancien : messages())
            QFile::remove(ancien);
        // The answer reads on the form's own page; the form is emptied for another message.
        EXPECT_EQ(envoyerDansLeNavigateur(QUrl(serveur->Adresse() + adresse), remplir),
                  QStringLiteral("Votre message a été envoyé.|"));
        const QStringList envoyes = messages();
        ASSERT_EQ(envoyes.size(), 1);
        const QJsonObject m = lireMessage(envoyes.at(0));
        EXPECT_EQ(m.value("to").toString(), "equipe@exemple.fr") << "the posted recipient is never used";
        EXPECT_EQ(m.value("from").toString(), AdresseSite);
        EXPECT_EQ(m.value("sujet").toString(), "Demande d'été");
        EXPECT_TRUE(Octets(envoyes.at(0)).contains("Subject: =?UTF-8?B?")) << "a subject beyond ASCII is encoded";
        EXPECT_EQ(m.value("priorite").toString(), "1");
        EXPECT_EQ(m.value("reponse").toString(), "visiteur@exemple.org");
        EXPECT_EQ(m.value("charset").toString(), "utf-8");
        EXPECT_EQ(m.value("corps").toString().replace("\r\n", "\n"),
                  "Votre nom: Jérôme\nAdresse: visiteur@exemple.org\nCouleurs: Rouge, Bleu\nTaille: Grande\n"
                  "Message: Une question\nRappel: Oui\nPièce jointe: note_t_.txt\n");
        EXPECT_EQ(m.value("pieces").toArray(), (QJsonArray{QJsonArray{"note_t_.txt", "Contenu du fichier\n"}}));
    }
}

TEST_F(EnvoiMailServi, RefusedRequestsSendNothing)
{
    webemail mauvais;
    mauvais.Ouvrir(mauvais.Initialiser(con()), con());
    mauvais.DestinataireEmail = QStringLiteral("pas une adresse");
    mauvais.Enregistrer();
    mauvais.Exporter();

    struct Cas {
        const char* quoi;
        QString url;
        QString envoyeur;
    };
    const QString valide = QStringLiteral("visiteur@exemple.org");
    const Cas cas[] = {
        {"line feed in the visitor's address", script(f.NumEmail), "a@b.fr\nBcc: autre@exemple.net"},
        {"carriage return in the visitor's address", script(f.NumEmail), "a@b.fr\rBcc: autre@exemple.net"},
        {"unknown form", script(99), valide},
        {"no form number", serveur->Adresse() + "include/envoimail.php", valide},
        {"a form number that is no number", serveur->Adresse() + "include/envoimail.php?formulaire=1/../1", valide},
        {"stored recipient that is no address", script(mauvais.NumEmail), valide},
    };
    ClientHttpDeTest visiteur;
    visiteur.joints = {{"ovx_jeton", jeton(visiteur)}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto reponse = visiteur.PosterFichiers(
            c.url, {{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur", c.envoyeur}}, {});
        EXPECT_EQ(reponse.statut, 400);
    }
    EXPECT_EQ(visiteur.Lire(script(f.NumEmail)).statut, 400) << "not a post";
    EXPECT_EQ(messages(), QStringList());
}

// The script checks what the form's page checks, in the fields' order, and answers with the
// page's own message: nothing is sent. A value sent as a list is taken as absent.
TEST_F(EnvoiMailServi, TheScriptRefusesWhatTheFormsPageRefuses)
{
    const QString nomObligatoire = QStringLiteral("La saisie de \"Votre nom\" est obligatoire!");
    const QString adresseObligatoire = QStringLiteral("La saisie de \"Adresse\" est obligatoire!");
    const QString sansArobase = QStringLiteral("L'adresse email n'est pas valide...\nIl n'y a pas de caractère @\n"
                                               "Une adresse email valide est de type \"contact@exemple.fr\"");
    const QString pointApresArobase = QStringLiteral(
        "L'adresse email n'est pas valide...\nIl ne peut pas y avoir un point (.) juste après @\n"
        "Une adresse email valide est du type \"contact@exemple.fr\"");
    const QString pointFinal = QStringLiteral(
        "L'adresse email n'est pas valide...\nL'adresse email ne peut pas finir par un point (.)\n"
        "Une adresse email valide est du type \"contact@exemple.fr\"");
    const QString pasUneAdresse = QStringLiteral(
        "L'adresse email n'est pas valide...\nUne adresse email valide est du type \"contact@exemple.fr\"");
    struct Cas {
        ClientHttpDeTest::Champs champs;
        QString message;
    };
    const Cas cas[] = {
        {{{"Votre nom", ""}, {"ORVANESTUDIO_Envoyeur", "visiteur@exemple.org"}}, nomObligatoire},
        {{{"ORVANESTUDIO_Envoyeur", "visiteur@exemple.org"}}, nomObligatoire},
        {{{"Votre nom[]", "Jean"}, {"ORVANESTUDIO_Envoyeur", "visiteur@exemple.org"}}, nomObligatoire},
        {{{"Votre nom", ""}, {"ORVANESTUDIO_Envoyeur", ""}}, nomObligatoire},
        {{{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur", ""}}, adresseObligatoire},
        {{{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur[]", "visiteur@exemple.org"}}, adresseObligatoire},
        {{{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur", "pas-une-adresse"}}, sansArobase},
        {{{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur", "visiteur@exemple"}}, pointApresArobase},
        {{{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur", "visiteur@.exemple.org"}}, pointApresArobase},
        {{{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur", "visiteur@exemple.org."}}, pointFinal},
        {{{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur", "visiteur <pirate@exemple.net>@exemple.org"}}, pasUneAdresse},
    };
    ClientHttpDeTest visiteur;
    visiteur.joints = {{"ovx_jeton", jeton(visiteur)}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.message.toStdString());
        const auto reponse = visiteur.PosterFichiers(script(f.NumEmail), c.champs, {});
        EXPECT_EQ(reponse.statut, 400);
        const QString texte = reponse.Texte().replace("&quot;", "\"").replace("&#039;", "'");
        EXPECT_TRUE(texte.contains("<p>" + c.message + "</p>")) << texte.toStdString();
    }
    EXPECT_EQ(messages(), QStringList());

    // What the page lets go goes: from the site's address, to reply to the visitor's.
    const auto reponse = visiteur.PosterFichiers(
        script(f.NumEmail), {{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur", " visiteur@exemple.org "}}, {});
    EXPECT_EQ(reponse.statut, 200);
    ASSERT_EQ(messages().size(), 1);
    const QJsonObject m = lireMessage(messages().at(0));
    EXPECT_EQ(m.value("from").toString(), AdresseSite);
    EXPECT_EQ(m.value("reponse").toString(), "visiteur@exemple.org");
    EXPECT_TRUE(m.value("corps").toString().replace("\r\n", "\n").startsWith("Votre nom: Jean\nAdresse: visiteur@exemple.org\n"))
        << m.value("corps").toString().toStdString();
}

// The allowance of an address counts an IPv6 client by its /64 network: the server here takes the
// visitor's address from a header, as a host behind a proxy does.
TEST_F(EnvoiMailServi, AnIPv6ClientsAllowanceCountsItsWholeNetwork)
{
    QTemporaryDir reglages;
    const QString mandataire = reglages.filePath(QStringLiteral("mandataire.php"));
    FichierTexte::Ecrire(mandataire, QStringLiteral("<?php $_SERVER['REMOTE_ADDR'] = $_SERVER['HTTP_X_VISITEUR'];\n"));
    ServeurPhpDeTest derriere(stockage.path(),
                              {QStringLiteral("-d"), QStringLiteral("auto_prepend_file=") + mandataire,
                               QStringLiteral("-d"), QStringLiteral("sendmail_path=") + QStringLiteral(ORVANE_CAPTURE_MAIL)
                                                         + QStringLiteral(" '") + courrier.path() + QLatin1Char('\'')});
    ASSERT_TRUE(derriere.Demarre()) << derriere.Erreur().toStdString();
    const auto poster = [&](const char* adresse) {
        ClientHttpDeTest visiteur;
        visiteur.entetes = {{"X-Visiteur", adresse}};
        const QString jeton = QString::fromLatin1(
            visiteur.Lire(derriere.Adresse() + QStringLiteral("include/envoimail.php?jeton=1")).corps);
        return visiteur
            .PosterFichiers(derriere.Adresse() + QStringLiteral("include/envoimail.php?formulaire=")
                                + QString::number(f.NumEmail),
                            {{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur", "visiteur@exemple.org"}, {"ovx_jeton", jeton}},
                            {})
            .statut;
    };
    for (const char* adresse : {"2001:db8:1:2::1", "2001:db8:1:2::2", "2001:db8:1:2:a::3", "2001:0db8:0001:0002:ffff::4",
                                "2001:db8:1:2:ffff:ffff:ffff:ffff"})
        EXPECT_EQ(poster(adresse), 200) << adresse;
    EXPECT_EQ(poster("2001:db8:1:2:1234::99"), 429);
    EXPECT_EQ(poster("2001:db8:1:3::1"), 200) << "another network";
    // An IPv4 address, also written as IPv6, stands alone.
    for (const char* adresse : {"192.0.2.7", "::ffff:192.0.2.7", "192.0.2.7", "::ffff:192.0.2.7", "192.0.2.7"})
        EXPECT_EQ(poster(adresse), 200) << adresse;
    EXPECT_EQ(poster("::ffff:192.0.2.7"), 429);
    EXPECT_EQ(poster("192.0.2.8"), 200);
    EXPECT_EQ(messages().size(), 12);
}

TEST_F(EnvoiMailServi, PostsNeedTheSessionsTokenAnOrdinaryFileAndStayWithinTheAllowance)
{
    const ClientHttpDeTest::Champs champs{{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur", "visiteur@exemple.org"}};
    const auto piece = [](const char* nom) {
        return QList<ClientHttpDeTest::Fichier>{{"fichier", QString::fromLatin1(nom), "MZ contenu"}};
    };
    ClientHttpDeTest visiteur;
    const QString jetonVisiteur = jeton(visiteur);
    ClientHttpDeTest autreVisiteur;
    const QString jetonAutre = jeton(autreVisiteur);
    ASSERT_NE(jetonVisiteur, jetonAutre);

    struct Cas {
        const char* quoi;
        QString jeton;
        QList<ClientHttpDeTest::Fichier> fichiers;
        int statut;
        QString message;
    };
    const QString perime = QStringLiteral("Demande expirée, veuillez recommencer.");
    const QString pieceRefusee = QStringLiteral("Ce type de fichier ne peut pas être joint au message.");
    const Cas cas[] = {
        {"no token", QString(), {}, 403, perime},
        {"a wrong token", QStringLiteral("0123456789abcdef0123456789abcdef"), {}, 403, perime},
        {"another session's token", jetonAutre, {}, 403, perime},
        {"a program", jetonVisiteur, piece("facture.exe"), 400, pieceRefusee},
        {"a page with script", jetonVisiteur, piece("facture.html"), 400, pieceRefusee},
        {"a server script", jetonVisiteur, piece("facture.pdf.php"), 400, pieceRefusee},
        {"a picture with script", jetonVisiteur, piece("logo.svg"), 400, pieceRefusee},
        {"no extension", jetonVisiteur, piece("facture"), 400, pieceRefusee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto reponse = visiteur.PosterFichiers(
            script(f.NumEmail), champs + ClientHttpDeTest::Champs{{"ovx_jeton", c.jeton}}, c.fichiers);
        EXPECT_EQ(reponse.statut, c.statut);
        EXPECT_TRUE(reponse.Texte().contains("<p>" + c.message + "</p>")) << reponse.Texte().toStdString();
        EXPECT_EQ(reponse.Entete("X-Content-Type-Options"), "nosniff");
    }
    EXPECT_EQ(messages(), QStringList());

    // An ordinary file goes; an address sends five messages an hour, whatever its sessions.
    visiteur.joints = {{"ovx_jeton", jetonVisiteur}};
    autreVisiteur.joints = {{"ovx_jeton", jetonAutre}};
    EXPECT_EQ(visiteur.PosterFichiers(script(f.NumEmail), champs, piece("facture.pdf")).statut, 200);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ((i % 2 ? autreVisiteur : visiteur).PosterFichiers(script(f.NumEmail), champs, {}).statut, 200) << i;
    for (ClientHttpDeTest* client : {&visiteur, &autreVisiteur}) {
        const auto reponse = client->PosterFichiers(script(f.NumEmail), champs, {});
        EXPECT_EQ(reponse.statut, 429);
        EXPECT_TRUE(reponse.Texte().contains(QStringLiteral("<p>Trop de messages envoyés : réessayez plus tard.</p>")))
            << reponse.Texte().toStdString();
    }
    const QStringList envoyes = messages();
    ASSERT_EQ(envoyes.size(), 5);
    QJsonArray pieces;
    for (const QString& envoye : envoyes)
        for (const QJsonValue& piece : lireMessage(envoye).value("pieces").toArray())
            pieces.append(piece);
    EXPECT_EQ(pieces, (QJsonArray{QJsonArray{"facture.pdf", "MZ contenu"}}));
}

// A form whose recipient was left empty mails the site's address from the project's settings.
TEST_F(EnvoiMailServi, AFormWithoutRecipientMailsTheSitesAddress)
{
    AdresseMailSiteDeTest site(QStringLiteral("contact@boulangerie.example"));
    AdresseMailSite::Portee portee(site);
    webemail sansDestinataire;
    sansDestinataire.Ouvrir(sansDestinataire.Initialiser(con()), con());
    sansDestinataire.DestinataireEmail.clear();
    sansDestinataire.ColChamp().Add(-1, QStringLiteral("Votre nom"), Champ::Saisie, sansDestinataire.NumEmail, 1,
                                    nullptr, true, false);
    sansDestinataire.Enregistrer();
    sansDestinataire.Exporter();

    ClientHttpDeTest visiteur;
    visiteur.joints = {{"ovx_jeton", jeton(visiteur)}};
    EXPECT_EQ(visiteur.PosterFichiers(script(sansDestinataire.NumEmail), {{"Votre nom", "Jean"}}, {}).statut, 200);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(lireMessage(messages().at(0)).value("to").toString(), "contact@boulangerie.example");
}

// A server that cannot send says so in words, with its accents, on the form's page in the
// site's frame, where the visitor keeps what he typed; a post made without the page's script
// gets the words on a page of their own.
TEST_F(EnvoiMailServi, AFailedSendingSaysSo)
{
    ServeurPhpDeTest sansCourrier(stockage.path(), {QStringLiteral("-d"), QStringLiteral("sendmail_path=/bin/false")});
    ASSERT_TRUE(sansCourrier.Demarre()) << sansCourrier.Erreur().toStdString();
    const QString remplir = QStringLiteral(
        "var f = document.forms.form;f.elements['Votre nom'].value = 'Jérôme';"
        "f.elements['ORVANESTUDIO_Envoyeur'].value = 'visiteur@exemple.org';f.requestSubmit();");
    for (const QString& adresse : {QStringLiteral("pages/contact.php"), QStringLiteral("pages/contact.html")}) {
        SCOPED_TRACE(adresse.toStdString());
        EXPECT_EQ(envoyerDansLeNavigateur(QUrl(sansCourrier.Adresse() + adresse), remplir),
                  QStringLiteral("Le message n'a pas pu être envoyé.|Jérôme"));
    }

    ClientHttpDeTest visiteur;
    const QString jeton = QString::fromLatin1(
        visiteur.Lire(sansCourrier.Adresse() + QStringLiteral("include/envoimail.php?jeton=1")).corps);
    const auto reponse = visiteur.PosterFichiers(
        sansCourrier.Adresse() + QStringLiteral("include/envoimail.php?formulaire=") + QString::number(f.NumEmail),
        {{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur", "visiteur@exemple.org"}, {"ovx_jeton", jeton}}, {});
    EXPECT_EQ(reponse.statut, 500);
    EXPECT_TRUE(reponse.Texte().contains(QStringLiteral("<p>Le message n&#039;a pas pu être envoyé.</p>")))
        << reponse.Texte().toStdString();
}

// A file that does not arrive whole is answered in the words of every page of the site that
// takes a file (EnvoiIncompletDeTest), with the limit, on the form's page where the visitor keeps
// what he typed: beyond the limit of a post, PHP drops the whole body (the session's token with
// it); beyond that of a file, the file alone. Too large is 413, cut off 400. Nothing is sent.
TEST_F(EnvoiMailServi, AFileThatDoesNotArriveWholeIsSaidWithTheLimit)
{
    const QString sendmail =
        QStringLiteral("sendmail_path=") + QStringLiteral(ORVANE_CAPTURE_MAIL) + QStringLiteral(" '") + courrier.path() + QLatin1Char('\'');
    ServeurPhpDeTest limite(stockage.path(), EnvoiIncompletDeTest::OptionsPhp() + QStringList{QStringLiteral("-d"), sendmail});
    ASSERT_TRUE(limite.Demarre()) << limite.Erreur().toStdString();

    const QString remplir = QStringLiteral(
        "var f = document.forms.form;f.elements['Votre nom'].value = 'Jérôme';"
        "f.elements['ORVANESTUDIO_Envoyeur'].value = 'visiteur@exemple.org';var dt = new DataTransfer();"
        "dt.items.add(new File([new Uint8Array(3 * 1024 * 1024)], 'plan.pdf', {type: 'application/pdf'}));"
        "f.elements['fichier'].files = dt.files;f.requestSubmit();");
    EXPECT_EQ(envoyerDansLeNavigateur(QUrl(limite.Adresse() + QStringLiteral("pages/contact.php")), remplir),
              QStringLiteral("Le fichier envoyé est trop volumineux\u00a0: la taille maximale acceptée est de 64\u00a0Ko."
                             "|Jérôme"));

    ClientHttpDeTest visiteur;
    const QString adresse = limite.Adresse() + QStringLiteral("include/envoimail.php");
    visiteur.joints = {{"ovx_jeton", QString::fromLatin1(visiteur.Lire(adresse + QStringLiteral("?jeton=1")).corps)}};
    for (const EnvoiIncompletDeTest& envoi : EnvoiIncompletDeTest::Tous()) {
        SCOPED_TRACE(envoi.nom);
        const auto reponse = envoi.Envoyer(visiteur, adresse + QStringLiteral("?formulaire=") + QString::number(f.NumEmail),
                                           {{"Votre nom", "Jean"}, {"ORVANESTUDIO_Envoyeur", "visiteur@exemple.org"}},
                                           QStringLiteral("fichier"));
        EXPECT_EQ(reponse.statut, envoi.interrompu ? 400 : 413);
        EXPECT_TRUE(reponse.Texte().contains(QStringLiteral("<p>") + envoi.MessageHtml(QStringLiteral("Pièce jointe"))
                                             + QStringLiteral("</p>")))
            << reponse.Texte().left(2000).toStdString();
    }
    EXPECT_EQ(messages(), QStringList());
}

} // namespace
