/*
 * Plays a parsed script against the running game, with beforeFrame as the step to take before each
 * frame. A call executes commands in order until one starts a timeline of input and waiting; from
 * then on the calls add the due events to `input` until the timeline is over, and the next command
 * follows. Commands that start no timeline are carried out one after another within the same call.
 * A command that goes wrong calls fail, which stores the state, exit code and message, and the
 * loop in beforeFrame sees the changed state before going further.
 */
#include "platform/headless/ScriptRunner.h"

#include <cmath>
#include <fstream>

#include "platform/app/AppLoop.h"
#include "platform/app/GameSession.h"
#include "platform/headless/PrefsDump.h"
#include "platform/headless/SceneDump.h"
#include "platform/headless/SelectorResolver.h"
#include "platform/ui/Text.h"

namespace platform {

using Kind = ScriptCommand::Kind;

ScriptRunner::ScriptRunner(Script script, AppLoop& loop, ScreenshotWriter* screenshots)
    : script_(std::move(script)), loop_(loop), screenshots_(screenshots) {
    // A script with errors fails before its first command: exit code 2 with one message line per
    // error, and beforeFrame then returns Failed without touching the game.
    if (!script_.ok()) {
        state_ = State::Failed;
        exitCode_ = 2;
        for (const auto& e : script_.errors) message_ += (message_.empty() ? "" : "\n") + e;
    }
}

Engine& ScriptRunner::engine() const { return loop_.session().engine(); }

// Ends the run at command `c` and drops its timeline. Exit code 2 marks a mistake in the script,
// such as release without a press; the other callers give 1. It does not throw, so a caller has to
// return by itself.
void ScriptRunner::fail(const ScriptCommand& c, int exitCode, const std::string& why) {
    state_ = State::Failed;
    exitCode_ = exitCode;
    message_ = script_.name + ":" + std::to_string(c.line) + ": " + c.text + "\n  " + why;
    activity_.reset();
}

void ScriptRunner::expect(const ScriptCommand& c, bool ok, const std::string& expected,
                          const std::string& found) {
    if (ok) return;
    fail(c, 1, "expected: " + expected + "\n  found: " + found);
}

bool ScriptRunner::handleQuit() {
    // The game asked to quit (its farewell scene). Relaunching it is fine; anything else left
    // to do can no longer happen.
    activity_.reset();
    if (pc_ >= script_.commands.size()) {
        state_ = State::Finished;
        return false;
    }
    const ScriptCommand& next = script_.commands[pc_];
    // True lets beforeFrame carry on to this command; as the activity is gone, it runs at once
    // instead of after the rest of a wait.
    if (next.kind == Kind::Restart || next.kind == Kind::Kill) return true;
    fail(next, 1, "the game quit before this line, so it and the lines after it did not run");
    return false;
}

ScriptRunner::State ScriptRunner::beforeFrame(std::vector<InputEvent>& input) {
    for (;;) {
        // Tested on each turn, because execute reports trouble only by changing state_.
        if (state_ != State::Running) return state_;
        if (!loop_.session().running()) {
            state_ = State::Failed;
            exitCode_ = 1;
            message_ = script_.name + ": the game is not running: " + loop_.session().error();
            return state_;
        }
        if (engine().quitRequested() && !handleQuit()) return state_;
        if (activity_) {
            Activity& a = *activity_;
            const std::int64_t now = engine().gameMicros();
            // A negative start means that no frame has seen this timeline yet, so its clock begins
            // at the first frame with elapsed 0.
            if (a.startMicros < 0) a.startMicros = now;
            const std::int64_t elapsed = now - a.startMicros;
            const auto& events = a.timeline.events;
            // Over only when the events are sent, the time is up and the frames are run. The test
            // comes before the frame is counted: with minFrames 3 and nothing else to wait for,
            // three calls return Running and the fourth goes on to the next command.
            if (a.next >= events.size() && elapsed >= a.timeline.endMicros &&
                a.framesRun >= a.timeline.minFrames) {
                activity_.reset();
                continue;
            }
            // An event needs both its time and its frame, and several can go out together. They
            // leave in list order, so one that is not due holds back those after it.
            while (a.next < events.size() && events[a.next].atMicros <= elapsed &&
                   events[a.next].atFrame <= a.framesRun)
                input.push_back(events[a.next++].event);
            ++a.framesRun;
            return State::Running;
        }
        if (pc_ >= script_.commands.size()) {
            state_ = State::Finished;
            return state_;
        }
        // pc_ moves on before the command runs, so handleQuit finds there the first line not yet
        // started.
        execute(script_.commands[pc_++]);
    }
}

// Records where the pointer will be and whether it will be down once the timeline is over, by
// letting the last pointer event win. A timeline without pointer events leaves both alone, so a
// later release still finds the pressed point.
void ScriptRunner::startTimeline(InputTimeline timeline) {
    for (const auto& t : timeline.events)
        if (const auto* p = std::get_if<PointerInput>(&t.event)) {
            pointer_ = {p->x, p->y};
            pointerDown_ = p->phase != PointerInput::Phase::Up;
        }
    activity_ = Activity{std::move(timeline)};
}

// Resolves the selector against the scene as it is now; the timeline keeps that point even if the
// object moves later. False means fail has been called, so the caller just returns.
bool ScriptRunner::pointerTarget(const ScriptCommand& c, const Selector& s, Vec2& at) {
    SelectorMatch m = SelectorResolver(engine()).resolve(s);
    if (!m.found()) {
        fail(c, 1, m.error);
        return false;
    }
    if (!m.onScreen) {
        fail(c, 1, s.written + " shows nowhere on screen, so it cannot be touched");
        return false;
    }
    at = m.screen;
    return true;
}

void ScriptRunner::writeJson(const ScriptCommand& c, const std::string& text) {
    std::ofstream out(c.file, std::ios::binary | std::ios::trunc);
    out << text << "\n";
    out.close();
    // Checked after close, because buffered text may fail to reach the file only then.
    if (!out) fail(c, 1, "cannot write \"" + c.file + "\"");
}

namespace {

// Saved strings and keys are outside input: bytes that are not UTF-8 are shown as U+FFFD instead
// of stopping the dump.
std::string dumpJson(const nlohmann::json& doc) {
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

const PrefEntry* findEntry(const std::vector<PrefEntry>& entries, const std::string& key) {
    for (const auto& e : entries)
        if (e.key == key) return &e;
    return nullptr;
}

bool prefMatches(const PrefValue& v, const std::string& expected) {
    if (const auto* f = std::get_if<float>(&v)) {
        char* end = nullptr;
        const double want = std::strtod(expected.c_str(), &end);
        // The whole text must be a number; the empty one is ruled out apart, since strtod stops at
        // its end too. The tolerance is 0.000001 up to size 1 and grows with the number: for 1000
        // it is 0.001. So 0.1 matches a saved 0.1f.
        return end && *end == '\0' && !expected.empty() &&
               std::fabs(static_cast<double>(*f) - want) <= 1e-6 * std::max(1.0, std::fabs(want));
    }
    return prefValueText(v) == expected;
}

// The text an object shows: its own Text, else the first shown Text below it (a button's label).
const Text* shownText(const GameObject& o) {
    if (const auto* t = o.getComponent<Text>()) return t;
    return o.getComponentInChildren<Text>();
}

}  // namespace

void ScriptRunner::execute(const ScriptCommand& c) {
    GameSession& session = loop_.session();
    switch (c.kind) {
        case Kind::Wait:
            startTimeline(InputTimeline::waitFor(c.seconds));
            return;
        case Kind::Frames:
            startTimeline(InputTimeline::frames(c.frames));
            return;
        case Kind::Tap:
        case Kind::Press:
        case Kind::Move:
        case Kind::Hold: {
            Vec2 at;
            if (!pointerTarget(c, c.selectors[0], at)) return;
            if (c.kind == Kind::Tap)
                startTimeline(InputTimeline::tap(at));
            else if (c.kind == Kind::Press)
                startTimeline(InputTimeline::press(at));
            else if (c.kind == Kind::Move)
                startTimeline(InputTimeline::move(at));
            else
                startTimeline(InputTimeline::hold(at, c.seconds));
            return;
        }
        case Kind::Release:
            if (!pointerDown_) return fail(c, 2, "the pointer is not down: press first");
            startTimeline(InputTimeline::release(pointer_));
            return;
        case Kind::Drag: {
            std::vector<Vec2> path;
            // The points are all resolved before the drag starts, so a missing one fails the
            // command with no input sent.
            for (const auto& s : c.selectors) {
                Vec2 at;
                if (!pointerTarget(c, s, at)) return;
                path.push_back(at);
            }
            startTimeline(InputTimeline::drag(path, c.seconds, kFrameMicros));
            return;
        }
        case Kind::Key:
            startTimeline(InputTimeline::backKey());
            return;
        case Kind::Clock:
            engine().clock().set(c.time);
            return;
        case Kind::Restart:
        case Kind::Kill:
            // Forgets a press from before the new start, so a release after it needs a new press.
            pointerDown_ = false;
            if (!(c.kind == Kind::Restart ? session.restart() : session.kill()))
                fail(c, 1, "the game could not start again: " + session.error());
            return;
        case Kind::Background:
            loop_.enterBackground();
            return;
        case Kind::Foreground:
            loop_.enterForeground();
            return;
        case Kind::Screenshot: {
            if (!screenshots_) return fail(c, 1, "screenshots are not available here");
            DrawList frame;
            loop_.render(frame);
            std::string error;
            if (!screenshots_->write(frame, c.file, error)) fail(c, 1, error);
            return;
        }
        case Kind::DumpPrefs:
            writeJson(c, dumpJson(dumpPrefs(session.store())));
            return;
        case Kind::DumpScene:
            writeJson(c, dumpJson(dumpScene(engine())));
            return;
        case Kind::SetPref:
            if (const auto* i = std::get_if<std::int32_t>(&c.value))
                session.store().setInt(c.key, *i);
            else if (const auto* f = std::get_if<float>(&c.value))
                session.store().setFloat(c.key, *f);
            else
                session.store().setString(c.key, std::get<std::string>(c.value));
            return;
        case Kind::ExpectPref: {
            // Held in a local because findEntry returns a pointer into this list.
            const auto entries = session.store().entries();
            const PrefEntry* e = findEntry(entries, c.key);
            const std::string found =
                e ? prefValueText(e->value) + " (" + prefTypeName(prefTypeOf(e->value)) + ")"
                  : "no key \"" + c.key + "\" in the save";
            expect(c, e && prefMatches(e->value, c.expected), c.expected, found);
            return;
        }
        case Kind::ExpectText: {
            SelectorMatch m = SelectorResolver(engine()).resolve(c.selectors[0]);
            if (!m.found()) return fail(c, 1, "expected: \"" + c.expected + "\"\n  found: " + m.error);
            const Text* t = shownText(*m.object);
            expect(c, t && t->text == c.expected, "\"" + c.expected + "\"",
                   t ? "\"" + t->text + "\"" : "no Text on " + c.selectors[0].written);
            return;
        }
        case Kind::ExpectActive: {
            const Selector& s = c.selectors[0];
            bool active = false;
            std::string found;
            if (s.kind == Selector::Kind::Name) {
                // Finding no object of that name is a failure even when false is expected.
                SelectorMatch m = SelectorResolver(engine()).resolve(s);
                if (!m.found()) return fail(c, 1, "expected: " + c.expected + "\n  found: " + m.error);
                active = m.object->activeInHierarchy();
                found = active ? "true" : "false";
            } else {
                // Other selectors see only what is active: "false" means none is shown.
                const auto n = SelectorResolver(engine()).candidates(s).size();
                // The index counts from 0: with index 1, two matches are enough (2 > 1) and one is
                // not.
                active = static_cast<int>(n) > s.index;
                found = active ? "true" : "false (" + std::to_string(n) + " active matches)";
            }
            expect(c, active == c.flag, c.expected, found);
            return;
        }
        case Kind::ExpectScene: {
            const std::string name = engine().scene() ? engine().scene()->name() : "no scene";
            expect(c, name == c.expected, "scene \"" + c.expected + "\"", "scene \"" + name + "\"");
            return;
        }
        case Kind::ExpectLog: {
            bool seen = false;
            for (const auto& line : engine().logLines())
                seen = seen || line.find(c.expected) != std::string::npos;
            const auto& lines = engine().logLines();
            expect(c, seen, "a log line holding \"" + c.expected + "\"",
                   lines.empty() ? "no log lines" : "last log line \"" + lines.back() + "\"");
            return;
        }
        case Kind::Ads: {
            // Both definitions get the value, the one the session holds and the one inside its ads
            // object, so they stay in step.
            for (OfflineAdsDef* def : {&session.adsDef(), &session.ads().def()}) {
                OfflineAdBehaviour& b = def->behaviour(static_cast<AdKind>(c.adKind));
                if (c.key == "loads")
                    b.loads = c.flag;
                else if (c.key == "shows")
                    b.shows = c.flag;
                else if (c.key == "rewardEarned")
                    b.rewardEarned = c.flag;
                else if (c.key == "loadSeconds")
                    b.loadSeconds = static_cast<float>(c.seconds);
                else
                    b.showSeconds = static_cast<float>(c.seconds);
            }
            return;
        }
    }
}

}  // namespace platform
