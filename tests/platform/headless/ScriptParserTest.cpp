/*
 * Checks the script language from the bottom up: splitting a line into arguments, turning lines
 * into typed commands, parsing selectors and wording the errors. Script::parse takes the whole
 * text and a name, and returns the commands it understood along with one message for each bad
 * line, prefixed with name:line. Nothing is executed, so no game is needed. The tables compare
 * complete messages, which makes the wording part of what is tested.
 */
#include <gtest/gtest.h>

#include "platform/headless/Script.h"

using namespace platform;

namespace {

using Kind = ScriptCommand::Kind;
using Args = std::vector<std::string>;

// Quotes may open in the middle of an argument, so text:"Chơi ngay"#1 stays one piece with the
// quotes removed. An empty pair of quotes still yields an argument, an empty one, while a line
// with nothing but a comment yields none. A carriage return at the end is dropped, so scripts with
// Windows line ends work.
TEST(ScriptParserTest, LinesSplitAtSpacesWithQuotesAndComments) {
    const struct {
        const char* line;
        Args args;
    } cases[] = {
        {"set-pref \"odatOdat dat3\" int 1", {"set-pref", "odatOdat dat3", "int", "1"}},
        {"tap text:\"Chơi ngay\"#1", {"tap", "text:Chơi ngay#1"}},
        {"expect-text name:A \"say \\\"hi\\\" \\\\ok\"", {"expect-text", "name:A", "say \"hi\" \\ok"}},
        {"  wait\t1.5   # half a second more", {"wait", "1.5"}},
        {"tap tag:odat#2", {"tap", "tag:odat#2"}},
        {"expect-text name:A \"\"", {"expect-text", "name:A", ""}},
        {"# only a comment", {}},
        {"wait 1\r", {"wait", "1"}},
    };
    for (const auto& c : cases) {
        Args args;
        std::string error;
        ASSERT_TRUE(splitScriptLine(c.line, args, error)) << c.line << ": " << error;
        EXPECT_EQ(args, c.args) << c.line;
    }
    Args args;
    std::string error;
    EXPECT_FALSE(splitScriptLine("expect-text name:A \"open", args, error));
    // Columns count from 1: "expect-text" fills 1 to 11, "name:A" 13 to 18, and the quote stands
    // at 20.
    EXPECT_EQ(error, "the quote opened at column 20 is not closed");
}

TEST(ScriptParserTest, CommandsCarryTheirArguments) {
    const Script s = Script::parse(
        "# a session\n"
        "wait 2\n"
        "\n"
        "drag tag:odat#0 1.5,-2 screen:10,20 0.8\n"
        "drag tag:odat 2,2\n"
        "set-pref volumemusic float 0.25\n"
        "clock 2026-06-16T08:00:00\n"
        "ads rewarded loadSeconds 1.5\n",
        "s.txt");
    ASSERT_TRUE(s.ok()) << s.errors.front();
    ASSERT_EQ(s.commands.size(), 6u);
    EXPECT_EQ(s.commands[0].kind, Kind::Wait);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[0].seconds, 2.0);
    const ScriptCommand& drag = s.commands[1];
    EXPECT_EQ(drag.line, 4);
    // Each command keeps its source line, which lets a later failure quote what was written.
    EXPECT_EQ(drag.text, "drag tag:odat#0 1.5,-2 screen:10,20 0.8");
    ASSERT_EQ(drag.selectors.size(), 3u);
    EXPECT_EQ(drag.selectors[1].kind, Selector::Kind::World);
    EXPECT_EQ(drag.selectors[1].point, (Vec2{1.5f, -2}));
    EXPECT_EQ(drag.selectors[2].kind, Selector::Kind::Screen);
    EXPECT_DOUBLE_EQ(drag.seconds, 0.8);
    EXPECT_EQ(s.commands[2].selectors.size(), 2u) << "a last argument with a comma is a point, not seconds";
    // No duration was written, so this is the default of half a second.
    EXPECT_DOUBLE_EQ(s.commands[2].seconds, 0.5);
    EXPECT_EQ(std::get<float>(s.commands[3].value), 0.25f);
    EXPECT_EQ(s.commands[4].time.toString(), "2026-06-16T08:00:00");
    EXPECT_EQ(s.commands[5].key, "loadSeconds");
}

