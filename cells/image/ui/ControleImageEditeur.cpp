/*
 * Binds the generic editor adapter to the image editor control and exposes its WebImage as the
 * page object.
 */
#include "cells/image/ui/ControleImageEditeur.h"

#include "cells/image/WebImage.h"
#include "cells/image/ui/WebImageCtr.h"

ControleImageEditeur::ControleImageEditeur(QWidget* parent) : AdaptateurEditeur(parent) {}

ControleImageEditeur::~ControleImageEditeur() = default;

ObjetPage* ControleImageEditeur::Objet() const
{
    return m_controle->webimg;
}
