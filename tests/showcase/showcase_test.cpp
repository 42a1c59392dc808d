// The showcase in a real window: keys and clicks go in, pixels and sound come out.
#include "support/virtual_display.h"

namespace piying {
namespace {

// Runs the program as a process of its own on a virtual display and judges it by its pixels, its
// sound file and its output. `first` is the picture that later ones are compared with.
class Showcase : public testing::Test {
 protected:
  Process& Open(Process::Environment environment = {}) {
    Process& program = display.Run({Program("piying-showcase")}, std::move(environment));
    // Waits until two spots are lit, so that `first` shows the scene and not a window still
    // starting.
    EXPECT_TRUE(Eventually([&] { return Red({1090, 600}) > 128 && Red({640, 695}) > 0; }));
    first = display.Screen();
    return program;
  }

  // Drops the low 16 bits of the pixel: 0x804020 gives 0x80, which is 128.
  int Red(Vec2i point) { return PixelAt(display.Screen(), point) >> 16; }
  // Far more than falling leaves and a breathing hero do.
  bool PictureChanges() {
    return Eventually([&] { return Difference(first, display.Screen()) > 0.1f; });
  }

  VirtualDisplay display;
  Bitmap first;
};

TEST_F(Showcase, KeysAreSeenAndHeard) {
  TemporaryFolder speakers;
  Process& program =
      Open({{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", speakers.path() + "/sound"}});
  const auto heard = [&] {
    // Silence is written as zero bytes, so the first other byte means that something sounded.
    return speakers.Read("sound").find_first_not_of('\0') != std::string::npos;
  };
  EXPECT_FALSE(heard());
  display.Tap("j");
  EXPECT_TRUE(Eventually(heard));

  display.Press("a");
  EXPECT_TRUE(PictureChanges());
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_THAT(program.Output(), testing::Not(testing::HasSubstr("fault:")));
}

TEST_F(Showcase, WithoutASoundDeviceItPlaysOnAndItsButtonWorksByKeyboard) {
  Process& program = Open({{"SDL_AUDIODRIVER", "none"}});
  for (const char* key : {"j", "Down", "Return"}) display.Tap(key);
  EXPECT_TRUE(PictureChanges());
  EXPECT_EQ(program.Quit(), 0);
  EXPECT_EQ(program.Output(), "");
}

TEST_F(Showcase, AResizedWindowIsLetterboxedAndItsButtonIsWhereItIsSeen) {
  Open();
  display.ResizeWindow({640, 720});
  // In a window 640 wide a 16:9 picture is 360 high, which leaves bars of 180 above and below. Row
  // 179 is therefore black and 181 lit, and at the bottom 538 is lit and 541 black.
  ASSERT_TRUE(Eventually([&] { return Red({5, 179}) == 0 && Red({5, 181}) > 128; }));
  EXPECT_GT(Red({320, 538}), 0);
  EXPECT_EQ(Red({320, 541}), 0);
  // Taken again, since the resizing alone already differs from the picture Open kept.
  first = display.Screen();
  // At half size and 180 lower, this is the point (1140, 600) of the full picture.
  display.Click({570, 480});
  EXPECT_TRUE(PictureChanges());
}

TEST_F(Showcase, AGraphicsCardDrawsTheSame) {
  Open().Quit();
  // Copied before the next Open overwrites `first`.
  const Bitmap withoutOne = first;
  // The driver keeps memory to the end.
  Open({{"SDL_RENDER_DRIVER", "opengl"}, {"ASAN_OPTIONS", "detect_leaks=0"}});
  EXPECT_LT(Difference(withoutOne, first), 0.05);
}

}  // namespace
}  // namespace piying
