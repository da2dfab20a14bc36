/*
 * Turns script text into a list of checked commands and a list of errors with file and line.
 * Script::load reads the file and hands its text to Script::parse, which takes one line at a time:
 * splitScriptLine cuts it into arguments, the table in commandSpecs gives the parser for the first
 * one, and that parser fills a ScriptCommand from the rest. Parsers return an empty string for
 * success and otherwise the problem, which parse wraps with the place and the usage. A bad line
 * does not stop the parsing, so one pass reports the bad lines of the whole script.
 */
#include "platform/headless/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/ads/Ad.h"

namespace platform {

namespace {

using Kind = ScriptCommand::Kind;
using Args = std::vector<std::string>;

constexpr double kDefaultDragSeconds = 0.5;

// One day of game time (5,184,000 frames): longer waits are typing slips, and far longer ones
// overflowed the frame count.
constexpr double kMaxSeconds = 86400;

// Accepts a number only when it fills the whole string, so 1.5 passes and 1.5s does not. The
// isfinite test is needed because from_chars also reads inf and nan. On a false return `out` may
// already hold the rejected number.
bool parseSeconds(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc{} && p == end && std::isfinite(out) && out >= 0 && out <= kMaxSeconds;
}

// Strict like parseSeconds: 12x, an empty string and +5 are refused, and so is a number too large
// for long long.
bool parseInt(const std::string& s, long long& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc{} && p == end;
}

bool parseBool(const std::string& s, bool& out) {
    if (s != "true" && s != "false") return false;
    out = s == "true";
    return true;
}

// Parses the arguments of one command into `c`; returns the problem, or empty.
using ArgParser = std::function<std::string(const Args& args, ScriptCommand& c)>;

// One row of the command table: `name` is matched against the first argument, `kind` goes into the
// command, and `usage` is added to the message when `parse` reports a problem.
struct CommandSpec {
    const char* name;
    Kind kind;
    const char* usage;
    ArgParser parse;
};

// Appends to the selectors, so the order of calls is the order in which the runner reads them;
// text that does not parse adds nothing and its error becomes the problem.
std::string addSelector(const std::string& text, ScriptCommand& c) {
    std::string error;
    auto s = Selector::parse(text, error);
    if (!s) return error;
    c.selectors.push_back(std::move(*s));
    return {};
}

std::string noArgs(const Args& a, ScriptCommand&) { return a.empty() ? "" : "takes no arguments"; }

std::string oneSelector(const Args& a, ScriptCommand& c) {
    if (a.size() != 1) return "needs one selector";
    return addSelector(a[0], c);
}

std::string oneFile(const Args& a, ScriptCommand& c) {
    if (a.size() != 1 || a[0].empty()) return "needs one file name";
    c.file = a[0];
    return {};
}

std::string oneText(const Args& a, ScriptCommand& c) {
    if (a.size() != 1) return "needs one argument (quote it when it holds spaces)";
    c.expected = a[0];
    return {};
}

std::string parseWait(const Args& a, ScriptCommand& c) {
    if (a.size() != 1 || !parseSeconds(a[0], c.seconds)) return "needs SECONDS, a number from 0 to 86400";
    return {};
}

std::string parseFrames(const Args& a, ScriptCommand& c) {
    long long n = 0;
    // The upper limit of 100,000,000 keeps the value inside an int for the cast below.
    if (a.size() != 1 || !parseInt(a[0], n) || n < 0 || n > 100000000)
        return "needs N, a whole number of 0 or more";
    c.frames = static_cast<int>(n);
    return {};
}

std::string parseDrag(const Args& a, ScriptCommand& c) {
    Args points = a;
    c.seconds = kDefaultDragSeconds;
    double s = 0;
    // The last argument counts as the duration only if it is a plain number without a comma or
    // colon: `drag 10,20 30,40 2` leaves two selectors and 2 seconds, while `drag 10,20 30,40`
    // keeps 0.5. The number is read into `s`, so a refused one such as 90000 leaves the default
    // alone and is then tried as a selector.
    if (!points.empty() && points.back().find(',') == std::string::npos &&
        points.back().find(':') == std::string::npos && parseSeconds(points.back(), s)) {
        c.seconds = s;
        points.pop_back();
    }
    if (points.size() < 2) return "needs at least two selectors, then SECONDS if you like";
    for (const auto& p : points)
        if (auto e = addSelector(p, c); !e.empty()) return e;
    return {};
}

std::string parseHold(const Args& a, ScriptCommand& c) {
    if (a.size() != 2) return "needs a selector and SECONDS";
    if (auto e = addSelector(a[0], c); !e.empty()) return e;
    if (!parseSeconds(a[1], c.seconds)) return "needs SECONDS, a number from 0 to 86400, after the selector";
    return {};
}

std::string parseKey(const Args& a, ScriptCommand&) {
    if (a.size() != 1 || a[0] != "back") return "knows only the back key: key back";
    return {};
}

std::string parseClock(const Args& a, ScriptCommand& c) {
    std::optional<LocalDateTime> t = a.size() == 1 ? LocalDateTime::parse(a[0]) : std::nullopt;
    if (!t) return "needs a real local time YYYY-MM-DDTHH:MM:SS";
    c.time = *t;
    return {};
}

std::string parseSetPref(const Args& a, ScriptCommand& c) {
    if (a.size() != 3) return "needs KEY, a type (int, float or string) and VALUE";
    c.key = a[0];
    const std::string& type = a[1];
    const std::string& v = a[2];
    if (type == "int") {
        long long n = 0;
        // Read as long long first, so that 2147483648 is refused here instead of being changed by
        // the 32-bit cast.
        if (!parseInt(v, n) || n < INT32_MIN || n > INT32_MAX)
            return "\"" + v + "\" is not a 32-bit whole number";
        c.value = static_cast<std::int32_t>(n);
    } else if (type == "float") {
        float f = 0;
        const char* end = v.data() + v.size();
        auto [p, ec] = std::from_chars(v.data(), end, f);
        if (ec != std::errc{} || p != end || !std::isfinite(f)) return "\"" + v + "\" is not a number";
        c.value = f;
    } else if (type == "string") {
        c.value = v;
    } else {
        return "type must be int, float or string, not \"" + type + "\"";
    }
    return {};
}

std::string parseExpectPref(const Args& a, ScriptCommand& c) {
    if (a.size() != 2) return "needs KEY and VALUE";
    c.key = a[0];
    c.expected = a[1];
    return {};
}

std::string parseExpectText(const Args& a, ScriptCommand& c) {
    if (a.size() != 2) return "needs a selector and TEXT (quote it when it holds spaces)";
    c.expected = a[1];
    return addSelector(a[0], c);
}

std::string parseExpectActive(const Args& a, ScriptCommand& c) {
    if (a.size() != 2 || !parseBool(a[1], c.flag)) return "needs a selector and true or false";
    // The flag is what the runner compares; the text is kept as well for its failure message.
    c.expected = a[1];
    return addSelector(a[0], c);
}

std::string parseAds(const Args& a, ScriptCommand& c) {
    if (a.size() != 3) return "needs an ad kind, a setting and a value";
    bool known = false;
    for (AdKind k : {AdKind::AppOpen, AdKind::Interstitial, AdKind::Rewarded})
        if (a[0] == adKindName(k)) {
            c.adKind = static_cast<int>(k);
            known = true;
        }
    if (!known) return "the ad kind must be app-open, interstitial or rewarded, not \"" + a[0] + "\"";
    // The setting decides which field carries the value: `flag` for the three switches, `seconds`
    // for the two delays. The runner picks by the same names, so a new setting has to be added in
    // both places.
    c.key = a[1];
    if (c.key == "loads" || c.key == "shows" || c.key == "rewardEarned") {
        if (!parseBool(a[2], c.flag)) return c.key + " must be true or false";
    } else if (c.key == "loadSeconds" || c.key == "showSeconds") {
        if (!parseSeconds(a[2], c.seconds)) return c.key + " must be a number of 0 or more";
    } else {
        return "the setting must be loads, shows, rewardEarned, loadSeconds or showSeconds, not \"" + c.key +
               "\"";
    }
    return {};
}

const std::vector<CommandSpec>& commandSpecs() {
    // Built at the first call and kept, so parse can hold a pointer to a row while it works on a
    // line. A new command needs its row here and a case in ScriptRunner::execute.
    static const std::vector<CommandSpec> specs = {
        {"wait", Kind::Wait, "wait SECONDS", parseWait},
        {"frames", Kind::Frames, "frames N", parseFrames},
        {"tap", Kind::Tap, "tap SEL", oneSelector},
        {"press", Kind::Press, "press SEL", oneSelector},
        {"move", Kind::Move, "move SEL", oneSelector},
        {"release", Kind::Release, "release", noArgs},
        {"drag", Kind::Drag, "drag SEL SEL... [SECONDS]", parseDrag},
        {"hold", Kind::Hold, "hold SEL SECONDS", parseHold},
        {"key", Kind::Key, "key back", parseKey},
        {"clock", Kind::Clock, "clock YYYY-MM-DDTHH:MM:SS", parseClock},
        {"restart", Kind::Restart, "restart", noArgs},
        {"kill", Kind::Kill, "kill", noArgs},
        {"background", Kind::Background, "background", noArgs},
        {"foreground", Kind::Foreground, "foreground", noArgs},
        {"screenshot", Kind::Screenshot, "screenshot FILE", oneFile},
        {"dump-prefs", Kind::DumpPrefs, "dump-prefs FILE", oneFile},
        {"dump-scene", Kind::DumpScene, "dump-scene FILE", oneFile},
        {"set-pref", Kind::SetPref, "set-pref KEY int|float|string VALUE", parseSetPref},
        {"expect-pref", Kind::ExpectPref, "expect-pref KEY VALUE", parseExpectPref},
        {"expect-text", Kind::ExpectText, "expect-text SEL TEXT", parseExpectText},
        {"expect-active", Kind::ExpectActive, "expect-active SEL true|false", parseExpectActive},
        {"expect-scene", Kind::ExpectScene, "expect-scene NAME", oneText},
        {"expect-log", Kind::ExpectLog, "expect-log TEXT", oneText},
        {"ads", Kind::Ads, "ads KIND SETTING VALUE", parseAds},
    };
    return specs;
}

std::string commandList() {
    std::string s;
    for (const auto& c : commandSpecs()) s += (s.empty() ? "" : ", ") + std::string(c.name);
    return s;
}

}  // namespace

// Quotes can start anywhere in an argument and join what touches them: name:"Play Button" is the
// single argument name:Play Button, and "" alone is an empty argument. On an unclosed quote `args`
// holds only the arguments before it.
bool splitScriptLine(std::string_view line, std::vector<std::string>& args, std::string& error) {
    args.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // Reached only between arguments, so a # inside one, as in a#b, is ordinary text.
        if (i >= line.size() || line[i] == '#') break;  // a comment runs to the end of the line
        std::string arg;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] != '"') {
                arg += line[i++];
                continue;
            }
            const std::size_t open = i++;
            bool closed = false;
            while (i < line.size()) {
                const char ch = line[i++];
                if (ch == '"') {
                    closed = true;
                    break;
                }
                // A backslash escapes only a quote or another backslash; before other characters
                // it stays, so "C:\maps" keeps its backslash.
                if (ch == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\'))
                    arg += line[i++];
                else
                    arg += ch;
            }
            if (!closed) {
                error = "the quote opened at column " + std::to_string(open + 1) + " is not closed";
                return false;
            }
        }
        args.push_back(std::move(arg));
    }
    return true;
}

