#pragma once

#include "cells/WebLigne.h"

#include <cstdint>
#include <memory>
#include <vector>

class webpage;

// The lines of a page read in one statement, in their order on the page, for the body builders
// that go through the page's list of lines (TabLignes) one by one.
class LignesDePage
{
public:
    explicit LignesDePage(webpage& page);

    // The line at `rang` of the page's list: the one read, or, when the lines changed since the
    // list was made, line `numligne` opened on its own.
    WebLigne& Ligne(int32_t rang, int32_t numligne);

private:
    webpage& m_page;
    std::vector<std::unique_ptr<WebLigne>> m_lues;
    std::unique_ptr<WebLigne> m_autre;
};
