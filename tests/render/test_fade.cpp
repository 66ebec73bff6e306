// The identification label's fade into the map behind it.
#include "tests/support.h"

#include "render/fadeid.h"
#include "store/state.h"

#include <QImage>

namespace {

using namespace varn2a;

class FadeTest : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        IDpic = QImage(500, 50, QImage::Format_RGB32);
        p = QImage(800, 600, QImage::Format_RGB32);
    }
    static Color at(const QImage &img, int x, int y) { return varntest::pixelAt(img, x, y); }
    static void put(QImage &img, int x, int y, Color c) {
        reinterpret_cast<std::uint32_t *>(img.scanLine(y))[x] = c.argb();
    }
};

TEST_F(FadeTest, BlendVectors) {
    EXPECT_EQ(fadeColor(20, Color::rgb(0, 0, 0), Color::rgb(200, 100, 50)),
              Color::rgb(190, 95, 47));
    EXPECT_EQ(fadeColor(11, Color::rgb(100, 100, 100), Color::rgb(201, 51, 0)),
              Color::rgb(150, 75, 50));
    EXPECT_EQ(fadeChannel(2, 3, 3), 2); // 0.95 x 3 + 0.05 x 3 lies just below 3
    EXPECT_EQ(fadeColor(1, Color::rgb(9, 8, 7), Color::rgb(250, 250, 250)), Color::rgb(9, 8, 7));
}

TEST_F(FadeTest, BrightLabelOverDarkMapStepByStep) {
    p.fill(QColor(16, 16, 16));
    IDpic.fill(QColor(253, 253, 253));
    IDfadeout = 20;
    const int expected[] = {241, 218, 187, 152, 118, 87, 62, 43, 30, 23, 19, 17, 16};
    for (int v : expected) {
        EXPECT_TRUE(fadeID({0, 34}));
        EXPECT_EQ(at(IDpic, 7, 3), Color::rgb(v, v, v)) << "f = " << IDfadeout + 1;
    }
    EXPECT_EQ(IDfadeout, 7);
}

TEST_F(FadeTest, LabelPixelMeetsTheMapPixelBehindIt) {
    p.fill(Qt::black);
    IDpic.fill(QColor(200, 100, 50));
    put(p, 300, 66, Color::rgb(100, 100, 100));
    put(p, 310, 71, Color::rgb(20, 40, 60));
    IDfadeout = 11;
    fadeID({300, 100});
    EXPECT_EQ(at(IDpic, 0, 0), fadeColor(11, Color::rgb(100, 100, 100), Color::rgb(200, 100, 50)));
    EXPECT_EQ(at(IDpic, 10, 5), fadeColor(11, Color::rgb(20, 40, 60), Color::rgb(200, 100, 50)));
    EXPECT_EQ(at(IDpic, 1, 0), fadeColor(11, Color::rgb(0, 0, 0), Color::rgb(200, 100, 50)));
}

TEST_F(FadeTest, TimerTickTakesTheLabelPlaceFromTheWindowAndRepaintsIt) {
    p.fill(Qt::black);
    IDpic.fill(QColor(200, 100, 50));
    put(p, 300, 66, Color::rgb(100, 100, 100));
    seam.labelX = 300;
    seam.labelY = 100;
    IDfadeout = 21;
    fadeID(); // held: no change, no repaint
    EXPECT_EQ(seam.labelRepaints, 0);
    fadeID();
    EXPECT_EQ(seam.labelRepaints, 1);
    EXPECT_EQ(at(IDpic, 0, 0), fadeColor(20, Color::rgb(100, 100, 100), Color::rgb(200, 100, 50)));
    EXPECT_EQ(IDfadeout, 19);
}

TEST_F(FadeTest, HoldThenTwentyStepsThenHidden) {
    p.fill(QColor(40, 50, 60));
    IDpic.fill(QColor(250, 250, 250));
    IDfadeout = 150;
    int held = 0, faded = 0;
    while (IDfadeout >= 1) {
        if (fadeID({100, 100})) {
            ++faded;
        } else {
            ++held;
        }
        if (IDfadeout > 0) {
            EXPECT_EQ(seam.hides, 0);
        }
    }
    EXPECT_EQ(held, 130);
    EXPECT_EQ(faded, 20);
    EXPECT_EQ(seam.hides, 1);
    EXPECT_EQ(at(IDpic, 499, 49), Color::rgb(40, 50, 60)); // exactly the map at the last step
    EXPECT_FALSE(fadeID({100, 100}));                      // 0: nothing happens
    EXPECT_EQ(IDfadeout, 0);
}

TEST_F(FadeTest, CounterAboveTwentyOnlyCountsDown) {
    IDpic.fill(QColor(1, 2, 3));
    IDfadeout = 21;
    EXPECT_FALSE(fadeID({0, 0}));
    EXPECT_EQ(IDfadeout, 20);
    EXPECT_EQ(at(IDpic, 0, 0), Color::rgb(1, 2, 3));
}

// A label near the picture's right and bottom edges: the pixels whose map pixel lies off p keep
// their colour, nothing outside a picture is touched.
TEST_F(FadeTest, LabelReachingPastThePicture) {
    p.fill(QColor(0, 0, 0));
    IDpic.fill(QColor(100, 100, 100));
    IDfadeout = 1;
    fadeID({700, 600}); // map rows 566..615, columns 700..1199
    EXPECT_EQ(at(IDpic, 0, 0), Color::rgb(0, 0, 0));
    EXPECT_EQ(at(IDpic, 99, 33), Color::rgb(0, 0, 0));
    EXPECT_EQ(at(IDpic, 100, 0), Color::rgb(100, 100, 100));
    EXPECT_EQ(at(IDpic, 0, 34), Color::rgb(100, 100, 100));
    IDfadeout = 1;
    fadeID({-450, 0}); // map rows -34..15, columns -450..49
    EXPECT_EQ(at(IDpic, 449, 33), Color::rgb(100, 100, 100));
    EXPECT_EQ(at(IDpic, 450, 34), Color::rgb(0, 0, 0));
}

} // namespace
