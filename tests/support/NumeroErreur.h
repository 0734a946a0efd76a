#pragma once

#include <functional>

// The number of the Erreur that `action` raises, 0 when it raises none:
//   EXPECT_EQ(NumeroErreur([&] { rs.MoveNext(); }), 3021);
long NumeroErreur(const std::function<void()>& action);
