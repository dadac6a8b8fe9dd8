// PNG files through the Windows Imaging Component, the system's own image encoder.
#include "../png_file.h"

#include <wincodec.h>

#include <cstdio>

namespace harness {
namespace {

// Writes a bottom-up RGB buffer to disk as a PNG. WritePng starts COM on the calling thread, has
// the rows flipped and the channels swapped, passes them to Encode, and turns a failure into a
// hexadecimal code for the caller. Encode carries one HRESULT through its chain of WIC calls, so
// the first step that fails skips the later ones.
constexpr int CHANNELS = 3;

// Releases a COM interface when it goes out of scope.
template <typename Interface>
struct Held {
  Interface* pointer = nullptr;
  ~Held() {
    if (pointer != nullptr) pointer->Release();
  }
  Interface** out() { return &pointer; }
  Interface* operator->() const { return pointer; }
};

// WIC wants 24-bit pixels as BGR, top row first.
std::vector<BYTE> TopDownBgr(const std::vector<uint8_t>& bottomUpRgb, int width, int height) {
  std::vector<BYTE> pixels(bottomUpRgb.size());
  const size_t rowBytes = static_cast<size_t>(width) * CHANNELS;
  for (int row = 0; row < height; ++row) {
    // Rows are packed without padding. With a height of 480, output row 0 is read from input row
    // 479 and output row 479 from input row 0.
    const uint8_t* from = bottomUpRgb.data() + (height - 1 - row) * rowBytes;
    BYTE* to = pixels.data() + row * rowBytes;
    for (size_t i = 0; i < rowBytes; i += CHANNELS) {
      to[i] = from[i + 2];
      to[i + 1] = from[i + 1];
      to[i + 2] = from[i];
    }
  }
  return pixels;
}

// The holders are destroyed in reverse order: frame, encoder, stream, then factory.
HRESULT Encode(const std::filesystem::path& path, std::vector<BYTE>& pixels, int width, int height) {
  Held<IWICImagingFactory> factory;
  HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                    reinterpret_cast<void**>(factory.out()));
  Held<IWICStream> stream;
  if (SUCCEEDED(result)) result = factory->CreateStream(stream.out());
  if (SUCCEEDED(result)) result = stream->InitializeFromFilename(path.wstring().c_str(), GENERIC_WRITE);
  Held<IWICBitmapEncoder> encoder;
  if (SUCCEEDED(result)) result = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out());
  if (SUCCEEDED(result)) result = encoder->Initialize(stream.pointer, WICBitmapEncoderNoCache);
  Held<IWICBitmapFrameEncode> frame;
  if (SUCCEEDED(result)) result = encoder->CreateNewFrame(frame.out(), nullptr);
  if (SUCCEEDED(result)) result = frame->Initialize(nullptr);
  if (SUCCEEDED(result)) result = frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height));
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (SUCCEEDED(result)) result = frame->SetPixelFormat(&format);
  // SetPixelFormat writes back the format the encoder will really use. A substitute counts as
  // failure, because the BGR bytes would be misread under another layout.
  if (SUCCEEDED(result) && format != GUID_WICPixelFormat24bppBGR) result = WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
  const UINT rowBytes = static_cast<UINT>(width * CHANNELS);
  if (SUCCEEDED(result)) {
    result = frame->WritePixels(static_cast<UINT>(height), rowBytes, static_cast<UINT>(pixels.size()), pixels.data());
  }
  // The frame has to be committed before the encoder, which then finishes the file.
  if (SUCCEEDED(result)) result = frame->Commit();
  if (SUCCEEDED(result)) result = encoder->Commit();
  return result;
}

}  // namespace

bool WritePng(const std::filesystem::path& path, const std::vector<uint8_t>& bottomUpRgb, int width, int height,
              std::string& reason) {
  const HRESULT initialised = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  std::vector<BYTE> pixels = TopDownBgr(bottomUpRgb, width, height);
  const HRESULT result = Encode(path, pixels, width, height);
  // Only a successful CoInitializeEx may be balanced. Encode's interfaces are already released by
  // now, as they must be before COM shuts down.
  if (SUCCEEDED(initialised)) CoUninitialize();
  if (SUCCEEDED(result)) return true;
  char code[32];
  std::snprintf(code, sizeof(code), "HRESULT 0x%08lX", static_cast<unsigned long>(result));
  reason = code;
  return false;
}

}  // namespace harness
