/*
 * Creates, loads and measures a text whose data is split between a row of Texte and a body file
 * named after the row's number. Creation therefore inserts the row first and writes the file
 * second. Ouvrir fills the members from the row, then from the body, which it reads through
 * lireCorps. That method remembers the path, state and content of the last file read, so that
 * TailleObjet can answer without reading an unchanged file again.
 */
#include "cells/texte/WebTexte.h"

#include "cells/DossiersProjet.h"
#include "platform/base/Essayer.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/texte/OutilsTexte.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/ErreurBase.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <QFileInfo>

const QString WebTexte::Type = QStringLiteral("Texte");

using namespace OutilsTexte;

namespace {

const QString CorpsNouveau = QStringLiteral("<div align=left></div>");
const QString CorpsModele = QStringLiteral("Insérer votre texte ici");
const QString FinCorps = QStringLiteral("\r\n");

// A new row of Texte; returns its number.
int32_t ajouterLigne(Connexion& con, const QString& texteBrut, int32_t numTableCritere, bool avecFenetres)
{
    Recordset rs;
    // No row has the number -1: an empty set to add to.
    rs.Open(QStringLiteral("Select * From Texte where NumTexte = ?"), &con, Recordset::MiseAJour, {-1});
    rs.AddNew();
    rs["NomTexte"] = QStringLiteral("Nouveau");
    // In both link columns -1 means no link, the value viderChampsLien also sets.
    rs["NumLienPage"] = -1;
    rs["numLienLigne"] = -1;
    rs["NumTableCritere"] = numTableCritere;
    rs["TexteBrut"] = texteBrut;
    rs["MustBeExported"] = true;
    // When false the column is not set here, so the new row gets the table's own default.
    if (avecFenetres)
        rs["LinkWindows"] = true;
    rs.Update();
    // The number is not chosen here: it is read back from the recordset, still on the added row,
    // once Update has written it.
    return Basic::CLng(rs.Field("NumTexte"));
}

} // namespace

QString WebTexte::fichierCorps(const QString& extension) const
{
    return Chemin::Resoudre(DossiersProjet::DossierDonneesExige(), QString::number(NumTexte) + extension);
}

int32_t WebTexte::Initialiser(Connexion* connect, int32_t TypePage)
{
    Q_UNUSED(TypePage)
    ConnexionTexte = connect;
    NomTexte = QStringLiteral("Nouveau");
    // The row must exist before the file is written, since fichierCorps builds the file name from
    // NumTexte: row 12 gives 12.html.
    NumTexte = ajouterLigne(*ConnexionTexte, QStringLiteral(" "), -1, true);
    DossiersProjet::CreerDossier(DossiersProjet::DossierDonneesExige());
    FichierTexte::Ecrire(fichierCorps(QStringLiteral(".html")), CorpsNouveau + FinCorps);
    // Row and file already agree, so nothing is left to save. ContenuRTF is not filled here;
    // TailleObjet can load it from the file.
    Modif = false;
    return NumTexte;
}

int32_t WebTexte::Initialiser(Connexion* con, Connexion* conweb, int32_t TypePage)
{
    Q_UNUSED(conweb)
    return Initialiser(con, TypePage);
}

int32_t WebTexte::InitialiserModele(Connexion* connect, int32_t TypePage)
{
    ConnexionTexte = connect;
    NomTexte = QStringLiteral("Nouveau");
    NumTexte = ajouterLigne(*ConnexionTexte, CorpsModele, TypePage, false);
    const QString donnees = DossiersProjet::DossierDonneesExige();
    DossiersProjet::CreerDossier(donnees);
    const QString corps = fichierCorps(QStringLiteral(".html"));
    FichierTexte::Ecrire(corps, CorpsModele + FinCorps);
    // Marked as created since the last save (temp is made when missing, so that a project
    // without one can take a template text).
    FichiersTemporairesObjet::Proteger(corps, false, true);
    Modif = false;
    // Set in memory only, after the insertion: the row itself still holds "Nouveau".
    NomTexte = QStringLiteral("ModObjet_") + QString::number(NumTexte);
    return NumTexte;
}

