#pragma once

#include <QtGlobal>

// Ends the run, and so makes the fuzzer keep the input, when a promise of the code under test is broken.
inline void require(bool kept, const char* promise) {
  if (!kept) qFatal("Broken promise: %s", promise);
}
