/*
 * Turns the game's records into stored texts and back, and builds the names of keys that carry a
 * number. Numbered accessors make a key for their slot, step, glove or game and use it at once,
 * and nothing is cached here. Reading and writing share one text format, so a change to either
 * side must be matched in the other. Damaged records read as empty or are left out of their list.
 */
#include "game/foundation/pref_data.h"

#include "engine/core/format.h"
#include "game/foundation/text_parsing.h"

namespace kv {
namespace {

// The numbered names below are built on each call, and the key made from one is used within the
// same expression, so the temporary string is still alive when the store is reached.
std::string BaseSlotName(int slot) { return Format("user_base_brainrot_slot_{0}", slot); }
constexpr TextKey kOnTheWay{"user_base_brainrot_walking"};
constexpr TextKey kOnShow{"user_base_brainrot_on_show"};
std::string RewardSlotName(int index) { return Format("user_locked_slot_{0}", index); }
std::string TutorialName(int step) { return Format("user_tutorial_brainrot_{0}", step); }
std::string GloveName(int index) { return Format("user_glove_{0}", index); }
std::string CheckpointName(int gameId) { return Format("user_map_{0}_checkpoint", gameId); }
std::string CompletedName(int gameId) { return Format("user_map_{0}_completed", gameId); }
std::string TowerFellName(int gameId) { return Format("user_map_{0}_tower_fell", gameId); }
std::string TowerPositionName(int gameId) { return Format("user_map_{0}_last_tower", gameId); }
std::string TowerFallUnreportedName(int gameId) { return Format("user_map_{0}_tower_fall_unreported", gameId); }

/// By number or by name.
Brainrot_Mutation ParseMutation(std::string_view text) {
    // Text that matches no variant falls back to Default: "2" gives Diamond, while "7" gives
    // Default.
    for (int value = 0; value < kMutationCount; ++value) {
        const auto mutation = Brainrot_Mutation(value);
        if (ParseInt(text) == value || Trimmed(text) == NameOf(mutation)) return mutation;
    }
    return Brainrot_Mutation::Default;
}

/// "id_mutation", as a slot's record is written.
std::optional<SlotRecord> ParseRecord(std::string_view text, int brainrotCount) {
    const auto halves = Split(text, '_');
    const int id = ParseInt(halves[0]).value_or(-1);
    // The id must index the caller's table, so with a count of 10, "9_1" reads as brainrot 9 in
    // Gold and "12_1" is refused. A bad mutation does not refuse the record, as it becomes
    // Default.
    if (halves.size() != 2 || id < 0 || id >= brainrotCount) return std::nullopt;
    return SlotRecord{id, ParseMutation(halves[1])};
}

std::string RecordText(const SlotRecord& record) { return Format("{0}_{1}", record.id, int(record.mutation)); }

// Brainrot 3 as Gold, then brainrot 0, are "3_1;0_0;".
std::vector<SlotRecord> GetRecords(const TextKey& key, int brainrotCount) {
    std::vector<SlotRecord> brainrots;
    const std::string text = key.Get();
    // An empty entry, such as one after the closing ';', has no two halves and is left out. The
    // remaining entries keep their stored order.
    for (const std::string_view entry : Split(text, ';')) {
        if (const std::optional<SlotRecord> record = ParseRecord(entry, brainrotCount)) brainrots.push_back(*record);
    }
    return brainrots;
}

void SetRecords(const TextKey& key, const std::vector<SlotRecord>& brainrots) {
    std::string text;
    // The mutation is written as its number, so the text depends on the enumeration's order but
    // not on the displayed names.
    for (const SlotRecord& record : brainrots) text += RecordText(record) + ';';
    key.Set(std::move(text));
}

}  // namespace

// Brainrot 3 as Default and Gold, and brainrot 12 as Diamond, are "3:0_1_;12:2_;".
BrainrotCollection PrefData::GetCollection() {
    BrainrotCollection collection;
    const std::string text = User_HadBrainRotCollection.Get();
    for (const std::string_view entry : Split(text, ';')) {
        const auto halves = Split(entry, ':');
        const std::optional<int> id = ParseInt(halves[0]);
        if (halves.size() != 2 || !id) continue;
        // A repeated id starts again from an empty set, so the last entry wins: "3:0_;3:1_;"
        // leaves brainrot 3 with Gold only. Neither ids nor mutation numbers are checked against a
        // range here.
        std::set<int>& mutations = collection[*id] = {};
        for (const std::string_view piece : Split(halves[1], '_')) {
            // A piece that is not a number is skipped, but its brainrot stays in the collection,
            // if need be with an empty set.
            if (const std::optional<int> mutation = ParseInt(piece)) mutations.insert(*mutation);
        }
    }
    return collection;
}

void PrefData::SetCollection(const BrainrotCollection& collection) {
    std::string text;
    // The map and the sets are sorted, so equal collections give the same text.
    for (const auto& [id, mutations] : collection) {
        text += Format("{}:", id);
        for (const int mutation : mutations) text += Format("{}_", mutation);
        text += ';';
    }
    User_HadBrainRotCollection.Set(std::move(text));
}

SlotRecord PrefData::UserGetBrainrotBase(int slot, int brainrotCount) {
    if (slot < 0) return {};
    // An empty slot's "-1_-1" fails the id check and so comes back as the default record, just as
    // a damaged one does.
    return ParseRecord(TextKey{BaseSlotName(slot)}.Get(), brainrotCount).value_or(SlotRecord{});
}

void PrefData::UserSetBrainrotBase(int slot, int id, Brainrot_Mutation mutation) {
    // A negative slot is ignored, matching the read, which reports it as empty. Slot 4 with
    // brainrot 3 in Diamond stores "3_2" under "user_base_brainrot_slot_4".
    if (slot >= 0) TextKey{BaseSlotName(slot)}.Set(id < 0 ? "-1_-1" : RecordText({id, mutation}));
}

std::vector<SlotRecord> PrefData::UserGetBrainrotsOnTheWay(int brainrotCount) {
    return GetRecords(kOnTheWay, brainrotCount);
}

void PrefData::UserSetBrainrotsOnTheWay(const std::vector<SlotRecord>& brainrots) { SetRecords(kOnTheWay, brainrots); }

std::vector<SlotRecord> PrefData::UserGetPrizesOnShow(int brainrotCount) { return GetRecords(kOnShow, brainrotCount); }

void PrefData::UserSetPrizesOnShow(const std::vector<SlotRecord>& prizes) { SetRecords(kOnShow, prizes); }

bool PrefData::User_GetUnlockSlot(int index) { return FlagKey{RewardSlotName(index)}.Get(); }
// Unlocking is one-way here: the flag is only ever set to true.
void PrefData::User_SetUnlockSlot(int index) { FlagKey{RewardSlotName(index)}.Set(true); }

bool PrefData::User_GetTutorialBrainRot(int step) { return FlagKey{TutorialName(step)}.Get(); }
void PrefData::User_SetTutorialBrainRot(int step) { FlagKey{TutorialName(step)}.Set(true); }

// Reading the list can also write it, because the key stores a list with nothing owned when it
// finds none.
bool PrefData::UserGetSkin(int id) { return OwnershipKey::IsOwned(UserSkinList.Get(), id); }
bool PrefData::UserGetBrainrotSkin(int id) { return OwnershipKey::IsOwned(UserBrainrotSkinList.Get(), id); }

// Glove 0 is owned through the fallback alone, with nothing stored. A stored value takes
// precedence, so setting it to false would make it read as not owned.
bool PrefData::UserGetGlove(int index) { return FlagKey{GloveName(index), index == 0}.Get(); }
void PrefData::UserSetGlove(int index, bool owned) { FlagKey{GloveName(index)}.Set(owned); }

int PrefData::UserGetCheckPoint(int gameId) { return IntKey{CheckpointName(gameId)}.Get(); }
void PrefData::UserSetCheckPoint(int gameId, int checkpoint) { IntKey{CheckpointName(gameId)}.Set(checkpoint); }

bool PrefData::UserGetMapCompleted(int gameId) { return FlagKey{CompletedName(gameId)}.Get(); }
void PrefData::UserSetMapCompleted(int gameId, bool completed) { FlagKey{CompletedName(gameId)}.Set(completed); }

bool PrefData::GetUserTowerFell(int gameId) { return FlagKey{TowerFellName(gameId)}.Get(); }
void PrefData::SetUserTowerFell(int gameId, bool fell) { FlagKey{TowerFellName(gameId)}.Set(fell); }

Vec3 PrefData::GetUserLastTowerPos(int gameId) {
    // Until a position is saved for this game, the read gives kNoTowerPosition, which callers can
    // compare against.
    return PositionKey{TowerPositionName(gameId), kNoTowerPosition}.Get();
}
void PrefData::SetUserLastTowerPos(int gameId, Vec3 position) {
    PositionKey{TowerPositionName(gameId), kNoTowerPosition}.Set(position);
}

bool PrefData::GetUserTowerFallUnreported(int gameId) { return FlagKey{TowerFallUnreportedName(gameId)}.Get(); }
void PrefData::SetUserTowerFallUnreported(int gameId, bool unreported) {
    FlagKey{TowerFallUnreportedName(gameId)}.Set(unreported);
}

}  // namespace kv
