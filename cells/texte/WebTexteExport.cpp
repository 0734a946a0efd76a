#include "cells/texte/WebTexte.h"

#include "cells/AdressePage.h"
#include "cells/DossiersProjet.h"
#include "cells/GestionCriteres.h"
#include "cells/texte/FragmentsChampsPhp.h"
#include "cells/texte/OutilsTexte.h"
#include "platform/base/Basic.h"
#include "platform/base/Essayer.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "webutils/CImageInfo.h"
#include "webutils/TexteHtml.h"
#include "webutils/WebUtils.h"

#include <QDir>
#include <QFileInfo>

using namespace OutilsTexte;

namespace {

// True when `numtable` names a table of the design: texts of older projects hold 0 for none.
bool tableConcue(Connexion* con, int32_t numtable)
{
    bool existe = false;
    Essayer([&] {
        Recordset rs;
        rs.Open(QStringLiteral("select NumTable from [Table] where NumTable = ?"), con, Recordset::LectureSeule,
                {numtable});
        existe = !rs.Eof();
    });
    return existe;
}

} // namespace

QString WebTexte::Exporter(const ParametresExport& p)
{
    return Exporter(p.mysql_serveur, p.mysql_base, p.mysql_login, p.mysql_password, p.Statique, p.numligne,
                    p.numproduit);
}

QString WebTexte::ExporterStyle(bool Statique, int32_t numligne)
{
    Q_UNUSED(Statique)
    Q_UNUSED(numligne)
    return WebUtils().ConvertStyle(ContenuRTF, NumTexte, true);
}

QString WebTexte::Exporter(const QString& mysql_serveur, const QString& mysql_base, const QString& mysql_login,
                           const QString& mysql_password, bool Statique, int32_t numligne, int32_t numproduit)
{
    m_ligneCourante = numligne;

    // The links resolved below may bring server code of our own (the dynamic mode's current
    // record): the body's own directives are made text before.
    QString corps = sansDirectives(ContenuRTF);
    ReplaceAccent(corps);

    QList<int32_t> numeros;
    Liens().LireNumeros(false, numeros);
    // Where the linked files go, asked only of a text that has links. Without a generation
    // folder they have nowhere to go: none is copied.
    QString autres;
    if (!numeros.isEmpty()) {
        const QString stockage = Settings::GetSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"));
        if (!stockage.isEmpty())
            autres = Chemin::Resoudre(stockage, QStringLiteral("autres"));
        if (!autres.isEmpty())
            Essayer([&] { DossiersProjet::CreerDossier(autres); });
    }
    bool sansDossierSignale = false;
    for (const int32_t n : numeros) {
        {
            Recordset rs;
            rs.Open(QStringLiteral("select * from Liens where NumLien = ?"), ConnexionTexte, Recordset::LectureSeule,
                    {n});
            if (rs.Eof())
                continue;
            LiensObjet::Lire(rs, *this);
        }
        // A row whose placeholder has left the body brings nothing into the site; Enregistrer
        // removes it.
        if (!contientLien(corps, n)) {
            viderChampsLien();
            continue;
        }
        const QString t = LinkWindows ? QStringLiteral("_blank") : QStringLiteral("_self");
        const QString cible = QStringLiteral("\" target=\"") + t + QLatin1Char('"');
        if (!autres.isEmpty() && CheminAutreLien.isEmpty() && !FileAutreLien.isEmpty() && MustBeExported
            && !Chemin::ContientSeparateur(FileAutreLien)) {
            const QString fichier = Chemin::Resoudre(DossiersProjet::DossierDonneesExige(), FileAutreLien);
            if (QFileInfo(fichier).isFile())
                DossiersProjet::CopierFichier(fichier, Chemin::Joindre(autres, FileAutreLien.toLower()));
        }

        QString remplacement = QStringLiteral("href=\"");
        if (autrelien == QLatin1String("forum")) {
            remplacement += QStringLiteral("./forum/default.php") + cible;
        } else if (!autrelien.isEmpty()) {
            remplacement += TexteHtml::Echapper(autrelien, TexteHtml::Adresse) + cible;
        } else if (!FileAutreLien.isEmpty() && estImage(FileAutreLien)) {
            const QString nomPopup =
                QStringLiteral("spreview_txt") + QString::number(NumTexte) + QLatin1Char('_') + QString::number(n)
                + QStringLiteral(".html");
            QString page;
            const QString image = Chemin::Resoudre(DossiersProjet::DossierDonneesExige(), FileAutreLien);
            if (!Chemin::ContientSeparateur(FileAutreLien) && QFileInfo(image).isFile()) {
                CImageInfo info;
                info.ReadImageInfo(image);
                page = QStringLiteral("<html><body LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0>"
                                      "<img border=\"0\" src= \"../autres/")
                       + TexteHtml::Echapper(FileAutreLien.toLower(), TexteHtml::Adresse)
                       + QStringLiteral("\"/><script language=\"javascript\">function redimform(f, w, h)   "
                                        "{if (w>screen.width-50) w=screen.width-50; if (h>screen.height-50) "
                                        "h=screen.height-50; f.resizeTo(w,h);f.moveTo((screen.width-w)/2,"
                                        "(screen.height-h)/2);}redimform(this,")
                       + QString::number(info.Width() + 50) + QLatin1Char(',') + QString::number(info.Height() + 80)
                       + QStringLiteral(");</script></body></html>");
            }
            // The popup goes to the generation's pages folder, made when missing; with no
            // generation folder it is not written, said once per export, and the text keeps its link.
            const QString pages = GestionCriteres::CheminPages(true);
            if (!pages.isEmpty()) {
                QDir().mkpath(pages);
                FichierTexte::Ecrire(pages + nomPopup, page);
            } else if (!sansDossierSignale) {
                MsgBox(GestionCriteres::MessageSansDossierGeneration, vbExclamation);
                sansDossierSignale = true;
            }
            remplacement += QStringLiteral("./") + WebUtils().ChangeSlash(nomPopup)
                            + QStringLiteral("\" target=\"_blank\"");
        } else if (!FileAutreLien.isEmpty()) {
            remplacement += QStringLiteral("../autres/")
                + TexteHtml::Echapper(FileAutreLien.toLower(), TexteHtml::Adresse) + cible;
        } else if (numlien == -2) {
            remplacement += QStringLiteral("javascript:history.back()\" target=\"_self\"");
        } else if (numlien < 0) {
            remplacement += QLatin1Char('"');
        } else {
            const QString adresse = adressePageExport(numligne, numproduit, Statique);
            // A page that is gone leaves an empty address.
            remplacement += adresse.isEmpty() ? QStringLiteral("\"") : adresse + cible;
        }
        corps.replace(attributLien(n), remplacement);
        viderChampsLien();
    }

    // A bound text of a dynamic site shows the current record of the page: its fields become
    // server code after the record is read. The static modes keep the markers as typed.
    QString ouverture;
    if (!Statique && NumTableCritere >= 0 && tableConcue(ConnexionTexte, NumTableCritere)) {
        int32_t table = NumTableCritere;
        int32_t produit = numproduit;
        Essayer([&] { RemplacerValParNumCritereChaine(corps); });
        Essayer([&] {
            RemplacerValeurCritereExport(table, produit, corps, mysql_serveur, mysql_base, mysql_login, mysql_password,
                                         Statique);
        });
        const FragmentsChampsPhp fragments(NumTexte);
        ouverture = fragments.Ouverture(NumTableCritere);
        corps = fragments.SelonEnregistrement(corps);
    }
    return QStringLiteral("\r\n") + ouverture + corps + QStringLiteral("\r\n");
}

