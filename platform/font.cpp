#include "font.h"

#include <zlib.h>

#include <map>
#include <memory>
#include <vector>

#include "fileerror.h"


namespace {

const char* const kFontFolder = "/usr/share/consolefonts/";

// Other code points that fonts use for the same glyph.
uint32_t alternativeCodePoint(int byte) {
    switch (byte) {
        case 0x10: return 0x25B6;  // black right-pointing triangle
        case 0x11: return 0x25C0;  // black left-pointing triangle
        case 0xE1: return 0x03B2;  // sharp s drawn as beta
        case 0xE6: return 0x03BC;  // micro sign drawn as mu
        case 0xFF: return 0x0020;  // no-break space
        default: return 0;
    }
}

// A PSF font (version 1 or 2) with its Unicode table: glyph rows (8 pixels
// wide only) and the first glyph of each code point.
struct PsfFont {
    int height = 0;
    int bytesPerGlyph = 0;
    std::vector<uint8_t> glyphs;
    std::map<uint32_t, int> glyphOf;

    const uint8_t* glyph(uint32_t codePoint) const {
        auto it = glyphOf.find(codePoint);
        return it == glyphOf.end() ? nullptr : &glyphs[static_cast<size_t>(it->second) * bytesPerGlyph];
    }
};

std::vector<uint8_t> readGzip(const std::string& path) {
    std::vector<uint8_t> bytes;
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return bytes;
    uint8_t buf[16384];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    gzclose(f);
    return bytes;
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Decodes one UTF-8 sequence at b[i]; advances i.
uint32_t decodeUtf8(const std::vector<uint8_t>& b, size_t& i, size_t end) {
    uint8_t c = b[i++];
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t cp = more == 0 ? c : c & (0x3F >> more);
    while (more-- > 0 && i < end && (b[i] & 0xC0) == 0x80) cp = cp << 6 | (b[i++] & 0x3F);
    return cp;
}

// Reads a PSF font; nullptr when the file is missing, malformed, not 8 pixels
// wide or without a Unicode table. Only the first code point of a sequence
// entry counts, and the first glyph that claims a code point keeps it.
std::unique_ptr<PsfFont> loadPsf(const std::string& path) {
    std::vector<uint8_t> b = readGzip(path);
    auto font = std::make_unique<PsfFont>();
    size_t count = 0, table = 0;
    if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
        int mode = b[2];
        if (!(mode & 0x02)) return nullptr;
        count = (mode & 0x01) ? 512 : 256;
        font->height = font->bytesPerGlyph = b[3];
        table = 4 + count * font->bytesPerGlyph;
        if (b.size() < table) return nullptr;
        font->glyphs.assign(b.begin() + 4, b.begin() + table);
        size_t g = 0, i = table;
        bool sequence = false;
        while (g < count && i + 1 < b.size()) {
            uint32_t u = b[i] | b[i + 1] << 8;
            i += 2;
            if (u == 0xFFFF) {
                ++g;
                sequence = false;
            } else if (u == 0xFFFE) {
                sequence = true;
            } else if (!sequence) {
                font->glyphOf.emplace(u, static_cast<int>(g));
            }
        }
    } else if (b.size() >= 32 && le32(b, 0) == 0x864AB572u) {
        uint32_t header = le32(b, 8), flags = le32(b, 12);
        count = le32(b, 16);
        font->bytesPerGlyph = static_cast<int>(le32(b, 20));
        font->height = static_cast<int>(le32(b, 24));
        uint32_t width = le32(b, 28);
        if (!(flags & 1) || width != 8 || font->height > 16 || count > 65536) return nullptr;
        table = header + count * font->bytesPerGlyph;
        if (b.size() < table) return nullptr;
        font->glyphs.assign(b.begin() + header, b.begin() + table);
        size_t g = 0, i = table;
        bool sequence = false;
        while (g < count && i < b.size()) {
            if (b[i] == 0xFF) {
                ++g;
                ++i;
                sequence = false;
            } else if (b[i] == 0xFE) {
                sequence = true;
                ++i;
            } else {
                uint32_t u = decodeUtf8(b, i, b.size());
                if (!sequence) font->glyphOf.emplace(u, static_cast<int>(g));
            }
        }
    } else {
        return nullptr;
    }
    if (font->height < 1 || font->height > 16 || font->bytesPerGlyph != font->height) return nullptr;
    return font;
}

// Fonts tried in order for each cell height. console-data's default8x16 is a
// complete code page 437; for 14 and 8 rows the FullGreek fonts keep the
// double box lines, the Uni2 fonts fill in accented letters. What none has is
// derived from the 8 × 16 font.
const std::vector<std::string>& fontChain(int height) {
    static const std::vector<std::string> chain16 = {"default8x16.psf.gz", "FullGreek-VGA16.psf.gz", "Uni2-VGA16.psf.gz"};
    static const std::vector<std::string> chain14 = {"FullGreek-VGA14.psf.gz", "Uni2-VGA14.psf.gz"};
    static const std::vector<std::string> chain8 = {"FullGreek-VGA8.psf.gz", "Uni2-VGA8.psf.gz"};
    return height == 16 ? chain16 : height == 14 ? chain14 : chain8;
}

// A 16-row glyph made 14 rows high by dropping its top and bottom rows (the
// rows fonts leave blank), or 8 rows high by merging each pair of rows, so
// lines stay joined from cell to cell.
std::array<uint8_t, 16> shrinkGlyph(const std::array<uint8_t, 16>& g, int height) {
    std::array<uint8_t, 16> out{};
    if (height == 14) {
        for (int r = 0; r < 14; ++r) out[r] = g[r + 1];
    } else {
        for (int r = 0; r < 8; ++r) out[r] = g[2 * r] | g[2 * r + 1];
    }
    return out;
}

Font buildFont(int height) {
    Font font;
    font.height = height;
    font.resolved[0] = true;
    std::vector<std::unique_ptr<PsfFont>> fonts;
    for (const std::string& name : fontChain(height)) {
        auto f = loadPsf(kFontFolder + name);
        if (f && f->height == height) fonts.push_back(std::move(f));
    }
    if (fonts.empty() && height == 16) throw FileError(kFileNotFound, kFontFolder + fontChain(16).front());
    for (int c = 1; c < 256; ++c) {
        const uint8_t* glyph = nullptr;
        for (uint32_t cp : {static_cast<uint32_t>(Cp437ToUnicode[c]), alternativeCodePoint(c)}) {
            for (size_t i = 0; i < fonts.size() && !glyph && cp; ++i) glyph = fonts[i]->glyph(cp);
            if (glyph) break;
        }
        if (glyph) {
            for (int r = 0; r < height; ++r) font.rows[c][r] = glyph[r];
            font.resolved[c] = true;
        } else if (height != 16) {
            const Font& large = fontOfHeight(16);
            font.rows[c] = shrinkGlyph(large.rows[c], height);
            font.resolved[c] = large.resolved[c];
        }
    }
    return font;
}

}  // namespace

const Font& fontOfHeight(int height) {
    static std::map<int, Font> fonts;
    auto it = fonts.find(height);
    if (it == fonts.end()) it = fonts.emplace(height, buildFont(height)).first;
    return it->second;
}
