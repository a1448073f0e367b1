/*
 * Reads an XML recipe and flattens it into tracks, each an instrument with its notes at their
 * final times. Load reads the settings of the root element, then an Arranger walks the children.
 * At each level a Placement is combined with the one around it, and patterns are expanded by
 * recursion, so that notes are placed once, with the sum of everything above them. Attributes must
 * be asked for before RejectOthers is called, because the asking is what makes a name valid.
 */
#include "Recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Notation.h"

namespace tavinore::synth {
namespace {

/// An element's attributes. It remembers which were asked for, so that a misspelt one is an error
/// and not a sound that is subtly wrong.
class Attributes {
 public:
  explicit Attributes(pugi::xml_node node) : _node(node) {}

  std::string Text(const char* name) {
    _known.insert(name);
    // An absent attribute reads as empty text, so callers cannot tell it from one that is present
    // but empty.
    return _node.attribute(name).value();
  }

  double Number(const char* name, double fallback) {
    const std::string text = Text(name);
    return text.empty() ? fallback : ParseNumber(text);
  }

  void Read(const char* name, double& value) { value = Number(name, value); }

  // Call this last: an attribute that is read only afterwards would be reported as unknown.
  void RejectOthers() const {
    for (const pugi::xml_attribute attribute : _node.attributes()) {
      if (!_known.contains(attribute.name())) {
        throw std::runtime_error(fmt::format("<{}> has no attribute '{}'", _node.name(), attribute.name()));
      }
    }
  }

 private:
  pugi::xml_node _node;
  std::set<std::string> _known;
};

/// Where and how an element plays; each `<use>` adds its own to those of the pattern's elements.
struct Placement {
  double at = 0;
  double transpose = 0;
  double gain = 1;
  double pan = 0;
  double step = 0.06;

  // Offsets add up, gains multiply, and a step replaces the outer one. Inside a placement with at
  // 1 and gain 0.5, an element with at 0.5 and gain 0.5 plays at 1.5 seconds with gain 0.25.
  Placement With(Attributes& attributes) const {
    return {at + attributes.Number("at", 0), transpose + attributes.Number("transpose", 0),
            gain * attributes.Number("gain", 1), pan + attributes.Number("pan", 0),
            attributes.Number("step", step)};
  }

  void Apply(Note& note) const {
    note.start += at;
    note.pitch += transpose;
    note.gain *= gain;
    // Clamped here and not in With, so that nested pans can cancel out first: 0.8 + 0.6 - 0.5
    // gives 0.9. The note's own pan is overwritten, while its other values are adjusted.
    note.pan = std::clamp(pan, -1.0, 1.0);
  }
};

Layer ReadLayer(pugi::xml_node node) {
  const std::string kind = node.name();
  if (kind != "tone" && kind != "noise") throw std::runtime_error(fmt::format("<{}> is not a layer", kind));
  Layer layer{.noise = kind == "noise"};
  Attributes attributes(node);
  attributes.Read("gain", layer.gain);
  attributes.Read("ratio", layer.ratio);
  attributes.Read("attack", layer.attack);
  attributes.Read("decay", layer.decay);
  attributes.Read("release", layer.release);
  attributes.Read("swell", layer.swell);
  attributes.Read("bend", layer.bend);
  attributes.Read("bendTime", layer.bendTime);
  attributes.Read("vibrato", layer.vibrato);
  attributes.Read("damping", layer.damping);
  attributes.Read("q", layer.q);
  if (const std::string harmonics = attributes.Text("harmonics"); !harmonics.empty()) {
    // A given list replaces the default harmonics instead of extending them.
    layer.harmonics.clear();
    std::istringstream words(harmonics);
    for (std::string word; words >> word;) layer.harmonics.push_back(ParseNumber(word));
  }
  attributes.RejectOthers();
  return layer;
}

/// When, as a share of its time, a motion with this ease has covered the share `way` of its distance.
double TimeOf(const std::string& ease, double way) {
  // These are the inverses of quadratic eases. With "in", the distance covered at time t is t * t,
  // so a quarter of the way is reached at sqrt(0.25) = 0.5 of the time. The argument must lie
  // between 0 and 1, or a square root could turn into NaN.
  if (ease.empty()) return way;
  if (ease == "in") return std::sqrt(way);
  if (ease == "out") return 1 - std::sqrt(1 - way);
  if (ease == "inOut") return way < 0.5 ? std::sqrt(way / 2) : 1 - std::sqrt((1 - way) / 2);
  throw std::runtime_error(fmt::format("'{}' is not an ease", ease));
}

/// Turns the elements of a recipe into tracks, looking names up in the recipe and then in the library.
class Arranger {
 public:
  Arranger(pugi::xml_node sound, pugi::xml_node library) : _scopes{sound, library} {}

