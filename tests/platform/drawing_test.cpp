// From objects to pixels, through the camera, the canvas and the painter.
#include "engine/canvas/canvas.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/sprite.h"
#include "engine/witness.h"
#include "framework/extensions.h"
#include "platform/offscreen.h"
#include "support/virtual_display.h"

namespace piying {
namespace {

// PixelAt gives colours without alpha, so these have none. Tests that read a Bitmap's pixels
// directly see ff in the top byte.
constexpr std::uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kDark = 0x000000,
                        kLight = 0xffffff;

// The screen is 320 x 180: ten pixels to a world unit, and six canvas units to a pixel.
class Drawing : public WitnessTest {
 protected:
  Drawing() {
    options.host = &screen;
    Reboot();
    camera = Make(R"({"Camera": {}})")->Get<Camera>();
    // A hundred SVG units make one world unit: the tile reaches 2 units to each side of its
    // middle. The flag starts at its pivot, red from 0 to 2 and blue from 2 to 4.
    files.Write("tile.svg", R"(<svg viewBox="-200 -200 400 400">
      <rect x="-200" y="-200" width="400" height="400" fill="#fff"/></svg>)");
    files.Write("flag.svg", R"(<svg viewBox="0 -200 400 200" data-border="60">
      <defs><rect id="field" y="-200" width="200" height="200"/></defs>
      <use href="#field" fill="#f00"/><use href="#field" x="200" fill="#00f"/></svg>)");
  }
  // The engine draws to the screen, which is a member here and would be destroyed before the base
  // class lets go of the engine. It must therefore be dropped first.
  ~Drawing() override { engine.reset(); }

  // Draws a new frame at each call, so a change to an object shows at once without a Step.
  Bitmap Picture() { return screen.Render(engine->Draw()); }
  std::uint32_t ColorAt(Vec2 world) { return ColorOnCanvas(camera->WorldToScreen(world)); }
  std::uint32_t ColorOnCanvas(Vec2 point) {
    // Canvas y runs up and pixel rows run down. The middle, 960,540, becomes column 160 and row
    // 179 - 90 = 89.
    return PixelAt(Picture(), {static_cast<int>(point.x / 6), 179 - static_cast<int>(point.y / 6)});
  }
  // The members are pasted in after a comma, so they cannot be empty; a test with nothing to add
  // passes a plain "z".
  static Ref<Object> Tile(const char* color, std::string_view members) {
    return Make(
        Format(R"({{"Sprite": {{"picture": "tile", "color": "{}"}}, {}}})", color, members));
  }

  platform::Offscreen screen{{320, 180}};
  Ref<Camera> camera;
};

TEST_F(Drawing, SpritesSortByLayerThenFeetThenZ) {
  // All three tiles cover the origin. Red has its feet at -1 and beats green, which is drawn at
  // -1.5 but sorts by its parent's feet at 1. Blue lies as low as green, yet its Floor layer keeps
  // it behind both.
  const auto near = Tile("#ff0000", R"("position": [0, -1])");
  const auto far = Make(R"({"feet": true, "position": [0, 1], "children": [
    {"position": [0, -2.5], "Sprite": {"picture": "tile", "color": "#00ff00"}}]})");
  Tile("#0000ff", R"("position": [0, -1.5], "draw": "Floor")");
  EXPECT_EQ(ColorAt({}), kRed);
  far->z = -3;
  EXPECT_EQ(ColorAt({}), kGreen);
  near->SetActive(false);
  far->SetActive(false);
  EXPECT_EQ(ColorAt({}), kBlue);
}

