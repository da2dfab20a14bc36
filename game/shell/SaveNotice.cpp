/*
 * Keeps a notice panel in step with the state of the save. On each update the message is worked
 * out afresh from the store's last error, its start result and the engine's clock, and the panel
 * and text are changed only where they differ. Nothing is remembered between updates, so a notice
 * goes away by itself when its cause ends.
 */
#include "game/shell/SaveNotice.h"

#include "game/core/Until.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Text.h"

namespace game {

void SaveNotice::fields(platform::FieldVisitor& v) {
    v.object("panel", panel);
    v.ref("txtNotice", txtNotice);
}

namespace {

struct Wording {
    const char* vi;
    const char* en;
};

constexpr Wording kFailing{"Không lưu được trò chơi! Tiến trình từ lúc này có thể bị mất. Đang thử lại…",
                           "The game cannot be saved! Progress from now on may be lost. Trying again…"};
constexpr Wording kRestored{
    "Bản lưu bị hỏng: đã khôi phục bản sao lưu gần nhất, tiến trình sau lần đó bị mất. Tệp hỏng được "
    "giữ lại.",
    "Your save was damaged: the newest good backup was restored, progress since then is lost. The "
    "damaged file was kept."};
constexpr Wording kAfresh{
    "Bản lưu bị hỏng và không còn bản sao lưu tốt: đã bắt đầu nông trại mới. Các tệp hỏng được giữ lại.",
    "Your save was damaged and no good backup was left: a new farm was started. The damaged files "
    "were kept."};

// Gives the wording for how the start went, or null when the save loaded as it was and there is
// nothing to tell. The pointers lead to constants that live as long as the program, so callers may
// keep them.
const Wording* startWording(platform::SaveRecovery::Start start) {
    switch (start) {
        case platform::SaveRecovery::Start::AsSaved:
            return nullptr;
        case platform::SaveRecovery::Start::RestoredBackup:
            return &kRestored;
        case platform::SaveRecovery::Start::StartedAfresh:
            return &kAfresh;
    }
    return nullptr;
}

}  // namespace

std::string SaveNotice::message() const {
    const platform::PreferenceStore* store = engine().store();
    // The clock counts microseconds, so 12 seconds are compared as 12,000,000.
    if (!store) return {};
    // A failing save matters more than how the start went.
    const bool startShown = static_cast<double>(engine().gameMicros()) <= kStartSeconds * 1e6;
    // If a restored start is followed by a save error at second 5 that clears at second 8, the
    // failure text shows from 5 to 8 and the restore text returns until 12.
    const Wording* wording = !store->lastError().empty() ? &kFailing
                             : startShown                ? startWording(store->start())
                                                         : nullptr;
    return wording ? Until::localized(wording->vi, wording->en) : std::string();
}

void SaveNotice::update() {
    const std::string now = message();
    platform::GameObject* shown = panel.get();
    // Without a panel the text is not updated either.
    if (!shown) return;
    // An empty message means a hidden panel; comparing first avoids switching the object to the
    // state it already has.
    if (shown->activeSelf() != !now.empty()) shown->setActive(!now.empty());
    if (platform::Text* t = txtNotice.get(); t && t->text != now) t->text = now;
}

}  // namespace game
