/*
 * Loads a font and accepts it only when its table directory stays inside the bytes and
 * stb_truetype can set it up. load() reads the file and passes the bytes to fromBytes(), which
 * does the checking; the metric methods then query the info_ filled there.
 */
#include "engine/render/font_face.h"

#include "engine/core/whole_file.h"

namespace bd::render {

namespace {

// Larger than any font the interface would use; anything bigger is not a font for it.
constexpr std::uintmax_t kLargestFontFile = 64u * 1024u * 1024u;

// Does no range check: the caller makes sure that four bytes exist from `at`.
uint32_t bigEndian32(const std::vector<unsigned char>& bytes, size_t at) {
  return (static_cast<uint32_t>(bytes[at]) << 24) | (static_cast<uint32_t>(bytes[at + 1]) << 16) |
         (static_cast<uint32_t>(bytes[at + 2]) << 8) | static_cast<uint32_t>(bytes[at + 3]);
}

uint16_t bigEndian16(const std::vector<unsigned char>& bytes, size_t at) {
  return static_cast<uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

}  // namespace

bool tablesWithinFile(const std::vector<unsigned char>& bytes) {
  constexpr size_t kHeader = 12;
  constexpr size_t kRecord = 16;
  if (bytes.size() < kHeader) {
    return false;
  }
  const size_t tables = bigEndian16(bytes, 4);
  // The table count is at byte 4 and each table has a 16-byte record, so 10 tables need 12 + 160 =
  // 172 bytes.
  if (tables == 0 || kHeader + tables * kRecord > bytes.size()) {
    return false;
  }
  for (size_t i = 0; i < tables; ++i) {
    const size_t record = kHeader + i * kRecord;
    // 64 bits wide so that the sum below cannot wrap round to a small number and pass.
    const uint64_t offset = bigEndian32(bytes, record + 8);
    const uint64_t length = bigEndian32(bytes, record + 12);
    if (offset + length > bytes.size()) {
      return false;
    }
  }
  return true;
}

std::unique_ptr<FontFace> FontFace::load(const std::filesystem::path& file, std::string& error) {
  WholeFile read = readWholeFile(file, kLargestFontFile);
  if (!read.read()) {
    error = "cannot use the font file '" + file.string() + "': " + read.why;
    return nullptr;
  }
  return fromBytes({read.bytes.begin(), read.bytes.end()}, file.string(), error);
}

std::unique_ptr<FontFace> FontFace::fromBytes(std::vector<unsigned char> bytes,
                                              const std::string& name, std::string& error) {
  auto face = std::make_unique<FontFace>(Key{});
  // Moved in before stbtt_InitFont, which stores a pointer to the bytes in info_; bytes_ must not
  // be changed afterwards.
  face->bytes_ = std::move(bytes);
  // Only a plain TrueType or OpenType file, checked whole before the rasteriser reads it.
  const std::vector<unsigned char>& b = face->bytes_;
  // The order matters: stb_truetype is given no length, so the directory is checked first. A font
  // collection fails because it holds several fonts or its font does not start at byte 0.
  const bool usable = tablesWithinFile(b) && stbtt_GetNumberOfFonts(b.data()) == 1 &&
                      stbtt_GetFontOffsetForIndex(b.data(), 0) == 0 &&
                      stbtt_InitFont(&face->info_, b.data(), 0) != 0;
  if (!usable) {
    error = "'" + name + "' is not a usable TrueType font";
    return nullptr;
  }
  return face;
}

float FontFace::scaleFor(float pixelHeight) const {
  return stbtt_ScaleForPixelHeight(&info_, pixelHeight);
}

float FontFace::kerning(char32_t left, char32_t right, float pixelHeight) const {
  // The advance comes in font units, often negative to draw a pair together; scaling makes it
  // pixels.
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(left),
                                                          static_cast<int>(right))) *
         scaleFor(pixelHeight);
}

bool FontFace::hasGlyph(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&info_, static_cast<int>(codepoint)) != 0;
}

}  // namespace bd::render
