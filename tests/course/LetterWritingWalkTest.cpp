#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "course/containers/activities/interactivetrace/TraceObject.h"
#include "course/containers/activities/interactivetrace/TracePathContainer.h"
#include "platform/display/Shape.h"
#include "tests/course/CourseWalk.h"
#include "toolkit/display/path/ShapePathParser.h"

// The letter-writing pages written stroke by stroke through the installed course: once exactly
// along each stroke's track, and by the hands of young children, who wander off the line, cut
// corners, start slowly, move unevenly, turn back before a tip and run past an end.
namespace tiravo {
namespace {

using namespace walk;

struct Vec {
  double x = 0, y = 0;
  Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
  Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
  Vec operator*(double k) const { return {x * k, y * k}; }
  double length() const { return std::hypot(x, y); }
  Vec unit() const { return length() > 0 ? *this * (1 / length()) : Vec{}; }
  Vec normal() const { return {-y, x}; }
};

double dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y;
}

// A line through points, measured along its length.
class Polyline {
 public:
  explicit Polyline(const std::vector<Vec>& points) {
    for (const auto& point : points) {
      if (!points_.empty() && (point - points_.back()).length() < 1e-9)
        continue;
      along_.push_back(points_.empty() ? 0 : along_.back() + (point - points_.back()).length());
      points_.push_back(point);
    }
  }
  const std::vector<Vec>& points() const { return points_; }
  const std::vector<double>& along() const { return along_; }
  double length() const { return along_.back(); }
  // The point `s` along the line, held to its ends.
  Vec at(double s) const {
    if (s <= 0 || points_.size() == 1)
      return points_.front();
    for (std::size_t i = 1; i < points_.size(); ++i) {
      if (s <= along_[i]) {
        const double part = (s - along_[i - 1]) / (along_[i] - along_[i - 1]);
        return points_[i - 1] + (points_[i] - points_[i - 1]) * part;
      }
    }
    return points_.back();
  }
  double distanceTo(Vec p) const {
    double nearest = (p - points_.front()).length();
    for (std::size_t i = 1; i < points_.size(); ++i) {
      const Vec piece = points_[i] - points_[i - 1];
      const double part = std::clamp(dot(p - points_[i - 1], piece) / dot(piece, piece), 0.0, 1.0);
      nearest = std::min(nearest, (p - (points_[i - 1] + piece * part)).length());
    }
    return nearest;
  }

