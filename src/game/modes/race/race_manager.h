#pragma once

#include "game/courses/course_manager.h"

namespace kv {

class G10_UIManager;
class MapIntro;
struct IndvidualMapData;

/// A race against the bots over one map, from a countdown to the last checkpoint. First and second place win.
class G10_AIManager : public Generic_AIManager {
public:
    static inline Ref<G10_AIManager> m_instance;

    Ref<MapIntro> m_intro;
    Ref<G10_UIManager> m_screen;
    /// The player's place, from 1, just before the end screen shows.
    Event<int> finished;

    /// Builds the map and takes the course from it.
    void GetMapData(const IndvidualMapData& map);
    void Prepare();
    bool HasStarted() const { return m_gameStarted; }
    int BotsAtEnd() const { return int(m_atEnd.size()); }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void SetCurrentCheckpoint(CheckPoint& checkpoint) override;
    void SetCurrentCheckpointData(int index) override;
    void SetFinished(AIFollowWaypointBehaviour& bot);
    void StartGame();
    Routine CountDown();
    float ProgressOf(const Component& racer) const;

    Vec3 m_raceDiff{0};  ///< from the first checkpoint to the last, level
    std::vector<Ref<AIFollowWaypointBehaviour>> m_atEnd;
    bool m_gameStarted = false;
};

}  // namespace kv
