// Built into the game and the tests alike, so that both run under the sanitizers with nothing in the environment.

// The JVM handles its own segmentation faults, and what it allocates it keeps to the end.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:intercept_tls_get_addr=0";
}

// SDL leaves a D-Bus buffer behind when it opens a display.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:Java_java_util_zip_Inflater\nleak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
