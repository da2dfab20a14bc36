/*
 * Lays out the bubble once at start: it hides every icon, picks the well's product or reads the
 * factory's saved tray, then shows and centres as many icons as there are products.
 */
#include "game/factories/SPChothuhoach.h"

#include <vector>

#include "game/factories/FactoryParts.h"
#include "game/state/FactoryPrefs.h"
#include "game/state/NongSan.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

void SPChothuhoach::start() {
    platform::GameObject* icons = partAt(&gameObject(), 0);
    for (int i = 0; i < kIcons; ++i) showPart(partAt(icons, i), false);
    std::vector<int> shown;
    if (checkGieng) {
        shown.push_back(idSpgieng);
    } else if (const PlayerPrefsController* prefs = PlayerPrefsController::instance) {
        shown = getListThuhoach(*prefs, tagNhamay, idNhamay);
    }
    // Products beyond the fourth stay on the tray without an icon.
    shown_ = std::min(static_cast<int>(shown.size()), kIcons);
    // The icons sit in one row centred over the building.
    const float left = -spacing * static_cast<float>(shown_ - 1) / 2;
    // With three icons at spacing 0.55, left is -0.55 and the icons land at -0.55, 0 and 0.55; a
    // single icon sits at 0.
    for (int i = 0; i < shown_; ++i) {
        platform::GameObject* icon = partAt(icons, i);
        if (!icon) continue;
        showPart(icon, true);
        const platform::Vec3 p = icon->localPosition();
        icon->setLocalPosition({left + spacing * static_cast<float>(i), p.y, p.z});
        if (auto* s = partComponent<platform::SpriteRenderer>(partAt(icon, 0)))
            s->sprite = catalogItem(shown[static_cast<std::size_t>(i)]).iconMake;
    }
}

}  // namespace game
