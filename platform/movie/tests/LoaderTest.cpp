/*
 * Tests loading movies from files through `MovieLoader`, from the address to the finished main
 * object. Each test writes its files under the scratch folder, loads them with `loadNow`, which
 * runs the host until the callback has answered, and looks at the result or its error text.
 * Covered are the address a movie reports, the failures, what each class domain registers, and
 * where bitmaps may come from. Files written below "course/" are the ones addresses reach, as
 * `root_` is the resolver's root.
 */
#include <gtest/gtest.h>

#include "MovieHostTest.h"
#include "MovieTestSupport.h"
#include "platform/files/AddressResolver.h"
#include "platform/movie/MovieLoader.h"

namespace platform {
namespace {

using testing::ChildFinder;

// A movie whose root holds one instance of its symbol "Star", drawn as a line to (size, size).
std::string starMovie(int size, const std::string& rootClass = "") {
  // The text is joined from raw string pieces: a size of 7 gives the path "M 0 0 L 7 7", and an
  // empty `rootClass` leaves the "class" key out altogether.
  return R"({"version": 1, "root": "Main", "symbols": {
    "Main": {)" +
         (rootClass.empty() ? std::string() : "\"class\": \"" + rootClass + "\", ") +
         R"("frames": [{"place": [{"depth": 1, "symbol": "Star", "name": "star"}]}]},
    "Star": {"frames": [{"place": [{"depth": 1, "shape": [
      {"line": {"thickness": 1}}, {"path": "M 0 0 L )" +
         std::to_string(size) + " " + std::to_string(size) + R"("}]}]}]}}})";
}

class LoaderTest : public testing::MovieHostTest {
 protected:
  void SetUp() override {
    MovieHostTest::SetUp();
    // The resolver is an optional because it is built only here, from `root_`, after the base
    // fixture's own set-up.
    resolver_.emplace(CourseRoot(root_));
  }

  // Loads the address and lets the host run until the answer is in.
  MovieLoadResult loadNow(std::string_view address, ClassDomain domain = ClassDomain::Own,
                          AddressForm form = AddressForm::Application) {
    // The loader and `answer`, which the callback holds by reference, are locals that must stay
    // alive until `settle` has run.
    MovieLoader loader(*resolver_, host_->files(), form);
    std::optional<MovieLoadResult> answer;
    loader.load(address, domain, [&answer](MovieLoadResult result) { answer = std::move(result); });
    // The answer has to come in a later turn, so at this point it must still be missing.
    EXPECT_FALSE(answer) << "answered inside load()";
    host_->settle();
    EXPECT_TRUE(answer) << "no answer after the event loop settled";
    // A failed EXPECT does not stop the function, so a missing answer becomes an empty result
    // instead of a read of an empty optional.
    return answer.value_or(MovieLoadResult{});
  }

  // The end point of the star's line: which movie's "Star" the main object shows.
  static double starSize(const MovieLoadResult& result) {
    // Goes from the main object to "star" and its only child, the shape. Entry 0 of its drawing is
    // the line style and entry 1 the path, whose last number is the end point's y: 7 for "M 0 0 L
    // 7 7".
    auto main = std::static_pointer_cast<Clip>(result.main);
    auto star = std::static_pointer_cast<Clip>(main->childByName("star"));
    auto shape = std::static_pointer_cast<Shape>(star->childAt(0));
    return std::get<GraphicsPath>(shape->graphics().readBack().at(1)).data.back();
  }

  std::optional<AddressResolver> resolver_;
};

TEST_F(LoaderTest, AMovieLoadsInALaterTurnWithItsMainObjectAndItsAddress) {
  write("course/externalSWF/{Unit 1}/Activity 1/root.movie", starMovie(7));
  auto result = loadNow("externalSWF/{Unit 1}/Activity 1/root.movie");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_TRUE(result.main->isMovieRoot());
  EXPECT_EQ(starSize(result), 7);
  // Braces and blanks are escaped in the reported address: { is %7B, } is %7D and a blank is %20.
  // Resolving that address must lead back to the same file.
  EXPECT_EQ(result.movie->address(), "app:/externalSWF/%7BUnit%201%7D/Activity%201/root.movie");
  EXPECT_EQ(*resolver_->resolve(result.movie->address()),
            root_ / "externalSWF/{Unit 1}/Activity 1/root.movie");
}

TEST_F(LoaderTest, AMovieRunByItselfKnowsItsAddressOnTheDisk) {
  write("course/externalSWF/{Unit 1}/root.movie", starMovie(7));
  auto result =
      loadNow("app:/externalSWF/%7BUnit%201%7D/root.movie", ClassDomain::Own, AddressForm::Disk);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.movie->address(),
            "file://" + root_.string() + "/externalSWF/%7BUnit%201%7D/root.movie");
  EXPECT_EQ(*resolver_->resolve(result.movie->address()),
            root_ / "externalSWF/{Unit 1}/root.movie");
}

