#pragma once

#include "engine/character/character_detector.h"
#include "game/foundation/data_assets.h"

namespace kv {

class Animator;
class Outline;

/// A prop whose shape a seeker may take. It offers itself to a seeker player who comes within its trigger.
class HunterSeeker_ChangeObjectHidden : public CharacterDetector {
public:
    SO_G2_SkinMeshData skinMeshData;
    Ref<Outline> highlightEffect;  ///< optional

    const MeshPtr& GetMesh() const { return skinMeshData.mesh; }
    void ToggleHighLight(bool on);

private:
    void ProcessEnterAction(CharacterActor& actor) override;
    void ProcessExitAction(CharacterActor& actor) override;
};

/// The hammer game's props cannot be broken.
using G2_ChangeObjectHidden = HunterSeeker_ChangeObjectHidden;

/// A prop that one shot removes for the rest of the visit.
class G11_ChangeObjectHidden : public HunterSeeker_ChangeObjectHidden {
public:
    void OnZoneEnter(Collider& other) override;
};

/// One map: its props, where each side starts, and the gate that holds the hunters back.
class HunterSeeker_MapManager : public Component {
public:
    std::vector<Ref<HunterSeeker_ChangeObjectHidden>> listChangeObject;  ///< at least one
    Ref<Object> hunterPos;
    Ref<Object> seekerPos;
    Ref<Animator> startMapAnimator;

    HunterSeeker_ChangeObjectHidden& GetRandomObject() const;
    Vec3 GetSpawnerPoint(bool isSeeker) const { return (isSeeker ? seekerPos : hunterPos)->Position(); }
    void StartMap();
    void EndMap();
};

}  // namespace kv
