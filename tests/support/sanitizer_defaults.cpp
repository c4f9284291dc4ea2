// What every run of the tests under AddressSanitizer starts from; ASAN_OPTIONS still adds to it and overrides it.
#if defined(__SANITIZE_ADDRESS__)

// The sound mixer reads the clips' samples on the card's thread without instrumentation, so the sanitizer cannot
// report a voice that plays on from a clip that has been freed, and freed memory would still hold the samples. Filling
// every freed block makes such a voice heard as something else.
extern "C" const char* __asan_default_options() { return "max_free_fill_size=2147483647:free_fill_byte=255"; }

#endif