// The argument hides the member of the same name, so plain NumTexte below is the number asked for.
// When no row has it, the object keeps its earlier members, apart from the connection and the
// flags.
int32_t WebTexte::Ouvrir(int32_t NumTexte, Connexion* connect, const QString& chemsrc)
{
    ConnexionTexte = connect;
    Recordset rs;
    try {
        // The columns read below only: a row copied from another project may hold its body too.
        rs.Open(QStringLiteral("Select NumTexte, NomTexte, TexteBrut, TexteLienPage, autrelien, CheminAutreLien, "
                               "FileAutreLien, NumLienPage, numLienLigne, NumTableCritere, MustBeExported, "
                               "LinkWindows From Texte where NumTexte = ?"),
                ConnexionTexte, Recordset::LectureSeule, {NumTexte});
    } catch (const Erreur& erreur) {
        ErreurBase::AfficherErreurChargement(erreur);
        // The return value is 0 in every case; this flag is how the other Ouvrir tells a failed
        // query.
        m_chargementEchoue = true;
        return 0;
    }
    m_chargementEchoue = false;
    if (!rs.Eof()) {
        this->NumTexte = Basic::CLng(rs.Field("NumTexte"));
        // A body that cannot be read under either name must not stop the loading of the row's
        // columns: the failure only makes lu false, and the body is then emptied.
        const bool lu = Essayer([&] {
            const QString donnees = DossiersProjet::DossierDonneesExige(chemsrc);
            const QString nom = QString::number(NumTexte) + QStringLiteral(".html");
            // The body is read under its name as written; the folder is searched without regard
            // to case only when that fails.
            QString contenu;
            try {
                contenu = lireCorps(Chemin::Joindre(donnees, nom));
            } catch (const Erreur&) {
                contenu = lireCorps(Chemin::Resoudre(donnees, nom));
            }
            if (!contenu.isEmpty())
                ContenuRTF = contenu;
        });
        if (!lu)
            ContenuRTF.clear();
        NomTexte = rs.Texte("NomTexte");
        TexteBrut = QLatin1Char(' ') + rs.Texte("TexteBrut");
        TexteLienPage = rs.Texte("TexteLienPage");
        autrelien = rs.Texte("autrelien");
        CheminAutreLien = rs.Texte("CheminAutreLien");
        FileAutreLien = rs.Texte("FileAutreLien");
        numlien = rs.Entier("NumLienPage", -1);
        numLienLigne = rs.Entier("numLienLigne", -1);
        NumTableCritere = rs.Entier("NumTableCritere", -1);
        MustBeExported = rs.OuiNon("MustBeExported", true);
        LinkWindows = rs.OuiNon("LinkWindows", true);
    }
    Modif = true;
    return 0;
}

bool WebTexte::Ouvrir(int32_t num, Connexion* con, Connexion* conweb, const QString& chemsrc)
{
    Q_UNUSED(conweb)
    Ouvrir(num, con, chemsrc);
    // A number without a row still gives true: only a query that failed gives false.
    return !m_chargementEchoue;
}

QString WebTexte::lireCorps(const QString& chemin)
{
    // Forgotten before the read and set again only after it succeeds: if Lire throws, TailleObjet
    // cannot match this path with content or a state left from another file.
    m_cheminCorpsLu.clear();
    m_corpsLu = FichierTexte::Lire(chemin, m_etatCorpsLu);
    m_cheminCorpsLu = chemin;
    return m_corpsLu;
}

int32_t WebTexte::TailleObjet()
{
    // The body under its name as written first, as Ouvrir reads it: the folder is searched
    // without regard to case only when that fails. A file unchanged since this text last read it
    // is not read again.
    const QString nom = QString::number(NumTexte) + QStringLiteral(".html");
    const QString chemin = Chemin::Joindre(DossiersProjet::DossierDonneesExige(), nom);
    QString contenu;
    // Both tests are needed: the path differs after a change of number or project, the state after
    // a change of the file itself.
    if (chemin == m_cheminCorpsLu && FichierTexte::EtatDe(chemin) == m_etatCorpsLu) {
        contenu = m_corpsLu;
    } else {
        try {
            contenu = lireCorps(chemin);
        } catch (const Erreur&) {
            const QString corps = fichierCorps(QStringLiteral(".html"));
            // With no file at all, contenu stays empty and the body in memory is measured. An
            // error while reading a file that does exist reaches the caller.
            if (QFileInfo(corps).isFile())
                contenu = lireCorps(corps);
        }
    }
    // Measuring also loads: a body found in the file, remembered or just read, takes the place of
    // ContenuRTF, even if the text in memory was edited since.
    if (!contenu.isEmpty())
        ContenuRTF = contenu;
    // Counts UTF-16 units, so a character outside the basic plane, such as an emoji, counts for
    // two.
    return int32_t(ContenuRTF.size());
}

// Puts the link members back to the state of a text without a link. typelien and LinkWindows keep
// their values.
void WebTexte::viderChampsLien()
{
    TexteLienPage.clear();
    autrelien.clear();
    FileAutreLien.clear();
    CheminAutreLien.clear();
    numlien = -1;
    numLienLigne = -1;
}
