#pragma once
#include <cstdint>
#include <vector>

// Wall-plane values that wall changers step through, one list per sequence; reaching the
// last entry finishes a changer. A list of one element never matches.
using WallTileSequences = std::vector<std::vector<uint16_t>>;
