/*
 * Ties a view to its node from both sides: the node's state points back at the view, and owns it
 * too when `create` made it.
 */
#include "stage/View.h"

#include "stage/Stage.h"
#include "stage/quick/NodeState.h"

namespace quorvel {

View::View(Stage& stage) : View(stage, Node::make(stage)) {}

View::View(Stage& stage, const QString& layoutStem) : View(stage, stage.load(layoutStem)) {}

// A broken layout leaves an empty node, so that the game goes on.
View::View(Stage& stage, const Node& node) : Node(node ? node : Node::make(stage)), m_stage(stage)
{
    state()->view = this;
}

View::~View()
{
    if (*this) {
        // Cleared first, so that the removal cannot reach a half-destroyed view through its node.
        state()->view = nullptr;
        remove();
    }
}

void View::giveToNode(std::unique_ptr<View> view)
{
    // Without a node nobody takes the view, and it is destroyed on return.
    if (NodeState* state = view->state())
        state->ownedView = std::move(view);
}

Layer::Layer(Stage& stage) : View(stage)
{
    setSize(stage.visibleSize());
    stage.resized.listen(this, [this] { setSize(this->stage().visibleSize()); });
}

Layer::Layer(Stage& stage, const QString& layoutStem) : Layer(stage)
{
    setName(layoutStem);
    m_layout = addLayout(layoutStem);
}

} // namespace quorvel
