// Fontconfig, which the platform's fonts come from, keeps its caches until the process ends;
// LeakSanitizer would report them after every test that draws text.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
