/*
 * Makes files of exact sizes without writing their contents: each file is created empty, then
 * grown with resize_file, and the folder version creates the folder before the files.
 */
#include "tests/support/SparseGameFiles.h"

#include <fstream>
#include <stdexcept>

void WriteSparseFile(const std::filesystem::path& path, uint64_t size)
{
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!file)
            throw std::runtime_error("cannot create " + path.string());
    }
    // The inner scope has already closed the stream, so the file is resized only after it exists
    // and is no longer held open here.
    std::filesystem::resize_file(path, size);
}

void WriteSparseGameFiles(const std::filesystem::path& folder, const GameFileSizeTable& files)
{
    std::filesystem::create_directories(folder);
    for (const auto& [name, size] : files)
        WriteSparseFile(folder / name, size);
}
