/*
 * Writes small bundles and their manifest to the fixture's folder, opens them as a package and
 * checks that the same bytes come back or that damage raises an error. The assets that
 * WriteBundles returns are the reference for what is read. Damage is made by rewriting files on
 * disk, in some tests under a package that is already open, so that opening and later reading are
 * tested apart. The last test instead steps frames by hand to see in which order loads finish.
 */
#include "assetbuild/PackageWriter.h"
#include "support/threads/ThreadLimit.h"
#include "tools/AssetFixture.h"

namespace tavinore::assetbuild {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PackageTest : public AssetFixture {
 protected:
  // Two assets in each bundle, the second by default longer than the stream's buffer.
  BuiltAssets WriteBundles(int count, int secondSize = 2500) const {
    BuiltAssets assets;
    for (int i = 0; i < count; ++i) {
      assets[fmt::format("F{}/a", i)].bytes = fmt::format("first of {}", i);
      std::string& second = assets[fmt::format("F{}/b", i)].bytes;
      // The cast wraps at 256 and the bundle number shifts the pattern: byte 1 is 7 in F0 and 8 in
      // F1, so bytes taken from the wrong bundle do not match.
      for (int n = 0; n < secondSize; ++n) second += static_cast<char>(n * 7 + i);
    }
    WritePackage(assets, folder / "package", "Tavinore");
    return assets;
  }

  fs::path ManifestFile() const { return folder / "package/Tavinore.manifest"; }

  // The path is taken by value because the coroutine outlives the caller's temporary string. It is
  // recorded after the wait, so the list shows the order in which loads finish.
  Task<> Load(std::string path) {
    co_await Assets::Prepare(path);
    loaded.push_back(path);
  }

  static void NextFrame() {
    Clock::AdvanceFrame(1.0F / 60);
    Tasks::ResumeDue();
  }

