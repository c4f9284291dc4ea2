#pragma once

namespace kv {

class Object;

// Each mode has a scene, and a small model of its own pieces for its tile on the home list. The model is photographed
// from its +Z side and a little above, on a tile about twice as wide as high.

void BrainrotBaseScene(Object& scene);
void BrainrotBasePicture(Object& model);

void SkyCourseScene(Object& scene);
void SkyCoursePicture(Object& model);

void SlapArenaScene(Object& scene);
void SlapArenaPicture(Object& model);

void KelvaroTowerScene(Object& scene);
void KelvaroTowerPicture(Object& model);

void HammerHideAndSeekScene(Object& scene);
void HammerHideAndSeekPicture(Object& model);

void FloorIsLavaScene(Object& scene);
void FloorIsLavaPicture(Object& model);

void RaceScene(Object& scene);
void RacePicture(Object& model);

void ColourBlocksScene(Object& scene);
void ColourBlocksPicture(Object& model);

void TowerClimbScene(Object& scene);
void TowerClimbPicture(Object& model);

void SlapCourseScene(Object& scene);
void SlapCoursePicture(Object& model);

void GunHideAndSeekScene(Object& scene);
void GunHideAndSeekPicture(Object& model);

void ShooterCourseScene(Object& scene);
void ShooterCoursePicture(Object& model);

void WallWalkScene(Object& scene);
void WallWalkPicture(Object& model);

}  // namespace kv
