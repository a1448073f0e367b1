#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "platform/text/Font.h"
#include "platform/text/Shaping.h"

namespace tavinore {
namespace {

// Making one glyph for its first use, at sizes that the game's texts come in, plain and outlined.
void FirstGlyph(benchmark::State& state) {
  static const BenchGame game;
  const ShapedGlyph shaped = ShapeText("G").front().glyphs.front();
  const auto size = static_cast<float>(state.range(0));
  const Font::RasterStyle style{.size = size, .outline = state.range(1) > 0 ? size / 10 + 1 : 0};
  for (auto _ : state) benchmark::DoNotOptimize(shaped.font->Rasterise(shaped.id, style));
}
BENCHMARK(FirstGlyph)->ArgsProduct({{6, 22, 78, 184}, {0, 1}});

}  // namespace
}  // namespace tavinore
