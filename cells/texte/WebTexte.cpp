#include "cells/texte/WebTexte.h"

#include "platform/base/Basic.h"
#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/files/FichierTexte.h"
#include "cells/FichiersTemporairesObjet.h"
#include "webutils/LecteurRtf.h"
#include "platform/db/Recordset.h"
#include "webutils/WebUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

const QString MarqueLienEditeur = QStringLiteral("http://<ovxlinknewpage_");
const QString DebutRun = QStringLiteral("&lt;@");
const QString FinRun = QStringLiteral("@&gt;");

// Runs one part of a work whose failing parts are skipped; false when it failed.
bool essayer(const std::function<void()>& partie)
{
    try {
        partie();
        return true;
    } catch (const Erreur&) {
        return false;
    }
}

void creerDossier(const QString& dossier)
{
    if (!QFileInfo(dossier).isDir() && !QDir().mkpath(dossier))
        throw Erreur::Standard(Erreur::CheminIntrouvable, dossier);
}

// Copies a file over an older copy of the same name, read-only or not.
void copierFichier(const QString& source, const QString& destination)
{
    if (!QFileInfo(Chemin::Dossier(destination)).isDir())
        throw Erreur::Standard(Erreur::CheminIntrouvable, destination);
    if (QFileInfo::exists(destination)) {
        QFile::setPermissions(destination, QFile::permissions(destination) | QFile::WriteOwner);
        QFile::remove(destination);
    }
    if (!QFile::copy(source, destination))
        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(destination));
}

// The project's donnees folder; with no project open there is none to write into.
QString dossierDonnees()
{
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (donnees.isEmpty())
        throw Erreur::Standard(Erreur::CheminIntrouvable, QStringLiteral("donnees"));
    return donnees;
}

// The tags that open and close a link run, taken out of the run: a font element, then bold,
// italic and underline, each cut at its closing tag; the anchor then closes them in reverse.
void extraireBalises(QString& run, QString& ouverture, QString& fermeture)
{
    const auto couperA = [&run](const QString& balise) {
        const qsizetype fin = run.indexOf(balise);
        if (fin >= 0)
            run.truncate(fin);
    };
    const qsizetype police = run.indexOf(QLatin1String("<font"));
    if (police >= 0) {
        const qsizetype finBalise = run.indexOf(QLatin1Char('>'), police);
        if (finBalise >= 0) {
            ouverture = run.mid(police, finBalise - police + 1);
            fermeture = QStringLiteral("</font>");
            run = run.mid(finBalise + 1);
            couperA(QStringLiteral("</font>"));
        }
    }
    struct Style {
        const char* recherche;
        const char* ouvrante;
        const char* fermante;
    };
    static const Style styles[] = {
        {"<STRONG", "<STRONG>", "</STRONG>"},
        {"<EM>", "<EM>", "</EM>"},
        {"<U>", "<U>", "</U>"},
    };
    for (const Style& style : styles) {
        const qsizetype debut = run.indexOf(QLatin1String(style.recherche));
        if (debut < 0)
            continue;
        const QString ouvrante = QLatin1String(style.ouvrante);
        run = run.mid(debut + ouvrante.size());
        ouverture += ouvrante;
        fermeture.prepend(QLatin1String(style.fermante));
        couperA(QLatin1String(style.fermante));
    }
}

} // namespace

QString WebTexte::fichierCorps(const QString& extension) const
{
    return Chemin::Resoudre(dossierDonnees(), QString::number(NumTexte) + extension);
}

QString WebTexte::OuvrirRtf(int32_t NumTexte, Connexion* connect)
{
    ConnexionTexte = connect;
    m_rtfConverti = false;

    Recordset rs;
    const bool ouvert = essayer([&] {
        rs.Open(QStringLiteral("Select * From Texte where NumTexte = ") + QString::number(NumTexte), ConnexionTexte);
    });
    if (!ouvert || rs.Eof())
        return QString();
    QString cheminRtf;
    essayer([&] { cheminRtf = Chemin::Resoudre(dossierDonnees(), QString::number(NumTexte) + QStringLiteral(".rtf")); });
    if (cheminRtf.isEmpty() || !QFileInfo(cheminRtf).isFile())
        return QString();

    essayer([&] { this->NumTexte = Basic::CLng(rs.Field("NumTexte")); });
    essayer([&] { NomTexte = rs.Texte("NomTexte"); });
    essayer([&] { TexteBrut = QLatin1Char(' ') + rs.Texte("TexteBrut"); });
    // Kept as stored, so that the save does not unbind the text from its data table.
    essayer([&] { NumTableCritere = rs.Entier("NumTableCritere", -1); });
    essayer([&] { LinkWindows = rs.OuiNon("LinkWindows", true); });

    const bool lu = essayer([&] {
        const QString contenu = FichierTexte::Lire(cheminRtf);
        if (!contenu.isEmpty())
            ContenuRTF = contenu;
    });
    // A body that cannot be read, or that is not RTF, would convert to an empty text: it is left
    // unconverted so that its file is not replaced by nothing.
    if (!lu || (!ContenuRTF.isEmpty() && !LecteurRtf(ContenuRTF, LecteurRtf::Regles()).EstRtf()))
        return QString();

    int32_t ligne = -1;
    int32_t produit = -1;
    const QString html = PrevisuRtf(ligne, produit);
    m_rtfConverti = true;
    return html;
}

