#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "course/containers/menus/lesson/LessonMenu.h"
#include "platform/display/Clip.h"
#include "platform/display/PixelBlock.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/render/PangoTextMeasurer.h"
#include "platform/render/Renderer.h"
#include "tests/course/CourseWalk.h"
#include "vellin/display/buttonbar/ButtonBar.h"
#include "vellin/display/titlebar/Titlebar.h"

// What a child sees on a page must read right: every letter whole in its own field, nothing
// drawn over it, the page clear of the bars; every word spoken shown by a picture of its own;
// on the trace-and-match pages, which copy of a letter each slot takes; and the looks of what
// a tap changes (the solution button, a painted area) plain to see.
namespace tiravo {
namespace {

using namespace walk;
using platform::DisplayObject;
using platform::PixelBlock;
using platform::Rect;
using platform::TextField;
using PageReadingWalkTest = CourseWalk;

// Ink closer than this to art drawn above it reads as touching it.
constexpr double kClearance = 4;
// Fewer pixels than this of ink under art above it are anti-aliasing, not a covered letter.
constexpr int kCoveredPixels = 3;
// A pixel counts as drawn from this alpha on.
constexpr std::uint32_t kDrawnAlpha = 96;

double drawnAlpha(const DisplayObject& object) {
  double alpha = 1;
  for (const auto* o = &object; o; o = o->parent())
    alpha *= o->alpha();
  return alpha;
}

bool isEmoji(const TextField& field) {
  return field.defaultTextFormat().font.value_or("").find("Emoji") != std::string::npos;
}

std::string describe(const DisplayObject& object) {
  std::string text = object.classInfo().fullName();
  if (!object.name().empty())
    text += " \"" + object.name() + "\"";
  if (const auto* field = dynamic_cast<const TextField*>(&object))
    text += " reading \"" + field->text() + "\"";
  return text;
}

// The ink of the field's text in its own coordinates, as pango shapes it, clipped or not.
Rect inkOf(const TextField& field) {
  const auto& layout = platform::PangoTextMeasurer::instance().layoutOf(field);
  PangoRectangle ink;
  pango_layout_get_extents(layout.layout(), &ink, nullptr);
  const auto origin = layout.origin(field);
  return {origin.x + static_cast<double>(ink.x) / PANGO_SCALE,
          origin.y + static_cast<double>(ink.y) / PANGO_SCALE,
          static_cast<double>(ink.width) / PANGO_SCALE,
          static_cast<double>(ink.height) / PANGO_SCALE};
}

Rect onStage(const DisplayObject& object, const Rect& local) {
  return object.concatenatedMatrix().applyToRect(local);
}

// The pixels (ARGB) of `object` drawn alone through `toBlock` into a clear block of the size.
std::vector<std::uint32_t> drawnAlone(const DisplayObject& object, const platform::Matrix& toBlock,
                                      int width, int height) {
  PixelBlock block(width, height, true, 0);
  platform::Renderer::drawInto(block, object, toBlock);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < block.height(); ++y) {
    for (int x = 0; x < block.width(); ++x)
      pixels.push_back(block.getPixel32(x, y));
  }
  return pixels;
}

// The pixels of the object over `area` of the stage, whole points, as it is drawn now.
std::vector<std::uint32_t> pixelsOf(const DisplayObject& object, const Rect& area) {
  return drawnAlone(object,
                    platform::Matrix::translation(-std::floor(area.x), -std::floor(area.y)) *
                        object.concatenatedMatrix(),
                    static_cast<int>(std::ceil(area.right()) - std::floor(area.x)),
                    static_cast<int>(std::ceil(area.bottom()) - std::floor(area.y)));
}

// Which pixels of `area` (stage coordinates, whole points) the object draws.
class Coverage {
 public:
  Coverage(const DisplayObject& object, const Rect& area)
      : x_(static_cast<int>(std::floor(area.x))),
        y_(static_cast<int>(std::floor(area.y))),
        width_(static_cast<int>(std::ceil(area.right())) - x_),
        height_(static_cast<int>(std::ceil(area.bottom())) - y_),
        drawn_(static_cast<std::size_t>(std::max(0, width_ * height_)), false) {
    if (width_ <= 0 || height_ <= 0)
      return;
    const auto pixels = pixelsOf(object, area);
    for (std::size_t i = 0; i < drawn_.size(); ++i)
      drawn_[i] = (pixels[i] >> 24) >= kDrawnAlpha;
  }

