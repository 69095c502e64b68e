// The memory functions that g++ calls for copies and clears of arrays and
// records, even in freestanding code. String instructions in real mode walk
// DS:SI and ES:DI by CX; the start-up sets ES = DS. Start-up leaves the direction
// flag clear.
#include <cstddef>
#include <cstdint>

extern "C" {

void* memcpy(void* destination, const void* source, size_t count) {
    void* d = destination;
    asm volatile("rep movsb" : "+D"(d), "+S"(source), "+c"(count) : : "memory");
    return destination;
}

void* memset(void* destination, int value, size_t count) {
    void* d = destination;
    asm volatile("rep stosb" : "+D"(d), "+c"(count) : "a"(value) : "memory");
    return destination;
}

// Overlapping ranges: copy from the top down when the destination lies above
// the source.
void* memmove(void* destination, const void* source, size_t count) {
    if (reinterpret_cast<uintptr_t>(destination) <= reinterpret_cast<uintptr_t>(source))
        return memcpy(destination, source, count);
    void* d = static_cast<char*>(destination) + count - 1;
    const void* s = static_cast<const char*>(source) + count - 1;
    asm volatile("std\n\trep movsb\n\tcld" : "+D"(d), "+S"(s), "+c"(count) : : "cc", "memory");
    return destination;
}
}
