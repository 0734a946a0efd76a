#pragma once

#include <QApplication>

// The busy pointer for the length of a command, given back however the command ends.
// While one is up, clicks are dropped, and so are those queued meanwhile as it goes down: a click
// made while a window works never acts later, twice or on the next step. Keys typed meanwhile
// wait and act, in their order, once the work is over. A modal window opened during the work (a
// message, a dialog the command opens) still takes input, until its own work raises another one.
class Sablier
{
public:
    Sablier();
    ~Sablier();
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;

    static bool Leve();
};