  // Grows every drawn pixel by `radius` pixels each way.
  void widen(int radius) {
    auto grown = drawn_;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (!drawn_[index(x, y)])
          continue;
        for (int v = std::max(0, y - radius); v <= std::min(height_ - 1, y + radius); ++v) {
          for (int u = std::max(0, x - radius); u <= std::min(width_ - 1, x + radius); ++u)
            grown[index(u, v)] = true;
        }
      }
    }
    drawn_ = std::move(grown);
  }

  // Pixels both draw, over the same area.
  int shared(const Coverage& other) const {
    int count = 0;
    for (std::size_t i = 0; i < drawn_.size(); ++i)
      count += drawn_[i] && other.drawn_[i];
    return count;
  }

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
  int x_, y_, width_, height_;
  std::vector<bool> drawn_;
};

// The subtrees drawn after `object` in the stage's display order (all above it), nearest first.
std::vector<std::shared_ptr<DisplayObject>> drawnAbove(const DisplayObject& object) {
  std::vector<std::shared_ptr<DisplayObject>> above;
  for (const auto* o = &object; o->parent(); o = o->parent()) {
    const auto& siblings = o->parent()->children();
    bool after = false;
    for (const auto& sibling : siblings) {
      if (after)
        above.push_back(sibling);
      after = after || sibling.get() == o;
    }
  }
  return above;
}

bool drawsSomething(const DisplayObject& object) {
  return showing(object) && drawnAlpha(object) > 0.05 && !object.isMask();
}

// The panel a text stands alone on: a shape drawn just below it in its own clip, holding its
// ink, with nothing else of the clip on it but empty texts.
const DisplayObject* panelOf(const TextField& field, const Rect& ink) {
  const auto* parent = field.parent();
  const DisplayObject* panel = nullptr;
  for (const auto& sibling : parent->children()) {
    if (sibling.get() == &field)
      break;
    if (dynamic_cast<const platform::Shape*>(sibling.get()) && drawsSomething(*sibling) &&
        sibling->bounds(parent).intersected(ink) == ink)
      panel = sibling.get();
  }
  if (!panel)
    return nullptr;
  const Rect area = panel->bounds(parent);
  for (const auto& sibling : parent->children()) {
    if (sibling.get() == panel || sibling.get() == &field || !drawsSomething(*sibling))
      continue;
    const auto* text = dynamic_cast<const TextField*>(sibling.get());
    if ((!text || !text->text().empty()) && !sibling->bounds(parent).intersected(area).isEmpty())
      return nullptr;
  }
  return panel;
}

