// The bank reads its files from the working directory in the list's order and stops at the first that fails.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <vector>

#include "data/data_files.h"
#include "gfx/image_bank.h"
#include "tga_bytes.h"

namespace {

std::string SlovakPath(const PictureFile& file) { return DataPath(PictureFilePath(file, "sk").c_str()); }

// A one-pixel run-length picture whose red byte names the image it belongs to.
Bytes MarkedPicture(int32_t id) {
  return Concat({TgaHeader(TGA_RUN_LENGTH, 1, 1, 24), {0x80, 0, 0, static_cast<uint8_t>(id + 1)}});
}

class ImageBankLoad : public testing::Test {
 protected:
  void SetUp() override {
    for (const PictureFile& file : PICTURE_FILES) WriteBytes(SlovakPath(file), MarkedPicture(file.image));
  }
  void TearDown() override {
    FreeImages();
    gImageBank = ImageBank{};
  }
  harness::Sandbox sandbox_{EmptySandbox()};  // the working directory for the whole test
};

TEST_F(ImageBankLoad, EachFileLandsInItsRecord) {
  ASSERT_TRUE(LoadImageBank("sk"));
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
    const std::string brokenPath = SlovakPath(PICTURE_FILES[broken]);
    SCOPED_TRACE(brokenPath);
    const bool removeIt = broken % 2 == 0;
    if (removeIt) {
      std::filesystem::remove(brokenPath);
    } else {
      WriteBytes(brokenPath, Concat({TgaHeader(TGA_RUN_LENGTH, 2, 1, 24), {0x80, 1, 2, 3}}));  // one pixel short
    }
    EXPECT_FALSE(LoadImageBank("sk"));
    for (int position = 0; position < FILE_IMAGE_COUNT; ++position) {
      EXPECT_EQ(gImageBank.images[PICTURE_FILES[position].image].pixels != nullptr, position < broken)
          << "position " << position;
    }
    FreeImages();
    WriteBytes(brokenPath, MarkedPicture(PICTURE_FILES[broken].image));
  }
}

// A picture with words is read from its language's file at the start and again when the language changes; one that
// cannot be read keeps the words it had.
TEST_F(ImageBankLoad, APictureWithWordsComesFromItsLanguagesFile) {
  const auto markOf = [](ImageId image) { return gImageBank.images[image].pixels[0]; };
  std::vector<ImageId> worded;
  for (const PictureFile& file : PICTURE_FILES) {
    if (!HasWords(file)) continue;
    worded.push_back(file.image);
    WriteBytes(DataPath(PictureFilePath(file, "en").c_str()), MarkedPicture(file.image + 100));
  }
  ASSERT_FALSE(worded.empty());
  ASSERT_TRUE(LoadImageBank("en"));
  for (const ImageId image : worded) EXPECT_EQ(markOf(image), image + 101);
  EXPECT_EQ(markOf(IMG_FONT), IMG_FONT + 1) << "a picture without words is the same in every language";

  ASSERT_TRUE(LoadWordedPictures("sk"));
  for (const ImageId image : worded) EXPECT_EQ(markOf(image), image + 1);

  for (const PictureFile& file : PICTURE_FILES) {
    if (file.image == worded.front()) std::filesystem::remove(DataPath(PictureFilePath(file, "en").c_str()));
  }
  EXPECT_FALSE(LoadWordedPictures("en"));
  EXPECT_EQ(markOf(worded.front()), worded.front() + 1);
  for (size_t i = 1; i < worded.size(); ++i) EXPECT_EQ(markOf(worded[i]), worded[i] + 101);
}

#ifndef _WIN32
// A pipe in place of the first picture is a damaged file: the load fails at once instead of waiting for a writer.
TEST_F(ImageBankLoad, APipeInPlaceOfAPictureFailsAtOnce) {
  const std::string font = SlovakPath(PICTURE_FILES[0]);
  std::filesystem::remove(font);
  ASSERT_EQ(mkfifo(font.c_str(), 0600), 0);
  EXPECT_FALSE(LoadImageBank("sk"));
  EXPECT_EQ(gImageBank.images[PICTURE_FILES[0].image].pixels, nullptr);
}
#endif

}  // namespace
