/*
 * Turns the text of a script into calls on a Driver. Run wraps one line at a time in a Command and
 * looks its first word up in kCommands; the handler found there reads its own arguments from the
 * same words, left to right, and prints into that Command. Errors travel as exceptions: Run puts
 * the failing line in front of the message and throws again, so a script stops at its first
 * failure and what it had printed is lost.
 */
#include <charconv>
#include <iomanip>
#include <sstream>

#include "drive/driver.h"
#include "drive/stats.h"
#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/drawing.h"
#include "engine/ui/inspection.h"

namespace kv {
namespace {

/// One line of a script: its words still to be read, and what it prints.
class Command {
public:
    explicit Command(const std::string& line) : m_words(line) {}

    // Skipping the blanks runs into the end of the line when nothing else is left, and that sets
    // the eof state tested here.
    bool AtEnd() { return (m_words >> std::ws).eof(); }
    // A word in double quotes may hold spaces, with a backslash before an inner quote; a bare word
    // ends at the first blank.
    std::string Word() {
        std::string word;
        if (!(m_words >> std::quoted(word))) throw DriveFailure("an argument is missing");
        return word;
    }
    template <class T = float>
    T Number() {
        const std::string word = Word();
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be used up: for an int, "1.5" stops at the point and is refused,
        // as is a number that does not fit the type.
        if (error != std::errc{} || *end) throw DriveFailure(Format("\"{}\" is not a number", word));
        return number;
    }
    // Braces evaluate from left to right, so the first number on the line becomes the first
    // component. The arguments of an ordinary call have no such order.
    Vec2 Pair() { return Vec2{Number(), Number()}; }
    template <class T>
    T OneOf(const std::map<std::string_view, T>& choices) {
        const std::string word = Word();
        const auto found = choices.find(word);
        if (found == choices.end()) throw DriveFailure(Format("\"{}\" means nothing here", word));
        // Returned by value, since many callers pass a map that is gone at the end of their
        // statement.
        return found->second;
    }

    void Print(std::string_view line) { printed.append(line).push_back('\n'); }

