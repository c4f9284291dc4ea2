/*
 * Creates the objects that outlast the boot scene: data tables, game manager, sound, shared
 * effects, start-up services, ads and the rating prompt. Each goes through AddRunLong, except the
 * shared particles, whose builder makes itself persistent. The tables are filled as soon as their
 * controller exists, before any other object is created, so later start-up code can read them.
 */
#include "content/scenes/boot_scene.h"

#include "content/prefabs/shared_particles.h"
#include "content/screens/boot_screens.h"
#include "content/screens/rate_popup.h"
#include "content/slap/glove_table.h"
#include "content/sound/sounds.h"
#include "content/tables/brainrot_table.h"
#include "content/tables/costume_table.h"
#include "content/tables/mini_games.h"
#include "content/tables/skin_table.h"
#include "content/tables/weapon_table.h"
#include "engine/audio/audio_device.h"
#include "game/ads/ad_network_manager.h"
#include "game/ads/ads_adapter.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/data_controller.h"
#include "game/startup/analytics_remote.h"
#include "game/startup/consent.h"
#include "game/startup/force_update_game.h"
#include "game/startup/game_manager.h"
#include "game/startup/init_game.h"
#include "game/startup/notification_phone.h"
#include "game/startup/rate_prompt.h"

namespace kv {
namespace {

/// A top-level object that lasts the whole run.
Object& AddRunLong(Object& scene, std::string name) {
    // The object begins as a child of the scene, so without the next call it would share the
    // scene's lifetime.
    Object& object = scene.AddChild(std::move(name));
    object.KeepAcrossScenes();
    return object;
}

void FillTables(DataController& data) {
    data.miniGameData = MiniGameTable();
    data.shopData = SkinTable();
    data.m_gloveShopData = GloveTable();
    data.brainrotData = BrainrotTable();
    data.rebirthData = RebirthTable();
    data.weaponShopData = WeaponTable();
    data.brainrotShopData = CostumeTable();
}

void AddSound(Object& scene) {
    auto& manager = AddRunLong(scene, "AudioManager").Add<AudioManager>();
    manager.clips = sound::MakeSoundBank();
    // Reads the bank back from the manager, so it has to follow the assignment.
    audio::Prepare(sound::ClipsOf(manager.clips));
}

void AddStartUp(Object& scene) {
    // Before the ads policy, whose grace time depends on the count of starts.
    AddBootScreens(AddRunLong(scene, "InitGame").Add<InitGame>());

    Object& services = AddRunLong(scene, "Services");
    services.Add<AnalyticsRemote>();
    services.Add<CMPManager>();
    services.Add<NotificationPhone>();
    services.Add<ForceUpdateGame>();

    Object& ads = AddRunLong(scene, "Ads");
    // The right side of an assignment is evaluated first, so the network manager is added before
    // the adapter that points to it.
    ads.Add<AdsAdapter>().v1AdNetworkManager = ads.Add<V1_AdNetworkManager>();

    // Stores the builder function itself; no popup is built at this point.
    AddRunLong(scene, "RatePrompt").Add<RERozu>().ratePrefab = BuildRatePopup;
}

}  // namespace

// Creation hooks run in this order, so each object may use those above it.
void BuildBootScene(Object& scene) {
    FillTables(AddRunLong(scene, "DataController").Add<DataController>());
    AddRunLong(scene, "GameManager").Add<GameManager>();
    AddSound(scene);
    scene.Spawn(SharedParticles);
    AddStartUp(scene);
}

}  // namespace kv
