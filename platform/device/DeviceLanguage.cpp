/*
 * Reduces a locale name to its leading letters in lowercase and takes the first environment
 * variable that is set and not empty. A value of "C" there ends the search with "en", even if a
 * later variable names a language.
 */
#include "platform/device/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

namespace platform {

std::string DeviceLanguage::codeFromLocale(const std::string& locale) {
    std::string code;
    for (char ch : locale) {
        // std::isalpha is undefined for negative values, hence the cast.
        if (!std::isalpha(static_cast<unsigned char>(ch))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    if (code.empty() || code == "c" || code == "posix") return "en";
    return code;
}

DeviceLanguage DeviceLanguage::fromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(var);
        if (v && *v) return fixed(codeFromLocale(v));
    }
    return fixed("en");
}

DeviceLanguage DeviceLanguage::fixed(std::string code) {
    DeviceLanguage l;
    l.code_ = codeFromLocale(code);
    return l;
}

}  // namespace platform
