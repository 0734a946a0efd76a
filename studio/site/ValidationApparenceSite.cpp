#include "studio/site/ValidationApparenceSite.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "studio/project/InfoProjet.h"
#include "studio/site/ChargementApparenceSite.h"
#include "studio/site/WebSite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using Images = ChargementApparenceSite;

bool estNombre(const QString& texte)
{
    bool ok = false;
    texte.trimmed().toDouble(&ok);
    return ok;
}

// The number at the start of a text, as Basic's Val reads it (0 for none).
int32_t valeur(const QString& texte)
{
    bool ok = false;
    const double nombre = texte.trimmed().toDouble(&ok);
    return ok ? static_cast<int32_t>(nombre) : 0;
}

// The data-folder files that the save replaces or drops, each kept once in temp as "copie_"
// (the first copy since the project was last saved wins); a file the save adds is marked "new_"
// so that leaving without saving removes it.
class Sauvegardes
{
public:
    Sauvegardes() : m_donnees(FichiersTemporairesObjet::DossierDonnees()) {}

    QString Fichier(const QString& nom) const
    {
        return m_donnees.isEmpty() ? QString() : Chemin::Resoudre(m_donnees, nom);
    }

    // The stored picture `nom` (a bare name) is about to be replaced or dropped.
    void Garder(const QString& nom) const
    {
        if (!Images::ImageDefinie(nom) || Chemin::ContientSeparateur(nom) || m_donnees.isEmpty())
            return;
        const QString fichier = Fichier(nom);
        if (QFileInfo(fichier).isFile())
            FichiersTemporairesObjet::Proteger(fichier, true, false);
    }

    // The data-folder file `nom` is about to be written: its content is kept, or its arrival marked.
    void AvantEcriture(const QString& nom) const
    {
        if (m_donnees.isEmpty() || !QFileInfo(m_donnees).isDir())
            return;
        const QString fichier = Fichier(nom);
        FichiersTemporairesObjet::Proteger(fichier, true, !QFileInfo(fichier).isFile());
    }

private:
    QString m_donnees;
};

// A menu background: a picked file (a path) will be copied by the record's save over
// radical + its extension, whose content is kept first; a stored name that changes is kept.
void garderFondMenu(const Sauvegardes& s, const QString& stocke, const QString& boite, const QString& radical)
{
    if (stocke == boite || stocke.isEmpty())
        return;
    if (Chemin::ContientSeparateur(boite)) {
        if (QFileInfo(boite).isFile())
            s.AvantEcriture(radical + Chemin::ExtensionAvecPoint(boite));
    } else {
        s.Garder(stocke);
    }
}

} // namespace

bool ValidationApparenceSite::Verifier(const Saisie& saisie, const WebSite& site)
{
    if (saisie.taillePredefinie) {
        if (!estNombre(saisie.tailleFixe)) {
            MsgBox(MessageLargeurNonNumerique, vbExclamation);
            return false;
        }
        if (saisie.tailleFixe.trimmed().toDouble() < 640) {
            MsgBox(MessageLargeurTropPetite, vbExclamation);
            return false;
        }
    }
    if ((saisie.boutonsCateg && site.TypBouton.isEmpty()) || (saisie.boutonsPages && site.TypBoutonDetail.isEmpty())) {
        MsgBox(MessageSansModele, vbExclamation, QStringLiteral("Erreur"));
        return false;
    }
    if ((saisie.tailleMenuPages.isEmpty() && saisie.menuPages) || (saisie.tailleMenuCateg.isEmpty() && saisie.menuCateg)) {
        MsgBox(MessageTaillesMenus, vbExclamation);
        return false;
    }
    // An empty title is refused like the other entries: the dialog stays open, nothing written.
    if (saisie.titre.isEmpty()) {
        MsgBox(MessageTitre, vbOKOnly, QStringLiteral("Erreur"));
        return false;
    }
    return true;
}

QString ValidationApparenceSite::FichierApercu()
{
    return Chemin::Joindre(ProgramFolder::TempPath(), QStringLiteral("main.html"));
}

