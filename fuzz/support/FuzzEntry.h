#pragma once
// A fuzz entry feeds one input to one reader of outside input and checks what must hold for any
// input. The same entries run under libFuzzer (fuzz/) and in the test suite, which replays the
// inputs that once failed (tests/fuzz/).
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QString>

namespace v32fuzz {

// "" when every check held; otherwise what failed.
using EntryFn = QString (*)(const uint8_t* data, size_t size);

struct Entry {
    const char* name;
    EntryFn run;
};

// Every entry linked in, in no particular order.
const std::vector<Entry>& Entries();
const Entry* FindEntry(const char* name);

struct Register {
    Register(const char* name, EntryFn run);
};

}  // namespace v32fuzz

// Defines the entry NAME; the body sees data and size. One entry per file in fuzz/entries/, named
// after it: the build makes one fuzz program per file.
#define V32_FUZZ_ENTRY(NAME)                                                         \
    static QString v32fuzz_##NAME(const uint8_t* data, size_t size);                 \
    static const v32fuzz::Register v32fuzz_register_##NAME(#NAME, v32fuzz_##NAME);  \
    static QString v32fuzz_##NAME(const uint8_t* data, size_t size)

// Ends the entry with a failure when cond does not hold.
#define V32_CHECK(cond, what)                          \
    do {                                               \
        if (!(cond)) return QStringLiteral(what);      \
    } while (0)
