/*
 * Turns the command line into AppOptions and builds the help text, both from one table of options.
 * parse() splits each argument into name and value, checks the name against the table and hands
 * the pair to apply(), which checks the value and stores it. The first problem ends the parse with
 * a one-line error.
 */
#include "platform/app/AppOptions.h"

#include <charconv>
#include <functional>

namespace platform {

namespace {

struct OptionSpec {
    const char* name;
    const char* value;  // nullptr for a flag
    const char* help;
};

// A new row also needs a branch in apply(). Without one, an option with a value would be accepted
// and its value dropped, and a flag would be refused with "needs a value".
constexpr OptionSpec kOptions[] = {
    {"--headless", nullptr, "run without a window, on a virtual clock at 60 frames per second"},
    {"--data-dir", "DIR", "where the save lives (default: $XDG_DATA_HOME/farm or ~/.local/share/farm)"},
    {"--lang", "vi|en", "device language (default: from the locale)"},
    {"--clock", "YYYY-MM-DDTHH:MM:SS",
     "device local time at start (default: headless 2026-06-15T09:00:00, "
     "window the real clock)"},
    {"--seed", "N", "random seed (default: fixed headless, from the time in the window)"},
    {"--scene", "NAME", "start scene (default: the loading scene)"},
    {"--script", "FILE", "drive the session with a script"},
    {"--check-content", nullptr, "validate the content files, print the problems, exit 0 or 1"},
    {"--gallery", "FILE", "write the contact sheet of every picture as a PNG"},
    {"--help", nullptr, "show this help"},
};

const OptionSpec* findOption(const std::string& name) {
    for (const auto& o : kOptions)
        if (name == o.name) return &o;
    return nullptr;
}

// Sets the option from its value; returns what is wrong with the value, or empty.
std::string apply(AppOptions& o, const std::string& name, const std::string& value) {
    // The flags are matched ahead of the empty check because they arrive with an empty value; the
    // branches after it can count on some text.
    if (name == "--headless")
        o.headless = true;
    else if (name == "--check-content")
        o.checkContent = true;
    else if (name == "--help")
        o.help = true;
    else if (value.empty())
        return "needs a value";
    else if (name == "--data-dir")
        o.dataDir = value;
    else if (name == "--lang") {
        if (value != "vi" && value != "en") return "must be vi or en, not \"" + value + "\"";
        o.language = value;
    } else if (name == "--clock") {
        o.clock = LocalDateTime::parse(value);
        if (!o.clock) return "must be a real local time YYYY-MM-DDTHH:MM:SS, not \"" + value + "\"";
    } else if (name == "--seed") {
        std::uint64_t seed = 0;
        const char* end = value.data() + value.size();
        // For an unsigned number from_chars takes no sign or leading blank and reports overflow in
        // ec. Comparing p with end catches trailing text: "12x" stops at the x and is refused.
        auto [p, ec] = std::from_chars(value.data(), end, seed);
        if (ec != std::errc{} || p != end)
            return "must be a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
        o.seed = seed;
    } else if (name == "--scene")
        o.scene = value;
    else if (name == "--script")
        o.script = value;
    else if (name == "--gallery")
        o.gallery = value;
    return {};
}

}  // namespace

AppOptions::Parsed AppOptions::parse(const std::vector<std::string>& args) {
    Parsed result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Split at the first '=', so "--data-dir=/a=b" gives "--data-dir" and "/a=b".
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            // Kept apart from the value, because "--scene=" has an inline value that is empty: it
            // must not take the next argument, and apply() then refuses it.
            inlineValue = true;
        }
        const OptionSpec* spec = findOption(name);
        if (!spec) {
            std::string known;
            for (const auto& o : kOptions) known += (known.empty() ? "" : ", ") + std::string(o.name);
            result.error = "farm: unknown option \"" + name + "\"; the options are " + known;
            return result;
        }
        if (spec->value && !inlineValue) {
            if (i + 1 >= args.size()) {
                result.error = std::string("farm: ") + spec->name + " needs a value: " + spec->value;
                return result;
            }
            // The next argument is taken whatever it looks like, so "--scene --help" asks for a
            // scene named "--help". Moving i on keeps it from being read again as an option.
            value = args[++i];
        } else if (!spec->value && inlineValue) {
            result.error = std::string("farm: ") + spec->name + " takes no value";
            return result;
        }
        if (std::string why = apply(result.options, name, value); !why.empty()) {
            result.error = std::string("farm: ") + spec->name + " " + why;
            return result;
        }
    }
    return result;
}

std::string AppOptions::usage() {
    std::string text = "Usage: farm [options]\n\nOptions:\n";
    for (const auto& o : kOptions) {
        // Help starts at column 32. "  --clock YYYY-MM-DDTHH:MM:SS" has 29 characters and gets 3
        // blanks; a left part of 32 or more puts its help on the next line.
        std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        if (left.size() < 32)
            left.resize(32, ' ');
        else
            left += "\n" + std::string(32, ' ');
        text += left + o.help + "\n";
    }
    text +=
        "\nHeadless without --script runs until the game quits.\n"
        "Environment: FARM_ROOT names the folder that holds content/ and assets/ in a packaged build.\n"
        "Exit codes: 0 done, 1 a failed check or an unusable save, 2 a bad option or script line.\n";
    return text;
}

}  // namespace platform
