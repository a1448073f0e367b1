/*
 * Sorts the sources into planned sprites, planned views and plain copies, expands the plans, and
 * gathers the results in one map by path, from which the loose files and the package are written.
 * Sprites have to be drawn before views are built, since the linker is given the set of those that
 * succeeded. Faults in single sources collect in one Problems and do not stop the rest.
 */
#include "assetbuild/AssetBuild.h"

#include "assetbuild/PackageWriter.h"
#include "assetbuild/Rasterizer.h"
#include "assetbuild/Tables.h"
#include "assetbuild/ViewFlattener.h"
#include "assetbuild/ViewLinker.h"

namespace tavinore::assetbuild {
namespace {

// One run of the build.
class Build {
 public:
  explicit Build(const BuildFolders& folders)
      : _folders(folders), _unbundled(folders.output / "unbundled"), _templates(folders.sources) {}

  // Moves the problems out at the end, so a Build is good for one run; the && makes the caller
  // give it up.
  Problems Run() && {
    for (const fs::path& source : FilesBelow(_folders.sources))
      _problems.Attempt([&] { TakeSource(source); });
    for (const fs::path& folder : _folders.generated) {
      for (const fs::path& file : FilesBelow(folder)) _problems.Attempt([&] { Copy(folder, file); });
    }
    if (fs::exists(_folders.sources / kTextsFolder)) {
      Add(kLocalizationFile, MergeTexts(_folders.sources, _problems), _folders.sources / kTextsFolder);
    }
    Plan(BlockGroupViews(_folders.sources, _problems), _views);
    BuildViews(BuildSprites());
    // Writing happens outside Attempt: a BuildError from here on leaves Run instead of joining the
    // problems.
    WriteUnbundled();
    WritePackage(_assets, _folders.output / "package", "Tavinore");
    return std::move(_problems);
  }

 private:
  void TakeSource(const fs::path& source) {
    const std::string name = source.filename();
    const fs::path extension = source.extension();
    // MergeTexts takes the texts folder as a whole, so its files must not be copied one by one as
    // well.
    if (name.starts_with('.') || extension == ".sound" || source.parent_path() == kTextsFolder) return;
    if (extension == ".svg" || extension == ".prefab") {
      Plan(_templates.InstancesOf(source), extension == ".svg" ? _sprites : _views);
    } else if (!name.starts_with('_')) {
      Copy(_folders.sources, source);
    }
  }

  void Plan(const Instances& instances, Instances& planned) {
    for (const auto& [path, instance] : instances) {
      // emplace keeps the instance that came first, and the later one is reported against it.
      if (const auto [other, isNew] = planned.emplace(path, instance); !isNew) {
        _problems.Add(BuildError(_folders.sources / instance.source, "{} is also made by {}", path.string(),
                                 other->second.source.string()));
      }
    }
  }

  void Copy(const fs::path& folder, const fs::path& file) {
    if (file.filename().string().starts_with('.')) return;
    if (file.extension() == ".png") throw BuildError(folder / file, "sprites are drawn as SVG");
    if (file.extension() == ".json") CheckJson(folder / file);
    Add(file, ReadFile(folder / file), folder / file);
  }

  void Add(const fs::path& path, std::string bytes, const fs::path& source) {
    if (!_assets.emplace(path, Asset{std::move(bytes)}).second) {
      _problems.Add(BuildError(source, "{} has another source as well", path.string()));
    }
  }

  // Returns the sprites that now exist.
  std::set<fs::path> BuildSprites() {
    Rasterizer rasterizer(_folders.cache, _unbundled);
    for (const auto& [path, sprite] : _sprites) {
      _problems.Attempt(
          [&] { rasterizer.Add(fs::path(path).replace_extension(".png"), _templates.Expand(sprite)); });
    }
    std::set<fs::path> drawn;
    for (auto& [path, sprite] : rasterizer.Run(_problems)) {
      drawn.insert(path);
      // Plain assignment overwrites no copied file, because Copy turns .png away.
      _assets[path] = std::move(sprite);
    }
    return drawn;
  }

  void BuildViews(std::set<fs::path> sprites) {
    ViewFlattener flattener(_templates, _views, _problems);
    ViewLinker linker(std::move(sprites), _problems);
    for (const auto& [path, view] : _views) {
      // A view that fails in flattening or linking gets no asset, and the next one is still tried.
      _problems.Attempt([&] {
        Element root = flattener.Flatten(view);
        linker.Link(root);
        Add(path, root.ToXml(), _folders.sources / view.source);
      });
    }
  }

  void WriteUnbundled() const {
    std::set<fs::path> files;
    for (const auto& [path, asset] : _assets) {
      const std::string file = FullPath(path);
      files.insert(file);
      // A sprite's bytes are its stored form, not a PNG. Rasterizer has already written both
      // files, so they are merely listed here to survive the cleanup below.
      if (asset.sprite) {
        files.insert(file + std::string(kStoredSpriteSuffix));
      } else {
        WriteFile(_unbundled / file, asset.bytes);
      }
    }
    // Whatever has no asset in this run goes, including the old picture of a sprite that failed to
    // draw.
    RemoveAllBut(_unbundled, files);
  }

  // A reference, so the caller's folders must outlive the run.
  const BuildFolders& _folders;
  fs::path _unbundled;
  Templates _templates;
  Instances _sprites;
  Instances _views;
  BuiltAssets _assets;
  Problems _problems;
};

}  // namespace

Problems BuildAssets(const BuildFolders& folders) {
  return Build(folders).Run();
}

}  // namespace tavinore::assetbuild
