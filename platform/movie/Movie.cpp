/*
 * Turns checked movie data into symbols with timelines, and makes display objects from them.
 * Movie::build walks the symbols in build order; for each one, buildTimeline gives every placement
 * a maker closure and every frame its mask and call scripts. Those closures run later, against
 * live clips, so they hold what they need by shared pointer or by copy and never refer back to the
 * MovieData. makeSymbol and makeMain start from a finished symbol, and linked symbols go through
 * the class registry of the current runtime.
 */
#include "platform/movie/Movie.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Overloaded.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Factory.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/movie/ClassRegistry.h"
#include "platform/movie/ScriptTarget.h"
#include "platform/runtime/Runtime.h"

namespace platform {

namespace {

// Width and height are set only where the file gives them, so the field otherwise keeps its own
// size. The text goes in last, when format, wrapping and size are in place.
std::shared_ptr<DisplayObject> makeText(const TextBox& box) {
  auto field = Factory::make<TextField>();
  field->setDefaultTextFormat(box.format);
  field->setMultiline(box.multiline);
  field->setWordWrap(box.wordWrap);
  if (box.width)
    field->setWidth(*box.width);
  if (box.height)
    field->setHeight(*box.height);
  field->setText(box.text);
  return field;
}

// Returns null where no child has the depth. maskScript counts on that, because a placement whose
// object failed to build leaves such a gap.
std::shared_ptr<DisplayObject> timelineChildAt(const Clip& clip, int depth) {
  for (const auto& child : clip.children()) {
    if (child->timelineDepth() == depth)
      return child;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const Movie> Movie::build(const MovieData& data, std::string address) {
  auto movie = std::make_shared<Movie>();
  movie->address_ = std::move(address);
  movie->root_ = data.root;
  // Indexed like data.symbols, so a SymbolInstance's index works here directly. Slots start null
  // and fill in build order; if a symbol came before one it places, maker would capture a null
  // pointer.
  std::vector<std::shared_ptr<const Symbol>> built(data.symbols.size());
  // Children first: a placement's maker holds the finished timeline of the symbol it places.
  for (auto index : data.buildOrder) {
    const auto& symbol = data.symbols[index];
    // The timeline stays null for a linked symbol without frames, and that null is what
    // instantiate hands to the registry.
    auto timeline = symbol.hasTimeline ? buildTimeline(symbol, built) : nullptr;
    built[index] = std::make_shared<const Symbol>(Symbol{symbol.name, symbol.className, timeline});
    movie->symbols_.emplace(symbol.name, built[index]);
  }
  return movie;
}

// The result is in order of symbol name, since symbols_ is an ordered map. Two symbols may name
// the same class, and then both are listed.
std::vector<Movie::LinkedSymbol> Movie::linkedSymbols() const {
  std::vector<LinkedSymbol> linked;
  for (const auto& [name, symbol] : symbols_) {
    if (!symbol->className.empty())
      linked.push_back({name, symbol->className, symbol->timeline});
  }
  return linked;
}

std::shared_ptr<DisplayObject> Movie::makeSymbol(std::string_view name) const {
  auto it = symbols_.find(name);
  if (it == symbols_.end())
    throw std::out_of_range("The movie " + address_ + " has no symbol \"" + std::string(name) +
                            "\"");
  return instantiate(*it->second);
}

std::shared_ptr<DisplayObject> Movie::makeMain() const {
  std::shared_ptr<DisplayObject> main;
  {
    // First-frame scripts are held back while this scope lasts, so that setMovieRoot comes before
    // them. Without it they would run inside makeSymbol, on an object not yet marked as root.
    Factory::DeferScripts defer;
    main = makeSymbol(root_);
    main->setMovieRoot(true);
  }
  // Must stay outside the scope above, with the deferral over. When makeSymbol throws, this line
  // is not reached and no main object is returned.
  Clip::runPendingScripts(main);
  return main;
}

// Only a symbol linked to a class asks for the current runtime, so plain clips can be made where
// there is none.
std::shared_ptr<DisplayObject> Movie::instantiate(const Symbol& symbol) {
  if (symbol.className.empty())
    return Factory::makeWithTimeline<Clip>(symbol.timeline);
  return Runtime::current().classes().make(symbol.className, symbol.timeline);
}

// Chooses by content kind once, at build time, and returns a closure that makes a new object on
// each call. The closures capture by value because `placement` and `built` are gone when they run;
// elements, text boxes and pixels are shared pointers, so instances share them.
std::function<std::shared_ptr<DisplayObject>()> Movie::maker(
    const PlacementData& placement, const std::vector<std::shared_ptr<const Symbol>>& built) {
  return std::visit(
      Overloaded{
          [&](const SymbolInstance& instance) -> std::function<std::shared_ptr<DisplayObject>()> {
            // Each instance is an error boundary of its own: an unknown class or a failing
            // constructor is reported, and the rest of the frame is built.
            return [symbol = built[instance.index]]() -> std::shared_ptr<DisplayObject> {
              // Without a runtime there is no error sink to report to, so an exception goes on to
              // the caller.
              if (!Runtime::hasCurrent())
                return instantiate(*symbol);
              std::shared_ptr<DisplayObject> object;
              // When instantiate throws, `object` is still null, and null is the answer for this
              // placement.
              runGuarded(Runtime::current().errorSink(), [&] { object = instantiate(*symbol); });
              return object;
            };
          },
          [](const ShapeDrawing& drawing) -> std::function<std::shared_ptr<DisplayObject>()> {
            return [elements = drawing.elements]() -> std::shared_ptr<DisplayObject> {
              auto shape = Factory::make<Shape>();
              shape->graphics().draw(*elements);
              return shape;
            };
          },
          [](const std::shared_ptr<const TextBox>& box)
              -> std::function<std::shared_ptr<DisplayObject>()> {
            return [box] { return makeText(*box); };
          },
          [](const BitmapImage& image) -> std::function<std::shared_ptr<DisplayObject>()> {
            return
                [pixels = image.pixels, smooth = image.smooth]() -> std::shared_ptr<DisplayObject> {
                  return Factory::make<Bitmap>(pixels, smooth);
                };
          },
      },
      placement.content);
}

// The payload of a setup or setProp call is copied once into a shared pointer, so copies of the
// script share it instead of copying its JSON. `refused` keeps its own copy of the symbol name
// because the script outlives the build.
FrameScript Movie::callScript(const FrameCall& call, const std::string& symbolName) {
  auto refused = [symbolName](Clip& clip, const std::string& what) {
    return std::runtime_error("The symbol \"" + symbolName + "\" calls " + what +
                              ", which its class " + clip.classInfo().fullName() +
                              " does not take");
  };
  return std::visit(
      Overloaded{
          [](const StopCall&) -> FrameScript { return [](Clip& clip) { clip.stop(); }; },
          [&](const PlaceholderSetup& setup) -> FrameScript {
            return [setup = std::make_shared<const PlaceholderSetup>(setup), refused](Clip& clip) {
              // The cast gives null for a clip that is no ScriptTarget. That ends in the same
              // error as a target that answers false.
              auto* target = dynamic_cast<ScriptTarget*>(&clip);
              if (!target || !target->setup(*setup))
                throw refused(clip, "setup");
            };
          },
          [&](const SetPropCall& setProp) -> FrameScript {
            return [setProp = std::make_shared<const SetPropCall>(setProp), refused](Clip& clip) {
              auto* target = dynamic_cast<ScriptTarget*>(&clip);
              if (!target || !target->setProp(setProp->key, setProp->value))
                throw refused(clip, "setProp(\"" + setProp->key + "\")");
            };
          },
      },
      call);
}

// Pairs each masked depth with its mask on this frame, or with nothing. If depth 5 is masked by
// depth 9 on the first frame only, the second frame's script holds 5 with no mask and calls
// setMask with null, which clears it.
FrameScript Movie::maskScript(const FrameData& frame, const std::vector<int>& maskedDepths) {
  std::vector<std::pair<int, std::optional<int>>> masks;
  for (int depth : maskedDepths) {
    std::optional<int> mask;
    for (const auto& placement : frame.placements) {
      if (placement.depth == depth)
        mask = placement.maskDepth;
    }
    masks.emplace_back(depth, mask);
  }
  return [masks = std::move(masks)](Clip& clip) {
    for (const auto& [depth, maskDepth] : masks) {
      // Children are looked up when the script runs, since each clip made from the timeline has
      // objects of its own.
      auto mask = maskDepth ? timelineChildAt(clip, *maskDepth) : nullptr;
      if (auto object = timelineChildAt(clip, depth))
        object->setMask(std::move(mask));
      else if (mask)
        // The masked object failed to build: its mask is no art of its own and stays unseen
        // (masking ignores the mask's own visibility).
        mask->setVisible(false);
    }
  };
}

std::shared_ptr<const Timeline> Movie::buildTimeline(
    const SymbolData& data, const std::vector<std::shared_ptr<const Symbol>>& built) {
  // The depths the symbol masks on some frame. Each frame sets their masks as it gives them,
  // and clears them where it gives none; other objects' masks are left to code.
  std::vector<int> maskedDepths;
  // All frames are scanned before any is built, because frames on either side of a masked one must
  // clear the mask too, including the first frame after a loop.
  for (const auto& frame : data.frames) {
    for (const auto& placement : frame.placements) {
      if (placement.maskDepth && std::find(maskedDepths.begin(), maskedDepths.end(),
                                           placement.depth) == maskedDepths.end())
        maskedDepths.push_back(placement.depth);
    }
  }

  TimelineBuilder builder;
  for (const auto& frame : data.frames) {
    std::vector<std::function<std::shared_ptr<DisplayObject>()>> makers;
    makers.reserve(frame.placements.size());
    for (const auto& placement : frame.placements)
      makers.push_back(maker(placement, built));
    auto masks = maskedDepths.empty() ? FrameScript() : maskScript(frame, maskedDepths);
    // A held frame repeats its placements as the same objects; its calls run on its first
    // frame only.
    for (int held = 0; held < frame.hold; ++held) {
      // A frame with hold 3 opens three builder frames here. All three get the same makers and the
      // mask script, while its calls and its newInstance flag count on the first only; repeating
      // the flag would start a new object on each held frame.
      builder.frame();
      for (std::size_t i = 0; i < frame.placements.size(); ++i) {
        const auto& placement = frame.placements[i];
        builder.place(placement.depth, placement.identity, makers[i], placement.name,
                      placement.look, placement.newInstance && held == 0);
      }
      if (masks)
        builder.script(masks);
      if (held == 0) {
        for (const auto& call : frame.calls)
          builder.script(callScript(call, data.name));
      }
    }
  }
  return builder.build();
}

}  // namespace platform
