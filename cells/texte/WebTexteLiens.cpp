#include "cells/texte/WebTexte.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/texte/OutilsTexte.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"

#include <QFile>
#include <QFileInfo>

using namespace OutilsTexte;

void WebTexte::lireNumerosLiens(bool parPosition, QList<int32_t>& numeros) const
{
    Recordset liens;
    liens.Open(parPosition ? QStringLiteral("select NumLien from Liens where ObjetLien ='Texte' and NumObjet = ? "
                                            "order by PositionLien")
                           : QStringLiteral("select NumLien from Liens where ObjetLien ='Texte' and NumObjet = ? "
                                            "order by NumLien"),
               ConnexionTexte, Recordset::LectureSeule, {NumTexte});
    for (; !liens.Eof(); liens.MoveNext())
        numeros.append(Basic::CLng(liens.Field("NumLien")));
}

int32_t WebTexte::AjouterLien(int32_t& numlien, const QString& TypeObj)
{
    // No row has the number -1: the set is then empty and a row is added.
    Recordset rs;
    rs.Open(QStringLiteral("select * from Liens where NumLien = ?"), ConnexionTexte, Recordset::MiseAJour, {numlien});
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
        rs.Open(QStringLiteral("select * from Liens where Numlien = ?"), ConnexionTexte, Recordset::LectureSeule,
                {numlien});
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
                    // The working folder comes and goes with the saves of the project.
                    const QString temp = FichiersTemporairesObjet::DossierTemp();
                    creerDossier(temp);
                    copierFichier(fichier, Chemin::Joindre(temp, Chemin::NomFichier(fichier)));
                    QFile::setPermissions(fichier, QFile::permissions(fichier) | QFile::WriteOwner);
                    if (!QFile::remove(fichier))
                        throw Erreur(75, QStringLiteral("Erreur d'accès au chemin/fichier : %1").arg(fichier));
                }
            }
        }
    }
    ConnexionTexte->Execute(QStringLiteral("delete * from Liens where NumLien = ?"), {numlien});
}

void WebTexte::MajLien(int32_t Pos, int sens)
{
    if (sens == 1)
        ConnexionTexte->Execute(QStringLiteral("update liens set PositionLien=PositionLien+1 where ObjetLien='Texte' "
                                               "and NumObjet = ? and PositionLien >= ?"),
                                {NumTexte, Pos});
    else
        ConnexionTexte->Execute(QStringLiteral("update liens set PositionLien=PositionLien - 1 where "
                                               "ObjetLien='Texte' and NumObjet = ? and PositionLien > ?"),
                                {NumTexte, Pos});
}

bool WebTexte::VerifModifLien(int32_t liensel)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Liens where NumLien = ?"), ConnexionTexte, Recordset::LectureSeule,
            {liensel});
    if (rs.Eof())
        return false;
    return rs.Texte("autrelien") == autrelien && rs.Texte("CheminAutreLien") == CheminAutreLien
           && rs.Texte("FileAutreLien") == FileAutreLien && rs.Entier("NumLienPage", -1) == numlien
           && rs.Entier("numLienLigne", -1) == numLienLigne && rs.OuiNon("LinkWindows", true) == LinkWindows;
}
