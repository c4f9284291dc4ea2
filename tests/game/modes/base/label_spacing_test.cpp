#include "game/modes/base/label_spacing.h"

#include "content/base/brainrot_prefab.h"
#include "content/tables/brainrot_table.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/world_label.h"
#include "game/modes/base/base_brainrot.h"
#include "game/modes/base/brainrot_look.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using Lines = LabelSpacing::Lines;

/// Brainrots on a belt that runs away from a camera, which sees their labels stacked on one another.
class LabelSpacingTest : public EngineTest {
protected:
    LabelSpacingTest() {
        Screen::SetSize({1280, 720});
        m_camera = NewObject("Camera", {0, 3, -3}, Quat(glm::radians(Vec3{20, 0, 0}))).Add<Camera>();
        NewObject("Spacing").Add<LabelSpacing>();
    }

    BrainrotLook& AddBrainrot(Vec3 position, int id = 0) {
        const BrainrotKind& kind = BrainrotKinds()[size_t(id)];
        Object& root = NewObject("Brainrot", position);
        BuildBrainrot(root, id, kind, kind.body());
        Frames();
        auto& look = root.Get<BrainrotLook>();
        look.Show(root.Get<BaseBrainrot>());
        return m_looks.emplace_back(look);
    }

    ui::Rect Shown(const BrainrotLook& look) const {
        return LabelSpacing::Footprint(look, *m_camera, look.m_labelLines);
    }

    /// Every pair of brainrots whose visible labels cover one another, by their places in the row.
    std::vector<std::pair<int, int>> Overlaps() const {
        std::vector<std::pair<int, int>> overlaps;
        for (size_t a = 0; a < m_looks.size(); ++a) {
            for (size_t b = a + 1; b < m_looks.size(); ++b) {
                if (Shown(m_looks[a]).Overlaps(Shown(m_looks[b]))) overlaps.emplace_back(int(a), int(b));
            }
        }
        return overlaps;
    }

    static std::vector<float> Alphas(const BrainrotLook& look) {
        std::vector<float> alphas;
        for (Object* child : look.statsBrainrot->Children()) {
            if (auto* label = child->Find<ui::WorldLabel>(); label && label->IsRunning())
                alphas.push_back(label->Alpha());
        }
        return alphas;
    }

    Ref<Camera> m_camera;
    std::vector<std::reference_wrapper<BrainrotLook>> m_looks;
};

TEST_F(LabelSpacingTest, ABeltSeenAlongItsLengthShowsNoLabelOverAnother) {
    for (int place = 0; place < 8; ++place) AddBrainrot({0.3f * float(place % 2), 0, 5 + 1.6f * float(place)}, place);
    // Unarranged, the stacks cover one another: the fixture shows the fault it guards against.
    for (BrainrotLook& look : m_looks) look.m_labelLines = Lines::All;
    ASSERT_FALSE(Overlaps().empty());

    Pass(1);
    EXPECT_THAT(Overlaps(), testing::IsEmpty());
    EXPECT_EQ(m_looks[0].get().m_labelLines, Lines::All);
    const auto reduced =
        std::ranges::count_if(m_looks, [](const BrainrotLook& look) { return look.m_labelLines != Lines::All; });
    EXPECT_GE(reduced, 3);
    for (const BrainrotLook& look : m_looks) {
        // What is not shown has faded out entirely, and what is shown has faded in.
        const float all = look.m_labelLines == Lines::All ? 1.f : 0.f;
        const float price = look.m_labelLines == Lines::None ? 0.f : 1.f;
        EXPECT_EQ(look.m_allLines, all);
        EXPECT_EQ(look.m_priceLine, price);
        for (float alpha : Alphas(look)) EXPECT_TRUE(alpha == all || alpha == price) << alpha;
    }
}

TEST_F(LabelSpacingTest, TheLinesStackUpTheScreenWhenTheCameraLooksSteeplyDown) {
    BrainrotLook& look = AddBrainrot({0, 0, 1});
    m_camera->Self().SetPosition({0, 6.5f, -1});
    m_camera->Self().SetRotation(Quat(glm::radians(Vec3{70, 0, 0})));
    Frames(2);
    std::vector<float> heights;
    for (Object* child : look.statsBrainrot->Children()) {
        const auto* label = child->Find<ui::WorldLabel>();
        if (label && label->IsRunning() && !label->Text().empty())
            heights.push_back(m_camera->WorldToScreen(label->Position()).y);
    }
    ASSERT_GE(heights.size(), 4u);
    // Seen, low on the screen.
    EXPECT_GT(heights.front(), 0);
    EXPECT_LT(heights.back(), Screen::Size().y);
    // On the screen the lines keep at least most of their spacing, one above the other.
    for (size_t line = 1; line < heights.size(); ++line) EXPECT_GT(heights[line] - heights[line - 1], 30) << line;
}

