/* memcpy and memset, which GCC calls for struct copies and large
   initialisers. Plain byte loops: the compiler does not turn them back into
   calls of themselves. */
#include <string.h>

void *memcpy(void *destination, const void *source, size_t count)
{
    unsigned char *to = destination;
    const unsigned char *from = source;
    while (count--)
        *to++ = *from++;
    return destination;
}

void *memset(void *destination, int value, size_t count)
{
    unsigned char *to = destination;
    while (count--)
        *to++ = (unsigned char)value;
    return destination;
}
