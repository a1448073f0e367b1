/*
 * Picks a typeface for a character and turns single glyphs into white pictures. Font::For asks the
 * shared Library, which opens a font file on first use and owns the result. Each Font keeps one
 * face for lookup and shaping, and a pool that Rasterise borrows from, so that several threads can
 * draw at once. Rasterise loads an outline at the em size, emboldens, scales and shifts it;
 * AddStrokes then adds the grown shapes if wanted, and Fill unites them in one bitmap.
 */
#include "platform/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ft.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "platform/assets/Assets.h"
#include "platform/core/Global.h"
#include "platform/text/Script.h"

namespace tavinore {
namespace {

constexpr Font::Description kMain{"Lato-Black.ttf"};
constexpr Font::Description kArabic{"NotoSansArabic-Bold.ttf", 1.45f};
constexpr Font::Description kThai{"NotoSansThai-Bold.ttf", 1.4f};
constexpr Font::Description kEastAsian{"wqy-microhei.ttc", 1.25f, 0.036f};

class Library {
 public:
  Library() {
    if (FT_Init_FreeType(&_library) != 0) throw AssetError("FreeType cannot start");
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() {
    // Fonts release their faces through FreeType, so they must go before the library does; the
    // map's own destruction would come too late.
    _fonts.clear();
    FT_Done_FreeType(_library);
  }

  const Font& Open(const Font::Description& description) {
    // Builds the font only if the file is not in the map yet; when its constructor throws, nothing
    // is stored. Map nodes stay put, so references handed out survive later openings.
    return _fonts.try_emplace(description.file, _library, description).first->second;
  }

 private:
  FT_Library _library = nullptr;
  std::map<std::string_view, Font> _fonts;
};

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// Faces of one library may serve different threads, but are made and done with one at a time.
std::mutex& LibraryMutex() {
  static std::mutex mutex;
  return mutex;
}

FT_Outline& OutlineOf(const OwnedGlyph& glyph) {
  return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
}

// The glyph grown by the radius, and the band along its edge. Where the radius exceeds a curve's own, each
// folds over itself and leaves pinholes, but not in the same places. Both come from one pass along the edge.
void AddStrokes(FT_Library library, std::vector<OwnedGlyph>& shapes, float radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, std::lround(radius * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Outline& edge = OutlineOf(shapes.front());
  const FT_StrokerBorder outside = FT_Outline_GetOutsideBorder(&edge);
  const auto add = [&](FT_UInt points, FT_UInt contours, const auto& fill) {
    // The copy only serves as a record to hold the result: its outline is exchanged for one with
    // room for the stroke's points.
    FT_Glyph copy = nullptr;
    if (FT_Glyph_Copy(shapes.front().get(), &copy) != 0) return;
    OwnedGlyph& shape = shapes.emplace_back(copy, FT_Done_Glyph);
    FT_Outline& outline = OutlineOf(shape);
    FT_Outline_Done(library, &outline);
    if (FT_Outline_New(library, points, static_cast<FT_Int>(contours), &outline) != 0) {
      shapes.pop_back();
      return;
    }
    // The export appends after the points already counted, and a new outline counts its whole
    // capacity, so without this it would write past the end.
    outline.n_points = 0;
    outline.n_contours = 0;
    fill(outline);
  };
  if (FT_Stroker_ParseOutline(stroker, &edge, false) == 0) {
    FT_UInt points = 0;
    FT_UInt contours = 0;
    FT_Stroker_GetBorderCounts(stroker, outside, &points, &contours);
    add(points, contours, [&](FT_Outline& outline) { FT_Stroker_ExportBorder(stroker, outside, &outline); });
    // Both borders together make the band. It is added last because Fill measures the last shape.
    FT_Stroker_GetCounts(stroker, &points, &contours);
    add(points, contours, [&](FT_Outline& outline) { FT_Stroker_Export(stroker, &outline); });
  }
  FT_Stroker_Done(stroker);
}

// The union of the shapes, of which the last is the largest. A clear pixel all round lets it be drawn between
// pixels without a hard edge.
Font::Raster Fill(FT_Library library, const std::vector<OwnedGlyph>& shapes) {
  FT_BBox box;
  FT_Glyph_Get_CBox(shapes.back().get(), FT_GLYPH_BBOX_PIXELS, &box);
  // A glyph reaching from 2 to 30 across and -5 to 20 up gets the box 1 to 31 by -6 to 21: 30 by
  // 27 pixels, with its corner at (1, 21).
  box = {box.xMin - 1, box.yMin - 1, box.xMax + 1, box.yMax + 1};
  Bitmap bitmap{static_cast<int>(box.xMax - box.xMin), static_cast<int>(box.yMax - box.yMin)};
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  std::vector<std::uint8_t> united(coverage.size());

  const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.height),
                         .width = static_cast<unsigned>(bitmap.width),
                         .pitch = bitmap.width,
                         .buffer = coverage.data(),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
  for (const OwnedGlyph& shape : shapes) {
    std::ranges::fill(coverage, 0);
    FT_Outline_Translate(&OutlineOf(shape), -box.xMin * 64, -box.yMin * 64);
    FT_Outline_Get_Bitmap(library, &OutlineOf(shape), &target);
    // The greater coverage wins, so one shape fills another's pinholes and overlaps do not add up.
    std::ranges::transform(united, coverage, united.begin(), std::ranges::max);
  }
  bitmap.pixels.resize(united.size() * 4);
  auto pixel = bitmap.pixels.begin();
  for (const std::uint8_t value : united) pixel = std::fill_n(pixel, 4, value);
  return {std::move(bitmap), {static_cast<float>(box.xMin), static_cast<float>(box.yMax)}};
}

}  // namespace

Font::Font(FT_LibraryRec_* library, const Description& description)
    : _description(description), _library(library) {
  const std::string path = "Assets/AssetPackage/Fonts/" + std::string(description.file);
  // FreeType reads from these bytes without copying them, so they must outlive every face.
  _bytes = Assets::ReadBytes(path);
  _face = OpenFace();
  if (!_face) throw AssetError(path + " is not a font");
  // HarfBuzz reads the face's tables and builds its plans for shaping once, and keeps them with the font.
  _shaper = hb_ft_font_create_referenced(_face);
  hb_ft_font_set_load_flags(_shaper, FT_LOAD_NO_HINTING);
}

Font::~Font() {
  const std::lock_guard lock(LibraryMutex());
  // This list holds the whole pool, lent or spare, so freeing _spareFaces too would free faces
  // twice. The shaper has its own reference to the main face, hence the two releases below.
  for (FT_Face face : _rasterFaces) FT_Done_Face(face);
  hb_font_destroy(_shaper);
  FT_Done_Face(_face);
}

FT_Face Font::OpenFace() const {
  const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
  FT_Face face = nullptr;
  const std::lock_guard lock(LibraryMutex());
  if (FT_New_Memory_Face(_library, data, static_cast<FT_Long>(_bytes.size()), 0, &face) != 0) return nullptr;
  FT_Set_Char_Size(face, kEm, kEm, 72, 72);
  return face;
}

FT_Face Font::BorrowFace() const {
  {
    // The lock ends before a new face is opened, so other threads can borrow and return meanwhile.
    const std::lock_guard lock(_spareMutex);
    if (!_spareFaces.empty()) {
      FT_Face face = _spareFaces.back();
      _spareFaces.pop_back();
      return face;
    }
  }
  FT_Face face = OpenFace();
  if (!face) throw AssetError(std::string(_description.file) + " cannot be opened again");
  const std::lock_guard lock(_spareMutex);
  _rasterFaces.push_back(face);
  return face;
}

void Font::GiveBack(FT_Face face) const {
  const std::lock_guard lock(_spareMutex);
  _spareFaces.push_back(face);
}

const Font& Font::For(char32_t character) {
  auto& library = Global<Library>();
  const Font& main = library.Open(kMain);
  // Invisible characters stay with the main face and open no fallback. A character that its
  // fallback lacks as well also ends up here.
  if (main.Has(character) || Script::IsInvisible(character)) return main;
  const Font& fallback = library.Open(Script::IsArabic(character) ? kArabic
                                      : Script::IsThai(character) ? kThai
                                                                  : kEastAsian);
  return fallback.Has(character) ? fallback : main;
}

bool Font::Has(char32_t character) const {
  return FT_Get_Char_Index(_face, character) != 0;
}

Font::Raster Font::Rasterise(std::uint32_t glyph, const RasterStyle& style) const {
  const auto giveBack = [this](FT_Face lent) { GiveBack(lent); };
  const std::unique_ptr<FT_FaceRec_, decltype(giveBack)> face(BorrowFace(), giveBack);
  FT_Glyph loaded = nullptr;
  // A glyph without ink, such as a space, gives an empty raster. The copy is made last, so no
  // earlier failure leaves one to free.
  if (FT_Load_Glyph(face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      face->glyph->outline.n_points == 0 || FT_Get_Glyph(face->glyph, &loaded) != 0) {
    return {};
  }
  std::vector<OwnedGlyph> shapes;
  FT_Outline& outline = OutlineOf(shapes.emplace_back(loaded, FT_Done_Glyph));

  // Emboldening grows the outline to the right and up; moving it back by half centres it. For
  // 0.036 em the strength is 2359 and the move -1179.
  if (const FT_Pos strength = std::lround(_description.emboldening * kEm); strength > 0) {
    FT_Outline_Embolden(&outline, strength);
    FT_Outline_Translate(&outline, -strength / 2, -strength / 2);
  }
  // In 16.16 fixed point: size 48 gives 3072, which takes an em of 65536 units to 3072, or 48
  // pixels of 64 units.
  const FT_Fixed scale = std::lround(style.size * 64 / kEm * 0x10000);
  const FT_Matrix toPixels{scale, 0, 0, scale};
  FT_Outline_Transform(&outline, &toPixels);
  FT_Outline_Translate(&outline, std::lround(style.shift * 64), 0);

  if (style.outline > 0) AddStrokes(_library, shapes, style.outline);
  return Fill(_library, shapes);
}

}  // namespace tavinore