TEST_F(LabelSpacingTest, AShownStackKeepsItsRoomUntilAnotherIsClearlyNearerAndFadesBeforeTheOtherShows) {
    BrainrotLook& first = AddBrainrot({0, 0, 6});
    BrainrotLook& second = AddBrainrot({0.2f, 0, 7});
    Pass(0.5f);
    ASSERT_EQ(first.m_labelLines, Lines::All);
    ASSERT_NE(second.m_labelLines, Lines::All);

    // A little nearer is not enough to take the room.
    second.Self().SetPosition({0.2f, 0, 5.8f});
    Pass(0.5f);
    EXPECT_EQ(first.m_labelLines, Lines::All);

    // Clearly nearer takes it; the first fades out before the second's lines appear.
    second.Self().SetPosition({0.2f, 0, 3.5f});
    first.Self().SetPosition({0, 0, 7});
    bool bothShowing = false;
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        const ui::Rect firstLines = LabelSpacing::Footprint(first, *m_camera, Lines::All);
        const ui::Rect secondLines = LabelSpacing::Footprint(second, *m_camera, Lines::All);
        bothShowing |= first.m_allLines > 0 && second.m_allLines > 0 && firstLines.Overlaps(secondLines);
    }
    EXPECT_EQ(second.m_labelLines, Lines::All);
    EXPECT_NE(first.m_labelLines, Lines::All);
    EXPECT_FALSE(bothShowing);
}

TEST_F(LabelSpacingTest, OneThatComesBackIntoSightWhereAnotherShowsNeverAppearsOverIt) {
    BrainrotLook& shown = AddBrainrot({0, 0, 6});
    BrainrotLook& comer = AddBrainrot({6, 0, 8});
    // Beyond the labels' own range, and beyond where they are arranged at all.
    for (const float away : {16.5f, 30.f}) {
        SCOPED_TRACE(away);
        comer.Self().SetPosition({6, 0, 8});
        Pass(0.5f);
        ASSERT_EQ(comer.m_labelLines, Lines::All);
        comer.Self().SetPosition({0, 0, away});
        Pass(0.5f);
        comer.Self().SetPosition({0.2f, 0, 7});
        for (int frame = 0; frame < 30; ++frame) {
            Frames();
            EXPECT_EQ(comer.m_allLines, 0) << frame;
        }
        EXPECT_EQ(shown.m_labelLines, Lines::All);
    }
}

TEST_F(LabelSpacingTest, ANameInTheWayTakesItsTurnByDistance) {
    BrainrotLook& look = AddBrainrot({0, 0, 8});
    Pass(0.3f);
    ASSERT_EQ(look.m_labelLines, Lines::All);
    const Vec3 eye = m_camera->Self().Position(), middle = look.statsBrainrot->Position() + kUp * 0.8f;
    // On the line of sight to the middle of the stack: well before it, or well behind it.
    const struct {
        float along;
        bool nameShows;
    } kCases[] = {{0.5f, true}, {1.4f, false}};
    for (const auto& [along, nameShows] : kCases) {
        SCOPED_TRACE(along);
        Object& rival = NewObject("Rival", eye + (middle - eye) * along);
        ui::WorldLabel& name = ui::AddWorldLabel(rival, {}, "GRACE", {.size = 0.34f});
        LabelSpacing::Space(name);
        Pass(0.5f);
        EXPECT_EQ(name.Alpha(), nameShows ? 1 : 0);
        EXPECT_EQ(look.m_labelLines == Lines::All, !nameShows);
        EXPECT_EQ(look.m_allLines, nameShows ? 0 : 1);

        rival.SetActive(false);
        Pass(0.5f);
        EXPECT_EQ(look.m_labelLines, Lines::All);
        EXPECT_EQ(look.m_allLines, 1);
    }
}

}  // namespace
}  // namespace kv
