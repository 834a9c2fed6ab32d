/* The user's data: the values the user keeps (memories, TVM registers,
   statistics, cash flows, display format), gathered in one block with a
   header of its own, so that a new build of the firmware can take them
   over from the one before.

   The board support keeps the block at a place the ROM image names in its
   descriptor (user_data_descriptor.h), where start-up neither clears nor
   initialises it, and seals it after every key. The emulator writes the
   block of a state saved with another build into RAM after a reset, and
   the firmware keeps it when it is whole. firmware/README.md ("The user's
   data") lays the block out byte by byte. */
#ifndef CALCULATOR_USER_DATA_H
#define CALCULATOR_USER_DATA_H

#include <stdint.h>
#include <user_data_descriptor.h>

#include "arithmetic/decimal.h"
#include "finance/cash_flows.h"
#include "finance/tvm.h"
#include "statistics.h"

/* Raised whenever a field of the block is added, removed, moved or changes
   its meaning, its type's included: a new build then starts afresh rather
   than misreading the values of the one before. */
#define USER_DATA_VERSION 1

#define USER_DATA_REGISTERS 10

typedef struct {
    uint8_t magic[USER_DATA_MAGIC_SIZE];
    uint16_t version;   /* USER_DATA_VERSION */
    uint16_t size;      /* of the whole block, this header included */
    uint16_t checksum;  /* of the bytes after the header */
} UserDataHeader;

typedef struct {
    UserDataHeader header;
    decimal registers[USER_DATA_REGISTERS];  /* STO and RCL 0 to 9 */
    decimal memory;                          /* M */
    TvmRegisters tvm;                        /* N, I/YR, PV, PMT, FV, P/YR, BEGIN */
    uint8_t decimals;                        /* FIX n: digits after the point, 0 to 9 */
    uint8_t scientific;                      /* the scientific display format instead of FIX */
    Statistics statistics;
    CashFlows flows;
} UserData;

/* What the ROM image says of the block, at USER_DATA_DESCRIPTOR. */
typedef struct {
    uint8_t magic[USER_DATA_MAGIC_SIZE];
    uint16_t version;
    uint16_t address;
    uint16_t size;
} UserDataDescriptor;

/* The block is one the firmware sealed, of this layout. */
uint8_t user_data_whole(const UserData *u);
/* Writes the header for the values as they are. */
void user_data_seal(UserData *u);

/* Power-on of a block that is not whole: FIX 2, P/YR 12, payments at the
   end of periods, everything else clear; sealed. */
void user_data_init(UserData *u);
/* CLR ALL: the registers, M, the TVM registers, statistics and cash flows;
   P/YR, BEGIN and the display format stay. */
void user_data_clear(UserData *u);

#endif
