/* Switch statements: dense ones that compile to jump tables (a bytecode
   interpreter and a value map), a sparse one that compiles to a tree of
   comparisons, and a character-class state machine. */
#include "results.h"

/* A small stack machine. */
enum Opcode {
    /* The values run from 0 in this order and are the bytes of the programs below. Inserting an
       opcode anywhere but at the end renumbers every later one and changes what the programs mean. */
    opPush, opPushByte, opAdd, opSub, opMul, opDiv, opMod, opNeg, opDup, opSwap, opDrop, opOver,
    opJump, opJumpIfZero, opJumpIfNegative, opLoad, opStore, opOutput, opHalt, opAnd, opOr,
    opXor, opShiftLeft, opShiftRight, opLess, opEqual, opIncrement, opDecrement,
};

static const uint8_t factorials[] = {
    /* n = 1, f = 1; while n < 13: f *= n, output f, n++ */
    opPushByte, 1, opStore, 0, opPushByte, 1, opStore, 1,
    /* 8 */ opLoad, 0, opPushByte, 13, opLess, opJumpIfZero, 31,
    /* 15 */ opLoad, 1, opLoad, 0, opMul, opDup, opOutput, opStore, 1,
    /* 24 */ opLoad, 0, opIncrement, opStore, 0, opJump, 8,
    /* 31 */ opHalt,
};

static const uint8_t collatz[] = {
    /* Steps from 27 down to 1, with every value on the way that is a
       multiple of 64. */
    opPush, 0, 27, opStore, 0, opPushByte, 0, opStore, 1,
    /* 9: done at 1 */ opLoad, 0, opPushByte, 1, opEqual, opJumpIfZero, 20,
    /* 16 */ opLoad, 1, opOutput, opHalt,
    /* 20 */ opLoad, 1, opIncrement, opStore, 1, opLoad, 0, opPushByte, 63, opAnd, opJumpIfZero, 59,
    /* 32: odd or even */ opLoad, 0, opPushByte, 1, opAnd, opJumpIfZero, 50,
    /* 39: odd, 3n + 1 */ opLoad, 0, opDup, opDup, opAdd, opAdd, opIncrement, opStore, 0, opJump, 9,
    /* 50: even, n / 2 */ opLoad, 0, opPushByte, 1, opShiftRight, opStore, 0, opJump, 9,
    /* 59: multiple of 64 */ opLoad, 0, opOutput, opJump, 32,
};

static const uint8_t arithmetic[] = {
    /* 0 */ opPush, 0x7F, 0xFF, opPushByte, 3, opDiv, opOutput,
    /* 7 */ opPush, 0x80, 0x01, opPushByte, 7, opMod, opOutput,
    /* 14 */ opPush, 0x12, 0x34, opPush, 0x0F, 0xF0, opAnd, opPushByte, 0x55, opOr,
    /* 24 */ opPush, 0xFF, 0x00, opXor, opOutput,
    /* 29 */ opPushByte, 5, opNeg, opPushByte, 3, opShiftLeft, opOutput,
    /* 36 */ opPushByte, 9, opPushByte, 4, opSwap, opSub, opPushByte, 2, opOver, opMul, opOutput,
    /* 47 */ opDrop, opPushByte, 0, opDecrement, opJumpIfNegative, 56, opPushByte, 99, opOutput,
    /* 56 */ opPushByte, 100, opOutput, opHalt,
};

/* Both arrays are shared by every program and are never cleared between calls. A program must keep
   its depth within 16 and its variable indexes below 4. */
static int16_t stack[16];
static int16_t variables[4];

