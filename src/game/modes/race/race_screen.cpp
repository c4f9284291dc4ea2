/*
 * Shows the race on a progress bar and dresses the racers to match their pictures on it.
 * G10_UIHome creates one picture for each racer at the start and gives it the icon of the racer's
 * skin; G10_AIManager then moves the pictures by index. Both sides rely on the same order, bots
 * first and the player last.
 */
#include "game/modes/race/race_screen.h"

#include "engine/core/random.h"
#include "engine/render/mesh_view.h"
#include "game/characters/player_data_setter.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/data_controller.h"
#include "game/modes/race/race_manager.h"
#include "game/startup/tracking_event.h"

namespace kv {

void RaceProgressBar::CreateProgressImages(int amount) {
    // Has to run before SetImageData and SetProgress, which index the list without a check. The
    // width is read only here, and each call adds to the pictures already there.
    m_width = Get<ui::Widget>().Size().x;
    for (int i = 0; i < amount; ++i) m_transforms.emplace_back(Self().Spawn(m_marker));
}

void RaceProgressBar::SetImageData(int index, int skinId) {
    m_transforms[index]->GetInChildren<ui::Picture>().m_sprite =
        DataController::Instance->shopData.shopItemData[skinId].m_raceIcon;
}

void RaceProgressBar::SetProgress(int index, float progress) {
    // On a bar 400 wide, a progress of 0.25 puts the marker at x = 100.
    m_transforms[index]->SetLocalPosition({m_width * progress, 0, 0});
}

void G10_UIManager::SetGameEndState(GameRunState state, int level, int cp) {
    CountdownUIManager::SetGameEndState(state, level, cp);
    // Clears the choice only now, so a caller that needs the map's number must read it first, as
    // G10_AIManager does.
    if (State() == GameRunState::WIN) PrefData::RaceCurrentMap.Set(-1);
}

G10_UIHome::G10_UIHome() : MapChoiceScreen(PrefData::RaceCurrentMap) {}

void G10_UIHome::OnStart() {
    const int bots = int(m_race->m_aiList.size());
    const int skins = int(DataController::Instance->shopData.shopItemData.size());
    // One more for the player: with 3 bots, pictures 0 to 2 are theirs and 3 is the player's.
    m_screen->GenerateImages(bots + 1);
    PlayerDataSetter::Instance->AssignPlayerSkin(DataController::UserCurSkin.Get());
    m_screen->m_raceProgressBar->SetImageData(bots, DataController::UserCurSkin.Get());
    for (int i = 0; i < bots; ++i) {
        const int skinId = Random().Int(0, skins);
        PlayerDataSetter::AssignSkin(m_race->m_aiList[i]->Self().FindInChildren<JointedMeshView>(), skinId);
        m_screen->m_raceProgressBar->SetImageData(i, skinId);
    }
    MapChoiceScreen::OnStart();
}

void G10_UIHome::StartMap(int, const IndvidualMapData& map) {
    // Fills the checkpoint list before Prepare resets the course to its first checkpoint and
    // places the arrow.
    m_race->GetMapData(map);
    m_game->SetActive(true);
    m_race->Prepare();
    TrackingEvent::LogStartMiniGame(m_screen->GameId());
    AudioManager::Instance->ChangeBackgroundMusic(MusicType::Race);
}

}  // namespace kv
