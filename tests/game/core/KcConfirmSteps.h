#pragma once
// "Ask before spending diamonds" in the tests of each diamond spend: turning it on, seeing the
// question with its amount, answering it through the real buttons.
#include <string>

#include "game/core/DialogKcConfirm.h"
#include "game/state/PlayerPrefsController.h"

namespace game::test {

inline void askBeforeDiamonds(PlayerPrefsController& prefs) { DialogKcConfirm::setAsking(prefs, true); }

// The question on screen, "" when none is.
inline std::string kcQuestion() {
    const DialogKcConfirm* confirm = DialogKcConfirm::instance;
    if (!confirm || !confirm->dialog || !confirm->dialog->activeInHierarchy() || !confirm->txtKc) return "";
    return confirm->txtKc->text;
}

inline std::string spendQuestion(int amount) { return "Spend " + std::to_string(amount) + " diamonds?"; }

inline const std::string kAnswerNo = "tap button:btnNoKcClick\nframes 1";
inline const std::string kAnswerYes = "tap button:btnYesKcClick\nframes 1";

}  // namespace game::test
