/*
 * Plays the opening camera flight as one tween sequence, whose completion hands over to the
 * tower's game through Land. StartGame is called from there, so play waits for the whole flight.
 */
#include "game/modes/tower/intro_flight.h"

#include "game/home/home_ui_controller.h"
#include "game/modes/tower/tower_manager.h"

namespace kv {

void CameraMovementStart::OnStart() {
    const float leg = moveDuration;
    Object& camera = *movingCam;
    camera.SetPose(topSidePosition.position, topSidePosition.rotation);
    const auto coverTheCut = [this, leg] {
        // Counted in real time from the start of the second leg: with 4-second legs the fade is
        // called 3.4 s in, 0.6 s before that leg ends.
        AfterReal(0.85f * leg, [] { HomeUIController::Instance->CallLoadingFadePanel({}, true, true); });
    };
    seq = Sequence(*this)
              .Append(tween::Move(camera, topCenterPosition.position, leg).SetEase(Ease::InOutSine))
              .Join(tween::Rotate(camera, ToEuler(topCenterPosition.rotation), 0.5f * leg)
                        .SetEase(Ease::InOutSine)
                        .Delay(0.7f * leg))
              .Call(coverTheCut)
              .Append(tween::Move(camera, bottomPosition, leg).SetEase(Ease::InOutSine))
              .OnComplete(*this, &CameraMovementStart::Land);
}

void CameraMovementStart::Land() {
    movingCam->SetActive(false);
    ui->SetActive(true);
    Kelvaro_AIManager::m_instance->StartGame();
}

}  // namespace kv
