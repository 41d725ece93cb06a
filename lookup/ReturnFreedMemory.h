#pragma once

namespace kosha {

// Gives the memory that the allocator holds free back to the system: the engines call it once they have built
// their lists, so that what the building used and freed does not stay in the program's resident memory. Does
// nothing where the C library has no such call.
void ReturnFreedMemory();

} // namespace kosha
