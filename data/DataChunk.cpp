#include "data/DataChunk.h"

// The value-initialising form of new clears the buffer.
DataChunk::DataChunk(uint32_t size) : data(new uint8_t[size]()), size(size) {}

DataChunk::~DataChunk() = default;