// Every fault of the page's texts: ink outside the field's box, ink under art drawn above it,
// a box that leaves a whole line empty.
void findTextFaults(const platform::Stage& stage, std::ostream& faults) {
  for (const auto& field : allOf<TextField>(stage)) {
    if (field->text().find_first_not_of(" \n\r\t") == std::string::npos || !drawsSomething(*field))
      continue;
    const Rect ink = inkOf(*field);
    const Rect box{0, 0, field->boxWidth(), field->boxHeight()};
    const Rect inside = ink.intersected(box);
    if (inside.width < ink.width - 0.5 || inside.height < ink.height - 0.5) {
      faults << describe(*field) << ": its ink (" << ink.x << ", " << ink.y << ", " << ink.width
             << " x " << ink.height << ") is cut by its box (" << box.width << " x " << box.height
             << ")\n";
    }
    const double lineHeight = field->textHeight() / std::max(1, field->numLines());
    if (box.height - 2 * TextField::kGutter >= (field->numLines() + 1) * lineHeight) {
      faults << describe(*field) << ": its box (" << box.height << " high) leaves a line of "
             << lineHeight << " empty\n";
    }
    const Rect inParent = field->matrix().applyToRect(inside);
    if (const auto* panel = panelOf(*field, inParent)) {
      const Rect area = panel->bounds(field->parent());
      const double offset = (inParent.y + inParent.height / 2) - (area.y + area.height / 2);
      if (std::abs(offset) > 0.15 * area.height)
        faults << describe(*field) << ": alone on its panel, it sits " << std::round(offset)
               << " points off the panel's middle\n";
    }
    Rect around = onStage(*field, inside);
    around = {around.x - kClearance, around.y - kClearance, around.width + 2 * kClearance,
              around.height + 2 * kClearance};
    // Pictures may be drawn over on purpose (a paw crossed out); letters may not.
    if (isEmoji(*field))
      continue;
    std::optional<Coverage> letters;
    for (const auto& other : drawnAbove(*field)) {
      if (!drawsSomething(*other) || other->bounds(&stage).intersected(around).isEmpty())
        continue;
      if (!letters) {
        letters.emplace(*field, around);
        letters->widen(static_cast<int>(std::ceil(kClearance)));
      }
      const int covered = letters->shared(Coverage(*other, around));
      if (covered >= kCoveredPixels)
        faults << describe(*field) << ": " << covered << " pixels of its ink lie under or touch "
               << describe(*other) << "\n";
    }
  }
}

// The pixels of the page's own parts that lie under a bar, parts as large as the stage (the
// page's backdrop) left out.
void findPartsUnderBars(const platform::Stage& stage, const DisplayObject& page,
                        std::ostream& faults) {
  std::vector<std::shared_ptr<DisplayObject>> bars;
  for (const auto& bar : allOf<vellin::Titlebar>(stage))
    bars.push_back(bar);
  for (const auto& bar : allOf<vellin::ButtonBar>(stage))
    bars.push_back(bar);
  const Rect stageArea{0, 0, 1024, 768};
  for (const auto& bar : bars) {
    if (!drawsSomething(*bar))
      continue;
    const Rect barArea = bar->bounds(&stage).intersected(stageArea);
    const Coverage barPixels(*bar, barArea);
    for (const auto& part : allOf<DisplayObject>(page)) {
      if (dynamic_cast<const platform::Container*>(part.get()) || !drawsSomething(*part) ||
          isWithin(part.get(), *bar))
        continue;
      const Rect bounds = part->bounds(&stage);
      if (bounds.width * bounds.height > 0.9 * stageArea.width * stageArea.height)
        continue;
      if (bounds.intersected(barArea).isEmpty())
        continue;
      const int under = barPixels.shared(Coverage(*part, barArea));
      if (under >= kCoveredPixels)
        faults << describe(*part) << ": " << under << " pixels lie under "
               << bar->classInfo().fullName() << "\n";
    }
  }
}

TEST_F(PageReadingWalkTest, OnEveryPageEveryTextIsWholeUncoveredAndClearOfTheBars) {
  reachHome();
  for (const auto& path : contentMovies()) {
    open(path, 6000);
    auto movie = shown();
    ASSERT_TRUE(movie) << path;
    std::ostringstream faults;
    findTextFaults(host_.stage(), faults);
    findPartsUnderBars(host_.stage(), *movie, faults);
    EXPECT_TRUE(faults.str().empty()) << path << ":\n" << faults.str();
  }
}