  std::vector<std::string> loaded;
};

TEST_F(PackageTest, ReadsBackBundlesOfBothMethods) {
  const BuiltAssets assets = WriteBundles(48);
  std::set<BundleMethod> methods;
  for (const ManifestBundle& bundle : Manifest::Parse(ReadFile(ManifestFile())).bundles) {
    methods.insert(bundle.method);
    // Asset a starts with the word "first", so a bundle that starts with it too would hold its
    // text unchanged.
    EXPECT_FALSE(ReadFile(folder / "package" / bundle.FileName()).starts_with("first"));
  }
  EXPECT_EQ(methods.size(), 2);
  const auto package = OpenPackage();
  for (const auto& [path, asset] : assets) EXPECT_EQ(package->Read(FullPath(path)), asset.bytes) << path;
}

TEST_F(PackageTest, AStreamUnscramblesOnlyWhatItDelivers) {
  WriteFile(folder / "bundle", "ABCDE");
  // The key is 32, the distance from a capital to its small letter.
  BundleStream stream(folder / "bundle", 'a' - 'A');
  std::string piece = "...";
  EXPECT_EQ(stream.Read(WritableBytes(piece)), 3);
  EXPECT_EQ(piece, "abc");
  // Two bytes are left, so the third place keeps the "c" of the read before.
  EXPECT_EQ(stream.Read(WritableBytes(piece)), 2);
  EXPECT_EQ(piece, "dec");
  stream.Seek(1);
  EXPECT_EQ(stream.Read(WritableBytes(piece)), 3);
  EXPECT_EQ(piece, "bcd");
}

// The assets are then checked in the thread that opens the package.
TEST_F(PackageTest, ChecksEveryAssetWhenTheSystemRefusesThreads) {
  const BuiltAssets assets = WriteBundles(6);
  const ThreadLimit::Refusal refusal;
  const auto package = OpenPackage();
  for (const auto& [path, asset] : assets) EXPECT_EQ(package->Read(FullPath(path)), asset.bytes) << path;
  // F5 is the last of the six bundles, so the check has to get through them all.
  const fs::path file = folder / "package/F5.bundle";
  std::string bytes = ReadFile(file);
  bytes.back() ^= 1;
  WriteFile(file, bytes);
  EXPECT_THAT([&] { OpenPackage(); }, ThrowsMessage<PackageError>(HasSubstr(file.string())));
}

TEST_F(PackageTest, NamesADamagedBundle) {
  WriteBundles(1);
  const fs::path file = folder / "package/F0.bundle";
  const auto namesIt = ThrowsMessage<PackageError>(HasSubstr(file.string()));
  std::string bytes = ReadFile(file);
  bytes.back() ^= 1;
  // The package is opened while the file is still sound; the damage below is met by its later
  // reads.
  Assets::Open(OpenPackage());
  WriteFile(file, bytes);
  std::vector<std::string> told;
  Assets::SetDamageListener([&](std::string message) { told.push_back(std::move(message)); });
  // The flipped bit is in the last byte, which belongs to asset b, so asset a still reads.
  EXPECT_EQ(Assets::ReadBytes(FullPath("F0/a")), "first of 0");
  const auto read = [] { Assets::ReadBytes(FullPath("F0/b")); };
  const auto open = [&] { OpenPackage(); };
  EXPECT_THAT(open, namesIt);
  EXPECT_THAT(read, namesIt);

  fs::resize_file(file, bytes.size() - 1);
  EXPECT_THAT(open, namesIt);
  EXPECT_THAT(read, namesIt);
  fs::remove(file);
  EXPECT_THAT(open, namesIt);
  EXPECT_THAT(read, namesIt);
  // Three reads failed on this file, with a changed byte, a missing byte and no file, yet the
  // listener hears of it once.
  EXPECT_THAT(told, ElementsAre(HasSubstr(file.string())));
}

// An asset is checked piece by piece as it is read: in the stream's pieces, or in larger ones from the file.
TEST_F(PackageTest, RefusesDamageInAnyPieceOfALargeAsset) {
  constexpr int kSize = (128 << 10) + 1000;  // Three pieces from the file, the last one short.
  const BuiltAssets assets = WriteBundles(48, kSize);
  std::map<BundleMethod, ManifestBundle> ofEachMethod;
  // try_emplace keeps the first bundle of each method and leaves the others alone.
  for (ManifestBundle& bundle : Manifest::Parse(ReadFile(ManifestFile())).bundles)
    ofEachMethod.try_emplace(bundle.method, std::move(bundle));
  ASSERT_EQ(ofEachMethod.size(), 2);
  const auto package = OpenPackage();
  for (const auto& [method, bundle] : ofEachMethod) {
    const std::string path = FullPath(fs::path(bundle.name) / "b");
    EXPECT_EQ(package->Read(path), assets.at(fs::path(bundle.name) / "b").bytes);
    const fs::path file = folder / "package" / bundle.FileName();
    const std::string sound = ReadFile(file);
    // The places are the first and last byte and both sides of the borders at 1024 and 65536;
    // 131072 begins the short last piece.
    for (const int at : {0, 1023, 1024, (64 << 10) - 1, 64 << 10, 128 << 10, kSize - 1}) {
      std::string damaged = sound;
      damaged[damaged.size() - kSize + at] ^= 1;  // The asset ends the bundle.
      WriteFile(file, damaged);
      EXPECT_THROW(package->Read(path), PackageError) << bundle.FileName() << " at " << at;
      EXPECT_THROW(OpenPackage(), PackageError) << bundle.FileName() << " at " << at;
    }
    // Without this the next bundle's OpenPackage would throw because of this one's damage and
    // prove nothing.
    WriteFile(file, sound);
  }
}

TEST_F(PackageTest, RejectsEveryDamageToTheManifest) {
  EXPECT_THROW(OpenPackage(), PackageError);
  WriteBundles(1);
  const std::string sound = ReadFile(ManifestFile());
  // Each round starts from the sound bytes, so one cut or one flipped bit must be enough. The cut
  // at 0 leaves an empty file.
  for (std::size_t i = 0; i < sound.size(); ++i) {
    WriteFile(ManifestFile(), sound.substr(0, i));
    EXPECT_THROW(OpenPackage(), PackageError) << "cut at " << i;
    std::string changed = sound;
    changed[i] ^= 0x40;
    WriteFile(ManifestFile(), changed);
    EXPECT_THROW(OpenPackage(), PackageError) << "changed at " << i;
  }
}

TEST_F(PackageTest, DistrustsAManifestWithARightChecksum) {
  WriteBundles(1);
  const Manifest sound = Manifest::Parse(ReadFile(ManifestFile()));
  // Each lie is serialized into a manifest of its own. The last name leads back to the folder the
  // bundle is really in, so it must be refused for its form and not for a missing file.
  const std::initializer_list<void (*)(ManifestBundle&)> lies = {
      [](ManifestBundle& bundle) { bundle.assets[0].size = 0xFFFFFFFF; },
      [](ManifestBundle& bundle) { bundle.assets[0].sprite = SpriteHeader{1, 1, {}, 60000, 60000}; },
      [](ManifestBundle& bundle) { bundle.name = "../package/F0"; },
  };
  for (const auto lie : lies) {
    Manifest manifest = sound;
    lie(manifest.bundles[0]);
    WriteFile(ManifestFile(), manifest.Serialize());
    EXPECT_THROW(OpenPackage(), PackageError);
  }
}

TEST_F(PackageTest, FirstLoadsTakeTurns) {
  // With no time to spend, one first load finishes in each frame, and none before the first frame.
  Assets::SetTimeSlice(0s);
  for (const char* path : {"a", "b", "c", "d"}) Load(path);
  EXPECT_THAT(loaded, ElementsAre());
  NextFrame();
  EXPECT_THAT(loaded, ElementsAre("a"));
  NextFrame();
  // This path is already prepared, so the load finishes at once and overtakes c and d, which still
  // wait.
  Load("a");
  EXPECT_THAT(loaded, ElementsAre("a", "b", "a"));
  Assets::IgnoreTimeSlice();
  NextFrame();
  EXPECT_THAT(loaded, ElementsAre("a", "b", "a", "c", "d"));
}

}  // namespace
}  // namespace tavinore::assetbuild
