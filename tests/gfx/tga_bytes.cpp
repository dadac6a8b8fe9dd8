// TGA byte builders for the graphics tests.
#include "tga_bytes.h"

// Assembles TGA files as byte vectors that tests can join or alter at one offset. Sizes are stored
// low byte first: 4097 becomes 0x01, 0x10.
Bytes TgaHeader(uint8_t type, uint16_t width, uint16_t height, uint8_t depth, uint8_t descriptor) {
  Bytes header(TGA_HEADER_SIZE, 0);
  header[2] = type;
  header[12] = static_cast<uint8_t>(width & 0xFF);
  header[13] = static_cast<uint8_t>(width >> 8);
  header[14] = static_cast<uint8_t>(height & 0xFF);
  header[15] = static_cast<uint8_t>(height >> 8);
  header[16] = depth;
  header[17] = descriptor;
  return header;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Edits its own copy, so the caller's bytes stay unchanged; at() throws if the offset is past the
// end.
Bytes WithByte(Bytes bytes, size_t offset, uint8_t value) {
  bytes.at(offset) = value;
  return bytes;
}

harness::SandboxOptions EmptySandbox() {
  harness::SandboxOptions options;
  options.images = false;
  options.sounds = false;
  options.emptyProfileFile = false;
  return options;
}