    std::string printed;

private:
    std::istringstream m_words;
};

using Handlers = std::map<std::string_view, void (*)(Driver&, Command&)>;

// The frame comes first, as it launches the app if need be; the change then meets an app that has
// already run.
void SetInBackground(Driver& driver, bool inBackground) {
    driver.Frame();
    driver.device.SetInBackground(inBackground);
}

// A second table, chosen from by the second word of the line. Apart from "background" and
// "foreground", these settings do not launch the app, so a script can prepare the device before
// the first frame.
void Device(Driver& driver, Command& command) {
    static const Handlers kSettings{
        {"online", [](Driver& d, Command&) { d.device.device.online = true; }},
        {"offline", [](Driver& d, Command&) { d.device.device.online = false; }},
        {"background", [](Driver& d, Command&) { SetInBackground(d, true); }},
        {"foreground", [](Driver& d, Command&) { SetInBackground(d, false); }},
        {"clock",
         [](Driver& d, Command& c) {
             // The argument is in minutes and is rounded to whole seconds: 1.5 moves the clock by
             // 90 s.
             d.device.device.MoveClock(std::chrono::seconds(std::llround(c.Number<double>() * 60)));
         }},
        {"ads",
         [](Driver& d, Command& c) {
             using enum AdScript;
             d.device.ads.script = c.OneOf<AdScript>(
                 {{"reward", Reward}, {"close", Close}, {"fail", Fail}, {"none", None}, {"manual", Manual}});
         }},
        {"consent",
         [](Driver& d, Command& c) {
             using enum ConsentScript;
             d.device.consent.script =
                 c.OneOf<ConsentScript>({{"grant", Grant}, {"refuse", Refuse}, {"error", Error}, {"manual", Manual}});
         }},
        {"remote",
         [](Driver& d, Command& c) {
             // Read in a statement of its own: as two arguments of one call, key and value could
             // be read in either order.
             const std::string key = c.Word();
             d.device.remoteConfig.Serve(key, c.Word());
         }},
    };
    command.OneOf(kSettings)(driver, command);
}

// Does not launch the app. A stored text that reads "absent" prints just like a missing key.
void Get(Driver& driver, Command& command) {
    const StoredValue* value = driver.saved.Find(command.Word());
    command.Print(value ? std::visit([](const auto& held) { return Format("{}", held); }, *value) : "absent");
}

// The line gives key, type and value, as in `set coins int 5`. The named type decides what is
// stored, so `float 5` and `int 5` store different kinds of value. Does not launch the app, so the
// store can be filled beforehand.
void Set(Driver& driver, Command& command) {
    const std::string key = command.Word();
    const auto read = command.OneOf<StoredValue (*)(Command&)>({
        {"int", [](Command& c) -> StoredValue { return c.Number<int32_t>(); }},
        {"float", [](Command& c) -> StoredValue { return c.Number(); }},
        {"text", [](Command& c) -> StoredValue { return c.Word(); }},
    });
    driver.saved.Set(key, read(command));
}

void Hold(Driver& driver, Command& command) {
    const std::string name = command.Word();
    driver.Tap(name, command.Number());
}

void Look(Driver& driver, Command& command) {
    driver.Launch();
    if (!driver.hands.Look(command.Pair())) throw DriveFailure("the camera cannot be dragged now");
    // The drag lands and moves before the first of these frames and lifts after it; the second
    // frame lets the game see the lift.
    driver.Wait(2 * Time::kStep);
}

void Type(Driver& driver, Command& command) {
    driver.Launch();
    input::TypeText(command.Word());
    driver.Frame();
}

void Autoplay(Driver& driver, Command& command) {
    const Outcome outcome = driver.Autoplay(command.Number());
    command.Print(outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "running");
}

void Ui(Driver& driver, Command& command) {
    driver.Launch();
    for (const ui::Element& element : ui::VisibleElements()) {
        std::string text = element.text;
        // Keeps each element on one line of the output.
        std::ranges::replace(text, '\n', ' ');
        command.Print(Format("{} {} \"{}\"{}", element.control ? "control" : "text", element.name, text,
                             element.covered ? " covered" : ""));
    }
}

// Prints the scene's name, then a line with the position only if there is a player.
void Where(Driver& driver, Command& command) {
    driver.Launch();
    command.Print(Scenes::CurrentName());
    if (const Object* player = driver.Player()) {
        const Vec3 at = player->Position();
        command.Print(Format("{:.2f} {:.2f} {:.2f}", at.x, at.y, at.z));
    }
}

void PrintLog(Driver& driver, Command& command) {
    for (const std::string& line : driver.device.log.Take()) command.Print(line);
}

// Prints one line of JSON; the doubled braces are the format's escapes for single ones. Taking the
// frame times empties them, so those figures cover the frames since they were last taken, while
// the census is of this moment.
void Stats(Driver& driver, Command& command) {
    driver.Launch();
    const FrameStats times(driver.TakeFrameTimes());
    const Census live = Census::Take();
    command.Print(Format(R"({{"frames":{},"mean_ms":{:.4f},"median_ms":{:.4f},"p99_ms":{:.4f},"draw_calls":{},)"
                         R"("objects":{},"bodies":{},"listeners":{},"tweens":{},"rss_mb":{:.1f}}})",
                         times.frames, times.mean, times.median, times.p99, render::DrawCalls(), live.objects,
                         live.bodies, live.listeners, live.tweens, ResidentMegabytes()));
}

// A handler must read all of its arguments, because Run refuses a line with words left over.
const Handlers kCommands{
    {"wait", [](Driver& d, Command& c) { d.Wait(c.Number()); }},
    {"enter", [](Driver& d, Command& c) { d.Enter(c.Number<int>()); }},
    {"home", [](Driver& d, Command&) { d.Home(); }},
    {"tap", [](Driver& d, Command& c) { d.Tap(c.Word()); }},
    {"hold", Hold},
    {"stick", [](Driver& d, Command& c) { d.hands.Stick(c.Pair()); }},
    {"look", Look},
    {"type", Type},
    {"autoplay", Autoplay},
    {"monkey", [](Driver& d, Command& c) { d.Monkey(c.Number()); }},
    {"ui", Ui},
    {"where", Where},
    {"log", PrintLog},
    {"get", Get},
    {"set", Set},
    {"device", Device},
    {"restart", [](Driver& d, Command&) { d.Quit(); }},
    {"shot", [](Driver& d, Command& c) { d.Shot(c.Word()); }},
    {"draw",
     [](Driver& d, Command& c) {
         d.draws = c.OneOf<bool>({{"on", true}, {"off", false}});
     }},
    {"stats", Stats},
};

}  // namespace

std::string Driver::Run(std::string_view script) {
    std::string printed;
    std::istringstream lines{std::string(script)};
    // Skipping blanks before each line drops indentation and empty lines, and ends the loop
    // cleanly after trailing ones.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        if (line.starts_with('#')) continue;
        try {
            Command command(line);
            command.OneOf(kCommands)(*this, command);
            // Checked after the handler has run, so a line refused here has already had its
            // effect.
            if (!command.AtEnd()) throw DriveFailure("there are too many arguments");
            printed += command.printed;
        } catch (const std::exception& failure) {
            throw DriveFailure(Format("{}: {}", line, failure.what()));
        }
    }
    return printed;
}

}  // namespace kv
