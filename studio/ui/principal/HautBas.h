#pragma once

#include "cells/ui/FlechesHautBas.h"

// An up-down control: the two arrows of a spin box without its text, for a text box beside it
// that shows the value its own way ("*" for none). Its value starts at its minimum.
class HautBas : public FlechesHautBas
{
    Q_OBJECT
public:
    HautBas(int minimum, int maximum, int pas, QWidget* parent);
};
