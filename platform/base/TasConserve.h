#pragma once

// A run that builds and drops texts of a page's size thousands of times (a generation) keeps the
// memory it frees: while one lives, the C library keeps the freed top of its heap for the next
// page, and serves large texts from that heap too, instead of giving memory back to the system at
// each free and asking for it again (a system call, a flush of the address cache and fresh zeroed
// pages each time). The last one to end gives the memory back. Process-wide: the C library has one
// set of such settings.
class TasConserve
{
public:
    TasConserve();
    ~TasConserve();
    TasConserve(const TasConserve&) = delete;
    TasConserve& operator=(const TasConserve&) = delete;
};
