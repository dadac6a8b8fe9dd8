// Image bank (stub until the graphics module lands).
#include "gfx/image_bank.h"

ImageBank gImageBank;

bool LoadImageBank() { return true; }
void CreateTextures() {}
void DeleteTextures() {}
void FreeImages() {}
bool AllocImage(TgaImage&, int32_t, int32_t, int32_t) { return false; }
GLuint ImageTexture(int32_t id) { return gImageBank.images[id].texture; }
void DrawImageQuad(GLuint, int32_t, int32_t, int32_t, int32_t) {}
void DrawOutlineRect(int32_t, int32_t, int32_t, int32_t) {}
