#pragma once

#include "cells/ObjetPage.h"

#include <QString>
#include <cstdint>
#include <memory>

// A page object that shows one picture, as another kind reaches it without knowing its class:
// a slideshow keeps each of its pictures in one. The image kind implements it; Creer makes one
// through the registry.
class ObjetImage : public ObjetPage
{
public:
    // A new, empty object of the kind "Image". The kinds are registered when the program starts
    // (EnregistrerObjetsTessera); without it, std::logic_error.
    static std::unique_ptr<ObjetImage> Creer();

    // The picture's file name (the name it takes in donnees).
    virtual QString FichierImage() const = 0;
    // The picture's path, or its address in the generated site ("../img/" + lower-case name).
    virtual QString GetCheminImage(bool exporter = false) const = 0;
    // The picture's size in pixels.
    virtual int16_t LargeurImage() const = 0;
    virtual int16_t HauteurImage() const = 0;
    // Takes the picture at `chemin`, pending until the project save brings it into donnees under
    // the name `fichier`, with its size in pixels.
    virtual void ChoisirImage(const QString& fichier, const QString& chemin, int16_t largeur, int16_t hauteur) = 0;
    // Copies the picture and its second file into the site's img and autres folders.
    virtual void ExporterFichier() = 0;
};
