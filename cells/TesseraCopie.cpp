#include "cells/Tessera.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/base/Essayer.h"
#include "cells/NomsObjets.h"
#include "platform/db/Recordset.h"
#include "cells/RegistreObjets.h"


namespace {

// The placeholder name of an object made for a cell and never named: such an object goes with
// its cell. Compared exactly, case and accent included.
const QString NomProvisoire = QStringLiteral("NouveauModèle");

} // namespace

std::unique_ptr<Tessera> Tessera::nouvelleCopie(Connexion* connexion) const
{
    auto copie = std::make_unique<Tessera>();
    copie->AlignCase = AlignCase;
    copie->AlignObjCase = AlignObjCase;
    copie->AlignVertCase = AlignVertCase;
    copie->CouleurFondCase = CouleurFondCase;
    copie->LargeurCase = LargeurCase;
    copie->NomCase = NomCase;
    copie->numligne = numligne;
    copie->TypeObjetCase = TypeObjetCase;
    copie->PositionCase = Basic::CInt(double(PositionCase) + 1);
    copie->NumObjetCase = NumObjetCase;
    copie->ConnexionCase = connexion;
    return copie;
}

void Tessera::ajouterEtEnregistrer(Tessera& copie, Connexion* connexion) const
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * From Case Where NumCase = -1"), connexion, Recordset::MiseAJour);
    rs.AddNew();
    rs.Update();
    copie.numcase = Basic::CLng(rs["numcase"]);
    rs.Close();
    // Writes every column and moves the cells that followed the source one place on.
    copie.Enregistrer(true, false);
}

std::unique_ptr<Tessera> Tessera::Copier(bool clone)
{
    std::unique_ptr<Tessera> copie = nouvelleCopie(ConnexionCase);
    if (clone && NumObjetCase != -1) {
        if (std::unique_ptr<ObjetPage> objet = ouvrirObjet()) {
            if (std::unique_ptr<ObjetPage> copieObjet = objet->Copie())
                copie->NumObjetCase = copieObjet->Numero();
        }
    }
    ajouterEtEnregistrer(*copie, ConnexionCase);
    return copie;
}

std::unique_ptr<Tessera> Tessera::CopierTo(const QString& cheminprojet, Connexion* concour)
{
    std::unique_ptr<Tessera> copie = nouvelleCopie(concour);
    const DescriptionType* description = RegistreObjets::Description(TypeObjetCase);
    if (NumObjetCase != -1 && description) {
        // A number of the source project must not survive in the other one: the object is copied
        // there, or the cell arrives empty.
        std::unique_ptr<ObjetPage> copieObjet;
        if (description->avecCopieTo) {
            if (std::unique_ptr<ObjetPage> objet = ouvrirObjet(description->dossierEnTransfert ? cheminprojet : QString()))
                copieObjet = objet->CopieTo(concour, cheminprojet);
        }
        if (copieObjet) {
            copie->NumObjetCase = copieObjet->Numero();
        } else {
            copie->NumObjetCase = -1;
            copie->TypeObjetCase.clear();
        }
    }
    ajouterEtEnregistrer(*copie, concour);
    return copie;
}

void Tessera::supprimer()
{
    if (numcase <= 0)
        return;
    if (!ConnexionCase) {
        numcase = -1;
        return;
    }
    // Each step that fails is skipped and the next one runs.
    bool trouvee = true;
    Essayer([&] {
        Recordset rs;
        rs.Open(QStringLiteral("Select numcase From Case where NumCase = ?"), ConnexionCase, Recordset::LectureSeule,
                {numcase});
        trouvee = !rs.Eof();
    });

    if (trouvee) {
        Essayer([&] {
            const DescriptionType* description = RegistreObjets::Description(TypeObjetCase);
            if (description && description->atteintParSupprimer) {
                std::unique_ptr<ObjetPage> objet = ouvrirObjet();
                if (objet && objet->Nom() == NomProvisoire) {
                    // The object takes every cell that shows it along: their lines close ranks
                    // and their pages are marked for generation, whatever the kind does itself.
                    const QList<int32_t> lignes =
                        NomsObjets::LignesMontrantObjet(*ConnexionCase, TypeObjetCase, NumObjetCase);
                    objet->supprimer(-1);
                    NomsObjets::SupprimerCasesObjet(*ConnexionCase, TypeObjetCase, NumObjetCase);
                    NomsObjets::ReordonnerLignes(*ConnexionCase, lignes);
                }
            }
        });
        Essayer([&] { ConnexionCase->Execute(QStringLiteral("delete * from Case where NumCase =?"), {numcase}); });
    }
    numcase = -1;
}

QString Tessera::ObjUsed()
{
    if (NumObjetCase == 0)
        return QString();
    const DescriptionType* description = RegistreObjets::Description(TypeObjetCase);
    if (!description || !description->avecObjUsed)
        return QString();
    std::unique_ptr<ObjetPage> objet = ouvrirObjet();
    return objet ? objet->ObjUsed() : QString();
}