// The word a sound says: "aAnt.mp3" and "ant.mp3" say "ant"; a letter's sound says none.
std::string wordOf(const std::string& sound) {
  std::string word = sound.substr(0, sound.rfind('.'));
  if (word.size() > 1 && std::islower(static_cast<unsigned char>(word[0])) &&
      std::isupper(static_cast<unsigned char>(word[1])))
    word = word.substr(1);
  if (word.size() < 2)
    return "";
  for (auto& c : word)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

// Emoji that are the page's own signs (speaker, arrows, pencil), not pictures of words.
bool isSign(const std::string& text) {
  for (const char* sign : {"🔊", "➜", "⬇", "✏", "🖍"}) {
    if (text.find(sign) != std::string::npos)
      return true;
  }
  return false;
}

// A picture: an emoji, or a clip made only of emoji and shapes (three shapes at least when it
// holds no emoji). Emoji pictures are known by their emoji; drawings by how they draw, so that
// one drawing is the same picture in every movie that draws it.
struct Picture {
  std::string identity;
  Rect bounds;  // on the stage, of what a child sees
};

// An emoji as a child names it: without its presentation selector, and with the emoji that
// show one thing in two ways (a cat's face, a cat) as one.
std::string named(std::string emoji) {
  for (std::size_t at; (at = emoji.find("\uFE0F")) != std::string::npos;)
    emoji.erase(at, 3);
  static const std::map<std::string, std::string> kSameThing = {
      {"🐈", "🐱"}, {"🐕", "🐶"}, {"🐎", "🐴"}, {"🐒", "🐵"}, {"🐁", "🐭"},   {"🐇", "🐰"},
      {"🐖", "🐷"}, {"🐄", "🐮"}, {"🐅", "🐯"}, {"🐓", "🐔"}, {"🦮", "🐶"}};
  for (const auto& [other, one] : kSameThing) {
    for (std::size_t at; (at = emoji.find(other)) != std::string::npos;)
      emoji.replace(at, other.size(), one);
  }
  return emoji;
}

bool isPictureEmoji(const DisplayObject& object) {
  const auto* field = dynamic_cast<const TextField*>(&object);
  return field && isEmoji(*field) && !field->text().empty() && !isSign(field->text());
}

Rect visibleInk(const TextField& field) {
  return onStage(field, inkOf(field).intersected({0, 0, field.boxWidth(), field.boxHeight()}));
}

std::string drawingIdentity(const DisplayObject& drawing) {
  const Rect local = drawing.bounds(&drawing);
  const int width = std::max(1, static_cast<int>(std::ceil(local.width)));
  const int height = std::max(1, static_cast<int>(std::ceil(local.height)));
  std::uint64_t hash = 1469598103934665603ull;
  for (auto pixel :
       drawnAlone(drawing, platform::Matrix::translation(-local.x, -local.y), width, height))
    hash = (hash ^ pixel) * 1099511628211ull;
  std::ostringstream identity;
  identity << "a drawing of " << width << " x " << height << " (" << std::hex << hash << ")";
  return identity.str();
}

std::optional<Picture> pictureOf(const DisplayObject& object) {
  if (isPictureEmoji(object))
    return Picture{named(dynamic_cast<const TextField&>(object).text()),
                   visibleInk(dynamic_cast<const TextField&>(object))};
  const auto* clip = dynamic_cast<const platform::Clip*>(&object);
  if (!clip || clip->children().empty())
    return std::nullopt;
  std::string emoji;
  Rect emojiBounds;
  int shapes = 0;
  for (const auto& child : clip->children()) {
    if (isPictureEmoji(*child)) {
      emoji += named(dynamic_cast<const TextField&>(*child).text());
      emojiBounds = emojiBounds.united(visibleInk(dynamic_cast<const TextField&>(*child)));
    } else if (dynamic_cast<const platform::Shape*>(child.get())) {
      ++shapes;
    } else {
      return std::nullopt;
    }
  }
  if (!emoji.empty())
    return Picture{emoji, emojiBounds};
  if (shapes < 3)
    return std::nullopt;
  return Picture{drawingIdentity(*clip), clip->bounds(clip->stage())};
}

// The pictures shown below `root`, each picture once.
void collectPictures(const DisplayObject& root, std::vector<Picture>& pictures) {
  // A colour button shows its colour, no picture.
  if (!showing(root) || dynamic_cast<const ColorButton*>(&root))
    return;
  if (auto picture = pictureOf(root)) {
    pictures.push_back(*picture);
    return;
  }
  if (const auto* container = dynamic_cast<const platform::Container*>(&root)) {
    for (const auto& child : container->children())
      collectPictures(*child, pictures);
  }
}

std::vector<Picture> picturesIn(const DisplayObject& root) {
  std::vector<Picture> pictures;
  collectPictures(root, pictures);
  return pictures;
}

constexpr double kSmallestPicture = 60;

// Every word the course speaks is shown by a picture of its own: one picture for the word
// wherever it stands, no other word's, and large enough to make out. So is every other
// picture a page shows. A part that says a word shows its picture, or stands beside a sound
// button that does.
TEST_F(PageReadingWalkTest, EveryWordSpokenHasItsOwnPictureLargeEnoughToMakeOut) {
  reachHome();
  std::set<std::string> spoken;
  std::map<std::string, std::set<std::string>> picturesOfWord;
  std::map<std::string, std::set<std::string>> wordsOfPicture;
  std::ostringstream faults;
  for (const auto& path : contentMovies()) {
    open(path, 6000);
    auto movie = shown();
    ASSERT_TRUE(movie) << path;
    const auto onPage = picturesIn(*movie);
    std::vector<std::pair<std::shared_ptr<DisplayObject>, std::string>> speakers;
    for (const auto& slot : allOf<TapSlot>(*movie))
      speakers.emplace_back(slot, slot->sound());
    for (const auto& choice : allOf<MChoice>(*movie))
      speakers.emplace_back(choice, choice->sound);
    for (const auto& button : allOf<vellin::ButtonWithSound>(*movie))
      speakers.emplace_back(button, button->sound());
    for (const auto& [speaker, sound] : speakers) {
      const auto word = wordOf(sound);
      if (word.empty() || !showing(*speaker))
        continue;
      spoken.insert(word);
      auto pictures = picturesIn(*speaker);
      // A part that shows no picture of its own stands over the picture it says.
      if (pictures.empty()) {
        const auto area = speaker->bounds(&host_.stage());
        const platform::Point middle{area.x + area.width / 2, area.y + area.height / 2};
        for (const auto& picture : onPage) {
          if (picture.bounds.contains(middle))
            pictures.push_back(picture);
        }
      }
      for (const auto& picture : pictures) {
        picturesOfWord[word].insert(picture.identity);
        wordsOfPicture[picture.identity].insert(word);
      }
    }
    for (const auto& picture : onPage) {
      if (std::max(picture.bounds.width, picture.bounds.height) < kSmallestPicture)
        faults << path << ": the picture " << picture.identity << " is "
               << std::round(picture.bounds.width) << " x " << std::round(picture.bounds.height)
               << " points\n";
    }
  }
  EXPECT_GT(spoken.size(), 45u) << "the words the course speaks";
  for (const auto& word : spoken) {
    const auto found = picturesOfWord.find(word);
    if (found == picturesOfWord.end())
      faults << "\"" << word << "\" is spoken, and no picture shows it\n";
    else if (found->second.size() > 1)
      faults << "\"" << word << "\" is shown by " << found->second.size()
             << " different pictures\n";
  }
  for (const auto& [picture, words] : wordsOfPicture) {
    if (words.size() > 1) {
      faults << "one picture (" << picture << ") stands for";
      for (const auto& word : words)
        faults << " \"" << word << "\"";
      faults << "\n";
    }
  }
  EXPECT_TRUE(faults.str().empty()) << faults.str();
}

// A text as a child sees it: its letters and their colour.
struct Written {
  std::string text;
  std::uint32_t color = 0;
  bool operator==(const Written&) const = default;
};

std::string lowered(std::string text) {
  for (auto& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The texts a part shows, each whole.
std::vector<Written> textsOf(const DisplayObject& root) {
  std::vector<Written> texts;
  for (const auto& field : allOf<TextField>(root)) {
    if (showing(*field) && !isEmoji(*field) && !field->text().empty())
      texts.push_back({field->text(), field->textFormat().color.value_or(0)});
  }
  return texts;
}

// A slot asks for an answer by showing the answer's letters, or the same letter in the other
// form in the answer's colour.
bool asksFor(const std::vector<Written>& marks, const std::vector<Written>& answer) {
  if (answer.size() != 1)
    return false;
  return std::any_of(marks.begin(), marks.end(), [&answer](const Written& mark) {
    return mark.text == answer[0].text ||
           (lowered(mark.text) == lowered(answer[0].text) && mark.color == answer[0].color);
  });
}

std::string seen(const std::vector<Written>& texts) {
  std::ostringstream out;
  for (const auto& written : texts)
    out << " \"" << written.text << "\" in #" << std::hex << written.color;
  return out.str();
}

void tap(platform::HeadlessHost& host, const DisplayObject& part) {
  const auto at = pointOn(part, host.stage());
  ASSERT_TRUE(at);
  host.pointerDown(*at);
  host.pointerUp(*at);
  host.advanceBy(600);
}

const std::vector<std::string> kTraceAndMatchPages = [] {
  std::vector<std::string> paths;
  for (int unit = 2; unit <= 13; ++unit)
    paths.push_back("externalSWF/{Unit " + std::to_string(unit) + "}/Activity 2/root.movie");
  paths.push_back("externalSWF/{Review 2}/Activity 2/root.movie");
  paths.push_back("externalSWF/{Review 2}/Activity 4/root.movie");
  return paths;
}();

// On the trace-and-match pages each letter is an answer twice, and each copy fits one slot
// only: the two copies look different, each slot shows which of them it takes, and a child who
// goes by the looks puts every answer where it fits the first time; the other copy is refused.
TEST_F(PageReadingWalkTest, OnTheTraceAndMatchPagesEachSlotShowsWhichCopyOfItsLetterItTakes) {
  reachHome();
  for (const auto& path : kTraceAndMatchPages) {
    open(path, 6000);
    auto movie = shown();
    ASSERT_TRUE(movie) << path;
    const auto answers = allOf<TapAnswer>(*movie);
    const auto slots = allOf<TapSlot>(*movie);
    ASSERT_FALSE(slots.empty()) << path;
    auto answerOf = [&answers](const TapSlot& slot) -> std::shared_ptr<TapAnswer> {
      for (const auto& answer : answers) {
        if (slot.hasID(answer->id))
          return answer;
      }
      return nullptr;
    };
    for (const auto& slot : slots) {
      const auto answer = answerOf(*slot);
      ASSERT_TRUE(answer) << path;
      const auto look = textsOf(*answer);
      std::shared_ptr<TapAnswer> twin;
      for (const auto& other : slots) {
        if (other != slot && other->sound() == slot->sound())
          twin = answerOf(*other);
      }
      ASSERT_TRUE(twin) << path << ": no other slot says " << slot->sound();
      EXPECT_NE(look, textsOf(*twin))
          << path << ": both answers of " << slot->sound() << " look alike:" << seen(look);
      const auto marks = textsOf(*slot);
      EXPECT_TRUE(asksFor(marks, look))
          << path << ": the slot of " << slot->sound() << " shows" << seen(marks)
          << ", nothing that asks for its answer," << seen(look);
      EXPECT_FALSE(asksFor(marks, textsOf(*twin)))
          << path << ": the slot of " << slot->sound() << " asks for its other answer,"
          << seen(textsOf(*twin));

      if (!twin->isDisabled()) {
        tap(host_, *twin);
        tap(host_, *slot);
        EXPECT_FALSE(slot->isSolved()) << path << ": the other copy filled " << slot->sound();
        tap(host_, *twin);
      }
      tap(host_, *answer);
      tap(host_, *slot);
      EXPECT_TRUE(slot->isSolved()) << path << ": " << seen(look) << " did not fill its slot";
    }
  }
}

// The share of the drawn pixels whose colour differs plainly between two pictures of a part.
double changedShare(const std::vector<std::uint32_t>& before,
                    const std::vector<std::uint32_t>& after) {
  int drawn = 0, changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if ((before[i] >> 24) < kDrawnAlpha && (after[i] >> 24) < kDrawnAlpha)
      continue;
    ++drawn;
    int largest = 0;
    for (int shift : {0, 8, 16, 24}) {
      largest = std::max(largest, std::abs(static_cast<int>((before[i] >> shift) & 0xFF) -
                                           static_cast<int>((after[i] >> shift) & 0xFF)));
    }
    changed += largest > 60;
  }
  return drawn ? static_cast<double>(changed) / drawn : 0;
}

// A child who presses the solution button sees at once that it is pressed: the button showing
// the solution looks plainly different from the button at rest.
TEST_F(PageReadingWalkTest, TheSolutionButtonPressedLooksPlainlyDifferentFromItsRestingLook) {
  reachHome();
  open("externalSWF/{Unit 3}/Activity 2/root.movie", 6000);
  const auto buttons = allOf<SolutionButton>(*shown());
  ASSERT_EQ(buttons.size(), 1u);
  const auto& button = *buttons.front();
  const Rect area = button.bounds(&host_.stage());
  const auto resting = pixelsOf(button, area);
  tap(host_, button);
  EXPECT_GT(changedShare(resting, pixelsOf(button, area)), 0.5);
}

// On every colouring page a child still sees each picture once its area is painted: the
// colour goes around the picture, or lies on it so lightly that the picture shows through.
TEST_F(PageReadingWalkTest, APaintedAreaLeavesThePictureItColoursPlainToSee) {
  reachHome();
  int painted = 0;
  for (const auto& path : contentMovies()) {
    open(path, 6000);
    auto movie = shown();
    ASSERT_TRUE(movie) << path;
    const auto colours = allOf<ColorButton>(*movie);
    if (colours.empty())
      continue;
    const auto pictures = picturesIn(*movie);
    for (const auto& area : allOf<ColorableObject>(*movie)) {
      const Rect bounds = area->bounds(&host_.stage());
      std::vector<Rect> covered;
      for (const auto& picture : pictures) {
        if (!picture.bounds.intersected(bounds).isEmpty())
          covered.push_back(picture.bounds.intersected(bounds));
      }
      std::vector<std::vector<std::uint32_t>> before;
      for (const auto& part : covered)
        before.push_back(pixelsOf(host_.stage(), part));
      tap(host_, *colours.back());
      tap(host_, *area);
      ++painted;
      for (std::size_t i = 0; i < covered.size(); ++i) {
        EXPECT_LT(changedShare(before[i], pixelsOf(host_.stage(), covered[i])), 0.25)
            << path << ": the colour of the area at (" << bounds.x << ", " << bounds.y
            << ") hides the picture under it";
      }
    }
  }
  EXPECT_GT(painted, 50);
}

// The lesson and review menus show one rounded panel: at the corners of the menu's area,
// outside the panel's rounding, nothing but the page shows, no square frame.
TEST_F(PageReadingWalkTest, TheLessonMenusShowTheirRoundedPanelWithNoSquareFrameAroundIt) {
  reachHome();
  int menus = 0;
  for (const auto& path : contentMovies()) {
    open(path, 2000);
    for (const auto& menu : allOf<LessonMenu>(*shown())) {
      ++menus;
      const Rect area = menu->bounds(&host_.stage());
      const auto page = pixelsOf(host_.stage(), {area.x - 6, area.y - 6, 1, 1});
      for (const auto& corner : {platform::Point{area.x, area.y},
                                 {area.right() - 1, area.y},
                                 {area.x, area.bottom() - 1},
                                 {area.right() - 1, area.bottom() - 1}}) {
        EXPECT_EQ(pixelsOf(host_.stage(), {corner.x, corner.y, 1, 1}), page)
            << path << ": something is drawn at the corner (" << corner.x << ", " << corner.y
            << ") of the menu";
      }
    }
  }
  EXPECT_EQ(menus, 16);
}

}  // namespace
}  // namespace tiravo
