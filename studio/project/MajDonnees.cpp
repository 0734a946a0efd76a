#include "studio/project/MajDonnees.h"

#include "platform/base/Basic.h"
#include "platform/files/Chemin.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "cells/FichiersTemporairesObjet.h"
#include "platform/messages/MessageService.h"
#include "platform/db/Recordset.h"
#include "cells/Tessera.h"
#include "cells/WebLigne.h"
#include "cells/texte/WebTexte.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

QString nombre(int32_t valeur)
{
    return QString::number(valeur);
}

// A text as the user knows it: its name when it has one, and its number.
QString designationTexte(const WebTexte& texte, int32_t numero)
{
    if (texte.NomTexte.isEmpty())
        return QStringLiteral("Texte n° ") + nombre(numero);
    return QStringLiteral("«\u00a0") + texte.NomTexte + QStringLiteral("\u00a0» (texte n° ") + nombre(numero)
           + QLatin1Char(')');
}

const QString TexteGardes = QStringLiteral(
    "La mise à jour des textes suivants n'a pas abouti ; leur fichier RTF est conservé dans le dossier donnees :\r\n");

void signalerGardes(const QStringList& gardes)
{
    if (!gardes.isEmpty())
        MsgBox(TexteGardes + gardes.join(QStringLiteral("\r\n")), vbExclamation,
               QStringLiteral("Mise à jour du projet"));
}

// Converts one text whose old body exists; returns why it was kept in its old form, or an empty
// text once the HTML body is saved. `designation` receives the text as the user knows it.
QString convertirTexte(Connexion& connect, int32_t numero, const QString& fichierRtf, QString& designation)
{
    WebTexte texte;
    const QString html = texte.OuvrirRtf(numero, &connect);
    designation = designationTexte(texte, numero);
    // A text whose row was not loaded would be saved nowhere: its old body must stay.
    if (!texte.RtfConverti() || texte.NumTexte != numero)
        return designation + QStringLiteral(" : son fichier ") + Chemin::NomFichier(fichierRtf)
               + QStringLiteral(" est illisible ou n'est pas au format RTF.");
    try {
        texte.ContenuRTF = html;
        texte.ContenuRTF = texte.ConvertHtml();
        texte.Enregistrer(false, false);
    } catch (const Erreur& erreur) {
        return designation + QStringLiteral(" : ") + erreur.Texte();
    }
    const QString fichierHtml =
        Chemin::Resoudre(Chemin::Dossier(fichierRtf), nombre(numero) + QStringLiteral(".html"));
    if (!QFileInfo(fichierHtml).isFile())
        return designation + QStringLiteral(" : le corps HTML n'a pas été écrit.");
    return QString();
}

// Left in place, the old body would be converted again over the HTML one at the next upgrade.
QString supprimerCorps(const CorpsRtfConverti& corps)
{
    if (QFile::remove(corps.fichier) || !QFileInfo::exists(corps.fichier))
        return QString();
    return corps.texte + QStringLiteral(" : converti, mais son fichier ") + Chemin::NomFichier(corps.fichier)
           + QStringLiteral(" n'a pas pu être supprimé.");
}

} // namespace

void MajPageNextLignes(Connexion& connect, Connexion* conObj)
{
    connect.SetCommandTimeout(15);

    bool dejaMarquee = false;
    {
        Recordset marques;
        marques.Open(QStringLiteral("select * from Ligne where PageNext=True or PageNext=False"), &connect);
        dejaMarquee = !marques.Eof();
    }
    if (!dejaMarquee) {
        Recordset pages;
        pages.Open(QStringLiteral("select * from Page"), &connect);
        for (; !pages.Eof(); pages.MoveNext()) {
            const QVariant maximum = pages.Field("MaxLignePage");
            if (Basic::IsNull(maximum))
                continue;
            // Lines per sub-page; 0 or less never cuts the page (a modulo by 0 would end the
            // whole step at this page and leave the pages after it unconverted).
            const int32_t lignesParSousPage = Basic::CLng(maximum);
            Recordset lignes;
            lignes.Open(QStringLiteral("select * from Ligne where NumPage = ? order by PositionLigne"),
                        &connect, Recordset::LectureSeule, {Basic::CLng(pages.Field("NumPage"))});
            for (int32_t i = 0; !lignes.Eof(); lignes.MoveNext(), ++i) {
                WebLigne ligne;
                // A line that fails to load has shown why; it stays as it is.
                if (ligne.Ouvrir(Basic::CLng(lignes.Field("NumLigne")), &connect, conObj, false) == 0)
                    continue;
                ligne.PageNext = lignesParSousPage > 0 && i > 0 && i % lignesParSousPage == 0;
                ligne.Enregistrer();
            }
        }
    }

    connect.SetCommandTimeout(30);
}

QList<CorpsRtfConverti> ConvertirTextesHtml(Connexion& connect)
{
    connect.SetCommandTimeout(15);

    // Inside the caller's transaction the old bodies outlive it: they are the caller's to delete.
    const bool differer = connect.NiveauTransaction() > 0;
    QList<CorpsRtfConverti> convertis;
    QStringList gardes;
    const QString donnees = FichiersTemporairesObjet::DossierDonnees();
    if (!donnees.isEmpty()) {
        Recordset textes;
        textes.Open(QStringLiteral("SELECT NumTexte FROM Texte"), &connect);
        for (; !textes.Eof(); textes.MoveNext()) {
            const int32_t numero = Basic::CLng(textes.Field("NumTexte"));
            const QString fichierRtf = Chemin::Resoudre(donnees, nombre(numero) + QStringLiteral(".rtf"));
            // Without an old body the text is already in the current form.
            if (!QFileInfo(fichierRtf).isFile())
                continue;
            QString designation;
            QString raison = convertirTexte(connect, numero, fichierRtf, designation);
            if (raison.isEmpty()) {
                const CorpsRtfConverti corps{fichierRtf, designation};
                if (differer)
                    convertis << corps;
                else
                    raison = supprimerCorps(corps);
            }
            if (!raison.isEmpty())
                gardes << raison;
        }
    }

    connect.SetCommandTimeout(30);

    signalerGardes(gardes);
    return convertis;
}

void SupprimerCorpsRtf(const QList<CorpsRtfConverti>& corps)
{
    QStringList gardes;
    for (const CorpsRtfConverti& c : corps) {
        const QString raison = supprimerCorps(c);
        if (!raison.isEmpty())
            gardes << raison;
    }
    signalerGardes(gardes);
}

void EnregistrerToutesCases(Connexion& connect, Connexion* conObj)
{
    Recordset cases;
    cases.Open(QStringLiteral("select * from case"), &connect);
    for (; !cases.Eof(); cases.MoveNext()) {
        // A new cell for each row: nothing is carried over from the cell saved before it.
        Tessera cellule;
        // A cell that fails to load has shown why; it stays as it is.
        if (cellule.Ouvrir(Basic::CLng(cases.Field("NumCase")), &connect, conObj, false) != 0)
            cellule.Enregistrer(true, false);
        QCoreApplication::processEvents();
    }
}
