// One libFuzzer program per fuzz entry; the build names the entry in V32_FUZZ_ENTRY_NAME. A failed
// check aborts, so libFuzzer keeps the input like any crash.
#include <cstdio>
#include <cstdlib>

#include "FuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const v32fuzz::Entry* entry = v32fuzz::FindEntry(V32_FUZZ_ENTRY_NAME);
    if (!entry) {
        std::fprintf(stderr, "no fuzz entry named %s\n", V32_FUZZ_ENTRY_NAME);
        std::abort();
    }
    const QString failure = entry->run(data, size);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", V32_FUZZ_ENTRY_NAME, qPrintable(failure));
        std::abort();
    }
    return 0;
}
