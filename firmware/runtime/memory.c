/* memcpy and memset, which GCC calls for struct copies and large
   initialisers. Plain loops: the compiler does not turn them back into
   calls of themselves. A copy between even addresses of an even count, as
   of every struct with a 16-bit member, goes a word at a time: a third of
   the states of a byte at a time. */
#include <stdint.h>
#include <string.h>

void *memcpy(void *destination, const void *source, size_t count)
{
    unsigned char *to = destination;
    const unsigned char *from = source;
    if ((((uintptr_t)to | (uintptr_t)from | count) & 1) == 0) {
        uint16_t *word_to = destination;
        const uint16_t *word_from = source;
        for (count >>= 1; count != 0; --count)
            *word_to++ = *word_from++;
        return destination;
    }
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