 private:
  std::vector<Vec> points_;
  std::vector<double> along_;
};

// The widest line the shape draws.
double widestLine(const platform::Shape& shape) {
  double widest = 0;
  for (const auto& element : shape.graphics().readBack()) {
    if (const auto* line = std::get_if<platform::GraphicsStroke>(&element))
      widest = std::max(widest, line->thickness);
  }
  return widest;
}

Vec onStage(const platform::DisplayObject& from, const toolkit::Spot& spot) {
  const auto point = from.localToGlobal({spot.x, spot.y});
  return {point.x, point.y};
}

// What a hand knows of a stroke, on the stage, in writing order.
struct StrokeView {
  std::vector<Vec> spots;  // the track the painting follows
  std::vector<Vec> drawn;  // the middle of the stroke as the page draws it, a spot every 10
  double trackHalf = 0;    // how far from the track the pointer is still over it
  double guideHalf = 0;    // half the width of the pale band drawn along the letter
};

// The drawn middle is the path of the stroke's outline (the mask of its painting), turned to the
// writing order; the pale band is the widest line of the letter's guide, its bottom drawing.
StrokeView viewOf(const TraceObjectSegment& stroke) {
  StrokeView view;
  for (const auto& spot : stroke.spots())
    view.spots.push_back(onStage(stroke, spot));
  // The parser reads a path from what has a shape and a position.
  struct Outline {
    std::shared_ptr<platform::Shape> shape_;
    const std::shared_ptr<platform::Shape>& shape() const { return shape_; }
    double x() const { return shape_->x(); }
    double y() const { return shape_->y(); }
  };
  const toolkit::ShapePathParser parser(
      Outline{std::dynamic_pointer_cast<platform::Shape>(stroke.childAt(0)->mask())}, 10);
  for (const auto& spot : parser.getSpots())
    view.drawn.push_back(onStage(stroke, spot));
  // In writing order a quarter along the outline lies nearer to a quarter along the track than
  // three quarters along it do (a closed circle begins and ends at one place).
  const Polyline drawn(view.drawn), track(view.spots);
  const Vec quarter = track.at(track.length() / 4);
  if ((drawn.at(drawn.length() * 3 / 4) - quarter).length() <
      (drawn.at(drawn.length() / 4) - quarter).length())
    std::reverse(view.drawn.begin(), view.drawn.end());
  if (auto container = stroke.getFirstChildOfType<TracePathContainer>())
    view.trackHalf = widestLine(*container->shape()) / 2;
  view.guideHalf =
      widestLine(dynamic_cast<const platform::Shape&>(*stroke.parent()->childAt(0))) / 2;
  return view;
}

// A hand writes a stroke: the points its moves pass, the first where it comes down.
using Hand = std::function<std::vector<Vec>(const StrokeView&)>;

std::vector<Vec> exactly(const StrokeView& stroke) {
  return stroke.spots;
}

// A young child's hand, the same on every run for its seed. It follows the drawn middle of the
// stroke, off it by up to a third of the band's half-width, smoothly, some strokes keeping to one
// side all along; it cuts each corner sharper than 100 degrees by up to 15 points where the
// track leaves room, which at a tip that doubles back means turning back up to 15 points early;
// it starts with a few moves of 1 to 1.5 points, then moves 2 to 12 points at a time with a
// little jitter, and runs a few points past the end.
class ChildHand {
 public:
  explicit ChildHand(unsigned seed) : engine_(seed) {}

  std::vector<Vec> operator()(const StrokeView& stroke) {
    std::vector<double> keys;
    const Polyline path = cutCorners(stroke, keys);
    const auto wander = wanderOf(stroke);
    auto handAt = [&path, &wander](double s, Vec& side) {
      const Vec along = path.at(s + 6) - path.at(s - 6);
      if (along.length() > 1e-6)
        side = along.unit().normal();
      return path.at(s) + side * wander(s);
    };
    Vec side = (path.at(6) - path.at(0)).unit().normal();
    std::vector<Vec> points{handAt(0, side)};
    const int slowMoves = 3 + static_cast<int>(between(0, 3));
    auto key = keys.begin();
    for (double s = 0; s < path.length();) {
      double next = s + (points.size() <= static_cast<std::size_t>(slowMoves) ? between(1, 1.5)
                                                                              : between(2, 12));
      // The hand reaches every end of a cut: the tip it turns back at is never skipped.
      while (key != keys.end() && *key <= s)
        ++key;
      if (key != keys.end() && *key < next)
        next = *key;
      s = std::min(next, path.length());
      points.push_back(handAt(s, side) + Vec{between(-0.5, 0.5), between(-0.5, 0.5)});
    }
    return points;
  }

 private:
  double between(double low, double high) {
    // The engine's numbers are the same everywhere; the library's distributions are not.
    return low + (high - low) * (static_cast<double>(engine_()) / 4294967296.0);
  }