QString WebTexte::PrevisuRtf(int32_t& numligne, int32_t& numproduit)
{
    Q_UNUSED(numproduit)
    LigneCourante = numligne;

    QString s;
    if (!ContenuRTF.isEmpty() && !essayer([&] { s = WebUtils().ConvertPrevisu(ContenuRTF, NumTexte, false); }))
        return QString();
    s.replace(QStringLiteral("  "), QStringLiteral("&nbsp;&nbsp;"));

    // The n-th link row belongs to the n-th marked run.
    Recordset liens;
    const bool ouvert = essayer([&] {
        liens.Open(QStringLiteral("select * from Liens where ObjetLien ='Texte' and NumObjet = ")
                       + QString::number(NumTexte) + QStringLiteral(" order by PositionLien"),
                   ConnexionTexte);
    });
    qsizetype p = 0;
    for (; ouvert && !liens.Eof(); liens.MoveNext()) {
        int32_t numero = 0;
        if (!essayer([&] { numero = Basic::CLng(liens.Field("NumLien")); }))
            continue;
        p = s.indexOf(DebutRun, p);
        if (p < 0) {
            // No run left for this row: it goes, and the rows after it stay as they are.
            essayer([&] { SupprimerLien(numero); });
            break;
        }
        const qsizetype e = s.indexOf(FinRun, p + DebutRun.size());
        if (e < 0)
            continue;
        // One level of nesting: the anchor covers the inner run only.
        const qsizetype interieur = s.indexOf(DebutRun, p + DebutRun.size());
        if (interieur >= 0 && interieur < e)
            p = interieur;
        QString run = s.mid(p + DebutRun.size(), e - p - DebutRun.size());
        if (!run.isEmpty()) {
            QString ouverture;
            QString fermeture;
            extraireBalises(run, ouverture, fermeture);
            const QString ancre =
                QStringLiteral("<a href=\"ovxlink") + QString::number(numero) + QStringLiteral("\"> ");
            s = s.left(p) + ancre + ouverture + run + fermeture + QStringLiteral("</a> ") + s.mid(e + FinRun.size());
        }
        p += 10;
    }

    s.remove(DebutRun);
    s.remove(FinRun);
    return s;
}

QString WebTexte::ConvertHtml() const
{
    QString copie = ContenuRTF;
    const qsizetype style = copie.indexOf(QLatin1String("<style>"));
    if (style >= 0)
        copie = copie.mid(style);
    const qsizetype meta = copie.indexOf(QLatin1String("<META"));
    if (meta >= 0) {
        const QString finEntete = QStringLiteral("</head>");
        const qsizetype fin = copie.indexOf(finEntete, meta);
        if (fin >= 0)
            copie.remove(meta, fin + finEntete.size() - meta);
    }
    const QString corps = QStringLiteral("<body>");
    const qsizetype debutCorps = copie.indexOf(corps);
    if (debutCorps >= 0)
        copie = copie.mid(debutCorps + corps.size());
    for (const char* balise : {"<html>", "</html>", "</body>", "<body>"})
        copie.remove(QLatin1String(balise));
    return copie;
}

