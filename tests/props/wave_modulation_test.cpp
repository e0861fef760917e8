/*
 * Steps a behaviour that changes an object's horizontal scale a little at a time and checks the
 * range it keeps to. One test starts inside the band from 0.02 to 0.06 and follows the scale for
 * 20,000 steps; the other starts on either side and expects a gradual return.
 */
#include "props/waveModulation.h"

#include "props/props_fixture.h"

namespace rc::test {
namespace {

class WaveModulationTest : public PropsTest {
  protected:
    waveModulation* makeWave(float scaleX) {
        GameObject* o = inactive("Wave");
        // The scale is set before activation because the behaviour takes its starting Mod from it.
        o->transform().setLocalScale({scaleX, 2.5f, 1});
        w = o->add<waveModulation>();
        o->setActive(true);
        return w;
    }
    float scaleX() const { return w->transform().localScale().x; }
    waveModulation* w = nullptr;
};

TEST_F(WaveModulationTest, StaysInItsBandAndWandersAcrossIt) {
    makeWave(0.04f);
    EXPECT_EQ(w->Mod, 0.04f);
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float before = scaleX();
        steps(1);
        // One step moves the scale by at most 0.0001; the extra 1e-7 absorbs float rounding.
        ASSERT_LE(std::fabs(scaleX() - before), 0.0001f + 1e-7f);
        lo = std::min(lo, scaleX());
        hi = std::max(hi, scaleX());
    }
    EXPECT_GE(lo, 0.0199f);
    EXPECT_LE(hi, 0.0601f);
    EXPECT_LT(lo, 0.021f) << "it reaches the bottom of the band";
    EXPECT_GT(hi, 0.059f) << "and the top";
    EXPECT_EQ(w->transform().localScale().y, 2.5f);
    // The depth scale started at 1, so the behaviour overwrites it with 0 while leaving the height
    // alone.
    EXPECT_EQ(w->transform().localScale().z, 0);
}

TEST_F(WaveModulationTest, FromOutsideTheBandItDriftsBackSlowly) {
    struct Case {
        float start;
        int direction;  // the way it must go until inside
    } cases[] = {{0.1f, -1}, {0.005f, +1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.start);
        fresh();
        makeWave(k.start);
        int n = 0;
        while (scaleX() > 0.06f || scaleX() < 0.02f) {
            float before = scaleX();
            steps(1);
            float d = (scaleX() - before) * static_cast<float>(k.direction);
            ASSERT_GE(d, 0);
            ASSERT_LE(d, 0.0001f + 1e-7f);
            ASSERT_LT(++n, 10000);
        }
        // A lower bound on the steps rules out a jump: from 0.1 down to 0.06 is 0.04, about 400
        // steps at 0.0001 each, and from 0.005 up to 0.02 about 150. The subtracted 1 allows for
        // rounding.
        EXPECT_GT(n, static_cast<int>(std::fabs(k.start - (k.direction < 0 ? 0.06f : 0.02f)) / 0.0001f) - 1);
    }
}

}  // namespace
}  // namespace rc::test
