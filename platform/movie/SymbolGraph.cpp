/*
 * Puts a movie's symbols in an order where each follows the symbols it places, and checks the
 * containment rules on the way. `Walk` goes depth first: `open` puts a symbol on the current path,
 * and `close` runs once all its children are done, using the figures stored for them to count
 * objects and measure nesting. The vectors `state_`, `height_` and `firstFrameObjects_` are
 * indexed like the movie's symbols. The first fault ends the walk, and a `Walk` serves for one
 * run, since `run` moves the order out.
 */
#include "platform/movie/SymbolGraph.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/movie/MovieLimits.h"

namespace platform {

namespace {

// One placement of a symbol by another: where it stands in the file.
struct Edge {
  std::size_t frame;
  // The index the placement itself carries, which goes into the fault's JSON pointer.
  std::size_t placement;
  std::size_t target;
};

// A symbol placed several times gives several edges; the later ones find it Done and are passed
// over.
std::vector<Edge> edgesOf(const SymbolData& symbol) {
  std::vector<Edge> edges;
  for (std::size_t f = 0; f < symbol.frames.size(); ++f) {
    for (const auto& placement : symbol.frames[f].placements) {
      if (const auto* instance = std::get_if<SymbolInstance>(&placement.content))
        edges.push_back({f, placement.index, instance->index});
    }
  }
  return edges;
}

std::string placementPath(const SymbolData& symbol, const Edge& edge) {
  return JsonCursor::pointer({"symbols", symbol.name, "frames", std::to_string(edge.frame), "place",
                              std::to_string(edge.placement), "symbol"});
}

class Walk {
 public:
  // The movie is held by reference and must outlive the walk.
  explicit Walk(const MovieData& movie)
      : movie_(movie),
        state_(movie.symbols.size(), State::New),
        height_(movie.symbols.size(), 0),
        firstFrameObjects_(movie.symbols.size(), 0) {}

  std::variant<std::vector<std::size_t>, JsonFault> run() {
    // Every symbol is a possible start, not just the root, so symbols that nothing places are
    // checked and ordered too.
    for (std::size_t start = 0; start < movie_.symbols.size(); ++start) {
      if (state_[start] != State::New)
        continue;
      if (auto fault = visit(start))
        return *fault;
    }
    return std::move(order_);
  }

 private:
  // Open means on the stack, so an edge to an Open symbol closes a cycle. Done means closed with
  // final figures, so a child shared by several symbols is visited once.
  enum class State { New, Open, Done };
  struct Step {
    std::size_t symbol;
    std::vector<Edge> edges;
    std::size_t next = 0;
  };

  // Depth first without recursion: a chain of thousands of symbols must not use the stack.
  std::optional<JsonFault> visit(std::size_t start) {
    std::vector<Step> stack;
    open(stack, start);
    while (!stack.empty()) {
      auto& step = stack.back();
      if (step.next == step.edges.size()) {
        if (auto fault = close(step.symbol))
          return fault;
        stack.pop_back();
        continue;
      }
      // The edge is copied and `next` advanced before `open` is called: its push may move the
      // stack's elements and leave `step` dangling.
      const Edge edge = step.edges[step.next++];
      if (state_[edge.target] == State::Open)
        return cycle(stack, edge);
      if (state_[edge.target] == State::New)
        open(stack, edge.target);
    }
    return std::nullopt;
  }

  void open(std::vector<Step>& stack, std::size_t symbol) {
    state_[symbol] = State::Open;
    stack.push_back({symbol, edgesOf(movie_.symbols[symbol])});
  }

