/* Rasterises SVG sprites with SDL2_image (nanosvg, the same loader the game uses) and lays them
 * out in a labelled grid saved as PNG, so the art can be looked at and checked to load at all.
 *
 *   gcc -O2 -o /tmp/contact_sheet tools/art/contact_sheet.c \
 *       $(sdl2-config --cflags --libs) -lSDL2_image -lSDL2_ttf
 *   SDL_VIDEODRIVER=dummy /tmp/contact_sheet OUT.png CELL COLUMNS BG file1.svg file2.svg ...
 *
 * CELL is the cell size in pixels (each picture is scaled to fit it, keeping its aspect), or 0 to
 * draw every picture at its natural size. BG is "grass", "dark" or "light". Exits non-zero when a
 * file does not load, after drawing the others. */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define LABEL_H 14

static SDL_Surface* load_fitted(const char* path, int cell) {
    SDL_Surface* natural = IMG_Load(path);
    if (!natural || cell <= 0) return natural;
    int w = natural->w, h = natural->h;
    SDL_FreeSurface(natural);
    double s = (double)cell / (w > h ? w : h);
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (!rw) return NULL;
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, (int)(w * s + 0.5), (int)(h * s + 0.5));
    SDL_RWclose(rw);
    return sized;
}

int main(int argc, char** argv) {
    if (argc < 6) {
        fprintf(stderr, "usage: %s OUT.png CELL COLUMNS grass|dark|light file.svg...\n", argv[0]);
        return 2;
    }
    const char* out = argv[1];
    int cell = atoi(argv[2]), cols = atoi(argv[3]);
    const char* bg = argv[4];
    int count = argc - 5;
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 10);

    SDL_Surface** pics = calloc((size_t)count, sizeof *pics);
    int failed = 0, cw = cell, ch = cell;
    for (int i = 0; i < count; ++i) {
        pics[i] = load_fitted(argv[5 + i], cell);
        if (!pics[i]) {
            fprintf(stderr, "cannot load %s: %s\n", argv[5 + i], IMG_GetError());
            failed = 1;
            continue;
        }
        if (cell <= 0) {
            if (pics[i]->w > cw) cw = pics[i]->w;
            if (pics[i]->h > ch) ch = pics[i]->h;
        }
    }
    if (cols > count) cols = count;
    int rows = (count + cols - 1) / cols;
    int pad = 6, sw = cols * (cw + pad) + pad, sh = rows * (ch + LABEL_H + pad) + pad;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
    Uint32 c1, c2;
    if (strcmp(bg, "grass") == 0) {
        c1 = SDL_MapRGB(sheet->format, 0x7c, 0xb8, 0x4a);
        c2 = SDL_MapRGB(sheet->format, 0x74, 0xb0, 0x44);
    } else if (strcmp(bg, "dark") == 0) {
        c1 = SDL_MapRGB(sheet->format, 0x30, 0x30, 0x38);
        c2 = SDL_MapRGB(sheet->format, 0x38, 0x38, 0x40);
    } else {
        c1 = SDL_MapRGB(sheet->format, 0xee, 0xee, 0xee);
        c2 = SDL_MapRGB(sheet->format, 0xd8, 0xd8, 0xd8);
    }
    for (int y = 0; y < sh; y += 16)
        for (int x = 0; x < sw; x += 16) {
            SDL_Rect r = {x, y, 16, 16};
            SDL_FillRect(sheet, &r, ((x + y) / 16) % 2 ? c1 : c2);
        }
    SDL_Color ink = {255, 255, 255, 255};
    for (int i = 0; i < count; ++i) {
        int cx = pad + (i % cols) * (cw + pad), cy = pad + (i / cols) * (ch + LABEL_H + pad);
        if (pics[i]) {
            SDL_Rect dst = {cx + (cw - pics[i]->w) / 2, cy + (ch - pics[i]->h) / 2, 0, 0};
            SDL_SetSurfaceBlendMode(pics[i], SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(pics[i], NULL, sheet, &dst);
            SDL_FreeSurface(pics[i]);
        }
        if (font) {
            const char* name = strrchr(argv[5 + i], '/');
            name = name ? name + 1 : argv[5 + i];
            SDL_Surface* label = TTF_RenderUTF8_Blended(font, name, ink);
            if (label) {
                SDL_Rect dst = {cx, cy + ch + 1, 0, 0};
                SDL_Rect src = {0, 0, label->w < cw ? label->w : cw, label->h};
                SDL_BlitSurface(label, &src, sheet, &dst);
                SDL_FreeSurface(label);
            }
        }
    }
    if (IMG_SavePNG(sheet, out) != 0) {
        fprintf(stderr, "cannot write %s: %s\n", out, IMG_GetError());
        failed = 1;
    }
    SDL_FreeSurface(sheet);
    free(pics);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return failed;
}
