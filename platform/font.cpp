#include "font.h"

#include <zlib.h>

#include <map>
#include <memory>
#include <vector>

#include "fileerror.h"

// Code page 437 in Unicode, the glyphs of 0x00-0x1F and 0x7F included; 0x00
// shows as a blank.
const std::array<uint16_t, 256> Cp437ToUnicode = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

int unicodeToCp437(uint32_t codePoint) {
    static const std::map<uint32_t, int> reverse = [] {
        std::map<uint32_t, int> m;
        for (int b = 255; b >= 1; --b) m[Cp437ToUnicode[b]] = b;
        m[0x20] = 0x20;
        return m;
    }();
    auto it = reverse.find(codePoint);
    return it == reverse.end() ? -1 : it->second;
}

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

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

// The length of a well-formed UTF-8 sequence at s[i] and its code point in
// *cp; 0 for a byte that starts none (overlong forms and surrogates
// included).
size_t utf8Sequence(const std::string& s, size_t i, uint32_t* cp) {
    const uint8_t c = static_cast<uint8_t>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    uint32_t v = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const uint8_t b = static_cast<uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        v = v << 6 | (b & 0x3F);
    }
    static const uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kSmallest[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    *cp = v;
    return n;
}

}  // namespace

std::string cp437OfUtf8(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = 0;
        const size_t n = utf8Sequence(utf8, i, &cp);
        const int byte = n == 0 || cp < 0x20 || cp == 0x7F ? -1 : cp < 0x80 ? static_cast<int>(cp) : unicodeToCp437(cp);
        out += byte < 0 ? '?' : static_cast<char>(byte);
        i += n == 0 ? 1 : n;
    }
    return out;
}

std::string utf8OfCp437(const std::string& bytes) {
    std::string out;
    for (char c : bytes) {
        const uint8_t b = static_cast<uint8_t>(c);
        if (b < 0x80)
            out += c;
        else
            appendUtf8(out, Cp437ToUnicode[b]);
    }
    return out;
}

std::string utf8FromCp437(const std::string& bytes) {
    std::string text = bytes;
    for (char& c : text)
        if (static_cast<uint8_t>(c) < 0x20) c = ' ';
    return utf8OfCp437(text);
}
