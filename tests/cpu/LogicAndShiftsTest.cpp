/*
 * Table-driven checks of byte logic, shift and rotate instructions through RegisterCaseTest::run.
 * Each row gives the instruction word, the target register with its value and CCR before and
 * after, the state count, and optionally a second register with its value. For example, OR.B
 * R1H,R0L with 0x0F and 0x80 gives 0x8F and sets N.
 */
#include <cstdint>

#include "CpuTest.h"
#include "RegisterCase.h"

namespace {

using namespace reg;
using namespace flag;


TEST_F(RegisterCaseTest, LogicSetsNAndZClearsVKeepsHAndC) {
    const RegisterCase cases[] = {
        {"OR.B R1H,R0L", 0x1418, R0L, 0x0F, V, 0x8F, N, 2, R1H, 0x80},
        {"OR.B #0,R0L of 0", 0xC800, R0L, 0x00, H | C | V, 0x00, H | C | Z, 2},
        {"OR.B #imm to R7H", 0xC7F0, R7H, 0x01, 0x00, 0xF1, N, 2},
        {"XOR.B R1H,R0L to 0", 0x1518, R0L, 0x5A, N | V, 0x00, Z, 2, R1H, 0x5A},
        {"XOR.B #imm,R0L", 0xD8FF, R0L, 0x0F, C, 0xF0, C | N, 2},
        {"AND.B R1H,R0L", 0x1618, R0L, 0xF0, Z, 0x30, 0x00, 2, R1H, 0x3C},
        {"AND.B #0x80,R0L", 0xE880, R0L, 0xFF, H, 0x80, H | N, 2},
        {"AND.B #0,R0L keeps I and bits 6, 4", 0xE800, R0L, 0xFF, 0xD0 | V, 0x00, 0xD0 | Z, 2},
        {"NOT.B of 0xFF", 0x1708, R0L, 0xFF, N | V | C, 0x00, Z | C, 2},
        {"NOT.B of 0x7F", 0x1708, R0L, 0x7F, H, 0x80, H | N, 2},
    };
    for (const RegisterCase& c : cases) run(c);
}

// C takes the bit shifted out. SHAL sets V when bit 7 changes (0x40 gives 0x80), and SHLL clears
// it. ROTXL and ROTXR rotate through C, e.g. 0x40 with C set gives 0x81, while ROTL and ROTR
// ignore C. The 0x10F8 row shows that bits 6 to 4 of the second byte make no difference.
TEST_F(RegisterCaseTest, ShiftsAndRotates) {
    const RegisterCase cases[] = {
        {"SHLL 0x81: C from bit 7, V cleared", 0x1008, R0L, 0x81, V | H, 0x02, C | H, 2},
        {"SHLL 0x80 gives 0", 0x1008, R0L, 0x80, 0x00, 0x00, Z | C, 2},
        {"SHAL 0x40: sign changes, V", 0x1088, R0L, 0x40, 0x00, 0x80, N | V, 2},
        {"SHAL 0xC0: sign kept, no V", 0x1088, R0L, 0xC0, V, 0x80, N | C, 2},
        {"SHAL 0x80: sign changes, V and C", 0x1088, R0L, 0x80, 0x00, 0x00, Z | V | C, 2},
        {"SHAL ignores bits 6-4", 0x10F8, R0L, 0x40, 0x00, 0x80, N | V, 2},
        {"SHLR 0x81: C from bit 0, 0 into bit 7", 0x1108, R0L, 0x81, N | V, 0x40, C, 2},
        {"SHLR 0x01 gives 0", 0x1108, R0L, 0x01, 0x00, 0x00, Z | C, 2},
        {"SHAR 0x81 keeps the sign", 0x1188, R0L, 0x81, V, 0xC0, N | C, 2},
        {"SHAR 0x7E", 0x1188, R0L, 0x7E, C | H, 0x3F, H, 2},
        {"ROTXL 0x80 with C 0", 0x1208, R0L, 0x80, 0x00, 0x00, Z | C, 2},
        {"ROTXL 0x40 with C 1", 0x1208, R0L, 0x40, C | V, 0x81, N, 2},
        {"ROTL 0x81", 0x1288, R0L, 0x81, 0x00, 0x03, C, 2},
        {"ROTL 0x40 ignores C", 0x1288, R0L, 0x40, C, 0x80, N, 2},
        {"ROTXR 0x01 with C 0", 0x1308, R0L, 0x01, 0x00, 0x00, Z | C, 2},
        {"ROTXR 0x02 with C 1", 0x1308, R0L, 0x02, C | V, 0x81, N, 2},
        {"ROTR 0x01", 0x1388, R0L, 0x01, 0x00, 0x80, N | C, 2},
        {"ROTR 0x02 ignores C", 0x1388, R0L, 0x02, C | H, 0x01, H, 2},
        {"SHLL of R7H (field 7)", 0x1007, R7H, 0x21, 0x00, 0x42, 0x00, 2},
    };
    for (const RegisterCase& c : cases) run(c);
}

}  // namespace
