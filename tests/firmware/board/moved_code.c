/* Linked before the firmware's own code, this moves all of it, as a new
   version of the firmware would: another ROM image, whose user data keeps
   its layout. */
#include <stdint.h>

uint16_t moved_code(const uint8_t *bytes, uint8_t count)
{
    uint16_t sum = 0;
    while (count--)
        sum = (uint16_t)(sum * 31 + *bytes++);
    return sum;
}
