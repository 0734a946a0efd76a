/*
 * Asks the registry for a picture object and hands it over as ObjetImage, or throws.
 */
#include "cells/ObjetImage.h"

#include "cells/RegistreObjets.h"

#include <stdexcept>

std::unique_ptr<ObjetImage> ObjetImage::Creer()
{
    std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(QStringLiteral("Image"));
    auto* image = dynamic_cast<ObjetImage*>(objet.get());
    if (!image)
        throw std::logic_error("the kind Image is not registered as a picture");
    // Released only after the cast succeeded; on the throw above, `objet` still deletes it.
    objet.release();
    return std::unique_ptr<ObjetImage>(image);
}
