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

std::string SaveNotice::message() const {
    const platform::PreferenceStore* store = engine().store();
    if (!store) return {};
    // A failing save matters more than how the start went.
    if (!store->lastError().empty()) {
        return Until::localized("Không lưu được trò chơi! Tiến trình từ lúc này có thể bị mất. Đang thử lại…",
                                "The game cannot be saved! Progress from now on may be lost. Trying again…");
    }
    if (static_cast<double>(engine().gameMicros()) > kStartSeconds * 1e6) return {};
    switch (store->start()) {
        case platform::SaveRecovery::Start::AsSaved:
            return {};
        case platform::SaveRecovery::Start::RestoredBackup:
            return Until::localized(
                "Bản lưu bị hỏng: đã khôi phục bản sao lưu gần nhất, tiến trình sau lần đó bị mất. Tệp hỏng "
                "được giữ lại.",
                "Your save was damaged: the newest good backup was restored, progress since then is lost. "
                "The damaged file was kept.");
        case platform::SaveRecovery::Start::StartedAfresh:
            return Until::localized(
                "Bản lưu bị hỏng và không còn bản sao lưu tốt: đã bắt đầu nông trại mới. Các tệp hỏng được "
                "giữ lại.",
                "Your save was damaged and no good backup was left: a new farm was started. The damaged "
                "files were kept.");
    }
    return {};
}

void SaveNotice::update() {
    const std::string now = message();
    platform::GameObject* shown = panel.get();
    if (!shown) return;
    if (shown->activeSelf() != !now.empty()) shown->setActive(!now.empty());
    if (platform::Text* t = txtNotice.get(); t && t->text != now) t->text = now;
}

}  // namespace game
