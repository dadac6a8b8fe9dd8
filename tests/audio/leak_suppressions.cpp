// Opening the audio device loads the system's message-bus library, whose one-time allocations LeakSanitizer reports.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