  // The drawn middle with its corners cut and a few points run past its end, and where along it
  // each cut begins and ends.
  Polyline cutCorners(const StrokeView& stroke, std::vector<double>& keys) {
    const Polyline drawn(stroke.drawn);
    const Polyline track(stroke.spots);
    const auto& points = drawn.points();
    const auto& along = drawn.along();
    std::vector<Vec> cut{points.front()};
    double from = 0;  // how far along the drawn middle the cut line has come
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      const Vec in = (points[i] - points[i - 1]).unit(), out = (points[i + 1] - points[i]).unit();
      const double turn = std::acos(std::clamp(dot(in, out), -1.0, 1.0));
      if (turn < 80 * M_PI / 180)
        continue;
      // A cut `depth` deep leaves and joins the line `reach` from the corner.
      const double depth = between(0, 15);
      double reach = std::min(depth / std::max(std::sin(turn / 2), 0.05),
                              0.4 * std::min(along[i] - from, drawn.length() - along[i]));
      const double room = stroke.trackHalf - stroke.guideHalf / 3 - 2;
      while (reach > 0.5 &&
             track.distanceTo((drawn.at(along[i] - reach) + drawn.at(along[i] + reach)) * 0.5) >
                 room)
        reach *= 0.7;
      for (double s = from + 1; s < along[i] - reach; ++s)
        cut.push_back(drawn.at(s));
      cut.push_back(drawn.at(along[i] - reach));
      keys.push_back(Polyline(cut).length());
      cut.push_back(drawn.at(along[i] + reach));
      keys.push_back(Polyline(cut).length());
      from = along[i] + reach;
    }
    for (double s = from + 1; s < drawn.length(); ++s)
      cut.push_back(drawn.at(s));
    const Vec end = points.back();
    cut.push_back(end);
    cut.push_back(end + (end - drawn.at(drawn.length() - 5)).unit() * between(2, 6));
    return Polyline(cut);
  }

  // How far off the line the hand is, along it: to one side all along, or swaying across.
  std::function<double(double)> wanderOf(const StrokeView& stroke) {
    const double most = stroke.guideHalf / 3;
    const double size = between(0.6, 1) * most, wave = between(60, 160), phase = between(0, 6.3);
    if (between(0, 1) < 0.4) {
      const double side = between(0, 1) < 0.5 ? -1 : 1;
      return [=](double s) {
        return side * size * (0.75 + 0.25 * std::sin(s / wave * 6.283 + phase));
      };
    }
    return [=](double s) { return size * std::sin(s / wave * 6.283 + phase); };
  }

  std::mt19937 engine_;
};

enum class Input { Mouse, Touch };

class LetterWritingWalk : public CourseWalk {
 protected:
  static std::string letterPage(int number) {
    return "externalSWF/{Let's Write}/Letter " + std::to_string(number) + "/root.movie";
  }

  void down(Vec at) {
    if (input_ == Input::Mouse)
      host_.pointerDown({at.x, at.y});
    else
      host_.touchBegin(kFinger, {at.x, at.y});
    pointer_ = at;
  }
  void moveTo(Vec at) {
    if (input_ == Input::Mouse)
      host_.pointerMove({at.x, at.y});
    else
      host_.touchMove(kFinger, {at.x, at.y});
    pointer_ = at;
    // A hand's moves come faster than the frames: two a frame.
    if (++moves_ % 2 == 0)
      host_.advanceFrames(1);
  }
  void up() {
    if (input_ == Input::Mouse)
      host_.pointerUp({pointer_.x, pointer_.y});
    else
      host_.touchEnd(kFinger, {pointer_.x, pointer_.y});
    host_.settle();
  }

  // "Letter 8: the capital's stroke 2".
  std::string nameOf(const TraceObjectSegment& stroke, int page) const {
    static const char* const kForms[] = {"capital", "small letter", "second small letter"};
    const auto letters = allOf<TraceObject>(*shown());
    const auto letter = std::find_if(letters.begin(), letters.end(), [&stroke](const auto& l) {
      return l.get() == stroke.parent();
    });
    const auto strokes = allOf<TraceObjectSegment>(**letter);
    const auto k = std::find_if(strokes.begin(), strokes.end(),
                                [&stroke](const auto& s) { return s.get() == &stroke; }) -
                   strokes.begin() + 1;
    return "Letter " + std::to_string(page) + ": the " +
           kForms[std::min<std::size_t>(letter - letters.begin(), 2)] + "'s stroke " +
           std::to_string(k);
  }

