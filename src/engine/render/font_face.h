#pragma once

#include <stb_truetype.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bd::render {

// One TrueType font file held in memory with the rasteriser's view of it.
class FontFace {
 public:
  // Null and a message when the file cannot be read or does not look like a whole font.
  static std::unique_ptr<FontFace> load(const std::filesystem::path& file, std::string& error);
  // The same from bytes already read; `name` is for messages.
  static std::unique_ptr<FontFace> fromBytes(std::vector<unsigned char> bytes,
                                             const std::string& name, std::string& error);

  const stbtt_fontinfo& info() const { return info_; }
  const unsigned char* data() const { return bytes_.data(); }
  // Pixels per font unit for text `pixelHeight` tall from the highest ascender to the lowest
  // descender.
  float scaleFor(float pixelHeight) const;
  // Extra advance between two letters, in pixels at `pixelHeight`.
  float kerning(char32_t left, char32_t right, float pixelHeight) const;
  bool hasGlyph(char32_t codepoint) const;

  // Only load() and fromBytes() can make the key, so every face holds a checked font.
  class Key {
    Key() = default;
    friend class FontFace;
  };
  explicit FontFace(Key) {}

 private:
  std::vector<unsigned char> bytes_;
  stbtt_fontinfo info_{};
};

// False when the table directory of a TrueType file points outside the file, as a cut-off
// download or a file of another kind would; the rasteriser does not check that itself.
bool tablesWithinFile(const std::vector<unsigned char>& bytes);

}  // namespace bd::render
