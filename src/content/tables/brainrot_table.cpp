/*
 * Holds the creature roster and the rebirth steps, and turns them into the data assets the game
 * reads. A creature's id is its position in kKinds, and other data refers to it by that number:
 * the rebirth requirements here, the costume list, and the babbles, which have one row for each
 * creature in the same order. Inserting or moving a row therefore shifts the meaning of all of
 * them. BrainrotTable derives prefabs, icons and the id range of each rarity from the rows, while
 * RebirthTable is written out by hand.
 */
#include "content/tables/brainrot_table.h"

#include "content/base/creatures.h"
#include "engine/render/icon.h"
#include "game/modes/base/brainrot_look.h"

namespace kv {

namespace {

using namespace creatures;
using enum Brainrot_Rarity;
using enum Gait;

// A Common one pays for itself in a minute, and each rarity takes a little longer than the one before.
constexpr BrainrotKind kKinds[] = {
    {.name = "Crumb Hopper", .rarity = Common, .price = 300, .profit = 5, .body = CrumbHopper, .gait = Hop},
    {.name = "Wobble Yolk", .rarity = Common, .price = 330, .profit = 6, .body = WobbleYolk},
    {.name = "Sir Turnipton", .rarity = Common, .price = 370, .profit = 6, .body = SirTurnipton},
    {.name = "Muggins Slurp", .rarity = Common, .price = 450, .profit = 8, .body = MugginsSlurp},
    {.name = "Cone Gnome", .rarity = Common, .price = 500, .profit = 9, .body = ConeGnome},
    {.name = "Odd Sockle", .rarity = Common, .price = 600, .profit = 10, .body = OddSockle, .gait = Hop},
    {.name = "Whirly Pips", .rarity = Common, .price = 750, .profit = 13, .body = WhirlyPips},
    {.name = "Prickle Pot", .rarity = Common, .price = 900, .profit = 15, .body = PricklePot, .gait = Hop},
    {.name = "Snailbulb", .rarity = Rare, .price = 1'800, .profit = 27, .body = Snailbulb, .gait = Glide},
    {.name = "Quackettle", .rarity = Rare, .price = 2'500, .profit = 36, .body = Quackettle},
    {.name = "Brolly Bat", .rarity = Rare, .price = 3'500, .profit = 50, .body = BrollyBat, .gait = Glide},
    {.name = "Cheddar Squeak", .rarity = Rare, .price = 5'000, .profit = 70, .body = CheddarSqueak},
    {.name = "Parcel Peeper", .rarity = Elite, .price = 9'000, .profit = 110, .body = ParcelPeeper, .gait = Hop},
    {.name = "Sprinkle Sprinter", .rarity = Elite, .price = 12'000, .profit = 140, .body = SprinkleSprinter},
    {.name = "Pencilope", .rarity = Elite, .price = 18'000, .profit = 200, .body = Pencilope},
    {.name = "Clampy Poles", .rarity = Elite, .price = 27'000, .profit = 290, .body = ClampyPoles},
    {.name = "Hoot O'Clock", .rarity = Legendary, .price = 50'000, .profit = 450, .body = HootOClock, .gait = Hop},
    {.name = "Wheezybox", .rarity = Legendary, .price = 75'000, .profit = 650, .body = Wheezybox},
    {.name = "Cluck Rocket", .rarity = Legendary, .price = 110'000, .profit = 900, .body = CluckRocket, .gait = Glide},
    {.name = "Octocake", .rarity = Legendary, .price = 160'000, .profit = 1'250, .body = Octocake},
    {.name = "Pyramoo", .rarity = Ancient, .price = 300'000, .profit = 2'000, .body = Pyramoo},
    {.name = "Volcanoodle", .rarity = Ancient, .price = 500'000, .profit = 3'200, .body = Volcanoodle, .gait = Hop},
    {.name = "Pillar Pecker", .rarity = Ancient, .price = 800'000, .profit = 4'800, .body = PillarPecker},
    {.name = "Fridgeodon", .rarity = Ancient, .price = 1'200'000, .profit = 7'000, .body = Fridgeodon},
    {.name = "Nimbus Nana", .rarity = Divine, .price = 2'500'000, .profit = 12'000, .body = NimbusNana, .gait = Glide},
    {.name = "Sunny Strutter", .rarity = Divine, .price = 4'500'000, .profit = 20'000, .body = SunnyStrutter},
    {.name = "Halo Blubber",
     .rarity = Divine,
     .price = 8'000'000,
     .profit = 33'000,
     .body = HaloBlubber,
     .gait = Glide},
    {.name = "Orbit Oddball",
     .rarity = Secret,
     .price = 20'000'000,
     .profit = 70'000,
     .body = OrbitOddball,
     .gait = Glide},
    {.name = "Moon Moustache", .rarity = Secret, .price = 45'000'000, .profit = 150'000, .body = MoonMoustache},
    {.name = "The Big Think", .rarity = Secret, .price = 100'000'000, .profit = 300'000, .body = TheBigThink},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run. Price over profit gives the
// payback time: 300 / 5 = 60 seconds for id 0, and 100'000'000 / 300'000, about 333, for id 29.
std::span<const BrainrotKind> BrainrotKinds() { return kKinds; }

// Builds one entry per row, in row order, so that an entry's index in the table equals the
// creature's id. It renders an icon for each mutation of each creature, which makes a call costly.
SO_BrainrotData BrainrotTable() {
    SO_BrainrotData table;
    for (int id = 0; id < std::ssize(kKinds); ++id) {
        const BrainrotKind& kind = kKinds[id];
        // Made once per creature and shared by its prefab and all its icons, instead of being
        // modelled again for each.
        const MeshPtr body = kind.body();
        Brainrot& entry = table.brainrots.emplace_back();
        entry.brainrotName = kind.name;
        entry.brainrotRarity = kind.rarity;
        // Captures the id and the shared mesh by value, because the function is kept in the table
        // and outlives this loop. The row itself is looked up again in the static kKinds.
        entry.baseBrainrot = [id, body](Object& root) { BuildBrainrot(root, id, kKinds[id], body); };
        for (int mutation = 0; mutation < kMutationCount; ++mutation) {
            // The mutations share one mesh and differ in the material passed, so the array index
            // must be the numeric value of the mutation.
            entry.brainrotIcon[mutation] =
                RenderIcon(body, {.size = {128, 128}}, MaterialOf(Brainrot_Mutation(mutation)));
        }

        // The range is half-open, from the first id to one past the last. An end of 0 means
        // nothing is recorded yet, since a recorded end is at least 1. For Rare, id 8 sets {8, 9},
        // and ids 9 to 11 then move only the end, giving {8, 12}. This needs the rows of a rarity
        // to stand together: a stray Common row further down would stretch the Common range over
        // everything between.
        IVec2& range = table.rarityRange[size_t(kind.rarity)];
        range = {range.y == 0 ? id : range.x, id + 1};
    }
    return table;
}

// Each row lists what one rebirth asks for and what it grants. The required creatures are ids into
// kKinds: {4, 9} means Cone Gnome and Quackettle, and the last row asks for 27, 28 and 29, which
// are all the Secret ones. The last sum, 5'000'000'000, is beyond a 32-bit integer, so code that
// handles these amounts needs a wider type.
SO_RebirthData RebirthTable() {
    // The empty first row keeps the index equal to the number of rebirths, so the first real
    // rebirth is row 1. Without it each step would shift down by one.
    return {{
        {},
        {.brainRotRequired = {4, 9},
         .moneyRequired = 1'500'000,
         .multiMoneyBonus = 0.5f,
         .startMoney = 5'000,
         .timeBaseLockBonus = 10},
        {.brainRotRequired = {10, 14},
         .moneyRequired = 6'000'000,
         .multiMoneyBonus = 0.5f,
         .startMoney = 15'000,
         .timeBaseLockBonus = 10},
        {.brainRotRequired = {15, 17},
         .moneyRequired = 20'000'000,
         .multiMoneyBonus = 0.5f,
         .startMoney = 40'000,
         .timeBaseLockBonus = 10},
        {.brainRotRequired = {16, 19, 20},
         .moneyRequired = 60'000'000,
         .multiMoneyBonus = 0.5f,
         .startMoney = 100'000,
         .timeBaseLockBonus = 10},
        {.brainRotRequired = {18, 21, 22},
         .moneyRequired = 200'000'000,
         .multiMoneyBonus = 1,
         .startMoney = 250'000,
         .timeBaseLockBonus = 10},
        {.brainRotRequired = {22, 23, 24},
         .moneyRequired = 600'000'000,
         .multiMoneyBonus = 1,
         .startMoney = 600'000,
         .timeBaseLockBonus = 10},
        {.brainRotRequired = {24, 25, 26},
         .moneyRequired = 1'500'000'000,
         .multiMoneyBonus = 1,
         .startMoney = 1'500'000,
         .timeBaseLockBonus = 10},
        {.brainRotRequired = {27, 28, 29},
         .moneyRequired = 5'000'000'000,
         .multiMoneyBonus = 2,
         .startMoney = 5'000'000,
         .timeBaseLockBonus = 10},
    }};
}

}  // namespace kv
