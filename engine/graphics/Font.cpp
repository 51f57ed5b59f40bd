/*
 * Bakes a TrueType file into one single-channel atlas and turns UTF-8 text into textured quads.
 * Load does all the work on the file and keeps only the metrics, the glyph table and the atlas, so
 * the file's bytes can go when it returns. Measure and Layout decode text with the same helpers
 * and read the same table, so their advances agree.
 */
#include "engine/graphics/Font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <atomic>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr int FirstCodePoint = 32;
constexpr int CodePointCount = 256 - FirstCodePoint;

// Decodes one UTF-8 code point at text[i] and advances i; malformed bytes give '?'.
int NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0) return '?';
    // The shift strips the length bits from the lead byte. For the bytes C3 A9 the lead leaves 3,
    // and 3 * 64 + 41 gives code point 233.
    int code = lead & (0x3F >> extra);
    for (; extra > 0 && i < text.size(); --extra)
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    // Text that ends inside a sequence leaves extra above zero and yields the question mark.
    return extra == 0 ? code : '?';
}

int GlyphIndex(int codePoint) {
    // Control codes and characters past 255 are shown as a question mark, so the result is a valid
    // index into both tables of Impl.
    if (codePoint < FirstCodePoint || codePoint >= FirstCodePoint + CodePointCount || codePoint == 127) {
        codePoint = '?';
    }
    return codePoint - FirstCodePoint;
}

}  // namespace

struct Font::Impl {
    std::vector<stbtt_packedchar> glyphs = std::vector<stbtt_packedchar>(CodePointCount);
    std::vector<bool> blank = std::vector<bool>(CodePointCount);  // no outline, such as a space
};

Font::Font() : _impl(std::make_unique<Impl>()) {
    static std::atomic<std::uint64_t> next{1};
    // The counter is atomic and starts at 1, so fonts created on different threads still get
    // different ids.
    _id = next.fetch_add(1);
}
Font::~Font() = default;

std::string Font::DefaultPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}
std::string Font::BoldPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

std::unique_ptr<Font> Font::Load(const std::string& path, float pixelHeight) {
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() ||
        stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) == 0) {
        Log::Error("Font: cannot load " + path);
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->_pixelHeight = pixelHeight;
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    font->_ascent = static_cast<float>(ascent) * scale;
    // TrueType gives the descent as a negative number below the baseline; the sign is turned so
    // that _descent is a positive depth.
    font->_descent = static_cast<float>(-descent) * scale;
    font->_lineHeight = static_cast<float>(ascent - descent + lineGap) * scale;
    for (int i = 0; i < CodePointCount; ++i) {
        font->_impl->blank[i] =
            stbtt_IsGlyphEmpty(&info, stbtt_FindGlyphIndex(&info, FirstCodePoint + i)) != 0;
    }

    // Grow the atlas until every glyph fits.
    for (int side = 256; side <= 4096; side *= 2) {
        font->_atlasWidth = font->_atlasHeight = side;
        // Each try starts from a cleared atlas and packs the whole range again, so nothing of a
        // smaller failed try remains.
        font->_atlas.assign(static_cast<std::size_t>(side) * side, 0);
        stbtt_pack_context pack;
        if (stbtt_PackBegin(&pack, font->_atlas.data(), side, side, 0, 1, nullptr) == 0) break;
        // Must be set before packing. Glyphs are drawn at twice the resolution in each direction,
        // while their quads and advances stay in pixels of pixelHeight.
        stbtt_PackSetOversampling(&pack, 2, 2);
        const int packed = stbtt_PackFontRange(&pack, data.data(), 0, pixelHeight, FirstCodePoint,
                                               CodePointCount, font->_impl->glyphs.data());
        stbtt_PackEnd(&pack);
        if (packed != 0) return font;
    }
    Log::Error("Font: glyphs of " + path + " do not fit an atlas");
    return nullptr;
}

float Font::Measure(std::string_view text, float scale) const {
    float width = 0.0f;
    for (std::size_t i = 0; i < text.size();) {
        const int code = NextCodePoint(text, i);
        // Only the first line is measured; Layout, by contrast, continues below it.
        if (code == '\n') break;
        width += _impl->glyphs[GlyphIndex(code)].xadvance;
    }
    return width * scale;
}

void Font::Layout(std::string_view text, Vector2 baseline, float scale, std::vector<Quad>& out) const {
    float penX = 0.0f;
    float penY = 0.0f;
    for (std::size_t i = 0; i < text.size();) {
        const int code = NextCodePoint(text, i);
        if (code == '\n') {
            penX = 0.0f;
            penY += _lineHeight;
            continue;
        }
        stbtt_aligned_quad q;
        const int glyph = GlyphIndex(code);
        // This call also moves penX by the glyph's advance, so the blank test has to follow it, or
        // spaces would take no room. The pen stays unscaled; scale is applied to the finished
        // corners.
        stbtt_GetPackedQuad(_impl->glyphs.data(), _atlasWidth, _atlasHeight, glyph, &penX, &penY, &q, 0);
        if (_impl->blank[glyph]) continue;
        // The packer works with y down from the baseline; the screen has y up.
        out.push_back({{baseline.x + q.x0 * scale, baseline.y - q.y1 * scale},
                       {baseline.x + q.x1 * scale, baseline.y - q.y0 * scale},
                       {q.s0, q.t0},
                       {q.s1, q.t1}});
    }
}

}  // namespace Engine