  void Arrange(pugi::xml_node parent, const Placement& outer, std::vector<Recipe::Track>& tracks) {
    for (const pugi::xml_node node : parent.children()) {
      const std::string kind = node.name();
      // Definitions make no sound by themselves; they are looked up by Find when something names
      // them.
      if (kind == "instrument" || kind == "pattern") continue;
      Attributes attributes(node);
      const Placement placement = outer.With(attributes);
      if (kind == "use") {
        Arrange(Find("pattern", attributes.Text("pattern")), placement, tracks);
      } else if (kind == "play" || kind == "run") {
        std::vector<Note> notes = ParseNotes(node.child_value(), placement.step);
        // This has to precede Run, which takes an index modulo the number of notes.
        if (notes.empty()) throw std::runtime_error(fmt::format("<{}> has no notes", kind));
        if (kind == "run") notes = Run(notes, attributes);
        for (Note& note : notes) placement.Apply(note);
        tracks.push_back({ReadInstrument(attributes.Text("instrument")), std::move(notes)});
      } else {
        throw std::runtime_error(fmt::format("unknown element <{}>", kind));
      }
      // Only now has each branch asked for all the attributes it understands.
      attributes.RejectOthers();
    }
  }

 private:
  pugi::xml_node Find(const char* kind, const std::string& name) const {
    // The recipe's own definitions come first, so one of them hides a library entry of the same
    // name. Only direct children of each scope are searched.
    for (const pugi::xml_node scope : _scopes) {
      if (const pugi::xml_node found = scope.find_child_by_attribute(kind, "name", name.c_str()))
        return found;
    }
    throw std::runtime_error(fmt::format("there is no {} '{}'", kind, name));
  }

  Instrument ReadInstrument(const std::string& name) const {
    Instrument instrument;
    for (const pugi::xml_node node : Find("instrument", name).children())
      instrument.push_back(ReadLayer(node));
    return instrument;
  }

  // Repeats the written notes in turn until there are `count` of them and spreads them over `span`
  // seconds. Their written start times are discarded, but length, glide, pitch and gain carry
  // over. With count 4 and rise 12, the shares of the way are 0, 0.25, 0.5 and 0.75, so the pitch
  // rises by 0, 3, 6 and 9 and never by the full 12 unless jitter pushes it there.
  std::vector<Note> Run(const std::vector<Note>& cycle, Attributes& attributes) {
    const double count = attributes.Number("count", static_cast<double>(cycle.size()));
    const double span = attributes.Number("span", 1);
    const double rise = attributes.Number("rise", 0);
    const double fade = attributes.Number("fade", 1);
    const double jitter = attributes.Number("jitter", 0);
    const std::string ease = attributes.Text("ease");
    std::vector<Note> notes(static_cast<size_t>(count));
    for (size_t i = 0; i < notes.size(); ++i) {
      // Jitter is measured in note spacings and may push the first note below 0, hence the clamp
      // that TimeOf relies on. A number is drawn even when jitter is 0.
      const double way = std::clamp((static_cast<double>(i) + jitter * _random.Next()) / count, 0.0, 1.0);
      Note& note = notes[i] = cycle[i % cycle.size()];
      note.start = span * TimeOf(ease, way);
      note.pitch += rise * way;
      note.gain *= std::lerp(1.0, fade, way);
    }
    return notes;
  }

  // These are handles into documents owned by Load, which must outlive the Arranger.
  std::array<pugi::xml_node, 2> _scopes;
  // Shared by all runs of a recipe: two uses of one pattern get different jitter, and adding a run
  // changes that of the runs after it.
  Random _random;
};

pugi::xml_document LoadXml(const std::filesystem::path& path) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_file(path.c_str()); !result) {
    throw std::runtime_error(
        fmt::format("{} at byte {} of {}", result.description(), result.offset, path.filename().string()));
  }
  return document;
}

}  // namespace

Recipe Recipe::Load(const std::filesystem::path& path) {
  const pugi::xml_document document = LoadXml(path);
  const pugi::xml_document library = LoadXml(path.parent_path() / "_instruments.xml");
  // Without a `<sound>` element this is a null node with no attributes or children, and loading
  // ends at the check for empty tracks.
  const pugi::xml_node sound = document.child("sound");

  Recipe recipe;
  Attributes attributes(sound);
  attributes.Read("loudness", recipe.loudness);
  attributes.Read("reverb", recipe.reverb);
  attributes.Read("room", recipe.room);
  attributes.Read("loop", recipe.loop);
  attributes.Read("playedAt", recipe.playedAt);
  recipe.stereo = attributes.Text("stereo") == "true";
  // The root may carry placement attributes too, which then apply to the whole sound.
  const Placement placement = Placement{}.With(attributes);
  attributes.RejectOthers();

  Arranger(sound, library.document_element()).Arrange(sound, placement, recipe.tracks);
  if (recipe.tracks.empty()) throw std::runtime_error("the recipe plays nothing");
  return recipe;
}

}  // namespace tavinore::synth
