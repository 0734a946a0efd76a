// The counter's HTML: the editor's preview page, the studio's preview and the dynamic page's
// server fragment with the pictures and the VezuzIde row it needs.
#include "cells/compteur/WebCompteur.h"

#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/AdresseLocale.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString hexa(int32_t couleur)
{
    return WebUtils().ColorToHexa(couleur);
}

// One digit cell showing the picture of `caractere` in `dossier`, addressed as a local file.
QString caseImage(const QString& dossier, const QString& caractere)
{
    // The character itself names the picture, so "7" asks for 7.gif. The address is escaped
    // because a folder's path may hold characters such as & that mean something inside an HTML
    // attribute.
    const QString adresse = AdresseLocale(Chemin::Joindre(dossier, caractere + QStringLiteral(".gif")));
    return QStringLiteral("<td><img src=\"") + TexteHtml::Echapper(adresse) + QStringLiteral("\"/></td>");
}

// A set's name is one folder name: nothing that climbs out of the sets' or the site's folder.
void verifierType(const QString& type)
{
    // The type is appended both to the folder read from and to the folder written to. An empty one
    // would turn the target into img/compteur/ itself, and ".." would move both paths up one
    // level, so these raise before a path is built from them.
    if (type.isEmpty() || Chemin::ContientSeparateur(type) || type == QLatin1String(".") || type == QLatin1String(".."))
        throw Erreur::Standard(Erreur::CheminIntrouvable, type);
}

} // namespace

QString WebCompteur::DossierJeu(const QString& type)
{
    return Chemin::Resoudre(ProgramFolder::Path(), QStringLiteral("Compteurs/") + type);
}

QString WebCompteur::DossierSite(const QString& type)
{
    // Lower-cased as the page's PHP lower-cases it (strtolower: ASCII letters only), so that a
    // case-sensitive server finds the pictures.
    QString dossier = type;
    // "Lcd" gives img/compteur/lcd. Only A to Z are changed: QChar::toLower on its own would also
    // change an accented capital, which the PHP side leaves as it is, and the two names would then
    // differ.
    for (QChar& c : dossier)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = c.toLower();
    return QStringLiteral("img/compteur/") + dossier;
}

QString WebCompteur::Apercu(const QString& chemin, const QString& val) const
{
    const QString dossier = Chemin::Joindre(chemin, TypeCompteur);
    // This outer table only fills the window and centres the counter in it; the counter's own
    // three tables follow.
    QString page = QStringLiteral("<html><body NORESIZE bgcolor=#FFFFFF TOPMARGIN=0 LEFTMARGIN=0 MARGINWIDTH=0>"
                                  "<table border=\"0\" height=\"100%\" width=\"100%\" align=\"center\"><tr>"
                                  "<td align=\"center\" valign=MIDDLE>");
    // The frame and the margin are bands of background: the cellpadding keeps the inner table away
    // from the edge, and the table's colour shows in the space left. The innermost table uses
    // cellspacing instead, so its colour shows between and around the digits.
    page += QStringLiteral("<table border=\"0\" bgcolor=\"") + hexa(CouleurCadre) + QStringLiteral("\" cellpadding=\"")
            + QString::number(LargeurCadre) + QStringLiteral("\" cellspacing=\"0\" align=\"center\"><tr><td>");
    page += QStringLiteral("<table border=\"0\" bgcolor=\"") + hexa(CouleurMarge) + QStringLiteral("\" cellpadding=\"")
            + QString::number(LargeurMarge) + QStringLiteral("\" cellspacing=\"0\" align=\"center\"><tr><td>");
    page += QStringLiteral("<table border=\"0\" bgcolor=\"") + hexa(CouleurCases)
            + QStringLiteral("\" cellpadding=\"0\" cellspacing=\"") + QString::number(EspacementCases)
            + QStringLiteral("\" align=\"center\"><tr>");
    // With NbDigits at 5 and "123", i runs over 3 and 4 and two zeros go in front, giving 00123. A
    // value as long as NbDigits or longer gets no zero and is drawn whole, not cut.
    for (int i = int(val.size()); i < NbDigits; ++i)
        page += caseImage(dossier, QStringLiteral("0"));
    for (const QChar c : val)
        page += caseImage(dossier, QString(c));
    page += QStringLiteral("</tr></table></td></tr></table></td></tr></table></td></tr></table></body></html>");
    return page;
}

QString WebCompteur::Previsu(const ParametresPrevisu& parametres)
{
    (void)parametres;
    return Previsu();
}

