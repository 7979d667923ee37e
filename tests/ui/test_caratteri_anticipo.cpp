// The font configuration read ahead at the start: one reading at a time, and
// none left running once its owner is gone, so that the next start may read
// again and no thread outlives main.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "CaratteriInAnticipo.h"

namespace zepa::test {
namespace {

TEST(CaratteriInAnticipo, UnaLetturaAllaVoltaENessunaOltreChiLaAvvia) {
    // As in the program: fontconfig comes with Qt's GUI library.
    ASSERT_NE(dlsym(RTLD_DEFAULT, "FcInit"), nullptr);
    {
        const CaratteriInAnticipo primo;
        EXPECT_TRUE(primo.avviata());
        // Not yet waited for, finished or not: a second reading is not begun.
        const CaratteriInAnticipo secondo;
        EXPECT_FALSE(secondo.avviata());
        AttendiCaratteri();
        // Nothing under way: returns at once.
        AttendiCaratteri();
        const CaratteriInAnticipo terzo;
        EXPECT_TRUE(terzo.avviata());
        // Left without waiting: its owner's end waits for it.
    }
    const CaratteriInAnticipo dopo;
    EXPECT_TRUE(dopo.avviata());
}

}  // namespace
}  // namespace zepa::test
