#pragma once

#include "engine/character/character_detector.h"
#include "engine/tween/tween.h"

namespace kv {

class ArcRing;
class JointedMeshView;
class WingScript;

/// A pad that shows a skin. Standing on it puts the skin on, for a rewarded ad if it is not owned yet.
class SkinZone : public CharacterDetector {
public:
    Ref<Object> m_container;  ///< carries the display, and faces the camera
    Ref<JointedMeshView> m_skinnedMesh;
    Ref<WingScript> m_wings;
    std::vector<Ref<Object>> m_normalParticle;  ///< one of these shows with a plain skin
    std::vector<Ref<Object>> m_wingParticle;    ///< and one of these with a winged one
    Ref<Object> m_adIcon;
    Ref<ArcRing> missionFill;

    void AssignSkin(int skinId);
    int SkinId() const { return m_skinData; }
    void OnUpdate(const Object& camera);
    /// From 0, an empty ring, to 1.
    void FillProcess(float share);

    void OnCreate() override;
    void OnDeactivated() override;

protected:
    void ProcessEnterAction(CharacterActor& actor) override;
    void ProcessExitAction(CharacterActor& actor) override;

private:
    void SetWingsParticle(bool hasWings);
    void OnFilled();
    void Unlock(int skinId);

    int m_skinData = 0;
    bool m_hasAdIcon = false;
    bool m_hasWings = false;
    Tween m_tween;
};

/// A skin pad has been paid for with an ad.
inline Event<> onSkinPadUnlocked;

}  // namespace kv
