/*
 * Builds node trees from view XML and hands out copies of them. Load parses a path on first use
 * and caches the tree; Instantiate clones that tree, so changes to a copy do not reach the cached
 * one. ReadNode drives the parsing: ReadKind makes the node for an element's kind, ReadCommon
 * applies the attributes that the kinds share, and then the children follow by recursion. Bad
 * values surface as std::invalid_argument, gain the names of the elements around them on the way
 * up, and leave Load as an AssetError with the path.
 */
#include "platform/scene/Prefab.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "platform/assets/Assets.h"
#include "platform/core/Global.h"
#include "platform/particles/Particles.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ViewElement.h"
#include "platform/skeleton/RigReader.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollList.h"

namespace tavinore::Prefab {
namespace {

// std::less<> lets a string_view be looked up without building a std::string first.
struct Cache {
  std::map<std::string, std::unique_ptr<Node>, std::less<>> views;
};

// Returns null when src is absent or empty, so callers must allow for a node without a sprite.
const Sprite* ReadSprite(const ViewElement& element) {
  const auto path = element.Get("src");
  return path ? &Assets::LoadSprite(path->AsText()) : nullptr;
}

Blend ReadBlend(const ViewElement& element) {
  return element.Choice<Blend>("blend", {{"normal", Blend::Normal}, {"add", Blend::Add}});
}

// Four numbers are min x, min y, max x and max y as fractions of the parent, with y growing
// upwards, so "0 1 1 1" equals "stretch-top". Any other count is looked up as a name.
Rect ReadAnchors(const ViewValue& value) {
  if (const auto n = value.Split(); n.size() == 4) {
    return {{n[0].AsNumber(), n[1].AsNumber()}, {n[2].AsNumber(), n[3].AsNumber()}};
  }
  const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
  return value.AsChoice<Rect>({
      {"center", point(0.5f, 0.5f)},
      {"top", point(0.5f, 1)},
      {"bottom", point(0.5f, 0)},
      {"left", point(0, 0.5f)},
      {"right", point(1, 0.5f)},
      {"top-left", point(0, 1)},
      {"top-right", point(1, 1)},
      {"bottom-left", point(0, 0)},
      {"bottom-right", point(1, 0)},
      {"stretch", {{0, 0}, {1, 1}}},
      {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
      {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
      {"stretch-top", {{0, 1}, {1, 1}}},
      {"stretch-bottom", {{0, 0}, {1, 0}}},
  });
}

// Runs after ReadKind, so the size, pivot, touch and clip settings that a kind gives its node
// serve as the defaults here.
void ReadCommon(const ViewElement& element, Node& node) {
  node.SetName(element.String("name"));
  node.SetTag(element.String("tag"));
  // Has to be read before the size is set. An image with a 200 x 80 sprite, anchored "stretch-top"
  // and given no size, ends up with {0, 80}: the parent's width and its own height.
  Vec2 defaultSize = node.SizeDelta();
  if (const auto value = element.Get("anchor")) {
    const Rect anchors = ReadAnchors(*value);
    node.SetAnchors(anchors.min, anchors.max);
    // A sprite's native size is not meant to be added to its parent's.
    if (anchors.Size().x != 0) defaultSize.x = 0;
    if (anchors.Size().y != 0) defaultSize.y = 0;
  }
  node.SetSizeDelta(element.Pair("size", defaultSize));
  node.SetAnchoredPosition(element.Pair("pos", {}));
  node.SetPivot(element.Pair("pivot", node.Pivot()));
  node.SetLocalRotation(element.Number("rot", 0));
  node.SetLocalScale(element.Pair("scale", {1, 1}));
  node.SetAlpha(element.Number("alpha", 1));
  node.SetActive(element.Flag("active", true));
  node.SetTouchable(element.Flag("touch", node.IsTouchable()));
  node.SetTouchPadding(element.Pair("touch-pad", {}));
  node.SetClipsChildren(element.Flag("clip", node.ClipsChildren()));
  if (const auto layout = element.Get("layout")) {
    const int columns = static_cast<int>(element.Number("columns", 0));
    // The number is a count of columns, with 0 for a row. A grid without "columns" therefore gets
    // the same value as a row.
    node.SetLayout(
        {layout->AsChoice<int>({{"row", 0}, {"column", 1}, {"grid", columns}}), element.Pair("spacing", {})});
  }
}

std::unique_ptr<Node> ReadImage(const ViewElement& element) {
  using enum Image::Mode;
  using Side = Image::FillFrom;
  auto image = std::make_unique<Image>();
  image->SetSprite(ReadSprite(element));
  // Needs the sprite in place. The size set here is what ReadCommon falls back on when the element
  // gives none.
  image->SetNativeSize();
  image->SetColor(element.ColorOf("color").value_or(Color{}));
  image->SetMode(element.Choice<Image::Mode>(
      "mode", {{"stretch", Stretch}, {"fit", Fit}, {"cover", Cover}, {"tile", Tile}}));
  image->SetFillAmount(element.Number("fill", 1));
  image->SetFillFrom(element.Choice<Side>("fill-from", {{"left", Side::Left},
                                                        {"right", Side::Right},
                                                        {"top", Side::Top},
                                                        {"bottom", Side::Bottom},
                                                        {"clock", Side::Clock}}));
  image->SetBlend(ReadBlend(element));
  return image;
}

// Takes the text node from its caller, so that an input field, itself a Text, goes through the
// same reading. The style starts from the node's own, and most missing attributes leave it as it
// was.
std::unique_ptr<Node> ReadText(const ViewElement& element, std::unique_ptr<Text> text) {
  using Align = TextStyle::Align;
  using enum Align;
  TextStyle style = text->Style();
  style.fontSize = element.Number("font-size", style.fontSize);
  if (const auto size = element.Get("min-font-size")) style.minFontSize = size->AsNumber();
  // Unlike the outline colour, this and the shadow colour have no fallback: without the attribute
  // they are cleared, whatever the node's own style held.
  style.bottomColor = element.ColorOf("color-bottom");
  style.outlineColor = element.ColorOf("outline").value_or(style.outlineColor);
  style.outlineWidth = element.Number("outline-width", style.outlineWidth);
  style.shadowColor = element.ColorOf("shadow");
  style.shadowOffset = element.Pair("shadow-offset", style.shadowOffset);
  style.align = element.Choice<Align>("align", {{"center", Center}, {"left", Start}, {"right", End}});
  style.verticalAlign =
      element.Choice<Align>("valign", {{"middle", Center}, {"top", Start}, {"bottom", End}});
  style.wrap = element.Flag("wrap", style.wrap);
  text->SetStyle(style);
  text->SetColor(element.ColorOf("color").value_or(Color{}));
  // Taken as written and not trimmed, so leading and trailing spaces in the attribute are kept.
  text->SetText(element.String("text"));
  return text;
}

std::unique_ptr<Node> ReadInput(const ViewElement& element) {
  auto input = std::make_unique<InputField>();
  input->SetMultiline(element.Flag("multiline", false));
  if (const auto color = element.ColorOf("placeholder-color")) input->SetPlaceholderColor(*color);
  return ReadText(element, std::move(input));
}

std::unique_ptr<Node> ReadScroll(const ViewElement& element) {
  using Direction = ScrollList::Direction;
  auto list = std::make_unique<ScrollList>();
  list->SetDirection(element.Choice<Direction>(
      "direction", {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}}));
  list->SetSpacing(element.Number("spacing", 0), element.Number("margin", 0));
  return list;
}

std::unique_ptr<Node> ReadParticles(const ViewElement& element) {
  // Reads a range whose current ends are the default. A single number sets both: life="2" gives 2
  // to 2, and life="1 3" gives 1 to 3. For "fade" the two are not a range but the fade-in and the
  // fade-out.
  const auto read = [&element](std::string_view attribute, float& first, float& second) {
    const Vec2 pair = element.Pair(attribute, {first, second});
    first = pair.x;
    second = pair.y;
  };
  ParticleSettings settings{.sprite = ReadSprite(element), .blend = ReadBlend(element)};
  settings.burst = static_cast<int>(element.Number("burst", 0));
  settings.rate = element.Number("rate", settings.rate);
  settings.duration = element.Number("duration", settings.duration);
  settings.loop = element.Flag("loop", settings.loop);
  settings.startsByItself = element.Flag("auto", settings.startsByItself);
  settings.endScale = element.Number("end-scale", settings.endScale);
  settings.gravity = element.Pair("gravity", settings.gravity);
  settings.drag = element.Number("drag", settings.drag);
  // Particles start as wide as their sprite unless "start-size" says otherwise, so this must come
  // before that attribute is read.
  if (settings.sprite) settings.startSize = {settings.sprite->size.x, settings.sprite->size.x};
  read("life", settings.life.min, settings.life.max);
  read("speed", settings.speed.min, settings.speed.max);
  read("angle", settings.angle.min, settings.angle.max);
  read("spin", settings.spin.min, settings.spin.max);
  read("start-size", settings.startSize.min, settings.startSize.max);
  read("start-rot", settings.startRotation.min, settings.startRotation.max);
  read("fade", settings.fadeIn, settings.fadeOut);
  if (const auto colors = element.Get("colors")) {
    for (const ViewValue& color : colors->Split()) settings.colors.push_back(color.AsColor());
  }
  return std::make_unique<Particles>(std::move(settings));
}

std::unique_ptr<Node> ReadKind(const ViewElement& element) {
  const std::string& kind = element.kind;
  if (kind == "view" || kind == "node") return std::make_unique<Node>();
  if (kind == "image") return ReadImage(element);
  if (kind == "text") return ReadText(element, std::make_unique<Text>());
  if (kind == "input") return ReadInput(element);
  if (kind == "scroll") return ReadScroll(element);
  if (kind == "skeleton") return std::make_unique<Skeleton>();
  if (kind == "particles") return ReadParticles(element);
  // Throws with a message such as "foo" is not a kind of node, which is why no return follows.
  ViewValue(kind).Reject("a kind of node");
}

// The order matters: the layout is applied once the children are in place, and a skeleton's rig is
// read last, when its child nodes exist.
std::unique_ptr<Node> ReadNode(const ViewElement& element) {
  try {
    std::unique_ptr<Node> node = ReadKind(element);
    ReadCommon(element, *node);
    auto* skeleton = dynamic_cast<Skeleton*>(node.get());
    for (const ViewElement& child : element.children) {
      // Under a skeleton, clips and skins are not nodes and are left to ReadRig. Under any other
      // parent they reach ReadKind, which rejects them.
      if (!skeleton || (child.kind != "clip" && child.kind != "skin")) node->Adopt(ReadNode(child));
    }
    node->ApplyLayout();
    if (skeleton) ReadRig(element, *skeleton);
    return node;
  } catch (const std::invalid_argument& error) {
    // Each named element on the way up adds its name, so a bad number reads like panel: title:
    // "abc" is not a number. An unnamed element passes the error on unchanged.
    if (!element.Get("name")) throw;
    throw std::invalid_argument(fmt::format("{}: {}", element.String("name"), error.what()));
  }
}

// Only a successful parse is stored, so a view that failed is read again on the next call. The
// reference stays valid as the map grows, since each node is held by pointer. Paths are compared
// as text, so two spellings of one path give two entries.
const Node& Load(std::string_view path) {
  auto& views = Global<Cache>().views;
  if (const auto found = views.find(path); found != views.end()) return *found->second;
  try {
    std::unique_ptr<Node> view = Parse(Assets::ReadBytes(path));
    // A view without a name takes that of its file: "ui/shop.xml" becomes "shop".
    if (view->Name().empty()) view->SetName(std::filesystem::path(path).stem());
    return *views.emplace(path, std::move(view)).first->second;
  } catch (const std::invalid_argument& error) {
    throw AssetError(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace

std::unique_ptr<Node> Parse(std::string_view xml) {
  return ReadNode(ViewElement::Parse(xml));
}

Ref<Node> Instantiate(std::string_view path) {
  Ref<Node> view = Scene::Root()->Adopt(Load(path).Clone());
  // Overrides active="false" on the view's outermost element; nodes further down keep their own
  // setting.
  view->SetActive(true);
  return view;
}

}  // namespace tavinore::Prefab
