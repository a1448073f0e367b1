/*
 * Draws SVG sprites with rsvg-convert and encodes the pixels for the package, with one worker per
 * processor. Add checks a sprite and fixes its size and final SVG text; Run then draws all the
 * jobs and collects the results. The SVG text kept in the cache, the PNG and the stored form
 * together decide whether a sprite can be reused. Workers never touch Problems: their errors
 * travel through futures to the thread that called Run.
 */
#include "assetbuild/Rasterizer.h"

#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>

#include "assetbuild/Strings.h"

namespace tavinore::assetbuild {
namespace {

constexpr std::string_view kDefaultScale = "1.25";

float Positive(const Element& svg, std::string_view attribute, std::string_view fallback = {}) {
  const auto value = ParseNumber(svg.Get(attribute, fallback));
  if (!value || *value <= 0) throw BuildError(svg.where, "'{}' must be a positive number", attribute);
  return static_cast<float>(*value);
}

SpriteHeader HeaderOf(const Element& svg) {
  SpriteHeader header{Positive(svg, "width"), Positive(svg, "height")};
  const float scale = Positive(svg, "data-scale", kDefaultScale);
  const auto pixels = [&](float units) {
    // At a scale of 1.25, 10 units make 12.5 and so 13 pixels, and 0.2 units still make 1. The
    // limit is checked before the cast to an integer.
    const float count = std::max(1.0F, std::round(units * scale));
    if (count > SpriteHeader::kMaxPixels) {
      throw BuildError(svg.where, "a side of {} pixels is over {}: lower 'data-scale'", count,
                       SpriteHeader::kMaxPixels);
    }
    return static_cast<std::uint32_t>(count);
  };
  header.pixelWidth = pixels(header.width);
  header.pixelHeight = pixels(header.height);

  const auto borders = Split(svg.Get("data-slice", "0 0 0 0"));
  for (std::size_t i = 0; i < header.slice.size(); ++i) {
    // A wrong number of borders makes the first round fail, so borders[i] is never read out of
    // range.
    const auto border = borders.size() == header.slice.size() ? ParseNumber(borders[i]) : std::nullopt;
    if (!border || *border < 0) throw BuildError(svg.where, "'data-slice' takes LEFT TOP RIGHT BOTTOM");
    header.slice[i] = static_cast<float>(*border);
  }
  const auto [left, top, right, bottom] = header.slice;
  if (left + right > header.width || top + bottom > header.height) {
    throw BuildError(svg.where, "the borders of 'data-slice' overlap");
  }
  return header;
}

void RejectText(const Element& element) {
  if (element.name == "text") throw BuildError(element.where, "sprites hold no <text>");
  std::ranges::for_each(element.children, RejectText);
}

bool RunProgram(std::vector<std::string> arguments) {
  // The extra element stays null and ends the list, as posix_spawnp requires. The pointers lead
  // into `arguments`, which must therefore live until the call is done.
  std::vector<char*> argv(arguments.size() + 1);
  std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });
  pid_t child = 0;
  int status = 0;
  // True only if the program started, ended by itself and returned 0.
  return posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::uint8_t> ReadPremultiplied(const fs::path& png, const SpriteHeader& header) {
  png_image image{.version = PNG_IMAGE_VERSION};
  std::vector<std::uint8_t> pixels(std::size_t{4} * header.pixelWidth * header.pixelHeight);
  const bool opened = png_image_begin_read_from_file(&image, png.c_str()) != 0;
  image.format = PNG_FORMAT_RGBA;
  // The size has to be compared before the pixels are read, because the buffer was made for the
  // header's size while libpng fills it by the picture's own.
  const bool read = opened && image.width == header.pixelWidth && image.height == header.pixelHeight &&
                    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  if (!read) throw BuildError(png, "is not the picture that was asked for");

  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    for (std::size_t channel = i; channel < i + 3; ++channel) {
      // Adding 127 rounds to the nearest: 150 at alpha 129 gives 19477 / 255 = 76, where plain
      // division would give 75. Alpha 255 leaves a channel as it is, and alpha 0 clears it.
      pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * pixels[i + 3] + 127) / 255);
    }
  }
  return pixels;
}

bool Matches(std::string_view stored, const SpriteHeader& header) {
  try {
    return ReadSpriteHeader(stored) == header;
  } catch (const FormatError&) {
    // A damaged stored file counts as outdated and is drawn again.
    return false;
  }
}

}  // namespace

void Rasterizer::Add(const fs::path& path, Element svg) {
  RejectText(svg);
  const SpriteHeader header = HeaderOf(svg);
  // A sprite of 64 by 32 units without a viewBox gets "0 0 64 32".
  if (!svg.Find("viewBox")) svg.Set({"viewBox", fmt::format("0 0 {} {}", header.width, header.height)});
  _jobs.push_back({path, fs::path(path).replace_extension(".svg"), svg.where, svg.ToXml(), header});
}

BuiltAssets Rasterizer::Run(Problems& problems) {
  std::vector<std::packaged_task<std::string()>> tasks;
  tasks.reserve(_jobs.size());
  // The tasks refer to the jobs, so _jobs must not change until the workers are done. A
  // packaged_task keeps what Draw throws for its future.
  for (const Job& job : _jobs) tasks.emplace_back([this, &job] { return Draw(job); });
  std::atomic<std::size_t> next = 0;
  // hardware_concurrency may return 0 when the number is unknown.
  std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // The atomic counter gives each index to one worker.
      for (std::size_t i = next++; i < tasks.size(); i = next++) tasks[i]();
    });
  }
  // Destroying a jthread joins it, so all the tasks have finished after this line.
  workers.clear();

  BuiltAssets sprites;
  std::set<fs::path> cached;
  for (std::size_t i = 0; i < _jobs.size(); ++i) {
    // Failed jobs keep their cached SVG too. They are still drawn again next time, as their stored
    // form is missing.
    cached.insert(_jobs[i].cached);
    // The right side is evaluated first, so a failed drawing throws before sprites gets an entry
    // for it.
    problems.Attempt([&] { sprites[_jobs[i].path] = {tasks[i].get_future().get(), _jobs[i].header}; });
  }
  RemoveAllBut(_cache, cached);
  return sprites;
}

std::string Rasterizer::Draw(const Job& job) const {
  const fs::path svg = _cache / job.cached;
  const fs::path png = _unbundled / FullPath(job.path);
  const fs::path storedFile = fs::path(png).concat(kStoredSpriteSuffix);
  // The cached text is the expanded SVG, so a change in a template also shows up here. The header
  // is compared as well, since it comes from the stored file and not from the cache.
  if (TryReadFile(svg) == job.svg && fs::exists(png)) {
    if (auto stored = TryReadFile(storedFile); stored && Matches(*stored, job.header))
      return *std::move(stored);
  }

  // The stored form goes first and comes back last, so an interrupted build never takes it for up to date.
  fs::remove(storedFile);
  WriteFile(svg, job.svg);
  fs::create_directories(png.parent_path());
  if (!RunProgram({"rsvg-convert", "--width", std::to_string(job.header.pixelWidth), "--height",
                   std::to_string(job.header.pixelHeight), "--output", png, svg})) {
    throw BuildError(job.where, "rsvg-convert could not draw {}", svg.string());
  }
  std::string stored = EncodeSprite(job.header, ReadPremultiplied(png, job.header));
  WriteFile(storedFile, stored);
  return stored;
}

}  // namespace tavinore::assetbuild
