// A library for the loader's tests: one function to find, and nothing the
// process holds already, so whether it stays loaded can be seen.
extern "C" __attribute__((visibility("default"))) int zepa_prova_presente() { return 42; }