static void interpret(const uint8_t *program)
{
    uint16_t pc = 0;
    uint8_t sp = 0;
    for (;;) {
        /* pc moves past the opcode first, so each case finds its operands at program[pc]. */
        const uint8_t opcode = program[pc++];
        switch (opcode) {
        case opPush:
            stack[sp++] = (int16_t)((unsigned)program[pc] << 8 | program[pc + 1]);
            pc = (uint16_t)(pc + 2);
            break;
        /* The single operand byte is unsigned, 0 to 255. A negative constant needs opNeg or
           opPush. */
        case opPushByte: stack[sp++] = program[pc++]; break;
        /* Binary operators drop sp to pop the right operand, which was the top. They then replace
           the new top, stack[sp-1], with the result, so [a b] becomes [a op b]. */
        case opAdd: --sp; stack[sp - 1] = (int16_t)(stack[sp - 1] + stack[sp]); break;
        case opSub: --sp; stack[sp - 1] = (int16_t)(stack[sp - 1] - stack[sp]); break;
        case opMul:
            --sp;
            /* Multiplying through unsigned makes overflow wrap instead of being signed overflow. */
            stack[sp - 1] = (int16_t)((unsigned)stack[sp - 1] * (unsigned)stack[sp]);
            break;
        /* The operands promote to int before dividing, and the quotient truncates toward zero. */
        case opDiv: --sp; stack[sp - 1] = (int16_t)(stack[sp - 1] / stack[sp]); break;
        case opMod: --sp; stack[sp - 1] = (int16_t)(stack[sp - 1] % stack[sp]); break;
        case opNeg: stack[sp - 1] = (int16_t)-stack[sp - 1]; break;
        case opDup: stack[sp] = stack[sp - 1]; ++sp; break;
        case opSwap: {
            const int16_t top = stack[sp - 1];
            stack[sp - 1] = stack[sp - 2];
            stack[sp - 2] = top;
            break;
        }
        case opDrop: --sp; break;
        /* Copies the second entry onto the top: [a b] becomes [a b a]. */
        case opOver: stack[sp] = stack[sp - 2]; ++sp; break;
        case opJump: pc = program[pc]; break;
        /* Both conditional jumps always pop the tested value. When not taken, pc + 1 skips the
           one-byte target. */
        case opJumpIfZero: pc = stack[--sp] == 0 ? program[pc] : (uint16_t)(pc + 1); break;
        case opJumpIfNegative: pc = stack[--sp] < 0 ? program[pc] : (uint16_t)(pc + 1); break;
        case opLoad: stack[sp++] = variables[program[pc++]]; break;
        case opStore: variables[program[pc++]] = stack[--sp]; break;
        case opOutput: put16((uint16_t)stack[--sp]); break;
        case opHalt: return;
        case opAnd: --sp; stack[sp - 1] = (int16_t)(stack[sp - 1] & stack[sp]); break;
        case opOr: --sp; stack[sp - 1] = (int16_t)(stack[sp - 1] | stack[sp]); break;
        case opXor: --sp; stack[sp - 1] = (int16_t)(stack[sp - 1] ^ stack[sp]); break;
        case opShiftLeft:
            --sp;
            /* Shifting through unsigned keeps a negative left operand out of a signed shift. */
            stack[sp - 1] = (int16_t)((unsigned)stack[sp - 1] << stack[sp]);
            break;
        case opShiftRight: --sp; stack[sp - 1] = (int16_t)(stack[sp - 1] >> stack[sp]); break;
        /* Comparisons push 1 or 0, which opJumpIfZero then tests. */
        case opLess: --sp; stack[sp - 1] = stack[sp - 1] < stack[sp]; break;
        case opEqual: --sp; stack[sp - 1] = stack[sp - 1] == stack[sp]; break;
        case opIncrement: ++stack[sp - 1]; break;
        case opDecrement: --stack[sp - 1]; break;
        /* An unknown opcode leaves the marker byte 0xEE in the results and stops the program. */
        default: put8(0xEE); return;
        }
    }
}

/* Dense: 0 to 15 map through a table-like switch. */
static uint8_t segments(uint8_t digit)
{
    /* Case values 0 to 15 are dense; any other value returns 0x80. */
    switch (digit) {
    case 0: return 0x3F;
    case 1: return 0x06;
    case 2: return 0x5B;
    case 3: return 0x4F;
    case 4: return 0x66;
    case 5: return 0x6D;
    case 6: return 0x7D;
    case 7: return 0x07;
    case 8: return 0x7F;
    case 9: return 0x6F;
    case 10: return 0x77;
    case 11: return 0x7C;
    case 12: return 0x39;
    case 13: return 0x5E;
    case 14: return 0x79;
    case 15: return 0x71;
    default: return 0x80;
    }
}

