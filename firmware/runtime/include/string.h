/* The part of <string.h> the runtime supplies. */
#ifndef ABACOR_RUNTIME_STRING_H
#define ABACOR_RUNTIME_STRING_H

#include <stddef.h>

void *memcpy(void *destination, const void *source, size_t count);
void *memset(void *destination, int value, size_t count);

#endif