int32_t ValidationApparenceSite::Enregistrer(WebSite& site, Saisie& saisie, const InfoProjet& projet)
{
    if (!site.ConSite)
        return -1;
    Connexion& con = *site.ConSite;

    // Menu sizes of at least 10: the box takes "10" and its handler stores it.
    if (valeur(saisie.tailleMenuCateg) < 10) {
        saisie.tailleMenuCateg = QStringLiteral("10");
        site.TailleMenuCategories = 10;
    }
    if (valeur(saisie.tailleMenuPages) < 10) {
        saisie.tailleMenuPages = QStringLiteral("10");
        site.TailleMenuPages = 10;
    }
    site.Separateur = saisie.separateur;
    for (QString* boite : {&saisie.logo, &saisie.fondCateg, &saisie.fondPages})
        if (*boite == Images::PasDImage)
            boite->clear();

    WebSite ancien;
    ancien.Ouvrir(con, false);

    const Sauvegardes sauvegardes;
    garderFondMenu(sauvegardes, ancien.ImageFondCateg, saisie.fondCateg, QStringLiteral("categ_fond"));
    garderFondMenu(sauvegardes, ancien.ImageFondPages, saisie.fondPages, QStringLiteral("pages_fond"));
    // A retouched copy of a menu background is named by its box; the property follows it.
    site.ImageFondCateg = saisie.fondCateg;
    site.ImageFondPages = saisie.fondPages;

    if (ancien.ImageFondSite != saisie.fondSite && !saisie.fondSite.isEmpty())
        sauvegardes.Garder(ancien.ImageFondSite);

    // Corner picture: a picked file comes into the data folder as "logo." + its extension.
    if (ancien.LogoSite != saisie.logo && !saisie.logo.isEmpty())
        sauvegardes.Garder(ancien.LogoSite);
    if (!saisie.logo.isEmpty()) {
        if (Chemin::ContientSeparateur(saisie.logo)) {
            const QString nom = QStringLiteral("logo.") + Chemin::Extension(saisie.logo);
            if (QFileInfo(saisie.logo).isFile() && !sauvegardes.Fichier(nom).isEmpty()) {
                sauvegardes.AvantEcriture(nom);
                const QString destination = sauvegardes.Fichier(nom);
                if (QFileInfo(destination).canonicalFilePath() != QFileInfo(saisie.logo).canonicalFilePath()) {
                    QFile::remove(destination);
                    QFile::copy(saisie.logo, destination);
                }
                site.LogoSite = nom;
            }
        } else {
            site.LogoSite = saisie.logo;
        }
    }

    // Site icon: a picked file replaces "favicon.ico" when the record is saved.
    if (ancien.iconsite != saisie.icone && !ancien.iconsite.isEmpty()) {
        if (Chemin::ContientSeparateur(saisie.icone)) {
            if (QFileInfo(saisie.icone).isFile())
                sauvegardes.AvantEcriture(QStringLiteral("favicon.ico"));
        } else {
            sauvegardes.Garder(ancien.iconsite);
        }
    }

    site.TitreSite = saisie.titre;

    // Which menus get new buttons: 1 categories, 2 pages.
    const int32_t modif = site.VerifModif(ancien);
    int32_t code = 0;
    if (modif == 1 || modif == 3 || (saisie.menuRubriquesModifie && site.PositionMenuCategories != -1))
        code += 1;
    if (modif == 2 || modif == 3 || (saisie.menuPagesModifie && site.PositionMenuPages != -1))
        code += 2;
    QCoreApplication::processEvents();

    // A site template no longer listed is forgotten; its pictures stay as they are.
    if (!site.ModeleSite.isEmpty()) {
        site.ExportFond = true;
        Recordset modele;
        modele.Open(QStringLiteral("select NomModeleSite from ModeleSite where NomModeleSite = ?"), &con,
                    Recordset::LectureSeule, {site.ModeleSite});
        if (modele.Eof())
            site.ModeleSite = QStringLiteral("-1");
    }

    code = site.VerifModifBody(code, ancien);
    const int32_t regeneration = code == 0 ? saisie.stylesModifies : code;
    if (regeneration == 1 || regeneration == 3) {
        if (site.PositionMenuCategories != -1) {
            site.GenereBouton(QStringLiteral("Categ"));
            con.Execute(QStringLiteral("Update Page set modifpage = true where left(NomPage, 1) = ?"),
                        {QStringLiteral("$")});
        }
    }
    if (regeneration == 2 || regeneration == 3) {
        if (site.PositionMenuPages != -1) {
            site.GenereBouton(QStringLiteral("Detail"));
            con.Execute(QStringLiteral("Update Page set modifpage = true where VisibleMenuPage = true"));
        }
    }
    const int32_t resultat = code > 0 ? 0 : -1;

    if (site.VerifModifComplete(ancien) == 1) {
        con.Execute(QStringLiteral("Update Page set modifpage = true where modifpage = false"));
        site.ExportFond = true;
    }
    site.Enregistrer();

    // The frame preview goes where only this program reads it.
    const QString apercu = FichierApercu();
    QDir().mkpath(Chemin::Dossier(apercu));
    FichierTexte::Ecrire(apercu, site.Previsu(projet));
    return resultat;
}
