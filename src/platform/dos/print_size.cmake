# Prints the size of the .COM file; the linker has already printed what the
# whole segment holds, BSS and stack included.
file(SIZE ${COM_FILE} com_bytes)
message("${COM_FILE}: ${com_bytes} bytes")
