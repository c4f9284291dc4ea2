/*
 * Checks which plates PlateManager repaints when the current one changes: the newly chosen plate
 * and the one it replaces, and no others. The materials of all three plates are compared after
 * each choice.
 */
#include "game/slap/glove_shelf.h"

#include "engine/render/mesh_view.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using PlateManagerTest = EngineTest;

TEST_F(PlateManagerTest, OnlyTheCurrentPlateWearsTheSelectedMaterial) {
    auto& manager = NewObject("Plates").Add<PlateManager>();
    manager.m_selectedMat.color = Color::Hex(0x00FF00);
    manager.m_unselectedMat.color = Color::Hex(0x808080);
    // Differs from both of the manager's materials, so a plate that was never repainted can be
    // told apart.
    const Material authored{.color = Color::Hex(0xFF8000)};
    std::vector<Ref<GloveSelectorPlate>> plates;
    for (const char* name : {"A", "B", "C"}) {
        Object& plate = NewObject(name);
        plate.Add<MeshView>(nullptr).m_material = authored;
        plates.emplace_back(plate.Add<GloveSelectorPlate>());
    }
    Frames();
    const auto materials = [&] {
        std::vector<Material> worn;
        for (const auto& plate : plates) worn.push_back(plate->Get<MeshView>().m_material);
        return worn;
    };

    manager.SetCurrentPlate(*plates[0]);
    EXPECT_EQ(materials(), (std::vector{manager.m_selectedMat, authored, authored}));
    manager.SetCurrentPlate(*plates[2]);
    // A turns grey as the replaced plate; B, never chosen, keeps its own material.
    EXPECT_EQ(materials(), (std::vector{manager.m_unselectedMat, authored, manager.m_selectedMat}));
    // Choosing the current plate again leaves the last one as it is.
    plates[0]->Get<MeshView>().m_material = authored;
    // A has just been given its authored material by hand, so a repaint by this call would show as
    // grey.
    manager.SetCurrentPlate(*plates[2]);
    EXPECT_EQ(materials(), (std::vector{authored, authored, manager.m_selectedMat}));
}

}  // namespace
}  // namespace kv
