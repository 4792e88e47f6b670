#pragma once
#include <cstdint>
#include <vector>

// Stand-ins for values that only the original data files hold (see the source file).
namespace OsselStandIns {
const std::vector<int32_t>& GetSharewareGraphicsChunkOffsets();
const std::vector<int32_t>& GetFullGraphicsChunkOffsets();
const uint8_t* GetSharewareGraphicsDictionary(); // 1024 bytes
const uint8_t* GetFullGraphicsDictionary(); // 1024 bytes
const uint8_t* GetSoundDictionary(); // 1024 bytes
} // namespace OsselStandIns
