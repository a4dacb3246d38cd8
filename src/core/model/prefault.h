// Fresh memory made present before the code that fills it gets there, so
// that its first stores take no page faults.
#pragma once

#include <cstddef>
#include <span>

namespace tally {

// Faults in the whole pages inside `memory` as a store would, without
// storing: another thread may be filling the same memory meanwhile. Does
// nothing where the system cannot.
void MakePresent(std::span<std::byte> memory);

}  // namespace tally
