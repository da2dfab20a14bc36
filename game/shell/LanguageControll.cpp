/*
 * Replaces the text beside it by its entry in the current vocabulary, using the shown text as the
 * key; text without an entry stays.
 */
#include "game/shell/LanguageControll.h"

#include "game/core/Until.h"
#include "game/shell/Vocabulary.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void LanguageControll::onEnable() {
    auto* text = gameObject().getComponent<platform::Text>();
    if (!text || text->text.empty() || !Until::checkLanguage()) return;
    if (const std::string* vi = Vocabulary::current().vietnamese(text->text)) text->text = *vi;
}

}  // namespace game
