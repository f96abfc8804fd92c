#pragma once

#include <cstddef>

// How often `new` has been called so far, on any thread.
std::size_t AllocationCount();
