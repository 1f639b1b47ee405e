// The leak checker of the sanitizer build reads these: system libraries that keep memory we
// cannot free. The message bus library keeps buffers after a failed attempt to reach a
// session bus (there is none under a virtual display); the font configuration library loses
// track of caches it fills from the text layout's start-up thread.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n";
}
