#pragma once
// How long jobs use the C library's allocator, for their memory and speed. The two settings are
// process-wide and stay set for the rest of the run.

namespace v32 {

// Called first thing in main. Blocks of 1 MB and more are mapped on their own and go back to the
// system as soon as they are freed. By default the allocator raises that threshold (up to 32 MB) each
// time it frees such a block, after which the lists a long module fills and sorts stay resident in
// the heap once freed: a module of a million procedures peaked some 8 MB higher.
void ReturnLargeBlocks();

// Called when a job begins to paint (a PDF or a printer). Qt's PDF writer, which a printer's job
// goes through as well, takes two buffers of 16 MB for every page it compresses and uses a few
// hundred bytes of them; mapped on their own, or with the heap trimmed back after them, they cost
// several times the page itself. Blocks below 32 MB stay in the heap and up to 64 MB of free heap is
// kept, so every page reuses the same memory; the parts of those buffers never written are never
// resident.
void KeepPageBuffers();

// Gives the heap's free pages back to the system, wherever they are in it. Called every few
// thousand pages of a painted job: with the page buffers kept in the heap, so are the blocks a
// growing list leaves behind, and a job of a million pages kept some 30 MB of them.
void GiveBackFreeMemory();

}  // namespace v32
