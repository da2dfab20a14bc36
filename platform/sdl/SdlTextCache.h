#pragma once
// Texts through SDL_ttf with DejaVu Sans: fonts opened once per pixel size, rendered texts kept as
// textures. Textures are rendered white and coloured when drawn, so a text that changes colour
// is not rendered again. Lines break at '\n' and, with a wrap width, between words (a word wider
// than the line is cut between characters); measuring and drawing share that one layout.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/TextMeasurer.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

struct SdlTextDef {
    std::string fontDir;                      // holds DejaVuSans.ttf and DejaVuSans-Bold.ttf
    std::size_t textureByteLimit = 8u << 20;  // rendered texts
    std::size_t measureLimit = 4096;          // remembered measurements
    std::size_t fontLimit = 16;               // open fonts (one per size, weight and outline)
};

class SdlTextCache final : public TextMeasurer {
public:
    // `renderer` may be null for a cache that only measures.
    SdlTextCache(SDL_Renderer* renderer, SdlTextDef def);
    ~SdlTextCache() override;
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    TextSize measure(std::string_view text, float sizePx, bool bold, float wrapWidth) override;

    void beginFrame() { ++frame_; }
    // Lays the text out in its box, outline first when the outline colour is not transparent.
    void draw(const DrawText& text);

    std::size_t textureBytes() const { return textures_.cost(); }
    std::size_t textureCount() const { return textures_.size(); }
    std::size_t textureByteLimit() const { return textures_.limit(); }
    std::size_t fontCount() const { return fonts_.size(); }
    // How many fonts were opened so far: stays put while only known sizes are used.
    std::size_t fontOpenCount() const { return fontOpenCount_; }

    static int pixelSize(float sizePx);
    static int outlineWidth(int sizePx);

private:
    struct TtfLibrary {
        TtfLibrary();
        ~TtfLibrary();
        bool ok;
    };
    struct Key {
        std::string text;
        int size, wrap, outline;
        bool bold;
        HAlign align;
    };
    struct KeyView {
        std::string_view text;
        int size, wrap, outline;
        bool bold;
        HAlign align;
        KeyView(std::string_view t, int s, int w, int o, bool b, HAlign a)
            : text(t), size(s), wrap(w), outline(o), bold(b), align(a) {}
        KeyView(const Key& k)  // implicit: the index compares keys and views
            : text(k.text), size(k.size), wrap(k.wrap), outline(k.outline), bold(k.bold), align(k.align) {}
        Key key() const { return {std::string(text), size, wrap, outline, bold, align}; }
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const;
    };
    struct Rendered {
        TexturePtr texture;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
    };
    struct Layout {
        std::vector<std::string> lines;
        std::vector<int> widths;
        int width = 0, height = 0, lineSkip = 0;
    };

    TTF_Font* font(int size, bool bold, int outline);
    Layout layOut(TTF_Font* font, std::string_view text, int wrap);
    void addWrapped(TTF_Font* font, std::string_view paragraph, int wrap, Layout& layout);
    void addLine(TTF_Font* font, std::string line, Layout& layout);
    SurfacePtr renderSurface(const KeyView& key);
    const Rendered* texture(const KeyView& key);

    TtfLibrary ttf_;
    SDL_Renderer* renderer_;
    SdlTextDef def_;
    LruCache<std::uint32_t, FontPtr, std::hash<std::uint32_t>> fonts_;
    LruCache<Key, TextSize, KeyHash, KeyEqual> measures_;
    LruCache<Key, Rendered, KeyHash, KeyEqual> textures_;
    std::unordered_set<std::string> failedFonts_;
    std::uint64_t frame_ = 1;
    std::size_t fontOpenCount_ = 0;
};

}  // namespace platform
