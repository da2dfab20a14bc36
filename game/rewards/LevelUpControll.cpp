/*
 * Pays the level reward and fills the dialog each time its object is enabled. awake() first
 * records the authored size and place of every icon slot, because showUnlocks() later overwrites
 * both. onEnable() then hides the slots, draws the reward, shows and pays the same amounts, and
 * has showUnlocks() bring back as many slots as the level has icons.
 */
#include "game/rewards/LevelUpControll.h"

#include <algorithm>

#include "game/core/GameManagerControll.h"
#include "game/core/InterstitialLink.h"
#include "game/rewards/LevelReward.h"
#include "game/sound/SoundController.h"
#include "game/state/GameContent.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

void setText(const platform::Ref<platform::Text>& t, const std::string& s) {
    if (platform::Text* text = t.get()) text->text = s;
}

// The picture at its own size, shrunk into the slot's authored box when it is larger: buildings
// are drawn far bigger than the item icons beside them.
void showAtNativeSize(platform::Image& image, platform::Vec2 box) {
    image.setNativeSize();
    auto* rect = image.gameObject().getComponent<platform::RectTransform>();
    // Without a box there is nothing to fit into, and a zero native side would be a division by
    // zero, so the native size stays.
    if (!rect || box.x <= 0 || box.y <= 0 || rect->sizeDelta.x <= 0 || rect->sizeDelta.y <= 0) return;
    const platform::Vec2 native = rect->sizeDelta;
    // One factor for both sides keeps the proportions: a 400 x 200 picture in a 100 x 80 box takes
    // 0.25 and becomes 100 x 50. The 1.0 keeps small pictures from being enlarged.
    rect->sizeDelta = native * std::min({1.0f, box.x / native.x, box.y / native.y});
}

}  // namespace

LevelUpControll::LevelUpControll() : dataLevel(&gameContent().levels) {}

void LevelUpControll::awake() {
    for (const auto& slot : itemRewards) {
        const platform::GameObject* o = slot.get();
        const auto* rect = o ? o->getComponent<platform::RectTransform>() : nullptr;
        // Empty slots get an entry too, so the indexes here match those of itemRewards.
        slotBoxes_.push_back(rect ? rect->size() : platform::Vec2{});
        slotPlaces_.push_back(rect ? rect->anchoredPosition : platform::Vec2{});
    }
}

void LevelUpControll::onEnable() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Without preferences there is no level to read, so nothing is shown or paid.
    if (!prefs) return;
    if (SoundController::instance) SoundController::instance->_playSound(kLevelUpSound);
    const int level = prefs->getLevel();
    setText(txtLv, std::to_string(level));
    // An earlier opening may have shown more slots than this level needs, so all are hidden first.
    for (const auto& slot : itemRewards)
        if (platform::GameObject* o = slot.get()) o->setActive(false);
    const LevelReward reward = LevelReward::draw(engine().random(), level);
    setText(txtCoint, "+ " + std::to_string(reward.coin));
    setText(txtGem, "+ " + std::to_string(reward.gem));
    setText(txtKc, "+ " + std::to_string(reward.diamond));
    prefs->addCoin(reward.coin);
    prefs->addGem(reward.gem);
    prefs->addDiamod(reward.diamond);
    showUnlocks(level);
    if (GameManagerControll::instance) GameManagerControll::instance->destroyHand();
    if (InterstitialLink::instance) InterstitialLink::instance->RequestInterstitial();
}

void LevelUpControll::showUnlocks(int level) {
    // The level is used directly as the index into the level data; a level outside it unlocks
    // nothing on screen.
    if (!dataLevel || level < 0 || level >= static_cast<int>(dataLevel->data.size())) return;
    const std::vector<std::string>& icons = dataLevel->data[static_cast<std::size_t>(level)].icons;
    const std::size_t shown = std::min(icons.size(), itemRewards.size());
    for (std::size_t i = 0; i < shown; ++i) {
        platform::GameObject* slot = itemRewards[i].get();
        if (!slot) continue;
        slot->setActive(true);
        // The shown slots sit in the middle of the row the authored ones span.
        if (auto* rect = slot->getComponent<platform::RectTransform>())
            rect->anchoredPosition = centredPlace(i, shown);
        if (auto* image = slot->getComponent<platform::Image>()) {
            image->sprite = icons[i];
            showAtNativeSize(*image, i < slotBoxes_.size() ? slotBoxes_[i] : platform::Vec2{});
        }
    }
}

// With 5 places and 3 shown, the slots take places 1 to 3. With 4 places and 3 shown, one place is
// left over, so each slot goes halfway between two neighbours: 0 and 1, 1 and 2, 2 and 3. `shown`
// must not exceed the number of places, as the subtraction is unsigned.
platform::Vec2 LevelUpControll::centredPlace(std::size_t i, std::size_t shown) const {
    const std::size_t total = slotPlaces_.size();
    if (i >= total) return {};
    const std::size_t first = (total - shown) / 2;
    const bool halfStep = (total - shown) % 2 != 0 && first + i + 1 < total;
    const platform::Vec2 a = slotPlaces_[first + i];
    if (!halfStep) return a;
    const platform::Vec2 b = slotPlaces_[first + i + 1];
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

}  // namespace game
