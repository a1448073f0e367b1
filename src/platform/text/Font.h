#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace tavinore {

// One typeface of the package. The game has a single look for text; the faces after the first only supply
// the scripts that it lacks, and each is opened when a character first needs it.
class Font {
 public:
  // Faces stay at this size, in 64ths of a pixel to the em. Text is shaped once and scaled afterwards.
  static constexpr int kEm = 1024 * 64;

  struct Description {
    std::string_view file;
    float lineHeight = 1.2f;  // In ems.
    float emboldening = 0;    // In ems, for a face that comes in no bold weight.
  };

  // In pixels.
  struct RasterStyle {
    float size = 0;
    float outline = 0;  // With one, the picture is the glyph grown by that much.
    float shift = 0;    // To the right, by less than a pixel.

    bool operator==(const RasterStyle&) const = default;
  };

  // White, with the offset of its top left corner from the pen; y points up.
  struct Raster {
    Bitmap bitmap;
    Vec2 corner;
  };

  // Throws when the file is missing or is not a font.
  Font(FT_LibraryRec_* library, const Description& description);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // The face that has the character, or else the main one.
  static const Font& For(char32_t character);

  bool Has(char32_t character) const;
  float LineHeight() const { return _description.lineHeight; }
  // For shaping, on the main thread: HarfBuzz's font on the main face, made once for the run.
  hb_font_t* Shaper() const { return _shaper; }
  // On any thread.
  Raster Rasterise(std::uint32_t glyph, const RasterStyle& style) const;

 private:
  FT_FaceRec_* OpenFace() const;
  FT_FaceRec_* BorrowFace() const;
  void GiveBack(FT_FaceRec_* face) const;

  Description _description;
  std::string _bytes;
  FT_LibraryRec_* _library;
  FT_FaceRec_* _face = nullptr;
  hb_font_t* _shaper = nullptr;
  // A face serves one thread at a time; those that rasterise take one of these, made as they are needed.
  mutable std::mutex _spareMutex;
  mutable std::vector<FT_FaceRec_*> _spareFaces;
  mutable std::vector<FT_FaceRec_*> _rasterFaces;
};

}  // namespace tavinore