// Each entry is a script of one line that must give one error and no command. Unknown commands are
// answered with the full list, so adding a command means extending the first message. The whole
// number 3000000000 is refused because it is above 2147483647, the largest signed 32-bit value,
// and not because of how it is written.
TEST(ScriptParserTest, BadLinesNameTheLineAndWhatIsWrong) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"jump 3",
         "s:1: unknown command \"jump\"; the commands are wait, frames, tap, press, move, release, drag, "
         "hold, key, clock, restart, kill, background, foreground, screenshot, dump-prefs, dump-scene, "
         "set-pref, expect-pref, expect-text, expect-active, expect-scene, expect-log, ads"},
        {"wait soon", "s:1: wait: needs SECONDS, a number from 0 to 86400 (wait SECONDS)"},
        {"wait -1", "s:1: wait: needs SECONDS, a number from 0 to 86400 (wait SECONDS)"},
        // Far longer waits overflowed the frame count: 1e13 ended at once, 1e12 never.
        {"wait 1e12", "s:1: wait: needs SECONDS, a number from 0 to 86400 (wait SECONDS)"},
        {"wait 1e13", "s:1: wait: needs SECONDS, a number from 0 to 86400 (wait SECONDS)"},
        {"frames 2.5", "s:1: frames: needs N, a whole number of 0 or more (frames N)"},
        {"tap", "s:1: tap: needs one selector (tap SEL)"},
        {"tap plot",
         "s:1: tap: \"plot\" is not a selector: use WX,WY, screen:SX,SY, name:PATH, tag:TAG, "
         "type:Class[field=value], text:TEXT or button:HANDLER (tap SEL)"},
        {"tap screen:10", "s:1: tap: \"screen:10\": a screen point reads screen:SX,SY in pixels (tap SEL)"},
        {"tap type:Button[handler]",
         "s:1: tap: a field test must read field=value, not \"handler\" (tap SEL)"},
        {"drag tag:odat",
         "s:1: drag: needs at least two selectors, then SECONDS if you like (drag SEL SEL... [SECONDS])"},
        {"release now", "s:1: release: takes no arguments (release)"},
        {"key home", "s:1: key: knows only the back key: key back (key back)"},
        {"clock 2026-13-01T00:00:00",
         "s:1: clock: needs a real local time YYYY-MM-DDTHH:MM:SS (clock YYYY-MM-DDTHH:MM:SS)"},
        {"set-pref coin int 1.5",
         "s:1: set-pref: \"1.5\" is not a 32-bit whole number (set-pref KEY int|float|string VALUE)"},
        {"set-pref coin int 3000000000",
         "s:1: set-pref: \"3000000000\" is not a 32-bit whole number (set-pref KEY int|float|string VALUE)"},
        {"set-pref coin bool 1",
         "s:1: set-pref: type must be int, float or string, not \"bool\" (set-pref KEY int|float|string "
         "VALUE)"},
        {"expect-active name:A yes",
         "s:1: expect-active: needs a selector and true or false (expect-active SEL true|false)"},
        {"expect-text name:A two words",
         "s:1: expect-text: needs a selector and TEXT (quote it when it holds spaces) "
         "(expect-text SEL TEXT)"},
        {"screenshot", "s:1: screenshot: needs one file name (screenshot FILE)"},
        {"ads banner loads true",
         "s:1: ads: the ad kind must be app-open, interstitial or rewarded, not \"banner\" (ads KIND SETTING "
         "VALUE)"},
        {"expect-scene \"Main", "s:1: the quote opened at column 14 is not closed"},
    };
    for (const auto& c : cases) {
        const Script s = Script::parse(c.line, "s");
        // ASSERT guards the access to errors[0] on the next line.
        ASSERT_EQ(s.errors.size(), 1u) << c.line;
        EXPECT_EQ(s.errors[0], c.message);
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(ScriptParserTest, EveryBadLineIsReportedWithItsOwnNumber) {
    const Script s = Script::parse("wait 1\n# fine\njump\n\nwait x\ntap name:Canvas\n", "play.txt");
    ASSERT_EQ(s.errors.size(), 2u);
    EXPECT_EQ(s.errors[0].rfind("play.txt:3: unknown command \"jump\"", 0), 0u) << s.errors[0];
    EXPECT_EQ(s.errors[1].rfind("play.txt:5: wait:", 0), 0u) << s.errors[1];
    EXPECT_EQ(s.commands.size(), 2u);
}

// A trailing # with digits picks one of several matches and defaults to 0. It is split off for
// tag, type, text and button, but "name:Plot#2" keeps it as part of the name. Without digits the #
// is ordinary text, so "Level #" stays whole, while "Level #5" becomes "Level " with its trailing
// space and index 5. Points leave the value empty.
TEST(ScriptParserTest, SelectorsParseEachKindWithTheirIndex) {
    const struct {
        const char* text;
        Selector::Kind kind;
        const char* value;
        int index;
    } cases[] = {
        {"-1.5,2", Selector::Kind::World, "", 0},
        {"screen:640,360", Selector::Kind::Screen, "", 0},
        {"name:Canvas/Menu/Play", Selector::Kind::Name, "Canvas/Menu/Play", 0},
        {"name:Plot#2", Selector::Kind::Name, "Plot#2", 0},
        {"tag:odat#3", Selector::Kind::Tag, "odat", 3},
        {"type:Button#1", Selector::Kind::Type, "Button", 1},
        {"text:Level #5", Selector::Kind::Text, "Level ", 5},
        {"text:Level #", Selector::Kind::Text, "Level #", 0},
        {"button:btnTabClick(2)#1", Selector::Kind::Button, "btnTabClick(2)", 1},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto s = Selector::parse(c.text, error);
        ASSERT_TRUE(s) << c.text << ": " << error;
        EXPECT_EQ(s->kind, c.kind) << c.text;
        EXPECT_EQ(s->value, c.value) << c.text;
        EXPECT_EQ(s->index, c.index) << c.text;
    }
    std::string error;
    // The comma inside [1,2] belongs to the value and does not start another field, so three
    // fields come out and not four. The index follows the closing bracket.
    const auto typed = Selector::parse("type:Slider[value=0.5,fillRect=/Canvas/Fill,size=[1,2]]#2", error);
    ASSERT_TRUE(typed) << error;
    EXPECT_EQ(typed->value, "Slider");
    EXPECT_EQ(typed->index, 2);
    // Fields keep the order in which they were written, and their values stay text, with no
    // conversion to numbers.
    EXPECT_EQ(typed->fields, (std::vector<std::pair<std::string, std::string>>{
                                 {"value", "0.5"}, {"fillRect", "/Canvas/Fill"}, {"size", "[1,2]"}}));
}

}  // namespace
