/*
 * Ties one listener to a node and one to a layer inside it, then detaches the node. Neither hears
 * the event until the node is back in the scene, and neither has to be registered again.
 */
#include "../core/CoreFixture.h"
#include "../stage/StageFixture.h"

namespace quorvel {
namespace {

using NodeEvents = StageFixture;

TEST_F(NodeEvents, ANodeOrAViewHearsOnlyWhileItIsOnStage)
{
    TestCore core;
    const Node panel = scene.add<Node>();
    const auto view = panel.add<Layer>(stage);
    core.publicUtils.NTF_B(Events::showCalendar, note("node"), panel);
    core.events.addEventListener(Events::showCalendar, view.get(), note("view"));
    panel.detach();
    core.publicUtils.NTF(Events::showCalendar);
    EXPECT_THAT(log, ::testing::IsEmpty());
    scene.addChild(panel);
    core.events.dispatchEvent(Events::showCalendar);
    EXPECT_THAT(log, ::testing::ElementsAre("view", "node"));
}

} // namespace
} // namespace quorvel
