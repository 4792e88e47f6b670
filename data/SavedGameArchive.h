#pragma once
#include "platform/ByteReader.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The program's saved games are written and read through one description per part: a
// `Sync(archive)` template that names each field once, in its order, and is instantiated
// with a SavedGameWriter (the fields of a const record are written) and with a
// SavedGameReader (the fields are read into the record). Both archives have the same
// operations; each returns false when reading ran out of bytes (writing never fails), so a
// part can stop or go on as its rules say. Every value is little-endian.

// The one place that knows which parts each version of the file holds: the score came with
// version 0.4, the fog of war with 0.5, and a file of major version 1 holds every part. Files
// are written in the current version.
struct SavedGameVersion {
    static constexpr uint8_t CurrentMajor = 0;
    static constexpr uint8_t CurrentMinor = 5;

    uint8_t major = CurrentMajor;
    uint8_t minor = CurrentMinor;

    bool HasScore() const { return major != 0 || minor > 3; }
    bool HasFogOfWar() const { return major != 0 || minor > 4; }
    // Written by a newer program than this one, in a layout it cannot know: any version after
    // the current one but 1.0, which the rules above have always read as holding every part.
    bool IsNewer() const
    {
        const bool afterCurrent = major > CurrentMajor || (major == CurrentMajor && minor > CurrentMinor);
        return afterCurrent && !(major == 1 && minor == 0);
    }
};

// Field by field over a record of fixed size whose room was made in one piece (see
// SavedGameWriter::Record): no bounds test per field.
class SavedGameRecordWriter {
public:
    explicit SavedGameRecordWriter(uint8_t* at) : at(at) {}
    explicit operator bool() const { return true; }

    bool U8(uint8_t value)
    {
        *at++ = value;
        return true;
    }
    bool U16(uint16_t value)
    {
        at[0] = static_cast<uint8_t>(value);
        at[1] = static_cast<uint8_t>(value >> 8);
        at += 2;
        return true;
    }
    bool U32(uint32_t value)
    {
        U16(static_cast<uint16_t>(value));
        return U16(static_cast<uint16_t>(value >> 16));
    }
    bool I16(int16_t value) { return U16(static_cast<uint16_t>(value)); }
    bool I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
    bool F32(float value) { return U32(std::bit_cast<uint32_t>(value)); }
    // A flag is a byte: 1 or 0 written, anything but 0 read as set.
    bool Flag(bool value) { return U8(value ? 1 : 0); }
    // An enumeration kept in one byte.
    template <typename Enum> bool Enum8(Enum value) { return U8(static_cast<uint8_t>(value)); }
    bool Bytes(std::span<const uint8_t> bytes)
    {
        std::copy(bytes.begin(), bytes.end(), at);
        at += bytes.size();
        return true;
    }

private:
    uint8_t* at;
};

// The reading side of SavedGameRecordWriter, over a record whose bytes are all there; false
// (and nothing read) for a record that was cut short.
class SavedGameRecordReader {
public:
    explicit SavedGameRecordReader(const uint8_t* at) : at(at) {}
    explicit operator bool() const { return at != nullptr; }

    bool U8(uint8_t& value)
    {
        value = *at++;
        return true;
    }
    bool U16(uint16_t& value)
    {
        value = LoadU16LE(at);
        at += 2;
        return true;
    }
    bool U32(uint32_t& value)
    {
        value = LoadU32LE(at);
        at += 4;
        return true;
    }
    bool I16(int16_t& value)
    {
        uint16_t raw = 0;
        U16(raw);
        value = static_cast<int16_t>(raw);
        return true;
    }
    bool I32(int32_t& value)
    {
        uint32_t raw = 0;
        U32(raw);
        value = static_cast<int32_t>(raw);
        return true;
    }
    bool F32(float& value)
    {
        uint32_t bits = 0;
        U32(bits);
        value = std::bit_cast<float>(bits);
        return true;
    }
    bool Flag(bool& value)
    {
        value = *at++ != 0;
        return true;
    }
    template <typename Enum> bool Enum8(Enum& value)
    {
        value = static_cast<Enum>(*at++);
        return true;
    }
    bool Bytes(std::span<uint8_t> bytes)
    {
        std::copy_n(at, bytes.size(), bytes.begin());
        at += bytes.size();
        return true;
    }

private:
    const uint8_t* at;
};

// Appends a saved game's parts to a byte vector.
class SavedGameWriter {
public:
    static constexpr bool Loading = false;

    explicit SavedGameWriter(std::vector<uint8_t>& out) : out(out) {}

    bool U8(uint8_t value)
    {
        AppendU8(out, value);
        return true;
    }
    bool U16(uint16_t value)
    {
        AppendU16LE(out, value);
        return true;
    }
    bool U32(uint32_t value)
    {
        AppendU32LE(out, value);
        return true;
    }
    bool I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
    bool Bytes(std::span<const uint8_t> bytes)
    {
        out.insert(out.end(), bytes.begin(), bytes.end());
        return true;
    }
    // `count` 16-bit values, the whole of `values`.
    bool U16Values(const std::vector<uint16_t>& values, size_t count)
    {
        // Sized once and filled in place: two bytes per value, low byte first.
        const size_t at = out.size();
        out.resize(at + 2 * count);
        uint8_t* bytes = out.data() + at;
        for (size_t i = 0; i < count; i++) {
            *bytes++ = static_cast<uint8_t>(values[i]);
            *bytes++ = static_cast<uint8_t>(values[i] >> 8);
        }
        return true;
    }
    // Room for a record of `size` bytes, filled field by field.
    SavedGameRecordWriter Record(size_t size)
    {
        const size_t at = out.size();
        out.resize(at + size);
        return SavedGameRecordWriter(out.data() + at);
    }

private:
    std::vector<uint8_t>& out;
};

// Reads a saved game's parts from a bounded reader. A value past the end reads as 0 and
// the position stays, as ByteReader does.
class SavedGameReader {
public:
    static constexpr bool Loading = true;

    explicit SavedGameReader(ByteReader& in) : in(in) {}

    bool U8(uint8_t& value) { return in.U8(value); }
    bool U16(uint16_t& value) { return in.U16LE(value); }
    bool U32(uint32_t& value) { return in.U32LE(value); }
    bool I32(int32_t& value) { return in.I32LE(value); }
    // All of `bytes` or nothing.
    bool Bytes(std::span<uint8_t> bytes) { return in.Bytes(bytes.data(), bytes.size()); }
    // `count` 16-bit values into `values`, which is sized to them only when they are all
    // there, so that a damaged count never allocates past the file.
    bool U16Values(std::vector<uint16_t>& values, size_t count)
    {
        if (!in.EnsureValues(count, 2))
            return false;
        values.resize(count);
        return in.U16LEValues(values.data(), count);
    }
    // A record of `size` bytes, stepped over; false (and nothing stepped over) when fewer
    // remain.
    SavedGameRecordReader Record(size_t size) { return SavedGameRecordReader(in.Take(size)); }
    size_t Remaining() const { return in.Remaining(); }
    // Nothing more is read: the file is taken to end here.
    void StopHere() { in.Seek(in.Size()); }
    // The reader underneath, for the parts that read it themselves.
    ByteReader& Stream() { return in; }

private:
    ByteReader& in;
};
