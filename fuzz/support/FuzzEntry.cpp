/*
 * Keeps one table of fuzz entries, which Register constructors fill during static initialization
 * and FindEntry searches by exact name.
 */
#include "FuzzEntry.h"

#include <cstring>

namespace v32fuzz {

namespace {
std::vector<Entry>& registry() {
    // A function-local static exists before the first Register uses it, whatever order the entry
    // files initialize in.
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

const std::vector<Entry>& Entries() { return registry(); }

const Entry* FindEntry(const char* name) {
    for (const Entry& e : registry())
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

Register::Register(const char* name, EntryFn run) { registry().push_back({name, run}); }

}  // namespace v32fuzz
