#pragma once
#include "platform/GameFileSizeTable.h"

#include <cstdint>
#include <filesystem>

// A file of `size` bytes that takes no room on disk: detection looks only at sizes.
void WriteSparseFile(const std::filesystem::path& path, uint64_t size);

// Every data file of `files` at its exact size in `folder` (created when missing).
void WriteSparseGameFiles(const std::filesystem::path& folder, const GameFileSizeTable& files);