  // Writes every stroke of letter page `page` with `hand`, in the order the page makes them
  // live, keeping the pointer down into a stroke that follows on by itself. A stroke the hand
  // does not write is reported and then written exactly, so that the rest are tried as well.
  // Gives the strokes the hand did not write.
  std::vector<std::string> writePage(int page, const Hand& hand) {
    open(letterPage(page), 3000);
    EXPECT_EQ(shownPath(), letterPage(page));
    const auto strokes = allOf<TraceObjectSegment>(*shown());
    EXPECT_FALSE(strokes.empty());
    std::vector<std::string> missed;
    bool isDown = false;
    for (std::size_t turn = 0; turn < 2 * strokes.size(); ++turn) {
      const auto live = std::find_if(strokes.begin(), strokes.end(),
                                     [](const auto& stroke) { return stroke->isActivated(); });
      if (live == strokes.end())
        break;
      const auto& stroke = **live;
      const bool firstTry = missed.empty() || missed.back() != nameOf(stroke, page);
      const auto points = (firstTry ? hand : Hand(exactly))(viewOf(stroke));
      if (isDown) {
        // On from the last stroke's end to this one's beginning, still pressing.
        const Vec start = points.front();
        for (int left = static_cast<int>((start - pointer_).length() / 5) + 1; left > 0; --left)
          moveTo(pointer_ + (start - pointer_) * (1.0 / left));
      } else {
        down(points.front());
      }
      // Once the stroke shows written, the hand makes a move or two more and goes on.
      for (std::size_t i = 1, after = 0; i < points.size() && after < kMovesAfterWritten; ++i) {
        moveTo(points[i]);
        if (!stroke.isActivated())
          ++after;
      }
      host_.settle();
      const bool written = !stroke.isActivated();
      if (!written && firstTry)
        missed.push_back(nameOf(stroke, page));
      const auto next = std::find_if(strokes.begin(), strokes.end(),
                                     [](const auto& s) { return s->isActivated(); });
      isDown = written && next != strokes.end() && (*next)->isConsecutive() &&
               (*next)->parent() == stroke.parent();
      if (!isDown)
        up();
      if (!written && !firstTry) {
        ADD_FAILURE() << nameOf(stroke, page) << " cannot be written even exactly";
        break;
      }
    }
    EXPECT_TRUE(std::none_of(strokes.begin(), strokes.end(),
                             [](const auto& stroke) { return stroke->isActivated(); }))
        << letterPage(page) << " kept a stroke to write";
    return missed;
  }

  static constexpr int kFinger = 1;
  static constexpr std::size_t kMovesAfterWritten = 2;
  Input input_ = Input::Mouse;
  Vec pointer_;
  long moves_ = 0;
};

// Along its own track every stroke is written, in turn; the written pages are pictured.
TEST_F(LetterWritingWalk, EveryStrokeOfEveryLetterToWriteCanBeTracedExactlyInTurn) {
  reachHome();
  for (int page = 1; page <= 13; ++page) {
    EXPECT_EQ(writePage(page, exactly), std::vector<std::string>{});
    host_.advanceBy(3000);
    snapshot("written letter " + std::to_string(page));
  }
}

class ChildWritingWalk : public LetterWritingWalk,
                         public ::testing::WithParamInterface<std::tuple<Input, unsigned>> {};

TEST_P(ChildWritingWalk, AYoungChildWritesEveryStrokeOfEveryLetter) {
  input_ = std::get<0>(GetParam());
  ChildHand hand(std::get<1>(GetParam()));
  reachHome();
  for (int page = 1; page <= 13; ++page) {
    for (const auto& stroke : writePage(page, std::ref(hand)))
      ADD_FAILURE() << stroke << " was not written";
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, ChildWritingWalk,
                         ::testing::Combine(::testing::Values(Input::Mouse, Input::Touch),
                                            ::testing::Values(1u, 2u, 3u, 4u)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Input::Mouse ? "Mouse"
                                                                                      : "Touch") +
                                  "Seed" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace tiravo
