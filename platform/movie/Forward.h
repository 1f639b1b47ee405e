/*
 * Declares movie types by name, so headers using only pointers or references need no definitions.
 */
#pragma once

namespace platform {

class ClassRegistry;
class JsonCursor;
class Movie;
class MovieLoader;
class MovieLoadResult;
class MovieReader;
class PathData;
class PngFile;
class ScriptTarget;
class SymbolGraph;
struct MovieData;
struct MovieError;
struct PlaceholderSetup;

}  // namespace platform
