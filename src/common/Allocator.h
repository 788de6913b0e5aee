#pragma once
// Settings of the C library's allocator that the print jobs depend on for their speed.

namespace v32 {

// Called when a job begins to paint (a PDF or a printer). Qt's PDF writer, which a printer's job
// goes through as well, takes two buffers of 16 MB for every page it compresses and uses a few
// hundred bytes of them; with the allocator's defaults the heap grows by 32 MB and is handed back to
// the system at every page, which costs several times the page itself. Blocks below 32 MB stay in
// the heap and up to 64 MB of free heap is kept, so every page reuses the same memory; the parts of
// those buffers never written are never resident. A JSON record is left with the defaults, which
// give large blocks back sooner.
void TuneAllocator();

}  // namespace v32
