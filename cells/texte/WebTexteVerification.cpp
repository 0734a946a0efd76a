/*
 * Compares, cleans up and deletes a text object whose row is in table Texte and whose body is in
 * an .html file. VerifModif and supprimer reach both through ConnexionTexte and NumTexte, so these
 * must be set first. ConvertHtml works on a copy of ContenuRTF, which the editor's Valider stores
 * back, while SupprimerBalise rewrites ContenuRTF in place.
 */
#include "cells/texte/WebTexte.h"

#include "cells/DossiersProjet.h"
#include "platform/base/Essayer.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/NomsObjets.h"
#include "cells/texte/OutilsTexte.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace OutilsTexte;

QString WebTexte::ObjUsed()
{
    if (!FileAutreLien.isEmpty() && CheminAutreLien.isEmpty())
        return FileAutreLien.toLower() + QStringLiteral("\r\n");
    return QString();
}

void WebTexte::supprimer(int32_t numcase)
{
    // The row and its cell references go first, so a file error below is thrown when they are
    // already deleted.
    ConnexionTexte->Execute(QStringLiteral("delete * from Texte where numtexte = ?"), {NumTexte});
    NomsObjets::SupprimerCasesObjet(*ConnexionTexte, QStringLiteral("Texte"), NumTexte, numcase);
    const QString temp = Chemin::Resoudre(DossiersProjet::DossierDonneesExige(), QStringLiteral("temp"));
    DossiersProjet::CreerDossier(temp);
    const QString corps = fichierCorps(QStringLiteral(".html"));
    if (QFileInfo(corps).isFile()) {
        // The body is copied to temp before the original is removed, and write permission is added
        // so that a read-only file does not block the removal.
        DossiersProjet::CopierFichier(corps, Chemin::Joindre(temp, QString::number(NumTexte) + QStringLiteral(".html")));
        QFile::setPermissions(corps, QFile::permissions(corps) | QFile::WriteOwner);
        if (!QFile::remove(corps))
            throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(corps));
    }
}

// True means unchanged: body and name both match what is stored. A missing row or a null name
// counts as changed.
bool WebTexte::VerifModif()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Texte where NumTexte = ?"), ConnexionTexte, Recordset::LectureSeule,
            {NumTexte});
    if (rs.Eof())
        return false;
    QString stocke;
    // A failed read leaves stocke empty, which then matches only an empty body.
    Essayer([&] { stocke = FichierTexte::Lire(fichierCorps(QStringLiteral(".html"))); });
    // The file ends with the line break every save adds: a body loaded from it holds that break,
    // a body handed back by the editor does not.
    const bool memeCorps = stocke == ContenuRTF || stocke == ContenuRTF + QStringLiteral("\r\n");
    const QVariant nom = rs.Field("NomTexte");
    return memeCorps && !nom.isNull() && nom.toString() == NomTexte;
}

QString WebTexte::ConvertHtml() const
{
    QString copie = ContenuRTF;
    const qsizetype style = copie.indexOf(QLatin1String("<style>"));
    // At position 0 nothing precedes the style element, so there is nothing to cut.
    if (style > 0) {
        // Only a document head goes; the words of a fragment before a style element stay.
        static const QRegularExpression entete(QStringLiteral("<(?:!doctype|html|head|meta|title)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
        if (copie.left(style).contains(entete))
            copie = copie.mid(style);
    }
    const qsizetype meta = copie.indexOf(QLatin1String("<META"));
    if (meta >= 0) {
        const QString finEntete = QStringLiteral("</head>");
        const qsizetype fin = copie.indexOf(finEntete, meta);
        if (fin >= 0)
            copie.remove(meta, fin + finEntete.size() - meta);
    }
    const QString corps = QStringLiteral("<body>");
    // Matches only a bare, lower-case tag; a body tag with attributes stays in the text.
    const qsizetype debutCorps = copie.indexOf(corps);
    if (debutCorps >= 0)
        copie = copie.mid(debutCorps + corps.size());
    for (const char* balise : {"<html>", "</html>", "</body>", "<body>"})
        copie.remove(QLatin1String(balise));
    return copie;
}

// Unwraps each anchor that opens with exactly `tag`, keeping its words. With a 12-character tag at
// 0 followed by "mot</a>", "/a>" is found at 16, so mid(12, 3) keeps "mot" and the text resumes at
// 19.
void WebTexte::SupprimerBalise(const QString& tag)
{
    // An empty tag would match at every position.
    if (tag.isEmpty())
        return;
    qsizetype position = 0;
    for (;;) {
        const qsizetype debut = ContenuRTF.indexOf(tag, position);
        if (debut < 0)
            return;
        const qsizetype fin = ContenuRTF.indexOf(QLatin1String("/a>"), debut + 2);
        if (fin < 0)
            return;
        const qsizetype interieur = debut + tag.size();
        // The words end before the "<" of the closing tag.
        const QString mots = fin - 1 > interieur ? ContenuRTF.mid(interieur, fin - 1 - interieur) : QString();
        ContenuRTF = ContenuRTF.left(debut) + mots + ContenuRTF.mid(fin + 3);
        // Resumes where the anchor began: an anchor right after it is unwrapped too.
        position = debut;
    }
}
