// A file of the site layer that includes the project layer under it and the pages layer above
// it: the layer check refuses the second include alone. Never compiled.
#include "studio/pages/webpage.h"
#include "studio/project/InfoProjet.h"