TEST_F(LoaderTest, AMissingOrInvalidFileIsAFailedLoadNamingTheFile) {
  // Three failures at three stages: the file is not there, its JSON lacks a required key, and the
  // address climbs out of the root. Each message names the file or the address.
  auto missing = loadNow("library.movie");
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.error,
            "Cannot read \"library.movie\": no such file " + (root_ / "library.movie").string());

  write("course/externalSWF/root.movie", R"({"version": 1, "root": "Main"})");
  auto invalid = loadNow("externalSWF/root.movie");
  EXPECT_FALSE(invalid.ok());
  EXPECT_EQ(invalid.error, (root_ / "externalSWF/root.movie").string() +
                               ": the document: expected the key \"symbols\"");

  auto outside = loadNow("../secret.movie");
  EXPECT_FALSE(outside.ok());
  EXPECT_TRUE(outside.error.starts_with("Cannot read \"../secret.movie\": the address is refused"))
      << outside.error;
}

TEST_F(LoaderTest, AMainObjectOfAnUnknownClassIsAFailedLoadNamingTheClass) {
  // A class missing for the main object fails the whole load, whereas one missing for a child on a
  // frame is reported and the rest of the frame is built.
  write("course/library.movie", starMovie(1, "vendel.tiravo.library.Library"));
  auto result = loadNow("library.movie", ClassDomain::Program);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, (root_ / "library.movie").string() +
                              ": its main object cannot be made: No class named "
                              "\"vendel.tiravo.library.Library\" is available");
}

TEST_F(LoaderTest, TheProgramsDomainGivesKnownClassesTheirDrawnTimelines) {
  const char* const library = R"({"version": 1, "root": "Main", "symbols": {
    "Main": {"frames": [{}]},
    "Button": {"class": "test.ChildFinder", "frames": [{"place": [
      {"depth": 1, "symbol": "Icon", "name": "icon"}]}]},
    "Icon": {"frames": [{}]}}})";
  write("course/library.movie", library);
  write("course/externalSWF/root.movie", library);

  // The Own load has to come before the Program one: a link once made holds, so in the other order
  // the check for a null timeline would find the library's.
  ASSERT_TRUE(loadNow("externalSWF/root.movie", ClassDomain::Own).ok());
  EXPECT_EQ(registry_.linkedTimeline("test.ChildFinder"), nullptr)
      << "a content movie's own domain registers nothing";

  ASSERT_TRUE(loadNow("library.movie", ClassDomain::Program).ok());
  auto button = std::dynamic_pointer_cast<ChildFinder>(registry_.make("test.ChildFinder"));
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->iconSeen) << "made by name, with the library's drawing";
}

TEST_F(LoaderTest, SymbolNamesBelongToTheirMovieEvenInTheProgramsDomain) {
  // Both movies use the names "Main" and "Star"; only the size tells whose star was built.
  write("course/a.movie", starMovie(10));
  write("course/b.movie", starMovie(20));
  auto first = loadNow("a.movie", ClassDomain::Program);
  auto second = loadNow("b.movie", ClassDomain::Program);
  ASSERT_TRUE(first.ok() && second.ok());
  EXPECT_EQ(starSize(first), 10);
  EXPECT_EQ(starSize(second), 20);
  // `makeMain` runs here after b.movie has loaded, so a lookup by name shared between the movies
  // would give 20.
  EXPECT_EQ(starSize({first.movie, first.movie->makeMain(), {}}), 10)
      << "a later instance of the first movie still finds its own symbol";
}

TEST_F(LoaderTest, BitmapsComeFromTheMoviesOwnFolder) {
  // The sides differ, so a height of 5 also shows that width and height are not swapped. The PNG
  // is written straight to the disk, which is why its folder is created first.
  PixelBlock dot(2, 5);
  std::filesystem::create_directories(root_ / "externalSWF/images");
  ASSERT_TRUE(dot.writePng((root_ / "externalSWF/images/dot.png").string()));
  // "images/dot.png" is relative to the movie's folder, externalSWF, and not to the course root.
  write("course/externalSWF/root.movie",
        R"({"version": 1, "root": "Main", "symbols": {"Main": {"frames": [{"place": [
          {"depth": 1, "bitmap": {"file": "images/dot.png"}}]}]}}})");
  auto result = loadNow("externalSWF/root.movie");
  ASSERT_TRUE(result.ok()) << result.error;
  auto bitmap =
      std::static_pointer_cast<Bitmap>(std::static_pointer_cast<Clip>(result.main)->childAt(0));
  EXPECT_EQ(bitmap->pixels()->height(), 5);
}

TEST_F(LoaderTest, ABitmapLinkLeadingOutOfTheCourseIsRefused) {
  // The link's target is no PNG. Were the link followed, the error would be "it is not a PNG
  // file", so the message expected below shows the refusal came before any decoding.
  write("outside/dot.png", "whatever lies outside");
  std::filesystem::create_symlink(scratch_ / "outside/dot.png", root_ / "dot.png");
  write("course/root.movie",
        R"({"version": 1, "root": "Main", "symbols": {"Main": {"frames": [{"place": [
          {"depth": 1, "bitmap": {"file": "dot.png"}}]}]}}})");
  auto result = loadNow("root.movie");
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.error.find("\"dot.png\": it is refused: a link in it leads out of the "
                                "course root") != std::string::npos)
      << result.error;
}

}  // namespace
}  // namespace platform
