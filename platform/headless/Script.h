#pragma once
// A session script: one command a line, `#` starts a comment, arguments are separated by spaces
// and an argument holding spaces is written in double quotes ("\"" and "\\" inside them stand
// for a quote and a backslash). Parsing checks every line before anything runs.
//
//   wait SECONDS | frames N
//   tap SEL | press SEL | move SEL | release | drag SEL SEL... [SECONDS] | hold SEL SECONDS | key back
//   clock YYYY-MM-DDTHH:MM:SS | restart | kill | background | foreground
//   screenshot FILE | dump-prefs FILE | dump-scene FILE
//   set-pref KEY int|float|string VALUE | expect-pref KEY VALUE
//   expect-text SEL TEXT | expect-active SEL true|false | expect-scene NAME | expect-log TEXT
//   ads app-open|interstitial|rewarded loads|shows|rewardEarned true|false
//   ads app-open|interstitial|rewarded loadSeconds|showSeconds SECONDS
//
// expect-text reads the object's Text, else the first shown Text below it (a button's label).
// expect-active with name: asks whether that object is shown (active with all its parents); with
// other selectors, which see only active objects, whether one matches. expect-log looks through
// the platform log of the current run. Files are relative to the working folder.
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/LocalDateTime.h"
#include "platform/headless/Selector.h"
#include "platform/store/PrefValue.h"

namespace platform {

struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Tap,
        Press,
        Move,
        Release,
        Drag,
        Hold,
        Key,
        Clock,
        Restart,
        Kill,
        Background,
        Foreground,
        Screenshot,
        DumpPrefs,
        DumpScene,
        SetPref,
        ExpectPref,
        ExpectText,
        ExpectActive,
        ExpectScene,
        ExpectLog,
        Ads,
    };

    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;                 // the line as written
    std::vector<Selector> selectors;  // what pointer commands and expectations act on
    double seconds = 0;               // wait, drag, hold, ads delays
    int frames = 0;                   // frames
    LocalDateTime time;               // clock
    std::string file;                 // screenshot and dumps
    std::string key;                  // set-pref, expect-pref; ads: the setting
    PrefValue value;                  // set-pref
    std::string expected;             // expect-*: as written
    bool flag = false;                // expect-active; ads switches
    int adKind = 0;                   // ads: an AdKind
};

struct Script {
    std::string name;  // the file, for messages
    std::vector<ScriptCommand> commands;
    std::vector<std::string> errors;  // "FILE:LINE: message"; nothing runs when there are any

    static Script parse(std::string_view text, std::string name);
    static Script load(const std::string& file);
    bool ok() const { return errors.empty(); }
};

// Splits one line into arguments; false (with `error`) on an unclosed quote.
bool splitScriptLine(std::string_view line, std::vector<std::string>& args, std::string& error);

}  // namespace platform
