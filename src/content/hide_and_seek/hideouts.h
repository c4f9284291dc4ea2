#pragma once

namespace kv {

class HunterSeeker_MapManager;
class Object;

// The maps. Each builds on the empty object that it is given.

/// For hammers: a barn, a hedged garden and an orchard.
HunterSeeker_MapManager& Farmyard(Object& root);
/// For hammers: four rooms round a hall.
HunterSeeker_MapManager& DollsHouse(Object& root);
/// For guns: stalls round a fountain, and two courtyards.
HunterSeeker_MapManager& Bazaar(Object& root);
/// For guns: lanes between containers, and a workshop.
HunterSeeker_MapManager& Depot(Object& root);

}  // namespace kv
