/*
 * Measures and draws texts through three caches: open fonts, measured sizes and rendered textures.
 * Text sizes and wrap widths are first reduced to whole pixels, and those values form the keys.
 * draw measures the text, places it in its box, then draws the outline and the fill, each from a
 * white texture that is laid out and rendered when the cache lacks it. Measuring and rendering
 * both break lines by the font without outline, so they agree. frame_ tells which textures the
 * current frame has used.
 */
#include "platform/sdl/SdlTextCache.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <utility>

namespace platform {
namespace {

constexpr int kMaxPixelSize = 512;
constexpr SDL_Color kWhite{255, 255, 255, 255};

float alignFactor(HAlign a) { return a == HAlign::Left ? 0.f : a == HAlign::Center ? 0.5f : 1.f; }
float alignFactor(VAlign a) { return a == VAlign::Top ? 0.f : a == VAlign::Middle ? 0.5f : 1.f; }

int textWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// The byte length of the first `chars` UTF-8 characters of `text`.
std::size_t utf8Prefix(std::string_view text, int chars) {
    // TTF_MeasureUTF8 counts characters, but strings are cut in bytes. Bytes of the form 10xxxxxx
    // continue a character, so the first character of "éa" takes 2 bytes.
    std::size_t i = 0;
    for (int n = 0; i < text.size() && n < chars; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

int wrapWidthOf(float w) { return w > 0 ? std::max(1, static_cast<int>(w)) : 0; }

}  // namespace

SdlTextCache::TtfLibrary::TtfLibrary() : ok(TTF_Init() == 0) {
    if (!ok) SDL_Log("SDL_ttf cannot start, texts are not drawn: %s", TTF_GetError());
}

SdlTextCache::TtfLibrary::~TtfLibrary() {
    if (ok) TTF_Quit();
}

// Works on views, so a lookup copies no text; a stored Key converts to the same view and hashes
// alike.
std::size_t SdlTextCache::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    for (int v : {k.size, k.wrap, k.outline, int(k.bold), int(k.align)})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

bool SdlTextCache::KeyEqual::operator()(const KeyView& a, const KeyView& b) const {
    return a.size == b.size && a.wrap == b.wrap && a.outline == b.outline && a.bold == b.bold &&
           a.align == b.align && a.text == b.text;
}

// def has been moved from when the caches are built, so they read their limits from def_, which
// must stay declared before them.
SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlTextDef def)
    : renderer_(renderer),
      def_(std::move(def)),
      fonts_(def_.fontLimit),
      measures_(def_.measureLimit),
      textures_(def_.textureByteLimit) {}

SdlTextCache::~SdlTextCache() {
    // Fonts and textures go before SDL_ttf does (ttf_ is destroyed last).
    fonts_.clear();
    textures_.clear();
}

int SdlTextCache::pixelSize(float sizePx) {
    assert(std::isfinite(sizePx) && "text size must be a number");
    // The negated test also catches a NaN where asserts are compiled out. 17.6 gives 18, 0.3 gives
    // 1 and 600 gives 512.
    if (!(sizePx >= 1)) return 1;
    return std::min(kMaxPixelSize, static_cast<int>(std::lround(sizePx)));
}

int SdlTextCache::outlineWidth(int sizePx) {
    // Size 24 gives 1.92, so 2; size 5 gives 0.4, which would round to no outline and is raised to
    // 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(sizePx) * 0.08f)));
}

TTF_Font* SdlTextCache::font(int size, bool bold, int outline) {
    if (!ttf_.ok) return nullptr;
    // Size from bit 16, outline from bit 1, weight in bit 0: size 24, outline 2, bold gives
    // 1572869.
    const std::uint32_t key =
        static_cast<std::uint32_t>(size) << 16 | static_cast<std::uint32_t>(outline) << 1 | bold;
    if (FontPtr* hit = fonts_.find(key)) return hit->get();
    const std::string path = def_.fontDir + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    // A file that failed once is not tried again at any size, so the log gets one line per file.
    if (failedFonts_.contains(path)) return nullptr;
    FontPtr opened(TTF_OpenFont(path.c_str(), size));
    if (!opened) {
        failedFonts_.insert(path);
        SDL_Log("font %s cannot be opened, its texts are not drawn: %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    ++fontOpenCount_;
    // The outline is a lasting setting of the font object, so each outline width has its own font
    // and the plain one keeps its metrics.
    if (outline > 0) TTF_SetFontOutline(opened.get(), outline);
    return fonts_.insert(key, std::move(opened), 1, [](const FontPtr&) { return false; }).get();
}

void SdlTextCache::addLine(TTF_Font* font, std::string line, Layout& layout) {
    const int w = textWidth(font, line);
    layout.width = std::max(layout.width, w);
    layout.widths.push_back(w);
    layout.lines.push_back(std::move(line));
}

// Packs words greedily. At 10 px a character and wrap 50, "ab cdefghi" gives "ab", then "cdefg",
// while "hi" stays in current, where the next word may join it. Runs of spaces shrink to one.
void SdlTextCache::addWrapped(TTF_Font* font, std::string_view paragraph, int wrap, Layout& layout) {
    std::string current;
    std::size_t at = 0;
    while (at <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', at);
        std::string_view word = paragraph.substr(at, space == std::string_view::npos ? space : space - at);
        at = space == std::string_view::npos ? paragraph.size() + 1 : space + 1;
        if (word.empty()) continue;
        std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
        if (textWidth(font, candidate) <= wrap) {
            current = std::move(candidate);
            continue;
        }
        if (!current.empty()) addLine(font, std::move(current), layout);
        current = std::string(word);
        // A word wider than the line is cut where it no longer fits, at least one character a line.
        while (textWidth(font, current) > wrap) {
            int extent = 0, count = 0;
            TTF_MeasureUTF8(font, current.c_str(), wrap, &extent, &count);
            // With a count of 0 nothing would be cut and the loop would not end.
            std::size_t cut = utf8Prefix(current, std::max(1, count));
            // Nothing would remain for a further line, so the text stays in current and is added
            // later, without a blank line after it.
            if (cut >= current.size()) break;
            addLine(font, current.substr(0, cut), layout);
            current.erase(0, cut);
        }
    }
    // An empty paragraph arrives here with current empty and becomes a blank line, so it keeps its
    // height.
    addLine(font, std::move(current), layout);
}

SdlTextCache::Layout SdlTextCache::layOut(TTF_Font* font, std::string_view text, int wrap) {
    Layout layout;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
        if (wrap > 0)
            addWrapped(font, paragraph, wrap, layout);
        else
            addLine(font, std::string(paragraph), layout);
        // Reached after a line was added, so a layout has at least one line, and a text ending in
        // '\n' gets an empty last one.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    layout.lineSkip = TTF_FontLineSkip(font);
    layout.height = TTF_FontHeight(font) + layout.lineSkip * static_cast<int>(layout.lines.size() - 1);
    return layout;
}

TextSize SdlTextCache::measure(std::string_view text, float sizePx, bool bold, float wrapWidth) {
    // Outline and alignment do not affect the measured size, so fixed values let such variants
    // share one entry.
    const KeyView key(text, pixelSize(sizePx), wrapWidthOf(wrapWidth), 0, bold, HAlign::Left);
    if (TextSize* hit = measures_.find(key)) return *hit;
    TTF_Font* f = font(key.size, bold, 0);
    if (!f) return {};
    Layout layout = layOut(f, text, key.wrap);
    TextSize size{static_cast<float>(layout.width), static_cast<float>(layout.height)};
    measures_.insert(key.key(), size, 1, [](const TextSize&) { return false; });
    return size;
}

SurfacePtr SdlTextCache::renderSurface(const KeyView& key) {
    TTF_Font* plain = font(key.size, key.bold, 0);
    TTF_Font* drawn = key.outline > 0 ? font(key.size, key.bold, key.outline) : plain;
    if (!plain || !drawn) return nullptr;
    // The outline is laid out by the plain font too: its own wider glyphs could break lines
    // elsewhere and part it from the fill.
    const Layout layout = layOut(plain, key.text, key.wrap);
    if (layout.width == 0) return nullptr;
    if (layout.lines.size() == 1)
        return SurfacePtr(TTF_RenderUTF8_Blended(drawn, layout.lines[0].c_str(), kWhite));

    const int pad = 2 * key.outline;
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, layout.width + pad, layout.height + pad, 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (!sheet) return nullptr;
    // Transparent white, so the blended edges of the glyphs keep their colour.
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) continue;
        SurfacePtr line(TTF_RenderUTF8_Blended(drawn, layout.lines[i].c_str(), kWhite));
        if (!line) continue;
        // Blending keeps the glyphs' alpha on the transparent sheet and lets a tall line overlap
        // the one above without erasing it.
        SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_BLEND);
        // A 120 px line in a 200 px block starts at 40 when centred.
        SDL_Rect at{
            static_cast<int>(static_cast<float>(layout.width - layout.widths[i]) * alignFactor(key.align)),
            static_cast<int>(i) * layout.lineSkip, 0, 0};
        SDL_BlitSurface(line.get(), nullptr, sheet.get(), &at);
    }
    return sheet;
}

const SdlTextCache::Rendered* SdlTextCache::texture(const KeyView& key) {
    if (Rendered* hit = textures_.find(key)) {
        hit->lastFrame = frame_;
        return hit;
    }
    SurfacePtr surface = renderSurface(key);
    // A failure is not stored, so the text is tried again at its next draw.
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const std::size_t bytes =
        static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4u;
    return &textures_.insert(key.key(), Rendered{std::move(texture), surface->w, surface->h, frame_}, bytes,
                             [this](const Rendered& r) { return r.lastFrame == frame_; });
}

void SdlTextCache::draw(const DrawText& text) {
    if (!renderer_ || text.text.empty() || text.color.a == 0) return;
    const int size = pixelSize(text.sizePx);
    const int wrap = text.wrap ? wrapWidthOf(text.box.w) : 0;
    const TextSize extent = measure(text.text, static_cast<float>(size), text.bold, static_cast<float>(wrap));
    // Whole pixels keep the unscaled texture sharp: a 61 px text centred in a 100 px box at x 10
    // moves from 29.5 to 30. A centred text wider than its box sticks out on both sides.
    const float x = std::round(text.box.x + (text.box.w - extent.width) * alignFactor(text.halign));
    const float y = std::round(text.box.y + (text.box.h - extent.height) * alignFactor(text.valign));

    // The outline goes first, so the fill's texture is the one most recently used.
    if (text.outline.a > 0) {
        const int o = outlineWidth(size);
        if (const Rendered* outline = texture(KeyView(text.text, size, wrap, o, text.bold, text.halign))) {
            SDL_SetTextureColorMod(outline->texture.get(), text.outline.r, text.outline.g, text.outline.b);
            SDL_SetTextureAlphaMod(outline->texture.get(), text.outline.a);
            // The outline adds o pixels on each side of the glyphs, so its texture starts o
            // earlier to lie under the fill.
            const SDL_FRect at{x - static_cast<float>(o), y - static_cast<float>(o),
                               static_cast<float>(outline->width), static_cast<float>(outline->height)};
            SDL_RenderCopyF(renderer_, outline->texture.get(), nullptr, &at);
        }
    }
    if (const Rendered* fill = texture(KeyView(text.text, size, wrap, 0, text.bold, text.halign))) {
        SDL_SetTextureColorMod(fill->texture.get(), text.color.r, text.color.g, text.color.b);
        SDL_SetTextureAlphaMod(fill->texture.get(), text.color.a);
        const SDL_FRect at{x, y, static_cast<float>(fill->width), static_cast<float>(fill->height)};
        SDL_RenderCopyF(renderer_, fill->texture.get(), nullptr, &at);
    }
}

}  // namespace platform