Script Script::parse(std::string_view text, std::string name) {
    Script script;
    script.name = std::move(name);
    int number = 0;
    std::size_t pos = 0;
    // Running while pos equals the size also covers an empty text and the piece after a final
    // newline. For the last piece `end` is the size, so pos goes one past it and the loop ends.
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        const auto fail = [&](const std::string& message) {
            script.errors.push_back(script.name + ":" + std::to_string(number) + ": " + message);
        };
        Args args;
        std::string error;
        if (!splitScriptLine(line, args, error)) {
            fail(error);
            continue;
        }
        if (args.empty()) continue;
        const CommandSpec* spec = nullptr;
        for (const auto& c : commandSpecs())
            if (args[0] == c.name) spec = &c;
        if (!spec) {
            fail("unknown command \"" + args[0] + "\"; the commands are " + commandList());
            continue;
        }
        ScriptCommand c;
        c.kind = spec->kind;
        c.line = number;
        c.text = std::string(line);
        while (!c.text.empty() && (c.text.back() == '\r' || c.text.back() == ' ')) c.text.pop_back();
        const Args rest(args.begin() + 1, args.end());
        if (std::string problem = spec->parse(rest, c); !problem.empty()) {
            fail(std::string(spec->name) + ": " + problem + " (" + spec->usage + ")");
            continue;
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

Script Script::load(const std::string& file) {
    // A folder opens as a stream too and reads as an empty script.
    std::error_code ec;
    // Left closed unless the path is a regular file, so a missing file and a folder both end in
    // the error below. The error_code form of the test reports trouble without throwing.
    std::ifstream in;
    // Binary mode keeps each \r, which splitScriptLine treats as a blank.
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open() || !in) {
        Script s;
        s.name = file;
        s.errors.push_back(file + ": cannot read the script");
        return s;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file);
}

}  // namespace platform
