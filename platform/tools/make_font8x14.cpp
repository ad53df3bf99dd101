// Writes font8x14() for the EGA text: the code page 437 glyphs taken from an 8x16 PSF1 console
// font, each cut to its 14 middle rows. Usage: make_font8x14 <font.psf> <out.cpp>
// The glyphs come from console-data's default8x16 console font (GPL-2).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/cp437.h"

namespace {

constexpr int GlyphRows = 16;
constexpr int KeptRows = 14;

bool fail(const char* what) {
    std::fprintf(stderr, "make_font8x14: %s\n", what);
    return false;
}

struct Psf {
    int glyphs = 0;
    std::vector<std::uint8_t> bitmaps;
    std::map<char32_t, int> glyphOf;  // the first glyph that lists a character
};

bool readPsf(const char* path, Psf& psf) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), {});
    if (b.size() < 4 || b[0] != 0x36 || b[1] != 0x04) return fail("not a PSF1 font");
    if (b[3] != GlyphRows) return fail("glyphs are not 16 rows high");
    int mode = b[2];
    psf.glyphs = (mode & 1) ? 512 : 256;
    std::size_t end = 4 + static_cast<std::size_t>(psf.glyphs) * GlyphRows;
    if (b.size() < end) return fail("font too short");
    psf.bitmaps.assign(b.begin() + 4, b.begin() + static_cast<std::ptrdiff_t>(end));
    if (!(mode & 2)) return true;

    // Per glyph: UTF-16 units up to FFFF; FFFE starts combining sequences, which a single
    // code page 437 character never needs.
    std::size_t p = end;
    for (int g = 0; g < psf.glyphs && p + 1 < b.size(); ++g) {
        bool inSequence = false;
        while (p + 1 < b.size()) {
            char32_t u = b[p] | (b[p + 1] << 8);
            p += 2;
            if (u == 0xFFFF) break;
            if (u == 0xFFFE) inSequence = true;
            if (!inSequence) psf.glyphOf.emplace(u, g);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_font8x14 <font.psf> <out.cpp>\n");
        return 2;
    }
    Psf psf;
    if (!readPsf(argv[1], psf)) return 1;

    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) {
        fail("cannot write the output");
        return 1;
    }
    std::fprintf(out,
                 "// Made by make_font8x14 from console-data's default8x16 font (GPL-2).\n"
                 "#include \"platform/ega_screen.h\"\n\nnamespace platform {\n\n"
                 "const std::array<std::uint8_t, 256 * 14>& font8x14() {\n"
                 "    static constexpr std::array<std::uint8_t, 256 * 14> glyphs = {\n");
    for (int c = 0; c < 256; ++c) {
        bool blank = c == 0 || c == ' ';
        auto found = psf.glyphOf.find(platform::cp437ToUnicode(static_cast<std::uint8_t>(c)));
        int g = found != psf.glyphOf.end() ? found->second : c;
        std::fprintf(out, "       ");
        for (int row = 1; row <= KeptRows; ++row) {
            int bits = blank ? 0 : psf.bitmaps[static_cast<std::size_t>(g) * GlyphRows + row];
            std::fprintf(out, " 0x%02X,", bits);
        }
        std::fprintf(out, "  // %d\n", c);
    }
    std::fprintf(out, "    };\n    return glyphs;\n}\n\n}  // namespace platform\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
