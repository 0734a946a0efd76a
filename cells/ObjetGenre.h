#pragma once

#include "cells/ObjetPage.h"

#include <QString>
#include <cstdint>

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

// The part of ObjetPage that every kind answers the same way: its kind string (Genre::Type) and
// its number, name and connections, read and written in the members Genre::Membres names:
//   class WebX : public ObjetGenre<WebX>
//   {
//   public:
//       static const QString Type;
//       int32_t NumX = 0;
//       QString NomX;
//       Connexion* ConnexionX = nullptr;
//       static constexpr MembresGenre<WebX> Membres{&WebX::NumX, &WebX::NomX, &WebX::ConnexionX};
//   };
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

private:
    const Genre& soi() const { return static_cast<const Genre&>(*this); }
    Genre& soi() { return static_cast<Genre&>(*this); }
};
