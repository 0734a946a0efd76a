#pragma once

#include "cells/DestinationCopie.h"
#include "cells/NomsObjets.h"
#include "cells/ObjetPage.h"

#include <QString>
#include <cstdint>
#include <memory>

class Connexion;

// The members in which a kind keeps its number, name and connections, each under the name of
// its own column (NumTexte, NomTexte...); no VezuzIde connection for the kinds that take none.
template <class Genre>
struct MembresGenre {
    int32_t Genre::*numero;
    QString Genre::*nom;
    Connexion* Genre::*connexion;
    Connexion* Genre::*connexionWeb = nullptr;
};

// The part of ObjetPage that every kind answers the same way: its kind string (Genre::Type), its
// number, name and connections, read and written in the members Genre::Membres names, and the
// frame of its copies, which leaves to the kind only the copy of its own content:
//   class WebX : public ObjetGenre<WebX>
//   {
//   public:
//       static const QString Type;
//       int32_t NumX = 0;
//       QString NomX;
//       Connexion* ConnexionX = nullptr;
//       static constexpr MembresGenre<WebX> Membres{&WebX::NumX, &WebX::NomX, &WebX::ConnexionX};
//   private:
//       friend class ObjetGenre<WebX>;
//       // Copies into `copie`, numbered and named already, what is the object's own, and saves it.
//       void CopierContenu(WebX& copie, const DestinationCopie& vers);
//   };
// A kind whose copy starts otherwise declares its own InitialiserCopie or NomDeCopie the same way.
// A kind that other kinds reach through an interface of the core derives that interface (itself
// an ObjetPage) through Base: class WebImage : public ObjetGenre<WebImage, ObjetImage>.
template <class Genre, class Base = ObjetPage>
class ObjetGenre : public Base
{
public:
    QString TypeObjet() const override { return Genre::Type; }

    int32_t Numero() const override { return soi().*Genre::Membres.numero; }
    void SetNumero(int32_t numero) override { soi().*Genre::Membres.numero = numero; }
    QString Nom() const override { return soi().*Genre::Membres.nom; }
    void SetNom(const QString& nom) override { soi().*Genre::Membres.nom = nom; }

    Connexion* ConnexionObjet() const override { return soi().*Genre::Membres.connexion; }
    Connexion* ConnexionObjetWeb() const override
    {
        if constexpr (Genre::Membres.connexionWeb == nullptr)
            return nullptr;
        else
            return soi().*Genre::Membres.connexionWeb;
    }

    std::unique_ptr<ObjetPage> Copie(const QString& nomimg = QString()) override { return Copier(nomimg); }
    std::unique_ptr<ObjetPage> CopieTo(Connexion* concour, const QString& cheminprojet = QString(),
                                       const QString& nomimg = QString()) override
    {
        (void)nomimg;
        return CopierVers(concour, cheminprojet);
    }

    // The copy as its own kind: in the object's project (on its own connections), or into the
    // project open on `concour`, which serves as VezuzIde connection too, from the project folder
    // `cheminprojet` (empty: the open project's). `nomimg` is the image's argument.
    std::unique_ptr<Genre> Copier(const QString& nomimg = QString())
    {
        return faireCopie({ConnexionObjet(), ConnexionObjetWeb(), false, QString(), nomimg});
    }
    std::unique_ptr<Genre> CopierVers(Connexion* concour, const QString& cheminprojet = QString())
    {
        return faireCopie({concour, concour, true, cheminprojet, QString()});
    }

protected:
    // A new row for the copy on the destination's connection; returns its number.
    int32_t InitialiserCopie(Genre& copie, const DestinationCopie& vers)
    {
        return static_cast<ObjetPage&>(copie).Initialiser(vers.connexion, vers.connexionWeb);
    }

    // "Copie de X_n" in the same project, "X_n" in another.
    QString NomDeCopie(const DestinationCopie& vers, int32_t numero) const
    {
        return vers.autreProjet ? NomsObjets::NomCopieTo(Nom(), numero) : NomsObjets::NomCopie(Nom(), numero);
    }

private:
    // A new object numbered and named on the destination's connection; the kind copies what is
    // its own into it and saves it.
    std::unique_ptr<Genre> faireCopie(const DestinationCopie& vers)
    {
        auto copie = std::make_unique<Genre>();
        const int32_t numero = soi().InitialiserCopie(*copie, vers);
        copie->SetNom(soi().NomDeCopie(vers, numero));
        soi().CopierContenu(*copie, vers);
        return copie;
    }

    const Genre& soi() const { return static_cast<const Genre&>(*this); }
    Genre& soi() { return static_cast<Genre&>(*this); }
};
