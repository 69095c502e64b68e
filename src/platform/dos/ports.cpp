// The chip's ports, reached with IN and OUT: real mode has no I/O
// protection, so no rights are needed.
#include "seam/platform.h"

void port_write(uint16_t port, uint8_t value) { asm volatile("outb %0, %1" : : "a"(value), "Nd"(port)); }

uint8_t port_read(uint16_t port) {
    uint8_t value;
    asm volatile("inb %1, %0" : "=a"(value) : "Nd"(port));
    return value;
}