bool WebTexte::Enregistrer(bool copy_file, bool new_file)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Texte where NumTexte = ") + QString::number(NumTexte), ConnexionTexte,
            Recordset::MiseAJour);
    if (rs.Eof())
        return false;
    rs["NomTexte"] = NomTexte;

    // The editor's page links, one target page at a time: every link to the same page shares
    // one row of Liens.
    qsizetype p = ContenuRTF.indexOf(MarqueLienEditeur);
    while (p >= 0) {
        const qsizetype debutNumero = p + MarqueLienEditeur.size();
        const qsizetype finNumero = ContenuRTF.indexOf(QLatin1Char('>'), debutNumero);
        if (finNumero < 0)
            break;
        int32_t page = 0;
        // A link whose page is not a number is left as it is, as an incomplete one is.
        if (!essayer([&] { page = Basic::CLng(QVariant(ContenuRTF.mid(debutNumero, finNumero - debutNumero))); }))
            break;
        numlien = page;
        numLienLigne = -1;
        CheminAutreLien.clear();
        autrelien.clear();
        FileAutreLien.clear();
        int32_t nouveauLien = -1;
        AjouterLien(nouveauLien, QStringLiteral("Texte"));
        const QString cible = MarqueLienEditeur + QString::number(page) + QLatin1Char('>');
        ContenuRTF.replace(cible + QLatin1Char('/'), QStringLiteral("ovxlink") + QString::number(nouveauLien));
        ContenuRTF.remove(QStringLiteral("_fcksavedurl=\"") + cible + QLatin1Char('"'));
        // Found again at the same place: that link was not of the complete form.
        const qsizetype suivant = ContenuRTF.indexOf(MarqueLienEditeur, p);
        if (suivant == p)
            break;
        p = suivant;
    }

    const QString donnees = dossierDonnees();
    creerDossier(donnees);
    creerDossier(Chemin::Resoudre(donnees, QStringLiteral("temp")));
    const QString corps = fichierCorps(QStringLiteral(".html"));
    // Each save replaces the copy of the body it overwrites; a body that did not exist yet is
    // marked new all the same.
    FichiersTemporairesObjet::Proteger(corps, copy_file, new_file, true);
    FichierTexte::Ecrire(corps, ContenuRTF + QStringLiteral("\r\n"));

    rs["TexteBrut"] = TexteBrut + QLatin1Char(' ');
    // A text's links live in Liens: the row's single-link columns are always cleared.
    rs["autrelien"] = QString();
    rs["TexteLienPage"] = QString();
    rs["CheminAutreLien"] = QString();
    rs["FileAutreLien"] = QString();
    rs["NumLienPage"] = -1;
    rs["numLienLigne"] = -1;
    rs["NumTableCritere"] = NumTableCritere;
    rs["MustBeExported"] = true;
    rs["LinkWindows"] = LinkWindows;
    rs.Update();
    return false;
}

int32_t WebTexte::AjouterLien(int32_t& numlien, const QString& TypeObj)
{
    // No row has the number -1: the set is then empty and a row is added.
    Recordset rs;
    rs.Open(QStringLiteral("select * from Liens where NumLien=") + QString::number(numlien), ConnexionTexte,
            Recordset::MiseAJour);
    const bool nouveau = rs.Eof();
    if (nouveau)
        rs.AddNew();
    rs["ObjetLien"] = TypeObj;
    rs["numobjet"] = NumTexte;
    rs["NumLienPage"] = this->numlien; // the member: the link's target page
    rs["numLienLigne"] = numLienLigne;
    rs["CheminAutreLien"] = CheminAutreLien;
    rs["autrelien"] = autrelien;
    rs["FileAutreLien"] = FileAutreLien;
    rs["PositionLien"] = 0;
    rs["LinkWindows"] = LinkWindows;
    rs.Update();
    if (nouveau)
        numlien = Basic::CLng(rs.Field("NumLien"));
    return numlien;
}

void WebTexte::SupprimerLien(int32_t numlien)
{
    {
        Recordset rs;
        rs.Open(QStringLiteral("select * from Liens where Numlien=") + QString::number(numlien), ConnexionTexte);
        if (!rs.Eof()) {
            this->numlien = rs.Entier("NumLienPage", -1);
            autrelien = rs.Texte("AutreLien");
            FileAutreLien = rs.Texte("FileAutreLien");
            // A file link's copy is a bare name in donnees; a stored name holding a separator
            // names no file of the project and is never followed elsewhere.
            if (autrelien.isEmpty() && this->numlien == -1 && !FileAutreLien.isEmpty()
                && !Chemin::ContientSeparateur(FileAutreLien)) {
                const QString fichier = Chemin::Resoudre(dossierDonnees(), FileAutreLien);
                if (QFileInfo(fichier).isFile()) {
                    copierFichier(fichier,
                                  Chemin::Joindre(FichiersTemporairesObjet::DossierTemp(), Chemin::NomFichier(fichier)));
                    QFile::setPermissions(fichier, QFile::permissions(fichier) | QFile::WriteOwner);
                    if (!QFile::remove(fichier))
                        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(fichier));
                }
            }
        }
    }
    ConnexionTexte->Execute(QStringLiteral("delete * from Liens where NumLien=") + QString::number(numlien));
}
