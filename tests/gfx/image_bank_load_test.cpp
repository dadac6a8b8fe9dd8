// The bank reads its 31 files from the working directory in a fixed order and stops at the first that fails.
#include <gtest/gtest.h>

#include "gfx/image_bank.h"
#include "tga_bytes.h"

namespace {

struct BankFile {
  int32_t id;
  const char* path;
};

// In the order the game must read them.
const BankFile LOAD_ORDER[FILE_IMAGE_COUNT] = {
    {0, "Data/Image/FontARLE.tga"},
    {1, "Data/Image/Button256x60ARLE.tga"},
    {2, "Data/Image/ButtonSelect256x60ARLE.tga"},
    {3, "Data/Image/ButtonD170x90x24ARLE.tga"},
    {5, "Data/Image/Diablo24ARLE.tga"},
    {6, "Data/Image/Dragon24ARLE.tga"},
    {7, "Data/Image/Holka24ARLE.tga"},
    {4, "Data/Image/Nadpis250x45x24ARLE.tga"},
    {8, "Data/Image/Predator24ARLE.tga"},
    {9, "Data/Image/Skelet24ARLE.tga"},
    {10, "Data/Image/Tiger24ARLE.tga"},
    {11, "Data/Image/Vlk24ARLE.tga"},
    {12, "Data/Image/Robocop24ARLE.tga"},
    {13, "Data/Image/Selma24ARLE.tga"},
    {14, "Data/Image/PozadieO24RLE.tga"},
    {19, "Data/Image/PozadieB24RLE.tga"},
    {15, "Data/Image/Desk1c24RLE.tga"},
    {16, "Data/Image/Desk2c24RLE.tga"},
    {17, "Data/Image/Lista364x321x24ARLE.tga"},
    {18, "Data/Image/Ponuka240x333x24ARLE.tga"},
    {20, "Data/Image/RedTank60x60RLE.tga"},
    {21, "Data/Image/BlueTank60x60RLE.tga"},
    {22, "Data/Image/ListaProfARLE.tga"},
    {23, "Data/Image/Kruzok/1.tga"},
    {24, "Data/Image/Kruzok/2.tga"},
    {25, "Data/Image/Kruzok/3.tga"},
    {26, "Data/Image/Kruzok/4.tga"},
    {27, "Data/Image/Kruzok/5.tga"},
    {28, "Data/Image/Kruzok/6.tga"},
    {29, "Data/Image/Kruzok/7.tga"},
    {30, "Data/Image/Star.tga"},
};

// A one-pixel run-length picture whose red byte names the image it belongs to.
Bytes MarkedPicture(int32_t id) {
  return Concat({TgaHeader(TGA_RUN_LENGTH, 1, 1, 24), {0x80, 0, 0, static_cast<uint8_t>(id + 1)}});
}

class ImageBankLoad : public testing::Test {
 protected:
  void SetUp() override {
    for (const BankFile& file : LOAD_ORDER) WriteBytes(file.path, MarkedPicture(file.id));
  }
  void TearDown() override {
    FreeImages();
    gImageBank = ImageBank{};
  }
  harness::Sandbox sandbox_{EmptySandbox()};  // the working directory for the whole test
};

TEST_F(ImageBankLoad, EachFileLandsInItsRecord) {
  ASSERT_TRUE(LoadImageBank());
  for (int32_t id = 0; id < FILE_IMAGE_COUNT; ++id) {
    SCOPED_TRACE(id);
    ASSERT_NE(gImageBank.images[id].pixels, nullptr);
    EXPECT_EQ(gImageBank.images[id].pixels[0], id + 1);
  }
  EXPECT_EQ(gImageBank.images[IMG_SNAPSHOT].pixels, nullptr);
}

// Breaking the file at each load position in turn: every file before it is loaded, none after it is read.
TEST_F(ImageBankLoad, StopsAtTheFirstBadFileInLoadOrder) {
  for (int broken = 0; broken < FILE_IMAGE_COUNT; ++broken) {
    SCOPED_TRACE(LOAD_ORDER[broken].path);
    const char* brokenPath = LOAD_ORDER[broken].path;
    const bool removeIt = broken % 2 == 0;
    if (removeIt) {
      std::filesystem::remove(brokenPath);
    } else {
      WriteBytes(brokenPath, Concat({TgaHeader(TGA_RUN_LENGTH, 2, 1, 24), {0x80, 1, 2, 3}}));  // one pixel short
    }
    EXPECT_FALSE(LoadImageBank());
    for (int position = 0; position < FILE_IMAGE_COUNT; ++position) {
      EXPECT_EQ(gImageBank.images[LOAD_ORDER[position].id].pixels != nullptr, position < broken) << "position "
                                                                                              << position;
    }
    FreeImages();
    WriteBytes(brokenPath, MarkedPicture(LOAD_ORDER[broken].id));
  }
}

}  // namespace
