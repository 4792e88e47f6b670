#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The one set of bounded little- and big-endian readers for outside input (game files,
// saved games, CONFIG files). A read past the end returns false and leaves the value at 0;
// the caller turns that into its own fatal error or warning, and can ask afterwards whether
// the input ran out (RanShort) or held values it refused. Never cast a struct over bytes.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data(data), size(size) {}
    explicit ByteReader(const std::vector<uint8_t>& bytes) : data(bytes.data()), size(bytes.size()) {}

    size_t Size() const { return size; }
    size_t Position() const { return position; }
    size_t Remaining() const { return position <= size ? size - position : 0; }
    bool Seek(size_t offset)
    {
        if (offset > size)
            return false;
        position = offset;
        return true;
    }
    bool Skip(size_t count) { return Ensure(count) && Seek(position + count); }
    // Whether `count` more bytes remain; when they do not, the input has run short as it would
    // have for a read of them.
    bool Ensure(size_t count)
    {
        if (count <= Remaining())
            return true;
        ranShort = true;
        return false;
    }
    // Whether `count` values of `width` bytes each remain, with Ensure's account.
    bool EnsureValues(size_t count, size_t width)
    {
        return Ensure(count > SIZE_MAX / width ? SIZE_MAX : count * width);
    }
    // Whether a read (or Ensure) ever asked for more bytes than remained.
    bool RanShort() const { return ranShort; }

    bool U8(uint8_t& value) { return Read(value, 1, false); }
    bool U16LE(uint16_t& value) { return Read(value, 2, false); }
    bool U32LE(uint32_t& value) { return Read(value, 4, false); }
    bool U16BE(uint16_t& value) { return Read(value, 2, true); }
    bool U32BE(uint32_t& value) { return Read(value, 4, true); }
    bool I16LE(int16_t& value) { return ReadSigned(value); }
    bool I32LE(int32_t& value) { return ReadSigned(value); }
    bool Bytes(uint8_t* out, size_t count)
    {
        if (!Ensure(count))
            return false;
        std::copy_n(data + position, count, out);
        position += count;
        return true;
    }
    // `count` little-endian 16-bit values; nothing is read unless all of them are there.
    bool U16LEValues(uint16_t* out, size_t count)
    {
        if (!EnsureValues(count, 2))
            return false;
        const uint8_t* in = data + position;
        // On a little-endian machine the values are the bytes as they stand.
        if constexpr (std::endian::native == std::endian::little) {
            if (count != 0)
                std::memcpy(out, in, 2 * count);
        } else {
            for (size_t i = 0; i < count; i++)
                out[i] = static_cast<uint16_t>(in[2 * i] | (in[2 * i + 1] << 8));
        }
        position += 2 * count;
        return true;
    }
    // The next `count` bytes, stepped over, for a record read field by field with the loads
    // below; null (and nothing stepped over) when fewer remain.
    const uint8_t* Take(size_t count)
    {
        if (!Ensure(count))
            return nullptr;
        const uint8_t* taken = data + position;
        position += count;
        return taken;
    }

private:
    template <typename T> bool Read(T& value, size_t width, bool bigEndian)
    {
        value = 0;
        if (!Ensure(width))
            return false;
        uint64_t v = 0;
        for (size_t i = 0; i < width; i++) {
            const uint64_t byte = data[position + i];
            v |= bigEndian ? byte << (8 * (width - 1 - i)) : byte << (8 * i);
        }
        value = static_cast<T>(v);
        position += width;
        return true;
    }
    template <typename T> bool ReadSigned(T& value)
    {
        using U = std::make_unsigned_t<T>;
        U raw = 0;
        const bool ok = Read(raw, sizeof(T), false);
        value = static_cast<T>(raw);
        return ok;
    }

    const uint8_t* data;
    size_t size;
    size_t position = 0;
    bool ranShort = false;
};

// Unchecked loads for buffers whose bounds the caller has already checked.
inline uint16_t LoadU16LE(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t LoadU32LE(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Writers for the files the program and the generator produce.
inline void AppendU8(std::vector<uint8_t>& out, uint8_t v) { out.push_back(v); }
inline void AppendU16LE(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void AppendU32LE(std::vector<uint8_t>& out, uint32_t v)
{
    AppendU16LE(out, static_cast<uint16_t>(v));
    AppendU16LE(out, static_cast<uint16_t>(v >> 16));
}
inline void AppendU16BE(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}
inline void AppendU32BE(std::vector<uint8_t>& out, uint32_t v)
{
    AppendU16BE(out, static_cast<uint16_t>(v >> 16));
    AppendU16BE(out, static_cast<uint16_t>(v));
}
