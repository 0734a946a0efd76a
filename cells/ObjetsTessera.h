#pragma once

// Registers with RegistreObjets the page-object kinds whose classes this library holds, so that
// a cell creates them by kind name. The studio calls it once at start, tests before they use the
// cells; calling it again changes nothing.
void EnregistrerObjetsTessera();
