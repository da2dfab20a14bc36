/*
 * Fills an empty scene with a fixed, repeatable load: a camera, a grid of map sprites, and a
 * canvas of button panels plus one long scroll list. Everything is computed from loop counters, so
 * two builds give the same scene. The element helper makes the interface objects, and build then
 * adds pictures, texts and behaviour to them.
 */
#pragma once
// A busy frame of the farm: 2,000 sprites on the map (many of them off screen) sorted as the map
// sorts them, and 300 interface elements (panels of buttons with labels, and a scroll list).
// Shared by the renderer's test and its benchmark.
#include <string>

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

namespace platform::test {

struct FarmViewScenario {
    static constexpr int kSprites = 2000;
    // The loops in build use their own literals, so this total must be kept in step with them: 10
    // * (1 + 9 * 2) + 2 + 54 * 2 = 300.
    static constexpr int kInterfaceElements = 300;

    static RectTransform* element(Scene& s, GameObject* parent, const std::string& name, Vec2 pos,
                                  Vec2 size) {
        GameObject* o = s.createObject(name, parent);
        auto* rt = o->addComponent<RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return rt;
    }

    static void build(Scene& s) {
        GameObject* cam = s.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->addComponent<Camera>()->orthographicSize = 3.6f;

        // 50 x 40 sprites 0.3 units apart: 15 x 12 units, wider and taller than the 12.8 x 7.2 view.
        GameObject* map = s.createObject("Map");
        for (int i = 0; i < kSprites; ++i) {
            // Fifty tiles make a row: tile 57 is column 7 of row 1, at x = -7.5 + 2.1 = -5.4 and y
            // = -6 + 0.3 = -5.7.
            const float x = -7.5f + 0.3f * static_cast<float>(i % 50),
                        y = -6 + 0.3f * static_cast<float>(i / 50);
            GameObject* o = s.createObject("Tile " + std::to_string(i), map);
            // Depth equals y, so lower rows are nearer, which agrees with the sorting order below.
            o->setLocalPosition({x, y, y});
            auto* r = o->addComponent<SpriteRenderer>();
            r->sprite = i % 3 ? "map/grass" : "map/plot";
            // Lower rows get higher orders and draw over the rows behind them: y = -6 gives 60.
            // The cast drops any fraction.
            r->sortingOrder = static_cast<int>(y * -10);
            r->size = {0.5f, 0.5f};
        }

        GameObject* canvasObject = s.createObject("Canvas");
        canvasObject->addComponent<Canvas>();
        // 10 panels of 9 labelled buttons: 190 elements.
        for (int p = 0; p < 10; ++p) {
            RectTransform* panel =
                element(s, canvasObject, "Panel", {-500 + 110.0f * static_cast<float>(p), 200}, {100, 300});
            panel->gameObject().addComponent<Image>()->sprite = "ui/panel";
            for (int b = 0; b < 9; ++b) {
                RectTransform* button = element(s, &panel->gameObject(), "Button",
                                                {0, 120 - 30.0f * static_cast<float>(b)}, {90, 26});
                button->gameObject().addComponent<Image>()->sprite = "ui/button";
                button->gameObject().addComponent<Button>();
                RectTransform* label = element(s, &button->gameObject(), "Label", {0, 0}, {90, 26});
                label->gameObject().addComponent<Text>()->text = "Button number " + std::to_string(b);
            }
        }
        // A scroll list of 54 labelled items: 110 elements.
        RectTransform* view = element(s, canvasObject, "List", {0, -200}, {400, 200});
        view->gameObject().addComponent<Image>()->color = {0, 0, 0, 120};
        // The content is 54 * 40 = 2160 units tall in a view of 200, so about five rows show at a
        // time.
        RectTransform* content = element(s, &view->gameObject(), "Content", {0, 0}, {0, 54 * 40});
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        view->gameObject().addComponent<ScrollRect>()->content = &content->gameObject();
        for (int i = 0; i < 54; ++i) {
            // Items hang from the content's top edge: the first is centred 20 below it, the next
            // at 60. A height of 36 leaves gaps of 4.
            RectTransform* item = element(s, &content->gameObject(), "Item",
                                          {0, -20 - 40.0f * static_cast<float>(i)}, {380, 36});
            item->anchorMin = item->anchorMax = {0.5f, 1};
            item->gameObject().addComponent<Image>()->sprite = "ui/item";
            RectTransform* label = element(s, &item->gameObject(), "Label", {0, 0}, {380, 36});
            label->gameObject().addComponent<Text>()->text = "Item " + std::to_string(i);
        }
    }
};

}  // namespace platform::test
