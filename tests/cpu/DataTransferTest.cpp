#include <cstdint>

#include "CpuTest.h"
#include "memory/RegisterAddresses.h"

namespace {

using namespace reg;
using namespace flag;


// A move with R2 as pointer (or source) and R3 as data register, and one word
// of RAM at 0xF800. CCR starts as H, C, V and Z: H and C must stay, V must go,
// N and Z follow the value moved.
struct MoveCase {
    const char* what;
    std::uint16_t first, second;  // second: the second word of a 4-byte form
    unsigned length;
    std::uint32_t states;
    std::uint16_t r2Before, r3Before, memoryBefore;
    std::uint16_t r2After, r3After, memoryAfter;
    std::uint8_t nz;  // N and Z expected after
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

constexpr std::uint16_t word = 0xF800;
constexpr std::uint8_t ccrBefore = H | C | V | Z;

const MoveCase moveCases[] = {
    // register and immediate
    {"MOV.B R2H,R3L", 0x0C2B, 0, 2, 2, 0x8001, 0x1111, 0, 0x8001, 0x1180, 0, N},
    {"MOV.W R2,R3 (fields 10, 11)", 0x0DAB, 0, 2, 2, 0x0080, 0x1111, 0, 0x0080, 0x0080, 0, 0},
    {"MOV.W R2,R3 of 0", 0x0D23, 0, 2, 2, 0x0000, 0x1111, 0, 0x0000, 0x0000, 0, Z},
    {"MOV.B #0,R3H", 0xF300, 0, 2, 2, 0, 0x1111, 0, 0, 0x0011, 0, Z},
    {"MOV.W #0x8000,R3 (field 11)", 0x790B, 0x8000, 4, 4, 0, 0x1111, 0, 0, 0x8000, 0, N},
    // @aa:16 and @Rn, words at odd addresses use the even address below
    {"MOV.B @aa:16,R3L", 0x6A0B, word + 1, 4, 6, 0, 0x1111, 0x1280, 0, 0x1180, 0x1280, N},
    {"MOV.B R3L,@aa:16", 0x6A8B, word, 4, 6, 0, 0x1100, 0x5555, 0, 0x1100, 0x0055, Z},
    {"MOV.W @aa:16,R3", 0x6B03, word, 4, 6, 0, 0x1111, 0x0100, 0, 0x0100, 0x0100, 0},
    {"MOV.W R3,@aa:16 odd", 0x6B83, word + 1, 4, 6, 0, 0x9000, 0x5555, 0, 0x9000, 0x9000, N},
    {"MOV.B @R2,R3L odd", 0x682B, 0, 2, 4, word + 1, 0x1111, 0x1234, word + 1, 0x1134, 0x1234, 0},
    {"MOV.B R3L,@R2", 0x68AB, 0, 2, 4, word, 0x00FF, 0x1234, word, 0x00FF, 0xFF34, N},
    {"MOV.W @R2,R3 odd", 0x6923, 0, 2, 4, word + 1, 0x1111, 0x8765, word + 1, 0x8765, 0x8765, N},
    {"MOV.W R3,@R2 odd", 0x69A3, 0, 2, 4, word + 1, 0x0000, 0x5555, word + 1, 0x0000, 0x0000, Z},
    // @(d:16,Rn), the sum wrapping at 16 bits
    {"MOV.B @(0x10,R2),R3L", 0x6E2B, 0x0010, 4, 6, word - 0x10, 0x1111, 0x4321, word - 0x10, 0x1143, 0x4321, 0},
    {"MOV.B R3L,@(-1,R2)", 0x6EAB, 0xFFFF, 4, 6, word + 2, 0x2277, 0x5555, word + 2, 0x2277, 0x5577, 0},
    {"MOV.W @(-2,R2),R3", 0x6F23, 0xFFFE, 4, 6, word + 2, 0x1111, 0xFFFF, word + 2, 0xFFFF, 0xFFFF, N},
    {"MOV.W R3,@(0x0800,R2) wraps", 0x6FA3, 0x0800, 4, 6, 0xF000, 0x4000, 0x5555, 0xF000, 0x4000, 0x4000, 0},
    // @Rn+ and @-Rn
    {"MOV.B @R2+,R3L", 0x6C2B, 0, 2, 6, word, 0x1111, 0x8012, word + 1, 0x1180, 0x8012, N},
    {"MOV.W @R2+,R3", 0x6D23, 0, 2, 6, word, 0x1111, 0x0000, word + 2, 0x0000, 0x0000, Z},
    {"MOV.W @R2+,R3 odd", 0x6D23, 0, 2, 6, word + 1, 0x1111, 0x2345, word + 3, 0x2345, 0x2345, 0},
    {"MOV.B R3L,@-R2", 0x6CAB, 0, 2, 6, word + 2, 0x1180, 0x5555, word + 1, 0x1180, 0x5580, N},
    {"MOV.W R3,@-R2", 0x6DA3, 0, 2, 6, word + 2, 0x7FFF, 0x5555, word, 0x7FFF, 0x7FFF, 0},
    // the pointer is also the data register
    {"MOV.B @R2+,R2L increments the loaded pair", 0x6C2A, 0, 2, 6, word, 0x1111, 0x3456, 0xF835, 0x1111, 0x3456, 0},
    {"MOV.B @R2+,R2H", 0x6C22, 0, 2, 6, word, 0x1111, 0x9056, 0x9001, 0x1111, 0x9056, N},
    {"MOV.B R2L,@-R2 stores the decremented byte", 0x6CAA, 0, 2, 6, word + 1, 0x1111, 0x5555, word, 0x1111, 0x0055, Z},
    {"MOV.W @R2+,R2 leaves the word plus 2", 0x6D22, 0, 2, 6, word, 0x1111, 0x1234, 0x1236, 0x1111, 0x1234, 0},
    {"MOV.W R2,@-R2 stores the decremented value", 0x6DA2, 0, 2, 6, word + 2, 0x1111, 0x5555, word, 0x1111, word, N},
};

class MoveTest : public CpuTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, MovesAndSetsFlags) {
    const MoveCase& c = GetParam();
    SCOPED_TRACE(c.what);
    m.cpu.setWordRegister(2, c.r2Before);
    m.cpu.setWordRegister(3, c.r3Before);
    place(word, {c.memoryBefore});
    m.cpu.setCcr(ccrBefore);
    execute({c.first, c.second});
    EXPECT_EQ(m.cpu.wordRegister(2), c.r2After);
    EXPECT_EQ(m.cpu.wordRegister(3), c.r3After);
    EXPECT_EQ(rawWord(word), c.memoryAfter);
    EXPECT_EQ(m.cpu.ccr(), H | C | c.nz);
    expectAdvanced(c.length, c.states);
}

INSTANTIATE_TEST_SUITE_P(Forms, MoveTest, ::testing::ValuesIn(moveCases),
                         [](const ::testing::TestParamInfo<MoveCase>& info) { return std::to_string(info.index); });

TEST_F(CpuTest, StackPointerPopsIntoItselfAndPushesItsDecrementedValue) {
    m.cpu.setWordRegister(7, word);
    place(word, {0x4321});
    execute({0x6D77});  // MOV.W @R7+,R7
    EXPECT_EQ(m.cpu.wordRegister(7), 0x4323);

    m.cpu.setWordRegister(7, word + 2);
    execute({0x6DF7});  // MOV.W R7,@-R7
    EXPECT_EQ(m.cpu.wordRegister(7), word);
    EXPECT_EQ(rawWord(word), word);
}

TEST_F(CpuTest, AbsoluteEightBitFormsReachTheTopPage) {
    place(0xFF40, {0x8012});
    m.cpu.setWordRegister(3, 0x1111);
    execute({0x2B40});  // MOV.B @0x40:8,R3L
    EXPECT_EQ(m.cpu.wordRegister(3), 0x1180);
    EXPECT_EQ(m.cpu.ccr() & (N | Z), N);
    expectAdvanced(2, 4);

    m.cpu.setWordRegister(3, 0x1100);
    execute({0x3B41});  // MOV.B R3L,@0x41:8
    EXPECT_EQ(rawWord(0xFF40), 0x8000);
    EXPECT_EQ(m.cpu.ccr() & (N | Z), Z);
    expectAdvanced(2, 6);
}

// Byte accesses in 0xFF90-0xFFFF go to the register file, word accesses
// and the backing memory stay apart from it.
TEST_F(CpuTest, ByteMovesInTheRegisterAreaGoThroughTheRegisterFile) {
    constexpr std::uint16_t registerAddress = RegisterAddress::R92;
    place(registerAddress, {0x1234});
    execute({0x2392});  // MOV.B @0x92:8,R3H
    EXPECT_EQ(m.cpu.byteRegister(R3H), m.addressSpace.readByte(registerAddress));

    execute({0x6B04, registerAddress});  // MOV.W @0xFF92:16,R4
    EXPECT_EQ(m.cpu.wordRegister(4), 0x1234);

    m.cpu.setByteRegister(R3L, 0x00);
    execute({0x3B92});  // MOV.B R3L,@0x92:8
    EXPECT_EQ(rawWord(registerAddress), 0x1234);
}

TEST_F(CpuTest, ByteStoreToDisplayMemoryMarksTheDisplayChanged) {
    m.cpu.setWordRegister(2, 0xF740);
    execute({0x682B});  // MOV.B @R2,R3L
    EXPECT_FALSE(m.addressSpace.displayChangedFlag());
    execute({0x68AB});  // MOV.B R3L,@R2, the value already there
    EXPECT_TRUE(m.addressSpace.displayChangedFlag());
}

}  // namespace