TEST_F(Drawing, PicturesAreMirroredTurnedAndZoomedAboutTheirPivot) {
  const auto flag = Make(R"({"Sprite": {"picture": "flag"}})");
  for (const float size : {9.f, 5.f, 14.f}) {
    for (const float side : {1.f, -1.f}) {
      for (const float angle : {0.f, 90.f, 200.f}) {
        camera->size = size;
        flag->SetLocalScale({side, 1});
        flag->SetLocalRotation(angle);
        SCOPED_TRACE(Format("size {}, side {}, angle {}", size, side, angle));
        EXPECT_EQ(ColorAt(Vec2{side, 1}.Rotated(angle)), kRed);
        EXPECT_EQ(ColorAt(Vec2{3 * side, 1}.Rotated(angle)), kBlue);
        // Nothing may show on the other side of the pivot, which a flag turned or mirrored about
        // its middle would cover.
        EXPECT_EQ(ColorAt(Vec2{-side, 1}.Rotated(angle)), kDark);
      }
    }
  }
}

TEST_F(Drawing, TranslucentTilesMeetWithoutSeamsWhereverTheCameraIs) {
  // Half transparent white over black gives 0x80 in every channel. A gap between two tiles would
  // come out darker and an overlap lighter.
  Make(
      R"({"position": [-40, 0], "scale": [1, 9], "Sprite": {"picture": "tile", "repeat": 20, "color": "#ffffff80"}})");
  for (int step = 0; step < 40; ++step) {
    // At size 9 each step is a quarter of a pixel, so the tile edges fall at many places within a
    // pixel.
    camera->object().SetPosition({static_cast<float>(step) * 0.025f, 0});
    camera->size = step % 2 ? 9 : 7.3f;
    const Bitmap picture = Picture();
    // The range is the whole of pixel row 90.
    ASSERT_THAT(std::vector(&picture.pixels[320 * 90], &picture.pixels[320 * 91]),
                testing::Each(0xff808080))
        << step;
  }
}

TEST_F(Drawing, AddedLightSaturatesAndAnOutlineSurroundsTheShape) {
  const auto sprite = Tile("#ff0000", R"("z": 1)")->Get<Sprite>();
  Tile("#ff00ff", R"("z": 0)")->Get<Sprite>()->blending = Blending::Add;
  sprite->outlineWidth = 0.5f;
  sprite->outlineColor = {0, 1, 0, 1};
  // Red is added to full red and stays at ff instead of wrapping round, while blue comes in from
  // the tile in front.
  EXPECT_EQ(ColorAt({}), kRed | kBlue);
  // The tile ends at 2 and its outline of 0.5 at 2.5, so 2.25 is inside the outline and 2.75 is
  // past it.
  EXPECT_EQ(ColorAt({2.25f, 0}), kGreen);
  EXPECT_EQ(ColorAt({2.75f, 0}), kDark);
}

TEST_F(Drawing, AbsurdPlacesAndSizesDrawWithoutHarm) {
  const auto tile = Tile("#ff0000", R"("z": 0)");
  Picture();
  for (const float number : {0.f, 1e-30f, 1e9f, 1e30f, -1e9f}) {
    tile->SetLocalScale({number, 1});
    tile->SetLocalRotation(number);
    Picture();
    tile->SetLocalScale({1, 1});
    tile->SetPosition({number, -number});
    camera->size = number;
    Picture();
    camera->size = 9;
    tile->SetPosition({});
  }
  // The last rotation is never undone, but the origin is the tile's centre and is red at any
  // angle.
  EXPECT_EQ(ColorAt({}), kRed);
}

TEST_F(Drawing, ImagesFillFromTheLeftOrClockwise) {
  const auto image = [](const char* filling) {
    return Make(Format(
        R"({{"Canvas": {{}}, "size": 600, "Image": {{"filling": "{}", "fill": 0.3}}}})", filling));
  };
  const auto quarters = [&] {
    std::vector<std::uint32_t> colors;
    // The four points go clockwise from the upper right, 200 units from the centre each way,
    // inside an image that reaches 300.
    for (const Vec2 way : {Vec2{1, 1}, {1, -1}, {-1, -1}, {-1, 1}})
      colors.push_back(ColorOnCanvas(kCanvas.Center() + way * 200));
    return colors;
  };
  const auto bar = image("Horizontal");
  // A fill of 0.3 covers 180 of the 600 units from the left, from -300 to -120, and so only the
  // two points at -200.
  EXPECT_THAT(quarters(), ElementsAre(kDark, kDark, kLight, kLight));
  // A fill that is not a number must draw nothing: the bar stays in the scene, and its left half
  // has to be dark in the next check.
  bar->Get<Image>()->SetFill(NAN);
  image("Radial");
  // Clockwise from the top, 0.3 is 108 degrees. That takes in the point at 45 degrees but not the
  // one at 135.
  EXPECT_THAT(quarters(), ElementsAre(kLight, kDark, kDark, kDark));
}

TEST_F(Drawing, ABorderKeepsItsWidthWhenThePictureIsStretched) {
  files.Write("panel.svg", R"(<svg viewBox="0 0 180 180" data-border="60">
    <rect width="180" height="180" fill="#f00"/><rect x="48" y="48" width="84" height="84" fill="#00f"/></svg>)");
  Make(R"({"Canvas": {}, "anchor": [0, 0, 1, 1], "Image": {"picture": "panel"}})");
  // If the whole panel were stretched, its red edge would be 48 / 180 * 1920 = 512 units wide and
  // 70 would be red too.
  EXPECT_EQ(ColorOnCanvas({30, 540}), kRed);
  EXPECT_EQ(ColorOnCanvas({70, 540}), kBlue);
}

TEST_F(Drawing, ChineseTextHasItsOwnGlyphsInItsOwnColours) {
  const auto text = Make(R"({"Canvas": {}, "size": 900, "Text": {"size": 400}})")->Get<Text>();
  text->text = "<color=#ff0000>悟</color>空";
  const Bitmap picture = Picture();
  EXPECT_THAT(picture.pixels, testing::IsSupersetOf({0xffff0000, 0xffffffff}));
  text->text = "<color=#ff0000>八</color>戒";
  // Characters without glyphs of their own would both be drawn as the same box, and the two
  // pictures would hardly differ.
  EXPECT_GT(Difference(picture, Picture()), 0.01);
}

TEST_F(Drawing, ParticlesAndTrailsStayBehindAndDieAway) {
  const auto comet =
      Make(R"({"Trail": {"width": 2, "seconds": 0.5}, "children": [{"position": [0, 5],
    "Particles": {"picture": "tile", "burst": 1, "life": 0.5}}]})");
  // The comet moves from 0 to 9 while its particle has to stay where it burst, at {0, 5}. One that
  // followed the comet would be far from there by the end.
  for (int frame = 0; frame < 10; ++frame, Step())
    comet->SetPosition({static_cast<float>(frame), 0});
  EXPECT_EQ(ColorAt({0, 5}), kLight);
  EXPECT_NE(ColorAt({5, 0}), kDark);
  // Both the trail and the particle last 0.5 seconds, so after 0.6 the frame must be wholly black.
  RunFor(0.6f);
  EXPECT_THAT(Picture().pixels, testing::Each(0xff000000));
}

