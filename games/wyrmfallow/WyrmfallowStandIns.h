#pragma once
#include <cstdint>
#include <vector>

// Stand-ins for values that only the original data files hold (see the source file).
namespace WyrmfallowStandIns {
const std::vector<int32_t>& GetGraphicsChunkOffsets();
const uint8_t* GetGraphicsDictionary(); // 1024 bytes
const uint8_t* GetSoundDictionary(); // 1024 bytes
} // namespace WyrmfallowStandIns
