/*
 * Advances the app in fixed steps and plays it through Hands. Whatever takes game time goes
 * through Frame, which launches the app if need be, brings the touches up to date around the step,
 * and then checks the game's health. The store and the device belong to the Driver and not to the
 * App, so a Quit followed by a frame is a restart on the same data.
 */
#include "drive/driver.h"

#include <chrono>

#include "app/app.h"
#include "engine/character/character_actor.h"
#include "engine/core/format.h"
#include "engine/core/scenes.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "game/startup/remote_mirror.h"

namespace kv {
namespace {

// Rounds to the nearest frame, so that float error does not lose one: 0.1 s is 6 frames, and under
// half a frame is none.
int64_t FramesIn(float seconds) { return std::llround(seconds / Time::kStep); }

}  // namespace

Driver::Driver(const Options& options)
    : saved(options.data.empty() ? KeyValueStore() : KeyValueStore(options.data)),
      device({.folder = options.data,
              .locale = options.locale,
              .scripted = true,
              .remoteDefaults = DefaultRemoteValues()}),
      m_seed(options.seed),
      m_monkey(options.seed),
      m_absentBefore(AbsentReference::Count()) {
    Screen::SetSize(options.size);
}

// Defined here because the header only declares App, and deleting it needs the full type.
Driver::~Driver() = default;

void Driver::Launch() {
    // Each launch takes the next seed: a driver seeded with 1 launches with 1, then 2.
    if (!m_app) m_app = std::make_unique<App>(device, saved, m_seed++);
}

void Driver::Quit() {
    m_pilot.reset();
    m_app.reset();
    // The fingers are forgotten, not lifted, as the app they touched is gone.
    hands = {};
    CheckHealth();
}

void Driver::Frame() {
    Launch();
    hands.BeforeFrame();
    const auto began = std::chrono::steady_clock::now();
    m_app->Frame(Time::kStep);
    if (draws) render::DrawOffscreen();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    // The time covers the step and any drawing, but not the hands or the checks.
    if (!Engine::Current().IsSuspended()) m_frameTimes.push_back(took.count());
    hands.AfterFrame();
    CheckHealth();
    if (everyFrame) everyFrame();
}

void Driver::CheckHealth() const {
    if (AbsentReference::Count() != m_absentBefore) throw DriveFailure("a callback was ended by an absent reference");
    // Quit also calls this, with no app left to search. The search runs only on every 60th frame.
    if (!m_app || Time::Frame() % 60 != 0) return;
    if (const Object* lost = Engine::Current().FindLostObject()) {
        throw DriveFailure(Format("the position of \"{}\" is not finite", lost->name));
    }
}

void Driver::Wait(float seconds) {
    for (int64_t left = FramesIn(seconds); left > 0; --left) Frame();
}

bool Driver::WaitUntil(float seconds, const std::function<bool()>& condition) {
    Launch();
    // The condition is tested before the first frame and again after the last one.
    for (int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Driver::Tap(std::string_view name, float seconds) {
    if (!m_app) Frame();
    const ui::Control* control = ui::FindControl(name);
    if (!control) throw DriveFailure(Format("no control \"{}\" is showing", name));
    ui::ScrollIntoView(control->GetWidget());
    if (!hands.Hold(name)) throw DriveFailure(Format("the control \"{}\" is covered", name));
    // At least one frame passes with the finger down, even for a plain tap of 0 seconds.
    Wait(std::max(seconds, Time::kStep));
    hands.Hold(name, false);
    Frame();
}

Outcome Driver::Autoplay(float seconds, const std::function<bool()>& stop) {
    Launch();
    Outcome outcome = Outcome::Running;
    for (int64_t left = FramesIn(seconds); left > 0 && !(stop && stop()); --left) {
        // Compares load counts, not names, so that a reload of the same scene also gets a new
        // pilot.
        if (!m_pilot || m_pilotScene != Scenes::LoadCount()) {
            m_pilot = MakePilot(Scenes::CurrentName(), hands);
            m_pilotScene = Scenes::LoadCount();
            if (!m_pilot) throw DriveFailure(Format("no pilot plays \"{}\"", Scenes::CurrentName()));
        }
        // While the engine is suspended the pilot rests, but the frames still use up the time.
        if (!Engine::Current().IsSuspended()) outcome = m_pilot->Act();
        if (outcome != Outcome::Running) break;
        Frame();
    }
    hands.LiftAll();
    return outcome;
}

void Driver::Monkey(float seconds) {
    if (!m_app) Frame();
    const auto anywhere = [this] { return Vec2{m_monkey.Float(), m_monkey.Float()} * Screen::Size(); };
    for (int64_t left = FramesIn(seconds); left > 0; --left) {
        const int whim = m_monkey.Int(0, 120);
        // 0 to 2 tap an uncovered control, 3 and 4 touch one random spot, 5 and 6 swipe between
        // two, 7 to 9 set the stick, and higher draws do nothing new.
        if (whim < 3) {
            std::vector<ui::Element> controls = ui::VisibleElements();
            std::erase_if(controls, [](const ui::Element& one) { return !one.control || one.covered; });
            if (!controls.empty()) hands.Tap(*m_monkey.Pick(controls).control);
        } else if (whim < 7) {
            const Vec2 from = anywhere();
            hands.Swipe(from, whim < 5 ? from : anywhere());
        } else if (whim < 10) {
            hands.Stick(m_monkey.InsideUnitCircle());
        }
        Frame();
    }
    hands.LiftAll();
    // Its last tap must not land on the next command.
    Frame();
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!m_app) Frame();
    if (!render::SaveScreenshot(file)) throw DriveFailure(Format("cannot write {}", file.string()));
}

Object* Driver::Player() {
    const CharacterActor* player = m_app ? FindPlayer() : nullptr;
    return player ? &player->Self() : nullptr;
}

}  // namespace kv
