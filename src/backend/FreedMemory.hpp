#pragma once

namespace tp {

// Hands the pages of freed blocks back to the system. The allocator keeps the holes that
// freed pictures leave amid the heap, and over days of play they add up to MB of
// resident memory the game does not use.
void GiveFreedMemoryBack();

}  // namespace tp
