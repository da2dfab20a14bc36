#include <gtest/gtest.h>

#include "FarmFixture.h"

namespace game::test {
namespace {

TEST(Field, StartsWithSixEmptyPlotsAndTheFirstLockedPlotOnSale) {
    Farm farm;
    for (int id = 0; id < 6; ++id) {
        OdatControll* p = farm.plot("Odat dat", id);
        ASSERT_NE(p, nullptr) << "plot " << id;
        EXPECT_EQ(p->ttodat, "null");
    }
    for (const auto& line : farm.cropProblems()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace game::test
