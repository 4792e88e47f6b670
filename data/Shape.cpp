/*
 * Turns a CMP1 container into a drawable picture. LoadFromFile and LoadFromBytes both expand the
 * container with ExpandCmp1. LoadFromContent then decodes the expanded bytes as an ILBM image,
 * keeps its origin and hands its planes to PlanarToTexture, which fills an RGBA buffer and uploads
 * it through the renderer. A read that fails or a header that is rejected leaves the earlier
 * picture and origin as they were. A header cut short, or packed data shorter than the header
 * says, is logged and still expanded.
 */
#include "data/Shape.h"

#include "data/EgaPlanar.h"
#include "data/IlbmImage.h"
#include "data/LzhExpand.h"
#include "platform/ByteReader.h"
#include "platform/GameFiles.h"
#include "platform/Log.h"
#include "render/IRenderer.h"
#include "render/Picture.h"
#include "render/TextureAtlas.h"

#include <algorithm>
#include <vector>

namespace {
constexpr uint16_t lzhMethod = 2;
// The header is the four magic bytes, the 16-bit method and the two 32-bit sizes: 4 + 2 + 4 + 4 =
// 14 bytes.
constexpr size_t headerSize = 14;

// A container cut short is still shown from what it holds; the log gives the reader's account
// and, for the console, the player's words naming the file.
void LogCutShort(const std::string& name, const std::string& account)
{
    const FailureReport report("Failed to read shape " + name + ": " + account,
                               CutShortInPlayersWords(std::filesystem::path(name).filename().string(),
                                                      "its header says"));
    Log::Instance().Append(report.detail);
    Log::Instance().Append("WARNING: " + report.forPlayer);
}
}

std::unique_ptr<DataChunk> ExpandCmp1(const uint8_t* data, size_t size, const std::string& name)
{
    ByteReader reader(data, size);
    uint8_t magic[4] = {};
    uint16_t method = 0;
    uint32_t expandedSize = 0;
    uint32_t packedSize = 0;
    if (!reader.Bytes(magic, 4) || magic[0] != 'C' || magic[1] != 'M' || magic[2] != 'P' || magic[3] != '1')
        return nullptr;
    if (!reader.U16LE(method) || method != lzhMethod)
        return nullptr;
    // A header that ends inside the two sizes is logged but not rejected, and the expansion goes
    // on with whatever sizes the reader left.
    if (!reader.U32LE(expandedSize) || !reader.U32LE(packedSize))
        LogCutShort(name, "the file ends inside its header, after " + std::to_string(size) + " of its " +
                              std::to_string(headerSize) + " bytes");
    // The expanded size is checked before the output is allocated, so a damaged size cannot make
    // the allocation larger than maxCmp1ExpandedSize bytes.
    if (expandedSize > maxCmp1ExpandedSize)
        return nullptr;
    // A file shorter than its packed size gives what it has; the rest reads as zero bits.
    const uint32_t present = static_cast<uint32_t>(std::min<size_t>(packedSize, reader.Remaining()));
    if (present < packedSize)
        LogCutShort(name, "the file holds " + std::to_string(present) + " of the " + std::to_string(packedSize) +
                              " packed bytes its header gives");
    static const uint8_t noBytes[1] = {};
    // With no packed bytes present, LzhExpand still gets a pointer to one readable zero byte
    // rather than a pointer at the end of the data.
    const uint8_t* packed = present ? data + reader.Position() : noBytes;
    auto expanded = std::make_unique<DataChunk>(expandedSize);
    // Only `present` bytes are passed, so the expander reads no further than the data in hand,
    // even when the header promises more.
    LzhExpand(packed, expanded->GetChunk(), expandedSize, present);
    return expanded;
}

std::unique_ptr<DataChunk> ReadCmp1File(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes;
    // Only the header and at most maxCmp1PackedSize packed bytes are read. The packed count used
    // later is then capped by what was read, not by the header.
    if (ReadFileStart(path, headerSize + maxCmp1PackedSize, bytes) != ReadFileResult::Ok)
        return nullptr;
    return ExpandCmp1(bytes.data(), bytes.size(), path.string());
}

Shape::Shape(IRenderer* renderer) : renderer(renderer) {}

Shape::~Shape() = default;

bool Shape::LoadFromFile(const std::filesystem::path& path)
{
    return LoadFromContent(ReadCmp1File(path), path.string());
}

bool Shape::LoadFromBytes(const uint8_t* data, size_t size, const std::string& name)
{
    return LoadFromContent(ExpandCmp1(data, size, name), name);
}

bool Shape::LoadFromContent(const std::unique_ptr<DataChunk>& content, const std::string& name)
{
    if (!content)
        return false;
    const IlbmImage image = IlbmImage::Decode(content->GetChunk(), content->GetSize(), name);
    // The origin is taken before the texture is built, so it is kept even though the picture is
    // replaced afterwards.
    originX = image.originX;
    originY = image.originY;
    // IlbmImage bounds both sides to 1024, so the texture is at most 1024 x 1024.
    const uint16_t width = static_cast<uint16_t>(image.GetWidth());
    const uint16_t height = image.height;
    // The texture sides are padded from the image size. The Picture keeps both sizes, so drawing
    // can use only the width x height corner.
    const uint16_t textureWidth = NextPowerOfTwo(width);
    const uint16_t textureHeight = NextPowerOfTwo(height);
    const uint32_t id =
        PlanarToTexture(image.planes.data(), image.planes.size(), width, height, textureWidth, textureHeight, false);
    // This replaces any picture left by an earlier load of this shape.
    picture = std::make_unique<Picture>(id, width, height, textureWidth, textureHeight);
    return true;
}

uint32_t Shape::PlanarToTexture(const uint8_t* planes, size_t size, uint16_t width, uint16_t height,
                                uint16_t textureWidth, uint16_t textureHeight, bool transparentColour5)
{
    // The buffer starts all zero, so texels outside width x height are transparent black with all
    // four bytes 0. With no planes, the whole texture is.
    std::vector<uint8_t> rgba(static_cast<size_t>(textureWidth) * textureHeight * 4, 0);
    if (size != 0)
        EgaPlanar::ToRgba(planes, size / 4, false, transparentColour5, width, height, rgba.data(), textureWidth,
                          textureHeight);
    const uint32_t id = renderer->GenerateTextureId();
    renderer->LoadPixelDataIntoTexture(textureWidth, textureHeight, rgba.data(), id);
    return id;
}