  // All the symbol's children are done: its height and frame sizes are known.
  std::optional<JsonFault> close(std::size_t index) {
    const auto& symbol = movie_.symbols[index];
    state_[index] = State::Done;
    // The children closed earlier and are already in the list: Main placing Button placing Icon
    // gives Icon, Button, Main.
    order_.push_back(index);
    int height = 1;
    for (std::size_t f = 0; f < symbol.frames.size(); ++f) {
      long objects = 0;
      for (const auto& placement : symbol.frames[f].placements) {
        long weight = 1;
        if (const auto* instance = std::get_if<SymbolInstance>(&placement.content)) {
          height = std::max(height, height_[instance->index] + 1);
          // An instance weighs one for itself plus the objects of its first frame: with 3 objects
          // there, it weighs 4.
          weight += firstFrameObjects_[instance->index];
        }
        // Saturated: sizes multiply down the nesting and could overflow.
        objects = std::min(objects + weight, MovieLimits::kObjectsPerFrame + 1);
      }
      // The sum stops at the limit plus one, which shows the excess but not the true count.
      if (objects > MovieLimits::kObjectsPerFrame) {
        return JsonFault{JsonCursor::pointer({"symbols", symbol.name, "frames", std::to_string(f)}),
                         "a frame that builds at most " +
                             std::to_string(MovieLimits::kObjectsPerFrame) +
                             " objects, nested clips included"};
      }
      // Parents count only this frame, and a symbol without frames keeps 0. The value stored is
      // within the limit, as a larger one has returned above.
      if (f == 0)
        firstFrameObjects_[index] = objects;
    }
    if (auto fault = checkRebuilt(symbol))
      return fault;
    height_[index] = height;
    if (height > MovieLimits::kNesting) {
      return JsonFault{JsonCursor::pointer({"symbols", symbol.name}),
                       "symbols nested at most " + std::to_string(MovieLimits::kNesting) +
                           " deep, found " + std::to_string(height) + " from \"" + symbol.name +
                           "\" down"};
    }
    return std::nullopt;
  }

  // A placement the frame before (the last one, for the loop back to the first) does not show
  // at its depth builds its object, and a clip's first frame, anew each time the frame is entered.
  std::optional<JsonFault> checkRebuilt(const SymbolData& symbol) const {
    if (symbol.frames.size() < 2)
      return std::nullopt;
    for (std::size_t f = 0; f < symbol.frames.size(); ++f) {
      // Keyed by depth, with pointers to the identities in the movie. If a depth is repeated,
      // `emplace` keeps the first.
      std::unordered_map<int, const std::string*> before;
      for (const auto& earlier :
           symbol.frames[f == 0 ? symbol.frames.size() - 1 : f - 1].placements)
        before.emplace(earlier.depth, &earlier.identity);
      long objects = 0;
      for (const auto& placement : symbol.frames[f].placements) {
        auto earlier = before.find(placement.depth);
        // Kept only when depth and identity both match and no new instance is asked for. With
        // depth 1 unchanged and a new clip at depth 2 whose first frame has 3 objects, the count
        // is 0 + 1 + 3 = 4.
        if (!placement.newInstance && earlier != before.end() &&
            *earlier->second == placement.identity)
          continue;
        objects += 1;
        if (const auto* instance = std::get_if<SymbolInstance>(&placement.content))
          objects += firstFrameObjects_[instance->index];
      }
      // No cap is needed on this sum: it counts part of a frame that `close` has already held to
      // kObjectsPerFrame, so the message can give the exact number.
      if (objects > MovieLimits::kObjectsRebuiltPerFrame) {
        return JsonFault{JsonCursor::pointer({"symbols", symbol.name, "frames", std::to_string(f)}),
                         "a frame that builds at most " +
                             std::to_string(MovieLimits::kObjectsRebuiltPerFrame) +
                             " objects anew over the frame before it (the last, for the first), "
                             "nested clips included, found " +
                             std::to_string(objects)};
      }
    }
    return std::nullopt;
  }

  // The stack is the path from the start to the symbol that closes the cycle. Symbols ahead of the
  // target only lead into it and are left out: with Main, A, B on the stack and B placing A, the
  // chain reads "A" > "B" > "A".
  JsonFault cycle(const std::vector<Step>& stack, const Edge& closing) const {
    std::string chain;
    bool inCycle = false;
    for (const auto& step : stack) {
      inCycle = inCycle || step.symbol == closing.target;
      if (inCycle)
        chain += "\"" + movie_.symbols[step.symbol].name + "\" > ";
    }
    chain += "\"" + movie_.symbols[closing.target].name + "\"";
    const auto& owner = movie_.symbols[stack.back().symbol];
    return JsonFault{placementPath(owner, closing),
                     "a symbol that does not contain this one, found \"" +
                         movie_.symbols[closing.target].name + "\" (" + chain +
                         " would contain itself without end)"};
  }

  const MovieData& movie_;
  std::vector<State> state_;
  std::vector<int> height_;
  std::vector<long> firstFrameObjects_;
  std::vector<std::size_t> order_;
};

}  // namespace

std::variant<std::vector<std::size_t>, JsonFault> SymbolGraph::buildOrder(const MovieData& movie) {
  return Walk(movie).run();
}

}  // namespace platform
