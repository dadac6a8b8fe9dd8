// The snapshot buffer: reallocation on every results visit loses nothing, and an impossible size fails cleanly.
#include <gtest/gtest.h>

#include "gfx/image_bank.h"

namespace {

TEST(AllocImage, ReplacesTheBufferItHeld) {
  TgaImage image;
  ASSERT_TRUE(AllocImage(image, 640, 480, 4));
  image.pixels[640 * 480 * 4 - 1] = 1;  // the whole size is usable
  ASSERT_TRUE(AllocImage(image, 640, 480, 4));  // the sanitizer build's leak check fails the run if the first is lost
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 480);
  ReleasePixels(image);
}

TEST(AllocImage, RefusesSizesNoPictureCanHave) {
  const struct {
    int32_t width, height, bytesPerPixel;
  } sizes[] = {{INT32_MAX, INT32_MAX, 4}, {65536, 65536, 4}, {0, 480, 4}, {-640, -480, 4}, {640, 480, 0}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << " x " << size.bytesPerPixel);
    TgaImage image;
    ASSERT_TRUE(AllocImage(image, 2, 2, 4));
    EXPECT_FALSE(AllocImage(image, size.width, size.height, size.bytesPerPixel));
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(image.width, size.width);
    EXPECT_EQ(image.height, size.height);
  }
}

}  // namespace
