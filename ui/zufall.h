#pragma once
// The random draw (only the feedback question on activation uses it), so that
// tests can decide it.

#include <functional>

namespace ui {

// Returns a whole number from 0 to bereich - 1, uniformly.
using Zufall = std::function<int(int bereich)>;

// The program's generator, seeded at start-up.
Zufall systemZufall();

}  // namespace ui
