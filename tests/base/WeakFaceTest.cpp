#include "base/WeakFace.h"
#include "support/Testing.h"

namespace quorvel {
namespace {

struct Exits {
    virtual ~Exits() = default;
    virtual int leave() = 0;
};

struct Table : Lifetime, Exits {
    int leave() override { return ++left; }
    int left = 0;
};

TEST(WeakFaceTest, ReachesItsObjectOnlyWhileThatLasts)
{
    auto table = std::make_unique<Table>();
    const WeakFace<Exits> face(table.get());
    ASSERT_TRUE(face);
    EXPECT_EQ(face->leave(), 1);

    // A copy held by a dialog that outlives the table asks nothing of what is left.
    const WeakFace<Exits> kept = face;
    table->end();
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.get(), nullptr);
    table.reset();
    EXPECT_FALSE(face);
    EXPECT_FALSE(WeakFace<Exits>());
    EXPECT_FALSE(WeakFace<Exits>(static_cast<Table*>(nullptr)));
}

} // namespace
} // namespace quorvel
