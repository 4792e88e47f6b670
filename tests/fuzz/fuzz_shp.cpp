// SHP pictures on damaged input. The first byte picks the form: even, the rest is the whole
// container (magic, method, sizes, LZH data); odd, the rest is XORed into a generated ILBM
// picture that is then packed, so damage reaches the IFF parser and the row decoder.
#include "data/Shape.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/forge/IlbmWriter.h"
#include "tools/forge/ShpWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<uint8_t> ilbm = IlbmWriter::Write(IndexedImage::Pattern(3, 21, 6, false), {});
    if (size == 0)
        return 0;
    FuzzRenderer renderer;
    std::vector<uint8_t> bytes;
    if (data[0] % 2 == 0) {
        bytes.assign(data + 1, data + size);
    } else {
        std::vector<uint8_t> content = ilbm;
        if (size - 1 > content.size())
            content.resize(size - 1, 0);
        for (size_t i = 1; i < size; i++)
            content[i - 1] ^= data[i];
        bytes = ShpWriter::Write(content);
    }
    RunFuzzInput([&] {
        Shape shape(&renderer);
        shape.LoadFromBytes(bytes.data(), bytes.size(), "FUZZ.SHP");
    });
    return 0;
}
