// Include in exactly one source file of a test program that draws text through cairo.
// Fontconfig keeps its configuration and font caches for the life of the process and
// never frees them at exit; LeakSanitizer would report them as leaks of every such test.
#pragma once

extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
