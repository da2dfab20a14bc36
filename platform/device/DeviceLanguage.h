#pragma once
// The device's system language as a lowercase ISO 639-1 code ("vi", "en", ...).
#include <string>

namespace platform {

class DeviceLanguage {
public:
    // From the environment's locale (LC_ALL, LC_MESSAGES, LANG, LANGUAGE), "en" when none is set.
    static DeviceLanguage fromEnvironment();
    static DeviceLanguage fixed(std::string code);

    const std::string& code() const { return code_; }
    bool isVietnamese() const { return code_ == "vi"; }

    // "vi_VN.UTF-8" -> "vi"; "C" / "POSIX" / "" -> "en".
    static std::string codeFromLocale(const std::string& locale);

private:
    std::string code_ = "en";
};

}  // namespace platform