TEST_F(Drawing, AScreenshotLeavesOutTheInterfaceAndCanBeShownAgain) {
  // The tile fills the lower left corner of the screen, so in the photo it shows next to the
  // photo's own corner at the origin. Its green of 03 is gone there: the check expects pure red.
  const auto tile = Tile("#ff0300", R"("position": [-14, -7])");
  const auto veil = Make(R"({"Canvas": {}, "anchor": [0, 0, 1, 1], "Image": {}})");
  const auto photo = Object::Create("photo");
  photo->Add<Sprite>()->picture = CameraScreenshotAsSpriteRGB(*camera);
  // The white veil covers the screen while the photo is taken and would have turned it white. It
  // is switched off only afterwards, so that the photo itself can be seen.
  veil->SetActive(false);
  EXPECT_EQ(ColorAt({0.2f, 0.2f}), kRed);
  EXPECT_EQ(ColorAt({2, 1}), kDark);
}

TEST_F(Drawing, TheEarlierCameraTakesOverWhenALaterOneGoes) {
  const auto later = Make(R"({"Camera": {"background": "#00ff00"}})");
  EXPECT_EQ(ColorAt({}), kGreen);
  later->SetActive(false);
  EXPECT_EQ(Camera::Main(), camera);
}

}  // namespace
}  // namespace piying
