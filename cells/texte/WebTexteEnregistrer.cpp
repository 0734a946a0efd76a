#include "cells/texte/WebTexte.h"

#include "cells/DossiersProjet.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/texte/OutilsTexte.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/messages/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

using namespace OutilsTexte;

namespace {

// The editor's page link, "<" and ">" as typed or as the editor escapes them, with the "/" that
// the editor may add after it.
const QString LienEditeur = QStringLiteral("http://(?:<|&lt;)ovxlinknewpage_%1(?:>|&gt;)/?");

QRegularExpression lienEditeur(const QString& page)
{
    return QRegularExpression(LienEditeur.arg(page));
}

// The window the editor's link whose address stands from `debut` to `finAdresse` asked for, taken
// out of its tag (the stored link keeps it and the export writes it): true for a new one, false
// for this one; nothing when the tag names no target.
std::optional<bool> retirerCible(QString& corps, qsizetype debut, qsizetype finAdresse)
{
    static const QRegularExpression ouvertureLien(QStringLiteral("<a\\s"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cible(QStringLiteral("\\s+target\\s*=\\s*\"([^\"]*)\""),
                                          QRegularExpression::CaseInsensitiveOption);
    qsizetype ouverture = -1;
    for (auto it = ouvertureLien.globalMatch(corps.left(debut)); it.hasNext();)
        ouverture = it.next().capturedStart();
    const qsizetype fin = corps.indexOf(QLatin1Char('>'), finAdresse);
    if (ouverture < 0 || fin < 0 || corps.indexOf(QLatin1Char('>'), ouverture) < debut)
        return std::nullopt;
    const QRegularExpressionMatch trouve = cible.match(corps.mid(ouverture, fin - ouverture));
    if (!trouve.hasMatch())
        return std::nullopt;
    const QString fenetre = trouve.captured(1).trimmed().toLower();
    corps.remove(ouverture + trouve.capturedStart(), trouve.capturedLength());
    return !fenetre.isEmpty() && fenetre != QLatin1String("_self") && fenetre != QLatin1String("_top")
           && fenetre != QLatin1String("_parent");
}

// A source path that cannot be looked at here: a Windows drive, or a folder that exists and
// cannot be read.
bool lecteurIndisponible(const QString& chemin)
{
    static const QRegularExpression lecteur(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    if (lecteur.match(chemin).hasMatch())
        return true;
    const QFileInfo dossier(Chemin::Dossier(Chemin::Normaliser(chemin)));
    return dossier.exists() && (!dossier.isReadable() || !dossier.isExecutable());
}

} // namespace

bool WebTexte::Enregistrer(bool copy_file, bool new_file)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Texte where NumTexte = ?"), ConnexionTexte, Recordset::MiseAJour,
            {NumTexte});
    if (rs.Eof())
        return false;
    rs["NomTexte"] = NomTexte;

    // The address the editor keeps beside each link goes first, so that it makes no placeholder.
    static const QRegularExpression adresseGardee(
        QStringLiteral("_fcksavedurl=\"") + LienEditeur.arg(QStringLiteral("[0-9]+")) + QLatin1Char('"'));
    ContenuRTF.remove(adresseGardee);

    // The editor's page links, one target page at a time: every link to the same page shares
    // one row of Liens, which opens the window its first link asked for, else the one a page link
    // opens by default. A malformed one (no number, no closing ">") is left as it is and the scan
    // goes on past it.
    static const QRegularExpression lienQuelconque(LienEditeur.arg(QStringLiteral("([0-9]{1,9})")));
    for (QRegularExpressionMatch m = lienQuelconque.match(ContenuRTF); m.hasMatch(); m = lienQuelconque.match(ContenuRTF)) {
        const QString page = m.captured(1);
        numlien = page.toInt();
        numLienLigne = -1;
        CheminAutreLien.clear();
        autrelien.clear();
        FileAutreLien.clear();
        LienObjet lien = *this;
        lien.LinkWindows = retirerCible(ContenuRTF, m.capturedStart(), m.capturedEnd()).value_or(lien.NouvelleFenetreParDefaut());
        int32_t nouveauLien = -1;
        Liens(QStringLiteral("Texte")).Ecrire(nouveauLien, lien);
        ContenuRTF.replace(lienEditeur(page), QStringLiteral("ovxlink") + QString::number(nouveauLien));
    }

    const QString donnees = DossiersProjet::DossierDonneesExige();
    DossiersProjet::CreerDossier(donnees);
    DossiersProjet::CreerDossier(Chemin::Resoudre(donnees, QStringLiteral("temp")));
    retirerLiensSansMarque();

    const QString corps = fichierCorps(QStringLiteral(".html"));
    FichiersTemporairesObjet::Proteger(corps, copy_file, new_file);
    FichierTexte::Ecrire(corps, ContenuRTF + QStringLiteral("\r\n"));

    // Ouvrir reads the column with a space in front: that space is not stored again, so that
    // the column keeps its value however often the text is opened and saved.
    rs["TexteBrut"] = TexteBrut.startsWith(QLatin1Char(' ')) ? TexteBrut.mid(1) : TexteBrut;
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

void WebTexte::retirerLiensSansMarque()
{
    QList<int32_t> perimes;
    {
        Recordset liens;
        liens.Open(QStringLiteral("select NumLien from Liens where ObjetLien ='Texte' and NumObjet = ?"),
                   ConnexionTexte, Recordset::LectureSeule, {NumTexte});
        for (; !liens.Eof(); liens.MoveNext()) {
            const int32_t numero = Basic::CLng(liens.Field("NumLien"));
            if (!contientLien(ContenuRTF, numero))
                perimes.append(numero);
        }
    }
    if (perimes.isEmpty())
        return;
    // SupprimerLien loads the row into the link members: the caller's values come back.
    const int32_t page = numlien;
    const QString adresse = autrelien;
    const QString fichier = FileAutreLien;
    for (const int32_t numero : perimes)
        SupprimerLien(numero);
    numlien = page;
    autrelien = adresse;
    FileAutreLien = fichier;
}

bool WebTexte::EnregistrerSous(Connexion* conSous, int32_t NouveauNumPage)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Texte where NumTexte = ?"), conSous, Recordset::MiseAJour, {-1});
    rs.AddNew();
    rs["NomTexte"] = NomTexte;
    rs["ContenuRTFTexte"] = ContenuRTF;
    rs["TexteBrut"] = TexteBrut;
    rs["autrelien"] = autrelien;
    rs["TexteLienPage"] = TexteLienPage;
    rs["CheminAutreLien"] = CheminAutreLien;
    rs["FileAutreLien"] = FileAutreLien;
    rs["NumLienPage"] = NouveauNumPage;
    rs["NumTableCritere"] = NumTableCritere;
    rs["MustBeExported"] = true;
    rs["LinkWindows"] = LinkWindows;
    rs.Update();
    return false;
}

void WebTexte::Sauvegarder()
{
    for (;;) {
        QList<int32_t> numeros;
        Liens().LireNumeros(true, numeros);
        bool recommencer = false;
        for (int32_t numero : numeros) {
            {
                Recordset rs;
                rs.Open(QStringLiteral("select * from Liens where NumLien = ?"), ConnexionTexte,
                        Recordset::LectureSeule, {numero});
                if (rs.Eof())
                    continue;
                numlien = rs.Entier("NumLienPage", -1);
                autrelien = rs.Texte("AutreLien");
                FileAutreLien = rs.Texte("FileAutreLien");
                CheminAutreLien = rs.Texte("CheminAutreLien");
                numLienLigne = rs.Entier("NumLienLigne", -1);
            }
            if (autrelien.isEmpty() && numlien == -1 && !CheminAutreLien.isEmpty()) {
                if (lecteurIndisponible(CheminAutreLien)) {
                    if (MsgBox(QStringLiteral("Lecteur indisponible"), vbCritical | vbRetryCancel,
                               QStringLiteral("Enregistrement"))
                        == vbRetry) {
                        recommencer = true;
                        break;
                    }
                    viderChampsLien();
                    MustBeExported = false;
                    return;
                }
                const QString source = Chemin::Normaliser(CheminAutreLien);
                if (QFileInfo(source).isFile()) {
                    FileAutreLien = QString::number(numero) + QLatin1Char('_')
                                    + Chemin::NomFichier(CheminAutreLien).replace(QLatin1Char(' '), QLatin1Char('_'));
                    try {
                        // A file of that name saved before comes back if this save is not committed.
                        const QString destination = Chemin::Joindre(DossiersProjet::DossierDonneesExige(), FileAutreLien);
                        if (!FichiersTemporairesObjet::Copier(source, destination))
                            throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(destination));
                    } catch (const Erreur&) {
                        MsgBox(QStringLiteral("Erreur de copie"), vbCritical, QStringLiteral("Erreur"));
                        viderChampsLien();
                        MustBeExported = false;
                        return;
                    }
                }
                CheminAutreLien.clear();
                int32_t lien = numero;
                AjouterLien(lien, QStringLiteral("Texte"));
            }
            viderChampsLien();
            MustBeExported = false;
        }
        if (!recommencer)
            return;
    }
}
