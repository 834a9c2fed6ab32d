/* The user's data block: its header and its power-on values. */
#include "user_data.h"

static const uint8_t magic[USER_DATA_MAGIC_SIZE] = USER_DATA_MAGIC;

/* The size of the layout that firmware/README.md gives for this
   USER_DATA_VERSION: a block of another size fails to build here until the
   table there, the version and this size follow. */
typedef char user_data_layout_is_documented[sizeof(UserData) == 670 ? 1 : -1];

/* Rotate left by one bit, then add the byte, for every byte after the
   header; the emulator checks a block it takes over the same way. */
static uint16_t checksum(const UserData *u)
{
    const uint8_t *byte = (const uint8_t *)u + sizeof u->header;
    const uint8_t *end = (const uint8_t *)u + sizeof *u;
    uint16_t sum = 0;
    while (byte != end)
        sum = (uint16_t)((uint16_t)(sum << 1 | sum >> 15) + *byte++);
    return sum;
}

uint8_t user_data_whole(const UserData *u)
{
    uint8_t i;
    for (i = 0; i < USER_DATA_MAGIC_SIZE; ++i)
        if (u->header.magic[i] != magic[i])
            return 0;
    return u->header.version == USER_DATA_VERSION && u->header.size == sizeof *u &&
           u->header.checksum == checksum(u);
}

void user_data_seal(UserData *u)
{
    uint8_t i;
    for (i = 0; i < USER_DATA_MAGIC_SIZE; ++i)
        u->header.magic[i] = magic[i];
    u->header.version = USER_DATA_VERSION;
    u->header.size = sizeof *u;
    u->header.checksum = checksum(u);
}

void user_data_clear(UserData *u)
{
    uint8_t i;
    for (i = 0; i < USER_DATA_REGISTERS; ++i)
        dec_zero(&u->registers[i]);
    dec_zero(&u->memory);
    tvm_clear(&u->tvm);
    statistics_clear(&u->statistics);
    cash_flows_clear(&u->flows);
}

void user_data_init(UserData *u)
{
    tvm_init(&u->tvm);
    u->decimals = 2;
    u->scientific = 0;
    user_data_clear(u);
    user_data_seal(u);
}
