// The named register addresses and bits agree with the register table.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "memory/MemoryMap.h"
#include "memory/NamedBits.h"
#include "memory/RegisterAddresses.h"
#include "memory/RegisterTable.h"

namespace {

namespace A = RegisterAddress;

// One constant of RegisterAddresses.h paired with the name it should have in registerTable.
struct NamedAddress {
    const char* name;
    std::uint16_t address;
};

// Every constant of RegisterAddresses.h.
constexpr NamedAddress namedAddresses[] = {
    {"R90", A::R90},     {"R91", A::R91},       {"R92", A::R92},       {"R95", A::R95},     {"R96", A::R96},
    {"R97", A::R97},     {"SMR1", A::SMR1},     {"BRR1", A::BRR1},     {"SCR1", A::SCR1},   {"TDR1", A::TDR1},
    {"SSR1", A::SSR1},   {"RDR1", A::RDR1},     {"SMR2", A::SMR2},     {"BRR2", A::BRR2},   {"SCR2", A::SCR2},
    {"TDR2", A::TDR2},   {"SSR2", A::SSR2},     {"RDR2", A::RDR2},     {"TMA", A::TMA},     {"TCA", A::TCA},
    {"TCSRW", A::TCSRW}, {"TCW", A::TCW},       {"TMC", A::TMC},       {"TCC", A::TCC},     {"TCRF", A::TCRF},
    {"TCSRF", A::TCSRF}, {"TCFH", A::TCFH},     {"TCFL", A::TCFL},     {"OCRFH", A::OCRFH}, {"OCRFL", A::OCRFL},
    {"TMG", A::TMG},     {"ICRGF", A::ICRGF},   {"ICRGR", A::ICRGR},   {"LPCR", A::LPCR},   {"LCR", A::LCR},
    {"LCR2", A::LCR2},   {"ADRRH", A::ADRRH},   {"ADRRL", A::ADRRL},   {"AMR", A::AMR},     {"ADSR", A::ADSR},
    {"PMR1", A::PMR1},   {"PMR2", A::PMR2},     {"PMR3", A::PMR3},     {"PWCR", A::PWCR},   {"PWDRU", A::PWDRU},
    {"PWDRL", A::PWDRL}, {"PDR1", A::PDR1},     {"PDR3", A::PDR3},     {"PDR4", A::PDR4},   {"PDR5", A::PDR5},
    {"PDR6", A::PDR6},   {"PDR7", A::PDR7},     {"PDR8", A::PDR8},     {"PDRA", A::PDRA},   {"PDRB", A::PDRB},
    {"PUCR1", A::PUCR1}, {"PUCR3", A::PUCR3},   {"PUCR5", A::PUCR5},   {"PUCR6", A::PUCR6}, {"PCR1", A::PCR1},
    {"PCR3", A::PCR3},   {"PCR4", A::PCR4},     {"PCR5", A::PCR5},     {"PCR6", A::PCR6},   {"PCR7", A::PCR7},
    {"PCR8", A::PCR8},   {"PCRA", A::PCRA},     {"SYSCR1", A::SYSCR1}, {"SYSCR2", A::SYSCR2}, {"IEGR", A::IEGR},
    {"IENR1", A::IENR1}, {"IENR2", A::IENR2},   {"IRR1", A::IRR1},     {"IRR2", A::IRR2},   {"IWPR", A::IWPR},
    {"CKSTPR1", A::CKSTPR1}, {"CKSTPR2", A::CKSTPR2},
};

const char* tableName(std::uint16_t address) {
    // The index is unsigned, so an address below registerStart wraps to a large value and fails
    // the bound check. Such an address returns nullptr, just like one past the table.
    const unsigned index = address - MemoryMap::registerStart;
    return index < registerCount ? registerTable[index].name : nullptr;
}

TEST(RegisterNames, EachAddressHoldsItsNameInTheTable) {
    for (const NamedAddress& named : namedAddresses) {
        const char* name = tableName(named.address);
        // A null name fails the check without building a string, because && stops first.
        EXPECT_TRUE(name && std::string(name) == named.name) << named.name;
    }
}

// Works in the other direction: each named table row must appear among the constants. Rows with no
// name are skipped.
TEST(RegisterNames, EveryRegisterOfTheTableHasAnAddressName) {
    std::set<std::string> names;
    for (const NamedAddress& named : namedAddresses) names.insert(named.name);
    for (const RegisterRow& row : registerTable) {
        if (row.name) {
            EXPECT_EQ(names.count(row.name), 1u) << row.name;
        }
    }
}

TEST(RegisterNames, NamedBitsBelongToBitRegistersAndDoNotShareAPosition) {
    for (const RegisterBitNames& named : namedBits) {
        // Asserting here stops the test before the next line indexes registerTable with an address
        // outside it.
        ASSERT_NE(tableName(named.address), nullptr) << std::hex << named.address;
        const RegisterRow& row = registerTable[named.address - MemoryMap::registerStart];
        EXPECT_NE(row.bits, nullptr) << row.name;
        std::set<int> positions;
        for (const BitName& bit : named.bits) {
            EXPECT_TRUE(bit.position >= 0 && bit.position < 8) << row.name << '.' << bit.name;
            // insert returns false in second for a position already taken, which flags two bit
            // names sharing one bit.
            EXPECT_TRUE(positions.insert(bit.position).second) << row.name << '.' << bit.name;
        }
    }
}

}  // namespace
