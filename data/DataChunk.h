#pragma once
#include <cstdint>
#include <memory>

// An owned byte buffer: the whole of a file a loader read, or the output of a decoder.
// It is zero-filled when made, so bytes a decoder never reaches read as 0 on every run.
class DataChunk {
public:
    explicit DataChunk(uint32_t size);
    ~DataChunk();
    DataChunk(const DataChunk&) = delete;
    DataChunk& operator=(const DataChunk&) = delete;

    uint8_t* GetChunk() const { return data.get(); }
    uint32_t GetSize() const { return size; }

private:
    std::unique_ptr<uint8_t[]> data;
    uint32_t size;
};
