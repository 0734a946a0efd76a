#pragma once

// The goals of one bench run: each figure is checked against its limit as it is measured and
// printed on a line of its own, "goal <name>: <figure> (<at most|under> <limit>) ok|MISSED", so
// that every bench's verdict reads the same; the exit code says whether one was missed.
class Objectifs
{
public:
    // The exit code of a run that could not measure (a step failed, or its result is wrong), so
    // that it is not taken for a missed goal.
    static constexpr int EchecDeLaMesure = 2;

    // `mesure` must not exceed `limite`; `unite` follows both numbers ("x" for a ratio, " ms"...).
    void AuPlus(const char* nom, double mesure, double limite, const char* unite = "x", int decimales = 2);
    // `mesure` must stay strictly below `limite`.
    void Sous(const char* nom, double mesure, double limite, const char* unite = "x", int decimales = 2);

    bool TousAtteints() const { return manques_ == 0; }
    // 0 when every goal is met, 1 when one was missed.
    int CodeDeSortie() const { return TousAtteints() ? 0 : 1; }

private:
    void Noter(const char* nom, double mesure, double limite, const char* unite, int decimales, bool strict);

    int manques_ = 0;
};