// Draws the same three nested tables as Apercu, but as a fragment without html and body tags, and
// with the pictures of the program folder instead of a folder given by the caller.
QString WebCompteur::Previsu() const
{
    QString exemple;
    // The tenth digit and those after it are zeros: NbDigits at 12 gives 123456789000. At 0 or
    // below the loop does not run and the row stays without cells.
    for (int i = 1; i <= NbDigits; ++i)
        exemple += i <= 9 ? QString::number(i) : QStringLiteral("0");
    const QString dossier = DossierJeu(TypeCompteur);

    QString fragment = QStringLiteral("<table border=\"0\" bgcolor=") + hexa(CouleurCadre) + QStringLiteral(" cellpadding=")
                       + QString::number(LargeurCadre) + QStringLiteral(" cellspacing=\"0\"><tr><td>");
    fragment += QStringLiteral("<table border=\"0\" bgcolor=") + hexa(CouleurMarge) + QStringLiteral(" cellpadding=")
                + QString::number(LargeurMarge) + QStringLiteral(" cellspacing=\"0\"><tr><td>");
    fragment += QStringLiteral("<table border=\"0\" bgcolor=") + hexa(CouleurCases)
                + QStringLiteral(" cellpadding=\"0\" cellspacing=") + QString::number(EspacementCases)
                + QStringLiteral(" align=\"center\"><tr>");
    for (const QChar c : exemple)
        fragment += caseImage(dossier, QString(c));
    fragment += QStringLiteral("</tr></table></td></tr></table></td></tr></table>");
    return fragment;
}

QString WebCompteur::Exporter(const QString& serveur, const QString& base, const QString& login, const QString& password)
{
    // The check comes first because copierImages builds both its paths from the type. The pictures
    // and the database row are handled before the template is looked for, so both stay in place
    // when it turns out to be missing.
    verifierType(TypeCompteur);
    copierImages();
    ajouterLigneVezuzIde();

    const QString modele = ProgramFolder::Fichier(QStringLiteral("\\VezuzIde\\CompteurPHP.sps"));
    if (!QFileInfo(modele).isFile()) {
        MsgBox(QStringLiteral("Fichier modèle de compteur absent ! Contactez Orvane-Atelier !"), vbCritical,
               QStringLiteral("Erreur"));
        return QString();
    }
    QString texte = WebUtils().FileToString(modele);
    // The connection values stand in PHP code: single-quoted literals, where nothing they hold
    // is read as PHP.
    const QList<std::pair<const char*, QString>> marqueurs{
        {"<COULEURCADRE>", hexa(CouleurCadre)},
        {"<LARGEURCADRE>", QString::number(LargeurCadre)},
        {"<LARGEURMARGE>", QString::number(LargeurMarge)},
        {"<COULEURMARGE>", hexa(CouleurMarge)},
        {"<ESPACEMENTCASE>", QString::number(EspacementCases)},
        {"<COULEURCASE>", hexa(CouleurCases)},
        {"<NUMCOMPTEUR>", QString::number(NumCompteur)},
        {"<NBDIGITS>", QString::number(NbDigits)},
        {"<TYPECOMPTEUR>", WebUtils::LitteralPhp(TypeCompteur)},
        {"<serveur>", WebUtils::LitteralPhp(serveur)},
        {"<base>", WebUtils::LitteralPhp(base)},
        {"<login>", WebUtils::LitteralPhp(login)},
        {"<password>", WebUtils::LitteralPhp(password)},
    };
    // A marker is replaced wherever it stands in the template, with upper and lower case told
    // apart, and one the template lacks is passed over.
    for (const auto& [marqueur, valeur] : marqueurs)
        texte.replace(QLatin1String(marqueur), valeur);
    return texte;
}

// Raises on failure rather than returning a status, which ends Exporter before the database row is
// added.
void WebCompteur::copierImages() const
{
    const QString site = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
    if (site.isEmpty())
        throw Erreur::Standard(Erreur::CheminIntrouvable, QStringLiteral("stockage"));
    const QString destination = Chemin::Joindre(Chemin::Normaliser(site), DossierSite(TypeCompteur));
    // mkpath also succeeds when the folder exists already. It runs before the export flag is
    // tested, so the site's folder is there even when no picture has to be copied.
    if (!QDir().mkpath(destination))
        throw Erreur::Standard(Erreur::CheminIntrouvable, destination);
    if (!MustBeExported)
        return;
    // A counter whose pictures are not on the site would show broken pictures: a set that is
    // missing or cannot be copied stops the generation.
    const QString source = DossierJeu(TypeCompteur);
    if (!QFileInfo(source).isDir())
        throw Erreur::Standard(Erreur::CheminIntrouvable, source);
    // Only the files directly in the set's folder are taken, not its sub-folders. The first
    // failure ends the loop, and the pictures copied before it stay on the site.
    for (const QString& nom : QDir(source).entryList(QDir::Files, QDir::Name)) {
        const QString cible = Chemin::Joindre(destination, nom);
        if (!FichierTexte::CopierSur(Chemin::Joindre(source, nom), cible))
            throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(cible));
    }
}

void WebCompteur::ajouterLigneVezuzIde() const
{
    // Without a web connection no row is added, and the export goes on with the template.
    if (!ConnexionCompteurWeb)
        return;
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Compteur where numcompteur = ?"), ConnexionCompteurWeb, Recordset::LectureSeule,
            {NumCompteur});
    // Being at the end right after opening means that no row has this number. The answer is kept
    // in a variable so that the recordset can be closed before the insert. A first export adds the
    // row with 0; a later one finds it, holding 57 for instance, and writes nothing.
    const bool present = !rs.Eof();
    rs.Close();
    // An existing row keeps the count publishing brought back from the server.
    if (!present)
        ConnexionCompteurWeb->Execute(QStringLiteral("insert into Compteur (NumCompteur, valcompteur) values (?, 0)"),
                                      {NumCompteur});
}
