/*
 * Tests the asset build from source text to finished package. Most tests write sources into the
 * fixture's folder, call Build(), whose result lists the faults, and compare what the package then
 * holds. A source may be broken on purpose, and the rest must still be built. The expression test
 * needs no folder and calls Interpolate directly.
 */
#include "assetbuild/Asset.h"
#include "assetbuild/Element.h"
#include "assetbuild/Expression.h"
#include "platform/assets/LooseFiles.h"
#include "tools/AssetFixture.h"

namespace tavinore::assetbuild {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class AssetBuildTest : public AssetFixture {
 protected:
  std::string Built(const std::string& path) const { return OpenPackage()->Read(FullPath(path)); }
  // Passes the expected text through the parser and writer, so that the line breaks and indents of
  // the literals below do not count.
  static std::string Xml(std::string_view text) { return Element::Parse(text, "expected").ToXml(); }
};

// Variables are text until arithmetic needs a number, so "07" keeps its zero. Operators of one
// rank group from the left: 440/8/2 is 27.5 and 10-3-2 is 5. The remainder takes the sign of its
// left side (-440 % 100 is -40), angles are in degrees, and 1/3 is cut to four decimals.
TEST(ExpressionTest, Evaluates) {
  const Variables variables{{"w", "440"}, {"face", "#3FB522"}, {"id", "07"}};
  for (const auto& [text, expected] : std::initializer_list<std::pair<const char*, const char*>>{
           {"{face} head_{ id }", "#3FB522 head_07"},
           {"{2 + 3*4} {(2+3) * 4} {10-3-2} {w/8/2}", "14 20 5 27.5"},
           {"{-w % 100} {2 - -.5} {1/3}", "-40 2.5 0.3333"},
           {"{floor(-1.5)} {abs(-2)} {min(w, 3, 5)} {max(1, w)}", "-2 2 3 440"},
           {"{sin(30)} {cos(270)}", "0.5 0"},
       }) {
    EXPECT_EQ(Interpolate(text, variables, "here"), expected);
  }
  // Each text has one fault of its own: an unknown name, a colour in a sum, a missing operand, an
  // open bracket, two values without an operator, a division by zero, an unknown function, too
  // many arguments, nothing at all, and an open brace.
  for (const char* text :
       {"{h}", "{face + 1}", "{1 +}", "{(1}", "{1 2}", "{1/0}", "{tan(1)}", "{sin(1, 2)}", "{}", "{w"}) {
    EXPECT_THROW(Interpolate(text, variables, "here"), BuildError) << text;
  }
}

// Row.prefab declares two variants and yields only those. In the repeat, `k` runs over 0 and 1;
// the `if` drops 0, and 1 gives Row1 with `n` = 2, so `w` is 2 * 10 = 20 and two dots follow at
// `x` 0 and 5. The include sees the caller's `i`, but its own `y` of 1 beats the caller's 99. A
// name with a leading underscore gives no output of its own, so _dot is not in the list.
TEST_F(AssetBuildTest, ExpandsFamiliesAndIncludes) {
  Source("Game/_dot.prefab", R"(<view><vars y="1"/><node name="dot{i}" pos="{x} {y}"/></view>)");
  Source("Game/Row.prefab", R"x(<view size="{w} 0">
    <vars n="0" w="{n * 10}" y="99" tag=""/>
    <variant file="Empty" tag="none"/>
    <repeat var="k" count="2"><if test="{k}"><variant file="Row{k}" n="{k + 1}"/></if></repeat>
    <if test="{tag}"><node tag="{tag}"/></if>
    <repeat var="i" count="{n}"><include src="_dot.prefab" x="{i * 5}"/></repeat>
  </view>)x");
  ASSERT_THAT(Build(), IsEmpty());
  EXPECT_THAT(OpenPackage()->List(),
              ElementsAre(FullPath("Game/Empty.prefab"), FullPath("Game/Row1.prefab")));
  EXPECT_EQ(Built("Game/Empty.prefab"), Xml(R"(<node size="0 0"><node tag="none"/></node>)"));
  EXPECT_EQ(Built("Game/Row1.prefab"),
            Xml(R"(<node size="20 0"><node name="dot0" pos="0 1"/><node name="dot1" pos="5 1"/></node>)"));
}

// View uses Wide, which uses Button, and the result is one tree without any `use`. The outermost
// name "@go" wins, the size comes from Wide, and the label "Go" passes through Wide to Button's
// variable. The `set` colour beats that of the style, whose font size remains. The extra node
// lands behind Button's own children.
TEST_F(AssetBuildTest, FlattensViews) {
  // An empty drawing is enough here: the build refuses a reference to a sprite that does not
  // exist.
  Source("Game/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
  Source("Game/Common/UI/_styles.xml",
         R"(<styles><style name="body" font-size="34" color="#111111"/></styles>)");
  Source("Game/Button.prefab", R"(<image name="button" src="a.png">
    <vars label="OK"/><text name="label" text="{label}" style="body"/></image>)");
  Source("Game/Wide.prefab", R"(<use src="Button.prefab" size="9 1"/>)");
  Source("Game/View.prefab", R"(<skeleton>
    <use src="Wide.prefab" name="@go" label="Go"><set node="label" color="#222222"/><node name="extra"/></use>
    <clip name="c" length="1"><track node="@g*" sprite="0:a.png;" move="0: 0 0; 1:  2 3 OutBack"/></clip>
  </skeleton>)");
  ASSERT_THAT(Build(), IsEmpty());
  EXPECT_EQ(Built("Game/View.prefab"), Xml(R"(<skeleton>
    <image name="@go" src="Assets/AssetPackage/Game/a.png" size="9 1">
      <text name="label" text="Go" color="#222222" font-size="34"/><node name="extra"/>
    </image>
    <clip name="c" length="1">
      <track node="@g*" sprite="0: Assets/AssetPackage/Game/a.png" move="0: 0 0; 1: 2 3 OutBack"/>
    </clip>
  </skeleton>)"));
}

// Builds once for each bad line, and expects that one fault and no other, with its file and line.
TEST_F(AssetBuildTest, NamesTheLineOfAFaultAndBuildsTheRest) {
  const auto clip = [](std::string_view track) {
    return fmt::format(R"(<image name="b"/><clip name="c" length="1"><track {}/></clip>)", track);
  };
  Source("Game/Good.prefab", "<view/>");
  for (const auto& [line, fault] : std::initializer_list<std::pair<std::string, std::string>>{
           {R"(<image src="no.png"/>)", "missing sprite 'no.png'"},
           {R"(<use src="No.prefab"/>)", "missing view 'No.prefab'"},
           {R"(<include src="_no.prefab"/>)", "missing include '_no.prefab'"},
           {R"(<use src="Bad.prefab"/>)", "'Bad.prefab' uses itself"},
           {R"(<include src="Bad.prefab"/>)", "'Bad.prefab' includes itself"},
           {R"(<use src="Good.prefab"><set node="x"/></use>)", "the view has no node 'x'"},
           {R"(<use src="Good.prefab" colour="1"/>)", "<node> has no attribute 'colour'"},
           {R"(<text style="no"/>)", "unknown style 'no'"},
           {R"(<button/>)", "<button> is unknown"},
           {R"(<node pos="1"/>)", "'pos' takes two numbers"},
           {R"(<node pos="{x} 0"/>)", "unknown variable 'x'"},
           {R"(<node pos=1/>)", "Error parsing"},
           {R"(<repeat count="1.5"/>)", "the count \"1.5\""},
           {R"(<skeleton play="no"/>)", "no clip 'no'"},
           {R"(<clip name="c" base="no"/>)", "no clip 'no'"},
           {clip(R"(node="x" turn="0: 0")"), "the skeleton has no node 'x'"},
           {clip(R"(node="b" turn="0: 0 Wobble")"), "unknown ease 'Wobble'"},
           {clip(R"(node="b" turn="1: 0; 0: 0")"), "the key \"0: 0\" is out of order"},
           {clip(R"(node="b" sprite="0: no.png")"), "missing sprite 'no.png'"},
       }) {
    // Without this, Good.prefab could be left over from the round before, and reading it would
    // prove nothing.
    fs::remove_all(folder / "package");
    Source("Game/Bad.prefab", "<skeleton>\n" + line + "\n</skeleton>");
    EXPECT_THAT(Build(), ElementsAre(HasSubstr("Game/Bad.prefab:2: error: " + fault)));
    EXPECT_EQ(Built("Game/Good.prefab"), Xml("<node/>"));
  }
}

TEST_F(AssetBuildTest, DrawsSpritesForBothWaysOfLoading) {
  Source(
      "Game/a.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="6" data-scale="0.5" data-slice="0 1 2 3">
    <rect width="2" height="2" fill="#FF8000"/><rect y="2" width="2" height="2" fill="#00FF00" opacity="0.2"/></svg>)");
  ASSERT_THAT(Build(), IsEmpty());
  for (const bool packaged : {true, false}) {
    // Lets go of the assets opened in the round before, so that each round loads from its own
    // source.
    DestroyGlobals();
    if (packaged) {
      Assets::Open(OpenPackage());
    } else {
      Assets::Open(std::make_unique<LooseFiles>(folder / "unbundled"));
    }
    EXPECT_THAT(Assets::List(), ElementsAre(FullPath("Game/a.png")));
    const Sprite& sprite = Assets::LoadSprite(FullPath("Game/a.png"));
    EXPECT_THAT(sprite.size, testing::FieldsAre(2, 6));
    EXPECT_THAT(sprite.slice, testing::FieldsAre(0, 1, 2, 3));
    // One pixel for each two rows of the drawing, as red, green, blue and alpha. The second has an
    // opacity of 0.2, and 0.2 * 255 = 51 shows in green as well as in alpha, so colours are
    // multiplied by alpha. Nothing covers the third.
    EXPECT_THAT(sprite.decode(false),
                testing::FieldsAre(1, 3, ElementsAre(255, 128, 0, 255, 0, 51, 0, 51, 0, 0, 0, 0)));
    EXPECT_THROW(Assets::LoadSprite(FullPath("Game/b.png")), AssetError);
  }
}

// First builds again with nothing changed, then after a change to an included file and the removal
// of a source.
TEST_F(AssetBuildTest, RedoesOnlyWhatChanged) {
  Source("Game/_fill.svg", R"(<svg><rect width="1" height="1" fill="#FF0000"/></svg>)");
  Source("Game/a.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"><include src="_fill.svg"/></svg>)");
  Source("Pages/old.html", "old");
  ASSERT_THAT(Build(), IsEmpty());
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
  const std::vector<fs::path> files = FilesBelow(folder);
  // Sources and results all get a time 25 hours back. A file written again would carry the present
  // time and fail the check against 24 hours back.
  for (const fs::path& file : files) fs::last_write_time(folder / file, longAgo - std::chrono::hours(1));
  ASSERT_THAT(Build(), IsEmpty());
  for (const fs::path& file : files) EXPECT_TRUE(fs::last_write_time(folder / file) < longAgo) << file;

  // Only the included file changes, so a blue a.png shows that the build follows includes and not
  // just a.svg itself.
  Source("Game/_fill.svg", R"(<svg><rect width="1" height="1" fill="#0000FF"/></svg>)");
  fs::remove(folder / "sources/Pages/old.html");
  ASSERT_THAT(Build(), IsEmpty());
  EXPECT_THAT(DecodeSprite(Built("Game/a.png")), ElementsAre(0, 0, 255, 255));
  EXPECT_FALSE(fs::exists(folder / "unbundled" / FullPath("Pages/old.html")));
  // old.html was the only page, so its bundle has to go along with the loose copy.
  EXPECT_FALSE(fs::exists(folder / "package/Pages.bundle"));
}

// Coordinates are row first, while `pos` is column first: "1,2" becomes "2 1". Empty parts between
// semicolons are skipped, so shape 7 has two cells and spans 3 columns and 2 rows. Shape 1 differs
// between the two tables, which is a fault, yet shape 7 is still built.
TEST_F(AssetBuildTest, MakesAViewForEachShape) {
  Source("Game/Game/Prefab/_NewBlock.prefab", R"(<view name="{count}" size="{columns} {rows}">
    <repeat list="cells"><node pos="{column} {row}"/></repeat></view>)");
  Source("Config/GameConf.json", R"({"BlockConf": [{"Id": 1, "Coordinate": "0,0"}]})");
  Source("Config/TreeGameConf.json", R"({"TreeBlockConf": [
    {"Id": 7, "Coordinate": "1,2;;0,0;"}, {"Id": 1, "Coordinate": "0,0;0,1"}]})");
  EXPECT_THAT(Build(), ElementsAre(HasSubstr("the shape 1 is already defined with other cells")));
  EXPECT_EQ(Built("Game/Game/Prefab/NewBlock_7.prefab"),
            Xml(R"(<node name="2" size="3 2"><node pos="2 1"/><node pos="0 0"/></node>)"));
}

TEST_F(AssetBuildTest, MergesTexts) {
  Source("Config/Texts/UsEN.txt", "# A comment.\r\n2 = a = \"%s\"\\nb\r\n\n1 = One\n2 = again\nwords\n");
  Source("Config/Texts/Jp.txt", "1 = 一");
  Source("Config/Texts/Elvish.txt", "1 = Min");
  EXPECT_THAT(Build(), UnorderedElementsAre(HasSubstr("UsEN.txt:5: error: the id 2 is given twice"),
                                            HasSubstr("UsEN.txt:6: error: expected ID = TEXT"),
                                            HasSubstr("'Elvish' is none of the languages")));
  EXPECT_EQ(Built("Config/LocalizationConf.json"),
            R"({"LanguageConf":[{"Id":1,"Jp":"一","UsEN":"One"},{"Id":2,"UsEN":"a = \"%s\"\nb"}]})");
}

}  // namespace
}  // namespace tavinore::assetbuild
