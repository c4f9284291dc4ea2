#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace kv {

/// A scene load under way. Copies share the one load.
class SceneLoad {
public:
    /// 0 at first, 0.9 once only the activation is left, 1 when done.
    float Progress() const { return m_state->progress; }
    bool IsDone() const { return m_state->progress >= 1; }
    /// False holds the load at 0.9.
    void AllowActivation(bool allow) const { m_state->allowed = allow; }

private:
    friend class Scenes;
    struct State {
        int index = -1;
        float progress = 0;
        bool allowed = true;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// The list of scenes and the one that is running. A scene is a function that builds its top-level objects as
/// children of the object it is given. Scenes change between frames, and a change destroys everything that was not
/// kept with `Object::KeepAcrossScenes`.
class Scenes {
public:
    /// Appends to the list; the position is the scene's build index.
    static void Register(std::string name, Prefab build);

    /// Takes a frame to reach 0.9 and activates in the next. An unknown scene is logged, and its load is done at once.
    static SceneLoad LoadAsync(std::string_view name);
    static SceneLoad LoadAsync(int buildIndex);
    /// Changes scene before the next frame.
    static void Load(std::string_view name);
    static void Reload() { Load(CurrentName()); }

    /// Empty before the first scene.
    static std::string CurrentName();
    /// How many scenes have been activated in this run.
    static int LoadCount();
    /// Seconds of processor work that building and waking the current scene took.
    static double BuildSeconds();
    /// The hidden parent of the current scene's top-level objects, for searching it.
    static Object& Root();
    /// The same for the objects kept across scenes.
    static Object& KeptRoot();

    /// Raised after the new scene's `OnCreate` hooks and before its `OnStart` hooks.
    static inline Event<> loaded;

private:
    friend class Engine;
    static void Advance();
};

}  // namespace kv
