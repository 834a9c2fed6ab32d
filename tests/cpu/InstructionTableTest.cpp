/*
 * Cross-checks the static instruction table against dispatchMap: for every opcode byte in the
 * map's ranges, the form's length, its fixed state count and whether it sets PC must equal the
 * map's.
 */
#include <gtest/gtest.h>

#include <string>

#include "cpu/InstructionTable.h"
#include "support/DispatchMap.h"

namespace {

TEST(InstructionTableTest, EveryOpcodeByteHasItsLengthStatesAndWayToPc) {
    for (const OpcodeRange& range : dispatchMap) {
        for (unsigned opcode = range.first; opcode <= range.last; ++opcode) {
            const cpu::InstructionInfo& info = cpu::infoOfOpcode(opcode);
            SCOPED_TRACE(std::to_string(opcode));
            EXPECT_EQ(cpu::lengthOf(info.form), range.length);
            EXPECT_EQ(info.states, range.states);
            EXPECT_EQ(cpu::setsPc(info.form), range.setsPc);
        }
    }
}

}  // namespace