/* Sparse: far-apart case values, signed and of every magnitude. */
static uint8_t classify(int32_t value)
{
    /* The cases are far apart and include negative values and values beyond 16 bits. Neighbouring
       values must fall through to the default 0. */
    switch (value) {
    case -100000: return 1;
    case -300: return 2;
    case -1: return 3;
    case 0: return 4;
    case 7: return 5;
    case 255: return 6;
    case 256: return 7;
    case 4096: return 8;
    case 65536: return 9;
    case 2000000000: return 10;
    default: return 0;
    }
}

/* Words, numbers and other characters of a text, counted by a state
   machine whose transitions are a switch on the state and the class. */
enum CharacterClass { letter, digit, space, other };
enum State { between, inWord, inNumber };

static uint8_t characterClass(uint8_t c)
{
    /* Only ASCII letters count as letters. Only space and newline separate tokens, so '.', '/',
       ';' and '!' are other. */
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return letter;
    if (c >= '0' && c <= '9')
        return digit;
    if (c == ' ' || c == '\n')
        return space;
    return other;
}

static const char text[] = "Pi is 3.14159 and 22/7 is close; 355/113 is closer.\nX9 9X 12ab cd34 !";

static void countTokens(void)
{
    /* words, numbers and others are single bytes, so this text must stay short enough for them not
       to wrap. value collects the digits of the current number. */
    uint8_t state = between, words = 0, numbers = 0, others = 0;
    uint16_t numberSum = 0, value = 0;
    for (uint16_t i = 0; text[i]; ++i) {
        const uint8_t c = (uint8_t)text[i];
        const uint8_t cls = characterClass(c);
        switch (state) {
        case between:
            switch (cls) {
            case letter: state = inWord; ++words; break;
            /* A number starts from its first digit, so value is reset here rather than at the end. */
            case digit: state = inNumber; ++numbers; value = (uint16_t)(c - '0'); break;
            case space: break;
            default: ++others; break;
            }
            break;
        case inWord:
            /* In a word, digits stay part of the word, so "X9" and "cd34" are single words and add
               nothing to numberSum. */
            if (cls == space) state = between;
            else if (cls == other) { state = between; ++others; }
            break;
        case inNumber:
            switch (cls) {
            case digit: value = (uint16_t)(value * 10u + (uint16_t)(c - '0')); break;
            /* A digit run followed by a letter ends the number and starts a word. "12ab" counts
               one number and one word and adds 12. */
            case letter: state = inWord; ++words; numberSum = (uint16_t)(numberSum + value); break;
            case space: state = between; numberSum = (uint16_t)(numberSum + value); break;
            /* Any other character also ends the number. "3.14159" counts 3 and 14159 as two
               numbers and the dot as other. A number still open when the text ends would not be
               added; this text ends in '!'. */
            default: state = between; ++others; numberSum = (uint16_t)(numberSum + value); break;
            }
            break;
        }
    }
    put8(words);
    put8(numbers);
    put8(others);
    put16(numberSum);
}

void run_switches(void)
{
    interpret(factorials);
    interpret(collatz);
    interpret(arithmetic);

    uint32_t shown = 0;
    for (uint8_t d = 0; d < 18; ++d)
        shown = shown << 2 ^ segments(d);
    put32(shown);
    put8(segments(3));
    put8(segments(200));

    /* Each case value is probed next to its neighbours, such as -299, 1, 257 and 65537, so that a
       comparison tree that is off by one shows up. */
    static const int32_t probes[] = {-100000, -300, -299, -1, 0, 1, 7, 255, 256, 257, 4096, 65536,
                                     65537, 2000000000, -2000000000};
    for (uint16_t i = 0; i < sizeof probes / sizeof probes[0]; ++i)
        put8(classify(probes[i]));

    countTokens();
}
