/*
 * Holds the sentences CountSentence picks from: one for each InstructionEnd kind, plus one for a
 * fetch that never reaches "ins->mc". Each text is in the "Message" context.
 */
#pragma once

// What the instruction set table says about an instruction's count.

#include "machine/message.h"

namespace tobrin {

// In these texts, %1 marks where the count string that CountSentence passes appears.
inline constexpr MessageText kCountReturns{
    TOBRIN_TEXT("Message", "%1 micro-operations with the fetch")};
inline constexpr MessageText kCountLoadsAnother{
    TOBRIN_TEXT("Message",
                "at least %1 micro-operations with the fetch: \"ins->mc\" goes on in the "
                "instruction it loaded into the command register")};
inline constexpr MessageText kCountRestarts{
    TOBRIN_TEXT("Message",
                "never ends: \"ins->mc\" starts this instruction again after %1 "
                "micro-operations with the fetch")};
inline constexpr MessageText kCountRunsPastEnd{
    TOBRIN_TEXT("Message",
                "runs past address 199 after %1 micro-operations with the fetch, without "
                "returning to 000")};
// Takes no count, since CountSentence returns it before forming one.
inline constexpr MessageText kNeverEntered{
    TOBRIN_TEXT("Message",
                "never runs: the fetch at 000 does not reach \"ins->mc\"")};

}  // namespace tobrin