QString WebTexte::adressePageExport(int32_t numligne, int32_t numproduit, bool statique)
{
    const AdressePage::Mode mode = AdressePage::ModeGeneration(statique);
    const int32_t page = numlien;
    const int32_t ligne = numLienLigne;

    // The record the target page shows, in the dynamic mode: a number, or the current record of
    // the server script that writes this text.
    const QString enregistrementCourant =
        QStringLiteral("?NumProdCourant=<?php if (isset($rs_%1['num'])) echo (int)$rs_%1['num']; ?>").arg(NumTexte);
    QString suffixe;
    if (mode == AdressePage::Dynamique) {
        if (numligne == -1) {
            if (numproduit == -2)
                suffixe = enregistrementCourant;
        } else {
            const AdressePage::EnregistrementLie lie = AdressePage::Enregistrement(page, numligne, *ConnexionTexte);
            if (lie.sorte == AdressePage::EnregistrementLie::Propre)
                suffixe = QStringLiteral("?NumProdCourant=") + QString::number(lie.numero);
            else if (lie.sorte == AdressePage::EnregistrementLie::Courant)
                suffixe = enregistrementCourant;
        }
    }

    Recordset rs;
    rs.Open(QStringLiteral("Select * From Page where NumPage = ?"), ConnexionTexte, Recordset::LectureSeule, {page});
    if (rs.Eof())
        return QString();
    const bool accueil = rs.Texte("TypePage") == QLatin1String("Introduction");
    const int32_t sousPage = accueil ? 0 : AdressePage::SousPage(page, ligne, *ConnexionTexte);
    return AdressePage::Construire(mode, accueil, page, sousPage, ligne, suffixe);
}
