// The words a picture is painted with: the table's code page 1250 turned back into the .po files' UTF-8.
#include "picture_words.h"

#include "platform/sdl/code_page_1250.h"

namespace datagen {

std::string PictureWords::operator()(Text text) const {
  asked_ = true;
  return platform::Cp1250ToUtf8(TEXT_TABLE[language_][static_cast<int>(text)]);
}

}  // namespace datagen
