// The words of one language that a picture is painted with, from the game's own table of texts.
#pragma once

#include <string>

#include "text/text_table.h"

namespace datagen {

class PictureWords {
 public:
  explicit PictureWords(int language) : language_(language) {}

  // The text in UTF-8, for the generator's fonts.
  std::string operator()(Text text) const;

  // Whether the picture asked for any words, so its file must be one per language.
  bool Asked() const { return asked_; }

 private:
  int language_;
  mutable bool asked_ = false;
};

}  // namespace datagen
