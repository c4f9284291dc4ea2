#pragma once

#include "game/courses/course_hud.h"
#include "game/courses/course_manager.h"

namespace kv {

class GloveShelf;

/// A plain course on which everyone wears a glove. It names nobody to the slap roster, so the powers that seek out
/// rivals (the swapper, the magnet, the slams) find no one here: on a course a glove is for shoving.
class EasyParkourSlap_AIManager : public PlainCourse_AIManager {
public:
    static inline Ref<EasyParkourSlap_AIManager> m_instance;

    std::vector<Ref<GloveShelf>> m_shelves;  ///< the bots' gloves come from these

    void OnCreate() override {
        if (ClaimInstance(m_instance)) PlainCourse_AIManager::OnCreate();
    }
    void OnStart() override;
};

/// Its screen. The glove's buttons and popups belong to the `SlapHud` beside it.
class EasyParkourSlap_UIManager : public PlainCourse_UIManager {
public:
    static inline Ref<EasyParkourSlap_UIManager> m_instance;

    void OnCreate() override {
        if (ClaimInstance(m_instance)) PlainCourse_UIManager::OnCreate();
    }
};

}  // namespace kv
